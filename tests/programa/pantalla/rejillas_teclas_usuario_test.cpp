// The grids outside the data frame's main pages typed into on a real display, each with the keys
// that leave a line: Insert with a cell editor open, Down on the last line, Up, Tab on a line's
// last cell; and Ctrl+Delete with a cell editor open, which deletes a word of the text and leaves
// no line. One table of grid x key: the line left keeps what was typed, stored where it belongs,
// and the line arrived at is the one the key leads to (a new line empty and current), and what is
// typed next lands there.
//
// Grids whose lines the user adds (the templates' two grids, the departments' lines) get a new
// line from Insert and from Down or Tab at the end; the fixed lists (the language file's texts,
// the day names printed on timetables) keep their lines and their keyboard on the last line.
// The templates' courses, above their grid, take a new course by Ctrl+N from their fields.
#include "datos/pantalla/marco_en_pantalla.h"

#include "comun/fila_tabla.h"
#include "comun/gui/componente.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/plantillas.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "motor/traducir.h"
#include "principal/config.h"
#include "programa/FormCambioIdioma.h"
#include "programa/FormCambioIdioma2.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace usuario;

namespace {

enum class Rejilla { PlantillaNombres, PlantillaCursos, Departamentos, Idioma, DiasImpresos };
enum class Accion { Insertar, BajarEnLaUltima, Subir, TabEnLaUltimaCelda, CtrlSuprConEditor };

struct Caso {
    Rejilla rejilla;
    Accion accion;
};

std::string Nombre(const ::testing::TestParamInfo<Caso> &i)
{
    static const char *rejillas[] = {"PlantillaNombres", "PlantillaCursos", "Departamentos", "Idioma", "DiasImpresos"};
    static const char *acciones[] = {"Insertar", "BajarEnLaUltima", "Subir", "TabEnLaUltimaCelda", "CtrlSuprConEditor"};
    return std::string(rejillas[int(i.param.rejilla)]) + "_" + acciones[int(i.param.accion)];
}

using ValoresColumna = std::vector<std::string>;

ValoresColumna Ordenada(ValoresColumna l)
{
    std::sort(l.begin(), l.end());
    return l;
}

void Escribir(const std::filesystem::path &ruta, const std::string &contenido)
{
    std::ofstream(ruta, std::ios::binary) << contenido;
}

class RejillasTeclas : public MarcoEnPantalla, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        MarcoEnPantalla::SetUp();
        Escribir(std::filesystem::path(carpeta.Ruta()) / "Castellano.IDI",
                 "[Otros]\r\nSLunes=Lunes\r\n[Prueba]\r\nTexto1=Uno\r\nTexto2=Dos\r\nTexto3=Tres\r\n");
        Escribir(std::filesystem::path(carpeta.Ruta()) / "Castellano.INI", "[Otros]\r\nSLunes=Lunes\r\n");
    }
    void TearDown() override
    {
        idioma_.reset();
        dias_.reset();
        planti_.reset();
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        SeccionActual.clear();
        MarcoEnPantalla::TearDown();
    }

    // What the test types: into `col` of the lines, `vU` into the line's last cell.
    struct Vista {
        QAbstractItemView *v = nullptr;
        int col = -1;
        QString v1, v2, vU;
        bool lineasNuevas = false;   // Insert and Down at the end add lines
        bool insertaDebajo = false;  // Insert opens the new line below the line left, not above
        int inicio = -1;             // the column a new line's typing starts in
    };

    // Opens the window of the grid on three lines (seven for the day names) and shows it.
    Vista Abrir(Rejilla r)
    {
        TMainForm &v = AbrirConModulo();
        Vista x;
        switch (r) {
        case Rejilla::PlantillaNombres:
        case Rejilla::PlantillaCursos: {
            EXPECT_EQ(CrearPlantilla("ESO"), 1);
            const std::string pl = CarpetaPlantilla("ESO");
            const char *asig[][3] = {{"LEN", "Lengua", "3"}, {"MAT", "Matematicas", "2"}, {"ING", "Ingles", "4"}};
            int n = 0;
            for (const auto &a : asig) {
                ++n;
                EscribirFila(pl, "NomAsgpl.dbf",
                           {{"N", std::to_string(n)}, {"ABREV", a[0]}, {"NOMBRE", a[1]}, {"POND", std::to_string(n)}});
                EscribirFila(pl, "AsigCurPl.DBF",
                           {{"N", std::to_string(n)}, {"NIVCUR", "ESO1"}, {"ABREV", a[0]}, {"BLOQUE", "C"},
                            {"NHORAS", a[2]}, {"SESIONES", std::string(std::stoi(a[2]), '1')}});
            }
            EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
            std::strcpy(PlantillaActual, "ESO");
            planti_ = std::make_unique<TMarcoPlanti>(&v);
            EXPECT_TRUE(Mostrar(planti_.get(), {1000, 600}));
            if (r == Rejilla::PlantillaNombres) {
                auto *g = Componente<RejillaDatos>(*planti_, "DBGridNomAsgPl");
                x = {g, Col(g, campo::NOMBRE), QStringLiteral("Fisica"), QStringLiteral("Quimica"), QStringLiteral("5"), true};
                x.inicio = Col(g, campo::ABREV);
            } else {
                ClicPestana(Componente<QWidget>(*planti_, "TabCursos"));
                auto *g = Componente<RejillaDatos>(*planti_, "DBGridAsigCurPl");
                x = {g, Col(g, campo::NHORAS), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1111"), true};
                x.inicio = Col(g, campo::ABREV);
            }
            break;
        }
        case Rejilla::Departamentos: {
            UsarProfIndeterminado = 1;
            escuela::CrearEscuela();
            for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
            LineasDepartamento({{"MAT", "4"}, {"ING", "3"}, {"LEN", "2"}});
            v.MostrarMarcoDatos(0);
            EXPECT_TRUE(Mostrar(&v, {1500, 950}));
            auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
            EXPECT_NE(m, nullptr);
            if (!m) return x;
            Pestana(*m, "Depart.");
            auto *g = Componente<RejillaDatos>(*m, "DBGridAsigDepart");
            x = {g, Col(g, campo::NHORAS), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("1A"), true, true};
            x.inicio = Col(g, campo::ASIG);
            break;
        }
        case Rejilla::Idioma: {
            idioma_ = std::make_unique<TFormCambioIdioma2>(&v);
            EXPECT_TRUE(Mostrar(idioma_.get()));
            Clic(idioma_->ComboBoxSecciones->lineEdit());
            EXPECT_TRUE(Teclear(QStringLiteral("Prueba")));
            EXPECT_TRUE(Tecla(Qt::Key_Return));
            x = {idioma_->ValueListEditor1, 1, QStringLiteral("Cuatro"), QStringLiteral("Cinco"), QStringLiteral("Seis"), false};
            break;
        }
        case Rejilla::DiasImpresos: {
            dias_ = std::make_unique<TFormCambioIdioma>(&v);
            EXPECT_TRUE(Mostrar(dias_.get()));
            auto *t = Componente<QTableWidget>(*dias_, "OvcTableDias");
            x = {t, 1, QStringLiteral("FIESTA"), QStringLiteral("LIBRE"), QStringLiteral("FINDE"), false};
            break;
        }
        }
        return x;
    }

    // The last column a line shows.
    static int UltimaColumna(QAbstractItemView *v)
    {
        auto *t = qobject_cast<QTableView *>(v);
        const QHeaderView *h = t->horizontalHeader();
        for (int vi = h->count() - 1; vi >= 0; --vi)
            if (const int c = h->logicalIndex(vi); !t->isColumnHidden(c)) return c;
        return -1;
    }

    // The texts the grid shows in a column, line by line.
    static ValoresColumna Vistos(QAbstractItemView *v, int col)
    {
        ValoresColumna l;
        for (int f = 0; f < v->model()->rowCount(); ++f) l.push_back(TextoCelda(v, f, col).toStdString());
        return l;
    }

    // What the program keeps of a column once the lines are left: the grid's table (posted), the
    // language file written by "Salir", the day names of the printed timetables.
    ValoresColumna Guardados(Rejilla r, QAbstractItemView *v, int col)
    {
        ValoresColumna l;
        switch (r) {
        case Rejilla::PlantillaNombres:
        case Rejilla::PlantillaCursos:
        case Rejilla::Departamentos: {
            TTabla &t = *static_cast<RejillaDatos *>(v)->Tabla();
            EXPECT_EQ(t.State(), dsBrowse) << "the line typed was not stored";
            for (int f = 0; f < t.RecordCount(); ++f) l.push_back(t.AsStringEnFila(f, col));
            break;
        }
        case Rejilla::Idioma: {
            Clic(Componente<QPushButton>(*idioma_, "BSalir"));
            EXPECT_TRUE(EsperarLoEncolado());
            const ArchivoIni ini(RutaIdioma);
            for (const std::string &clave : ini.Claves("Prueba")) l.push_back(ini.LeerCadena("Prueba", clave, ""));
            break;
        }
        case Rejilla::DiasImpresos:
            for (int d = 0; d < 7; ++d) l.emplace_back(NombresDias[d]);
            break;
        }
        return l;
    }

    std::unique_ptr<TMarcoPlanti> planti_;
    std::unique_ptr<TFormCambioIdioma2> idioma_;
    std::unique_ptr<TFormCambioIdioma> dias_;
};

} // namespace

