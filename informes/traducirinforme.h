#pragma once
// Translation of a report form from the language file, as the window forms are translated: the
// form reads the section named after it (its name less a leading "Form"); in that section the key
// equal to the form's own name gives the form's caption, which the preview shows as its title,
// and each other key names a label of the report whose caption it gives. Only plain labels are
// translated: the texts of fields, expressions and system data print data, not captions. A key
// that is missing leaves the caption; an empty value empties it. With no language file open
// nothing changes. The file is read as it stands when the form is translated.

#include <string>
#include <string_view>

class TInforme;

// A caption the form lays out by its width before the translation runs: the value of the
// component's key in the form's section, `diseno` when the key is missing (cp1252).
std::string TituloDeDiseno(std::string_view nombreForm, std::string_view componente, const std::string &diseno);

// Translates the form's caption (the report's title, shown by the preview) and its labels.
void TraducirInforme(TInforme &QR, std::string_view nombreForm);
