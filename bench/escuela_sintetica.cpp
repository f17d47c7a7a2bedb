#include "bench/escuela_sintetica.h"

#include "motor/busquedas.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/utiles.h"
#include "principal/archivodatos.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sintetica {
namespace {

// --- Random source: splitmix64, the same numbers on every platform -----------------------------

class Azar {
public:
    explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
    std::uint64_t Siguiente()
    {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in [desde, hasta].
    int Entre(int desde, int hasta)
    {
        return desde + static_cast<int>(Siguiente() % static_cast<std::uint64_t>(hasta - desde + 1));
    }
    bool Probabilidad(int porCiento) { return Entre(1, 100) <= porCiento; }

private:
    std::uint64_t estado_;
};

template <std::size_t N> void Copiar(char (&destino)[N], const std::string &origen)
{
    std::memset(destino, 0, N);
    std::memcpy(destino, origen.data(), std::min(origen.size(), N - 1));
}

std::string Formato(const char *formato, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, formato, n);
    return b;
}

// --- The plan of studies ------------------------------------------------------------------------

struct Materia {
    const char *abrev, *nombre, *depart;
    int pond;
};

// Subject, department and weighting of every subject the school teaches.
const Materia Materias[] = {
    {"LEN", "Lengua castellana", "LE", 4},  {"MAT", "Matem\xE1ticas", "MA", 4},
    {"ING", "Ingl\xE9s", "IN", 3},          {"GEH", "Geograf\xED" "a e Historia", "GH", 3},
    {"BIO", "Biolog\xED" "a y Geolog\xED" "a", "BG", 3}, {"FQ", "F\xEDsica y Qu\xEDmica", "FQ", 3},
    {"EF", "Educaci\xF3n f\xEDsica", "EF", 1},  {"TEC", "Tecnolog\xED" "a", "TE", 2},
    {"MUS", "M\xFAsica", "MU", 1},           {"PLA", "Pl\xE1stica", "DI", 1},
    {"TUT", "Tutor\xED" "a", "LE", 1},          {"REL", "Religi\xF3n", "RE", 1},
    {"VAL", "Valores \xE9ticos", "FI", 1},  {"FRA", "Franc\xE9s", "FR", 2},
    {"ALE", "Alem\xE1n", "FR", 2},          {"TAL", "Taller de lectura", "LE", 1},
    {"LAT", "Lat\xEDn", "CL", 3},           {"GRI", "Griego", "CL", 3},
    {"ECO", "Econom\xED" "a", "EC", 3},        {"INF", "Inform\xE1tica", "TE", 2},
    {"FIL", "Filosof\xED" "a", "FI", 3},       {"HIS", "Historia de Espa\xF1" "a", "GH", 3},
    {"DIB", "Dibujo t\xE9" "cnico", "DI", 3}, {"HMC", "Historia del mundo", "GH", 2},
};

const Materia &BuscarMateria(const std::string &abrev)
{
    for (const Materia &m : Materias)
        if (abrev == m.abrev) return m;
    return Materias[0];
}

// A block of optional subjects taught at the same time to the groups of a course.
struct Bloque {
    std::vector<const char *> opciones;
    int horas;
};

struct Curso {
    const char *nivel, *curso, *prefijo;
    std::vector<std::pair<const char *, int>> comunes;   // subject, weekly hours
    std::vector<Bloque> bloques;
};

const Bloque RelVal{{"REL", "VAL"}, 1};

std::vector<Curso> PlanDeEstudios()
{
    return {
        {"ESO", "1", "1",
         {{"LEN", 4}, {"MAT", 4}, {"ING", 3}, {"GEH", 3}, {"BIO", 3}, {"EF", 2}, {"TEC", 2},
          {"MUS", 2}, {"PLA", 2}, {"TUT", 1}},
         {RelVal, {{"FRA", "TAL"}, 2}}},
        {"ESO", "2", "2",
         {{"LEN", 4}, {"MAT", 4}, {"ING", 3}, {"GEH", 3}, {"FQ", 3}, {"EF", 2}, {"TEC", 2},
          {"MUS", 2}, {"PLA", 2}, {"TUT", 1}},
         {RelVal, {{"FRA", "TAL", "ALE"}, 2}}},
        {"ESO", "3", "3",
         {{"LEN", 4}, {"MAT", 4}, {"ING", 3}, {"GEH", 3}, {"BIO", 2}, {"FQ", 2}, {"EF", 2},
          {"TEC", 2}, {"MUS", 2}, {"TUT", 1}},
         {RelVal, {{"FRA", "ALE"}, 2}}},
        {"ESO", "4", "4",
         {{"LEN", 4}, {"MAT", 4}, {"ING", 4}, {"GEH", 3}, {"EF", 2}, {"TUT", 1}},
         {RelVal, {{"BIO", "ECO", "LAT"}, 3}, {{"FQ", "TEC", "FRA"}, 3}, {{"INF", "PLA", "MUS"}, 3}}},
        {"BACH", "1", "B1",
         {{"LEN", 3}, {"ING", 3}, {"FIL", 3}, {"EF", 2}, {"TUT", 1}},
         {RelVal, {{"MAT", "LAT"}, 4}, {{"FQ", "ECO", "GRI"}, 4}, {{"BIO", "HMC", "DIB"}, 4},
          {{"FRA", "INF"}, 2}}},
        {"BACH", "2", "B2",
         {{"LEN", 3}, {"ING", 3}, {"HIS", 3}, {"FIL", 2}, {"TUT", 1}},
         {{{"MAT", "LAT"}, 4}, {{"FQ", "ECO", "GRI"}, 4}, {{"BIO", "HMC", "DIB"}, 4},
          {{"FRA", "INF", "ALE"}, 3}}},
    };
}

// Groups per course: ESO 1..4, then Bachillerato 1..2.
std::vector<int> GruposPorCurso(Tamano t)
{
    switch (t) {
    case Tamano::S: return {3, 3, 2, 2, 0, 0};
    case Tamano::M: return {6, 6, 5, 5, 4, 4};
    case Tamano::L: return {15, 15, 14, 12, 12, 12};
    }
    return {};
}

const char *const Nombres[] = {"Ana", "Luis", "Eva", "Pablo", "Marta", "Jorge", "Luc\xED" "a",
                               "Carlos", "Elena", "Javier", "Sara", "Miguel", "Laura", "Diego",
                               "Pilar", "Andr\xE9s", "Rosa", "Tom\xE1s", "Irene", "Ra\xFAl"};
const char *const Apellidos[] = {"Ruiz", "Gil", "Sanz", "Mart\xEDn", "L\xF3pez", "Garc\xED" "a",
                                 "Moreno", "Navarro", "Torres", "Romero", "Alonso", "Molina",
                                 "Ortega", "Castro", "Rubio", "Ib\xE1\xF1" "ez", "Serrano", "Vidal"};

// --- The school under construction ---------------------------------------------------------------

class Constructor {
public:
    Constructor(std::uint64_t semilla, Tamano tamano, int aulasPatron)
        : azar_(semilla), tamano_(tamano), semilla_(semilla), aulasPatron_(aulasPatron)
    {
    }

