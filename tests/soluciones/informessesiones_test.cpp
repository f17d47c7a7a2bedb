// The session reports without a window: which sessions each report lists, the texts of a row,
// the refill of the report tables, the order by a column title and the column titles.

#include "comun/carpeta_temporal.h"
#include "comun/idioma_prueba.h"
#include "motor/anillos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/parametros.h"
#include "principal/tablastrabajo.h"
#include "prueba_soluciones.h"
#include "soluciones/evaluacion.h"
#include "soluciones/informessesiones.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace escuela;
namespace ci = claveinforme;

// The tiny school with the working tables of a data module in a fresh folder.
class PruebaInformes : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta_.Ruta());
        const char *dias[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
        for (int d = 0; d < 7; ++d) std::strcpy(NombresDias[d], dias[d]);
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        if (!AuxLineasAsig) AuxLineasAsig = new TAuxLineaAsig[MaxLineasAsig + 5]();
        for (int l = 0; l < NumLineasAsig; ++l) AuxLineasAsig[l].SesionesSemana = 0;
        UsarConexFlexibles = 0;
    }
    void TearDown() override
    {
        modulo_.reset();
        std::filesystem::current_path(anterior_);
        PruebaSoluciones::TearDown();
    }

    // The values of one field over the rows of a report's table, in its current order.
    static std::vector<std::string> Columna(std::string_view clave, const char *campo)
    {
        std::vector<std::string> v;
        TTabla *t = TablaDeInforme(clave);
        for (t->First(); !t->Eof(); t->Next()) v.push_back(t->FieldByName(campo)->AsString());
        t->First();
        return v;
    }

private:
    CarpetaTemporal carpeta_;
    std::unique_ptr<TDataMod> modulo_;
    std::filesystem::path anterior_;
};

const std::vector<std::string_view> ClavesSesiones = {ci::SinColocar, ci::Colocadas, ci::Fijas,
                                                      ci::Libres,     ci::Marcadas,  ci::NoPref,
                                                      ci::NoProhib,   ci::NoAlter};

// The keys of the session reports that list session s.
std::set<std::string_view> InformesDe(int s)
{
    std::set<std::string_view> r;
    for (std::string_view k : ClavesSesiones) {
        const std::vector<int> v = SesionesDeInforme(k);
        if (std::find(v.begin(), v.end(), s) != v.end()) r.insert(k);
    }
    return r;
}

using Informes = PruebaInformes;

TEST_F(Informes, CadaInformeListaLasSesionesDeSuRegla)
{
    const int sinPoner = Sesion(MAT1A);
    const int puesta = Puesta(MAT1B, Celda(0, 0));
    const int fija = Puesta(LEN1A, Celda(0, 1));
    Sesiones[fija].Marcas = 1;
    const int fijaSinPoner = Sesion(LEN1B);
    Sesiones[fijaSinPoner].Marcas = 1;
    const int marcada = Puesta(MAT1B, Celda(1, 0));
    Sesiones[marcada].Marcas = 2;
    const int reasignada = Sesion(ING1B);
    Sesiones[reasignada].ProfeReasig = EVA;
    const int prohibida = Puesta(MAT1A, Celda(2, 0));
    Profes[ANA].Cuadro[Celda(2, 0)] = 'x';
    Grupos[G1A].Cuadro[Celda(2, 0)] = 'p';
    const int indeseada = Puesta(LEN1A, Celda(3, 0));
    Grupos[G1A].Cuadro[Celda(3, 0)] = 'p';
    // A preference condition of the group not met: a day part kept free every day, with classes
    // in both parts of Friday.
    Cortes[0] = 3;
    LimitesTramo[1] = 6;
    NumTramos = 2;
    const int condicion = Puesta(MAT1B, Celda(4, 1));
    Puesta(MAT1B, Celda(4, 4));
    std::memcpy(Grupos[G1B].Condiciones, "@B1@", 4);
    ASSERT_EQ(ComprobarCondicionesSesion(Sesiones[condicion], Sesiones[condicion].Inicio), CondEspGrupo);

    const struct {
        const char *nombre;
        int sesion;
        std::set<std::string_view> informes;
    } casos[] = {
        {"sin colocar", sinPoner, {ci::SinColocar}},
        {"colocada", puesta, {ci::Colocadas}},
        {"fija y colocada", fija, {ci::Colocadas, ci::Fijas}},
        {"fija sin colocar", fijaSinPoner, {ci::SinColocar}},
        {"marcada", marcada, {ci::Colocadas, ci::Marcadas}},
        {"reasignada sin colocar", reasignada, {ci::SinColocar, ci::Libres}},
        {"prohibida al profesor y no deseada al grupo", prohibida, {ci::Colocadas, ci::NoProhib}},
        {"no deseada al grupo", indeseada, {ci::Colocadas, ci::NoPref}},
        {"condicion del grupo (-10)", condicion, {ci::Colocadas}},
    };
    for (const auto &c : casos) EXPECT_EQ(InformesDe(c.sesion), c.informes) << c.nombre;

    ASSERT_TRUE(RellenarInforme(ci::Libres));
    EXPECT_EQ(Columna(ci::Libres, "DIAHORA"), std::vector<std::string>{"......."});
    EXPECT_EQ(Columna(ci::Libres, "PROFR"), std::vector<std::string>{"EVA"});
    EXPECT_EQ(Columna(ci::Libres, "POSICION"), std::vector<std::string>{std::to_string(reasignada)});
}

