#include "soluciones/vista.h"

#include "motor/mascaras.h"
#include "motor/regenerar.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int FilasVista[MaxFilasVista];
int NumFilasVista = 0;
TPermutar ListaPermutar[10];
TOrigenArrastre OrigenArrastre;

void VaciarListaPermutar()
{
    for (TPermutar &p : ListaPermutar) p = TPermutar{};
}

int CuentaRecursos(const TRecurso *recursos)
{
    if (!recursos) return 0;
    if (recursos == Profes) return NumProfes;
    if (recursos == Grupos) return NumGrupos;
    if (recursos == Aulas) return NumAulas;
    return 0;
}

int HoraDesdeVista(const TConfHorario &c)
{
    const int ultima = std::max(1, NumHoras);
    const int desde = std::clamp(c.HoraDesde, 1, ultima);
    return desde > std::clamp(c.HoraHasta, 1, ultima) ? 1 : desde;
}

int HoraHastaVista(const TConfHorario &c)
{
    const int ultima = std::max(1, NumHoras);
    const int hasta = std::clamp(c.HoraHasta, 1, ultima);
    return std::clamp(c.HoraDesde, 1, ultima) > hasta ? ultima : hasta;
}

void MarcasSemana(char *marcas, const TRecurso &entidad)
{
    std::memset(marcas, '.', NumCeldasSemana);
    CondicionesAMarcas(marcas, entidad.Condiciones, 1);
    const int n = std::min(NumDias * NumHoras * 2, NumCeldasSemana);
    for (int k = 0; k < n; ++k)
        if (marcas[k] == '.') marcas[k] = entidad.Cuadro[k];
}

namespace {

// A fixed-width text field as a string (it may fill its width without a terminator).
template <std::size_t N> std::string Campo(const char (&c)[N]) { return std::string(c, strnlen(c, N)); }

const TRecurso *En(const TRecurso *arr, int cuenta, int i) { return arr && i >= 0 && i < cuenta ? &arr[i] : nullptr; }

std::string Numero(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

// Minutes of the hour rows a session covers from the cell on, while the cells hold the same.
int MinutosSesion(int s, const TCeldaTexto &c)
{
    const int *oc = c.ocupacionDia;
    const int base = c.dia * NumHoras * 2;
    const int k0 = oc[c.franja] == s ? c.franja : c.franja + 1;
    const int paso = UsarMediasHoras ? 1 : 2;
    const int celdaSesion = base + (UsarMediasHoras ? c.franja + 1 : c.franja);
    int minutos = 0;
    for (int k = k0; k < 2 * NumHoras && k < NumFilasHoras; k += paso) {
        if (!CeldasIguales(s, oc[k], celdaSesion, base + k, c.recursos, c.entidad)) break;
        minutos += std::atoi(FilasHoras[k].Minutos);
    }
    return minutos;
}

// The ring members of s that have a group and the same teacher field as s, s's first.
template <class F> void MiembrosDelProfe(int s, F &&f)
{
    const int profe = Sesiones[s].Profe;
    int m = s;
    int vueltas = 0;
    do {
        const TSesion &x = Sesiones[m];
        if (x.Grupo < INDETERMINADO && x.Profe == profe) f(x);
        m = x.Siguiente;
    } while (m != s && m >= 0 && m <= UltimaSesion && ++vueltas < MaxSesiones);
}

} // namespace

std::string TextoElemento(std::string_view codigo, int s, const TCeldaTexto &c)
{
    const int cod = NumeroCodigoSinCaso(codigo);
    const bool linea0 = c.linea == 0;
    if (cod == CodPref) return linea0 ? std::string(1, c.marca) : std::string();
    if (cod == CodHora) {
        if (!linea0) return {};
        const int fila = c.mitadSuperior ? c.franja : c.franja + 1;
        return fila >= 0 && fila < NumFilasHoras ? Campo(FilasHoras[fila].Inicio).substr(0, 10) : std::string();
    }
    if (s < 0 || s > UltimaSesion || s >= MaxSesiones) return {};
    const TSesion &x = Sesiones[s];
    const TLineaAsig *l = LineaReal(x) ? &LineasAsig[x.Linea] : nullptr;
    const bool acumular = c.acumularGrupos && c.recursos == Profes;
    if (cod == CodDura) {
        if (!linea0 || !c.ocupacionDia) return {};
        char buf[24];
        std::snprintf(buf, sizeof buf, "[%dm]", MinutosSesion(s, c));
        return buf;
    }
    if (cod == CodAs4 || cod == CodAs8 || cod == CodAs40) {
        if (x.NomAsig < 0 || x.NomAsig >= NumNomAsig) return {};
        const TNomAsig &n = NomAsigs[x.NomAsig];
        return cod == CodAs4 ? Campo(n.ABREV) : cod == CodAs8 ? Campo(n.ABREV8) : Campo(n.NOMBRE);
    }
    if (cod == CodPr4 || cod == CodPr40 || cod == CodDep) {
        const TRecurso *p = En(Profes, NumProfes, ProfEfectivo(x));
        if (!p) return {};
        return cod == CodPr4 ? Campo(p->ABREV) : cod == CodPr40 ? Campo(p->NOMBRE) : Campo(p->DEPART);
    }
    if (cod == CodAu4 || cod == CodAu40) {
        const TRecurso *a = En(Aulas, NumAulas, AulaEfectiva(x));
        if (!a) return {};
        return cod == CodAu4 ? Campo(a->ABREV) : Campo(a->NOMBRE);
    }
    if (cod == CodEdif) {
        if (l && l->EDIFICIO) return std::string(1, l->EDIFICIO);
        const TRecurso *a = En(Aulas, NumAulas, AulaEfectiva(x));
        return a && a->EDIFICIO[0] ? std::string(1, a->EDIFICIO[0]) : std::string();
    }
    if (cod == CodCon) return l && l->NCON != NINGUNO ? Numero(l->NCON) : std::string();
    if (cod == CodNAI) {
        if (!l) return {};
        int alumnos = l->NALUM;
        if (acumular) {
            alumnos = 0;
            MiembrosDelProfe(s, [&](const TSesion &m) {
                if (LineaReal(m)) alumnos += LineasAsig[m.Linea].NALUM;
            });
        }
        return alumnos ? Numero(alumnos) : std::string();
    }
    const TRecurso *g = En(Grupos, NumGrupos, GrupEfectivo(x));
    if (!g) return {};
    if (cod == CodGr) return Campo(g->ABREV);
    if (cod == CodTur) return Campo(g->TURNO);
    if (cod == CodNiv) return Campo(g->NIVEL);
    if (cod == CodCur) return Campo(g->CURSO);
    if (cod == CodDG) return Campo(g->DESCRIP);
    if (cod == CodGru) {
        if (!acumular) return Campo(g->GRUPO);
        std::string lista;
        MiembrosDelProfe(s, [&](const TSesion &m) {
            if (m.Grupo >= 0 && m.Grupo < NumGrupos) lista += Campo(Grupos[m.Grupo].GRUPO) + ",";
        });
        if (!lista.empty()) lista.pop_back();
        return lista;
    }
    return {};
}

bool SesionDeLaVista(int s, int tipoVista, const TRecurso *recursos, int entidad)
{
    if (s < 0 || s > UltimaSesion || s >= MaxSesiones) return false;
    const TSesion &x = Sesiones[s];
    switch (tipoVista) {
    case VistaProfe: return recursos == Profes && ProfEfectivo(x) == entidad;
    case VistaGrupo: return recursos == Grupos && GrupEfectivo(x) == entidad;
    case VistaAula: return recursos == Aulas && AulaEfectiva(x) == entidad;
    case VistaProfes: return ProfEfectivo(x) == entidad;
    case VistaGrupos: return GrupEfectivo(x) == entidad;
    case VistaAulas: return AulaEfectiva(x) == entidad;
    default: return false;
    }
}

int ContarReasignadas(const TRecurso *recursos, int e)
{
    int n = 0;
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        if (recursos == Profes)
            n += (s.Profe == e || s.ProfeElegido == e) && s.ProfeReasig < INDETERMINADO;
        else if (recursos == Grupos)
            n += s.Grupo == e && s.GrupoReasig < INDETERMINADO;
        else if (recursos == Aulas)
            n += (s.Aula == e || s.AulaElegida == e) && s.AulaReasig < INDETERMINADO;
    }
    return n;
}

