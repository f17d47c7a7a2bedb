// The data grid and the navigator over a three-row table, driven by keys as a user would:
// titles and hidden columns from the fields, typing, posting on leaving the row, Escape,
// append-and-drop, Insert, delete with its question, a value the field refuses.
#include "plataforma/entradavalores.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/gui/columnas_legibles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Groups "grup.dbf": N (number), ABREV, NOMBRE (hidden), in N order; rows 1/A, 2/B, 3/C.
class RejillaSobreTabla : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("grup.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 5), dbf::CampoTexto("NOMBRE", 20)};
        t.IndexDefs = {{"N", "N"}};
        t.CreateTable();
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("grup");
        tabla.SetIndexName("N");
        tabla.CamposPersistentes = {{"N", "N\xFAm.", 4, true}, {"ABREV", "Abrev.~Grupo", 6, true}, {"NOMBRE", "", 0, false}};
        tabla.Open();
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("N")->SetAsInteger(n);
            tabla.FieldByName("ABREV")->SetAsString(std::string(1, static_cast<char>('A' + n - 1)));
            ASSERT_TRUE(tabla.Post());
        }
        tabla.First();
        rejilla.SetTabla(&tabla);
        rejilla.resize(400, 300);
        rejilla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rejilla));
    }

    std::vector<std::string> Abrevs()
    {
        std::vector<std::string> r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(tabla.AsStringEnFila(f, 1));
        return r;
    }

    // The list "grupos.dbf" of a lookup: ABREV, NOMBRE, TURNO, in ABREV order: 1A, 2B, 3C.
    void ListaDeGrupos(TTabla &lista)
    {
        lista.SetDatabaseName(dir.Ruta());
        lista.SetTableName("grupos.dbf");
        lista.FieldDefs = {dbf::CampoTexto("ABREV", 5), dbf::CampoTexto("NOMBRE", 20), dbf::CampoTexto("TURNO", 1)};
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
    }

    void Tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&rejilla, k, m); }

    CarpetaTemporal dir;
    TTabla tabla;
    RejillaDatos rejilla;
    MensajesGuionados mensajes;
};

using V = std::vector<std::string>;

} // namespace

TEST_F(RejillaSobreTabla, ColumnasDeLosCamposPersistentes)
{
    ASSERT_EQ(rejilla.Modelo()->columnCount(), 3);
    EXPECT_EQ(rejilla.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Abrev.\nGrupo"));
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Horizontal).toString(), DeCp1252("N\xFAm."));
    EXPECT_TRUE(rejilla.isColumnHidden(2));
    EXPECT_FALSE(rejilla.isColumnHidden(1));
    EXPECT_GT(rejilla.columnWidth(1), rejilla.columnWidth(0));
    // The row indicator stands on the current row.
    EXPECT_EQ(rejilla.model()->headerData(0, Qt::Vertical).toString(), ModeloTabla::Indicador(dsBrowse));
    EXPECT_EQ(rejilla.model()->headerData(1, Qt::Vertical).toString(), QString());
}

TEST_F(RejillaSobreTabla, CadaColumnaMuestraEnteroSuTituloYSuTextoMasAncho)
{
    // The widest texts the fields take: capitals filling the abbreviation, a four-digit number.
    tabla.Last();
    ASSERT_TRUE(tabla.Edit());
    tabla.FieldByName("N")->SetAsInteger(9999);
    tabla.FieldByName("ABREV")->SetAsString("WWWWW");
    ASSERT_TRUE(tabla.Post());
    EXPECT_TRUE(TextosCortados(rejilla).isEmpty()) << TextosCortados(rejilla).join(u',').toStdString();

    // A long title over a narrow field, and a looked-up column.
    TTabla conex;
    conex.SetDatabaseName(dir.Ruta());
    conex.SetTableName("conex.dbf");
    conex.FieldDefs = {dbf::CampoEntero16("CON"), dbf::CampoTexto("PROF", 4)};
    conex.CreateTable();
    conex.CamposPersistentes = {{"CON", "Conexi\xF3n", 2, true}, {"PROF", "Prof.", 4, true}};
    conex.Open();
    ASSERT_TRUE(conex.Append());
    conex.FieldByName("CON")->SetAsInteger(99);
    conex.FieldByName("PROF")->SetAsString("MWMW");
    ASSERT_TRUE(conex.Post());
    RejillaDatos otra;
    otra.SetTabla(&conex);
    otra.SetColumnaBusqueda({"NOMBRE", "Nombre del profesor", "PROF", [](const std::string &) { return std::string(12, 'W'); }},
                            "PROF", 12);
    otra.resize(600, 200);
    otra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
    EXPECT_TRUE(TextosCortados(otra).isEmpty()) << TextosCortados(otra).join(u',').toStdString();
}