    Resumen Construir()
    {
        PrepararSemana();
        CrearAsignaturas();
        CrearAulasEspeciales();
        std::vector<Curso> plan = PlanDeEstudios();
        std::vector<int> grupos = GruposPorCurso(tamano_);
        // The last two courses each take one flexible connection.
        std::size_t conGrupos = 0;
        while (conGrupos < grupos.size() && grupos[conGrupos] > 0) ++conGrupos;
        for (std::size_t c = 0; c < conGrupos; ++c) CrearCurso(plan[c], grupos[c], c + 2 >= conGrupos);
        FundirProfesConPocasHoras();
        CrearProfes();
        PonerMarcasProfes();
        PonerMarcasAulas();
        if (aulasPatron_ > 0) PatronesDeAulas();
        return Resumir();
    }

private:
    Azar azar_;
    Tamano tamano_;
    std::uint64_t semilla_;
    int aulasPatron_;
    int conexiones_ = 0, flexibles_ = 0;

    struct Carga {
        int horas = 0, tope = 0;
        std::set<int> conexiones;   // connections it is in: their sessions fall together
    };
    // A teacher while the school is planned; the records are made once the hours are settled.
    struct Profe : Carga {
        std::string depart;
        int fundidoEn = -1;         // the teacher who took over his hours
        int hueco = -1;             // his slot in Profes
    };
    std::map<std::string, std::vector<int>> profesDepart_;
    std::vector<Profe> profes_;
    std::vector<int> profeLinea_;   // per line: its planned teacher, -1 for a '*' line
    struct AsigProfPendiente {
        int hueco;
        std::map<int, int> grupos;  // planned teacher -> groups he takes
    };
    std::vector<AsigProfPendiente> asigProfs_;
    std::map<int, int> profeLengua_;   // group -> planned teacher of Lengua
    std::vector<Carga> cargaAula_;
    std::vector<int> aulasLibres_;   // spare rooms for connected lines
    std::map<std::string, std::vector<int>> aulasTipo_;

