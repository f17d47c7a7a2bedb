#include "bench/escuela_sintetica.h"
#include "comun/carpeta_temporal.h"
#include "comun/pila.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/colocacion.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/regenerar.h"
#include "plataforma/archivos.h"
#include "principal/archivodatos.h"
#include "principal/parametros.h"
#include "principal/registros.h"
#include "soluciones/editorsesion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The connection fixture with groups 1A..1D: lines of one subject, each group with its own
// teacher and room unless a test says otherwise.
class Regeneracion : public PruebaPila {
protected:
    void SetUp() override
    {
        PruebaPila::SetUp();
        ComprobacionesActivas = 0;
        for (const char *g : {"1B", "1C", "1D"}) escuela::NuevoGrupo(g, "ESO", "1", g + 1);
        std::strcpy(FirmaArchivo, "DOVIRA-VL.00E");
        firma_ = FirmaArchivo[8];
    }
    void TearDown() override
    {
        FirmaArchivo[8] = firma_;
        ReorganizarAutomat = 0;
        PruebaPila::TearDown();
    }

    static int Linea(const char *grup, const char *prof, const char *aula, const char *horas, const char *sesi)
    {
        return escuela::NuevaLinea("MAT", grup, prof, aula, horas, sesi);
    }

    static int Apilado()
    {
        RehacerClaves = 1;
        if (!Numerar()) return 0;
        return Apilar();
    }

    // The starts of every session of line l, sorted.
    static std::vector<int> IniciosDe(int l)
    {
        std::vector<int> r;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == l) r.push_back(Sesiones[i].Inicio);
        std::sort(r.begin(), r.end());
        return r;
    }

    // The rings of line l, by the index of their first member.
    static std::vector<int> AnillosDe(int l)
    {
        std::vector<int> r;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == l && Sesiones[i].Posicion == 0) r.push_back(i);
        return r;
    }

    // Every real session as (line, start, flags, chosen and reassigned teacher and room), sorted.
    using Foto = std::vector<std::tuple<int, int, int, int, int, int, int>>;
    static Foto Fotografiar()
    {
        Foto f;
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &s = Sesiones[i];
            if (!LineaReal(s)) continue;
            f.emplace_back(s.Linea, s.Inicio, s.Marcas & 3, s.ProfeElegido, s.AulaElegida, s.ProfeReasig,
                           s.AulaReasig);
        }
        std::sort(f.begin(), f.end());
        return f;
    }

    static void CambiarProfe(int l, const char *prof)
    {
        std::memset(LineasAsig[l].PROF, 0, sizeof LineasAsig[l].PROF);
        std::strcpy(LineasAsig[l].PROF, prof);
        LineasAsig[l].IdProfe = prof[1] - '0';
    }

    static void EsperarSinChoques()
    {
        const std::vector<std::string> fallos = ComprobarOcupacion();
        EXPECT_TRUE(fallos.empty()) << (fallos.empty() ? "" : fallos.front());
    }

    // Every ring at the first whole-hour cell that takes it.
    static void ColocarPrimeraCelda()
    {
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &s = Sesiones[i];
            if (!LineaReal(s) || s.Inicio >= 0 || s.Posicion != 0) continue;
            for (int c = 0; c < CeldasEnUso(); c += 2)
                if (ColocarAnillo(i, c)) break;
        }
    }

    // The two ways a regeneration comes after the user edited the solution: a run from the
    // solution in memory ("Sesiones no colocadas"), and the solution frame activated after the
    // data set was saved and opened again.
    static std::vector<std::pair<const char *, std::function<void()>>> CaminosDeRegeneracion()
    {
        return {
            {"ejecucion",
             [] {
                 TMotorColocacion motor;
                 HaySolucion = 1;
                 ASSERT_EQ(PrepararDesdeSolucion(), 1);
             }},
            {"guardar y abrir",
             [] {
                 CarpetaTemporal carpeta;
                 const std::string carpetaTrabajo = CarpetaTrabajo;
                 CarpetaTrabajo = carpeta.Ruta();
                 const std::string ruta = carpeta / "CURSO.dat";
                 ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
                 VaciarDatos();
                 ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
                 CarpetaTrabajo = carpetaTrabajo;
                 ASSERT_EQ(SesionesActualizadas, 0);
                 ASSERT_EQ(Regenerar(), 1);
             }},
        };
    }

    // Every session of line l as (reassigned teacher, group and room, split mark, ring size, ring
    // position, next link, start), sorted.
    using FotoLinea = std::vector<std::tuple<int, int, int, int, int, int, int, int>>;
    static FotoLinea FotoEdiciones(int l)
    {
        FotoLinea f;
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &x = Sesiones[i];
            if (x.Linea == l)
                f.emplace_back(x.ProfeReasig, x.GrupoReasig, x.AulaReasig, x.Disgregada, x.Tamano, x.Posicion,
                               x.Siguiente, x.Inicio);
        }
        std::sort(f.begin(), f.end());
        return f;
    }

    bool AvisoQuitadas() const { return mensajes.Pregunto("Se han quitado"); }

    // The data set in memory saved into a fresh working folder and opened again from it, as a user
    // saves and opens it; the working folder is put back at the end.
    class GuardadoYAbierto {
    public:
        GuardadoYAbierto()
        {
            for (int p = 0; p < NumProfes; ++p) std::strcpy(Profes[p].DEPART, "-");   // as read from a file
            CarpetaTrabajo = carpeta_.Ruta();
            EXPECT_EQ(EscribirArchivoDatos(ruta_.c_str()), 1);
            VaciarDatos();
            EXPECT_EQ(LeerArchivoDatos(ruta_.c_str()), 1);
            leidas_.assign(Sesiones, Sesiones + UltimaSesion + 1);
        }
        ~GuardadoYAbierto() { CarpetaTrabajo = anterior_; }
        GuardadoYAbierto(const GuardadoYAbierto &) = delete;
        GuardadoYAbierto &operator=(const GuardadoYAbierto &) = delete;

        // Every session record is the one read, and the data set saved again is the file it was
        // read from, byte for byte.
        void EsperarSinCambios() const
        {
            ASSERT_EQ(UltimaSesion + 1, static_cast<int>(leidas_.size()));
            for (int i = 0; i <= UltimaSesion; ++i)
                EXPECT_TRUE(registros::Codificar(Sesiones[i]).Bytes() == registros::Codificar(leidas_[i]).Bytes())
                    << "session " << i;
            const std::string otra = carpeta_ / "OTRA.dat";
            ASSERT_EQ(EscribirArchivoDatos(otra.c_str()), 1);
            std::string guardado, otraVez;
            ASSERT_TRUE(archivos::LeerTodo(ruta_, guardado));
            ASSERT_TRUE(archivos::LeerTodo(otra, otraVez));
            EXPECT_TRUE(otraVez == guardado) << "the file saved again differs";
        }

    private:
        CarpetaTemporal carpeta_;
        std::string anterior_ = CarpetaTrabajo;
        std::string ruta_ = carpeta_ / "CURSO.dat";
        std::vector<TSesion> leidas_;
    };

private:
    char firma_ = 'L';
};

// An unchanged data set keeps every placement, flag and choice, and says nothing.
TEST_F(Regeneracion, SinCambiosConservaTodo)
{
    const int a = Linea("1A", "P0", "R0", "3", "21");
    const int b = Linea("1B", "P1", "R1", "2", "11");
    const int c = Linea("1C", "P2", "R2", "1", "1");
    Linea("1D", "P3", "R3", "1", "1");   // stays unplaced
    ASSERT_EQ(Apilado(), 1);
    const std::vector<int> ra = AnillosDe(a), rb = AnillosDe(b), rc = AnillosDe(c);
    ASSERT_EQ(ra.size(), 2u);
    ASSERT_EQ(rb.size(), 2u);
    ASSERT_EQ(ColocarAnillo(ra[0], 0), 1);
    ASSERT_EQ(ColocarAnillo(ra[1], 12), 1);
    ASSERT_EQ(ColocarAnillo(rb[0], 2), 1);
    ASSERT_EQ(ColocarAnillo(rb[1], 26), 1);
    ASSERT_EQ(ColocarAnillo(rc[0], 40), 1);
    Sesiones[ra[0]].Marcas = Sesiones[ra[0] + 1].Marcas = MarcaFija;
    Sesiones[rb[1]].Marcas = MarcaMarcada;
    Sesiones[rb[1]].ProfeElegido = 8;
    Sesiones[rb[1]].AulaElegida = 9;
    Sesiones[rc[0]].ProfeReasig = 5;
    Sesiones[rc[0]].AulaReasig = 6;
    QuitarAnillo(rc[0]);
    ASSERT_EQ(ColocarAnillo(rc[0], 40), 1);   // now charged to P5 and R6
    FirmaArchivo[8] = 'H';
    const Foto antes = Fotografiar();

    ProgresoGrabado progreso;
    ASSERT_EQ(Regenerar(), 1);

    EXPECT_EQ(Fotografiar(), antes);
    EXPECT_TRUE(mensajes.preguntas.empty());
    EsperarSinChoques();
    EXPECT_EQ(Profes[5].Ocupacion[40], AnillosDe(c)[0]);
    EXPECT_EQ(Profes[2].Ocupacion[40], -1);
    EXPECT_EQ(SesionesActualizadas, 1);
    EXPECT_EQ(FirmaArchivo[8], 'K');
    EXPECT_EQ(SesionAPoner, -1);
    EXPECT_EQ(SesionesPrevias, nullptr);
    EXPECT_NE(std::find(progreso.textos.begin(), progreso.textos.end(), " - Trabajando . . . 1/4"),
              progreso.textos.end());
    EXPECT_EQ(progreso.textos.back(), "");
}

// A new teacher on a line: pass 2 carries its sessions over (subject, group and room still
// agree) and charges them to the new teacher.
TEST_F(Regeneracion, CambioDeProfesorPorLaSegundaPasada)
{
    const int a = Linea("1A", "P0", "R0", "2", "11");
    ASSERT_EQ(Apilado(), 1);
    const std::vector<int> r = AnillosDe(a);
    ASSERT_EQ(ColocarAnillo(r[0], 4), 1);
    ASSERT_EQ(ColocarAnillo(r[1], 16), 1);
    Sesiones[r[1]].Marcas = MarcaFija;
    CambiarProfe(a, "P7");

    ASSERT_EQ(Regenerar(), 1);

    const std::vector<int> n = AnillosDe(a);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(Sesiones[n[0]].Profe, 7);
    std::vector<int> inicios{Sesiones[n[0]].Inicio, Sesiones[n[1]].Inicio};
    std::sort(inicios.begin(), inicios.end());
    EXPECT_EQ(inicios, (std::vector<int>{4, 16}));
    EXPECT_EQ(Profes[7].Ocupacion[4] >= 0, true);
    EXPECT_EQ(Profes[0].Ocupacion[4], -1);
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

// The new teacher already has a ring starting in the same cell: the later ring gives way and the
// loss is reported, with the reminder of the automatic reorganisation.
TEST_F(Regeneracion, CambioDeProfesorQueChocaQuitaElAnilloPosterior)
{
    const int a = Linea("1A", "P0", "R0", "1", "1");
    const int b = Linea("1B", "P1", "R1", "1", "1");
    ASSERT_EQ(Apilado(), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[0], 6), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(b)[0], 6), 1);
    CambiarProfe(b, "P0");
    ReorganizarAutomat = 1;

    ASSERT_EQ(Regenerar(), 1);

    const int sa = AnillosDe(a)[0], sb = AnillosDe(b)[0];
    const int primero = std::min(sa, sb), despues = std::max(sa, sb);
    EXPECT_EQ(Sesiones[primero].Inicio, 6);
    EXPECT_EQ(Sesiones[despues].Inicio, LIBRE);
    EXPECT_EQ(Profes[0].Ocupacion[6], primero);
    EXPECT_TRUE(AvisoQuitadas());
    EXPECT_TRUE(mensajes.Pregunto("reorganizaci\xF3n autom\xE1tica"));
    ASSERT_FALSE(mensajes.preguntas.empty());
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EsperarSinChoques();
}