TEST_F(RejillaSobreTabla, LaFilaActualVaYVieneConElCursor)
{
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    tabla.Last();
    EXPECT_EQ(rejilla.currentIndex().row(), 2);
    rejilla.setCurrentIndex(rejilla.model()->index(1, 1));
    EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "B");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(tabla.RecNo(), 1);
}

// Typing edits the row, leaving it posts; Escape cancels an edit not yet posted.
TEST_F(RejillaSobreTabla, EscribirPostearYCancelar)
{
    rejilla.setCurrentIndex(rejilla.model()->index(0, 1));
    QTest::keyClicks(&rejilla, QStringLiteral("Z"));
    auto *editor = rejilla.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << "typing opened no editor";
    EXPECT_EQ(editor->text(), QStringLiteral("Z"));
    // Enter leaves the cell as Tab does; the next visible cell is on the next row, so the row
    // is posted on the way.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Abrevs(), (V{"Z", "B", "C"}));
    EXPECT_EQ(tabla.State(), dsBrowse);
    EXPECT_EQ(tabla.RecNo(), 2);
    EXPECT_EQ(rejilla.currentIndex().row(), 1);

    rejilla.setCurrentIndex(rejilla.model()->index(2, 1));
    ASSERT_TRUE(rejilla.model()->setData(rejilla.model()->index(2, 1), QStringLiteral("Q")));
    EXPECT_EQ(tabla.State(), dsEdit);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(tabla.State(), dsBrowse);
    EXPECT_EQ(Abrevs(), (V{"Z", "B", "C"}));
}

// Down past the last row appends a row that goes when left untouched and stays when typed in.
TEST_F(RejillaSobreTabla, AltaAlBajarYDescarteAlSalir)
{
    tabla.Last();
    Tecla(Qt::Key_Down);
    EXPECT_EQ(tabla.State(), dsInsert);
    EXPECT_EQ(rejilla.model()->rowCount(), 4);
    EXPECT_EQ(rejilla.currentIndex().row(), 3);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(tabla.State(), dsBrowse);
    EXPECT_EQ(rejilla.model()->rowCount(), 3);

    tabla.Last();
    Tecla(Qt::Key_Down);
    ASSERT_TRUE(rejilla.model()->setData(rejilla.model()->index(3, 0), QStringLiteral("9")));
    ASSERT_TRUE(rejilla.model()->setData(rejilla.model()->index(3, 1), QStringLiteral("N")));
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Abrevs(), (V{"A", "B", "C", "N"}));

    // Switched off, Down on the last row only stays there.
    rejilla.opciones.altaAlBajar = false;
    tabla.Last();
    Tecla(Qt::Key_Down);
    EXPECT_EQ(tabla.State(), dsBrowse);
}

// Insert adds a row above the current one; Ctrl+Delete asks first and deletes only on OK.
TEST_F(RejillaSobreTabla, InsertarYBorrarConPregunta)
{
    tabla.Next();
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(tabla.State(), dsInsert);
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(rejilla.model()->rowCount(), 3);

    mensajes.Responder(IDCANCEL);
    mensajes.Responder(IDOK);
    Tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Abrevs(), (V{"A", "B", "C"}));
    Tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Abrevs(), (V{"A", "C"}));
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "\xBF" "Borrar registro actual?");
    EXPECT_EQ(mensajes.preguntas[0].flags & 0x0F, static_cast<unsigned>(MB_OKCANCEL));
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
}

