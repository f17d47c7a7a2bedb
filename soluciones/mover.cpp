#include "soluciones/mover.h"

#include "motor/anillos.h"
#include "motor/avanzado.h"
#include "motor/combinaciones.h"
#include "motor/generacion.h"
#include "motor/regenerar.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"
#include "soluciones/vista.h"

namespace {

using solucion::IndiceSesion;

// The free text the command puts: a copy of slot n, or an empty text.
void TomarTextoAPoner(int n)
{
    if (n >= 0 && n < MaxTextosLibres) {
        TextoAPoner = TextosLibres[n];
        return;
    }
    TextoAPoner = TTextoLibre{};
    TextoAPoner.Inicio = LIBRE;
    TextoAPoner.Profe = TextoAPoner.Grupo = TextoAPoner.Aula = NINGUNO;
}

void Describir()
{
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else if (TextoEditado >= 0) DescribirTexto(TextoEditado);
}

void TomarDeCelda(TRecurso *recursos, int entidad, int dia, int franja, bool cortar)
{
    SesionEditada = SesionEnCelda(recursos, entidad, dia, franja);
    TextoEditado = BuscarTextoEnCelda(dia, franja, recursos, entidad);
    if (cortar) QuitarEnCelda(recursos, entidad, dia, franja);
    Describir();
}

// PonerEnCelda, and the run that places the sessions it displaced.
int PonerYDesplazar(TRecurso *recursos, int entidad, int dia, int franja)
{
    const int r = PonerEnCelda(recursos, entidad, dia, franja);
    if (r == 6) LanzarGeneracion(ModoGeneracion::PonerDesplazadas);
    return r;
}

// The move a drag records: the ring's lowest member that follows a member with a subject line,
// and its first cell (the lowest start, 1000 when none is placed).
void AnotarMovimientoArrastre(int s, int &primera)
{
    int m = s;
    primera = 1000;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &x = Sesiones[k];
        if (LineaReal(x) && x.Siguiente >= 0 && x.Siguiente < m) m = x.Siguiente;
        if (x.Inicio >= 0 && x.Inicio < primera) primera = x.Inicio;
    }, UltimaSesion);
    AnadirMovimiento(m, -1, primera);
}

} // namespace

void CopiarDeCelda(TRecurso *recursos, int entidad, int dia, int franja)
{
    TomarDeCelda(recursos, entidad, dia, franja, false);
}

void CortarDeCelda(TRecurso *recursos, int entidad, int dia, int franja)
{
    TomarDeCelda(recursos, entidad, dia, franja, true);
}

int PegarEnCelda(TRecurso *recursos, int entidad, int dia, int franja)
{
    LimpiarCombinaciones(1);
    SesionAPoner = SesionEditada;
    TomarTextoAPoner(TextoEditado);
    const int r = PonerYDesplazar(recursos, entidad, dia, franja);
    // The status bar and the panel's stored session name the day and hour it went to.
    if ((r == 1 || r == 6) && SesionEditada >= 0) DescribirSesion(SesionEditada);
    return r;
}

int PonerSesionEnBase(int s, int base)
{
    LimpiarCombinaciones(1);
    SesionAPoner = s;
    return PonerYDesplazar(Grupos, 0, base / (NumHoras * 2), base % (NumHoras * 2));
}

int SoltarEnCelda(TOrigenArrastre &o, TRecurso *recursos, int entidad, int dia, int franja)
{
    if (dia == o.DiaOrigen && franja == o.FranjaOrigen) return 0;
    // What was pressed must still stand there: a session of the ring, or else the free text.
    const int enCelda = SesionEnCelda(recursos, o.EntidadOrigen, o.DiaOrigen, o.FranjaOrigen);
    if (o.SesionOrigen >= 0 && (enCelda < 0 || !MismoAnillo(enCelda, o.SesionOrigen))) return 0;
    if (o.SesionOrigen < 0 &&
        (o.TextoOrigen < 0 || enCelda >= 0 ||
         BuscarTextoEnCelda(o.DiaOrigen, o.FranjaOrigen, recursos, o.EntidadOrigen) != o.TextoOrigen))
        return 0;

    LimpiarCombinaciones(1);
    const int diaPulsado = o.DiaOrigen, franjaPulsada = o.FranjaOrigen;
    if (o.SesionOrigen >= 0) {
        int primera;
        AnotarMovimientoArrastre(o.SesionOrigen, primera);
        if (primera < 1000) {
            o.DiaOrigen = primera / (NumHoras * 2);
            o.FranjaOrigen = primera % (NumHoras * 2);
        }
    }
    // The ring is taken by the session pressed, not by the cell of its first member: with an
    // offset that cell may belong to another group, teacher or room.
    SesionEditada = SesionActual = o.SesionOrigen;
    TextoEditado = TextoActual = o.SesionOrigen >= 0 ? -1 : o.TextoOrigen;
    SesionAPoner = SesionEditada;
    TomarTextoAPoner(TextoEditado);

    int r;
    {
        TOperacionManual op;
        const std::size_t marca = Diario.Marca();
        const int modificada = SolucModificada;
        QuitarEnCelda(recursos, o.EntidadOrigen, diaPulsado, franjaPulsada);
        r = PonerEnCelda(recursos, entidad, dia, franja);
        if (r == 0 || r == 2) {
            // Refused: what left the origin goes back exactly as it was.
            Diario.DeshacerHasta(marca);
            if (o.SesionOrigen >= 0) {
                SesionAPoner = SesionEditada = -1;
                DescribirSesion(-1);
            } else {
                SolucModificada = modificada;   // a free text leaving and coming back changes nothing
                DescribirTexto(TextoEditado);
            }
            r = 2;
        }
    }
    if (r == 6) LanzarGeneracion(ModoGeneracion::PonerDesplazadas);
    ValidarTextosLibres();
    Describir();
    return r;
}