// Rings that start apart but overlap once a line changes teacher (a session that a file put on a
// half hour): the later ring is taken out and the cells of the one that stays remain its own.
TEST_F(Regeneracion, SolapeQueEmpiezaEnOtraCeldaNoDejaDobleReserva)
{
    const int a = Linea("1A", "P0", "R0", "1", "1");
    const int b = Linea("1B", "P1", "R1", "1", "1");
    ASSERT_EQ(Apilado(), 1);
    const int sa = AnillosDe(a)[0], sb = AnillosDe(b)[0];
    Sesiones[sa].Inicio = 1;   // as a saved solution brings it: cells 1 and 2
    Sesiones[sb].Inicio = 2;   // cells 2 and 3
    CambiarProfe(b, "P0");

    ASSERT_EQ(Regenerar(), 1);

    const int na = AnillosDe(a)[0], nb = AnillosDe(b)[0];
    const int queda = std::min(na, nb), sale = std::max(na, nb);
    EXPECT_GE(Sesiones[queda].Inicio, 1);
    EXPECT_EQ(Sesiones[sale].Inicio, LIBRE);
    const int inicio = Sesiones[queda].Inicio;
    EXPECT_EQ(Profes[0].Ocupacion[inicio], queda);
    EXPECT_EQ(Profes[0].Ocupacion[inicio + 1], queda);
    EXPECT_TRUE(AvisoQuitadas());
    EsperarSinChoques();
}

// More weekly hours: the old sessions keep their cells through pass 1 and the new one comes in
// unplaced; nothing placed was lost, so nothing is said to have been taken out.
TEST_F(Regeneracion, HorasAnadidasEntranSinColocarSinAviso)
{
    const int a = Linea("1A", "P0", "R0", "2", "11");
    ASSERT_EQ(Apilado(), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[0], 0), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[1], 12), 1);
    DarSesiones(a, "111");

    ASSERT_EQ(Regenerar(), 1);

    std::vector<int> inicios;
    for (int s : AnillosDe(a)) inicios.push_back(Sesiones[s].Inicio);
    std::sort(inicios.begin(), inicios.end());
    EXPECT_EQ(inicios, (std::vector<int>{LIBRE, 0, 12}));
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

// The warning speaks of placed sessions taken out, and says how many: the placed lessons that
// are no longer placed (a lesson of several hours is one), never sessions or lines that come in
// unplaced.
TEST_F(Regeneracion, ElAvisoCuentaLasSesionesColocadasPerdidas)
{
    const struct {
        const char *caso;
        bool colocar;              // every session placed before the change, one a day
        const char *sesiones;      // the line's sessions after it
        bool lineaNueva;           // a line added as well
        int quitadas;              // the placed sessions said to be taken out; 0 no warning
        const char *antes = "11";  // the line's sessions before
        bool gemela = false;       // an unplaced twin line (the same subject, group, teacher and room)
    } casos[] = {
        {"nothing placed, a line added", false, "11", true, 0},
        {"nothing placed, an hour added", false, "111", false, 0},
        {"all placed, a line added", true, "11", true, 0},
        {"all placed, an hour taken away", true, "1", false, 1},
        {"all placed, the two sessions made one", true, "2", false, 2},
        {"all placed, a two-hour session split in two", true, "11", false, 1, "2"},
        {"all placed, two hours and one made three of one", true, "111", false, 1, "21"},
        {"all placed, five of one made two of two and one", true, "221", false, 4, "11111"},
        // The twin takes the cell; the line's own lesson is no longer placed.
        {"all placed, the lesson taken by a twin line", true, "2", false, 1, "1", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        const int a = Linea("1A", "P0", "R0", "2", "11");
        DarSesiones(a, c.antes);
        const int b = Linea("1C", "P2", "R2", "1", "1");   // left alone
        const int gemela = c.gemela ? Linea("1A", "P0", "R0", "1", "1") : NINGUNO;
        ASSERT_EQ(Apilado(), 1);
        if (c.colocar) {
            for (std::size_t k = 0; k < AnillosDe(a).size(); ++k)
                ASSERT_EQ(ColocarAnillo(AnillosDe(a)[k], 12 * static_cast<int>(k)), 1);
            ASSERT_EQ(ColocarAnillo(AnillosDe(b)[0], 40), 1);
        }
        DarSesiones(a, c.sesiones);
        if (c.lineaNueva) Linea("1B", "P1", "R1", "1", "1");

        ASSERT_EQ(Regenerar(), 1);

        EXPECT_EQ(AvisoQuitadas(), c.quitadas > 0);
        if (c.quitadas) {
            EXPECT_TRUE(mensajes.Pregunto("Se han quitado sesiones colocadas debido a los cambios efectuados en los "
                                          "datos: " + std::to_string(c.quitadas) + ".\n\n"));
        }
        EXPECT_EQ(Sesiones[AnillosDe(b)[0]].Inicio, c.colocar ? 40 : LIBRE);
        if (c.gemela) EXPECT_EQ(IniciosDe(gemela), std::vector<int>{0});
        EsperarSinChoques();
    }
}

// Fewer days: a saved start on the day that no longer exists becomes unplaced and writes nothing.
TEST_F(Regeneracion, MenosDiasDejaSinColocarLoQueCaeFuera)
{
    const int a = Linea("1A", "P0", "R0", "2", "11");
    ASSERT_EQ(Apilado(), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[0], 2), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[1], 4 * 12), 1);
    QuitarAnillo(AnillosDe(a)[1]);
    Sesiones[AnillosDe(a)[1]].Inicio = 4 * 12;   // the saved start, its occupancy gone with the day
    NumDias = 4;

    ASSERT_EQ(Regenerar(), 1);

    std::vector<int> inicios;
    for (int s : AnillosDe(a)) inicios.push_back(Sesiones[s].Inicio);
    std::sort(inicios.begin(), inicios.end());
    EXPECT_EQ(inicios, (std::vector<int>{LIBRE, 2}));
    for (int c = 4 * 12; c < NumCeldasSemana; ++c) ASSERT_EQ(Profes[0].Ocupacion[c], -1) << c;
    EsperarSinChoques();
}

// A ring longer than the old 110-entry pairing arrays: a connection of 60 lines with two
// one-hour sessions each in one column group, 120 members, is carried over whole.
TEST_F(Regeneracion, AnilloGrandeSeEmparejaEntero)
{
    char prof[8], aula[8];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(prof, sizeof prof, "Q%d", i);
        std::snprintf(aula, sizeof aula, "S%d", i);
        escuela::NuevoProfe(prof, prof);
        escuela::NuevaAula(aula, aula);
        const int l = escuela::NuevaLinea("MAT", "1A", prof, aula, "2", "2", 9);
        std::strcpy(LineasAsig[l].SESICON, "2");
    }
    ASSERT_EQ(Apilado(), 1);
    int grande = -1;
    for (int i = 0; i <= UltimaSesion && grande < 0; ++i)
        if (Sesiones[i].NCON == 9) grande = i;
    ASSERT_GE(grande, 0);
    ASSERT_GT(Sesiones[grande].Siguiente - grande + 1, 110);
    ASSERT_EQ(ColocarAnillo(grande, 14), 1);
    const Foto antes = Fotografiar();

    ASSERT_EQ(Regenerar(), 1);

    EXPECT_EQ(Fotografiar(), antes);
    EsperarSinChoques();
}