// In a five-day week a subject with 3 weekly sessions is tested with strictness 1 (broken by
// three days in a row), one with 2 with strictness 2 (broken by a session on a neighbouring day);
// with 1 or 4 it is never listed.
TEST_F(Informes, LaAlternanciaSeExigeSegunLasSesionesSemanales)
{
    const int lunes = Puesta(LEN1A, Celda(0, 3));
    const int martes = Puesta(LEN1A, Celda(1, 3));
    const struct {
        int semanales;
        std::vector<int> listadas;
    } dosDias[] = {{1, {}}, {2, {lunes, martes}}, {3, {}}, {4, {}}};
    for (const auto &c : dosDias) {
        AuxLineasAsig[LEN1A].SesionesSemana = c.semanales;
        EXPECT_EQ(SesionesDeInforme(ci::NoAlter), c.listadas) << c.semanales;
    }
    const int miercoles = Puesta(LEN1A, Celda(2, 3));
    AuxLineasAsig[LEN1A].SesionesSemana = 3;
    EXPECT_EQ(SesionesDeInforme(ci::NoAlter), (std::vector<int>{lunes, martes, miercoles}));
}

TEST_F(Informes, LosTextosDeUnaFila)
{
    // Three one-hour units are listed once, as a session of three hours.
    const int tres = Sesion(LEN1A, 3);
    EXPECT_EQ(SesionesDeInforme(ci::SinColocar), std::vector<int>{tres});
    EXPECT_EQ(FilaInforme(tres).SESION, "3.0");
    EXPECT_EQ(FilaInforme(tres).DIAHORA, ".......");
    EXPECT_EQ(FilaInforme(tres).TIPO, "T");

    // A line without a connection leaves the connection fields empty; one with it names it.
    const TFilaInforme mat = FilaInforme(Sesion(MAT1A));
    EXPECT_EQ(mat.ASIG, "MAT");
    EXPECT_EQ(mat.PROF, "ANA");
    EXPECT_EQ(mat.GRUP, "1A");
    EXPECT_EQ(mat.AULA, "AU1");
    EXPECT_EQ(mat.CON + mat.CONFLEX + mat.NIVELCON + mat.PROFR + mat.GRUPR + mat.AULAR, "");
    EXPECT_EQ(FilaInforme(Sesion(EF1A)).CON, "1");

    // The '*' teacher shows the chosen one, or nothing.
    const int ingles = Sesion(ING1A);
    EXPECT_EQ(FilaInforme(ingles).PROF, "");
    Sesiones[ingles].ProfeElegido = EVA;
    EXPECT_EQ(FilaInforme(ingles).PROF, "EVA");

    // The second half of the fourth hour of the second day.
    UsarMediasHoras = 1;
    const int media = Sesion(MAT1B);
    Sesiones[media].Longitud = 1;
    Sesiones[media].Inicio = 1 * NumHoras * 2 + 7;
    EXPECT_EQ(FilaInforme(media).DIAHORA, "Martes (4.5)");
    EXPECT_EQ(FilaInforme(media).SESION, "0.5");
    Sesiones[media].Inicio = LIBRE;
    UsarMediasHoras = 0;
}

// A long day name with a two-digit hour and a long session reach the table whole.
TEST_F(Informes, UnDiaLargoYUnaHoraDeDosCifrasCabenEnLaTabla)
{
    NumHoras = 12;
    std::strcpy(NombresDias[3], "Jueves de la semana1");   // 20 characters
    const int s = Sesion(MAT1A);
    Sesiones[s].Inicio = 3 * NumHoras * 2 + 18;
    Sesiones[s].Longitud = 127;
    ASSERT_TRUE(RellenarInforme(ci::Colocadas));
    EXPECT_EQ(Columna(ci::Colocadas, "DIAHORA"), std::vector<std::string>{"Jueves de la semana1 (10.0)"});
    EXPECT_EQ(Columna(ci::Colocadas, "SESION"), std::vector<std::string>{"63.5"});
    Sesiones[s].Inicio = LIBRE;
}

