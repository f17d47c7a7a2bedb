#include "motor/comprobaciones.h"

#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MaxItems = 14;

// --- Rows of the error table --------------------------------------------------------------------

// While the warning pass runs, the texts of its rows that point at a line: the ones that refuse
// the run.
std::vector<std::string> *FilasQueImpiden = nullptr;

// One row: text, table name, 0-based line or -1, no column. A row that points at a line sets
// HayErrores.
void AnadirFila(const std::string &texto, const char *tabla, int linea)
{
    AnadirErrorDatos(texto, tabla, linea, -1);
    if (FilasQueImpiden && linea >= 0) FilasQueImpiden->push_back(texto);
}

// The warnings that refuse the run, said: the list of warnings alone, under an empty list of
// errors, would not tell the user that they are what stops it. At most ten rows are named.
void AvisarAdvertenciasQueImpiden(const std::vector<std::string> &filas)
{
    constexpr std::size_t MaxNombradas = 10;
    std::string lista;
    for (std::size_t i = 0; i < filas.size() && i < MaxNombradas; ++i) lista += "\n" + filas[i];
    if (filas.size() > MaxNombradas)
        lista += "\n" + FormatearMensaje("SYOtrasLineas", "y %d l\xEDneas m\xE1s",
                                         static_cast<int>(filas.size() - MaxNombradas));
    CajaMensaje(TextoMensaje("SAdvertenciasImpiden",
                             "No se genera: lo impiden las advertencias de estas filas (res\xFA" "elvalas, "
                             "o conteste No a la pregunta de hacer comprobaciones):") +
                    lista,
                TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

// The message of a key with a blank and a name or number after it.
void AnadirFilaCon(const char *clave, const char *defecto, const std::string &detalle,
                   const char *tabla, int linea)
{
    AnadirFila(TextoMensaje(clave, defecto) + " " + detalle, tabla, linea);
}

std::string Abrev(const TRecurso &r)
{
    return std::string(r.ABREV, strnlen(r.ABREV, sizeof r.ABREV));
}

// The 1-based row of a group, teacher or room in its working table: as the checks last counted
// it, else the line number the record keeps.
int FilaRecurso(const int *filas, const TRecurso &r)
{
    return r.ID >= 0 && r.ID < MaxGrupos && filas[r.ID] > 0 ? filas[r.ID] : r.N;
}
int FilaGrupo(const TRecurso &r) { return FilaRecurso(FilaGrup, r); }
int FilaProfe(const TRecurso &r) { return FilaRecurso(FilaProf, r); }
int FilaAulaDe(const TRecurso &r) { return FilaRecurso(FilaAula, r); }

// The data side's checks; HacerComprobaciones makes sure they are installed before anything else.
ComprobadorDatos &Datos() { return *Instalado<ComprobadorDatos>(); }

// --- Figures for the key ------------------------------------------------------------------------

void MascaraDeLinea(const TLineaAsig &l, char *mascara)
{
    std::memset(mascara, '.', NumCeldasSemana);
    MascaraLineaAsig(l, mascara, 0);
}

bool Permitida(char m) { return m < 'x'; }

void ContarHorasClase()
{
    for (int g = 0; g < NumGrupos; ++g) {
        if (Grupos[g].ID != NINGUNO) HorasClaseGrupos[g] = HorasClase(1, g);
        AtenderDialogoSiToca();
    }
    for (int p = 0; p < NumProfes; ++p) {
        if (Profes[p].ID != NINGUNO) HorasClaseProfes[p] = HorasClase(2, p);
        AtenderDialogoSiToca();
    }
    for (int a = 0; a < NumAulas; ++a) {
        if (Aulas[a].ID != NINGUNO) HorasClaseAulas[a] = HorasClase(3, a);
        AtenderDialogoSiToca();
    }
}

void ContarCeldasLineas()
{
    char mascara[NumCeldasSemana];
    for (int i = 0; i < NumLineasAsig; ++i) {
        OrdenLineas[i].Linea = i;
        if (LineasAsig[i].ID == NINGUNO) continue;
        MascaraDeLinea(LineasAsig[i], mascara);
        OrdenLineas[i].CeldasPermitidas = ContarCeldasPermitidas(mascara, nullptr);
        AtenderDialogoSiToca();
    }
}

// --- Warning pass: resources --------------------------------------------------------------------

struct TipoRecurso {
    TRecurso *arr;
    int num;
    const int *horas;
    float *carga;
    const char *clave;
    const char *defecto;
    const char *tabla;
    int (*fila)(const TRecurso &);
};

void PasarRecursos(const TipoRecurso &t)
{
    for (int i = 0; i < t.num; ++i) {
        const TRecurso &r = t.arr[i];
        const int h = t.horas[i];
        const int u = ContarCeldasPermitidas(r.Cuadro, r.Condiciones);
        if (u > 0) t.carga[i] = static_cast<float>(h) / static_cast<float>(u);
        if (u <= 0 || h > u) AnadirFilaCon(t.clave, t.defecto, Abrev(r), t.tabla, t.fila(r) - 1);
        AtenderDialogoSiToca();
    }
}

void PasarTodosRecursos()
{
    PasarRecursos({Grupos, NumGrupos, HorasClaseGrupos, CargaGrupos, "SHueHorGrup",
                   "N\xBA de huecos menor que n\xBA de horas de clase en grupo: ", "GRUPOS",
                   FilaGrupo});
    PasarRecursos({Profes, NumProfes, HorasClaseProfes, CargaProfes, "SHueHorProf",
                   "N\xBA de huecos menor que n\xBA de horas de clase en prof: ", "PROFES",
                   FilaProfe});
    PasarRecursos({Aulas, NumAulas, HorasClaseAulas, CargaAulas, "SHueHorAula",
                   "N\xBA de huecos menor que n\xBA de horas de clase en aula: ", "AULAS",
                   FilaAulaDe});
}

// --- Warning pass: lines ------------------------------------------------------------------------

int NumItems(const char *items)
{
    int n = 0;
    while (n < MaxItems && items[n]) ++n;
    return n;
}

int DiasLibres(const char *mascara)
{
    int dias = 0;
    for (int d = 0; d < NumDias; ++d) {
        const char *dia = mascara + d * NumHoras * 2;
        for (int c = 0; c < NumHoras * 2; ++c)
            if (Permitida(dia[c])) {
                ++dias;
                break;
            }
    }
    return dias;
}

// Some day holds `largo` consecutive allowed cells; runs do not cross days.
bool CabeEnUnDia(const char *mascara, int largo)
{
    for (int d = 0; d < NumDias; ++d) {
        const char *dia = mascara + d * NumHoras * 2;
        int racha = 0;
        for (int c = 0; c < NumHoras * 2; ++c) {
            racha = Permitida(dia[c]) ? racha + 1 : 0;
            if (racha >= largo) return true;
        }
    }
    return false;
}

void PasarLinea(int i)
{
    const TLineaAsig &l = LineasAsig[i];
    const TAuxLineaAsig &a = AuxLineasAsig[i];
    const int r = a.FilaTabla - 1;
    const std::string numero = std::to_string(r + 1);
    char mascara[NumCeldasSemana];
    MascaraDeLinea(l, mascara);
    const int permitidas = OrdenLineas[i].CeldasPermitidas;
    if (permitidas <= 0 || permitidas < HorasAMedias(l.NHORAS))
        AnadirFilaCon("SNumHueInsuf", "N\xBA de huecos insuficiente para asig. n\xBA ", numero,
                      "ASIG", r);
    if (l.TIPO != 'B' && l.TIPO != 'G' && NumItems(a.Longitudes) > DiasLibres(mascara))
        AnadirFilaCon("SNumDiasInsuf",
                      "N\xBA de dias libres insuf. para las sesiones de asig n\xBA ", numero,
                      "ASIG", r);
    int largo = 1;
    for (int k = 0; k < NumDias && k < MaxItems; ++k)
        if (a.Longitudes[k] > largo) largo = a.Longitudes[k];
    if (largo > 1 && !CabeEnUnDia(mascara, largo)) {
        char horas[16];
        std::snprintf(horas, sizeof horas, "%1.1f", largo * 0.5);
        AnadirFila(FormatearMensaje("SNoCabeSes", "No cabe la sesi\xF3n de %s horas de la asig. n\xBA %d",
                                    horas, r + 1),
                   "ASIG", r);
    }
}

// --- Warning pass: teachers' day limits -----------------------------------------------------------

// A teacher's class cells of one day (his 'G' lines' aside) are at most twice his MAXHDIA: a
// session longer than that, or more class time than his free days can hold at that rate, is never
// placed, and the run would only pause on it.
void PasarMaximoDiario()
{
    for (int p = 0; p < NumProfes; ++p) {
        const TRecurso &r = Profes[p];
        if (r.ID == NINGUNO) continue;
        int total = 0, largo = 0;
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            if (l.ID == NINGUNO || l.IdProfe != p || l.TIPO == 'G') continue;
            total += HorasAMedias(l.NHORAS);
            for (char v : AuxLineasAsig[i].Longitudes)
                if (v > 0 && v != '*') largo = std::max<int>(largo, v);
        }
        if (total <= 0) continue;
        const int porDia = 2 * std::max(r.MAXHDIA, 0);
        if (largo > porDia || total > porDia * DiasLibres(r.Cuadro))
            AnadirFilaCon("SMaxHorasDiaProf",
                          "M\xE1ximo de horas por d\xED" "a insuficiente para las clases del prof. ", Abrev(r),
                          "PROFES", FilaProfe(r) - 1);
        AtenderDialogoSiToca();
    }
}

// --- Warning pass: cells ------------------------------------------------------------------------

// Half-hours of the hours in which at least one of the resource's lines is allowed.
int TiempoPermitido(const TCuentaCelda *cuentas)
{
    int tiempo = 0;
    for (int k = 0; k < NumDias * NumHoras; ++k)
        if (cuentas[k].PermitidasPrimera > 0) tiempo += 2;
    return tiempo;
}

bool SinCuentas(const TCuentaCelda *cuentas)
{
    for (int k = 0; k < NumDias * NumHoras; ++k) {
        const TCuentaCelda &c = cuentas[k];
        if (c.PermitidasPrimera || c.ProhibidasPrimera || c.PermitidasSegunda ||
            c.ProhibidasSegunda)
            return false;
    }
    return true;
}

// Hours that the group keeps free but that fewer than three of its lines allow while some
// prohibit: a likely bottleneck.
void AvisarHorasEstrechas(const TRecurso &g, const TCuentaCelda *cuentas)
{
    for (int d = 0; d < NumDias; ++d)
        for (int h = 0; h < NumHoras; ++h) {
            const TCuentaCelda &k = cuentas[d * NumHoras + h];
            const int c = d * NumHoras * 2 + 2 * h;
            if (!Permitida(g.Cuadro[c]) || k.PermitidasPrimera >= 3 || k.ProhibidasPrimera < 1)
                continue;
            AnadirFila(FormatearMensaje("SNAsigPermit",
                                        "N\xBA de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a "
                                        "hora: %2.1f es %d",
                                        Abrev(g), NombresDias[d], h + 1.0, k.PermitidasPrimera),
                       "GRUPOS", FilaGrupo(g) - 1);
        }
}

void PasarCeldasGrupos(TCuentaCelda *cuentas)
{
    for (int g = 0; g < NumGrupos; ++g) {
        const TRecurso &r = Grupos[g];
        if (r.ID == NINGUNO) continue;
        AtenderDialogoSiToca();
        SumarMarcasPorCelda("*", Abrev(r).c_str(), "*", "*", 0, cuentas);
        AvisarHorasEstrechas(r, cuentas);
        if (HorasClaseGrupos[g] > TiempoPermitido(cuentas))
            AnadirFilaCon("SNHorClaMayorGrup",
                          "N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo ", Abrev(r),
                          "GRUPOS", FilaGrupo(r) - 1);
    }
}

void PasarCeldasProfes(TCuentaCelda *cuentas)
{
    for (int p = 0; p < NumProfes; ++p) {
        const TRecurso &r = Profes[p];
        if (r.ID == NINGUNO) continue;
        AtenderDialogoSiToca();
        SumarMarcasPorCelda("*", "*", Abrev(r).c_str(), "*", 0, cuentas);
        if (SinCuentas(cuentas)) continue;   // a teacher without lines
        if (HorasClaseProfes[p] > TiempoPermitido(cuentas))
            AnadirFilaCon("SNHorClaMayorProf",
                          "N\xBA de h. de clase mayor que n\xBA de h. permit. en prof. ", Abrev(r),
                          "PROFES", FilaProfe(r) - 1);
    }
}

void PasarCeldasAulas(TCuentaCelda *cuentas)
{
    for (int a = 0; a < NumAulas; ++a) {
        const TRecurso &r = Aulas[a];
        if (r.ID == NINGUNO) continue;
        AtenderDialogoSiToca();
        SumarMarcasPorCelda("*", "*", "*", Abrev(r).c_str(), 0, cuentas);
        if (HorasClaseAulas[a] > TiempoPermitido(cuentas))
            AnadirFilaCon("SNHorClaMayorAula",
                          "N\xBA de h. de clase mayor que n\xBA de h. permit. en aula ", Abrev(r),
                          "AULAS", FilaAulaDe(r) - 1);
    }
}

// The three count tables of the cell pass; false after the out-of-memory notice.
bool PasarCeldas()
{
    const int n = NumDias * NumHoras;
    TCuentaCelda *tablas[3] = {};
    const char *lugares[3] = {"EN PRUEBAS 1", "EN PRUEBAS 2", "EN PRUEBAS 3"};
    for (int t = 0; t < 3; ++t) {
        tablas[t] = new (std::nothrow) TCuentaCelda[n]();
        if (!tablas[t]) {
            AvisarMemoriaInsuf(lugares[t]);
            for (TCuentaCelda *p : tablas) delete[] p;
            return false;
        }
    }
    PasarCeldasGrupos(tablas[0]);
    PasarCeldasProfes(tablas[1]);
    PasarCeldasAulas(tablas[2]);
    for (TCuentaCelda *p : tablas) delete[] p;
    return true;
}

// Steps 13 to 16: the question and the warnings. -1 when the run must stop at once (a failed
// key rebuild or lack of memory), else 0.
int PasarAdvertencias()
{
    Traducir("SHacerComprob", " \xBF HACER COMPROBACIONES ? ", BufferMensaje);
    if (CajaMensaje(BufferMensaje, TituloAtencion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        HayErrores = 0;
        return 0;
    }
    TextoEstado(Traducir("STrabajando", " - Trabajando . . .", BufferMensaje));
    CursorOcupado(true);
    AnadirFila(Traducir("SADVERTENCIAS", "ADVERTENCIAS", BufferMensaje), "", -1);
    HayErrores = 0;
    std::vector<std::string> impiden;
    FilasQueImpiden = &impiden;
    PasarTodosRecursos();
    bool bien = Datos().RenumerarTablaAsig();
    for (int i = 0; bien && i < NumLineasAsig; ++i) {
        if (LineasAsig[i].ID != NINGUNO) PasarLinea(i);
        AtenderDialogoSiToca();
    }
    if (bien) PasarMaximoDiario();
    bien = bien && PasarCeldas();
    FilasQueImpiden = nullptr;
    TextoEstado("");
    CursorOcupado(false);
    if (bien && !impiden.empty()) AvisarAdvertenciasQueImpiden(impiden);
    return bien ? 0 : -1;
}

// Steps 5 to 11; false when the run must stop at once. Sets fallo when a data check failed.
bool PrepararCifras(bool &fallo)
{
    if (!Datos().RenumerarTablaAsig()) return false;
    AtenderDialogoSiToca();
    fallo = Datos().ComprobarDatosEntrada();
    AtenderDialogoSiToca();
    RehacerClaves = 1;
    if (!ReconstruirClaves()) return false;
    AtenderDialogoSiToca();
    RehacerClaves = 0;
    ContarHorasClase();
    RehacerClaves = 1;
    ContarCeldasLineas();
    for (int n = 1; n < MaxConex; ++n) CargaConex[n] = NumLineasConex(n);
    return true;
}

} // namespace

bool ReconstruirClaves()
{
    const int errores = HayErrores;
    const bool bien = AsignaClaves() != 0;
    HayErrores = errores;
    return bien;
}

float NumLineasConex(int n)
{
    if (n < 0 || n >= MaxConex || !BloquesConex[n].Lineas) return 0;
    int k = 0;
    while (k < MaxLineasConex && BloquesConex[n].Lineas[k] != -1) ++k;
    return static_cast<float>(k);
}

int HacerComprobaciones()
{
    if (!Comprobador()) return 0;
    Datos().VaciarErrores();
    if (NumNomAsig < 1) return 0;
    AnadirFila(Traducir("SErrores", "ERRORES:", BufferMensaje), "", -1);
    bool fallo = false;
    if (NumLineasAsig < 1) {
        AnadirFila(Traducir("SNoHayAsig", "No hay asignaturas para colocar.", BufferMensaje), "",
                   -1);
        fallo = true;
    } else {
        if (!PrepararCifras(fallo)) return 0;
        if (EsPonerTodas && PasarAdvertencias() < 0) return 0;
    }
    if (fallo) {
        HayErrores = 1;
        return 0;
    }
    return HayErrores ? 0 : 1;
}
