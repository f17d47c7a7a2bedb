// The data grid on a real display, used only by keys and clicks: typing into a clicked cell,
// Enter and Escape, the delete question answered by its buttons, a lookup row picked with the
// mouse, a drag seen by the widget, a squeezed form reported as unusable, number cells that
// refuse letters as they are typed, new lines that start at the first column filled, and a click
// on a check box that makes its cell current. These also prove the user layer itself: each
// check here fails when the step it names does not reach the window.
#include "comun/gui/usuario.h"

#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// Groups "grup.dbf": N, ABREV, in N order; rows 1/A, 2/B, 3/C, shown in a grid in its own window.
class RejillaEnPantalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("grup.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 5)};
        t.IndexDefs = {{"N", "N"}};
        t.CreateTable();
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("grup");
        tabla.SetIndexName("N");
        tabla.CamposPersistentes = {{"N", "N\xFAm.", 4, true}, {"ABREV", "Abrev.", 8, true}};
        tabla.Open();
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("N")->SetAsInteger(n);
            tabla.FieldByName("ABREV")->SetAsString(std::string(1, static_cast<char>('A' + n - 1)));
            ASSERT_TRUE(tabla.Post());
        }
        tabla.First();
        rejilla.SetTabla(&tabla);
        ASSERT_TRUE(Mostrar(&rejilla, {500, 300}));
    }

    std::vector<std::string> Abrevs()
    {
        std::vector<std::string> r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(tabla.AsStringEnFila(f, 1));
        return r;
    }
    std::vector<std::string> AbrevsOrdenadas()
    {
        std::vector<std::string> r = Abrevs();
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<std::string> Numeros()
    {
        std::vector<std::string> r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(tabla.AsStringEnFila(f, 0));
        return r;
    }

    CarpetaTemporal dir;
    TTabla tabla;
    RejillaDatos rejilla;
};

using V = std::vector<std::string>;

} // namespace

