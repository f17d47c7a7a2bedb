#include "datos/serviciosdatos.h"

#include "datos/Error.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/campos.h"
#include "motor/comprobaciones.h"
#include "motor/modelo.h"
#include "plataforma/texto.h"

#include <functional>
#include <vector>

namespace {

bool TieneIndice(const TTabla &t, const char *nombre)
{
    for (const DefIndice &d : t.Indices())
        if (texto::CompararSinMayusculas(d.nombre, nombre) == 0) return true;
    return false;
}

// Numbers the rows of the open sessions table 1, 2, 3, ... in N2 and N in the page's current
// order (the table's index) and leaves it in N order; the IDs of its rows in that order.
std::vector<int> NumerarFilasAsig(TTabla &t)
{
    t.FlushBuffers();
    GuardaControles controles(&t);
    std::vector<TBookmark> filas;
    std::vector<int> ids;
    for (t.First(); !t.Eof(); t.Next()) {
        filas.push_back(t.GetBookmark());
        ids.push_back(t.FieldByName(campo::ID)->AsInteger());
    }
    TCampo *n2 = t.FindField(campo::N2);
    for (std::size_t k = 0; k < filas.size(); ++k) {
        if (!t.GotoBookmark(filas[k]) || !t.Edit()) continue;
        if (n2) n2->SetAsInteger(static_cast<int>(k) + 1);
        t.FieldByName(campo::N)->SetAsInteger(static_cast<int>(k) + 1);
        t.Post();
    }
    if (TieneIndice(t, campo::N)) t.SetIndexName(campo::N);
    return ids;
}

} // namespace

void TServiciosDatos::AnadirError(const std::string &texto, const std::string &tabla, int linea,
                                  int item)
{
    ::AnadirError(texto.c_str(), tabla.c_str(), linea, item);
}

void TServiciosDatos::AvisarError(const std::string &texto, const std::string &tabla, int linea,
                                  int item)
{
    ::AvisarError(texto.c_str(), tabla.c_str(), linea, item);
}

void TServiciosDatos::VaciarErrores()
{
    ::VaciarErrores();
    if (EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>()) m->AjustarPaneles();
}

// Every data check of the data entry, each after clearing HayErrores (the table checks clear it
// themselves after their header).
bool TServiciosDatos::ComprobarDatosEntrada()
{
    bool fallo = false;
    HayErrores = 0;
    ComprobarNombresAsig();
    fallo |= HayErrores != 0;
    HayErrores = 0;
    ComprobarAsignaturas();
    fallo |= HayErrores != 0;
    HayErrores = 0;
    CompletarAsigProf();
    ComprobarAsigProf();
    fallo |= HayErrores != 0;
    for (const char *tabla : {"Grup", "Prof", "Aula"}) {
        ComprobarTabla(tabla, -1);
        fallo |= HayErrores != 0;
    }
    return fallo;
}

// With the sessions table open it is renumbered in the page's order and the keys are rebuilt;
// with it closed (no data module) the lines in use are numbered in slot order, the order the
// table is loaded in.
bool TServiciosDatos::RenumerarTablaAsig()
{
    GuardaBandera comprobando(Tablas().EnComprobacion, 1);
    if (TTabla *e = Tablas().AsigEstruct; e && e->Active()) e->FlushBuffers();
    int contador = 1;
    TTabla *t = Tablas().Asig;
    if (t && t->Active()) {
        EnlaceMarcoDatos *m = Instalado<EnlaceMarcoDatos>();
        const std::function<void()> pagina = m ? m->NumeracionDePagina() : nullptr;
        // The sessions page shown keeps the order of its title and the line the user is on.
        const TBookmark actual = t->GetBookmark();
        if (const std::string orden = m ? m->OrdenDeSesiones() : std::string(); !orden.empty()) OrdenarPor(*t, orden);
        const std::vector<int> ids = NumerarFilasAsig(*t);
        if (t->BookmarkValid(actual)) t->GotoBookmark(actual);
        if (pagina) pagina();
        if (!ReconstruirClaves()) return false;
        if (AuxLineasAsig)
            for (int id : ids)
                if (id >= 0 && id < MaxLineasAsig) AuxLineasAsig[id].FilaTabla = contador++;
        return true;
    }
    if (AuxLineasAsig)
        for (int i = 0; i < NumLineasAsig; ++i)
            if (LineasAsig[i].ID != NINGUNO) AuxLineasAsig[i].FilaTabla = contador++;
    return true;
}

void TServiciosDatos::CargarTablaAsig() { ::CargarTablaAsig(); }
void TServiciosDatos::CargarTablaAsigProf() { ::CargarTablaAsigProf(); }
void TServiciosDatos::GuardarRegistroProf(int hueco) { ::GuardarRegistroProf(hueco); }
void TServiciosDatos::GuardarRegistroGrup(int hueco) { ::GuardarRegistroGrup(hueco); }
void TServiciosDatos::GuardarRegistroAula(int hueco) { ::GuardarRegistroAula(hueco); }