namespace {

std::string Cifra(const char *forma, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, forma, v);
    return buf;
}

} // namespace

std::string TextoEstadisticas(int tipoVista, const TRecurso *recursos, int e,
                              const TEstadisticasHorario &figuras, int reasignadas)
{
    using solucion::Clave;
    const TRecurso *r = En(recursos, CuentaRecursos(recursos), e);
    TEstadisticasHorario f = r && r->ID == NINGUNO ? TEstadisticasHorario{} : figuras;
    const double puestas = f.puestas * 0.5, sinPoner = f.sinPoner * 0.5, huecos = f.huecos * 0.5,
                 permanencia = f.permanencia * 0.5, reasig = reasignadas;
    const std::string puestasTxt = Clave("SPuestas", "Puestas");
    const std::string sinPonerTxt = Clave("SSinPoner", "Sin poner");
    const std::string reasigTxt = Clave("SReasig", "Reasig");
    if (recursos == Profes) {
        const std::string nombre = r ? Campo(r->NOMBRE) : std::string();
        std::string t = Clave("SProfesor", "Profesor") + ": " + nombre + "\n" + puestasTxt +
                        Cifra(": %.1f ", puestas) + "   " + sinPonerTxt;
        if (tipoVista == VistaProfes)
            return t + Cifra(" :%.1f ", sinPoner) + "\n" + Clave("SHuecos", "Huecos") +
                   Cifra(": %.1f ", huecos) + "   " + reasigTxt + Cifra(" : %.1f ", reasig) +
                   Clave("SPermanencia", "Permanencia") + Cifra(" :%.1f ", permanencia) + "\n";
        return t + Cifra(": %.1f ", sinPoner) + "\n" + Clave("SHuecos", "Huecos") +
               Cifra(": %.1f ", huecos) + "   " + reasigTxt + Cifra(" : %.1f ", reasig) + "\n" +
               Clave("SPermanencia", "Permanencia") + Cifra(": %.1f ", permanencia);
    }
    const std::string titulo = recursos == Grupos ? Clave("SGrupo", "Grupo") : Clave("SAula", "Aula");
    return titulo + ": " + (r ? Campo(r->ABREV) : std::string()) + "\n" + puestasTxt +
           Cifra(": %.1f ", puestas) + "\n" + sinPonerTxt + Cifra(": %.1f ", sinPoner) + "\n" +
           reasigTxt + Cifra(": %.1f ", reasig);
}