TEST_F(RejillaEnPantalla, TecleadoEnLaCeldaPulsadaEnterGuardaEscapeDeshace)
{
    ClicCelda(&rejilla, 1, 1);
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
    ASSERT_TRUE(Teclear(QStringLiteral("XY")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(&rejilla, 0, 0);   // leaving the row posts it
    EXPECT_EQ(TextoCelda(&rejilla, 1, 1), QStringLiteral("XY"));
    EXPECT_EQ(Abrevs(), (V{"A", "XY", "C"}));

    ClicCelda(&rejilla, 2, 1);
    ASSERT_TRUE(Teclear(QStringLiteral("Z")));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_EQ(TextoCelda(&rejilla, 2, 1), QStringLiteral("C"));
    ClicCelda(&rejilla, 0, 1);
    EXPECT_EQ(Abrevs(), (V{"A", "XY", "C"}));
}

TEST_F(RejillaEnPantalla, LaPreguntaDeBorrarSeRespondePorSusBotones)
{
    MensajesEnPantalla mensajes(&rejilla);
    ClicCelda(&rejilla, 1, 1);
    {
        auto respuesta = ResponderCon(QStringLiteral("Cancelar"));
        ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
        EXPECT_TRUE(respuesta->Respondido());
    }
    EXPECT_EQ(Abrevs(), (V{"A", "B", "C"}));
    {
        auto respuesta = ResponderCon(QStringLiteral("&Aceptar"));
        ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
        EXPECT_TRUE(respuesta->Respondido());
    }
    EXPECT_EQ(Abrevs(), (V{"A", "C"}));
}

// Every way of leaving an open cell editor writes what was typed into its row.
TEST_F(RejillaEnPantalla, SalirDeUnaCeldaAbiertaGuardaLoTecleado)
{
    const struct {
        const char *salida;
        std::function<void()> salir;
    } salidas[] = {
        {"Down", [] { ASSERT_TRUE(Tecla(Qt::Key_Down)); }},
        {"Up", [] { ASSERT_TRUE(Tecla(Qt::Key_Up)); }},
        {"Tab", [] { ASSERT_TRUE(Tecla(Qt::Key_Tab)); }},
        {"Enter", [] { ASSERT_TRUE(Tecla(Qt::Key_Return)); }},
        {"click", [this] { ClicCelda(&rejilla, 2, 0); }},
    };
    for (const auto &s : salidas) {
        SCOPED_TRACE(s.salida);
        ClicCelda(&rejilla, 1, 1);
        const QString texto = QStringLiteral("K") + QString::fromLatin1(s.salida).left(3);
        ASSERT_TRUE(Teclear(texto));
        ASSERT_NE(rejilla.EditorAbierto(), nullptr);
        s.salir();
        ClicCelda(&rejilla, 0, 0);   // off the row: posted
        EXPECT_EQ(rejilla.EditorAbierto(), nullptr);
        EXPECT_EQ(Abrevs(), (V{"A", texto.toStdString(), "C"}));
    }
}

// Down from an open editor on the last row keeps what was typed there and opens a new row below,
// which takes the typing that follows; the new row left untouched is dropped by Escape.
TEST_F(RejillaEnPantalla, BajarDesdeUnaCeldaAbiertaDeLaUltimaFilaGuardaYAnade)
{
    ClicCelda(&rejilla, 2, 1);
    ASSERT_TRUE(Teclear(QStringLiteral("Z")));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(rejilla.model()->rowCount(), 4) << "Down added no row";
    EXPECT_EQ(rejilla.currentIndex().row(), 3);
    ASSERT_TRUE(Teclear(QStringLiteral("W")));
    ASSERT_TRUE(Tecla(Qt::Key_Backtab));
    ASSERT_TRUE(Teclear(QStringLiteral("4")));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(rejilla.model()->rowCount(), 5);
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    EXPECT_EQ(rejilla.model()->rowCount(), 4);
    EXPECT_EQ(Abrevs(), (V{"A", "B", "Z", "W"}));
    EXPECT_EQ(Numeros(), (V{"1", "2", "3", "4"}));
}

// Insert pressed while a cell is being edited posts the edit, then inserts a row before it.
TEST_F(RejillaEnPantalla, InsertarConUnaCeldaAbiertaGuardaYInserta)
{
    ClicCelda(&rejilla, 1, 1);
    ASSERT_TRUE(Teclear(QStringLiteral("Q")));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(rejilla.model()->rowCount(), 4) << "no row inserted";
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
    ASSERT_TRUE(Teclear(QStringLiteral("R")));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_EQ(AbrevsOrdenadas(), (V{"A", "C", "Q", "R"}));
}

TEST_F(RejillaEnPantalla, UnaFilaDeLaListaDeBusquedaSeEligeConElRaton)
{
    TTabla lista;
    lista.SetDatabaseName(dir.Ruta());
    lista.SetTableName("grupos.dbf");
    lista.FieldDefs = {dbf::CampoTexto("ABREV", 5), dbf::CampoTexto("NOMBRE", 20)};
    lista.IndexDefs = {{"ABREV", "ABREV"}};
    lista.CreateTable();
    lista.SetIndexName("ABREV");
    lista.Open();
    for (const auto &[abrev, nombre] : {std::pair{"3C", "Tercero C"}, {"1A", "Primero A"}, {"2B", "Segundo B"}}) {
        ASSERT_TRUE(lista.Append());
        lista.FieldByName("ABREV")->SetAsString(abrev);
        lista.FieldByName("NOMBRE")->SetAsString(nombre);
        ASSERT_TRUE(lista.Post());
    }
    rejilla.setItemDelegateForColumn(1, new DelegadoBusqueda(&rejilla, &lista, {"ABREV", "NOMBRE"}, "ABREV"));

    ClicCelda(&rejilla, 0, 1);
    ASSERT_TRUE(Tecla(Qt::Key_F2));
    auto *combo = FocoEn<QComboBox>();
    ASSERT_NE(combo, nullptr) << "F2 opened no lookup editor";
    ASSERT_TRUE(ElegirEnLista(combo, QStringLiteral("2B")));
    EXPECT_FALSE(ListaAbierta(combo));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(&rejilla, 2, 0);
    EXPECT_EQ(Abrevs(), (V{"2B", "B", "C"}));
}

namespace {

// Records what the mouse did over it.
class Lienzo : public QWidget {
public:
    QPoint pulsado{-1, -1}, soltado{-1, -1};
    int movidasConBoton = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent *e) override { pulsado = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (e->buttons() & Qt::LeftButton) ++movidasConBoton;
    }
    void mouseReleaseEvent(QMouseEvent *e) override { soltado = e->position().toPoint(); }
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

} // namespace

TEST(UsuarioEnPantalla, ArrastrarPulsaMueveConElBotonYSuelta)
{
    Lienzo lienzo;
    ASSERT_TRUE(Mostrar(&lienzo, {300, 200}));
    Arrastrar(&lienzo, {20, 20}, {200, 150});
    EXPECT_EQ(lienzo.pulsado, QPoint(20, 20));
    EXPECT_EQ(lienzo.soltado, QPoint(200, 150));
    EXPECT_GE(lienzo.movidasConBoton, 4);

    // A right click asks for the context menu once, as on a desktop.
    ClicDerecho(&lienzo, {50, 50});
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(lienzo.menus, 1);
}

TEST(UsuarioEnPantalla, UnaFormaApretadaNoEsUsable)
{
    QWidget ventana;
    auto *fila = new QHBoxLayout(&ventana);
    fila->setSizeConstraint(QLayout::SetNoConstraint);   // the window may be squeezed below it
    auto *forma = new QWidget;
    auto *botones = new QHBoxLayout(forma);
    for (const char *b : {"&Aceptar", "&Cancelar", "A&yuda"}) botones->addWidget(new QPushButton(QString::fromUtf8(b)));
    fila->addWidget(forma);
    forma->setMinimumSize(0, 0);
    ASSERT_TRUE(Mostrar(&ventana, {400, 120}));
    EXPECT_TRUE(TamanoUsable(forma));
    EXPECT_NE(Boton(&ventana, QStringLiteral("Cancelar")), nullptr);

    ventana.setMinimumSize(0, 0);
    ventana.resize(60, 20);
    EXPECT_TRUE(EsperarLoEncolado());   // laid out at the new size
    EXPECT_FALSE(TamanoUsable(forma));
}

// A menu entry is chosen through the menus a user opens, a submenu's included; an entry the user
// could not choose (disabled, hidden, or in another menu) is refused without a click.
TEST(UsuarioEnPantalla, ElegirEnMenusSoloEligeLoQueElUsuarioPuede)
{
    QWidget ventana;
    auto *barra = new QMenuBar(&ventana);
    QMenu *archivo = barra->addMenu(QStringLiteral("Archivo"));
    QMenu *otro = barra->addMenu(QStringLiteral("Otro"));
    QMenu *recientes = archivo->addMenu(QStringLiteral("Recientes"));
    QAction *abrir = archivo->addAction(QStringLiteral("Abrir"));
    QAction *cerrar = archivo->addAction(QStringLiteral("Cerrar"));
    QAction *oculta = archivo->addAction(QStringLiteral("Oculta"));
    QAction *primero = recientes->addAction(QStringLiteral("Primero"));
    QAction *ajena = otro->addAction(QStringLiteral("Ajena"));
    cerrar->setEnabled(false);
    oculta->setVisible(false);
    ASSERT_TRUE(Mostrar(&ventana, {400, 200}));
    QStringList elegidas;
    for (QAction *a : {abrir, cerrar, oculta, primero, ajena})
        QObject::connect(a, &QAction::triggered, &ventana, [&elegidas, a] { elegidas << a->text(); });
    const auto cerrarMenus = [] {
        while (QWidget *p = QApplication::activePopupWidget()) p->close();
        EXPECT_TRUE(EsperarLoEncolado());
    };

    EXPECT_TRUE(ElegirEnMenus(barra, {archivo}, abrir));
    EXPECT_TRUE(ElegirEnMenus(barra, {archivo, recientes}, primero));
    for (QAction *a : {cerrar, oculta, ajena}) {
        EXPECT_FALSE(ElegirEnMenus(barra, {archivo}, a)) << a->text().toStdString();
        cerrarMenus();
    }
    EXPECT_FALSE(ElegirEnMenus(barra, {recientes}, primero));   // not a menu of the bar
    cerrarMenus();
    EXPECT_EQ(elegidas.join(QLatin1Char('|')).toStdString(), "Abrir|Primero");
}

// A lookup's list window is wide enough for its title: the title bar holds the whole caption
// beside the window manager's icon and buttons, even over a list of narrow columns.
TEST_F(RejillaEnPantalla, LaVentanaDeListaMuestraEnteroSuTitulo)
{
    TTabla lista;
    lista.SetDatabaseName(dir.Ruta());
    lista.SetTableName("nomasig.dbf");
    lista.FieldDefs = {dbf::CampoTexto("ABREV", 5)};
    lista.CreateTable();
    lista.Open();
    ASSERT_TRUE(lista.Append());
    lista.FieldByName("ABREV")->SetAsString("MAT");
    ASSERT_TRUE(lista.Post());
    CombinacionBusqueda caja;
    caja.SetLista(&lista, {"ABREV"}, "ABREV");
    const QString titulo = QStringLiteral("Lista de nombres de asignaturas");
    caja.SetTitulo(titulo);
    ASSERT_TRUE(Mostrar(&caja, {120, 30}));

    Clic(&caja, PuntoFlecha(&caja));
    QWidget *ventana = EsperarModal();
    ASSERT_NE(ventana, nullptr) << "no list window opened";
    ASSERT_EQ(ventana->windowTitle(), titulo);
    // The title bar's height measures its icon and three buttons, each about as wide as the bar
    // is high, and the caption's margins; the caption is drawn in a bold face.
    const int barra = ventana->geometry().top() - ventana->frameGeometry().top();
    ASSERT_GT(barra, 0) << "the window has no title bar";
    QFont negrita = ventana->font();
    negrita.setBold(true);
    const int necesario = QFontMetrics(negrita).horizontalAdvance(titulo) + 5 * barra;
    EXPECT_GE(ventana->frameGeometry().width(), necesario) << "title bar " << barra << " high";
    Clic(Boton(ventana, QStringLiteral("Cancel")) ? Boton(ventana, QStringLiteral("Cancel")) : Boton(ventana, QStringLiteral("Cancelar")));
}

namespace {

// Keeps the messages the grid would show, unanswered but for their first button.
class MensajesAnotados : public Instalada<ProveedorMensajes> {
public:
    int Mostrar(std::string_view texto, std::string_view, unsigned flags) override
    {
        textos.emplace_back(texto);
        return RespuestaPorDefecto(flags);
    }
    std::vector<std::string> textos;
};

// Names "nombres.dbf" in the order they were added: N (a whole number 6 wide), ABREV, PESO (a
// number 19 wide with 4 decimals) and ACTIV (a check box over 1 and 0); rows 1/A, 2/B, 3/C with
// PESO 1, 2, 3. Shown in a grid of its own window whose new lines start at ABREV.
class CeldasEnPantalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("nombres.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 5), dbf::CampoReal("PESO"),
                       dbf::CampoEntero16("ACTIV")};
        t.CreateTable();
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("nombres");
        tabla.Open();
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("N")->SetAsInteger(n);
            tabla.FieldByName("ABREV")->SetAsString(std::string(1, static_cast<char>('A' + n - 1)));
            tabla.FieldByName("PESO")->SetAsInteger(n);
            tabla.FieldByName("ACTIV")->SetAsInteger(0);
            ASSERT_TRUE(tabla.Post());
        }
        tabla.First();
        rejilla.SetCasilla("ACTIV", "1", "0");
        rejilla.SetCampoInicial("ABREV");
        rejilla.SetTabla(&tabla);
        ASSERT_TRUE(Mostrar(&rejilla, {600, 300}));
    }

    int Col(const char *campo) { return tabla.FieldByName(campo)->Index(); }
    std::string Valor(int fila, const char *campo) { return tabla.AsStringEnFila(fila, Col(campo)); }
    std::vector<std::string> Columna(const char *campo)
    {
        std::vector<std::string> r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(Valor(f, campo));
        return r;
    }

    MensajesAnotados mensajes;
    CarpetaTemporal dir;
    TTabla tabla;
    RejillaDatos rejilla;
};

} // namespace

