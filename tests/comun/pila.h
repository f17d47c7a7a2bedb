#pragma once
// Fixture for the run preparation tests: the connection fixture (subject MAT of weighting 3,
// group 1A, teachers P0..P9, rooms R0..R9) with an error table "errores.dbf" in a temporary
// folder installed as the data module's only table, message boxes answered by a script (the
// first button unless told), a run mode other than the full one (no question, no warnings)
// unless a test sets EsPonerTodas, and the run work arrays freed afterwards. Without a sessions
// table (InstalarTablaAsig) the lines are numbered in slot order.

#include "comun/carpeta_temporal.h"
#include "comun/conexiones.h"
#include "comun/falsos.h"
#include "datos/tablasdatos.h"
#include "motor/avisos.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/reinicio.h"
#include "plataforma/tabla.h"
#include "principal/tablastrabajo.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// One row of the error table.
struct FilaError {
    std::string texto, tabla;
    int linea;
    bool operator==(const FilaError &) const = default;
};

inline void PrintTo(const FilaError &f, std::ostream *os)
{
    *os << "{\"" << f.texto << "\", \"" << f.tabla << "\", " << f.linea << "}";
}

class PruebaPila : public PruebaConex {
protected:
    void SetUp() override
    {
        PruebaConex::SetUp();
        // A table of cases starts each case again by TearDown and SetUp: no question asked in
        // an earlier case counts in the next.
        mensajes.preguntas.clear();
        NomAsigs[0].POND = 3;
        EsPonerTodas = 0;
        ComprobacionesActivas = 1;
        errores_.Close();
        PrepararTabla(errores_, carpeta_.Ruta(), *BuscarEsquema("errores.dbf"));
        errores_.CreateTable();
        errores_.Open();
        TablasDatos t;
        t.Errores = &errores_;
        t.EnComprobacion = &enComprobacion_;
        EstablecerTablasDatos(t);
    }
    void TearDown() override
    {
        EstablecerTablasDatos({});
        errores_.Close();
        asig_.Close();
        LiberarArraysTrabajo();
        ReiniciarMotor();
    }

    // A line of the connection fixture with an ordinary type.
    static int LineaConex(int profe, int aula, const char *sesicon, short ncon, short nconflex = NINGUNO,
                          short nivel = NINGUNO)
    {
        int l = PruebaConex::LineaConex(profe, aula, sesicon, ncon, nconflex, nivel);
        LineasAsig[l].TIPO = 0;
        return l;
    }

    // Gives a line its split pattern and the weekly hours that add up to it.
    static void DarSesiones(int linea, const char *sesi)
    {
        TLineaAsig &l = LineasAsig[linea];
        std::memset(l.SESI, 0, sizeof l.SESI);
        std::strncpy(l.SESI, sesi, sizeof l.SESI - 1);
        int medias = 0;
        for (int k = 0; LongitudEnPatron(sesi, k); ++k) medias += LongitudEnPatron(sesi, k);
        const std::string horas = std::to_string(medias / 2) + (medias % 2 ? "\xBD" : "");
        std::memset(l.NHORAS, 0, sizeof l.NHORAS);
        std::memcpy(l.NHORAS, horas.data(), std::min(horas.size(), sizeof l.NHORAS - 1));
    }

    // The rows of the error table in the order written.
    std::vector<FilaError> Filas()
    {
        std::vector<FilaError> r;
        if (!errores_.Active()) return r;
        for (errores_.First(); !errores_.Eof(); errores_.Next())
            r.push_back({errores_.FieldByName("TEXTO")->AsString(), errores_.FieldByName("TABLA")->AsString(),
                         errores_.FieldByName("LINEA")->AsInteger()});
        return r;
    }

    // The rows that point at a line of a table.
    std::vector<FilaError> FilasConLinea()
    {
        std::vector<FilaError> r;
        for (const FilaError &f : Filas())
            if (f.linea >= 0) r.push_back(f);
        return r;
    }

    // The texts of the rows.
    std::vector<std::string> Textos()
    {
        std::vector<std::string> v;
        for (const FilaError &f : Filas()) v.push_back(f.texto);
        return v;
    }

    // Installs an open sessions table "asig.dbf" (fields N, N2, ID) holding the given line IDs in
    // that order, with N counting down so that only a renumbering sets it right.
    void InstalarTablaAsig(const std::vector<int> &ids)
    {
        asig_.Close();
        asig_.SetDatabaseName(carpeta_.Ruta());
        asig_.SetTableName("asig.dbf");
        asig_.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoEntero16("N2"), dbf::CampoEntero16("ID")};
        asig_.CreateTable();
        asig_.Open();
        int n = static_cast<int>(ids.size());
        for (int id : ids) {
            asig_.Append();
            asig_.FieldByName("N")->SetAsInteger(n--);
            asig_.FieldByName("ID")->SetAsInteger(id);
            asig_.Post();
        }
        TablasDatos t = Tablas();
        t.Asig = &asig_;
        EstablecerTablasDatos(t);
    }

    // One integer field of the sessions table, row by row in its current order.
    std::vector<int> ColumnaAsig(const char *campo)
    {
        std::vector<int> v;
        for (asig_.First(); !asig_.Eof(); asig_.Next()) v.push_back(asig_.FieldByName(campo)->AsInteger());
        return v;
    }

    MensajesGuionados mensajes;

private:
    CarpetaTemporal carpeta_;
    TTabla errores_, asig_;
    int enComprobacion_ = 0;
};