// A two-hour session split by hand into two rings of one, only the first placed: the split
// pairing gives the first new unit its cell as a ring of its own, and the ring repair makes the
// other unit, whose link now leads nowhere back, a ring of one too.
TEST_F(Regeneracion, SesionDisgregadaYReparacionDeAnillos)
{
    const int a = Linea("1A", "P0", "R0", "2", "2");
    ASSERT_EQ(Apilado(), 1);
    const int s0 = AnillosDe(a)[0], s1 = Sesiones[s0].Siguiente;
    ASSERT_NE(s0, s1);
    for (int s : {s0, s1}) {
        Sesiones[s].Siguiente = s;
        Sesiones[s].Disgregada = 1;
        Sesiones[s].Posicion = 0;
        Sesiones[s].Tamano = 1;
        Sesiones[s].Bloque = NINGUNO;
    }
    ASSERT_EQ(ColocarAnillo(s0, 14), 1);

    ASSERT_EQ(Regenerar(), 1);

    std::vector<int> colocadas, libres;
    for (int i = 0; i <= UltimaSesion; ++i) {
        if (Sesiones[i].Linea != a) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(Sesiones[i].Siguiente, i);
        EXPECT_EQ(Sesiones[i].Disgregada, 1);
        EXPECT_EQ(Sesiones[i].Tamano, 1);
        EXPECT_EQ(Sesiones[i].Posicion, 0);
        (Sesiones[i].Inicio >= 0 ? colocadas : libres).push_back(i);
    }
    ASSERT_EQ(colocadas.size(), 1u);
    ASSERT_EQ(libres.size(), 1u);
    EXPECT_EQ(Sesiones[colocadas[0]].Inicio, 14);
    EXPECT_EQ(Sesiones[libres[0]].Bloque, NINGUNO);
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

// A file of a format before 'E' holds whole sessions: a two-hour session is one record of four
// cells. It pairs with the two units of the new stack, each placed at the old start moved on by
// its place in the session.
TEST_F(Regeneracion, FormatoAntiguoReparteLaSesionEnteraEnUnidades)
{
    const int a = Linea("1A", "P0", "R0", "2", "2");
    const int b = Linea("1B", "P1", "R1", "1", "1");
    ASSERT_EQ(Apilado(), 1);
    VaciarSolucion(0);
    const int lineas[] = {a, b};
    const int longitudes[] = {4, 2};
    const int inicios[] = {12, 20};
    for (int i = 0; i < 2; ++i) {
        TSesion &s = Sesiones[i];
        const TLineaAsig &l = LineasAsig[lineas[i]];
        s.Linea = lineas[i];
        s.NomAsig = l.IdNomAsig;
        s.Grupo = l.IdGrupo;
        s.Profe = l.IdProfe;
        s.Aula = l.IdAula;
        s.Longitud = longitudes[i];
        s.Siguiente = i;
        s.Inicio = inicios[i];
    }
    UltimaSesion = 1;
    FirmaArchivo[8] = 'D';

    ASSERT_EQ(Regenerar(), 1);

    std::vector<int> ia, ib;
    for (int i = 0; i <= UltimaSesion; ++i) {
        if (Sesiones[i].Linea == a) ia.push_back(Sesiones[i].Inicio);
        if (Sesiones[i].Linea == b) ib.push_back(Sesiones[i].Inicio);
    }
    std::sort(ia.begin(), ia.end());
    EXPECT_EQ(ia, (std::vector<int>{12, 14}));
    EXPECT_EQ(ib, (std::vector<int>{20}));
    EXPECT_EQ(FirmaArchivo[8], 'K');
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

// The unit of the stack changes with the half hours: a ring built of whole-hour members, or
// stored as one record over its whole length, pairs with the new ring of the same line and the
// same length, each new member at the old start moved on by its place and taking the flags of
// the old member under it. A connection ring (line a with a second line in another group, in a
// plain or a flexible connection) pairs in the same way when its new grid lays every line over
// the same cells. Only a change of the sessions themselves takes a placement away.
TEST_F(Regeneracion, OtraUnidadConservaLasSesionesColocadas)
{
    enum Conexion { Ninguna, Plana, Flexible };
    const struct {
        const char *caso;
        int mediasAntes, mediasDespues;
        const char *sesiones, *sesionesDespues;   // the line's pattern before and after
        bool unRegistro;                          // the ring stored as one record
        int inicio;
        std::vector<int> esperados;               // the line's starts after, sorted
        bool aviso;
        Conexion conexion = Ninguna;              // line a connected with line c
        const char *sesionesC = nullptr;          // line c's pattern when not line a's
    } casos[] = {
        {"half hours turned on and the session split", 0, 1, "2", "11", false, 12, {LIBRE, LIBRE, LIBRE, LIBRE}, true},
        {"half hours turned on, two-hour session", 0, 1, "2", "2", false, 12, {12, 13, 14, 15}, false},
        {"half hours turned on, one-hour session", 0, 1, "1", "1", false, 21, {21, 22}, false},
        {"half hours turned off", 1, 0, "2", "2", false, 26, {26, 28}, false},
        {"stored as one record, half hours on", 1, 1, "2", "2", true, 25, {25, 26, 27, 28}, false},
        {"stored as one record, half hours off", 0, 0, "2", "2", true, 14, {14, 16}, false},
        {"plain connection, half hours turned on", 0, 1, "2", "2", false, 12, {12, 13, 14, 15}, false, Plana},
        {"plain connection, half hours turned off", 1, 0, "2", "2", false, 26, {26, 28}, false, Plana},
        {"plain connection, half hours on and the session split", 0, 1, "2", "11", false, 12,
         {LIBRE, LIBRE, LIBRE, LIBRE}, true, Plana},
        {"flexible connection, half hours turned on", 0, 1, "2", "2", false, 12, {12, 13, 14, 15}, false, Flexible},
        {"flexible connection, half hours turned off", 1, 0, "2", "2", false, 26, {26, 28}, false, Flexible},
        {"flexible connection, half hours on and the session split", 0, 1, "2", "11", false, 12,
         {LIBRE, LIBRE, LIBRE, LIBRE}, true, Flexible},
        // Line c's second hour lies further into the ring than its place in its session.
        {"plain connection with two one-hour sessions, half hours on", 0, 1, "2", "2", false, 26,
         {26, 27, 28, 29}, false, Plana, "11"},
        {"flexible connection with two one-hour sessions, half hours off", 1, 0, "2", "2", false, 14,
         {14, 16}, false, Flexible, "11"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        UsarMediasHoras = c.mediasAntes;
        const int a = Linea("1A", "P0", "R0", "1", "1");
        const int b = Linea("1B", "P1", "R1", "1", "1");   // one hour, placed apart
        const int l = c.conexion == Ninguna ? NINGUNO : Linea("1C", "P2", "R2", "1", "1");
        // Both lines with every session connected: in connection 5, or in flexible connection 7
        // one level each.
        auto sesiones = [&](const char *patron) {
            DarSesiones(a, patron);
            if (l == NINGUNO) return;
            DarSesiones(l, c.sesionesC ? c.sesionesC : patron);
            for (int k : {a, l}) {
                std::strcpy(LineasAsig[k].SESICON, LineasAsig[k].SESI);
                if (c.conexion == Plana) LineasAsig[k].NCON = 5;
                if (c.conexion == Flexible) {
                    LineasAsig[k].NCONFLEX = 7;
                    LineasAsig[k].NIVELCON = k == a ? 1 : 2;
                }
            }
        };
        sesiones(c.sesiones);
        ASSERT_EQ(Apilado(), 1);
        const int ra = AnillosDe(a)[0];
        ASSERT_EQ(ColocarAnillo(ra, c.inicio), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(b)[0], 40), 1);
        std::vector<int> anillo;
        RecorrerAnillo(ra, [&](int k) { anillo.push_back(k); }, UltimaSesion);
        for (int k : anillo) Sesiones[k].Marcas = MarcaFija;
        if (c.unRegistro) {
            // The ring as one record over its whole length; the other members hold nothing.
            TSesion &s = Sesiones[ra];
            s.Longitud = static_cast<short>(s.Longitud * anillo.size());
            s.Tamano = 1;
            s.Siguiente = ra;
            s.Bloque = NINGUNO;
            for (int k : anillo) {
                if (k == ra) continue;
                TSesion &v = Sesiones[k];
                v.Linea = v.NomAsig = v.Grupo = v.Profe = v.Aula = NINGUNO;
                v.Inicio = LIBRE;
                v.Siguiente = k;
                v.Tamano = 1;
                v.Posicion = 0;
            }
        }
        UsarMediasHoras = c.mediasDespues;
        sesiones(c.sesionesDespues);

        ASSERT_EQ(Regenerar(), 1);

        for (int linea : {a, l}) {
            if (linea == NINGUNO) continue;
            SCOPED_TRACE(linea);
            std::vector<int> inicios;
            for (int i = 0; i <= UltimaSesion; ++i) {
                const TSesion &s = Sesiones[i];
                if (s.Linea != linea) continue;
                inicios.push_back(s.Inicio);
                EXPECT_EQ(s.Longitud, CeldasUnidad()) << i;
                if (s.Inicio >= 0) {
                    EXPECT_EQ(s.Marcas & MarcaFija, MarcaFija) << i;
                }
            }
            std::sort(inicios.begin(), inicios.end());
            EXPECT_EQ(inicios, c.esperados);
        }
        const int sb = AnillosDe(b)[0];
        EXPECT_EQ(Sesiones[sb].Inicio, 40);
        EXPECT_EQ(AvisoQuitadas(), c.aviso);
        EsperarSinChoques();
    }
}

// A change of the week's shape or of its unit keeps every ring that still fits in the cells it
// held (day and half-hour of the day), and takes out whole every ring of which some cell falls
// past the new day's end or on a removed day: a plain line (a two-hour and a one-hour session),
// a plain connection whose lines split otherwise ("11", "1" and one that leaves its first column
// empty) and a flexible connection ("2" over "11"). Checked after the dialog is accepted and
// again after the stack is rebuilt from the data.
TEST_F(Regeneracion, CambioDeSemanaOUnidadConservaLoQueCabe)
{
    const struct {
        const char *caso;
        int mediasAntes, mediasDespues, dias, horas;
        const char *sesiconZ;   // the pattern of the connection's line that starts one column late
        int perdidos;           // rings taken out
        bool movida = false;    // the connection's grid arranged by hand: line y a column on
    } casos[] = {
        {"one hour less", 0, 0, 5, 6, ".1", 2},
        {"one hour less, half hours in use", 1, 1, 5, 6, "..1", 2},
        {"one hour more", 0, 0, 5, 8, ".1", 0},
        {"one day less", 0, 0, 4, 7, ".1", 2},
        {"one day less, half hours in use", 1, 1, 4, 7, "..1", 2},
        {"one day more", 0, 0, 6, 7, ".1", 0},
        {"half hours turned on", 0, 1, 5, 7, ".1", 0},
        {"half hours turned off", 1, 0, 5, 7, "..1", 0},
        {"one hour more, arranged grid", 0, 0, 5, 8, ".1", 0, true},
        {"one day less, arranged grid", 0, 0, 4, 7, ".1", 2, true},
        {"half hours turned on, arranged grid", 0, 1, 5, 7, ".1", 0, true},
        {"half hours turned off, arranged grid", 1, 0, 5, 7, "..1", 0, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        for (const char *g : {"1E", "1F"}) escuela::NuevoGrupo(g, "ESO", "1", g + 1);
        UsarMediasHoras = c.mediasAntes;
        NumHoras = 7;
        HaySolucion = 1;
        const int p = Linea("1A", "P0", "R0", "3", "21");
        const int x = Linea("1B", "P1", "R1", "2", "11");
        const int y = Linea("1C", "P2", "R2", "1", "1");
        const int z = Linea("1D", "P3", "R3", "1", "1");
        const int f1 = Linea("1E", "P4", "R4", "2", "2");
        const int f2 = Linea("1F", "P5", "R5", "2", "11");
        const std::pair<int, const char *> conex[] = {{x, "11"}, {y, "1"}, {z, c.sesiconZ}, {f1, "2"}, {f2, "11"}};
        for (const auto &[l, patron] : conex) std::strcpy(LineasAsig[l].SESICON, patron);
        for (int l : {x, y, z}) LineasAsig[l].NCON = 5;
        LineasAsig[f1].NCONFLEX = LineasAsig[f2].NCONFLEX = 7;
        LineasAsig[f1].NIVELCON = 1;
        LineasAsig[f2].NIVELCON = 2;
        ASSERT_EQ(Apilado(), 1);
        if (c.movida) {
            // Line y's session moved two columns on (one hour with half hours in use), as the
            // distribution grid does; the rebuild keeps the grid since its rows hold the same cells.
            TBloqueConex &b = BloquesConex[5];
            int fila = 0;
            while (b.Lineas[fila] != y) ++fila;
            const int u = CeldasUnidad(), desde = 0, hasta = 4 / u;
            for (int k = 0; k < 2 / u; ++k) std::swap(b.Celdas[fila * b.NumColumnas + desde + k],
                                                      b.Celdas[fila * b.NumColumnas + hasta + k]);
            ASSERT_EQ(Apilado(), 1);
            ASSERT_EQ(FilaLineas(5, fila)[hasta], y);
        }

        // Cells at 7 hours a day (14 half-hours): Tuesday hour 7, Wednesday hour 2, Monday
        // hour 1, Friday hour 6 (the two-hour session runs to the day's end), Friday hour 2,
        // Thursday hour 3.
        std::vector<int> pl = AnillosDe(p);
        std::sort(pl.begin(), pl.end(), [](int a, int b) { return Sesiones[a].Tamano > Sesiones[b].Tamano; });
        ASSERT_EQ(ColocarAnillo(pl[0], 4 * 14 + 10), 1);
        ASSERT_EQ(ColocarAnillo(pl[1], 0), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(x)[0], 14 + 12), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(x)[1], 2 * 14 + 2), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(f1)[0], 4 * 14 + 2), 1);
        for (int s : AnillosDe(f2))
            if (Sesiones[s].Inicio < 0) {
                ASSERT_EQ(ColocarAnillo(s, 3 * 14 + 4), 1);
            }
        for (int s : AnillosDe(y))   // moved apart: Monday from hour 3 on
            for (int k = 4; Sesiones[s].Inicio < 0 && k < 12; k += 2) ColocarAnillo(s, k);
        for (int i = 0; i <= UltimaSesion; ++i) ASSERT_FALSE(LineaReal(Sesiones[i]) && Sesiones[i].Inicio < 0) << i;

        // Each ring's cells as (line, day, half-hour of the day); the rings that fit the new week.
        using Celdas = std::vector<std::tuple<int, int, int>>;
        auto celdasDe = [](const std::vector<int> &miembros) {
            Celdas r;
            for (int m : miembros) {
                const TSesion &s = Sesiones[m];
                if (!LineaReal(s) || s.Inicio < 0) continue;
                for (int k = s.Inicio; k < s.Inicio + s.Longitud; ++k)
                    r.emplace_back(s.Linea, k / (NumHoras * 2), k % (NumHoras * 2));
            }
            return r;
        };
        auto anillos = [] {
            std::vector<std::vector<int>> r;
            std::vector<char> visto(UltimaSesion + 1, 0);
            for (int i = 0; i <= UltimaSesion; ++i) {
                if (visto[i]) continue;
                std::vector<int> m;
                RecorrerAnillo(i, [&](int k) { visto[k] = 1, m.push_back(k); }, UltimaSesion);
                r.push_back(m);
            }
            return r;
        };
        Celdas esperadas;
        int perdidos = 0;
        for (const auto &anillo : anillos()) {
            const Celdas celdas = celdasDe(anillo);
            const bool cabe = std::all_of(celdas.begin(), celdas.end(), [&](const auto &t) {
                return std::get<1>(t) < c.dias && std::get<2>(t) < c.horas * 2;
            });
            if (cabe) esperadas.insert(esperadas.end(), celdas.begin(), celdas.end());
            perdidos += !cabe && !celdas.empty();
        }
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(perdidos, c.perdidos);

        auto comprobar = [&](const char *momento) {
            SCOPED_TRACE(momento);
            Celdas todas;
            for (const auto &anillo : anillos()) {
                const Celdas celdas = celdasDe(anillo);
                todas.insert(todas.end(), celdas.begin(), celdas.end());
                int colocados = 0, reales = 0;
                for (int m : anillo)
                    if (LineaReal(Sesiones[m])) ++reales, colocados += Sesiones[m].Inicio >= 0;
                EXPECT_TRUE(colocados == 0 || colocados == reales) << "ring of " << anillo.front() << " in part";
            }
            std::sort(todas.begin(), todas.end());
            EXPECT_EQ(todas, esperadas);
            // Until the stack is rebuilt on a new unit its members keep the old one.
            if (c.mediasAntes == UsarMediasHoras || std::string(momento) == "rebuilt") EsperarSinChoques();
        };
        TParametrosGenerales nuevos = ParametrosActuales();
        nuevos.NumDias = c.dias;
        nuevos.NumHoras = c.horas;
        nuevos.UsarMediasHoras = c.mediasDespues;
        ASSERT_EQ(AceptarParametrosGenerales(nuevos), ParaGenAceptado);
        comprobar("accepted");
        mensajes.preguntas.clear();
        ASSERT_EQ(Regenerar(), 1);
        comprobar("rebuilt");
        EXPECT_FALSE(AvisoQuitadas());
    }
}