// A number cell takes only what a number of its field can hold, key by key, the key that opens
// it included: nothing typed there turns into a message once the cell is left.
TEST_F(CeldasEnPantalla, UnaCeldaDeNumeroRechazaLasLetrasAlTeclearlas)
{
    const struct {
        const char *caso;
        const char *campo;
        const char *tecleado;
        Qt::Key salida;
        const char *guardado;
    } casos[] = {
        {"a letter as the first key", "N", "x7", Qt::Key_Tab, "7"},
        {"letters among the digits", "N", "4x2", Qt::Key_Down, "42"},
        {"a whole number as wide as its field", "N", "1234567", Qt::Key_Tab, "123456"},
        {"a sign", "N", "-5", Qt::Key_Return, "-5"},
        {"no decimals in a whole number", "N", "3,5", Qt::Key_Up, "35"},
        {"a decimal comma, then a letter", "PESO", "1,5a", Qt::Key_Tab, "1.5"},
        {"no more decimals than the field's", "PESO", "2.123456", Qt::Key_Down, "2.1234"},
        {"a letter first in a decimal number", "PESO", "e8", Qt::Key_Return, "8"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.textos.clear();
        ClicCelda(&rejilla, 1, Col(c.campo));
        const QString tecleado = QString::fromLatin1(c.tecleado);
        ASSERT_TRUE(Teclear(tecleado.left(1)));
        if (tecleado.front().isLetter()) {
            EXPECT_EQ(rejilla.EditorAbierto(), nullptr) << "a letter opened the cell";
        }
        ASSERT_TRUE(Teclear(tecleado.mid(1)));
        ASSERT_TRUE(Tecla(c.salida));
        ClicCelda(&rejilla, 0, Col("ABREV"));   // off the row: posted
        EXPECT_EQ(Valor(1, c.campo), c.guardado);
        EXPECT_EQ(TextoCelda(&rejilla, 1, Col(c.campo)), QString::fromLatin1(c.guardado));
        EXPECT_TRUE(mensajes.textos.empty()) << mensajes.textos.front();
    }
}

// A sign or a decimal mark typed alone is no number yet: Tab does not leave the cell with it (no
// box comes for it later), and Escape gives the cell back its value.
TEST_F(CeldasEnPantalla, UnSignoOUnaComaSolosNoSonUnNumero)
{
    const struct {
        const char *campo, *tecleado;
    } casos[] = {{"N", "-"}, {"N", "+"}, {"PESO", "."}, {"PESO", ","}, {"PESO", "-,"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        mensajes.textos.clear();
        const std::string antes = Valor(1, c.campo);
        ClicCelda(&rejilla, 1, Col(c.campo));
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.tecleado)));
        ASSERT_NE(rejilla.EditorAbierto(), nullptr) << "the key did not open the cell";
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_NE(rejilla.EditorAbierto(), nullptr) << "the cell was left holding no number";
        EXPECT_EQ(rejilla.currentIndex().column(), Col(c.campo));
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
        ClicCelda(&rejilla, 0, Col("ABREV"));
        EXPECT_EQ(Valor(1, c.campo), antes);
        EXPECT_TRUE(mensajes.textos.empty()) << mensajes.textos.front();
    }
}