    // --- Week, subjects and rooms ---

    void PrepararSemana()
    {
        // A school is a data set without a timetable: no free text in use, no session left over.
        VaciarDatos();
        VaciarSolucion(1);
        NumDias = 5;
        NumHoras = 7;
        for (int &c : Cortes) c = 0;
        Cortes[0] = 3;   // the break after the third hour
        NumTramos = 2;
        LimitesTramo[0] = 0;
        LimitesTramo[1] = 6;
        LimitesTramo[2] = 14;
        for (int i = 3; i < 10; ++i) LimitesTramo[i] = -1;
        MaxHorasProfDia = 5;
        MinHorasProfDia = 1;
        UsarMediasHoras = 0;
        UsarProfIndeterminado = UsarAulaIndeterminada = UsarConexFlexibles = 1;
        const char *tamano = tamano_ == Tamano::S ? "S" : tamano_ == Tamano::M ? "M" : "L";
        std::snprintf(ComentDatos, 1200, "Centro sint\xE9tico, tama\xF1o %s", tamano);
    }

    void CrearAsignaturas()
    {
        for (const Materia &m : Materias) {
            TNomAsig &a = NomAsigs[NumNomAsig];
            a.ID = NumNomAsig;
            Copiar(a.NOMBRE, m.nombre);
            Copiar(a.ABREV, m.abrev);
            Copiar(a.ABREV8, m.abrev);
            a.POND = static_cast<signed char>(m.pond);
            a.COLORFONDO = 0x808080 + azar_.Entre(0, 0x7F7F7F);
            a.ESTILOFOND = 0;
            a.COLORFUENT = 0;
            ++NumNomAsig;
        }
    }

    int NuevaAula(const std::string &abrev, const std::string &nombre, char edificio, int alumnos)
    {
        TRecurso &r = Aulas[NumAulas];
        r.ID = NumAulas;
        r.N = NumAulas + 1;
        Copiar(r.ABREV, abrev);
        Copiar(r.NOMBRE, nombre);
        r.EDIFICIO[0] = edificio;
        r.MAXALUM = alumnos;
        cargaAula_.push_back({0, 30, {}});
        return NumAulas++;
    }

    void CrearAulasEspeciales()
    {
        const int escala = tamano_ == Tamano::S ? 1 : tamano_ == Tamano::M ? 2 : 5;
        for (int i = 1; i <= escala + 1; ++i)
            aulasTipo_["GIM"].push_back(NuevaAula(Formato("GIM%d", i), Formato("Gimnasio %d", i), 'B', 60));
        for (int i = 1; i <= escala + 1; ++i)
            aulasTipo_["INF"].push_back(NuevaAula(Formato("INF%d", i), Formato("Inform\xE1tica %d", i), 'A', 30));
        for (int i = 1; i <= escala; ++i)
            aulasTipo_["LAB"].push_back(NuevaAula(Formato("LAB%d", i), Formato("Laboratorio %d", i), 'A', 24));
        for (int i = 1; i <= escala; ++i)
            aulasTipo_["MUS"].push_back(NuevaAula(Formato("MUS%d", i), Formato("M\xFAsica %d", i), 'B', 30));
        for (int i = 1; i <= escala; ++i)
            aulasTipo_["PLA"].push_back(NuevaAula(Formato("PLA%d", i), Formato("Pl\xE1stica %d", i), 'B', 30));
        for (int i = 1; i <= 4 * escala + 2; ++i)
            aulasLibres_.push_back(NuevaAula(Formato("S%02d", i), Formato("Seminario %d", i), 'A', 20));
    }

    // --- Groups and their lines ---