// A two-hour lesson that ran to the end of a day one hour too long for the new week is taken out
// whole, and so it comes back from its saved data set: nothing of it stands past the day's end,
// and the teacher's cells hold only the lesson that stays.
TEST_F(Regeneracion, UnaClaseQuePasaDelFinDelDiaSeQuitaEnteraYAsiSeGuarda)
{
    NumHoras = 7;
    HaySolucion = 1;
    const int p = Linea("1A", "P0", "R0", "3", "21");
    ASSERT_EQ(Apilado(), 1);
    std::vector<int> pl = AnillosDe(p);
    std::sort(pl.begin(), pl.end(), [](int a, int b) { return Sesiones[a].Tamano > Sesiones[b].Tamano; });
    ASSERT_EQ(ColocarAnillo(pl[0], 4 * 14 + 10), 1);   // Friday hours 6 and 7
    ASSERT_EQ(ColocarAnillo(pl[1], 2), 1);              // Monday hour 2
    TParametrosGenerales seis = ParametrosActuales();
    seis.NumHoras = 6;
    ASSERT_EQ(AceptarParametrosGenerales(seis), ParaGenAceptado);
    EXPECT_TRUE(mensajes.Pregunto("Se han quitar\xE1n algunas sesiones."));

    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Ruta() + "/seis.dat";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);

    ASSERT_EQ(NumHoras, 6);
    std::vector<int> colocadas;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (s.Linea != p || s.Inicio < 0) continue;
        colocadas.push_back(s.Inicio);
        EXPECT_LE(s.Inicio % 12 + s.Longitud, 12) << i << " runs past the end of its day";
    }
    EXPECT_EQ(colocadas, std::vector<int>{2});
    int celdasProfe = 0;
    for (int c = 0; c < CeldasEnUso(); ++c) celdasProfe += Profes[0].Ocupacion[c] >= 0;
    EXPECT_EQ(celdasProfe, 2) << "only Monday hour 2";
    EsperarSinChoques();
}

// '*' teachers: the teachers' subject of the line is found for the first placed session of each
// chosen teacher, and each teacher counts one group per line however many sessions it has.
TEST_F(Regeneracion, RecuperarIndeterminadoCuentaUnGrupoPorLinea)
{
    escuela::NuevaAsigProf("MAT", "ESO", "1", {{"P3", 1}, {"P4", 1}});
    escuela::NuevaAsigProf("MAT", "ESO", "2", {{"P3", 1}});
    const int a = Linea("1B", "*", "R0", "3", "111");
    ASSERT_EQ(Apilado(), 1);
    const std::vector<int> r = AnillosDe(a);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Sesiones[r[i]].ProfeElegido = i < 2 ? 3 : 4;
        Sesiones[r[i]].AsigProf = NINGUNO;
        ASSERT_EQ(ColocarAnillo(r[i], 12 * i), 1);
    }
    ASSERT_EQ(Regenerar(), 1);

    EXPECT_EQ(AsigProfs[0].GruposDados[0], 1);   // P3 once for two sessions
    EXPECT_EQ(AsigProfs[0].GruposDados[1], 1);   // P4
    EXPECT_EQ(AsigProfs[1].GruposDados[0], 0);
    for (int s : AnillosDe(a)) {
        EXPECT_EQ(Sesiones[s].AsigProf, 0);
        EXPECT_GE(Sesiones[s].Inicio, 0);
    }
}