// A value the field cannot take is refused with a message; the row stays in edit.
TEST_F(RejillaSobreTabla, ValorRechazadoConMensaje)
{
    ASSERT_TRUE(rejilla.model()->setData(rejilla.model()->index(0, 1), QStringLiteral("W")));
    EXPECT_FALSE(rejilla.model()->setData(rejilla.model()->index(0, 0), QStringLiteral("x")));
    EXPECT_TRUE(mensajes.Pregunto("no es un n\xFAmero v\xE1lido"));
    EXPECT_EQ(tabla.State(), dsEdit);
    EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "W");
    rejilla.Modelo()->SetCampoSoloLectura("ABREV", true);
    EXPECT_FALSE(rejilla.model()->flags(rejilla.model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(rejilla.model()->setData(rejilla.model()->index(0, 1), QStringLiteral("V")));
}

// The navigator moves the cursor and the grid with it; its delete asks first.
TEST_F(RejillaSobreTabla, NavegadorSobreLaMismaTabla)
{
    NavegadorDatos nav;
    nav.SetTabla(&tabla);
    EXPECT_FALSE(nav.BotonDe(NavegadorDatos::Anterior)->isEnabled());
    nav.BotonDe(NavegadorDatos::Ultimo)->click();
    EXPECT_EQ(rejilla.currentIndex().row(), 2);
    EXPECT_FALSE(nav.BotonDe(NavegadorDatos::Siguiente)->isEnabled());
    nav.BotonDe(NavegadorDatos::Marcar)->click();
    nav.BotonDe(NavegadorDatos::Retroceder10)->click();
    EXPECT_EQ(tabla.RecNo(), 1);
    nav.BotonDe(NavegadorDatos::VolverAMarca)->click();
    EXPECT_EQ(tabla.RecNo(), 3);
    mensajes.Responder(IDCANCEL);
    nav.BotonDe(NavegadorDatos::Borrar)->click();
    EXPECT_EQ(tabla.RecordCount(), 3);
    nav.BotonDe(NavegadorDatos::Borrar)->click();
    EXPECT_EQ(Abrevs(), (V{"A", "B"}));
    EXPECT_EQ(rejilla.currentIndex().row(), 1);

    // Search: without a caption it only signals; with one it opens the search dialog on the table.
    int senales = 0;
    QObject::connect(&nav, &NavegadorDatos::BuscarPulsado, [&senales] { ++senales; });
    nav.BotonDe(NavegadorDatos::Buscar)->click();
    EXPECT_EQ(senales, 1);
    EXPECT_EQ(nav.DialogoBusqueda(), nullptr);
    nav.SetTituloBusqueda(QStringLiteral("Buscar grupo"));
    nav.BotonDe(NavegadorDatos::Buscar)->click();
    EXPECT_EQ(senales, 2);
    ASSERT_NE(nav.DialogoBusqueda(), nullptr);
    EXPECT_EQ(nav.DialogoBusqueda()->windowTitle(), QStringLiteral("Buscar grupo"));
    EXPECT_EQ(nav.DialogoBusqueda()->Rejilla->Tabla(), &tabla);
    nav.DialogoBusqueda()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nav.DialogoBusqueda(), nullptr);
}

// An entry that records what the controls hand it, and does it.
class EntradaAnotada : public EntradaValores {
public:
    void Escribir(TTabla &, TCampo &campo, const std::string &valor) override
    {
        hechos.push_back("Escribir");
        campo.SetAsString(valor);
    }
    bool Mover(TTabla &, const std::function<bool()> &mover) override { return Anotar("Mover", mover); }
    bool Abrir(TTabla &, const std::function<bool()> &abrir) override { return Anotar("Abrir", abrir); }
    bool Quitar(TTabla &, const std::function<bool()> &quitar) override { return Anotar("Quitar", quitar); }

    bool Anotar(const char *que, const std::function<bool()> &accion)
    {
        hechos.push_back(que);
        return accion();
    }
    V hechos;
};

// With an entry, what the user does on the grid and the navigator is handed to it, each change
// once: a new row (Insert, Down past the last row, the insert button), a deletion (Ctrl+Delete,
// the delete button), a jump of the navigator's search dialog and its way back on Cancel.
TEST_F(RejillaSobreTabla, LoQueHaceElUsuarioPasaPorLaEntrada)
{
    EntradaAnotada entrada;
    rejilla.SetEntrada(&entrada);
    NavegadorDatos nav;
    nav.SetTabla(&tabla);
    nav.SetEntrada(&entrada);
    nav.SetTituloBusqueda(QStringLiteral("Buscar grupo"));
    const struct {
        const char *que;
        std::function<void()> hacer;
        V hechos;
    } casos[] = {
        {"Insert", [&] { Tecla(Qt::Key_Insert); }, {"Abrir"}},
        {"Escape", [&] { Tecla(Qt::Key_Escape); }, {}},
        {"Down past the last row",
         [&] {
             QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {},
                               rejilla.visualRect(rejilla.model()->index(2, 1)).center());
             entrada.hechos.clear();
             Tecla(Qt::Key_Down);
         },
         {"Abrir"}},
        {"Ctrl+Delete", [&] {
             mensajes.Responder(IDOK);
             Tecla(Qt::Key_Delete, Qt::ControlModifier);
         }, {"Quitar"}},
        {"the insert button", [&] { nav.BotonDe(NavegadorDatos::Insertar)->click(); }, {"Abrir"}},
        {"the delete button", [&] {
             mensajes.Responder(IDOK);
             nav.BotonDe(NavegadorDatos::Borrar)->click();
         }, {"Quitar"}},
        {"the search dialog", [&] {
             nav.BotonDe(NavegadorDatos::Buscar)->click();
             ASSERT_NE(nav.DialogoBusqueda(), nullptr);
             nav.DialogoBusqueda()->EBuscar->setFocus();
             entrada.hechos.clear();
             QTest::keyClicks(nav.DialogoBusqueda()->EBuscar, QStringLiteral("3"));
             EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "C");
         }, {"Mover"}},
        {"the search dialog's Cancel", [&] { nav.DialogoBusqueda()->reject(); }, {"Mover"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        entrada.hechos.clear();
        c.hacer();
        EXPECT_EQ(entrada.hechos, c.hechos);
    }
    EXPECT_EQ(Abrevs(), (V{"A", "B", "C"}));
}