// The half-hours option changed with a timetable in memory: until the sessions are rebuilt from
// the data, each is still laid in units of the old option. Its report row and its description
// show its true length meanwhile, as Coloc.DBF keeps it for the prints of the list.
TEST_F(Informes, LaDuracionNoCambiaAlCambiarLasMediasHoras)
{
    for (const int mediasAntes : {1, 0}) {
        UsarMediasHoras = mediasAntes;
        const int u = CeldasUnidad();
        // A lesson of `horas` hours of a line as the rebuild lays it: one member per unit.
        const auto leccion = [&](int linea, int horas, int celda) {
            const int primero = UltimaSesion + 1;
            const short miembros = static_cast<short>(horas * 2 / u);
            for (short p = 0; p < miembros; ++p) Anillo({{linea, u, 0, p, miembros}});
            for (short p = 0; p < miembros; ++p)
                Sesiones[primero + p].Siguiente = p + 1 < miembros ? primero + p + 1 : primero;
            EXPECT_EQ(ColocarAnillo(primero, celda), 1) << mediasAntes;
            return primero;
        };
        const int una = leccion(MAT1A, 1, Celda(2, 0));
        const int dos = leccion(LEN1B, 2, Celda(3, 2));
        TParametrosGenerales p = ParametrosActuales();
        p.UsarMediasHoras = 1 - mediasAntes;
        ASSERT_EQ(AceptarParametrosGenerales(p), ParaGenAceptado) << mediasAntes;
        ASSERT_EQ(UsarMediasHoras, 1 - mediasAntes);

        ASSERT_TRUE(RellenarInforme(ci::Colocadas));
        EXPECT_EQ(Columna(ci::Colocadas, "SESION"), (std::vector<std::string>{"1.0", "2.0"})) << mediasAntes;
        EXPECT_EQ(Columna(ci::Colocadas, "DIAHORA"),
                  (std::vector<std::string>{"Mi\xE9rcoles (1.0)", "Jueves (3.0)"})) << mediasAntes;
        DescribirSesion(una);
        EXPECT_STREQ(DescSesionEditada.Duracion, "1") << mediasAntes;
        DescribirSesion(dos);
        EXPECT_STREQ(DescSesionEditada.Duracion, "2") << mediasAntes;

        // Taken out in the units they were laid in.
        UsarMediasHoras = mediasAntes;
        for (int s = 0; s <= UltimaSesion; ++s) QuitarAnillo(s);
    }
    DescribirSesion(-1);
    UsarMediasHoras = 0;
}

TEST_F(Informes, UnaSegundaRecargaNumeraDeNuevoDesdeUno)
{
    Sesion(MAT1A);
    Sesion(LEN1A);
    Sesion(ING1B);
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(RellenarInforme(ci::SinColocar));
        EXPECT_EQ(Columna(ci::SinColocar, "NUM"), (std::vector<std::string>{"1", "2", "3"})) << vez;
        EXPECT_EQ(Columna(ci::SinColocar, "ASIG"), (std::vector<std::string>{"MAT", "LEN", "ING"})) << vez;
    }
    EXPECT_FALSE(RellenarInforme("otra"));
    AnadirFilaInforme(ci::InfoProf, 0, 0);
    EXPECT_EQ(TablaDeInforme(ci::InfoProf)->RecordCount(), 0);
}

