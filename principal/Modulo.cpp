#include "principal/Modulo.h"

#include "motor/busquedas.h"
#include "motor/modelo.h"
#include "motor/recursosgen.h"
#include "motor/traducir.h"
#include "principal/campos.h"
#include "principal/tablasmodulo.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <set>

TDataMod *DataMod = nullptr;

namespace {

// The data side's transfers; null, after saying so, while none is installed.
TransferenciasModulo *Transferencias()
{
    return Requerido<TransferenciasModulo>("las transferencias de datos");
}

// --- Helpers of the table events --------------------------------------------------------------

// First slot of an array whose ID is NINGUNO and that no row of the table names in its field ID
// either: rows inserted but not yet stored by the data frame hold their slot too. -1 when full.
template <class R>
int PrimerHuecoLibre(const R *registros, int capacidad, const std::set<int> &usados)
{
    for (int i = 0; i < capacidad; ++i)
        if (registros[i].ID == NINGUNO && !usados.count(i)) return i;
    return -1;
}

template <class R>
int PrimerHuecoLibre(const R *registros, int capacidad)
{
    return PrimerHuecoLibre(registros, capacidad, {});
}

// The IDs that the rows of the table's file hold, read through a cursor of its own so that the
// range, filter and current row of `t` stay as they are.
std::set<int> IdsEnTabla(const TTabla &t)
{
    std::set<int> ids;
    TTabla local;
    local.SetDatabaseName(t.DatabaseName());
    local.SetTableName(t.TableName());
    local.Open();
    TCampo *id = local.FindField(campo::ID);
    if (id)
        for (local.First(); !local.Eof(); local.Next())
            if (!id->IsNull()) ids.insert(id->AsInteger());
    local.Close();
    return ids;
}

// 1 + the highest slot below `desde` in use; 0 when none.
template <class R>
int ContarHasta(const R *registros, int desde)
{
    for (int i = desde - 1; i >= 0; --i)
        if (registros[i].ID != NINGUNO) return i + 1;
    return 0;
}

// The slot a row names in its field ID, or -1 when the field is empty or names no slot of an
// array of that capacity.
int IdDeFila(TTabla &t, int capacidad)
{
    TCampo *c = t.FindField(campo::ID);
    if (!c || c->IsNull()) return -1;
    int id = c->AsInteger();
    return id >= 0 && id < capacidad ? id : -1;
}

std::string SinBlancos(const std::string &s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A whole number written in full; false for anything else, so a bad filter text adds nothing.
bool EnteroDeTexto(const std::string &s, int &n)
{
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

void Poner(TTabla &t, const char *campo, const std::string &valor)
{
    t.FieldByName(campo)->SetAsString(valor);
}

void Poner(TTabla &t, const char *campo, int valor) { t.FieldByName(campo)->SetAsInteger(valor); }

// A value a new session line takes from the page; a group, teacher or room also gives the line
// its number field (that record's line number, NINGUNO when no record has the abbreviation), as
// choosing it in the line's lookup does, so that the lines sort by number with the rest.
void PonerEnLinea(TTabla &t, const char *campo, const std::string &valor)
{
    Poner(t, campo, valor);
    const struct {
        const char *campo, *numero;
        TRecurso *recursos;
        int *cuantos;
    } referencias[] = {{campo::PROF, campo::PROFN, Profes, &NumProfes},
                       {campo::GRUP, campo::GRUPN, Grupos, &NumGrupos},
                       {campo::AULA, campo::AULAN, Aulas, &NumAulas}};
    for (const auto &r : referencias)
        if (std::strcmp(r.campo, campo) == 0) Poner(t, r.numero, NumeroRecurso(r.recursos, r.cuantos, valor));
}

// Drops the row being inserted: the table goes to its first record.
void SoltarNuevo(TTabla &t) { t.First(); }

// Publishes the slot being filled while a new-record event runs; -1 again when the event ends,
// by an error of the table layer too, so the data frame's change handlers never stay muted.
class Insercion {
public:
    Insercion(int &hueco, int valor) : hueco_(hueco) { hueco_ = valor; }
    ~Insercion() { hueco_ = -1; }
    Insercion(const Insercion &) = delete;
    Insercion &operator=(const Insercion &) = delete;

private:
    int &hueco_;
};

void MarcarCambios()
{
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
}

// A record taken away, by whatever way: a change a save has to write, which the save question
// at Salir and before another data set looks for.
void MarcarBorrado()
{
    MarcarCambios();
    DatosModificados = 1;
}

ServiciosMarcoDatos *Marco() { return Instalado<ServiciosMarcoDatos>(); }

// --- Teachers, groups and rooms ---------------------------------------------------------------

enum class Clase { Profe, Grupo, Aula };

TRecurso *Array(Clase k) { return k == Clase::Profe ? Profes : k == Clase::Grupo ? Grupos : Aulas; }

int Capacidad(Clase k)
{
    return k == Clase::Profe ? MaxProfes : k == Clase::Grupo ? MaxGrupos : MaxAulas;
}

int &Cuenta(Clase k)
{
    return k == Clase::Profe ? NumProfes : k == Clase::Grupo ? NumGrupos : NumAulas;
}

// The references of a session to a resource of the kind.
std::vector<int *> RefsSesion(TSesion &s, Clase k)
{
    switch (k) {
    case Clase::Profe: return {&s.Profe, &s.ProfeElegido, &s.ProfeElegidoPrevio, &s.ProfeReasig};
    case Clase::Grupo: return {&s.Grupo, &s.GrupoReasig};
    case Clase::Aula: return {&s.Aula, &s.AulaElegida, &s.AulaElegidaPrevia, &s.AulaReasig};
    }
    return {};
}

int &RefLinea(TLineaAsig &l, Clase k)
{
    return k == Clase::Profe ? l.IdProfe : k == Clase::Grupo ? l.IdGrupo : l.IdAula;
}

char *AbrevLinea(TLineaAsig &l, Clase k)
{
    return k == Clase::Profe ? l.PROF : k == Clase::Grupo ? l.GRUP : l.AULA;
}

// Empties the slot, keeping its occupancy block, which is reset to free.
void LiberarRecurso(Clase k, int id)
{
    TRecurso &r = Array(k)[id];
    int *ocupacion = r.Ocupacion;
    std::memset(&r, 0, sizeof r);
    r.ID = NINGUNO;
    r.Ocupacion = ocupacion;
    if (ocupacion) {
        std::memset(r.Cuadro, '.', sizeof r.Cuadro);
        for (int c = 0; c < NumCeldasSemana; ++c) ocupacion[c] = -1;
    }
    Cuenta(k) = ContarHasta(Array(k), Cuenta(k));
    MarcarBorrado();
}

// Clears every reference to a deleted resource from the lines, teachers' subjects and sessions.
void QuitarReferencias(Clase k, int id)
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        if (RefLinea(l, k) != id) continue;
        AbrevLinea(l, k)[0] = '\0';
        RefLinea(l, k) = NINGUNO;
    }
    NumLineasAsig = ContarHasta(LineasAsig, MaxLineasAsig);
    if (auto *tr = Transferencias()) tr->CargarTablaAsig();
    if (k == Clase::Profe) {
        for (int i = 0; i < NumAsigProf; ++i)
            for (int p = 0; p < 10; ++p)
                if (AsigProfs[i].IdProfes[p] == id) {
                    AsigProfs[i].PR[p][0] = '\0';
                    AsigProfs[i].IdProfes[p] = NINGUNO;
                }
        if (auto *tr = Transferencias()) tr->CargarTablaAsigProf();
    }
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        for (int *r : RefsSesion(Sesiones[i], k))
            if (*r == id) *r = NINGUNO;
}

// --- What the lines lose when a record they use goes -------------------------------------------

// The uses of one subject name, teacher, group or room: the slots of the lines that name it in its
// column (a name also those that name it as their activity), of the teachers' subjects that name
// it, and the sessions that do.
struct Usos {
    std::vector<int> lineas, actividad, asigProf, sesiones;
    bool Vacio() const { return lineas.empty() && actividad.empty() && asigProf.empty() && sesiones.empty(); }
};

Usos UsosDeNombre(int id)
{
    Usos u;
    for (int i = 0; i < NumLineasAsig; ++i) {
        if (LineasAsig[i].IdNomAsig == id) u.lineas.push_back(i);
        if (LineasAsig[i].IdActiv == id) u.actividad.push_back(i);
    }
    for (int i = 0; i < NumAsigProf; ++i)
        if (AsigProfs[i].IdNomAsig == id) u.asigProf.push_back(i);
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        if (Sesiones[i].NomAsig == id) u.sesiones.push_back(i);
    return u;
}

Usos UsosDeRecurso(Clase k, int id)
{
    Usos u;
    for (int i = 0; i < NumLineasAsig; ++i)
        if (RefLinea(LineasAsig[i], k) == id) u.lineas.push_back(i);
    if (k == Clase::Profe)
        for (int i = 0; i < NumAsigProf; ++i)
            for (int p : AsigProfs[i].IdProfes)
                if (p == id) {
                    u.asigProf.push_back(i);
                    break;
                }
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        for (int *r : RefsSesion(Sesiones[i], k))
            if (*r == id) {
                u.sesiones.push_back(i);
                break;
            }
    return u;
}

int Cuantos(const std::vector<int> &v) { return static_cast<int>(v.size()); }

// The lines of the question that say what the lines lose when the record `abrev` goes: `k` is its
// kind, none for a subject name.
std::string TextoUsos(const std::string &abrev, const Usos &u, const Clase *k)
{
    std::string s;
    const auto linea = [&s](const std::string &t) { s += "\n" + t; };
    const char *a = abrev.c_str();
    if (const int n = Cuantos(u.lineas); n > 0) {
        if (!k)
            linea(FormatearMensaje("SLineasSinAsig", "%s: %d l\xEDnea(s) se quedar\xE1n sin asignatura.", a, n));
        else if (*k == Clase::Profe)
            linea(FormatearMensaje("SLineasSinProf", "%s: %d l\xEDnea(s) se quedar\xE1n sin profesor.", a, n));
        else if (*k == Clase::Grupo)
            linea(FormatearMensaje("SLineasSinGrupo", "%s: %d l\xEDnea(s) se quedar\xE1n sin grupo.", a, n));
        else
            linea(FormatearMensaje("SLineasSinAula", "%s: %d l\xEDnea(s) se quedar\xE1n sin aula.", a, n));
    }
    if (const int n = Cuantos(u.actividad); n > 0)
        linea(FormatearMensaje("SLineasSinActiv", "%s: %d l\xEDnea(s) se quedar\xE1n sin actividad.", a, n));
    if (const int n = Cuantos(u.asigProf); n > 0)
        linea(FormatearMensaje("SAsigProfSinUso",
                               "%s: %d l\xEDnea(s) de asignaturas de profesores lo perder\xE1n.", a, n));
    if (const int n = Cuantos(u.sesiones); n > 0)
        linea(FormatearMensaje("SSesionesSinUso", "%s: %d sesi\xF3n(es) del horario lo perder\xE1n.", a, n));
    return s;
}

// One question before records that lines use go, followed by what each takes from them (`usos`,
// lines that TextoUsos wrote); No, the default, keeps them.
bool PreguntarBorrado(const std::string &usos)
{
    Traducir("SAsigUsada",
             "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado de ellas. "
             "Puede cambiar la abreviatura. \xBF" "Borrar?",
             BufferMensaje);
    // No is the default: a key typed on without reading keeps the record.
    return CajaMensaje(std::string(BufferMensaje) + "\n" + usos, "Atenci\xF3n",
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// The abbreviation of the record in slot `id` of the kind (none: a subject name).
std::string AbrevDe(const Clase *k, int id) { return k ? Array(*k)[id].ABREV : NomAsigs[id].ABREV; }

void NuevoRecurso(TDataMod &dm, TTabla &t, Clase k)
{
    if (dm.CargaMasiva) return;
    if (ImpedirCambiarNombres) throw Abortar{};
    TRecurso *array = Array(k);
    int hueco = PrimerHuecoLibre(array, Capacidad(k));
    if (hueco < 0 || t.RecordCount() >= Capacidad(k)) return SoltarNuevo(t);
    Insercion insercion(dm.HuecoInsertado, hueco);
    int m = 0;
    for (int i = 0; i < Capacidad(k); ++i)
        if (array[i].ID != NINGUNO && array[i].N > m) m = array[i].N;
    Poner(t, campo::N, m + 10);
    Poner(t, campo::ID, hueco);
    Poner(t, campo::ABREV, std::to_string(m + 10));
    if (k == Clase::Profe) {
        Poner(t, campo::MAXHDIA, MaxHorasProfDia);
        Poner(t, campo::MINHDIA, MinHorasProfDia);
    } else {
        Poner(t, campo::MAXALUM, 0);
    }
    Poner(t, campo::CUAD1, std::string(200, '.'));
    Poner(t, campo::CUAD2, std::string(200, '.'));
    if (Marco()) Marco()->ActualizarPref();
    if (!dm.CargaMasiva) t.Post();
    dm.HuecoInsertado = -1;
    MarcarCambios();
    TransferenciasModulo *tr = Transferencias();
    if (!tr) return;
    if (k == Clase::Profe) tr->GuardarRegistroProf(hueco);
    else if (k == Clase::Grupo) tr->GuardarRegistroGrup(hueco);
    else tr->GuardarRegistroAula(hueco);
}

// `concedido`: a permit already asked about this record.
void BorrarRecurso(TTabla &t, Clase k, bool concedido)
{
    if (ImpedirCambiarNombres) throw Abortar{};
    int id = IdDeFila(t, Capacidad(k));
    if (id < 0) return;
    const Usos usos = UsosDeRecurso(k, id);
    if (!usos.Vacio() && !concedido && !PreguntarBorrado(TextoUsos(AbrevDe(&k, id), usos, &k))) throw Abortar{};
    LiberarRecurso(k, id);
    if (!usos.Vacio()) QuitarReferencias(k, id);
}

// --- Lines ------------------------------------------------------------------------------------

void LiberarLinea(int id)
{
    TLineaAsig &l = LineasAsig[id];
    std::memset(&l, 0, sizeof l);
    // The activity too: a zero there would name the subject in slot 0 until the lines are stored.
    l.ID = l.IdNomAsig = l.IdGrupo = l.IdProfe = l.IdAula = l.IdActiv = NINGUNO;
    l.NCON = l.NCONFLEX = l.NIVELCON = NINGUNO;
    NumLineasAsig = ContarHasta(LineasAsig, MaxLineasAsig);
    MarcarBorrado();
}

// The subjects of teachers and the department lines share the way a slot is freed.
template <class R>
void LiberarConProfes(R *registros, int id, int &cuenta, int capacidad)
{
    R &r = registros[id];
    std::memset(&r, 0, sizeof r);
    r.ID = r.IdNomAsig = NINGUNO;
    for (int &p : r.IdProfes) p = NINGUNO;
    cuenta = ContarHasta(registros, capacidad);
    MarcarBorrado();
}

// --- Templates --------------------------------------------------------------------------------

// Whether the template table `archivo` holds `valor` in the field `campo`, among the rows whose
// NIVCUR is `nivcur` when that is given.
bool PlantillaTiene(const std::string &carpeta, const char *archivo, const char *campo,
                    const std::string &valor, const std::string *nivcur = nullptr)
{
    TTabla local;
    local.SetDatabaseName(carpeta);
    local.SetTableName(archivo);
    local.SetIndexName(campo);
    if (nivcur) {
        local.SetFilter({{campo::NIVCUR, *nivcur, false}});
        local.SetFiltered(true);
    }
    local.Open();
    bool hallado = local.FindKey({valor});
    local.Close();
    return hallado;
}

void AvisarRepetido(const char *clave, const char *defecto)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

bool InsertandoAbierta(const TTabla &t) { return t.Active() && t.State() == dsInsert; }

} // namespace

// --- Construction -----------------------------------------------------------------------------

TDataMod::TDataMod()
{
    EnlazarEventos();
    if (!DataMod) {
        DataMod = this;
        InstalarTablasDatos();
    }
    DataModCreate();
}

TDataMod::~TDataMod()
{
    DataModDestroy();
    if (DataMod != this) return;
    EstablecerTablasDatos({});
    DataMod = nullptr;
}

// The data frame's transfers and checks reach the data tables and the two flags through these.
void TDataMod::InstalarTablasDatos()
{
    TablasDatos d;
    d.NomAsg = &TablaNomAsg;
    d.NomAsgList = &TablaNomAsgList;
    d.Prof = &TablaProf;
    d.ProfList = &TablaProfList;
    d.Grup = &TablaGrup;
    d.GrupList = &TablaGrupList;
    d.Aula = &TablaAula;
    d.AulaList = &TablaAulaList;
    d.Asig = &TablaAsig;
    d.AsigEstruct = &TablaAsigEstruct;
    d.AsigProf = &TablaAsigProf;
    d.Conex = &TablaConex;
    d.Errores = &TablaErrores;
    d.CargaMasiva = &CargaMasiva;
    d.EnComprobacion = &EnComprobacion;
    EstablecerTablasDatos(d);
}

void TDataMod::DataModCreate()
{
    std::error_code ec;
    CarpetaTrabajo = std::filesystem::current_path(ec).string();
    CerrarTablas();
    FijarCarpetas();
    ConfigurarTablas();
}

void TDataMod::DataModDestroy() { CerrarTablas(); }

void TDataMod::FijarCarpetas()
{
    auto abrir = [](TBaseDatos &b, const char *alias, std::string carpeta) {
        b.Connected = false;
        b.AliasName = alias;
        b.DriverName = "STANDARD";
        b.Carpeta = std::move(carpeta);
        b.Connected = true;
    };
    abrir(Database, "Dovira", CarpetaTrabajo);
    // The templates folder has the one form "Plantillas"; an existing folder spelled otherwise is
    // found without regard to case.
    const std::string plantillas = archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Plantillas"));
    abrir(DatabasePlanti, "DoviraPl", archivos::Unir(plantillas, "general"));
    abrir(DatabaseDepart, "DoviraDepart", archivos::Unir(CarpetaTrabajo, "Departamentos"));
}

void TDataMod::ConfigurarTablas()
{
    auto t = [](TTabla &tabla, const TBaseDatos &b, const char *archivo, const char *indice,
                std::vector<DefPresentacion> campos = {}) {
        tabla.SetDatabaseName(b.Carpeta);
        tabla.SetTableName(archivo);
        tabla.SetIndexName(indice);
        tabla.CamposPersistentes = std::move(campos);
    };
    const TBaseDatos &d = Database, &pl = DatabasePlanti;
    t(TablaAula, d, "aula.DBF", campo::N);
    t(TablaGrup, d, "grup.DBF", campo::N);
    t(TablaProf, d, "prof.dbf", campo::N);
    t(TablaNomAsg, d, "Nomasg.dbf", campo::N, presentacion::CamposNomAsg());
    t(TablaTextosCelda, d, "textocel.dbf", campo::TEXTO);
    t(TablaErrores, d, "errores.dbf", "");
    t(TablaNomAsgList, d, "Nomasg.dbf", campo::ABREV);
    t(TablaAsig, d, "asig.dbf", campo::ASIG, presentacion::CamposAsig());
    t(TablaAsigProf, d, "AsigProf.DBF", campo::N);
    t(TablaConex, d, "conex.dbf", campo::ABREV);
    t(TablaAsigEstruct, d, "asig.DBF", campo::PROF, presentacion::CamposAsigEstruct());
    t(TablaProfList, d, "prof.dbf", campo::ABREV);
    t(TablaGrupList, d, "grup.DBF", campo::ABREV);
    t(TablaAulaList, d, "aula.DBF", campo::ABREV);
    t(TablaSoluc, d, "soluc.DBF", "");
    t(TablaDepart, d, "Depart.dbf", campo::DEP);
    t(TablaAsigEditSes, d, "asig.DBF", campo::N, presentacion::CamposAsigEditSes());
    t(TablaSinColocar, d, "SinColoc.DBF", campo::NUM, presentacion::CamposSinColocar());
    t(TablaFijas, d, "Fijas.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaMarcadas, d, "Marcadas.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaReasig, d, "Reasig.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaNoPref, d, "noprefer.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaNoProhib, d, "noprohib.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaNoAlter, d, "noalter.DBF", campo::NUM, presentacion::CamposInformeSesiones());
    t(TablaConfGen, d, EsquemaConfGen().archivo.c_str(), "");
    t(TablaColocadas, d, "Coloc.DBF", campo::NUM, presentacion::CamposColocadas());
    t(TablaNomAsgPl, pl, "NomAsgpl.dbf", campo::N, presentacion::CamposNomAsgPl());
    t(TablaNivCurPl, pl, "NivCurPl.dbf", campo::NIVCUR, presentacion::CamposNivCurPl());
    t(TablaAsigCurPl, pl, "AsigCurPl.DBF", campo::NIVCUR, presentacion::CamposAsigCurPl());
    t(TablaNomAsgPlList, pl, "NomAsgpl.dbf", campo::ABREV, presentacion::CamposNomAsgPlList());
    t(TablaProfTemp, d, "proftemp.dbf", campo::ABREV, presentacion::CamposProfTemp());
    t(TablaGrupTemp, d, "gruptemp.dbf", campo::ABREV, presentacion::CamposGrupTemp());
    t(TablaAulaTemp, d, "aulatemp.dbf", campo::ABREV, presentacion::CamposAulaTemp());
    t(TablaAsigTemp, d, "asigtemp.dbf", campo::N, presentacion::CamposAsigTemp());
    t(TablaNivCurPlList, pl, "NivCurPl.dbf", campo::NIVCUR);
    t(TablaInfoProf, d, "infoprof.DBF", campo::NUM, presentacion::CamposInfoProf());
    t(TablaProfDisp, d, "profdisp.DBF", campo::NUM, presentacion::CamposProfDisp());
    t(TablaAsigDepart, d, "AsigDepart.DBF", campo::N);
    // The session-line grids: a line whose edit takes it out of the page's list (another teacher,
    // group, room or connection, or a value outside the filter bar's) stays shown and current
    // until the user leaves it, so that what he types next lands on the line he sees.
    for (TTabla *lineas : {&TablaAsig, &TablaAsigEstruct}) lineas->RetenerFilaPosteada = true;
}

void TDataMod::EnlazarEventos()
{
    auto h = [this](void (TDataMod::*m)(TTabla &)) {
        return [this, m](TTabla &t) { (this->*m)(t); };
    };
    TablaAula.OnNewRecord = h(&TDataMod::TablaAulaNewRecord);
    TablaAula.BeforeDelete = h(&TDataMod::TablaAulaBeforeDelete);
    TablaGrup.OnNewRecord = h(&TDataMod::TablaGrupNewRecord);
    TablaGrup.BeforeDelete = h(&TDataMod::TablaGrupBeforeDelete);
    TablaProf.OnNewRecord = h(&TDataMod::TablaProfNewRecord);
    TablaProf.BeforeDelete = h(&TDataMod::TablaProfBeforeDelete);
    TablaNomAsg.OnNewRecord = h(&TDataMod::TablaNomAsgNewRecord);
    TablaNomAsg.BeforeDelete = h(&TDataMod::TablaNomAsgBeforeDelete);
    for (TTabla *t : {&TablaNomAsg, &TablaProf, &TablaGrup, &TablaAula})
        t->BorradoConPregunta = [this](TTabla &tabla) { return BorradoConPregunta(tabla); };
    TablaAsig.OnNewRecord = h(&TDataMod::TablaAsigNewRecord);
    TablaAsig.BeforeDelete = h(&TDataMod::TablaAsigBeforeDelete);
    TablaAsigProf.OnNewRecord = h(&TDataMod::TablaAsigProfNewRecord);
    TablaAsigProf.BeforeDelete = h(&TDataMod::TablaAsigProfBeforeDelete);
    TablaAsigEstruct.OnNewRecord = h(&TDataMod::TablaAsigEstructNewRecord);
    TablaAsigEstruct.BeforeDelete = h(&TDataMod::TablaAsigEstructBeforeDelete);
    TablaGrupList.AfterPost = [](TTabla &t) { t.Refresh(); };
    TablaNomAsgPl.OnNewRecord = h(&TDataMod::TablaNomAsgPlNewRecord);
    TablaNomAsgPl.BeforePost = h(&TDataMod::TablaNomAsgPlBeforePost);
    TablaNivCurPl.BeforePost = h(&TDataMod::TablaNivCurPlBeforePost);
    TablaAsigCurPl.OnNewRecord = h(&TDataMod::TablaAsigCurPlNewRecord);
    TablaAsigCurPl.BeforePost = h(&TDataMod::TablaAsigCurPlBeforePost);
    TablaAsigDepart.OnNewRecord = h(&TDataMod::TablaAsigDepartNewRecord);
    TablaAsigDepart.BeforeDelete = h(&TDataMod::TablaAsigDepartBeforeDelete);
}

void TDataMod::FijarCarpetaPlantilla(const std::string &carpeta)
{
    DatabasePlanti.Carpeta = carpeta;
    for (TTabla *t : {&TablaNomAsgPl, &TablaNivCurPl, &TablaAsigCurPl, &TablaNomAsgPlList,
                      &TablaNivCurPlList}) {
        t->Close();
        t->SetDatabaseName(carpeta);
    }
}

std::vector<TTabla *> TDataMod::Tablas()
{
    return {&TablaAula, &TablaGrup, &TablaProf, &TablaNomAsg, &TablaTextosCelda, &TablaErrores,
            &TablaNomAsgList, &TablaAsig, &TablaAsigProf, &TablaConex, &TablaAsigEstruct,
            &TablaProfList, &TablaGrupList, &TablaAulaList, &TablaSoluc, &TablaDepart,
            &TablaAsigEditSes, &TablaSinColocar, &TablaFijas, &TablaMarcadas, &TablaReasig,
            &TablaNoPref, &TablaNoProhib, &TablaNoAlter, &TablaConfGen, &TablaColocadas,
            &TablaNomAsgPl, &TablaNivCurPl, &TablaAsigCurPl, &TablaNomAsgPlList, &TablaProfTemp,
            &TablaGrupTemp, &TablaAulaTemp, &TablaAsigTemp, &TablaNivCurPlList, &TablaInfoProf,
            &TablaProfDisp, &TablaAsigDepart};
}

TTabla *TDataMod::Tabla(std::string_view nombre)
{
    static const char *const nombres[] = {
        "TablaAula", "TablaGrup", "TablaProf", "TablaNomAsg", "TablaTextosCelda", "TablaErrores",
        "TablaNomAsgList", "TablaAsig", "TablaAsigProf", "TablaConex", "TablaAsigEstruct",
        "TablaProfList", "TablaGrupList", "TablaAulaList", "TablaSoluc", "TablaDepart",
        "TablaAsigEditSes", "TablaSinColocar", "TablaFijas", "TablaMarcadas", "TablaReasig",
        "TablaNoPref", "TablaNoProhib", "TablaNoAlter", "TablaConfGen", "TablaColocadas",
        "TablaNomAsgPl", "TablaNivCurPl", "TablaAsigCurPl", "TablaNomAsgPlList", "TablaProfTemp",
        "TablaGrupTemp", "TablaAulaTemp", "TablaAsigTemp", "TablaNivCurPlList", "TablaInfoProf",
        "TablaProfDisp", "TablaAsigDepart"};
    std::vector<TTabla *> tablas = Tablas();
    for (size_t i = 0; i < tablas.size(); ++i)
        if (nombre == nombres[i]) return tablas[i];
    return nullptr;
}

void TDataMod::CerrarTablas()
{
    for (TTabla *t : Tablas()) t->Close();
}

// --- New-record events ------------------------------------------------------------------------

namespace {

// The new line shows at the end: the table in N order. Changing the index posts the row being
// inserted, which the user has not typed in yet, so the index is changed only when it differs.
void PonerOrdenN(TTabla &t)
{
    if (texto::CompararSinMayusculas(t.IndexName(), campo::N) != 0) t.SetIndexName(campo::N);
}

} // namespace

void TDataMod::TablaNomAsgNewRecord(TTabla &t)
{
    if (CargaMasiva) return;
    if (ImpedirCambiarNombres) throw Abortar{};
    int hueco = PrimerHuecoLibre(NomAsigs, MaxNomAsig, IdsEnTabla(t));
    if (hueco < 0) return SoltarNuevo(TablaNomAsg);
    Insercion insercion(HuecoInsertado, hueco);
    NNuevaLinea = t.RecordCount() + 1;
    Poner(t, campo::N, NNuevaLinea);
    Poner(t, campo::ID, hueco);
    Poner(t, campo::POND, 1);
    Poner(t, campo::COLORFONDO, std::to_string(ColoresConex[NNuevaLinea % NumColoresConex]));
    Poner(t, campo::ESTILOFOND, 4);
    Poner(t, campo::COLORFUENT, "0");
    HuecoInsertado = -1;
    SesionesModificadas = 1;
}

void TDataMod::TablaProfNewRecord(TTabla &t) { NuevoRecurso(*this, t, Clase::Profe); }
void TDataMod::TablaGrupNewRecord(TTabla &t) { NuevoRecurso(*this, t, Clase::Grupo); }
void TDataMod::TablaAulaNewRecord(TTabla &t) { NuevoRecurso(*this, t, Clase::Aula); }

void TDataMod::TablaAsigNewRecord(TTabla &t)
{
    if (CargaMasiva) return;
    int hueco = PrimerHuecoLibre(LineasAsig, MaxLineasAsig, IdsEnTabla(t));
    if (hueco < 0) return SoltarNuevo(TablaAsig);
    Insercion insercion(HuecoInsertado, hueco);
    NNuevaLinea = t.RecordCount() + 1;
    Poner(t, campo::ID, hueco);
    Poner(t, campo::N, NNuevaLinea);
    Poner(t, campo::ASIG, ".");
    if (const TextosFiltroSesiones *m = Instalado<TextosFiltroSesiones>()) {
        const std::pair<FiltroSesiones, const char *> filtros[] = {
            {FiltroSesiones::Asig, campo::ASIG}, {FiltroSesiones::Prof, campo::PROF},
            {FiltroSesiones::Grup, campo::GRUP}, {FiltroSesiones::Aula, campo::AULA}};
        for (const auto &[combo, campo] : filtros) {
            std::string texto = m->TextoFiltro(combo);
            if (!SinBlancos(texto).empty()) PonerEnLinea(t, campo, texto);
        }
        std::string conex = m->TextoFiltro(FiltroSesiones::Conex);
        int n;
        if (EnteroDeTexto(SinBlancos(conex), n) && n > 0 && n < MaxConex)
            Poner(t, BloquesConex[n].Tipo != 0 ? campo::NCONFLEX : campo::NCON, conex);
    }
    if (NNuevaLinea > 1) PonerOrdenN(t);
    HuecoInsertado = -1;
    MarcarCambios();
}

void TDataMod::TablaAsigEstructNewRecord(TTabla &t)
{
    if (CargaMasiva) return;
    int hueco = PrimerHuecoLibre(LineasAsig, MaxLineasAsig, IdsEnTabla(t));
    if (hueco < 0) return SoltarNuevo(TablaAsigEstruct);
    Insercion insercion(HuecoInsertado, hueco);
    Poner(t, campo::ID, hueco);
    Poner(t, campo::N, NumeroLineaInsertada(t));
    Poner(t, campo::ASIG, ".");
    if (ServiciosMarcoDatos *m = Marco()) {
        auto abrev = [](TTabla &origen) { return origen.FieldByName(campo::ABREV)->AsString(); };
        switch (m->PaginaActiva()) {
        case PaginaMarco::Profes: PonerEnLinea(t, campo::PROF, abrev(TablaProf)); break;
        case PaginaMarco::Grupos: PonerEnLinea(t, campo::GRUP, abrev(TablaGrup)); break;
        case PaginaMarco::Aulas: PonerEnLinea(t, campo::AULA, abrev(TablaAula)); break;
        case PaginaMarco::Conex: {
            bool flexible = texto::MinusculasCp1252(m->TituloLFlex()) == "flexible";
            Poner(t, flexible ? campo::NCONFLEX : campo::NCON, abrev(TablaConex));
            break;
        }
        case PaginaMarco::Otra: break;
        }
    }
    PonerOrdenN(t);
    HuecoInsertado = -1;
    MarcarCambios();
}

void TDataMod::TablaAsigProfNewRecord(TTabla &t)
{
    if (CargaMasiva) return;
    if (TablaNomAsgList.Active()) TablaNomAsgList.First();
    int hueco = PrimerHuecoLibre(AsigProfs, MaxAsigProf, IdsEnTabla(t));
    if (hueco < 0) return SoltarNuevo(TablaAsigProf);
    Insercion insercion(HuecoInsertado, hueco);
    NNuevaLinea = t.RecordCount() + 1;
    Poner(t, campo::ID, hueco);
    Poner(t, campo::N, NNuevaLinea);
    Poner(t, campo::ASIG, ".");
    HuecoInsertado = -1;
    MarcarCambios();
}

void TDataMod::TablaAsigDepartNewRecord(TTabla &t)
{
    if (CargaMasiva) return;
    int hueco = PrimerHuecoLibre(AsigDeparts, MaxAsigDepart, IdsEnTabla(t));
    if (hueco < 0) return SoltarNuevo(TablaAsigDepart);
    Insercion insercion(HuecoInsertado, hueco);
    NumeroLineaInsertada(t);
    t.FieldByName(campo::MARCA)->SetAsBoolean(true);
    Poner(t, campo::DEPART,
          TablaDepart.Active() ? TablaDepart.FieldByName(campo::DEP)->AsString() : "");
    Poner(t, campo::ID, hueco);
    Poner(t, campo::N, NNuevaLinea);
    Poner(t, campo::ASIG, ".");
    HuecoInsertado = -1;
    MarcarCambios();
}

// A record's, a department's or a template's new line takes the number of the line it is
// inserted at; a number no line shown holds (an empty record, department or template, or one
// left by another grid, such as a name added last) puts it last.
int TDataMod::NumeroLineaInsertada(TTabla &t)
{
    const int lineas = t.RecordCount();
    if (NNuevaLinea < 1 || NNuevaLinea > lineas) NNuevaLinea = lineas + 1;
    return NNuevaLinea;
}

void TDataMod::TablaNomAsgPlNewRecord(TTabla &t)
{
    Poner(t, campo::N, NumeroLineaInsertada(t));
    Poner(t, campo::POND, 1);
    int color = ColoresConex[((NNuevaLinea % NumColoresConex) + NumColoresConex) % NumColoresConex];
    Poner(t, campo::COLORFONDO, std::to_string(color));
    Poner(t, campo::ESTILOFOND, 4);
    Poner(t, campo::COLORFUENT, "0");
}

void TDataMod::TablaAsigCurPlNewRecord(TTabla &t)
{
    Poner(t, campo::N, NumeroLineaInsertada(t));
    Poner(t, campo::NIVCUR,
          TablaNivCurPl.Active() ? TablaNivCurPl.FieldByName(campo::NIVCUR)->AsString() : "");
}

// --- Before-delete events ---------------------------------------------------------------------

void TDataMod::TablaNomAsgBeforeDelete(TTabla &t)
{
    if (ImpedirCambiarNombres) throw Abortar{};
    int id = IdDeFila(t, MaxNomAsig);
    if (id < 0) return;
    if (const Usos usos = UsosDeNombre(id); !usos.Vacio() && !Concedido(t, id)) {
        if (!PreguntarBorrado(TextoUsos(NomAsigs[id].ABREV, usos, nullptr))) throw Abortar{};
    }
    RecordarUsosNombre(id);
    std::memset(&NomAsigs[id], 0, sizeof(TNomAsig));
    NomAsigs[id].ID = NINGUNO;
    NumNomAsig = ContarHasta(NomAsigs, MaxNomAsig);
    SesionesModificadas = 1;
    DatosModificados = 1;   // a change a save has to write, as MarcarBorrado says
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        if (l.IdNomAsig == id) {
            std::strcpy(l.ASIG, "-");
            l.IdNomAsig = NINGUNO;
        }
        if (l.IdActiv == id) {
            std::strcpy(l.ACTIV, "-");
            l.IdActiv = NINGUNO;
        }
    }
    TransferenciasModulo *tr = Transferencias();
    if (tr) tr->CargarTablaAsig();
    for (int i = 0; i < NumAsigProf; ++i)
        if (AsigProfs[i].IdNomAsig == id) {
            std::strcpy(AsigProfs[i].ASIG, "-");
            AsigProfs[i].IdNomAsig = NINGUNO;
        }
    if (tr) tr->CargarTablaAsigProf();
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        if (Sesiones[i].NomAsig == id) Sesiones[i].NomAsig = NINGUNO;
}

void TDataMod::TablaProfBeforeDelete(TTabla &t)
{
    BorrarRecurso(t, Clase::Profe, Concedido(t, IdDeFila(t, MaxProfes)));
}

void TDataMod::TablaGrupBeforeDelete(TTabla &t)
{
    BorrarRecurso(t, Clase::Grupo, Concedido(t, IdDeFila(t, MaxGrupos)));
}

void TDataMod::TablaAulaBeforeDelete(TTabla &t)
{
    BorrarRecurso(t, Clase::Aula, Concedido(t, IdDeFila(t, MaxAulas)));
}

void TDataMod::TablaAsigBeforeDelete(TTabla &t)
{
    int id = IdDeFila(t, MaxLineasAsig);
    if (id >= 0) LiberarLinea(id);
}

void TDataMod::TablaAsigEstructBeforeDelete(TTabla &t) { TablaAsigBeforeDelete(t); }

void TDataMod::TablaAsigProfBeforeDelete(TTabla &t)
{
    int id = IdDeFila(t, MaxAsigProf);
    if (id >= 0) LiberarConProfes(AsigProfs, id, NumAsigProf, MaxAsigProf);
}

void TDataMod::TablaAsigDepartBeforeDelete(TTabla &t)
{
    int id = IdDeFila(t, MaxAsigDepart);
    if (id >= 0) LiberarConProfes(AsigDeparts, id, NumAsigDepart, MaxAsigDepart);
}

// --- Before-post events of the template tables ------------------------------------------------

void TDataMod::TablaNivCurPlBeforePost(TTabla &t)
{
    if (!InsertandoAbierta(t)) return;
    std::string nivel = t.FieldByName(campo::NIVEL)->AsString();
    std::string curso = t.FieldByName(campo::CURSO)->AsString();
    if (nivel.empty() || curso.empty()) return;
    std::string clave = nivel + curso;
    if (PlantillaTiene(DatabasePlanti.Carpeta, "NivCurPl", campo::NIVCUR, clave)) {
        AvisarRepetido("SCursoExist", "Este curso ya existe.");
        throw Abortar{};
    }
    Poner(t, campo::NIVCUR, clave);
}

void TDataMod::TablaNomAsgPlBeforePost(TTabla &t)
{
    if (!InsertandoAbierta(t)) return;
    std::string abrev = t.FieldByName(campo::ABREV)->AsString();
    if (abrev.empty()) return;
    if (PlantillaTiene(DatabasePlanti.Carpeta, "NomAsgPl", campo::ABREV, abrev)) {
        AvisarRepetido("SAsigExist", "Esta asignatura ya existe.");
        throw Abortar{};
    }
}

void TDataMod::TablaAsigCurPlBeforePost(TTabla &t)
{
    if (!InsertandoAbierta(t)) return;
    std::string abrev = t.FieldByName(campo::ABREV)->AsString();
    if (abrev.empty()) return;
    std::string nivcur =
        TablaNivCurPl.Active() ? TablaNivCurPl.FieldByName(campo::NIVCUR)->AsString() : "";
    if (PlantillaTiene(DatabasePlanti.Carpeta, "AsigCurPl", campo::ABREV, abrev, &nivcur)) {
        AvisarRepetido("SAsigExist", "Esta asignatura ya existe.");
        throw Abortar{};
    }
}

// --- A subject name, teacher, group or room that lines use -------------------------------------

namespace {

// The kind of the records of `t` (null: the subject names) and the capacity of their array; a
// capacity of 0 for a table whose deletions ask nothing.
struct TablaDeUsos {
    const Clase *clase = nullptr;
    int capacidad = 0;
};

TablaDeUsos UsosDeTabla(const TDataMod &dm, const TTabla &t)
{
    static const Clase clases[] = {Clase::Profe, Clase::Grupo, Clase::Aula};
    if (&t == &dm.TablaNomAsg) return {nullptr, MaxNomAsig};
    if (&t == &dm.TablaProf) return {&clases[0], MaxProfes};
    if (&t == &dm.TablaGrup) return {&clases[1], MaxGrupos};
    if (&t == &dm.TablaAula) return {&clases[2], MaxAulas};
    return {};
}

Usos UsosDeHueco(const TablaDeUsos &k, int id) { return k.clase ? UsosDeRecurso(*k.clase, id) : UsosDeNombre(id); }

// What identifies a line, a teachers' subject or a session besides its slot.
std::string FirmaLinea(const TLineaAsig &l) { return std::string(l.GRUP) + "|" + l.PROF + "|" + l.AULA; }
std::string FirmaAsigProf(const TAsigProf &a) { return std::string(a.NIVEL) + "|" + a.CURSO; }
std::string FirmaSesion(const TSesion &s) { return std::to_string(s.Linea); }

// A subject name's abbreviation into a fixed field.
template <std::size_t N> void PonerAbrev(char (&campo)[N], const std::string &abrev)
{
    std::memset(campo, 0, N);
    std::memcpy(campo, abrev.data(), std::min(abrev.size(), N - 1));
}

} // namespace

bool TDataMod::Concedido(const TTabla &t, int hueco) const
{
    return std::find(concedidos_.begin(), concedidos_.end(), std::make_pair(&t, hueco)) != concedidos_.end();
}

bool TDataMod::BorradoConPregunta(TTabla &t)
{
    const TablaDeUsos k = UsosDeTabla(*this, t);
    if (ImpedirCambiarNombres || k.capacidad == 0 || !t.Active() || t.IsEmpty()) return false;
    const int id = IdDeFila(t, k.capacidad);
    return id >= 0 && !Concedido(t, id) && !UsosDeHueco(k, id).Vacio();
}

void TDataMod::RecordarUsosNombre(int id)
{
    const Usos u = UsosDeNombre(id);
    if (u.Vacio()) return;
    std::vector<UsoQuitado> &quitados = usosQuitados_[NomAsigs[id].ABREV];
    for (int i : u.lineas) quitados.push_back({'L', i, FirmaLinea(LineasAsig[i])});
    for (int i : u.actividad) quitados.push_back({'A', i, FirmaLinea(LineasAsig[i])});
    for (int i : u.asigProf) quitados.push_back({'P', i, FirmaAsigProf(AsigProfs[i])});
    for (int i : u.sesiones) quitados.push_back({'S', i, FirmaSesion(Sesiones[i])});
}

void TDataMod::DevolverUsosNombre(int hueco)
{
    if (hueco < 0 || hueco >= MaxNomAsig || NomAsigs[hueco].ID == NINGUNO) return;
    const std::string abrev = NomAsigs[hueco].ABREV;
    const auto e = usosQuitados_.find(abrev);
    if (e == usosQuitados_.end()) return;
    const std::vector<UsoQuitado> quitados = std::move(e->second);
    usosQuitados_.erase(e);
    bool lineas = false, asigProf = false;
    // A use is given back only where its record is still the one it was and names no other.
    for (const UsoQuitado &q : quitados) {
        if (q.tipo == 'S') {
            TSesion &s = Sesiones[q.hueco];
            if (q.hueco <= UltimaSesion && s.NomAsig == NINGUNO && FirmaSesion(s) == q.firma) s.NomAsig = hueco;
        } else if (q.tipo == 'P') {
            TAsigProf &a = AsigProfs[q.hueco];
            if (a.ID == NINGUNO || a.IdNomAsig != NINGUNO || FirmaAsigProf(a) != q.firma) continue;
            PonerAbrev(a.ASIG, abrev);
            a.IdNomAsig = hueco;
            asigProf = true;
        } else {
            TLineaAsig &l = LineasAsig[q.hueco];
            int &ref = q.tipo == 'L' ? l.IdNomAsig : l.IdActiv;
            if (l.ID == NINGUNO || ref != NINGUNO || FirmaLinea(l) != q.firma) continue;
            PonerAbrev(q.tipo == 'L' ? l.ASIG : l.ACTIV, abrev);
            ref = hueco;
            lineas = true;
        }
    }
    if (!lineas && !asigProf) return;
    MarcarCambios();
    TransferenciasModulo *tr = Transferencias();
    if (tr && lineas) tr->CargarTablaAsig();
    if (tr && asigProf) tr->CargarTablaAsigProf();
}

PermisoBorrado::PermisoBorrado(TDataMod &dm, const TTabla &t, const std::vector<int> &huecos)
    : dm_(dm), antes_(dm.concedidos_.size())
{
    const TablaDeUsos k = UsosDeTabla(dm, t);
    if (ImpedirCambiarNombres || k.capacidad == 0) return;
    std::string usos;
    std::vector<int> enUso;
    for (int id : huecos) {
        if (id < 0 || id >= k.capacidad || dm.Concedido(t, id)) continue;
        const Usos u = UsosDeHueco(k, id);
        if (u.Vacio()) continue;
        usos += TextoUsos(AbrevDe(k.clase, id), u, k.clase);
        enUso.push_back(id);
    }
    if (enUso.empty()) return;
    pregunto_ = true;
    concedido_ = PreguntarBorrado(usos);
    if (concedido_)
        for (int id : enUso) dm.concedidos_.emplace_back(&t, id);
}

PermisoBorrado::~PermisoBorrado() { dm_.concedidos_.resize(antes_); }