TEST_P(RejillasTeclas, LaLineaDejadaGuardaLoTecleadoYLaLlegadaRecibeLoSiguiente)
{
    const Caso c = GetParam();
    const Vista x = Abrir(c.rejilla);
    QAbstractItemView *v = x.v;
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(EsperarQue([&] { return v->model()->rowCount() >= 3; })) << "the grid shows no lines";
    const int n = v->model()->rowCount(), ult = n - 1;
    const int colU = UltimaColumna(v);
    const ValoresColumna antes = Vistos(v, x.col), antesU = Vistos(v, colU);
    const std::string v1 = x.v1.toStdString(), v2 = x.v2.toStdString(), vU = x.vU.toStdString();
    mensajes.Responder(IDOK);   // the question before a deletion is answered OK

    // The key, pressed on the last line with the cell's editor open on what was typed.
    ClicCelda(v, ult, c.accion == Accion::TabEnLaUltimaCelda ? colU : x.col);
    ASSERT_TRUE(Teclear(c.accion == Accion::TabEnLaUltimaCelda ? x.vU : x.v1));
    ASSERT_TRUE(Foco() && v->viewport()->isAncestorOf(Foco())) << "typing opened no editor";
    switch (c.accion) {
    case Accion::Insertar: ASSERT_TRUE(Tecla(Qt::Key_Insert)); break;
    case Accion::BajarEnLaUltima: ASSERT_TRUE(Tecla(Qt::Key_Down)); break;
    case Accion::Subir: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
    case Accion::TabEnLaUltimaCelda: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
    case Accion::CtrlSuprConEditor:
        // The cursor before the last letter typed: the word's end after it goes.
        ASSERT_TRUE(Tecla(Qt::Key_Left));
        ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
        break;
    }
    EXPECT_TRUE(EsperarLoEncolado());
    // The keys that follow go to the grid still.
    EXPECT_TRUE(Foco() && (Foco() == v || v->isAncestorOf(Foco()))) << "the grid lost the keyboard";

    // Where the key led, and the line left as the user sees it.
    const int filas = v->model()->rowCount(), actual = v->currentIndex().row();
    ValoresColumna esperados(antes.begin(), antes.end() - 1);   // the column once all is stored
    std::string enLlegada = v2;                        // the arrived cell once typed into
    const bool nueva = x.lineasNuevas;
    switch (c.accion) {
    case Accion::Insertar:
        if (nueva) {
            const int nuevaEn = x.insertaDebajo ? ult + 1 : ult, dejadaEn = x.insertaDebajo ? ult : ult + 1;
            ASSERT_EQ(filas, n + 1) << "no line inserted";
            EXPECT_EQ(actual, nuevaEn) << "the new line is not current";
            EXPECT_EQ(TextoCelda(v, nuevaEn, x.col), QString()) << "the new line is not empty";
            EXPECT_EQ(TextoCelda(v, dejadaEn, x.col), x.v1) << "the line left lost what was typed";
            esperados.insert(esperados.end(), {v1, v2});
        } else {
            EXPECT_EQ(filas, n) << "a fixed list took a line";
            EXPECT_EQ(actual, ult);
            esperados.push_back(v1 + v2);   // the editor stays open: the typing goes on in it
            enLlegada = v1 + v2;
        }
        break;
    case Accion::BajarEnLaUltima:
        if (nueva) {
            EXPECT_EQ(TextoCelda(v, ult, x.col), x.v1) << "the line left lost what was typed";
            ASSERT_EQ(filas, n + 1) << "Down added no line";
            EXPECT_EQ(actual, n) << "the new line is not current";
            EXPECT_EQ(TextoCelda(v, n, x.col), QString()) << "the new line is not empty";
            esperados.insert(esperados.end(), {v1, v2});
        } else {
            EXPECT_EQ(filas, n);
            EXPECT_EQ(actual, ult) << "Down on a fixed list's last line left it";
            esperados.push_back(v1 + v2);   // nowhere to go: the typing goes on in the editor
            enLlegada = v1 + v2;
        }
        break;
    case Accion::Subir:
        EXPECT_EQ(filas, n);
        EXPECT_EQ(actual, ult - 1);
        EXPECT_EQ(TextoCelda(v, ult, x.col), x.v1) << "the line left lost what was typed";
        esperados.pop_back();
        esperados.insert(esperados.end(), {v2, v1});
        break;
    case Accion::TabEnLaUltimaCelda:
        EXPECT_EQ(TextoCelda(v, ult, colU), x.vU) << "the line left lost what was typed";
        EXPECT_EQ(filas, nueva ? n + 1 : n);
        EXPECT_EQ(actual, nueva ? n : ult) << "Tab on the last cell did not go on as Down does";
        break;
    case Accion::CtrlSuprConEditor: {
        // The text's key: a letter less in the editor, which stays open; no line goes.
        const std::string corto = v1.substr(0, v1.size() - 1);
        EXPECT_EQ(filas, n) << "Ctrl+Delete in an open cell took a line";
        EXPECT_EQ(actual, ult);
        auto *l = qobject_cast<QLineEdit *>(Foco());
        EXPECT_EQ(l ? l->text().toStdString() : std::string("(no editor)"), corto) << "Ctrl+Delete did not delete the word's end";
        esperados.push_back(corto + v2);
        enLlegada = corto + v2;
        break;
    }
    }

    // The typing goes on where the key led (not after Tab: the column it leads to is the
    // grid's), then the line is left by a click on another line.
    if (c.accion != Accion::TabEnLaUltimaCelda) {
        const int llegada = v->currentIndex().row();
        // A new line starts at its first column to fill; the user goes on to the column by Tab.
        if (nueva && (c.accion == Accion::Insertar || c.accion == Accion::BajarEnLaUltima)) {
            EXPECT_EQ(v->currentIndex().column(), x.inicio) << "the new line does not start at its first column";
            for (int i = 0; i < v->model()->columnCount() && v->currentIndex().column() != x.col; ++i)
                ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        EXPECT_EQ(v->currentIndex().column(), x.col) << "the column changed";
        ASSERT_TRUE(Teclear(x.v2));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(TextoCelda(v, llegada, x.col).toStdString(), enLlegada)
            << "what was typed did not land in the line arrived at";
    }
    ClicCelda(v, v->currentIndex().row() == 0 ? 1 : 0, x.col);
    EXPECT_TRUE(EsperarLoEncolado());

    if (c.accion != Accion::TabEnLaUltimaCelda) {
        EXPECT_EQ(Ordenada(Vistos(v, x.col)), Ordenada(esperados)) << "the lines shown";
    }
    if (c.accion == Accion::TabEnLaUltimaCelda) {
        ValoresColumna u(antesU.begin(), antesU.end() - 1);
        u.push_back(vU);
        EXPECT_EQ(Vistos(v, colU), u);
        EXPECT_EQ(Ordenada(Guardados(c.rejilla, v, colU)), Ordenada(u)) << "the lines stored";
    } else {
        const ValoresColumna guardados = Guardados(c.rejilla, v, x.col);
        EXPECT_EQ(Ordenada(guardados), Ordenada(esperados)) << "the lines stored";
    }
    for (const auto &p : mensajes.preguntas)
        if (!(p.flags & MB_ICONQUESTION)) ADD_FAILURE() << "message: " << p.texto;
}

namespace {

std::vector<Caso> Casos(std::initializer_list<Rejilla> rejillas, std::initializer_list<Accion> acciones)
{
    std::vector<Caso> v;
    for (Rejilla r : rejillas)
        for (Accion a : acciones) v.push_back({r, a});
    return v;
}

} // namespace

// Grids whose lines the user adds.
INSTANTIATE_TEST_SUITE_P(Rejillas, RejillasTeclas,
                         ::testing::ValuesIn(Casos({Rejilla::PlantillaNombres, Rejilla::PlantillaCursos},
                                                   {Accion::Insertar, Accion::BajarEnLaUltima, Accion::Subir,
                                                    Accion::CtrlSuprConEditor})),
                         Nombre);
INSTANTIATE_TEST_SUITE_P(Departamentos, RejillasTeclas,
                         ::testing::ValuesIn(Casos({Rejilla::Departamentos},
                                                   {Accion::Insertar, Accion::BajarEnLaUltima, Accion::Subir,
                                                    Accion::TabEnLaUltimaCelda, Accion::CtrlSuprConEditor})),
                         Nombre);
// Lists of a fixed length.
INSTANTIATE_TEST_SUITE_P(ListasFijas, RejillasTeclas,
                         ::testing::ValuesIn(Casos({Rejilla::Idioma, Rejilla::DiasImpresos},
                                                   {Accion::Insertar, Accion::BajarEnLaUltima, Accion::Subir,
                                                    Accion::TabEnLaUltimaCelda, Accion::CtrlSuprConEditor})),
                         Nombre);
// Tab on a line's last cell goes on to a new line, as Down does.
INSTANTIATE_TEST_SUITE_P(TabComoBajar, RejillasTeclas,
                         ::testing::ValuesIn(Casos({Rejilla::PlantillaNombres, Rejilla::PlantillaCursos},
                                                   {Accion::TabEnLaUltimaCelda})),
                         Nombre);

// The templates' courses page, a record page of its own: Ctrl+N typed in the course's level or
// course starts a new course as the navigator's insert button does (its tip names the key), the
// keys go on into the new course where they were, and the course typed is stored beside the other.
using CursoDePlantilla = RejillasTeclas;

TEST_F(CursoDePlantilla, CtrlNEmpiezaUnCursoDondeSeTeclea)
{
    ASSERT_NE(Abrir(Rejilla::PlantillaCursos).v, nullptr);
    auto *nivel = Componente<QLineEdit>(*planti_, "EditNivel");
    auto *curso = Componente<QLineEdit>(*planti_, "EditCurso");
    ASSERT_EQ(nivel->text(), QStringLiteral("ESO"));
    QToolButton *insertar = Componente<NavegadorDatos>(*planti_, "wwDBNavigator2")->BotonDe(NavegadorDatos::Insertar);
    const QString pista = PistaEnPantalla(insertar);
    EXPECT_TRUE(pista.endsWith(QStringLiteral(" (") + QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText) +
                               QLatin1Char(')')))
        << "the insert button's tip: " << pista.toStdString();

    Clic(curso);
    ASSERT_TRUE(Tecla(Qt::Key_N, Qt::ControlModifier));
    EXPECT_EQ(nivel->text(), QString()) << "no new course";
    EXPECT_EQ(curso->text(), QString()) << "no new course";
    EXPECT_EQ(Foco(), curso) << "the keys left the course";
    ASSERT_TRUE(Teclear(QStringLiteral("2")));
    ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_EQ(Foco(), nivel);
    ASSERT_TRUE(Teclear(QStringLiteral("BAC")));
    Clic(Componente<RejillaDatos>(*planti_, "DBGridAsigCurPl")->viewport());
    EXPECT_TRUE(EsperarLoEncolado());

    TTabla &t = DataMod->TablaNivCurPl;
    EXPECT_EQ(t.State(), dsBrowse) << "the new course was not stored";
    ValoresColumna cursos;
    for (int f = 0; f < t.RecordCount(); ++f)
        cursos.push_back(t.AsStringEnFila(f, t.FieldByName(campo::NIVEL)->Index()) + " " +
                         t.AsStringEnFila(f, t.FieldByName(campo::CURSO)->Index()));
    EXPECT_EQ(Ordenada(cursos), (ValoresColumna{"BAC 2", "ESO 1"}));
}
