// Opening a data set older than 'H' from the menu: its solution file, the new solution and the
// save of the result in the current format.
#include "ventana_fixture.h"

#include "comun/archivo_antiguo.h"
#include "motor/avisos.h"
#include "motor/conexiones.h"
#include "motor/invariantes.h"
#include "principal/archivodatos.h"
#include "principal/registros.h"

#include <QAction>

#include <filesystem>
#include <fstream>

namespace {

// Two subject names, two groups, two teachers, two rooms and two lines of a version-'D' file.
antiguo::Datos Curso()
{
    antiguo::Datos d;
    d.nombres = {{"Matematicas", "MAT", "MATE"}, {"Lengua", "LEN", "LENG"}};
    d.grupos = {{10, "", "1A", 30, "", "", ""}, {20, "", "1B", 30, "", "", ""}};
    d.profes = {{10, "Ana", "ANA", 5 + 256, "Ciencias", "", ""}, {20, "Luis", "LUIS", 5 + 256, "Letras", "", ""}};
    d.aulas = {{10, "Aula 1", "AU1", 30, "A", "", ""}, {20, "Aula 2", "AU2", 30, "A", "", ""}};
    antiguo::Linea mat, len;
    mat.asig = "MAT", mat.grup = "1A", mat.prof = "ANA", mat.aula = "AU1", mat.nhoras = "2", mat.sesi = "11";
    len.asig = "LEN", len.grup = "1B", len.prof = "LUIS", len.aula = "AU2", len.nhoras = "2", len.sesi = "2";
    d.lineas = {mat, len};
    return d;
}

antiguo::Sesion S(const char *asig, const char *grup, const char *prof, const char *aula,
                  int inicio, int longitud)
{
    antiguo::Sesion s;
    s.asig = asig, s.grup = grup, s.prof = prof, s.aula = aula;
    s.inicio = inicio, s.longitud = longitud;
    return s;
}

// The arrays and placements, as bytes.
std::string Estado()
{
    std::string s = std::to_string(NumDias) + "x" + std::to_string(NumHoras) + "|" +
                    std::to_string(UltimaSesion) + "|";
    for (int i = 0; i < NumNomAsig; ++i) s += registros::Codificar(NomAsigs[i]).Bytes();
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 2; ++i) {
            s += registros::Codificar(arr[i]).Bytes();
            s.append(reinterpret_cast<const char *>(arr[i].Ocupacion), 280 * sizeof(int));
        }
    for (int i = 0; i < NumLineasAsig; ++i) s += registros::Codificar(LineasAsig[i]).Bytes();
    for (int k = 0; k <= UltimaSesion; ++k) s += registros::Codificar(Sesiones[k]).Bytes();
    for (int i = 0; i < NumTextosLibres; ++i) s += registros::Codificar(TextosLibres[i]).Bytes();
    return s;
}

class SolucAntiguaVentana : public VentanaPrueba {
protected:
    void Preparar()
    {
        Poner("CURSO.DAT", antiguo::ArchivoDatos('D', Curso()));
        Sesion0.siguiente = 0;
        antiguo::Sesion s1 = S("MAT", "1A", "ANA", "AU1", 6, 2);
        s1.siguiente = 1;
        antiguo::Sesion s2 = S("LEN", "1B", "LUIS", "AU2", 0, 4);
        s2.siguiente = 2;
        Poner("CURSO.R01", antiguo::ArchivoSoluc('D', {Sesion0, s1, s2}, "Plan"));
        antiguo::TextoLibre t;
        t.inicio = 12;
        t.grupo = "1A";
        t.lineas[0] = "Tutoria";
        Poner("CURSO.T01", antiguo::ArchivoTextos('D', {t}));
    }
    void Poner(const std::string &nombre, const std::string &bytes)
    {
        std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
    }
    // Opens CURSO.DAT from the menu; the solution dialog answers `soluc` ("" cancels).
    void AbrirCurso(TMainForm &v, const std::string &soluc)
    {
        const std::size_t antes = dialogos.archivos.size();
        dialogos.ResponderArchivo(carpeta / "CURSO.DAT");
        dialogos.ResponderArchivo(soluc.empty() ? soluc : carpeta / soluc);
        v.FileOpen();
        ASSERT_EQ(dialogos.archivos.size(), antes + 2) << "the data set's dialog, then the solution's";
    }
    // The filters of every solution dialog asked so far.
    std::vector<QString> FiltrosSoluc() const
    {
        std::vector<QString> r;
        for (const PeticionArchivo &p : dialogos.archivos)
            if (p.filtros.value(0).contains(QStringLiteral(".R?\?"))) r.push_back(p.filtros[0]);
        return r;
    }

    antiguo::Sesion Sesion0 = S("MAT", "1A", "ANA", "AU1", 0, 2);
};

