/*
 * Holds the table of cell element codes, each entry pairing a number with a short code, a
 * translation key, a Spanish label and a header text, and looks entries up by number, by exact
 * code or by code in any letter case. It also bounds a rectangle within a cell, the range of hours
 * a view shows, and the marks a cell grid of an entity starts from.
 */
#include "soluciones/codigoscelda.h"

#include "motor/mascaras.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

// The entries must stay in number order from 1, because CodigoElementoDe reads entry number - 1.
const TCodigoElemento CodigosElemento[NumCodigosElemento] = {
    {CodPref, "Pref", "BPreferencias", "Preferencias", "PREF"},
    {CodAs4, "As4", "BAbrevAsig", "Asignatura (Abrev)", "ASIG"},
    {CodAs8, "As8", "BAbrevLargaAsig", "Asignatura (Abrev. larga)", "ASIGNAT"},
    {CodAs40, "As40", "BNombreAsig", "Asignatura (nombre)", "ASIGNATURA"},
    {CodPr4, "Pr4", "BAbrevProf", "Profesor (Abrev)", "PROF"},
    {CodPr40, "Pr40", "BNombreProf", "Profesor (Nombre)", "NOMBRE PROFESOR"},
    {CodDep, "Dep", "BDepartamento", "Departamento", "DEPARTAMENTO"},
    {CodGr, "Gr", "BGrupoInterno", "Grupo (Nombre interno)", "GRUPO"},
    {CodTur, "Tur", "BTurno", "Turno", "TUR"},
    {CodNiv, "Niv", "BNivel", "Nivel", "NIV"},
    {CodCur, "Cur", "BCurso", "Curso", "CUR"},
    {CodGru, "Gru", "BGrupo", "Grupo", "GRU"},
    {CodAu4, "Au4", "BAbrevAula", "Aula (Abrev)", "AULA"},
    {CodAu40, "Au40", "BNombreAula", "Aula (Nombre)", "NOMBRE AULA"},
    {CodEdif, "Edif", "BEdificio", "Edificio", "EDIFICIO"},
    {CodCon, "Con", "BConexion", "Conexi\xF3n", "CONEXION"},
    {CodHora, "Hora", "BHoraInicio", "Hora de inicio", "HORA DE INICIO"},
    {CodDura, "Dura", "BDuracion", "Duraci\xF3n de la sesi\xF3n", "DURACION DE LA SESION"},
    {CodNAI, "NAI", "BNumAlum", "N\xFAmero de alumnos", "NUMERO DE ALUMNOS"},
    {CodDG, "DG", "BDescripGrup", "Descripci\xF3n del grupo", "DESCRIPCI\xD3N DEL GRUPO"},
};

const TCodigoElemento *CodigoElementoDe(int numero)
{
    // Number 0, negative numbers and numbers past the table give nullptr.
    return numero >= 1 && numero <= NumCodigosElemento ? &CodigosElemento[numero - 1] : nullptr;
}

int NumeroCodigoExacto(std::string_view codigo)
{
    // The comparison is case-sensitive, so "pref" finds nothing here.
    for (const TCodigoElemento &c : CodigosElemento)
        if (codigo == c.Codigo) return c.Numero;
    return CodNinguno;
}

int NumeroCodigoSinCaso(std::string_view codigo)
{
    // No code is shorter than two characters, so shorter input is refused at once. The lengths
    // must match exactly, then letter case is ignored: "pref" gives CodPref.
    if (codigo.size() < 2) return CodNinguno;
    for (const TCodigoElemento &c : CodigosElemento)
        if (codigo.size() == std::strlen(c.Codigo) &&
            strncasecmp(codigo.data(), c.Codigo, codigo.size()) == 0)
            return c.Numero;
    return CodNinguno;
}

std::string_view TextoCodigo(const char (&slot)[5])
{
    // A slot filled to all five characters has no terminator; strnlen stops at 5, so the view
    // never reads past it.
    return std::string_view(slot, strnlen(slot, sizeof slot));
}

TRectCelda RectEnCelda(const TRectCelda &r, int ancho, int alto)
{
    // The size is cut to the cell first, then the corner is moved so the rectangle lies inside.
    // Example: width 100 and a rectangle 30 wide at left 90 gives left 70, right 100.
    ancho = std::max(ancho, 0);
    alto = std::max(alto, 0);
    const int w = std::clamp(AnchoRect(r), 0, ancho), h = std::clamp(AltoRect(r), 0, alto);
    const int izq = std::clamp(r.left, 0, ancho - w), arriba = std::clamp(r.top, 0, alto - h);
    return {izq, arriba, izq + w, arriba + h};
}

THorasVista HorasVista(const TConfHorario &c)
{
    // NumHoras 0 still gives hour 1. A reversed range falls back to the whole day: HoraDesde 5
    // with HoraHasta 3 gives 1..NumHoras.
    const int ultima = std::max(1, NumHoras);
    const int desde = std::clamp(c.HoraDesde, 1, ultima);
    const int hasta = std::clamp(c.HoraHasta, 1, ultima);
    if (desde > hasta) return {1, ultima};
    return {desde, hasta};
}

void MarcasEntidad(char *marcas, const TRecurso &entidad)
{
    // Marks written from the conditions take precedence; only cells they leave as '.' take the
    // entity's own Cuadro character. marcas needs NumCeldasSemana chars and is not terminated.
    std::memset(marcas, '.', NumCeldasSemana);
    CondicionesAMarcas(marcas, entidad.Condiciones, 1);
    for (int k = 0; k < NumCeldasSemana; ++k)
        if (marcas[k] == '.') marcas[k] = entidad.Cuadro[k];
}
