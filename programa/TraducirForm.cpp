/*
 * Replaces a form's captions with those of its section in the language file. Recoger lists every
 * object under the form depth-first, listing a nested window or marked form but not its children.
 * ComponentesTraducibles keeps, in reverse order, the named ones whose caption LeerTitulo can
 * read, and TraducirFormulario writes each key it finds back through PonerTitulo. The two property
 * names are what MarcarFormulario and the radio groups set and what the walk and LeerTitulo read.
 */
#include "programa/TraducirForm.h"

#include "plataforma/archivos.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <vector>

namespace {

constexpr const char *PropiedadFormulario = "formulario";
constexpr const char *PropiedadGrupoRadio = "grupoRadio";

bool EmpiezaPor(std::string_view s, std::string_view prefijo)
{
    // A string shorter than the prefix comes back whole from substr and so compares unequal.
    return s.substr(0, prefijo.size()) == prefijo;
}

// Every object the form owns, in creation order, without entering forms held inside it.
void Recoger(QObject *padre, std::vector<QObject *> &salida)
{
    for (QObject *hijo : padre->children()) {
        salida.push_back(hijo);
        auto *w = qobject_cast<QWidget *>(hijo);
        // A QMenu is a top-level popup yet belongs to the form, so it is walked into although
        // isWindow holds for it.
        bool otroFormulario = w && !qobject_cast<QMenu *>(w)
                              && (w->isWindow() || w->property(PropiedadFormulario).toBool());
        // The nested form itself is still listed; only its children are left to its own
        // translation.
        if (!otroFormulario) Recoger(hijo, salida);
    }
}

// The tab widget and index when the widget is a page of a tab widget.
QTabWidget *PestanaDe(QWidget *w, int &indice)
{
    // A tab page's parent is the tab widget's internal stack; any other widget gives index -1 and
    // null.
    auto *pila = qobject_cast<QStackedWidget *>(w->parentWidget());
    auto *tabs = pila ? qobject_cast<QTabWidget *>(pila->parentWidget()) : nullptr;
    indice = tabs ? tabs->indexOf(w) : -1;
    return indice >= 0 ? tabs : nullptr;
}

// The caption of one component when its kind is translated.
bool LeerTitulo(QObject *o, QString &texto)
{
    if (auto *a = qobject_cast<QAction *>(o)) {
        texto = a->text();
    } else if (auto *m = qobject_cast<QMenu *>(o)) {
        texto = m->title();
    } else if (qobject_cast<EtiquetaCampo *>(o)) {
        return false;   // a field's value, not a caption
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        texto = l->text();
    } else if (qobject_cast<QPushButton *>(o) || qobject_cast<QCheckBox *>(o)
               || qobject_cast<QRadioButton *>(o)) {
        texto = static_cast<QAbstractButton *>(o)->text();
    } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
        if (!g->property(PropiedadGrupoRadio).toBool()) return false;
        texto = g->title();
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        int i;
        QTabWidget *tabs = PestanaDe(w, i);
        if (!tabs) return false;
        texto = tabs->tabText(i);
    } else {
        return false;
    }
    return true;
}

// Sets the caption of one component of a kind LeerTitulo reads.
void PonerTitulo(QObject *o, const QString &texto)
{
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setText(texto);
    } else if (auto *m = qobject_cast<QMenu *>(o)) {
        m->setTitle(texto);
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(texto);
    } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(texto);
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(texto);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        int i;
        if (QTabWidget *tabs = PestanaDe(w, i)) tabs->setTabText(i, texto);
    }
}

} // namespace

std::string SeccionFormulario(std::string_view nombre)
{
    if (nombre == "MainForm") return "Menu";
    // For "FormDatos_Alumnos" the cut at '_' gives "FormDatos", then "Datos"; "MarcoSoluc_3" gives
    // "Soluc", read as "Soluciones"; with no '_' find returns npos and the whole name is kept.
    std::string_view s = nombre.substr(0, nombre.find('_'));
    if (EmpiezaPor(s, "Form")) s.remove_prefix(4);
    if (EmpiezaPor(s, "Marco")) s.remove_prefix(5);
    std::string seccion(s.substr(0, 50));
    return seccion == "Soluc" ? "Soluciones" : seccion;
}

std::vector<ComponenteTraducible> ComponentesTraducibles(QWidget *form)
{
    std::vector<QObject *> todos;
    Recoger(form, todos);
    std::vector<ComponenteTraducible> r;
    // Walked backwards, so the list runs from the last created object to the first.
    for (auto it = todos.rbegin(); it != todos.rend(); ++it) {
        const std::string nombre = ACp1252((*it)->objectName());
        QString titulo;
        // An unnamed object has no key and is skipped.
        if (!nombre.empty() && LeerTitulo(*it, titulo)) r.push_back({*it, nombre, titulo});
    }
    return r;
}

void MarcarFormulario(QWidget *w)
{
    w->setProperty(PropiedadFormulario, true);
}

void TraducirFormulario(QWidget *form, const std::string &rutaIdioma)
{
    const std::string nombre = ACp1252(form->objectName());
    // A form without a name has no section key and keeps its designed captions.
    if (nombre.empty()) return;
    const std::string seccion = SeccionFormulario(nombre);
    // Opened apart from the language file the lookups keep open, and read as it stands now.
    ArchivoIni ini(archivos::BuscarSinMayusculas(rutaIdioma));

    if (ini.ExisteClave(seccion, nombre))
        form->setWindowTitle(DeCp1252(ini.LeerCadena(seccion, nombre, "")));

    for (const ComponenteTraducible &c : ComponentesTraducibles(form)) {
        if (!ini.ExisteClave(seccion, c.nombre)) continue;
        PonerTitulo(c.objeto, DeCp1252(ini.LeerCadena(seccion, c.nombre, "")));
    }
}
