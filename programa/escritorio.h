#pragma once
// How the program fits the desktop it runs on: Qt's own texts in the program's language, and the
// icon theme the tool bar draws its pictures from.

#include <QIcon>
#include <QStyle>

#include <initializer_list>
#include <string>

// Qt's own texts (the file, font, colour and print dialogs, standard buttons) in the language of
// the language file `idioma` (its base name, as NombreIdioma holds it) when Qt ships a
// translation for that language, and in Spanish otherwise; the program's own texts keep coming
// from its language file. Qt's formatting (the file dialog's kinds of file, sizes and dates)
// follows the translation loaded, or the system's without one. Replaces the translation
// installed before. Returns the locale loaded, "en" for Qt's own English, "" when no
// translation could be loaded.
std::string CargarTraduccionQt(const std::string &idioma);

// Makes the desktop's icon theme reachable by name. Where the desktop names no theme (a bare
// window manager, the offscreen platform), the base theme is used with Adwaita, which the
// install script brings, as the fallback for the names it lacks. Safe to call again.
void PrepararTemaIconos();

// The first of the standard names that the icon theme has, else Qt's own standard icon.
QIcon IconoTema(std::initializer_list<const char *> nombres, QStyle::StandardPixmap alternativo,
                const QStyle *estilo);