TEST_F(SolucAntiguaVentana, AbrirLeeSuSolucionYGuardadoSeReabreIgual)
{
    Preparar();
    TMainForm &v = Abrir();
    AbrirCurso(v, "curso.r01");   // the name's case does not matter
    // The data set's name in the caption, and any letter case of it in the pattern.
    ASSERT_EQ(FiltrosSoluc().size(), 1u);
    EXPECT_EQ(FiltrosSoluc()[0], QStringLiteral("Archivos de soluciones de Dovira "
                                                "(CURSO.R?\? CURSO.r?\? curso.R?\? curso.r?\?)"));
    EXPECT_EQ(dialogos.archivos.back().carpeta, QString::fromStdString(carpeta.Ruta()));
    EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas[0].texto;
    EXPECT_EQ(HaySolucion, 1);
    ASSERT_EQ(UltimaSesion, 2);
    EXPECT_EQ(Sesiones[1].Inicio, 6);
    EXPECT_EQ(Profes[0].Ocupacion[7], 1);
    EXPECT_EQ(Aulas[1].Ocupacion[3], 2);
    ASSERT_EQ(NumTextosLibres, 1);
    EXPECT_STREQ(TextosLibres[0].Texto[0], "Tutoria");
    EXPECT_TRUE(ComprobarOcupacion().empty());

    const std::string leido = Estado();
    ASSERT_EQ(EscribirArchivoDatos((carpeta / "NUEVO.DAT").c_str()), 1);
    VaciarSolucion(1);
    VaciarDatos();
    dialogos.ResponderArchivo(carpeta / "NUEVO.DAT");
    v.FileOpen();
    EXPECT_EQ(FirmaArchivo[8], 'L');
    EXPECT_EQ(Estado(), leido);
    EXPECT_EQ(FiltrosSoluc().size(), 1u) << "a current file asks for no solution file";
}

TEST_F(SolucAntiguaVentana, UnNombreOExtensionAjenosNoLeenNadaYSeOfreceUnaSolucionNueva)
{
    struct Caso {
        const char *elegido, *mensaje;
        int respuesta;   // to "SSolucEliminada"
    } casos[] = {
        {"OTRO.R01", "El nombre del fichero 'soluci\xF3n', debe ser el mismo que el del fichero 'datos'.", IDNO},
        {"CURSO.X01", "La primera letra de la extensi\xF3n debe ser 'R'", IDNO},
        {"", nullptr, IDYES},
    };
    Preparar();
    Poner("OTRO.R01", antiguo::ArchivoSoluc('D', {Sesion0}));
    Poner("CURSO.X01", antiguo::ArchivoSoluc('D', {Sesion0}));
    TMainForm &v = Abrir();
    // The data-entry checks read the working tables, which no data frame fills here; the error
    // rows still reach the program's error table.
    struct SinErrores : Instalada<ComprobadorDatos> {
        explicit SinErrores(ComprobadorDatos *tabla) : tabla_(tabla) {}
        void AnadirError(const std::string &texto, const std::string &tabla, int linea, int item) override
        {
            if (tabla_) tabla_->AnadirError(texto, tabla, linea, item);
        }
        void AvisarError(const std::string &texto, const std::string &tabla, int linea, int item) override
        {
            if (tabla_) tabla_->AvisarError(texto, tabla, linea, item);
        }
        void VaciarErrores() override { HayErrores = 0; }
        bool ComprobarDatosEntrada() override { return false; }
        bool RenumerarTablaAsig() override { return AsignaClaves() != 0; }
        ComprobadorDatos *tabla_;
    } comprobador(Instalado<ComprobadorDatos>());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.elegido);
        mensajes.preguntas.clear();
        mensajes.Responder(c.respuesta);
        if (c.mensaje) mensajes.Responder(c.respuesta);
        AbrirCurso(v, c.elegido);
        std::size_t n = 0;
        if (c.mensaje) {
            ASSERT_GE(mensajes.preguntas.size(), 1u);
            EXPECT_EQ(mensajes.preguntas[n++].texto, c.mensaje);
        }
        ASSERT_EQ(mensajes.preguntas.size(), n + 1);
        EXPECT_EQ(mensajes.preguntas[n].texto, "La soluci\xF3n actual ser\xE1 eliminada. \xBF"
                                               "Continuar?");
        EXPECT_EQ(HaySolucion, c.respuesta == IDYES ? 1 : 0);
    }
    // Yes built a solution with every session unplaced.
    EXPECT_GE(UltimaSesion, 2);
    for (int k = 0; k <= UltimaSesion; ++k) EXPECT_EQ(Sesiones[k].Inicio, LIBRE) << k;
}

TEST_F(SolucAntiguaVentana, SolucionNuevaConUnGuardadoFallidoNoCambiaNada)
{
    Preparar();
    TMainForm &v = Abrir();
    AbrirCurso(v, "CURSO.R01");
    ASSERT_EQ(HaySolucion, 1);
    const std::string antes = Estado();
    struct Caso {
        const char *ruta;
        std::deque<int> respuestas;
        const char *ultima;   // the last question asked
    } casos[] = {
        // Yes to save, but the folder does not exist: the save fails.
        {"no/existe/CURSO.DAT", {IDYES}, "Imposible abrir archivo."},
        // Yes to save an anonymous data set, then No to keeping its name: declined.
        {"anonimo.dat", {IDYES, IDNO}, "Es recomendable guardar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ruta);
        RutaDatos = carpeta / c.ruta;
        DatosModificados = 1;
        mensajes.preguntas.clear();
        for (int r : c.respuestas) mensajes.Responder(r);
        v.NuevaSolucClick();
        ASSERT_FALSE(mensajes.preguntas.empty());
        EXPECT_NE(mensajes.preguntas.back().texto.find(c.ultima), std::string::npos)
            << mensajes.preguntas.back().texto;
        EXPECT_FALSE(mensajes.Pregunto("eliminada"));
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(DatosModificados, 1);
    }
    // No to saving goes on to the question of the new solution; No there keeps it all.
    mensajes.preguntas.clear();
    mensajes.Responder(IDNO);
    mensajes.Responder(IDNO);
    v.Componente<QAction>("MNuevaSol")->trigger();
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_NE(mensajes.preguntas[1].texto.find("eliminada"), std::string::npos);
    EXPECT_EQ(Estado(), antes);
}

} // namespace
