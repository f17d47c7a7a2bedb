// The shipped language file's sections of the solution dialogs: every key names a component of
// its dialog and gives the caption the dialog is built with, so the file and the forms agree.
#include "comun/fuentes.h"
#include "comun/gui/componente.h"
#include "comun/idioma_prueba.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "programa/TraducirForm.h"
#include "soluciones/costuras.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/FormCambios.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/FormSelecAula.h"
#include "soluciones/gui/FormVerCambios.h"
#include "soluciones/gui/InfoSesion.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string Archivo = RutaFuente("recursos/Castellano.IDI");

QString Titulo(QWidget *form, const QString &nombre)
{
    if (form->objectName() == nombre) return form->windowTitle();
    QWidget *w = form->findChild<QWidget *>(nombre);
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    for (QTabWidget *t : form->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->widget(i)->objectName() == nombre) return t->tabText(i);
    return QStringLiteral("<sin componente>");
}

TEST(IdiomaDialogosSoluciones, CadaClaveNombraUnComponenteConSuTexto)
{
    ArchivoIni ini(Archivo);
    ASSERT_TRUE(ini.Existe());
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.emplace_back(new TFormInforme(nullptr, TVistaInforme{}, {}, {}));
    forms.emplace_back(new TFormSelecAula(nullptr));
    forms.emplace_back(new TFormCambios(nullptr, {}, {}));
    forms.emplace_back(new TFormVerCambios(nullptr));
    forms.emplace_back(new TFormEditarSesion1(nullptr));
    forms.emplace_back(new TFormBuscarSesion(nullptr));
    forms.emplace_back(new TFormInfoSesion(nullptr));
    for (const auto &f : forms) {
        const std::string seccion = SeccionFormulario(f->objectName().toStdString());
        SCOPED_TRACE(seccion);
        const std::vector<std::string> claves = ini.Claves(seccion);
        EXPECT_GT(claves.size(), 3u);
        for (const std::string &clave : claves) {
            const QString nombre = QString::fromStdString(clave);
            EXPECT_EQ(Titulo(f.get(), nombre), DeCp1252(ini.LeerCadena(seccion, clave, "?")))
                << clave;
        }
    }
}

// The session editor's two-line captions and the panel's hints come from the messages, so a
// translation reaches them; a "\n" in the file breaks a caption's line, and a key the file lacks
// leaves the Spanish text.
TEST(IdiomaDialogosSoluciones, PistasYTitulosDeDosLineasSeTraducen)
{
    IdiomaDePrueba idioma({{"SBotonOtraSesion", "&Other\\nSession"},
                           {"SPistaPonerSes", "Put the session"},
                           {"SPistaQuitarTexto", "Remove the text"}});
    TFormEditarSesion1 e(nullptr);
    TFormInfoSesion p(nullptr);
    EXPECT_EQ(Componente<QPushButton>(e, "BOtraSesion")->text(), QStringLiteral("&Other\nSession"));
    EXPECT_EQ(Componente<QPushButton>(p, "BPoner")->toolTip(), QStringLiteral("Put the session"));
    EXPECT_EQ(Componente<QPushButton>(p, "BQuitarTexto")->toolTip(), QStringLiteral("Remove the text"));
    EXPECT_EQ(Componente<QPushButton>(e, "BLimpiar")->text(), DeCp1252("&Limpiar\nSesi\xF3n"));
    EXPECT_EQ(Componente<QPushButton>(p, "BEditar")->toolTip(), DeCp1252("Copiar a sesi\xF3n editada"));
}

} // namespace
