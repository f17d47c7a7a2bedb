// The export command "&Exportar" in the main window, with the program's data frame and the
// project's fake converter acting as a school-management system with a store of its own: a
// school imported from it, a teacher added, a timetable generated, exported and imported again.
#include "programa/gui/ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"
#include "comun/gui/encolado.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "comun/semilla_gen_fija.h"
#include "intercambio/exportacion.h"
#include "intercambio/gui/FormAsistenteExportar.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/transformadores.h"
#include "marcos_falsos.h"
#include "motor/colocacion.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "programa/FormParaGen.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The converter of "Séneca", in both wizards.
constexpr int ItemImportar = 9, ItemExportar = 8;
constexpr char Convertidor[] = "TransDoviraSeneca";

class ExportarDatos : public VentanaConModulo {
protected:
    TMainForm &AbrirConConvertidor()
    {
        TMainForm &v = AbrirConModulo();
        marcos.Soluc = [](TMainForm *d) -> TMarcoSolucBase * { return new MarcoSolucFalso(d); };
        dtemp = carpeta / "DTEMP";
        ::mkdir(dtemp.c_str(), 0700);
        fs::create_directories(carpeta / "trans");
        fs::remove(fs::path(carpeta / "trans") / Convertidor);
        fs::create_symlink(TRANSFORMADOR_FALSO, fs::path(carpeta / "trans") / Convertidor);
        ArchivoIni(carpeta / "Seltavio.ini").EscribirCadena("Transformadores", "CarpetaTransformadores", "trans");
        ArchivoIni(archivos::Unir(dtemp, "control.ini")).EscribirCadena("Control", "Accion", "gestion");
        TAsistenteTransformador::IntervaloSondeo = 10;
        return v;
    }

    // The management system's own school: two groups, three teachers, two rooms, five lines, and
    // the names of two days and three hours.
    void SembrarGestion()
    {
        const std::string g = archivos::Unir(dtemp, "gestion");
        fs::create_directories(g);
        EscribirTabla(g, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}),
                      {{"Matem\xE1ticas", "MAT", "MATES"}, {"Lengua", "LEN", "LENGUA"}, {"Ingl\xE9s", "ING", "INGLES"}});
        EscribirTabla(g, "GRUPOST", CamposTexto({"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}),
                      {{"1A", "D", "ESO", "1", "A"}, {"1B", "D", "ESO", "1", "B"}});
        EscribirTabla(g, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}),
                      {{"ANA", "Ana", "Ciencias"}, {"LUIS", "Luis", "Letras"}, {"EVA", "Eva", "Idiomas"}});
        EscribirTabla(g, "AULAT", CamposTexto({"ABREV", "NOMBRE", "EDIFICIO"}), {{"AU1", "Aula 1", "A"}, {"AU2", "Aula 2", "A"}});
        EscribirTabla(g, "ASIGT", CamposTexto({"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"}),
                      {{"MAT", "ANA", "1A", "AU1", "3", "111"},
                       {"MAT", "ANA", "1B", "AU2", "3", "111"},
                       {"LEN", "LUIS", "1A", "AU1", "2", "11"},
                       {"LEN", "LUIS", "1B", "AU2", "2", "2"},
                       {"ING", "EVA", "1A", "AU2", "2", "11"}});
        EscribirTabla(g, "DIASHORAST",
                      CamposTexto({"DIA", "HORA", "DIHO", "TEXTODIA", "TEXTOHOR", "HORADESDE", "HORAHASTA", "MINUTOS"}),
                      {{"1", "1", "11", "Lunes", "Primera", "08:00", "09:00", "60"},
                       {"1", "2", "12", "Lunes", "Segunda", "09:00", "10:00", "60"},
                       {"2", "3", "23", "Martes", "Tercera", "10:00", "11:00", "60"}});
    }

    // The import wizard on the management system's item, then the general parameters accepted.
    std::unique_ptr<GuionDialogos> GuionImportar()
    {
        std::deque<std::function<void(QWidget *)>> pasos;
        pasos.push_back([](QWidget *w) {
            auto *a = qobject_cast<TFormAsistenteImportarDatos *>(w);
            ASSERT_NE(a, nullptr);
            a->SetItemIndex(ItemImportar);
            a->BSiguiente->click();
        });
        pasos.push_back([](QWidget *) { Componente<QPushButton>(*FormParaGen, "BOK")->click(); });
        return std::make_unique<GuionDialogos>(std::move(pasos));
    }

    // The export wizard on the management system's item (-1: Cerrar at once).
    std::unique_ptr<GuionDialogos> GuionExportar(int item = ItemExportar)
    {
        std::deque<std::function<void(QWidget *)>> pasos;
        pasos.push_back([this, item](QWidget *w) {
            auto *a = qobject_cast<TFormAsistenteExportar *>(w);
            ASSERT_NE(a, nullptr);
            ++asistentesExportar;
            if (item < 0) {
                a->BCerrar->click();
                return;
            }
            a->SetItemIndex(item);
            a->BSiguiente->click();
        });
        return std::make_unique<GuionDialogos>(std::move(pasos));
    }

    // "PonerTodas" from the menu: the dialog's Generar pressed again at every pause, then Salir.
    // The run's seed is fixed: the school is solved the same way on every test run.
    void Generar(TMainForm &v)
    {
        TMotorColocacion motor;
        SemillaGenFija semilla;
        bool visto = false;
        QTimer espera;
        espera.setInterval(5);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto *f = qobject_cast<TFormGenerar *>(QApplication::activeModalWidget());
            if (!f || visto) return;
            visto = true;
            espera.stop();
            EnEvento("running the generation dialog", [&] {
                TControlGenerar &d = f->Control();
                d.EdTiempoParada = 0;
                d.BGenerarClick();
                for (int i = 0; i < 50 && !d.Cerrado && EstadoGen == GenParar &&
                                d.labTextoGen.find("F I N") == std::string::npos;
                     ++i)
                    d.BGenerarClick();
                QTest::mouseClick(Componente<QPushButton>(*f, "BSalir"), Qt::LeftButton);
            });
        });
        espera.start();
        v.Componente<QAction>("MPonerTodas")->trigger();
        ASSERT_TRUE(visto);
    }

    bool ConvertidorArrancado() const { return archivos::Existe(archivos::Unir(dtemp, "recibido.ini")); }

    std::string dtemp;
    int asistentesExportar = 0;
};