// The grid opens on the column its new lines start at, and a line it adds (Down at the end,
// Insert) takes the typing there, whatever column the user was in.
TEST_F(CeldasEnPantalla, LasLineasNuevasEmpiezanEnLaColumnaInicial)
{
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(0, Col("ABREV")));
    ASSERT_TRUE(Teclear(QStringLiteral("AA")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("9")));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(rejilla.model()->rowCount(), 4) << "Down added no row";
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(3, Col("ABREV")));
    ASSERT_TRUE(Teclear(QStringLiteral("D")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("4")));

    ClicCelda(&rejilla, 1, Col("PESO"));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(rejilla.model()->rowCount(), 5) << "Insert added no row";
    EXPECT_EQ(rejilla.currentIndex().column(), Col("ABREV"));
    ASSERT_TRUE(Teclear(QStringLiteral("E")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("5")));
    ClicCelda(&rejilla, 0, Col("N"));

    std::map<std::string, std::string> pesos;
    for (int f = 0; f < tabla.RecordCount(); ++f) pesos[Valor(f, "ABREV")] = Valor(f, "PESO");
    EXPECT_EQ(pesos, (std::map<std::string, std::string>{{"AA", "9"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}}));
    EXPECT_TRUE(mensajes.textos.empty()) << mensajes.textos.front();
}