    int NuevoGrupo(const Curso &c, int k)
    {
        TRecurso &g = Grupos[NumGrupos];
        g.ID = NumGrupos;
        g.N = NumGrupos + 1;
        const std::string letra(1, static_cast<char>('A' + k));
        Copiar(g.ABREV, std::string(c.prefijo) + letra);
        Copiar(g.TURNO, "M");
        Copiar(g.NIVEL, c.nivel);
        Copiar(g.CURSO, c.curso);
        Copiar(g.GRUPO, letra);
        g.MAXALUM = azar_.Entre(24, 32);
        Copiar(g.DESCRIP, std::string(c.curso) + "\xBA " + c.nivel + " " + letra);
        if (azar_.Probabilidad(30)) g.Cuadro[(NumDias - 1) * NumHoras * 2 + NumHoras * 2 - 1] = 'p';
        return NumGrupos++;
    }

    // A split pattern of h whole hours, now and then with a two-hour session.
    std::string Patron(int h, bool dobles)
    {
        if (dobles && h >= 2 && azar_.Probabilidad(60)) {
            std::string p = "2";
            for (int i = 2; i < h; ++i) p += "1";
            return p;
        }
        return std::string(static_cast<std::size_t>(h), '1');
    }

    static bool EsDoble(const char *asig)
    {
        return !std::strcmp(asig, "TEC") || !std::strcmp(asig, "PLA") || !std::strcmp(asig, "DIB") ||
               !std::strcmp(asig, "INF");
    }

    // A line of planned teacher `profe` (-1: '*'); its teacher fields are written by CrearProfes.
    int NuevaLinea(const std::string &asig, int grupo, int profe, const std::string &aula, int horas,
                   const std::string &sesi, int alumnos)
    {
        TLineaAsig &l = LineasAsig[NumLineasAsig];
        l.ID = NumLineasAsig;
        Copiar(l.ASIG, asig);
        Copiar(l.GRUP, Grupos[grupo].ABREV);
        Copiar(l.PROF, profe < 0 ? "*" : "");
        Copiar(l.AULA, aula);
        l.IdNomAsig = BuscarNomAsig(l.ASIG, -1);
        l.IdGrupo = grupo;
        l.IdProfe = profe < 0 ? INDETERMINADO : NINGUNO;
        profeLinea_.push_back(profe);
        PNumRecursos = &NumAulas;
        l.IdAula = BuscarRecurso(Aulas, l.AULA, -1);
        l.IdActiv = NINGUNO;
        Copiar(l.NHORAS, std::to_string(horas));
        Copiar(l.SESI, sesi);
        l.NALUM = static_cast<short>(alumnos);
        l.TIPO = 0;   // an ordinary session
        l.NCON = l.NCONFLEX = l.NIVELCON = NINGUNO;
        if (azar_.Probabilidad(5)) {   // now and then the first hour of the day is undesired
            const char codigo[4] = {'@', 'p', '0', '2'};
            std::memcpy(l.Condiciones, codigo, 4);
        }
        return NumLineasAsig++;
    }

    void CrearCurso(const Curso &c, int numGrupos, bool ultimo)
    {
        std::vector<int> grupos;
        for (int k = 0; k < numGrupos; ++k) grupos.push_back(NuevoGrupo(c, k));
        std::vector<int> aulaGrupo;
        for (int g : grupos)
            aulaGrupo.push_back(NuevaAula(Formato("A%02d", g + 1), std::string("Aula ") + Grupos[g].ABREV, 'A', 32));
        for (std::size_t k = 0; k < grupos.size(); ++k) cargaAula_[aulaGrupo[k]].tope = 35;
        // The English of the first course goes to '*' teachers through the subjects of teachers.
        const bool inglesIndeterminado = std::strcmp(c.nivel, "ESO") == 0 && std::strcmp(c.curso, "1") == 0;
        for (const auto &[asig, horas] : c.comunes) {
            if (inglesIndeterminado && !std::strcmp(asig, "ING")) {
                LineasIndeterminadas(c, asig, horas, grupos, aulaGrupo);
                continue;
            }
            for (std::size_t k = 0; k < grupos.size(); ++k) LineaComun(asig, horas, grupos[k], aulaGrupo[k]);
        }
        for (std::size_t b = 0; b < c.bloques.size(); ++b)
            CrearBloque(c.bloques[b], grupos, aulaGrupo, ultimo && b + 1 == c.bloques.size());
    }