TEST_F(Informes, UnClicEnElTituloOrdenaYLoPoneEnRojo)
{
    Puesta(MAT1A, Celda(0, 0));
    Puesta(MAT1A, Celda(1, 0));   // ANA: two hours; LUIS: three; EVA: none
    Puesta(LEN1A, Celda(0, 2));
    Puesta(LEN1A, Celda(1, 2));
    Puesta(LEN1A, Celda(2, 2));
    ASSERT_TRUE(RellenarInforme(ci::InfoProf));
    EXPECT_EQ(Columna(ci::InfoProf, "PROF"), (std::vector<std::string>{"ANA", "LUIS", "EVA"}));
    EXPECT_TRUE(OrdenarInformePorTitulo(ci::InfoProf, "PUESTAS"));
    EXPECT_EQ(Columna(ci::InfoProf, "PROF"), (std::vector<std::string>{"LUIS", "ANA", "EVA"}));
    EXPECT_EQ(ClaveOrdenInforme, "TablaInfoProfPUESTAS");
    EXPECT_TRUE(TituloOrdenado(ci::InfoProf, "puestas"));
    EXPECT_FALSE(TituloOrdenado(ci::InfoProf, "HUECOS"));
    EXPECT_FALSE(TituloOrdenado(ci::ProfDisp, "PUESTAS"));

    // Fields of profdisp without an index change nothing.
    ASSERT_TRUE(RellenarInforme(ci::ProfDisp));
    for (const char *campo : {"L9", "V12", "S1", "D3"}) {
        EXPECT_FALSE(OrdenarInformePorTitulo(ci::ProfDisp, campo)) << campo;
        EXPECT_EQ(TablaDeInforme(ci::ProfDisp)->IndexName(), "NUM") << campo;
    }
    EXPECT_EQ(ClaveOrdenInforme, "TablaInfoProfPUESTAS");
    EXPECT_TRUE(OrdenarInformePorTitulo(ci::ProfDisp, "L1"));

    // A refill goes back to NUM order, and the title clicked is no longer red; a refill of
    // another report leaves it red.
    ASSERT_TRUE(RellenarInforme(ci::SinColocar));
    EXPECT_TRUE(OrdenarInformePorTitulo(ci::SinColocar, "ASIG"));
    ASSERT_TRUE(RellenarInforme(ci::Colocadas));
    EXPECT_TRUE(TituloOrdenado(ci::SinColocar, "ASIG"));
    ASSERT_TRUE(RellenarInforme(ci::SinColocar));
    EXPECT_EQ(TablaDeInforme(ci::SinColocar)->IndexName(), "NUM");
    EXPECT_FALSE(TituloOrdenado(ci::SinColocar, "ASIG"));
}

TEST_F(Informes, TitulosDeLasColumnas)
{
    for (std::string_view k : {ci::SinColocar, ci::Fijas, ci::InfoProf, ci::ProfDisp}) ASSERT_TRUE(RellenarInforme(k));
    UsarConexFlexibles = 0;
    TitulosInformesTablas();
    TTabla *sin = TablaDeInforme(ci::SinColocar);
    EXPECT_EQ(sin->FieldByName("PROFR")->DisplayLabel, "Prof.~Reasig");
    EXPECT_EQ(sin->FieldByName("CON")->DisplayLabel, "Conexi\xF3n");
    EXPECT_EQ(sin->FieldByName("NIVELCON")->DisplayLabel, "Nivel~Conexion");
    EXPECT_EQ(sin->FieldByName("DIAHORA")->DisplayLabel, "Dia (Hora)");
    EXPECT_FALSE(sin->FieldByName("CONFLEX")->Visible);
    EXPECT_FALSE(sin->FieldByName("NIVELCON")->Visible);
    EXPECT_FALSE(sin->FieldByName("POSICION")->Visible);
    EXPECT_EQ(TablaDeInforme(ci::InfoProf)->FieldByName("MAXMIN")->DisplayLabel, "Cumple Max/Min.Ses.Prof");
    EXPECT_EQ(TablaDeInforme(ci::ProfDisp)->FieldByName("NOMPROF")->DisplayLabel, "Nombre");

    // With a 5 x 6 week only L1..V6 of profdisp show.
    TTabla *disp = TablaDeInforme(ci::ProfDisp);
    std::vector<std::string> visibles;
    for (int c = 0; c < disp->FieldCount(); ++c)
        if (disp->Fields(c)->Visible) visibles.push_back(disp->Fields(c)->FieldName());
    std::vector<std::string> esperados = {"NUM", "PROF", "NOMPROF"};
    for (const char *d : {"L", "M", "X", "J", "V"})
        for (int h = 1; h <= 6; ++h) esperados.push_back(d + std::to_string(h));
    EXPECT_EQ(visibles, esperados);

    UsarConexFlexibles = 1;
    {
        IdiomaDePrueba idioma({{"SReasig", "Reassigned"}, {"SConexion", "Link"}});
        TitulosInformesTablas();
        for (const char *campo : {"PROFR", "GRUPR", "AULAR"})
            EXPECT_EQ(sin->FieldByName(campo)->DisplayLabel.substr(sin->FieldByName(campo)->DisplayLabel.find('~')),
                      "~Reassigned") << campo;
        EXPECT_EQ(TablaDeInforme(ci::Fijas)->FieldByName("PROFR")->DisplayLabel, "Prof.~Reassigned");
        EXPECT_EQ(sin->FieldByName("CON")->DisplayLabel, "Link");
        EXPECT_EQ(sin->FieldByName("NIVELCON")->DisplayLabel, "Nivel~Link");
        EXPECT_TRUE(sin->FieldByName("CONFLEX")->Visible);
        EXPECT_EQ(TitulosBusqueda().profes, "Lista de profesores");
    }
    UsarConexFlexibles = 0;
}

} // namespace