// A '*' line counts one group for its chosen teacher as soon as any of its sessions is placed,
// whichever comes first in the stack: the regeneration and the per-session count a reading makes
// give the same number, so that a timetable saved and opened again gives the teacher as many
// groups as before.
TEST_F(Regeneracion, RecuperarIndeterminadoCuentaLaLineaConAlgunaColocada)
{
    escuela::NuevaAsigProf("MAT", "ESO", "1", {{"P3", 2}});
    const int a = Linea("1B", "*", "R0", "3", "111");
    ASSERT_EQ(Apilado(), 1);
    const struct {
        const char *caso;
        bool colocada[3];   // the line's rings in stack order
        int grupos;
    } casos[] = {
        {"all placed", {true, true, true}, 1},
        {"the first unplaced", {false, true, true}, 1},
        {"only the last placed", {false, false, true}, 1},
        {"only the first placed", {true, false, false}, 1},
        {"none placed", {false, false, false}, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        VaciarSolucion(0);
        ASSERT_EQ(Apilado(), 1);
        const std::vector<int> r = AnillosDe(a);
        ASSERT_EQ(r.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            Sesiones[r[i]].ProfeElegido = 3;
            Sesiones[r[i]].AsigProf = NINGUNO;
            if (c.colocada[i]) ASSERT_EQ(ColocarAnillo(r[i], 12 * i), 1);
        }
        ASSERT_EQ(Regenerar(), 1);
        EXPECT_EQ(AsigProfs[0].GruposDados[0], c.grupos) << "regenerated";
        // As a reading counts them, session by session in index order.
        std::memset(AsigProfs[0].GruposDados, 0, sizeof AsigProfs[0].GruposDados);
        for (int i = 0; i <= UltimaSesion; ++i) RecuperarIndeterminado(i);
        EXPECT_EQ(AsigProfs[0].GruposDados[0], c.grupos) << "read";
    }
}

// The three comparisons of a new session with an old copy, case by case.
TEST_F(Regeneracion, ComparacionesDeSesiones)
{
    TSesion base{};
    base.Linea = 3;
    base.NomAsig = 1;
    base.Grupo = 2;
    base.Profe = 3;
    base.Aula = 4;
    base.NCON = base.NCONFLEX = NINGUNO;
    base.Inicio = LIBRE;
    base.Longitud = 2;
    base.Tamano = 1;
    TSesion vacia = base;
    vacia.Linea = vacia.NomAsig = vacia.Grupo = vacia.Profe = vacia.Aula = NINGUNO;
    struct Caso {
        const char *nombre;
        void (*nueva)(TSesion &);
        void (*vieja)(TSesion &);
        int principal, disgregadas, antiguas;
    } casos[] = {
        {"iguales", [](TSesion &) {}, [](TSesion &) {}, 15, 15, 0},   // one unit of the same length
        {"otro profesor", [](TSesion &n) { n.Profe = 9; }, [](TSesion &) {}, 11, 11, 0},
        {"nada en comun", [](TSesion &n) { n.NomAsig = n.Grupo = n.Profe = n.Aula = 9; }, [](TSesion &) {}, 0, 0, 0},
        {"nueva colocada", [](TSesion &n) { n.Inicio = 4; }, [](TSesion &) {}, 0, 0, 0},
        {"vieja ya llevada", [](TSesion &) {}, [](TSesion &v) { v.Emparejada = 1; }, 0, 0, 0},
        {"otra conexion", [](TSesion &n) { n.NCON = 5; }, [](TSesion &) {}, 0, 0, 0},
        {"otra posicion", [](TSesion &n) { n.Posicion = 1; }, [](TSesion &) {}, 0, 15, 0},
        {"otra longitud", [](TSesion &n) { n.Longitud = 1; }, [](TSesion &) {}, 0, 15, 0},
        {"unidad de una sesion larga", [](TSesion &n) { n.Tamano = 2; }, [](TSesion &) {}, 15, 15, 15},
        {"dos vacias", [](TSesion &n) { n.Linea = NINGUNO; }, [](TSesion &v) { v.Linea = NINGUNO; }, 15, 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TSesion n = base, v = base;
        c.nueva(n);
        c.vieja(v);
        EXPECT_EQ(CompararSesiones(n, v), c.principal);
        EXPECT_EQ(CompararSesionesDisgregadas(n, v), c.disgregadas);
        EXPECT_EQ(CompararSesionesAntiguas(n, v), c.antiguas);
    }
    EXPECT_EQ(CompararSesiones(vacia, base), 0);   // an empty cell against a session: no field agrees
    base.Aula = NINGUNO;
    EXPECT_EQ(CompararSesiones(vacia, base), 8);   // ... unless the session has no room either
}

// Equal cells: the members of two rings that start at two cells, all of them or only those of
// one resource.
TEST_F(Regeneracion, CeldasYAnillosIguales)
{
    const int a = Linea("1A", "P0", "R0", "1", "1");
    const int b = Linea("1B", "P1", "R1", "2", "2");
    ASSERT_EQ(Apilado(), 1);
    const int sa = AnillosDe(a)[0], sb = AnillosDe(b)[0];
    ASSERT_EQ(ColocarAnillo(sa, 0), 1);
    ASSERT_EQ(ColocarAnillo(sb, 12), 1);
    struct Caso {
        int x, y, cx, cy, esperado;
    } casos[] = {
        {sa, sa, 0, 0, 1},          // a ring with itself at its own start
        {sa, sb, 0, 12, 0},         // different lines
        {sb, sb, 12, 14, 1},        // one member of the same line at each cell
        {sa, sb, 0, 14, 0},         // one member each, of different lines
        {sb, sb + 1, 12, 12, 1},    // the same ring named by another member
        {sa, sa, 2, 2, 1},          // nothing starts there on either side
        {sa, -1, 0, 0, 0},
        {sa, sa, -1, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.cx << "," << c.cy);
        EXPECT_EQ(AnillosIguales(c.x, c.y, c.cx, c.cy), c.esperado);
    }
    EXPECT_EQ(CeldasIguales(sb, sb, 12, 12, Profes, 1), 1);
    EXPECT_EQ(CeldasIguales(sa, sb, 0, 12, Profes, 0), 0);   // b does not concern P0
    Sesiones[sb + 1].AulaReasig = 5;
    EXPECT_EQ(CeldasIguales(sb, sb + 1, 12, 14, Profes, 1), 0);
    EXPECT_EQ(CeldasIgualesSinAula(sb, sb + 1, 12, 14, Profes, 1), 1);
    // Cells where neither ring has a member are not the same session (a selected session that
    // left its cell painted every other cell as its own).
    EXPECT_EQ(CeldasIguales(sa, sb, 30, 31, Profes, 1), 0);
    EXPECT_EQ(CeldasIgualesSinAula(sa, sb, 30, 31, Profes, 1), 0);
}

TEST_F(Regeneracion, TextosDeRecurso)
{
    std::strcpy(BufTextoRecurso, "Tutor de 1B");
    GuardarTextoRecurso(Profes, 2);
    std::strcpy(BufTextoRecurso, "Sala de audiovisuales");
    GuardarTextoRecurso(Aulas, 2);
    EXPECT_EQ(LeerTextoRecurso(Grupos, 2), 0);
    EXPECT_EQ(BufTextoRecurso[0], 0);

    ASSERT_EQ(LeerTextoRecurso(Profes, 2), 1);
    EXPECT_STREQ(BufTextoRecurso, "Tutor de 1B");
    BufTextoRecurso[0] = 0;
    GuardarTextoRecurso(Profes, 2);   // an empty buffer leaves the text in place
    ASSERT_EQ(LeerTextoRecurso(Profes, 2), 1);
    EXPECT_STREQ(BufTextoRecurso, "Tutor de 1B");

    std::strcpy(BufTextoRecurso, "Jefe de estudios");
    GuardarTextoRecurso(Profes, 2);   // replaces its own record
    ASSERT_EQ(LeerTextoRecurso(Profes, 2), 1);
    EXPECT_STREQ(BufTextoRecurso, "Jefe de estudios");
    ASSERT_EQ(LeerTextoRecurso(Aulas, 2), 1);
    EXPECT_STREQ(BufTextoRecurso, "Sala de audiovisuales");

    // A duplicate record of the same teacher is cleared by the next read.
    TextosRecurso[5] = TextosRecurso[0];
    std::strcpy(TextosRecurso[5].Texto, "copia");
    ASSERT_EQ(LeerTextoRecurso(Profes, 2), 1);
    EXPECT_STREQ(BufTextoRecurso, "Jefe de estudios");
    EXPECT_EQ(TextosRecurso[5].ID, NINGUNO);
}

// The synthetic school, its stack placed ring by ring: regenerated unchanged it keeps every
// placement (flexible connection members included); after some teachers and rooms change, no
// cell is booked twice.
TEST_F(Regeneracion, EscuelaSinteticaSinCambiosYTrasEditar)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    ComprobacionesActivas = 0;
    ASSERT_EQ(Apilado(), 1);
    ColocarPrimeraCelda();
    int flexibles = 0;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].NCONFLEX != NINGUNO && Sesiones[i].Inicio >= 0) ++flexibles;
    ASSERT_GT(flexibles, 0);
    const Foto antes = Fotografiar();

    ASSERT_EQ(Regenerar(), 1);
    EXPECT_EQ(Fotografiar(), antes);
    EXPECT_TRUE(mensajes.preguntas.empty());
    EsperarSinChoques();

    for (int l = 0; l < NumLineasAsig; l += 3) {
        TLineaAsig &la = LineasAsig[l];
        if (la.ID == NINGUNO) continue;
        if (EsValido(la.IdProfe)) {
            la.IdProfe = (la.IdProfe + 3) % NumProfes;
            std::memset(la.PROF, 0, sizeof la.PROF);
            std::strcpy(la.PROF, Profes[la.IdProfe].ABREV);
        }
        if (EsValido(la.IdAula)) {
            la.IdAula = (la.IdAula + 1) % NumAulas;
            std::memset(la.AULA, 0, sizeof la.AULA);
            std::strcpy(la.AULA, Aulas[la.IdAula].ABREV);
        }
    }
    ASSERT_EQ(Regenerar(), 1);
    EsperarSinChoques();
    EXPECT_TRUE(AvisoQuitadas());
}

// The synthetic school loses its last day: every session that was on it, flexible connection
// members included, comes back unplaced, and nothing is written beyond the week.
TEST_F(Regeneracion, EscuelaSinteticaConUnDiaMenos)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    ComprobacionesActivas = 0;
    ASSERT_EQ(Apilado(), 1);
    ColocarPrimeraCelda();
    const int fin = (NumDias - 1) * NumHoras * 2;
    int enUltimoDia = 0, flexibles = 0;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (LineaReal(Sesiones[i]) && Sesiones[i].Inicio >= fin) {
            ++enUltimoDia;
            if (Sesiones[i].NCONFLEX != NINGUNO) ++flexibles;
        }
    ASSERT_GT(enUltimoDia, 0);
    ASSERT_GT(flexibles, 0);
    --NumDias;

    ASSERT_EQ(Regenerar(), 1);

    for (int i = 0; i <= UltimaSesion; ++i) EXPECT_LT(Sesiones[i].Inicio, fin) << i;
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int id = 0; id < 1000; ++id)
            for (int c = fin; c < NumCeldasSemana; ++c) ASSERT_LT(arr[id].Ocupacion[c], 0) << id << " " << c;
    EXPECT_TRUE(AvisoQuitadas());
    EsperarSinChoques();
}

// The pairing as a walk over every new session in index order: the first candidate whose ring has
// as many members and pairs every old member wins. The ring in the old ring's place (its first
// member with a line: the same line, column and row, in a connection or not) is tried before the
// walk. The (new, old) pairs, sorted, and the quality.
int PareoLineal(int t, int tamano, int pasada, std::vector<std::pair<int, int>> &pares)
{
    auto vale = [pasada](int q) { return pasada == 1 ? q == 15 : q != 0; };
    auto conexion = [](const TSesion &x) { return x.NCON != NINGUNO || x.NCONFLEX != NINGUNO; };
    int lugar = -1;   // a member of the ring in its place that compares with old member t
    for (int k = t; k < t + tamano && lugar < 0; ++k) {
        const TSesion &v = SesionesPrevias[k];
        if (!LineaReal(v)) continue;
        for (int n = 0; n <= UltimaSesion && lugar < 0; ++n) {
            const TSesion &x = Sesiones[n];
            if (x.Linea != v.Linea || x.Columna != v.Columna || x.Fila != v.Fila || conexion(x) != conexion(v))
                continue;
            int m = n;
            do {
                if (Sesiones[m].Emparejada != 1 && vale(CompararSesiones(Sesiones[m], SesionesPrevias[t]))) lugar = m;
                m = Sesiones[m].Siguiente;
            } while (m != n && lugar < 0);
            if (lugar < 0) lugar = -2;   // the ring in its place does not fit
        }
        break;
    }
    std::vector<int> orden;
    if (lugar >= 0) orden.push_back(lugar);
    for (int c = 0; c <= UltimaSesion; ++c) orden.push_back(c);
    for (int c : orden) {
        if (Sesiones[c].Emparejada == 1 || !vale(CompararSesiones(Sesiones[c], SesionesPrevias[t]))) continue;
        int n = 0, a = c, k = c;
        do {
            ++n;
            a = std::min(a, k);
            k = Sesiones[k].Siguiente;
        } while (k != c && n < 1000);
        if (n != tamano) continue;
        std::vector<char> tomado(n, 0);
        pares.clear();
        int q = 15;
        bool todos = true;
        for (int o = 0; o < tamano && todos; ++o) {
            todos = false;
            for (int l = 0; l < n && !todos; ++l) {
                const int v = CompararSesiones(Sesiones[a + l], SesionesPrevias[t + o]);
                if (tomado[l] || !vale(v)) continue;
                tomado[l] = 1;
                pares.emplace_back(a + l, t + o);
                q = std::min(q, v);
                todos = true;
            }
        }
        if (todos) {
            std::sort(pares.begin(), pares.end());
            return q;
        }
    }
    pares.clear();
    return 0;
}

// The pairing through the index of the new sessions finds what the walk over all of them finds,
// for every old ring in both passes, on a school with plain and flexible connections (rings that
// begin with an empty cell among them) after some teachers changed.
TEST_F(Regeneracion, EmparejamientoIgualAlRecorridoCompleto)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    // Three connections whose first line has one connected session and the second two: the
    // second column of each begins with an empty cell.
    for (int k = 0; k < 3; ++k) {
        const short n = static_cast<short>(990 + k);
        const int a = escuela::NuevaLinea(NomAsigs[0].ABREV, Grupos[k].ABREV, Profes[2 * k].ABREV,
                                          Aulas[2 * k].ABREV, "1", "1", n);
        std::strcpy(LineasAsig[a].SESICON, "1");
        const int b = escuela::NuevaLinea(NomAsigs[0].ABREV, Grupos[k].ABREV, Profes[2 * k + 1].ABREV,
                                          Aulas[2 * k + 1].ABREV, "2", "11", n);
        std::strcpy(LineasAsig[b].SESICON, "11");
    }
    ComprobacionesActivas = 0;
    ASSERT_EQ(Apilado(), 1);
    ColocarPrimeraCelda();
    std::vector<TSesion> previas(Sesiones, Sesiones + UltimaSesion + 1);
    int cambiadas = 0;
    for (int l = 0; l < NumLineasAsig && cambiadas < 6; l += 5) {
        TLineaAsig &la = LineasAsig[l];
        if (la.ID == NINGUNO || !EsValido(la.IdProfe)) continue;
        la.IdProfe = (la.IdProfe + 1) % NumProfes;
        std::memset(la.PROF, 0, sizeof la.PROF);
        std::strcpy(la.PROF, Profes[la.IdProfe].ABREV);
        ++cambiadas;
    }
    ASSERT_EQ(Apilado(), 1);
    SesionesPrevias = previas.data();
    UltimaSesionPrevia = static_cast<int>(previas.size()) - 1;

    int emparejados = 0, vacios = 0, parciales = 0;
    for (int pasada : {1, 2})
        for (int t = 0; t <= UltimaSesionPrevia;) {
            const TSesion &v = previas[t];
            if (LineaReal(v) && v.Inicio < 0) {
                ++t;
                continue;
            }
            const int tamano = std::max(1, v.Siguiente - t + 1);
            std::vector<int> pares, fuentes;
            int tam = tamano;
            const int q = EmparejarSesiones(t, pares, fuentes, tam, pasada);
            std::vector<std::pair<int, int>> mios, esperados;
            for (size_t p = 0; p < pares.size(); ++p)
                if (pares[p] >= 0) mios.emplace_back(pares[p], fuentes[p]);
            std::sort(mios.begin(), mios.end());
            const int qe = PareoLineal(t, tamano, pasada, esperados);
            SCOPED_TRACE(testing::Message() << "pass " << pasada << " ring " << t);
            EXPECT_EQ(q, qe);
            EXPECT_EQ(mios, esperados);
            if (q) ++emparejados;
            if (q && v.Linea == NINGUNO) ++vacios;
            if (q && q < 15) ++parciales;
            t += tamano;
        }
    SesionesPrevias = nullptr;
    EXPECT_GT(emparejados, 100);
    EXPECT_GT(vacios, 0);
    EXPECT_GT(parciales, 0);
}