    std::string AulaComun(const char *asig, int aulaGrupo, int horas)
    {
        if (!std::strcmp(asig, "EF")) return "GIM*";
        if (!std::strcmp(asig, "TEC") || !std::strcmp(asig, "INF")) return "INF*";
        const char *tipo = !std::strcmp(asig, "MUS") ? "MUS"
                           : !std::strcmp(asig, "PLA") || !std::strcmp(asig, "DIB") ? "PLA"
                           : (!std::strcmp(asig, "BIO") || !std::strcmp(asig, "FQ")) && azar_.Probabilidad(40) ? "LAB"
                                                                                                               : nullptr;
        if (tipo) {
            int a = ElegirAula(aulasTipo_[tipo], horas, -1);
            if (a >= 0) return Aulas[a].ABREV;
        }
        cargaAula_[aulaGrupo].horas += horas;
        return Aulas[aulaGrupo].ABREV;
    }

    void LineaComun(const char *asig, int horas, int grupo, int aulaGrupo)
    {
        const int alumnos = Grupos[grupo].MAXALUM;
        int profe = -1;
        if (!std::strcmp(asig, "TUT")) profe = Tutor(grupo);
        if (profe < 0) profe = ElegirProfe(BuscarMateria(asig).depart, horas, -1);
        if (!std::strcmp(asig, "LEN")) profeLengua_[grupo] = profe;
        const std::string aula = AulaComun(asig, aulaGrupo, horas);
        NuevaLinea(asig, grupo, profe, aula, horas, Patron(horas, EsDoble(asig)), alumnos);
    }

    // The tutor is the group's teacher of Lengua while he has room for one more hour.
    int Tutor(int grupo)
    {
        auto i = profeLengua_.find(grupo);
        if (i == profeLengua_.end() || profes_[i->second].horas >= 21) return -1;
        ++profes_[i->second].horas;
        return i->second;
    }

    // One '*' line per group; the department's teachers share the groups in a subjects-of-teachers
    // entry of the course.
    void LineasIndeterminadas(const Curso &c, const char *asig, int horas, const std::vector<int> &grupos,
                              const std::vector<int> &aulaGrupo)
    {
        std::map<int, int> gruposDe;
        for (std::size_t k = 0; k < grupos.size(); ++k) {
            ++gruposDe[ElegirProfe(BuscarMateria(asig).depart, horas, -1)];
            cargaAula_[aulaGrupo[k]].horas += horas;
            NuevaLinea(asig, grupos[k], -1, Aulas[aulaGrupo[k]].ABREV, horas, Patron(horas, false),
                       Grupos[grupos[k]].MAXALUM);
        }
        TAsigProf &a = AsigProfs[NumAsigProf];
        a.ID = NumAsigProf;
        Copiar(a.ASIG, asig);
        Copiar(a.NIVEL, c.nivel);
        Copiar(a.CURSO, c.curso);
        a.IdNomAsig = BuscarNomAsig(a.ASIG, -1);
        asigProfs_.push_back({NumAsigProf, gruposDe});
        ++NumAsigProf;
    }

    // The groups of the block, in chunks of two to four, each chunk one connection of max(groups,
    // options) lines: line i teaches option i mod options to group i mod groups.
    void CrearBloque(const Bloque &b, const std::vector<int> &grupos, const std::vector<int> &aulaGrupo,
                     bool flexible)
    {
        std::size_t k = 0;
        bool primero = true;
        while (k < grupos.size()) {
            std::size_t resto = grupos.size() - k;
            std::size_t n = resto <= 4 ? resto : static_cast<std::size_t>(azar_.Entre(2, std::min<int>(4, resto - 2)));
            std::vector<int> g(grupos.begin() + k, grupos.begin() + k + n);
            std::vector<int> a(aulaGrupo.begin() + k, aulaGrupo.begin() + k + n);
            CrearConexion(b, g, a, flexible && primero);
            primero = false;
            k += n;
        }
    }