// What an import put into the data set, to compare two imports.
struct Importado {
    std::vector<std::string> nombres, grupos, profes, aulas, lineas, dias, horas;
    bool operator==(const Importado &) const = default;
};

Importado LeerImportado()
{
    Importado i;
    for (int k = 0; k < NumNomAsig; ++k)
        i.nombres.push_back(std::string(NomAsigs[k].ABREV) + "|" + NomAsigs[k].NOMBRE + "|" + NomAsigs[k].ABREV8);
    for (int k = 0; k < NumGrupos; ++k)
        i.grupos.push_back(std::string(Grupos[k].ABREV) + "|" + Grupos[k].NIVEL + Grupos[k].CURSO + Grupos[k].GRUPO);
    for (int k = 0; k < NumProfes; ++k) i.profes.push_back(std::string(Profes[k].ABREV) + "|" + Profes[k].NOMBRE);
    for (int k = 0; k < NumAulas; ++k) i.aulas.push_back(std::string(Aulas[k].ABREV) + "|" + Aulas[k].NOMBRE);
    for (int k = 0; k < NumLineasAsig; ++k) {
        const TLineaAsig &l = LineasAsig[k];
        i.lineas.push_back(std::string(l.ASIG) + l.GRUP + l.PROF + l.AULA + "|" + l.NHORAS + "|" + l.SESI);
    }
    for (int d = 0; d < 2; ++d) i.dias.push_back(NombresDias[d]);
    for (int p = 0; p < 6; p += 2)
        i.horas.push_back(std::string(FilasHoras[p].Texto) + "|" + FilasHoras[p].Inicio + "|" + FilasHoras[p].Minutos);
    return i;
}

using FilaHorario = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

} // namespace