// What the user changed in the session editor on an unplaced session (a teacher or a room
// reassigned, a two-hour session split) is kept by the regeneration that opens a run from the
// solution in memory and by the one that follows opening the saved data set; the ring then goes
// into the timetable with the change.
TEST_F(Regeneracion, EdicionesDeUnaSesionSinColocarSeConservan)
{
    struct Caso {
        const char *nombre;
        std::function<void(int s)> editar;
        // After the ring of line a is put at cell 20: its cells are charged as the edit says.
        std::function<void(int s)> comprobar;
    };
    const Caso ediciones[] = {
        {"profesor",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P5", "1A", "R0", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         [](int s) {
             EXPECT_EQ(Profes[5].Ocupacion[20], s);
             EXPECT_LT(Profes[0].Ocupacion[20], 0);
         }},
        {"aula",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P0", "1A", "R6", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         [](int s) {
             EXPECT_EQ(Aulas[6].Ocupacion[20], s);
             EXPECT_LT(Aulas[0].Ocupacion[20], 0);
         }},
        {"grupo",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P0", "1C", "R0", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         [](int s) {
             EXPECT_EQ(Grupos[2].Ocupacion[20], s);
             EXPECT_LT(Grupos[0].Ocupacion[20], 0);
         }},
        // The line's teacher changed as well: the ring is carried by the partial pass.
        {"aula y otro profesor de la linea",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P0", "1A", "R6", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
             CambiarProfe(Sesiones[s].Linea, "P7");
         },
         [](int s) {
             EXPECT_EQ(Aulas[6].Ocupacion[20], s);
             EXPECT_EQ(Profes[7].Ocupacion[20], s);
         }},
        {"disgregar", [](int s) { EXPECT_TRUE(DisgregarSesion(s)); },
         [](int s) {
             // Only the unit put goes in: the other is a ring of its own, still unplaced.
             EXPECT_EQ(Grupos[0].Ocupacion[21], s);
             EXPECT_LT(Grupos[0].Ocupacion[22], 0);
         }},
    };
    for (const Caso &e : ediciones)
        for (const auto &[camino, regenerar] : CaminosDeRegeneracion()) {
            SCOPED_TRACE(std::string(e.nombre) + " / " + camino);
            TearDown();
            SetUp();
            const int a = Linea("1A", "P0", "R0", "2", "2");
            const int b = Linea("1B", "P1", "R1", "1", "1");
            ASSERT_EQ(Apilado(), 1);
            ASSERT_EQ(ColocarAnillo(AnillosDe(b)[0], 0), 1);
            ASSERT_EQ(AnillosDe(a).size(), 1u);
            const FotoLinea antes = FotoEdiciones(a);
            e.editar(AnillosDe(a)[0]);
            const FotoLinea editada = FotoEdiciones(a);
            ASSERT_NE(editada, antes);

            regenerar();

            EXPECT_EQ(FotoEdiciones(a), editada);
            EXPECT_EQ(Sesiones[AnillosDe(b)[0]].Inicio, 0);
            EXPECT_FALSE(AvisoQuitadas());
            EsperarSinChoques();
            const int s = AnillosDe(a)[0];
            ASSERT_EQ(ColocarAnillo(s, 20), 1);
            e.comprobar(s);
            EsperarSinChoques();
        }
}

// A plain connection split in the editor while unplaced: every column stays a ring of its own
// rows through a run and through a save and reopen, and goes into the timetable alone.
TEST_F(Regeneracion, ConexionDisgregadaSinColocarSeConserva)
{
    for (const auto &[camino, regenerar] : CaminosDeRegeneracion()) {
        SCOPED_TRACE(camino);
        TearDown();
        SetUp();
        const short n = 7;
        const int c = escuela::NuevaLinea("MAT", "1C", "P2", "R2", "2", "2", n);
        const int d = escuela::NuevaLinea("MAT", "1D", "P3", "R3", "2", "2", n);
        std::strcpy(LineasAsig[c].SESICON, "2");
        std::strcpy(LineasAsig[d].SESICON, "2");
        const int b = Linea("1B", "P1", "R1", "1", "1");
        ASSERT_EQ(Apilado(), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(b)[0], 0), 1);
        const int s = AnillosDe(c)[0];
        ASSERT_EQ(AnillosDe(c).size(), 1u);
        ASSERT_TRUE(PuedeDisgregar(s));
        ASSERT_TRUE(DisgregarSesion(s));
        const FotoLinea editadaC = FotoEdiciones(c), editadaD = FotoEdiciones(d);

        regenerar();

        EXPECT_EQ(FotoEdiciones(c), editadaC);
        EXPECT_EQ(FotoEdiciones(d), editadaD);
        EXPECT_FALSE(AvisoQuitadas());
        const int t = AnillosDe(c)[0];
        EXPECT_FALSE(PuedeDisgregar(t));
        ASSERT_EQ(ColocarAnillo(t, 20), 1);
        // One column: both groups in their first hour, neither in the second.
        EXPECT_GE(Grupos[2].Ocupacion[20], 0);
        EXPECT_GE(Grupos[3].Ocupacion[20], 0);
        EXPECT_LT(Grupos[2].Ocupacion[22], 0);
        EXPECT_LT(Grupos[3].Ocupacion[22], 0);
        EsperarSinChoques();
    }
}

