#pragma once
// Fixture of the solution frame's tests: the tiny school of the manual-editing tests in a fresh
// working folder, the working tables of teachers, groups and rooms filled from it, the default
// view settings, and a solution frame shown offscreen at a fixed size; and the main window's side
// of the frames as a test sees it.

#include "comun/carpeta_temporal.h"
#include "comun/gui/componente.h"
#include "comun/gui/ventana_soluciones_falsa.h"
#include "datos/transferencias.h"
#include "motor/anillos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/RejillasHorario.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/vista.h"
#include "soluciones/prueba_soluciones.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PruebaMarco : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_.Ruta());
        PonerConfigPorDefecto(2);
        const char *dias[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
        for (int d = 0; d < 7; ++d) std::strcpy(NombresDias[d], dias[d]);
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        VaciarListaPermutar();
        // The sessions built by a test are the solution: no regeneration on activation.
        ReorganizarAutomat = 0;
        SesionesActualizadas = 1;
    }
    void TearDown() override
    {
        marcos_.clear();
        modulo_.reset();
        std::filesystem::current_path(anterior_);
        PruebaSoluciones::TearDown();
    }

    // A new frame, shown at a fixed size, on the page given.
    TMarcoSoluc &Abrir(const char *pagina = "TabProfe")
    {
        marcos_.push_back(std::make_unique<TMarcoSoluc>());
        TMarcoSoluc &m = *marcos_.back();
        m.resize(1400, 900);
        m.show();
        IrA(m, pagina);
        return m;
    }
    static void IrA(TMarcoSoluc &m, const char *pagina)
    {
        Componente<QTabWidget>(m, "PageControl")->setCurrentWidget(Componente<QWidget>(m, pagina));
        QApplication::processEvents();
    }
    // The grid of the timetable page the frame showed last (it stays while a report page shows).
    static RejillaDibujo *RejillaActiva(const TMarcoSoluc &m) { return m.rejillas_->Activa(); }
    // The colour at a point of a grid's viewport, as painted now.
    static QColor ColorEn(RejillaDibujo *g, QPoint p) { return g->viewport()->grab().toImage().pixelColor(p); }
    static QPoint Centro(RejillaDibujo *g, int col, int fila) { return g->CellRect(col, fila).center(); }

    std::vector<std::unique_ptr<TMarcoSoluc>> marcos_;

private:
    CarpetaTemporal carpeta_;
    std::unique_ptr<TDataMod> modulo_;
    std::filesystem::path anterior_;
};
