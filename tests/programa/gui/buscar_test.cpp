// The find dialog over a grid's table: matching under its options, searching forward and
// backward from the current row, replacing one field or all, and refusing what a field cannot
// take.
#include "plataforma/entradavalores.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "programa/FormBuscar.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/idioma_prueba.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using V = std::vector<std::string>;

struct Opciones {
    bool palabraCompleta, mayoMin, atras;
};

// A table of names (ABREV text, N number) in file order, the dialog aimed at one field of it.
class Buscar : public ::testing::Test {
protected:
    void Preparar(const V &textos, const std::string &campo = "ABREV")
    {
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("nombres.dbf");
        tabla.FieldDefs = {dbf::CampoTexto("ABREV", 10), dbf::CampoEntero16("N")};
        tabla.CreateTable();
        tabla.Open();
        int n = 1;
        for (const std::string &t : textos) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("ABREV")->SetAsString(t);
            tabla.FieldByName("N")->SetAsInteger(n++);
            ASSERT_TRUE(tabla.Post());
        }
        tabla.First();
        rejilla.SetTabla(&tabla);
        form.Objetivo = [this, campo] { return TFormBuscar::TObjetivo{&tabla, &rejilla, campo}; };
    }
    void Opcionar(const Opciones &o)
    {
        form.CBPalabraCompleta->setChecked(o.palabraCompleta);
        form.CBMayoMin->setChecked(o.mayoMin);
        (o.atras ? form.RBAtras : form.RBAdelante)->setChecked(true);
    }
    V Columna()
    {
        V r;
        for (int f = 0; f < tabla.RecordCount(); ++f) r.push_back(tabla.AsStringEnFila(f, 0));
        return r;
    }

    CarpetaTemporal dir;
    TTabla tabla;
    RejillaDatos rejilla;
    TFormBuscar form;
    MensajesGuionados mensajes;
};

struct CasoBusqueda {
    const char *nombre;
    Opciones opciones;
    const char *buscado;
    V textos;
    int desde;          // 1-based row current when the search starts
    int fila;           // 1-based row found; 0: the end-of-list message
};

} // namespace

TEST_F(Buscar, CasosDeBusqueda)
{
    const std::vector<CasoBusqueda> casos = {
        {"anywhere, case-blind", {false, true, false}, "bc", {"x", "ABCD", "abc"}, 1, 2},
        {"the current row is not tested", {false, true, false}, "x", {"x", "y", "x"}, 1, 3},
        {"from the last row: at once the message", {false, true, false}, "x", {"x", "x"}, 2, 0},
        {"whole field, case-blind though case is kept", {true, false, false}, "abc", {"x", "ABC"}, 1, 2},
        {"anywhere, case kept: no match", {false, false, false}, "abc", {"x", "ABC"}, 1, 0},
        {"empty text finds nothing", {false, true, false}, "", {"x", "", "y"}, 1, 0},
        {"empty text, whole field: the next empty field", {true, true, false}, "", {"x", "y", ""}, 1, 3},
        {"backward", {false, true, true}, "a", {"a", "b", "a", "c"}, 4, 3},
        {"backward from the first row", {false, true, true}, "a", {"a", "b"}, 1, 0},
        {"accents fold", {false, true, false}, "\xE1rbol", {"x", "\xC1RBOL"}, 1, 2},
    };
    for (const CasoBusqueda &c : casos) {
        SCOPED_TRACE(c.nombre);
        tabla.Close();
        Preparar(c.textos);
        Opcionar(c.opciones);
        form.TextoBuscar->setText(DeCp1252(c.buscado));
        tabla.SetRecNo(c.desde);
        mensajes.preguntas.clear();
        form.BBuscaClick();
        if (c.fila) {
            EXPECT_EQ(tabla.RecNo(), c.fila);
            EXPECT_TRUE(mensajes.preguntas.empty());
            EXPECT_EQ(rejilla.currentIndex().row(), c.fila - 1);
        } else {
            EXPECT_TRUE(mensajes.Pregunto("Se ha llegado al final de la lista"));
            EXPECT_EQ(tabla.RecNo(), c.opciones.atras ? 1 : static_cast<int>(c.textos.size()));
        }
    }
}