    void CrearConexion(const Bloque &b, const std::vector<int> &grupos, const std::vector<int> &aulaGrupo,
                       bool flexible)
    {
        const int numero = ++conexiones_;
        const std::size_t opciones = b.opciones.size();
        const std::size_t lineas = std::min<std::size_t>(8, grupos.size() + opciones);
        const std::string sesi = Patron(b.horas, false);
        int alumnos = 0;
        for (int g : grupos) alumnos += Grupos[g].MAXALUM;
        std::set<int> aulasUsadas;
        if (flexible) ++flexibles_;
        for (std::size_t i = 0; i < lineas; ++i) {
            const char *asig = b.opciones[i % opciones];
            const std::size_t k = i % grupos.size();
            const int profe = ElegirProfe(BuscarMateria(asig).depart, b.horas, numero);
            int aula = aulaGrupo[k];
            if (aulasUsadas.count(aula)) aula = AulaLibre(b.horas, numero);
            else cargaAula_[aula].horas += b.horas;
            aulasUsadas.insert(aula);
            cargaAula_[aula].conexiones.insert(numero);
            int l = NuevaLinea(asig, grupos[k], profe, Aulas[aula].ABREV, b.horas, sesi,
                               alumnos / static_cast<int>(lineas));
            TLineaAsig &linea = LineasAsig[l];
            Copiar(linea.SESICON, sesi);
            if (flexible) {
                linea.NCONFLEX = static_cast<short>(numero);
                linea.NIVELCON = static_cast<short>(i + 1);
            } else {
                linea.NCON = static_cast<short>(numero);
            }
        }
    }

    // --- Teachers and rooms ---

    int NuevoProfe(const std::string &depart)
    {
        Profe p;
        p.tope = azar_.Entre(15, 20);
        p.depart = depart;
        profes_.push_back(p);
        const int i = static_cast<int>(profes_.size()) - 1;
        profesDepart_[depart].push_back(i);
        return i;
    }

    // A teacher of the department with room for `horas` more and outside connection `conexion`;
    // a new one when none has. The hours are charged to him.
    int ElegirProfe(const std::string &depart, int horas, int conexion)
    {
        int p = ProfeConSitio(depart, horas, conexion);
        // Small departments lend hours to a neighbour before a new teacher is taken on.
        if (p < 0 && Vecino(depart)) p = ProfeConSitio(Vecino(depart), horas, conexion);
        if (p < 0) p = NuevoProfe(depart);
        profes_[p].horas += horas;
        if (conexion >= 0) profes_[p].conexiones.insert(conexion);
        return p;
    }

    int ProfeConSitio(const std::string &depart, int horas, int conexion)
    {
        for (int p : profesDepart_[depart]) {
            const Profe &c = profes_[p];
            if (c.horas + horas <= c.tope && !c.conexiones.count(conexion)) return p;
        }
        return -1;
    }

    static bool Disjuntos(const std::set<int> &a, const std::set<int> &b)
    {
        for (int x : a)
            if (b.count(x)) return false;
        return true;
    }

    // Every teacher left under 15 hours hands them to the fullest teacher who can take them
    // without passing 21 hours or meeting himself in a connection (his own department first),
    // as a part-time teacher would be given subjects of a neighbouring department.
    void FundirProfesConPocasHoras()
    {
        const int n = static_cast<int>(profes_.size());
        for (int b = 0; b < n; ++b) {
            Profe &pb = profes_[b];
            if (pb.fundidoEn >= 0 || pb.horas >= 15) continue;
            int mejor = -1;
            for (int a = 0; a < n; ++a) {
                const Profe &pa = profes_[a];
                if (a == b || pa.fundidoEn >= 0 || pa.horas + pb.horas > 21 ||
                    !Disjuntos(pa.conexiones, pb.conexiones))
                    continue;
                auto rango = [&](const Profe &p) { return (p.depart == pb.depart ? 100 : 0) + p.horas; };
                if (mejor < 0 || rango(pa) > rango(profes_[mejor])) mejor = a;
            }
            if (mejor < 0) continue;
            Profe &pa = profes_[mejor];
            pa.horas += pb.horas;
            pa.conexiones.insert(pb.conexiones.begin(), pb.conexiones.end());
            pb.fundidoEn = mejor;
        }
    }

    int Representante(int p) const
    {
        while (profes_[p].fundidoEn >= 0) p = profes_[p].fundidoEn;
        return p;
    }

