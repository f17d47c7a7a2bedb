#pragma once
// Translation of a form's captions from the language file. Each form reads the section named
// after it; in that section the key equal to the form's own name gives its caption, and each
// other key names a component (by objectName) whose caption it gives. Labels, push buttons,
// check boxes, radio buttons, radio groups (QGroupBox with the property "grupoRadio" set), tab
// pages and menu items (QAction, and QMenu for a submenu) are translated; every other widget,
// a field's value shown as a label (EtiquetaCampo) included, keeps its designed text. A key that
// is missing leaves the caption; an empty value empties it.
//
// A form or frame held inside another (a docked frame, a floating window) is translated on its
// own: the walk does not enter widgets that are windows or carry the property "formulario"
// (see MarcarFormulario).

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

// The section a form reads: its name cut before the first '_', less a leading "Form" and then a
// leading "Marco", at most 50 characters; "Soluc" reads "Soluciones" and "MainForm" "Menu".
std::string SeccionFormulario(std::string_view nombre);

// Marks a widget as a form of its own, so the translation of its parent leaves it alone.
void MarcarFormulario(QWidget *w);

// A component whose caption the translation sets: its name (the key that gives its caption) and
// the caption it shows now.
struct ComponenteTraducible {
    QObject *objeto;
    std::string nombre;
    QString titulo;
};

// The named components of the form whose kind the translation sets, from the last created to the
// first, without those of forms held inside it: what the form's section may name.
std::vector<ComponenteTraducible> ComponentesTraducibles(QWidget *form);

// Translates the form from the language file at `rutaIdioma` (which need not exist).
void TraducirFormulario(QWidget *form, const std::string &rutaIdioma);