// A click on a cell's check box ticks it and makes that cell the current one, so that Space
// goes on toggling the box the user clicked.
TEST_F(CeldasEnPantalla, UnClicEnLaCasillaLaMarcaYLaHaceActual)
{
    const int activ = Col("ACTIV");
    ClicCelda(&rejilla, 0, Col("ABREV"));
    ClicCasilla(&rejilla, 2, activ);
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(2, activ));
    EXPECT_EQ(rejilla.model()->index(2, activ).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    EXPECT_EQ(rejilla.EditorAbierto(), nullptr);
    EXPECT_EQ(rejilla.model()->index(2, activ).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    ClicCasilla(&rejilla, 1, activ);
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(1, activ));
    ClicCelda(&rejilla, 0, Col("ABREV"));
    EXPECT_EQ(Columna("ACTIV"), (V{"0", "1", "1"}));
    EXPECT_EQ(Columna("ABREV"), (V{"A", "B", "C"}));
}

// A click on the cell already current opens its editor at once, without waiting to see whether a
// double click follows; typing at once after that click goes into the cell and stays.
TEST_F(CeldasEnPantalla, TeclearTrasPulsarLaCeldaActualGuardaLoTecleado)
{
    ClicCelda(&rejilla, 1, Col("ABREV"));
    Dejar(QApplication::doubleClickInterval() + 100);
    ClicCelda(&rejilla, 1, Col("ABREV"));
    EXPECT_NE(rejilla.EditorAbierto(), nullptr) << "a click on the current cell did not open it at once";
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    Dejar(QApplication::doubleClickInterval() + 100);

    ClicCelda(&rejilla, 1, Col("ABREV"));
    ASSERT_TRUE(Teclear(QStringLiteral("XY")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    Dejar(QApplication::doubleClickInterval() + 100);
    ClicCelda(&rejilla, 0, Col("N"));
    EXPECT_EQ(Columna("ABREV"), (V{"A", "XY", "C"}));
    EXPECT_TRUE(mensajes.textos.empty()) << mensajes.textos.front();
}

// A grid whose cells open by keys and double clicks only (a list whose lines are edited only
// while being entered) does not open its current cell on a second click: the click chooses the
// cell, and the keys typed next still open it and are kept.
TEST_F(CeldasEnPantalla, SinAbrirPorClicUnSegundoClicNoAbreLaCelda)
{
    rejilla.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    ClicCelda(&rejilla, 1, Col("ABREV"));
    Dejar(QApplication::doubleClickInterval() + 100);
    ClicCelda(&rejilla, 1, Col("ABREV"));
    Dejar(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(rejilla.EditorAbierto(), nullptr) << "a click opened the cell";

    ASSERT_TRUE(Teclear(QStringLiteral("XY")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ClicCelda(&rejilla, 0, Col("N"));
    EXPECT_EQ(Columna("ABREV"), (V{"A", "XY", "C"}));
}