    // The records of the teachers who kept their hours, then the teacher fields of the lines and
    // the subjects of teachers.
    void CrearProfes()
    {
        std::map<std::string, int> porDepart;
        for (Profe &p : profes_) {
            if (p.fundidoEn >= 0) continue;
            TRecurso &r = Profes[NumProfes];
            r.ID = NumProfes;
            r.N = NumProfes + 1;
            Copiar(r.ABREV, p.depart + Formato("%02d", ++porDepart[p.depart]));
            Copiar(r.NOMBRE, std::string(Nombres[azar_.Entre(0, 19)]) + " " + Apellidos[azar_.Entre(0, 17)] +
                                 " " + Apellidos[azar_.Entre(0, 17)]);
            Copiar(r.DEPART, p.depart);
            r.MAXHDIA = azar_.Entre(5, 6);
            r.MINHDIA = 1;
            p.hueco = NumProfes++;
        }
        for (int i = 0; i < NumLineasAsig; ++i) {
            if (profeLinea_[i] < 0) continue;
            const int hueco = profes_[Representante(profeLinea_[i])].hueco;
            Copiar(LineasAsig[i].PROF, Profes[hueco].ABREV);
            LineasAsig[i].IdProfe = hueco;
        }
        for (const AsigProfPendiente &pendiente : asigProfs_) {
            std::map<int, int> grupos;
            for (const auto &[p, n] : pendiente.grupos) grupos[profes_[Representante(p)].hueco] += n;
            TAsigProf &a = AsigProfs[pendiente.hueco];
            int k = 0;
            for (const auto &[hueco, n] : grupos) {
                if (k == 10) break;
                Copiar(a.PR[k], Profes[hueco].ABREV);
                a.IdProfes[k] = hueco;
                a.NGR[k] = static_cast<signed char>(n);
                ++k;
            }
        }
    }

    static const char *Vecino(const std::string &depart)
    {
        static const std::map<std::string, const char *> vecinos = {
            {"MU", "DI"}, {"DI", "MU"}, {"RE", "FI"}, {"FI", "GH"}, {"FR", "IN"}, {"CL", "LE"},
            {"EC", "GH"}, {"TE", "MA"}, {"BG", "FQ"}, {"FQ", "BG"}, {"EF", "BG"}};
        auto i = vecinos.find(depart);
        return i == vecinos.end() ? nullptr : i->second;
    }

    // A room of the list with room for `horas` more and outside connection `conexion`; -1 when
    // none. The hours are charged to it.
    int ElegirAula(const std::vector<int> &lista, int horas, int conexion)
    {
        for (int a : lista) {
            Carga &c = cargaAula_[a];
            if (c.horas + horas <= c.tope && !c.conexiones.count(conexion)) {
                c.horas += horas;
                return a;
            }
        }
        return -1;
    }

    // A spare room outside connection `conexion`, a new one when all are taken; charged.
    int AulaLibre(int horas, int conexion)
    {
        int a = ElegirAula(aulasLibres_, horas, conexion);
        if (a >= 0) return a;
        const int n = static_cast<int>(aulasLibres_.size()) + 1;
        a = NuevaAula(Formato("S%02d", n), Formato("Seminario %d", n), 'A', 20);
        aulasLibres_.push_back(a);
        cargaAula_[a].horas += horas;
        return a;
    }

    // --- Marks and condition codes ---

    void PonerMarcasProfes()
    {
        const int celdasDia = NumHoras * 2;
        for (int p = 0; p < NumProfes; ++p) {
            TRecurso &r = Profes[p];
            if (azar_.Probabilidad(30)) {   // one free afternoon stretch: the last hour or two
                const int dia = azar_.Entre(0, NumDias - 1), horas = azar_.Entre(1, 2);
                for (int c = celdasDia - 2 * horas; c < celdasDia; ++c) r.Cuadro[dia * celdasDia + c] = 'x';
            }
            if (azar_.Probabilidad(30)) {   // undesired first hours
                const int dia = azar_.Entre(0, NumDias - 1);
                r.Cuadro[dia * celdasDia] = r.Cuadro[dia * celdasDia + 1] = 'p';
            }
            if (azar_.Probabilidad(15)) {   // a condition code: Friday's last two hours undesired
                const char codigo[4] = {'E', 'p', static_cast<char>('0' + celdasDia - 4),
                                        static_cast<char>('0' + celdasDia)};
                std::memcpy(r.Condiciones, codigo, 4);
            }
        }
    }

