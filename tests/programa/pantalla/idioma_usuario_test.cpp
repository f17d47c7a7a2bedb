// The language files on a real display, as a user who starts the program in a folder of his own
// finds them: the language editor lists the shipped language and its sections, and the dialog of
// the printed texts writes into that whole file, never a file of its own.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/gui/guion_dialogos.h"
#include "plataforma/ini.h"
#include "programa/FormCambioIdioma.h"
#include "programa/FormCambioIdioma2.h"
#include "programa/MenusPrincipal.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace usuario;
namespace fs = std::filesystem;

class IdiomaUsuario : public ProgramaEnPantalla {
protected:
    // "Utilidades", then `entrada`, with the dialog it opens handed to `dialogo`.
    void Utilidad(const char *entrada, const std::function<void(QWidget *)> &dialogo)
    {
        GuionDialogos guion({[&](QWidget *w) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w, Espera));
            dialogo(w);
        }});
        EXPECT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>("MUtilidades0")},
                                  ventana->Componente<QAction>(entrada)));
        EXPECT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
            << "the dialog was not answered";
        Asentar();
    }

    // What the language editor offers: its languages and its sections.
    std::pair<QStringList, QStringList> EditorOfrece()
    {
        QStringList idiomas, secciones;
        Utilidad("MCambioIdioma0", [&](QWidget *w) {
            auto *e = qobject_cast<TFormCambioIdioma2 *>(w);
            ASSERT_NE(e, nullptr);
            for (int i = 0; i < e->ComboBoxIdiomas->count(); ++i) idiomas << e->ComboBoxIdiomas->itemText(i);
            for (int i = 0; i < e->ComboBoxSecciones->count(); ++i) secciones << e->ComboBoxSecciones->itemText(i);
            EXPECT_TRUE(Alcanzable(e->BSalir));
            Clic(e->BSalir);
        });
        return {idiomas, secciones};
    }
};

} // namespace