// A lookup column: the list's rows drop down with ABREV and NOMBRE, typing completes the ABREV,
// and the chosen row's ABREV goes into the field.
TEST_F(RejillaSobreTabla, BusquedaEscribeLaAbreviaturaElegida)
{
    TTabla lista;
    ListaDeGrupos(lista);
    auto *d = new DelegadoBusqueda(&rejilla, &lista, {"ABREV", "NOMBRE"}, "ABREV");
    int entradas = 0;
    d->AlEntrar = [&entradas](DelegadoBusqueda &, const QModelIndex &) { ++entradas; };
    rejilla.setItemDelegateForColumn(1, d);
    const auto editor = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rejilla.viewport()->findChild<CombinacionBusqueda *>();
    };

    rejilla.setCurrentIndex(rejilla.model()->index(0, 1));
    rejilla.edit(rejilla.currentIndex());
    CombinacionBusqueda *c = editor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(entradas, 1);
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), QStringLiteral("1A"));   // in the list's order
    auto *vista = qobject_cast<QTableView *>(c->view());
    ASSERT_NE(vista, nullptr);
    EXPECT_FALSE(vista->isColumnHidden(1));
    EXPECT_TRUE(vista->isColumnHidden(2));
    c->setCurrentIndex(1);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(Abrevs(), (V{"2B", "B", "C"}));

    // Typing completes from the list.
    rejilla.setCurrentIndex(rejilla.model()->index(1, 1));
    rejilla.edit(rejilla.currentIndex());
    c = editor();
    ASSERT_NE(c, nullptr);
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), QStringLiteral("3"));
    EXPECT_EQ(c->currentText(), QStringLiteral("3C"));
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(Abrevs(), (V{"2B", "3C", "C"}));

    // With a caption the button opens the list as a window under it: Cancel keeps the value,
    // OK takes the chosen row.
    d->titulo = QStringLiteral("Lista de grupos");
    rejilla.setCurrentIndex(rejilla.model()->index(2, 1));
    rejilla.edit(rejilla.currentIndex());
    c = editor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Titulo(), QStringLiteral("Lista de grupos"));
    for (const bool aceptar : {false, true}) {
        c->showPopup();
        QDialog *ventana = c->VentanaLista();
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Lista de grupos"));
        auto *lista2 = ventana->findChild<QTableView *>();
        ASSERT_NE(lista2, nullptr);
        EXPECT_TRUE(lista2->isColumnHidden(2));
        lista2->setCurrentIndex(lista2->model()->index(0, 0));
        if (aceptar) ventana->accept();
        else ventana->reject();
        EXPECT_EQ(c->currentText(), aceptar ? QStringLiteral("1A") : QStringLiteral("C"));
    }
    QTest::keyClick(c, Qt::Key_Return);
    // Enter on the last cell stays there; leaving the row posts it.
    EXPECT_EQ(rejilla.currentIndex(), rejilla.model()->index(2, 1));
    rejilla.setCurrentIndex(rejilla.model()->index(0, 1));
    EXPECT_EQ(Abrevs(), (V{"2B", "3C", "1A"}));
}

