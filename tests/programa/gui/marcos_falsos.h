/*
 * The window under test holds these fakes through the base frame types and sends them commands;
 * each fake only appends the overridden method's name to the public ordenes vector. The tests read
 * that vector to check which command arrived and in which frame. The fakes themselves never remove
 * an entry, so a test clears the vector before each command it checks. Both fakes inherit the base
 * constructors, so factories can build them with the window as owner, or with no arguments.
 */
#pragma once
// Stand-ins for the data frame and the solution frame: each records the commands it receives,
// by name, in order. A solution frame's page kind and view are set by the test.

#include "datos/gui/MarcoDatosBase.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <string>
#include <vector>

class MarcoDatosFalso : public TMarcoDatosBase {
public:
    using TMarcoDatosBase::TMarcoDatosBase;
    void Cortar() override { ordenes.push_back("Cortar"); }
    void Copiar() override { ordenes.push_back("Copiar"); }
    void Pegar() override { ordenes.push_back("Pegar"); }
    void Borrar() override { ordenes.push_back("Borrar"); }
    void InsertarLinea() override { ordenes.push_back("InsertarLinea"); }
    void SuprimirLinea() override { ordenes.push_back("SuprimirLinea"); }
    void RecuperarLinea() override { ordenes.push_back("RecuperarLinea"); }
    void Filtrar() override { ordenes.push_back("Filtrar"); }
    void MBuscarClick() override { ordenes.push_back("MBuscarClick"); }
    // Records its name and then always returns 0, so the window always gets the same result from
    // this check, whatever the frame holds.
    int ComprobarDatos() override
    {
        ordenes.push_back("ComprobarDatos");
        return 0;
    }
    void OcultarBuscar() override { ordenes.push_back("OcultarBuscar"); }

    // Public, so a test can clear it and compare it whole against the one name it expects.
    std::vector<std::string> ordenes;
};

class MarcoSolucFalso : public TMarcoSolucBase {
public:
    using TMarcoSolucBase::TMarcoSolucBase;
    // Answers from the public fields below, so a test can switch the page kind and view between
    // commands without building a new frame.
    bool PaginaHorario() const override { return horario; }
    int TipoVista() const override { return vista; }
    void MEditarClick() override { ordenes.push_back("MEditarClick"); }
    void MEditar2Click() override { ordenes.push_back("MEditar2Click"); }
    void MCopiarClick() override { ordenes.push_back("MCopiarClick"); }
    void MCopiar1Click() override { ordenes.push_back("MCopiar1Click"); }
    void MQuitarClick() override { ordenes.push_back("MQuitarClick"); }
    void MPonerClick() override { ordenes.push_back("MPonerClick"); }
    void MFijarClick() override { ordenes.push_back("MFijarClick"); }
    void MFijartodoClick() override { ordenes.push_back("MFijartodoClick"); }
    void MFijarhorarioClick() override { ordenes.push_back("MFijarhorarioClick"); }
    void MMarcarClick() override { ordenes.push_back("MMarcarClick"); }
    void MMarcartodoClick() override { ordenes.push_back("MMarcartodoClick"); }
    void MPermutarClick() override { ordenes.push_back("MPermutarClick"); }
    void MIntercambiarClick() override { ordenes.push_back("MIntercambiarClick"); }
    void ConfigurarCelda() override { ordenes.push_back("ConfigurarCelda"); }
    void CopiarHorariosClip() override { ordenes.push_back("CopiarHorariosClip"); }
    void CopiarListaHorariosClip() override { ordenes.push_back("CopiarListaHorariosClip"); }
    void MPonerGenerarClick() override { ordenes.push_back("MPonerGenerarClick"); }
    void MMoverGenerarClick() override { ordenes.push_back("MMoverGenerarClick"); }
    void RefrescarMarcoSoluc() override { ordenes.push_back("RefrescarMarcoSoluc"); }

    // With these defaults, the clipboard copy button in the tests reaches no command, because view
    // 0 expects an empty list.
    bool horario = true;
    int vista = 0;
    std::vector<std::string> ordenes;
};