// Started in an empty folder, the editor lists the shipped language with its sections; after OK
// in the printed texts' dialog it still does, also when the language file went away meanwhile,
// and the file holds the day names written.
TEST_F(IdiomaUsuario, ElIdiomaEntregadoSeUsaYSeEscribeEntero)
{
    struct Caso {
        const char *nombre;
        bool quitarArchivo;
    };
    const Caso casos[] = {{"the shipped file in place", false}, {"the language file removed", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Arrancar();
        Asentar();
        const auto [idiomas, secciones] = EditorOfrece();
        EXPECT_TRUE(idiomas.contains(QStringLiteral("castellano"))) << idiomas.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(secciones.contains(QStringLiteral("Menu")));
        EXPECT_GT(secciones.size(), 20);
        if (c.quitarArchivo) fs::remove(fs::path(carpeta.Ruta()) / "Castellano.IDI");

        Utilidad("MCambioTextosImpHorarios0", [](QWidget *w) {
            auto *d = qobject_cast<TFormCambioIdioma *>(w);
            ASSERT_NE(d, nullptr);
            Clic(Componente<QPushButton>(*d, "BOK"));
        });
        const auto [despues, seccionesDespues] = EditorOfrece();
        EXPECT_EQ(seccionesDespues.size(), secciones.size()) << seccionesDespues.join(QLatin1Char(',')).toStdString();
        const fs::path idi = fs::path(carpeta.Ruta()) / "Castellano.IDI";
        EXPECT_GT(fs::file_size(idi), 10000u);
        EXPECT_EQ(ArchivoIni(idi).LeerCadena("Otros", "SLunes", "?"), NombresDias[0]);
        EXPECT_TRUE(fs::exists(fs::path(carpeta.Ruta()) / "Castellano.INI")) << "no reference copy";
    }
}

// Each print's report form has its section in the shipped file: the editor lists them all, and a
// section chosen from the list shows its captions to be changed.
TEST_F(IdiomaUsuario, ElEditorListaLasSeccionesDeLasImpresiones)
{
    Arrancar();
    Asentar();
    const QStringList impresiones = {QStringLiteral("ConexPrint"), QStringLiteral("EstructPr"),
                                     QStringLiteral("Horario"),    QStringLiteral("Horarios"),
                                     QStringLiteral("Listas"),     QStringLiteral("ListasE"),
                                     QStringLiteral("Listasb"),    QStringLiteral("Listasc"),
                                     QStringLiteral("Listasd")};
    QStringList claves;
    Utilidad("MCambioIdioma0", [&](QWidget *w) {
        auto *e = qobject_cast<TFormCambioIdioma2 *>(w);
        ASSERT_NE(e, nullptr);
        QStringList secciones;
        for (int i = 0; i < e->ComboBoxSecciones->count(); ++i) secciones << e->ComboBoxSecciones->itemText(i);
        for (const QString &s : impresiones) EXPECT_TRUE(secciones.contains(s)) << s.toStdString();
        EXPECT_TRUE(ElegirEnLista(e->ComboBoxSecciones, QStringLiteral("Horarios")));
        EXPECT_TRUE(EsperarQue([e] { return e->ValueListEditor1->rowCount() == 2; }));
        for (int f = 0; f < e->ValueListEditor1->rowCount(); ++f)
            if (const QTableWidgetItem *i = e->ValueListEditor1->item(f, 0)) claves << i->text();
        Clic(e->BSalir);
    });
    EXPECT_EQ(claves, (QStringList{QStringLiteral("FormHorarios"), QStringLiteral("QRLabel7")}));
}

// The reference copy of the language (Castellano.INI) gone while the editor is open (the editor
// puts it back from the program's folder only when it stores a section): "Recuperar l\xEDnea" on a
// caption the user typed says the copy is missing, naming it, and keeps the typed caption, which
// "Salir" stores; never an empty one.
TEST_F(IdiomaUsuario, RecuperarSinCopiaDeReferenciaLoDiceYGuardaLoEscrito)
{
    Arrancar();
    Asentar();
    const fs::path referencia = fs::path(carpeta.Ruta()) / "Castellano.INI";
    mensajes.preguntas.clear();
    QString visto;
    Utilidad("MCambioIdioma0", [&](QWidget *w) {
        auto *e = qobject_cast<TFormCambioIdioma2 *>(w);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(ElegirEnLista(e->ComboBoxSecciones, QStringLiteral("Menu")));
        QTableWidget *t = e->ValueListEditor1;
        ASSERT_TRUE(EsperarQue([t] { return t->rowCount() > 0; }));
        int fila = -1;
        for (int f = 0; f < t->rowCount(); ++f)
            if (t->item(f, 0) && t->item(f, 0)->text() == QStringLiteral("MSalir")) fila = f;
        ASSERT_GE(fila, 0) << "no MSalir in the section";
        t->scrollToItem(t->item(fila, 1));
        DobleClicCelda(t, fila, 1);
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(QStringLiteral("&Terminar")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
        ASSERT_EQ(t->item(fila, 1)->text(), QStringLiteral("&Terminar"));
        ASSERT_TRUE(fs::remove(referencia));
        ASSERT_TRUE(Pulsar(e->BRecuperar, {-1, -1}, [&] { return mensajes.Pregunto(referencia.string() + ": no existe."); }))
            << "the missing copy was not said";
        visto = t->item(fila, 1)->text();
        Clic(e->BSalir);
    });
    EXPECT_EQ(visto, QStringLiteral("&Terminar")) << "the row lost the caption typed";
    EXPECT_TRUE(mensajes.Pregunto(referencia.string() + ": no existe.")) << "the missing copy was not said";
    EXPECT_EQ(ArchivoIni((fs::path(carpeta.Ruta()) / "Castellano.IDI").string()).LeerCadena("Menu", "MSalir", "?"),
              "&Terminar");
}