// The lookup combo as a control over the field: it follows the cursor's row, and a row chosen
// writes its ABREV.
TEST_F(RejillaSobreTabla, BusquedaComoControlSobreElCampo)
{
    TTabla lista;
    ListaDeGrupos(lista);
    CombinacionBusqueda combo;
    combo.SetCampo(&tabla, "ABREV");
    combo.SetLista(&lista, {"ABREV", "NOMBRE"}, "ABREV");
    EXPECT_EQ(combo.currentText(), QStringLiteral("A"));
    tabla.Next();
    EXPECT_EQ(combo.currentText(), QStringLiteral("B"));
    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_EQ(tabla.State(), dsEdit);
    EXPECT_EQ(tabla.FieldByName("ABREV")->AsString(), "3C");
    ASSERT_TRUE(tabla.Post());
    tabla.First();
    EXPECT_EQ(combo.currentText(), QStringLiteral("A"));
    tabla.Next();
    EXPECT_EQ(combo.currentText(), QStringLiteral("3C"));
    EXPECT_EQ(Abrevs(), (V{"A", "3C", "C"}));
}

// A lookup whose list is changed as it is entered (another table, the same one again).
TEST_F(RejillaSobreTabla, BusquedaCambiaDeListaVariasVeces)
{
    TTabla lista;
    ListaDeGrupos(lista);
    CombinacionBusqueda combo;
    combo.SetLista(&lista, {"ABREV"}, "ABREV");
    combo.SetLista(&tabla, {"ABREV"}, "ABREV");
    combo.SetLista(&lista, {"ABREV", "NOMBRE"}, "ABREV");
    EXPECT_EQ(combo.count(), lista.RecordCount());
}

// A looked-up column: the group's name from the list by its ABREV, shown right after ABREV,
// following the key as it is typed, read-only, named by its own name in title clicks, and kept
// in its place when the view is rebuilt.
TEST_F(RejillaSobreTabla, ColumnaBuscadaSigueASuClave)
{
    TTabla lista;
    ListaDeGrupos(lista);
    rejilla.SetColumnaBusqueda({"NOMGRUPO", "Nombre~grupo", "ABREV",
                                [&lista](const std::string &abrev) {
                                    return ModeloTabla::ValorBuscado(lista, "ABREV", abrev, "NOMBRE");
                                }},
                               "ABREV", 12);
    QAbstractItemModel *m = rejilla.model();
    ASSERT_EQ(m->columnCount(), 4);
    const auto enSuSitio = [this] {
        QHeaderView *h = rejilla.horizontalHeader();
        return h->visualIndex(3) == h->visualIndex(1) + 1 && !rejilla.isColumnHidden(3);
    };
    EXPECT_TRUE(enSuSitio());
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nombre\ngrupo"));
    EXPECT_FALSE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QString());   // "A" is not in the list

    QStringList cambiadas;
    QObject::connect(m, &QAbstractItemModel::dataChanged, [&](const QModelIndex &a, const QModelIndex &b) {
        for (int c = a.column(); c <= b.column(); ++c) cambiadas << QString::number(c);
    });
    ASSERT_TRUE(tabla.Edit());
    tabla.FieldByName("ABREV")->SetAsString("2B");
    EXPECT_TRUE(cambiadas.contains(QStringLiteral("3")));
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("Segundo B"));
    ASSERT_TRUE(tabla.Post());

    QStringList titulos;
    QObject::connect(&rejilla, &RejillaDatos::TituloPulsado, [&](const QString &c) { titulos << c; });
    emit rejilla.horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(titulos, QStringList{QStringLiteral("NOMGRUPO")});

    // A filter rebuilds the view: the column comes back after ABREV.
    tabla.SetFilter({{"ABREV", "2B"}});
    tabla.SetFiltered(true);
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_TRUE(enSuSitio());
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("Segundo B"));
}

TEST_F(RejillaSobreTabla, ValorBuscadoSinMoverLaLista)
{
    TTabla lista;
    ListaDeGrupos(lista);
    lista.Last();
    const struct {
        const char *clave, *resultado;
    } casos[] = {{"1A", "Primero A"}, {"3C", "Tercero C"}, {"2B   ", "Segundo B"}, {"2b", ""}, {"", ""}, {"4D", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(ModeloTabla::ValorBuscado(lista, "ABREV", c.clave, "NOMBRE"), c.resultado) << c.clave;
    EXPECT_EQ(lista.FieldByName("ABREV")->AsString(), "3C");
    EXPECT_EQ(ModeloTabla::ValorBuscado(lista, "NOEXISTE", "1A", "NOMBRE"), "");
}
