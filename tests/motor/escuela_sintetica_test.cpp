#include "bench/escuela_sintetica.h"
#include "comun/carpeta_temporal.h"
#include "comun/pila.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/utiles.h"
#include "plataforma/mensajes.h"
#include "principal/archivodatos.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using sintetica::Tamano;

class EscuelaSintetica : public PruebaPila {};

// Every field the generator writes, as one text.
std::string Huella()
{
    std::string h;
    auto texto = [&](const char *c, std::size_t n) { h.append(c, strnlen(c, n)).push_back('|'); };
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        texto(l.ASIG, 5), texto(l.GRUP, 5), texto(l.PROF, 5), texto(l.AULA, 5);
        texto(l.NHORAS, 4), texto(l.SESI, 29), texto(l.SESICON, 29), texto(l.Condiciones, 41);
        h += std::to_string(l.NCON) + "," + std::to_string(l.NCONFLEX) + "," + std::to_string(l.NIVELCON);
    }
    for (TRecurso *arr : {Grupos, Profes, Aulas}) {
        const int n = arr == Grupos ? NumGrupos : arr == Profes ? NumProfes : NumAulas;
        for (int i = 0; i < n; ++i) {
            texto(arr[i].ABREV, 5), texto(arr[i].NOMBRE, 41), texto(arr[i].Condiciones, 41);
            texto(arr[i].Cuadro, NumCeldasSemana);
        }
    }
    for (int i = 0; i < NumAsigProf; ++i)
        for (int k = 0; k < 10; ++k) texto(AsigProfs[i].PR[k], 5), h += std::to_string(AsigProfs[i].NGR[k]);
    return h;
}

} // namespace

TEST_F(EscuelaSintetica, LaMismaSemillaDaLaMismaEscuela)
{
    sintetica::CrearEscuela(7, Tamano::M);
    const std::string primera = Huella();
    sintetica::CrearEscuela(8, Tamano::M);
    const std::string otra = Huella();
    sintetica::CrearEscuela(7, Tamano::M);
    EXPECT_EQ(Huella(), primera);
    EXPECT_NE(otra, primera);
}

// The shape of each size: groups, teachers and sessions about the figures asked for, every group
// between 25 and 32 weekly hours, no teacher above 21 and most at 15 or more, connections of
// 2 to 8 lines, flexible ones, '*' teachers served by the subjects of teachers, '*' rooms.
TEST_F(EscuelaSintetica, FormaDeCadaTamano)
{
    struct Caso {
        Tamano tamano;
        int grupos, profesMin, profesMax, sesionesMin, sesionesMax;
    } casos[] = {
        {Tamano::S, 10, 10, 30, 250, 400},
        {Tamano::M, 30, 45, 75, 900, 1300},
        {Tamano::L, 80, 120, 200, 2200, 3000},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tamano));
        PruebaPila::SetUp();
        const sintetica::Resumen r = sintetica::CrearEscuela(2026, c.tamano);
        EXPECT_EQ(r.grupos, c.grupos);
        EXPECT_GE(r.profes, c.profesMin);
        EXPECT_LE(r.profes, c.profesMax);
        EXPECT_GE(r.sesiones, c.sesionesMin);
        EXPECT_LE(r.sesiones, c.sesionesMax);
        EXPECT_GE(r.conexionesFlexibles, 2);

        RehacerClaves = 1;
        ASSERT_EQ(AsignaClaves(), 1);
        for (int g = 0; g < NumGrupos; ++g) {
            EXPECT_GE(HorasClase(1, g), 50) << Grupos[g].ABREV;
            EXPECT_LE(HorasClase(1, g), 64) << Grupos[g].ABREV;
        }
        int enRango = 0;
        for (int p = 0; p < NumProfes; ++p) {
            const int h = HorasClase(2, p);
            EXPECT_LE(h, 42) << Profes[p].ABREV;
            enRango += h >= 30 && h <= 42;
        }
        EXPECT_GE(enRango * 100, NumProfes * 80);

        std::map<int, int> porConexion;
        int profeIndet = 0, aulaIndet = 0;
        for (int i = 0; i < NumLineasAsig; ++i) {
            const TLineaAsig &l = LineasAsig[i];
            if (l.NCON != NINGUNO) ++porConexion[l.NCON];
            if (l.NCONFLEX != NINGUNO) ++porConexion[1000 + l.NCONFLEX];
            profeIndet += l.IdProfe == INDETERMINADO;
            aulaIndet += l.IdAula == INDETERMINADO;
        }
        for (const auto &[n, lineas] : porConexion) {
            EXPECT_GE(lineas, 2) << n;
            EXPECT_LE(lineas, 8) << n;
        }
        EXPECT_GT(aulaIndet, 0);
        int gruposDados = 0;
        for (int a = 0; a < NumAsigProf; ++a)
            for (int k = 0; k < 10; ++k) gruposDados += AsigProfs[a].NGR[k];
        EXPECT_GT(profeIndet, 0);
        EXPECT_EQ(gruposDados, profeIndet);
    }
}