// The end-of-list message breaks its line where the language file writes a backslash and an n.
TEST_F(Buscar, ElFinalDeLaListaPartePorElIdioma)
{
    const IdiomaDePrueba idioma({{"SFinalLista", "Se ha llegado\\nal final"}});
    Preparar({"uno", "dos"});
    QTest::keyClicks(form.TextoBuscar, QStringLiteral("tres"));   // typed, as the user does
    form.BBuscaClick();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Se ha llegado \nal final");
}

// "&Reemplazar" replaces the whole field of the current row, match or not; "Reemplazar &todo"
// goes to the end once even when the replacement contains the search text.
TEST_F(Buscar, ReemplazarUnoYTodos)
{
    Preparar({"uno", "dos uno", "tres"});
    form.TextoBuscar->setText(QStringLiteral("uno"));
    form.TextoReemplazar->setText(QStringLiteral("uno uno"));
    tabla.SetRecNo(3);
    form.BReemplazarClick();
    tabla.First();
    EXPECT_EQ(Columna(), (V{"uno", "dos uno", "uno uno"}));
    form.ReemplazaTodo0Click();   // from the first row: the rows after it
    EXPECT_EQ(Columna(), (V{"uno", "uno uno", "uno uno"}));
    EXPECT_EQ(tabla.RecNo(), 3);
}

// A replacement a number field cannot take is refused with a message and the row is left as it
// was; a read-only column is never replaced.
TEST_F(Buscar, ReemplazoRechazado)
{
    Preparar({"a", "b"}, "N");
    form.TextoReemplazar->setText(QStringLiteral("abc"));
    form.BReemplazarClick();
    EXPECT_TRUE(mensajes.Pregunto("no es un n\xFAmero v\xE1lido"));
    EXPECT_EQ(tabla.State(), dsBrowse);
    EXPECT_EQ(tabla.FieldByName("N")->AsInteger(), 1);

    form.TextoReemplazar->setText(QStringLiteral("7"));
    rejilla.Modelo()->SetCampoSoloLectura("N", true);
    form.BReemplazarClick();
    EXPECT_EQ(tabla.State(), dsBrowse);
    rejilla.Modelo()->SetCampoSoloLectura("N", false);
    form.BReemplazarClick();
    EXPECT_EQ(tabla.FieldByName("N")->AsInteger(), 7);
}

namespace {

// An entry that records what is handed to it, and does it.
class EntradaAnotada : public EntradaValores {
public:
    void Escribir(TTabla &, TCampo &campo, const std::string &valor) override
    {
        escritos.push_back(campo.FieldName() + "=" + valor);
        campo.SetAsString(valor);
    }
    bool Mover(TTabla &, const std::function<bool()> &mover) override
    {
        ++movimientos;
        return mover();
    }
    bool Abrir(TTabla &, const std::function<bool()> &abrir) override { return abrir(); }
    bool Quitar(TTabla &, const std::function<bool()> &quitar) override { return quitar(); }

    int movimientos = 0;
    V escritos;
};

} // namespace

// With an entry, a search is one move handed to it (found or not), and a replacement a value
// written through it: what they set off runs once, where the entry runs it.
TEST_F(Buscar, SaltoYReemplazoPasanPorLaEntrada)
{
    Preparar({"uno", "dos", "uno"});
    EntradaAnotada entrada;
    form.Objetivo = [&] { return TFormBuscar::TObjetivo{&tabla, &rejilla, "ABREV", &entrada}; };
    // Both texts typed into their boxes and the buttons clicked, as the user does.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto &[caja, texto] : {std::pair{form.TextoBuscar, QStringLiteral("uno")},
                                      std::pair{form.TextoReemplazar, QStringLiteral("seis")}}) {
        QTest::mouseClick(caja, Qt::LeftButton);
        QTest::keyClicks(caja, texto);
        ASSERT_EQ(caja->text(), texto);
    }
    QTest::mouseClick(form.BBusca, Qt::LeftButton);
    EXPECT_EQ(tabla.RecNo(), 3);
    EXPECT_EQ(entrada.movimientos, 1);
    QTest::mouseClick(form.BReemplazar, Qt::LeftButton);
    EXPECT_EQ(entrada.escritos, V{"ABREV=seis"});
    tabla.Post();
    QTest::mouseClick(form.BBusca, Qt::LeftButton);
    EXPECT_TRUE(mensajes.Pregunto("Se ha llegado al final de la lista"));
    EXPECT_EQ(entrada.movimientos, 2);
    EXPECT_EQ(Columna(), (V{"uno", "dos", "seis"}));
}