    void PonerMarcasAulas()
    {
        // The first gym is lent out on Monday's first hour.
        if (!aulasTipo_["GIM"].empty()) {
            TRecurso &g = Aulas[aulasTipo_["GIM"][0]];
            g.Cuadro[0] = g.Cuadro[1] = 'x';
        }
    }

    static std::string Abrev(const TRecurso &r) { return std::string(r.ABREV, strnlen(r.ABREV, sizeof r.ABREV)); }

    // A share of the lines with a room of their own take a '*' pattern matching that room and a
    // split room made beside it ("A05" -> "A05*", matching "A05" and "A05B"). Drawn from a
    // generator of its own, after everything else, so that the rest of the school stays the same.
    void PatronesDeAulas()
    {
        Azar azar(semilla_ ^ 0x5A17A5ull);
        std::map<int, int> desdobles;   // room -> its split room
        const int lineas = NumLineasAsig;
        for (int i = 0; i < lineas; ++i) {
            TLineaAsig &l = LineasAsig[i];
            if (!azar.Probabilidad(aulasPatron_) || l.IdAula < 0 || l.IdAula >= NumAulas) continue;
            const std::string abrev = Abrev(Aulas[l.IdAula]);
            if (abrev.size() > 3) continue;   // the pattern and the split room need one more character
            auto d = desdobles.find(l.IdAula);
            if (d == desdobles.end()) {
                const TRecurso origen = Aulas[l.IdAula];
                const int a = NuevaAula(abrev + "B", "Desdoble " + abrev, origen.EDIFICIO[0], origen.MAXALUM);
                d = desdobles.emplace(l.IdAula, a).first;
            }
            const std::string patron = abrev + "*";
            int encajan = 0;
            for (int a = 0; a < NumAulas; ++a) encajan += CoincideComodin(patron.c_str(), Abrev(Aulas[a]).c_str(), 0);
            if (encajan != 2) continue;
            Copiar(l.AULA, patron);
            l.IdAula = INDETERMINADO;
        }
    }

    static Resumen Resumir()
    {
        Resumen r;
        r.grupos = NumGrupos;
        r.profes = NumProfes;
        r.aulas = NumAulas;
        r.asignaturas = NumNomAsig;
        r.lineas = NumLineasAsig;
        std::set<int> conex, flex;
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            r.sesiones += static_cast<int>(std::strlen(l.SESI));
            r.horas += std::atoi(l.NHORAS);
            if (l.NCON != NINGUNO) conex.insert(l.NCON);
            if (l.NCONFLEX != NINGUNO) flex.insert(l.NCONFLEX);
        }
        r.conexiones = static_cast<int>(conex.size());
        r.conexionesFlexibles = static_cast<int>(flex.size());
        return r;
    }
};

} // namespace

Resumen CrearEscuela(std::uint64_t semilla, Tamano tamano, int aulasPatron)
{
    return Constructor(semilla, tamano, aulasPatron).Construir();
}

int EscribirEscuela(const std::string &ruta, std::uint64_t semilla, Tamano tamano, int aulasPatron)
{
    CrearEscuela(semilla, tamano, aulasPatron);
    // The file keeps the connection grids, as a data set saved after editing does.
    RehacerClaves = 1;
    if (!AsignaClaves()) return 0;
    return EscribirArchivoDatos(ruta.c_str());
}

bool LeerTamano(const std::string &texto, Tamano &tamano)
{
    if (texto == "S" || texto == "s") tamano = Tamano::S;
    else if (texto == "M" || texto == "m") tamano = Tamano::M;
    else if (texto == "L" || texto == "l") tamano = Tamano::L;
    else return false;
    return true;
}

bool AbrirEscuela(const std::string &datos, const std::filesystem::path &origen,
                  const std::filesystem::path &carpeta, std::string &ruta, int aulasPatron)
{
    ruta = origen.string();
    Tamano tamano;
    if (LeerTamano(datos, tamano)) {
        ruta = (carpeta / ("escuela_" + datos + ".dat")).string();
        if (!EscribirEscuela(ruta, 2026, tamano, aulasPatron)) return false;
    }
    if (!LeerArchivoDatos(ruta.c_str())) {
        std::fprintf(stderr, "no se pudo leer %s\n", ruta.c_str());
        return false;
    }
    return true;
}

} // namespace sintetica