// A line cut down to one session, of which one was placed and the other, before it in the stack,
// unplaced and reassigned: the placed session keeps its cell, and the reassignment goes with the
// session that is no more.
TEST_F(Regeneracion, LaSesionColocadaPasaAntesQueLaEditadaSinColocar)
{
    const int a = Linea("1A", "P0", "R0", "2", "11");
    ASSERT_EQ(Apilado(), 1);
    const std::vector<int> r = AnillosDe(a);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(ColocarAnillo(r[1], 14), 1);
    ASSERT_EQ(ReasignarSesion(r[0], {"P5", "1A", "R0", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
    std::strcpy(LineasAsig[a].NHORAS, "1");
    std::strcpy(LineasAsig[a].SESI, "1");

    ASSERT_EQ(Regenerar(), 1);

    const std::vector<int> n = AnillosDe(a);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(Sesiones[n[0]].Inicio, 14);
    EXPECT_EQ(Sesiones[n[0]].ProfeReasig, NINGUNO);
    EXPECT_EQ(Profes[0].Ocupacion[14], n[0]);
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

// An edit of an unplaced session stays on its own line. Lines 1B and 1A of one subject and size,
// both unplaced, 1B first in the stack; 1A edited in the session editor and its teacher changed
// in the data, so that only the partial pass can carry the edit: it goes to 1A, never to 1B. When
// 1A has no ring that can take it (its split pattern changed), the edit is dropped and said.
TEST_F(Regeneracion, LaEdicionSinColocarQuedaEnSuLinea)
{
    const struct {
        const char *caso;
        std::function<void(int s)> editar;
        const char *sesionesDespues;   // line 1A's pattern after the edit
        bool conservada, aviso;
    } casos[] = {
        {"aula",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P0", "1A", "R6", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         "2", true, false},
        {"profesor",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P5", "1A", "R0", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         "2", true, false},
        {"disgregar", [](int s) { EXPECT_TRUE(DisgregarSesion(s)); }, "2", true, false},
        {"aula, la linea partida de otro modo",
         [](int s) {
             EXPECT_EQ(ReasignarSesion(s, {"P0", "1A", "R6", "P0", "1A", "R0"}), ResultadoReasignacion::Aplicado);
         },
         "11", false, true},
    };
    // The edits on a line's sessions: reassigned teacher, group and room, split mark, ring size.
    using Ediciones = std::vector<std::tuple<int, int, int, int, int>>;
    auto ediciones = [](int l) {
        Ediciones e;
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &x = Sesiones[i];
            if (x.Linea == l) e.emplace_back(x.ProfeReasig, x.GrupoReasig, x.AulaReasig, x.Disgregada, x.Tamano);
        }
        std::sort(e.begin(), e.end());
        return e;
    };
    for (const auto &c : casos)
        for (const auto &[camino, regenerar] : CaminosDeRegeneracion()) {
            SCOPED_TRACE(std::string(c.caso) + " / " + camino);
            TearDown();
            SetUp();
            const int b = Linea("1B", "P1", "R1", "2", "2");
            const int a = Linea("1A", "P0", "R0", "2", "2");
            const int d = Linea("1D", "P3", "R3", "1", "1");
            ASSERT_EQ(Apilado(), 1);
            ASSERT_EQ(ColocarAnillo(AnillosDe(d)[0], 0), 1);
            const Ediciones sinEditar = ediciones(a), deB = ediciones(b);
            c.editar(AnillosDe(a)[0]);
            const Ediciones editada = ediciones(a);
            ASSERT_NE(editada, sinEditar);
            CambiarProfe(a, "P7");
            DarSesiones(a, c.sesionesDespues);

            regenerar();

            EXPECT_EQ(ediciones(b), deB);
            if (c.conservada) {
                ASSERT_LT(AnillosDe(b)[0], AnillosDe(a)[0]) << "1B first in the stack";
                EXPECT_EQ(ediciones(a), editada);
            } else {
                for (const auto &e : ediciones(a)) EXPECT_EQ(std::get<2>(e), NINGUNO);
            }
            for (int s : AnillosDe(a)) EXPECT_EQ(Sesiones[s].Profe, 7);
            EXPECT_EQ(AvisoQuitadas(), c.aviso);
            EXPECT_EQ(Sesiones[AnillosDe(d)[0]].Inicio, 0);
            EsperarSinChoques();
        }
}

// A connection of three lines (two one-hour sessions each, one per column) placed at Monday
// hour 1 and Tuesday hour 2, and a line 1D apart: a line that leaves the connection, a connection
// renumbered and a line that joins keep every lesson that still fits where it was. The line that
// joins takes the columns' cells when it is free there, its lessons moved, not taken out; a
// column it cannot join is taken out, and that is said.
TEST_F(Regeneracion, CambioDeConexionConservaLoQueCabe)
{
    const struct {
        const char *caso;
        std::function<void(int a, int b, int c, int d)> cambiar;
        std::vector<int> conexion, lineaC, lineaD;   // starts after, sorted: lines 1A and 1B, 1C, 1D
        bool aviso;
    } casos[] = {
        {"a line leaves", [](int, int, int c, int) { LineasAsig[c].NCON = NINGUNO; }, {0, 14}, {0, 14}, {4, 28},
         false},
        // Line 1C taught to group 1A as well: out of the connection its lessons clash with 1A's.
        {"a line of a group in the connection leaves",
         [](int, int, int c, int) {
             LineasAsig[c].NCON = NINGUNO;
             std::strcpy(LineasAsig[c].GRUP, "1A");
             LineasAsig[c].IdGrupo = 0;
         },
         {0, 14}, {LIBRE, LIBRE}, {4, 28}, true},
        {"renumbered",
         [](int a, int b, int c, int) {
             for (int l : {a, b, c}) LineasAsig[l].NCON = 6;
         },
         {0, 14}, {0, 14}, {4, 28}, false},
        {"a line joins",
         [](int, int, int, int d) {
             LineasAsig[d].NCON = 5;
             std::strcpy(LineasAsig[d].SESICON, "11");
         },
         {0, 14}, {0, 14}, {0, 14}, false},
        {"a line joins, its teacher busy on Monday hour 1",
         [](int, int, int, int d) {
             LineasAsig[d].NCON = 5;
             std::strcpy(LineasAsig[d].SESICON, "11");
             std::memset(LineasAsig[d].PROF, 0, sizeof LineasAsig[d].PROF);
             std::strcpy(LineasAsig[d].PROF, "P4");
             LineasAsig[d].IdProfe = 4;
         },
         {LIBRE, 14}, {LIBRE, 14}, {LIBRE, 14}, true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        TearDown();
        SetUp();
        escuela::NuevoGrupo("1E", "ESO", "1", "E");
        int lineas[3];
        const char *grupos[] = {"1A", "1B", "1C"};
        char prof[4], aula[4];
        for (int i = 0; i < 3; ++i) {
            std::snprintf(prof, sizeof prof, "P%d", i);
            std::snprintf(aula, sizeof aula, "R%d", i);
            lineas[i] = escuela::NuevaLinea("MAT", grupos[i], prof, aula, "2", "11", 5);
            std::strcpy(LineasAsig[lineas[i]].SESICON, "11");
        }
        const int a = lineas[0], b = lineas[1], c = lineas[2];
        const int d = Linea("1D", "P3", "R3", "2", "11");
        const int e = Linea("1E", "P4", "R4", "1", "1");   // teacher P4 on Monday hour 1
        ASSERT_EQ(Apilado(), 1);
        ASSERT_EQ(AnillosDe(a).size(), 2u);
        ASSERT_EQ(ColocarAnillo(AnillosDe(a)[0], 0), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(a)[1], 14), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(d)[0], 4), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(d)[1], 28), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(e)[0], 0), 1);
        for (int l : {a, b, c}) ASSERT_EQ(IniciosDe(l), (std::vector<int>{0, 14}));
        k.cambiar(a, b, c, d);

        ASSERT_EQ(Regenerar(), 1);

        EXPECT_EQ(IniciosDe(a), k.conexion);
        EXPECT_EQ(IniciosDe(b), k.conexion);
        EXPECT_EQ(IniciosDe(c), k.lineaC);
        EXPECT_EQ(IniciosDe(d), k.lineaD);
        EXPECT_EQ(IniciosDe(e), std::vector<int>{0});
        EXPECT_EQ(AvisoQuitadas(), k.aviso);
        EsperarSinChoques();
    }
}

// The lines of group 1C replaced by the same lines, as "Añadir grupo (desde plantilla)" writes
// them, with automatic reorganisation on: in new slots, in each other's slots, or both. Every
// lesson stays in its cell and nothing is said to have been taken out.
TEST_F(Regeneracion, LineasEnOtrosHuecosConservanSinAviso)
{
    const struct {
        const char *caso;
        bool nuevos;       // the first line in a new slot, its own left empty
        bool permutadas;   // the others in each other's slots
    } casos[] = {
        {"in new slots", true, false},
        {"in each other's slots", false, true},
        {"one in a new slot, the others in each other's", true, true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        TearDown();
        SetUp();
        ReorganizarAutomat = 1;
        const int grupo[] = {Linea("1C", "P0", "R0", "2", "11"), Linea("1C", "P1", "R1", "2", "2"),
                             Linea("1C", "P2", "R2", "3", "111")};
        const int otra = Linea("1A", "P3", "R3", "1", "1");
        ASSERT_EQ(Apilado(), 1);
        ColocarPrimeraCelda();
        std::vector<std::vector<int>> inicios;
        for (int l : grupo) {
            inicios.push_back(IniciosDe(l));
            ASSERT_GE(inicios.back().front(), 0);
        }
        const std::vector<int> inicioOtra = IniciosDe(otra);
        const TLineaAsig viejas[] = {LineasAsig[grupo[0]], LineasAsig[grupo[1]], LineasAsig[grupo[2]]};
        auto poner = [](int hueco, const TLineaAsig &l) {
            LineasAsig[hueco] = l;
            LineasAsig[hueco].ID = hueco;
        };
        int nuevas[3] = {grupo[0], grupo[1], grupo[2]};
        if (k.permutadas) {
            poner(grupo[1], viejas[2]);
            poner(grupo[2], viejas[1]);
            nuevas[1] = grupo[2];
            nuevas[2] = grupo[1];
        }
        if (k.nuevos) {
            nuevas[0] = NumLineasAsig++;
            poner(nuevas[0], viejas[0]);
            LineasAsig[grupo[0]] = TLineaAsig{};
            LineasAsig[grupo[0]].ID = NINGUNO;
        }

        ASSERT_EQ(Regenerar(), 1);

        for (int x = 0; x < 3; ++x) EXPECT_EQ(IniciosDe(nuevas[x]), inicios[x]) << "line " << x;
        EXPECT_EQ(IniciosDe(otra), inicioOtra);
        EXPECT_FALSE(AvisoQuitadas());
        EsperarSinChoques();
    }
}

// The same for a placed ring: line 1A placed, 1B of the same subject and size unplaced and first
// in the stack, 1A's teacher changed. The partial pass keeps 1A's lesson in its cell; it does not
// move 1B into it.
TEST_F(Regeneracion, UnaSesionColocadaQuedaEnSuLinea)
{
    const int b = Linea("1B", "P1", "R1", "2", "2");
    const int a = Linea("1A", "P0", "R0", "2", "2");
    ASSERT_EQ(Apilado(), 1);
    ASSERT_EQ(ColocarAnillo(AnillosDe(a)[0], 20), 1);
    Sesiones[AnillosDe(a)[0]].Marcas = MarcaFija;
    CambiarProfe(a, "P7");

    ASSERT_EQ(Regenerar(), 1);

    ASSERT_LT(AnillosDe(b)[0], AnillosDe(a)[0]) << "1B first in the stack";
    const int sa = AnillosDe(a)[0], sb = AnillosDe(b)[0];
    EXPECT_EQ(Sesiones[sa].Inicio, 20);
    EXPECT_EQ(Sesiones[sa].Marcas & MarcaFija, MarcaFija);
    EXPECT_EQ(Profes[7].Ocupacion[20], sa);
    EXPECT_EQ(Sesiones[sb].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[sb].Marcas & MarcaFija, 0);
    EXPECT_FALSE(AvisoQuitadas());
    EsperarSinChoques();
}

} // namespace

// A data set with twin lines (a line split "21211" and its twin "111"; in a connection, twins
// whose session is in the first or the second column), saved after a partial run and opened
// again, is looked at, whichever twin comes first in the stack: the regeneration that the
// solution frame runs, and the one that opens a run from the solution, leave every session as it
// was read (each lesson on its own line, in its cell), say nothing, and the data set saved again
// is the same file byte for byte.
TEST_F(Regeneracion, AbrirYMirarNoCambiaNada)
{
    for (bool gemeloAntes : {false, true})
        for (const auto &[camino, regenerar] : CaminosDeRegeneracion()) {
            SCOPED_TRACE(std::string(camino) + (gemeloAntes ? " / twins first" : " / twins after"));
            TearDown();
            SetUp();
            std::strcpy(FirmaArchivo, "DOVIRA-VL.00L");
            const char *const grupos[] = {"1A", "1B", "1C"}, *const profes[] = {"P0", "P1", "P2"},
                              *const aulas[] = {"R0", "R1", "R2"};
            const escuela::Gemelas e = escuela::AnadirGemelas("MAT", grupos, profes, aulas, 5, gemeloAntes);
            ASSERT_TRUE(escuela::ColocarGemelasEnParte(e));
            ASSERT_EQ(AnillosDe(e.larga).size(), 5u);
            for (int s : AnillosDe(e.larga)) ASSERT_GE(Sesiones[s].Inicio, 0);
            ASSERT_GE(Sesiones[AnillosDe(e.primera)[0]].Inicio, 0);
            ASSERT_LT(Sesiones[AnillosDe(e.segunda)[0]].Inicio, 0);
            ASSERT_LT(Sesiones[AnillosDe(e.gemela)[0]].Inicio, 0);
            const GuardadoYAbierto abierto;
            const Foto leida = Fotografiar();

            regenerar();

            EXPECT_EQ(Fotografiar(), leida);
            EXPECT_FALSE(AvisoQuitadas());
            abierto.EsperarSinCambios();
            EsperarSinChoques();
        }
}

// Twin rings of the same lines (the sessions of a line split "111", the columns of a plain or a
// flexible connection split "111"), only the later ones placed, the data set saved and opened
// again; and the same after a pupil count was edited, every ring placed in another order than
// the stack's. Looking (the regeneration of the solution frame, or of a run from the solution)
// leaves every lesson in its own session record: each line's column holds the start it was read
// with, and an unchanged data set saved again is the same file byte for byte.
TEST_F(Regeneracion, AnillosGemelosDeUnasLineasQuedanEnSuRegistro)
{
    enum Forma { SinConexion, Conexion, Flexible };   // lines 1A and 1B alone, or in connection 5
    const struct {
        const char *caso;
        Forma forma;
        std::vector<int> celdas;    // the start of each column (ring) of line 1A; LIBRE unplaced
        bool alumnos;               // line 1A's pupil count edited after opening
    } casos[] = {
        {"a line, only its last ring placed", SinConexion, {LIBRE, LIBRE, 14}, false},
        {"a line, its rings placed from the last", SinConexion, {24, 14, 0}, false},
        {"a connection, only its last column placed", Conexion, {LIBRE, LIBRE, 14}, false},
        {"a connection, its columns placed from the last", Conexion, {24, 14, 0}, false},
        {"a flexible connection, only its last column placed", Flexible, {LIBRE, LIBRE, 14}, false},
        {"a flexible connection, its columns placed from the last", Flexible, {24, 14, 0}, false},
        {"a line, pupils edited", SinConexion, {24, LIBRE, 0}, true},
        {"a connection, pupils edited", Conexion, {24, LIBRE, 0}, true},
        {"a flexible connection, pupils edited", Flexible, {24, LIBRE, 0}, true},
    };
    for (const auto &k : casos)
        for (const auto &[camino, regenerar] : CaminosDeRegeneracion()) {
            SCOPED_TRACE(std::string(k.caso) + " / " + camino);
            TearDown();
            SetUp();
            std::strcpy(FirmaArchivo, "DOVIRA-VL.00L");
            const short conexion = k.forma == Conexion ? 5 : NINGUNO;
            const int a = escuela::NuevaLinea("MAT", "1A", "P0", "R0", "3", "111", conexion);
            const int b = escuela::NuevaLinea("MAT", "1B", "P1", "R1", "3", "111", conexion);
            short nivel = 0;
            for (int l : {a, b}) {
                if (k.forma == SinConexion) continue;
                std::strcpy(LineasAsig[l].SESICON, "111");
                if (k.forma != Flexible) continue;
                LineasAsig[l].NCONFLEX = 5;
                LineasAsig[l].NIVELCON = ++nivel;
                UsarConexFlexibles = 1;   // as a data set with flexible connections is read
            }
            ASSERT_EQ(Apilado(), 1);
            std::vector<int> columnas;   // the first session of each of line 1A's rings
            for (int i = 0; i <= UltimaSesion; ++i)
                if (Sesiones[i].Linea == a) columnas.push_back(i);
            ASSERT_EQ(columnas.size(), 3u);
            for (std::size_t c = 0; c < 3; ++c)
                if (k.celdas[c] != LIBRE) ASSERT_EQ(ColocarAnillo(columnas[c], k.celdas[c]), 1) << c;
            const GuardadoYAbierto abierto;
            // (line, column, row) -> start, for every session with a line
            auto porColumna = [] {
                std::map<std::tuple<int, int, int>, int> r;
                for (int i = 0; i <= UltimaSesion; ++i) {
                    const TSesion &x = Sesiones[i];
                    if (LineaReal(x)) r[{x.Linea, x.Columna, x.Fila}] = x.Inicio;
                }
                return r;
            };
            const auto leidas = porColumna();
            if (k.alumnos) LineasAsig[a].NALUM += 3;

            regenerar();

            EXPECT_EQ(porColumna(), leidas);
            EXPECT_FALSE(AvisoQuitadas());
            EsperarSinChoques();
            if (!k.alumnos) abierto.EsperarSinCambios();
        }
}

// A flexible connection 7 of lines 1A, 1B and 1C at levels 1, 2 and 3 (two one-hour sessions,
// one per column), placed at Monday hour 1 and Tuesday hour 2, and a line 1D apart: a line that
// leaves the connection, one that joins it, one that changes level and the connection renumbered
// keep every lesson that still fits, their own and the others', and nothing is said to have been
// taken out. A line that leaves while a line of its group stays in the connection clashes with
// that line's lessons: the connection keeps its cells, whichever level left, also after an
// earlier edit of the connection, and only the lessons of the line that left are taken out.
TEST_F(Regeneracion, CambioEnConexionFlexibleConservaLoQueCabe)
{
    auto flexible = [](int l, short nivel) {
        LineasAsig[l].NCONFLEX = 7;
        LineasAsig[l].NIVELCON = nivel;
        std::strcpy(LineasAsig[l].SESICON, "11");
    };
    auto sale = [](int l) {
        LineasAsig[l].NCONFLEX = NINGUNO;
        LineasAsig[l].NIVELCON = NINGUNO;
    };
    // Line l taught to group 1A, as line a is.
    auto deGrupo1A = [](int l) {
        std::strcpy(LineasAsig[l].GRUP, "1A");
        LineasAsig[l].IdGrupo = 0;
    };
    using Cambio = std::function<void(int a, int b, int c, int d)>;
    const struct {
        const char *caso;
        Cambio cambiar;
        std::vector<int> lineaD;          // the starts of line 1D after, sorted
        Cambio antes = nullptr;           // an edit made and regenerated first, nothing lost
        std::vector<int> quitadas = {};   // the lines whose lessons are taken out (the rest keep them)
    } casos[] = {
        {"a line leaves",
         [](int, int b, int, int) {
             LineasAsig[b].NCONFLEX = NINGUNO;
             LineasAsig[b].NIVELCON = NINGUNO;
         },
         {4, 28}},
        {"a line leaves the lowest level",
         [](int a, int, int, int) {
             LineasAsig[a].NCONFLEX = NINGUNO;
             LineasAsig[a].NIVELCON = NINGUNO;
         },
         {4, 28}},
        {"a line leaves the highest level",
         [](int, int, int c, int) {
             LineasAsig[c].NCONFLEX = NINGUNO;
             LineasAsig[c].NIVELCON = NINGUNO;
         },
         {4, 28}},
        {"a line changes level", [](int, int b, int, int) { LineasAsig[b].NIVELCON = 5; }, {4, 28}},
        {"renumbered",
         [](int a, int b, int c, int) {
             for (int l : {a, b, c}) LineasAsig[l].NCONFLEX = 8;
         },
         {4, 28}},
        {"a line joins", [&](int, int, int, int d) { flexible(d, 4); }, {0, 14}},
        {"the highest level leaves, its group still in the connection",
         [&](int, int, int c, int) { sale(c), deGrupo1A(c); }, {4, 28}, nullptr, {2}},
        {"the lowest level leaves, its group still in the connection",
         [&](int a, int, int, int) { sale(a), deGrupo1A(a); }, {4, 28}, [&](int, int, int c, int) { deGrupo1A(c); },
         {0}},
        {"a middle level left, then the highest leaves",
         [&](int, int, int c, int) { sale(c), deGrupo1A(c); }, {4, 28}, [&](int, int b, int, int) { sale(b); },
         {2}},
        {"the highest level moved higher, then leaves",
         [&](int, int, int c, int) { sale(c), deGrupo1A(c); }, {4, 28},
         [](int, int, int c, int) { LineasAsig[c].NIVELCON = 9; }, {2}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        TearDown();
        SetUp();
        const int a = Linea("1A", "P0", "R0", "2", "11");
        const int b = Linea("1B", "P1", "R1", "2", "11");
        const int c = Linea("1C", "P2", "R2", "2", "11");
        flexible(a, 1);
        flexible(b, 2);
        flexible(c, 3);
        const int d = Linea("1D", "P3", "R3", "2", "11");
        ASSERT_EQ(Apilado(), 1);
        std::vector<int> columnas;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == a) columnas.push_back(i);
        ASSERT_EQ(columnas.size(), 2u);
        ASSERT_EQ(ColocarAnillo(columnas[0], 0), 1);
        ASSERT_EQ(ColocarAnillo(columnas[1], 14), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(d)[0], 4), 1);
        ASSERT_EQ(ColocarAnillo(AnillosDe(d)[1], 28), 1);
        for (int l : {a, b, c}) ASSERT_EQ(IniciosDe(l), (std::vector<int>{0, 14}));
        if (k.antes) {
            k.antes(a, b, c, d);
            ASSERT_EQ(Regenerar(), 1);
            for (int l : {a, b, c}) ASSERT_EQ(IniciosDe(l), (std::vector<int>{0, 14})) << "line " << l;
            ASSERT_FALSE(AvisoQuitadas());
        }
        k.cambiar(a, b, c, d);

        ASSERT_EQ(Regenerar(), 1);

        const int lineas[] = {a, b, c};
        for (int x = 0; x < 3; ++x) {
            const bool quitada = std::count(k.quitadas.begin(), k.quitadas.end(), x) > 0;
            EXPECT_EQ(IniciosDe(lineas[x]), quitada ? (std::vector<int>{LIBRE, LIBRE}) : (std::vector<int>{0, 14}))
                << "line " << x;
        }
        EXPECT_EQ(IniciosDe(d), k.lineaD);
        if (k.quitadas.empty())
            EXPECT_FALSE(AvisoQuitadas());
        else
            EXPECT_TRUE(mensajes.Pregunto("Se han quitado sesiones colocadas debido a los cambios efectuados en los "
                                          "datos: " + std::to_string(2 * k.quitadas.size()) + "."));
        EsperarSinChoques();
    }
}

// The synthetic M school with its largest flexible connection placed first (one line a level, one
// column a session) and every other ring after it: the highest level leaving, also after a middle
// level left or after the highest moved higher, keeps every lesson of the levels that stay; the
// line that left clashes with its group's lessons in the connection, and only its own lessons
// are counted as taken out.
TEST_F(Regeneracion, EscuelaSinteticaPierdeElNivelMasAlto)
{
    auto sale = [](int l) {
        LineasAsig[l].NCONFLEX = NINGUNO;
        LineasAsig[l].NIVELCON = NINGUNO;
        std::memset(LineasAsig[l].SESICON, 0, sizeof LineasAsig[l].SESICON);
    };
    const struct {
        const char *caso;
        std::function<void(const std::vector<int> &niveles)> antes;   // regenerated first
    } casos[] = {
        {"the highest level leaves", nullptr},
        {"a middle level left first", [&](const std::vector<int> &n) { sale(n[n.size() / 2]); }},
        {"the highest level moved higher first", [](const std::vector<int> &n) { LineasAsig[n.back()].NIVELCON += 2; }},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        TearDown();
        SetUp();
        sintetica::CrearEscuela(2026, sintetica::Tamano::M);
        ComprobacionesActivas = 0;
        std::map<int, std::vector<int>> porConexion;   // its lines by level
        for (int l = 0; l < NumLineasAsig; ++l)
            if (LineasAsig[l].ID != NINGUNO && LineasAsig[l].NCONFLEX != NINGUNO)
                porConexion[LineasAsig[l].NCONFLEX].push_back(l);
        int conexion = NINGUNO;
        for (const auto &[n, lineas] : porConexion)
            if (conexion == NINGUNO || lineas.size() > porConexion[conexion].size()) conexion = n;
        std::vector<int> niveles = porConexion[conexion];
        std::sort(niveles.begin(), niveles.end(),
                  [](int x, int y) { return LineasAsig[x].NIVELCON < LineasAsig[y].NIVELCON; });
        ASSERT_GE(niveles.size(), 5u);
        ASSERT_EQ(Apilado(), 1);
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &s = Sesiones[i];
            if (s.NCONFLEX != conexion || s.Inicio >= 0 || !LineaReal(s)) continue;
            for (int c = 0; c < CeldasEnUso(); c += 2)
                if (ColocarAnillo(i, c)) break;
        }
        ColocarPrimeraCelda();
        std::map<int, std::vector<int>> inicios;
        for (int l : niveles) {
            inicios[l] = IniciosDe(l);
            ASSERT_GE(inicios[l].front(), 0) << "line " << l;
        }
        if (k.antes) {
            k.antes(niveles);
            ASSERT_EQ(Regenerar(), 1);
            ASSERT_FALSE(AvisoQuitadas());
            for (int l : niveles) ASSERT_EQ(IniciosDe(l), inicios[l]) << "line " << l;
        }
        const int alta = niveles.back();
        sale(alta);

        ASSERT_EQ(Regenerar(), 1);

        for (int l : niveles)
            if (l != alta) EXPECT_EQ(IniciosDe(l), inicios[l]) << "line " << l;
        int perdidas = 0;
        for (int x : IniciosDe(alta)) perdidas += x < 0;
        if (perdidas)
            EXPECT_TRUE(mensajes.Pregunto("Se han quitado sesiones colocadas debido a los cambios efectuados en los "
                                          "datos: " + std::to_string(perdidas) + "."));
        else
            EXPECT_FALSE(AvisoQuitadas());
        EsperarSinChoques();
    }
}