// With a share of '*' room lines, about that share of the lines takes a pattern that matches its
// own room and one split room, and the school is otherwise the one without the share; it still
// passes the checks.
TEST_F(EscuelaSintetica, LasAulasPatronSonDosAulasDeLaMismaLinea)
{
    sintetica::CrearEscuela(2026, Tamano::M);
    const int lineas = NumLineasAsig, grupos = NumGrupos, profes = NumProfes, aulas = NumAulas;
    std::vector<std::string> aulaDe;
    std::vector<int> aulaIndet;
    for (int i = 0; i < NumLineasAsig; ++i) {
        aulaDe.emplace_back(LineasAsig[i].AULA, strnlen(LineasAsig[i].AULA, 5));
        aulaIndet.push_back(LineasAsig[i].IdAula == INDETERMINADO);
    }

    sintetica::CrearEscuela(2026, Tamano::M, 9);
    ASSERT_EQ(NumLineasAsig, lineas);
    EXPECT_EQ(NumGrupos, grupos);
    EXPECT_EQ(NumProfes, profes);
    EXPECT_GT(NumAulas, aulas);
    int cambiadas = 0;
    for (int i = 0; i < NumLineasAsig; ++i) {
        const std::string aula(LineasAsig[i].AULA, strnlen(LineasAsig[i].AULA, 5));
        if (aula == aulaDe[i]) continue;
        SCOPED_TRACE(aula);
        ++cambiadas;
        EXPECT_FALSE(aulaIndet[i]);
        EXPECT_EQ(aula, aulaDe[i] + "*");
        EXPECT_EQ(LineasAsig[i].IdAula, INDETERMINADO);
        std::vector<std::string> encajan;
        for (int a = 0; a < NumAulas; ++a)
            if (CoincideComodin(LineasAsig[i].AULA, Aulas[a].ABREV, 0))
                encajan.emplace_back(Aulas[a].ABREV, strnlen(Aulas[a].ABREV, 5));
        EXPECT_EQ(encajan, (std::vector<std::string>{aulaDe[i], aulaDe[i] + "B"}));
    }
    EXPECT_GE(cambiadas * 100, lineas * 6);
    EXPECT_LE(cambiadas * 100, lineas * 12);

    EsPonerTodas = 1;
    mensajes.Responder(IDYES);
    ASSERT_EQ(Numerar(), 1);
    EXPECT_TRUE(FilasConLinea().empty());
    EXPECT_EQ(HayErrores, 0);
}

// The M school passes the pre-run checks with their further warnings, and is stacked.
TEST_F(EscuelaSintetica, LaEscuelaMPasaLasComprobaciones)
{
    sintetica::CrearEscuela(2026, Tamano::M);
    EsPonerTodas = 1;
    mensajes.Responder(IDYES);
    ASSERT_EQ(Numerar(), 1);
    EXPECT_TRUE(FilasConLinea().empty());
    const std::vector<std::string> textos = Textos();
    EXPECT_EQ(textos.front(), "ERRORES:");
    EXPECT_EQ(textos.back(), "ADVERTENCIAS");
    ASSERT_EQ(Apilar(), 1);
    int miembrosReales = 0;
    for (int i = 0; i <= UltimaSesion; ++i) miembrosReales += Sesiones[i].Linea != NINGUNO;
    int horas = 0;
    for (int i = 0; i < NumLineasAsig; ++i) horas += HorasAMedias(LineasAsig[i].NHORAS) / 2;
    EXPECT_EQ(miembrosReales, horas);   // whole hours: one member per hour of every line
    EXPECT_EQ(HayErrores, 0);
}

// Each size is written as a data-set file that reads back into the same data.
TEST_F(EscuelaSintetica, LosArchivosSeLeenSinError)
{
    CarpetaTemporal carpeta;
    const std::string carpetaTrabajo = CarpetaTrabajo;
    CarpetaTrabajo = carpeta.Ruta();   // the save updates the history in the settings file there
    for (Tamano t : {Tamano::S, Tamano::M, Tamano::L}) {
        SCOPED_TRACE(static_cast<int>(t));
        const std::string ruta = carpeta.Ruta() + "/escuela" + std::to_string(static_cast<int>(t)) + ".dat";
        ASSERT_EQ(sintetica::EscribirEscuela(ruta, 99, t), 1);
        const std::string escrita = Huella();
        const int lineas = NumLineasAsig, profes = NumProfes;
        VaciarDatos();
        ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
        EXPECT_EQ(NumLineasAsig, lineas);
        EXPECT_EQ(NumProfes, profes);
        EXPECT_EQ(NumHoras, 7);
        EXPECT_EQ(Huella(), escrita);
    }
    EXPECT_TRUE(mensajes.preguntas.empty());
    CarpetaTrabajo = carpetaTrabajo;
}

// A school is written without a timetable, whatever the memory held before: no free text in use
// (fresh memory reads as free texts at cell 0) and no session left in the file.
TEST_F(EscuelaSintetica, LosArchivosNoLlevanSolucion)
{
    CarpetaTemporal carpeta;
    const std::string carpetaTrabajo = CarpetaTrabajo;
    CarpetaTrabajo = carpeta.Ruta();
    std::memset(static_cast<void *>(TextosLibres), 0, MaxTextosLibres * sizeof(TTextoLibre));
    std::memset(static_cast<void *>(&Sesiones[0]), 0, sizeof(TSesion));
    const std::string ruta = carpeta.Ruta() + "/escuela.dat";
    ASSERT_EQ(sintetica::EscribirEscuela(ruta, 2026, Tamano::S), 1);
    VaciarDatos();
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
    EXPECT_EQ(NumTextosLibres, 0);
    int enUso = 0;
    for (int i = 0; i < MaxTextosLibres; ++i) enUso += TextosLibres[i].Inicio != LIBRE;
    EXPECT_EQ(enUso, 0);
    EXPECT_EQ(UltimaSesion, 0);
    EXPECT_EQ(Sesiones[0].Linea, NINGUNO);
    CarpetaTrabajo = carpetaTrabajo;
}