TEST_F(ExportarDatos, ImportarAnadirGenerarExportarEImportarOtraVez)
{
    TMainForm &v = AbrirConConvertidor();
    SembrarGestion();
    {
        auto guion = GuionImportar();
        v.MImportarDatosClick();
    }
    ASSERT_EQ(NumLineasAsig, 5);
    const Importado primera = LeerImportado();
    ASSERT_EQ(primera.profes.size(), 3u);
    EXPECT_EQ(primera.dias[1], "Martes");

    // A teacher added in the data frame, the import's name protection turned off first.
    ImpedirCambiarNombres = 0;
    TTabla &prof = dm->TablaProf;
    ASSERT_TRUE(prof.Active());
    // The new record is posted with its defaults at once, as the data frame's "add" does.
    ASSERT_TRUE(prof.Append());
    ASSERT_TRUE(prof.Edit());
    prof.FieldByName("ABREV")->SetAsString("NUE");
    prof.FieldByName("NOMBRE")->SetAsString("Nuevo");
    ASSERT_TRUE(prof.Post());

    Generar(v);
    ASSERT_EQ(HaySolucion, 1);
    int sesiones = 0, colocadas = 0;
    std::vector<FilaHorario> esperado;
    for (int s = 0; s <= UltimaSesion; ++s) {
        const TSesion &x = Sesiones[s];
        if (!LineaReal(x.Linea)) continue;
        ++sesiones;
        if (x.Inicio < 0) continue;
        ++colocadas;
        char hora[16];
        std::snprintf(hora, sizeof hora, "%g", (x.Inicio % (2 * NumHoras) + 2) / 2.0);
        esperado.emplace_back(NomAsigs[x.NomAsig].ABREV, std::to_string(x.Inicio / (2 * NumHoras) + 1), hora,
                              Profes[ProfeEfectivo(x)].ABREV, Grupos[GrupoEfectivo(x)].ABREV,
                              Aulas[AulaEfectivaEnUso(x)].ABREV);
    }
    ASSERT_GE(sesiones, 11);
    ASSERT_EQ(colocadas, sesiones) << "the tiny school is solved";

    mensajes.preguntas.clear();   // the run's questions
    {
        auto guion = GuionExportar();
        v.MExportarClick();
        ASSERT_TRUE(guion->Terminado());
    }
    EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas.back().texto;
    // The program's own tables went to Export, and the converter took the timetable.
    EXPECT_EQ(Columna(archivos::Unir(carpeta.Ruta(), "Export"), "Soluc.dbf", "ASIG").size(), static_cast<size_t>(sesiones));
    EXPECT_EQ(ArchivoIni(archivos::Unir(dtemp, "recibido.ini")).LeerCadena("Recibido", "Argumentos", "").substr(0, 9),
              "importar|");
    const std::string almacen = archivos::Unir(dtemp, "gestion");
    std::vector<FilaHorario> horario;
    {
        const auto c = [&](const char *campo) { return Columna(almacen, "HORARIO.DBF", campo); };
        const auto asig = c("ASIG"), dia = c("DIA"), hora = c("HORA"), prof = c("PROF"), grupo = c("CODGRUPO"),
                   aula = c("AULA");
        for (size_t k = 0; k < asig.size(); ++k)
            if (dia[k] != "0") horario.emplace_back(asig[k], dia[k], hora[k], prof[k], grupo[k], aula[k]);
    }
    std::sort(esperado.begin(), esperado.end());
    std::sort(horario.begin(), horario.end());
    EXPECT_EQ(horario, esperado);

    // The store now knows the new teacher; a second import brings it back with everything else.
    mensajes.Responder(IDNO);   // the data set in memory is not saved
    {
        auto guion = GuionImportar();
        v.MImportarDatosClick();
    }
    Importado esperada = primera;
    esperada.profes.push_back("NUE|Nuevo");
    EXPECT_EQ(LeerImportado(), esperada);
}

// A file that cannot be written stops the export before the wizard: no converter runs on tables
// left stale or half written.
TEST_F(ExportarDatos, UnArchivoQueNoSeEscribeDetieneLaExportacionAntesDelConvertidor)
{
    struct Caso {
        const char *nombre;
        const char *archivo;     // made a plain file, in place of a folder
        const char *enMensaje;
    };
    const Caso casos[] = {{"carpeta Export", "Export", "Export"}, {"carpeta de intercambio", "DTEMP", "DTEMP"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TMainForm &v = AbrirConConvertidor();
        fs::remove_all(carpeta / c.archivo);
        std::ofstream(carpeta / c.archivo) << "no es una carpeta";
        mensajes.preguntas.clear();
        asistentesExportar = 0;
        auto guion = GuionExportar();
        v.MExportarClick();
        ASSERT_TRUE(EsperarLoEncolado());   // a wizard left for later would be up by now
        EXPECT_EQ(asistentesExportar, 0);
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_NE(mensajes.preguntas[0].texto.find(c.enMensaje), std::string::npos) << mensajes.preguntas[0].texto;
        fs::remove(carpeta / c.archivo);
    }
}

TEST_F(ExportarDatos, SinElegirSistemaSeEscribeTodoYNoCorreConvertidor)
{
    TMainForm &v = AbrirConConvertidor();
    auto guion = GuionExportar(-1);
    v.MExportarClick();
    EXPECT_EQ(asistentesExportar, 1);
    EXPECT_TRUE(archivos::Existe(archivos::Unir(dtemp, "SOLUC.DBF")));
    EXPECT_TRUE(archivos::Existe(archivos::Unir(carpeta / "Export", "Soluc.dbf")));
    EXPECT_FALSE(ConvertidorArrancado());
    EXPECT_EQ(dm->TablaSoluc.DatabaseName(), dtemp) << "the solution table stays bound to the last target";
}
