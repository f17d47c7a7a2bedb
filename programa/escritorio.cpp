#include "programa/escritorio.h"

#include "plataforma/gui/textoqt.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTranslator>


namespace {

// A language file's name, written in Spanish or in the language itself, and the locale of Qt's
// translation for it. Names are compared without letter case or accents.
struct IdiomaQt {
    const char *nombre, *locale;
};
constexpr IdiomaQt IdiomasQt[] = {
    {"castellano", "es"}, {"espanol", "es"},    {"catala", "ca"},    {"catalan", "ca"},
    {"valencia", "ca"},   {"valenciano", "ca"}, {"ingles", "en"},    {"english", "en"},
    {"frances", "fr"},    {"francais", "fr"},   {"aleman", "de"},    {"deutsch", "de"},
    {"italiano", "it"},   {"portugues", "pt_BR"},
};
constexpr const char *LocaleOmision = "es";

QString SinAcentos(const QString &s)
{
    QString r;
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) r += c.toLower();
    return r.trimmed();
}

QString LocaleDe(const std::string &idioma)
{
    const QString nombre = SinAcentos(DeRuta(idioma));
    for (const IdiomaQt &i : IdiomasQt)
        if (nombre == QLatin1String(i.nombre)) return QString::fromLatin1(i.locale);
    return QString::fromLatin1(LocaleOmision);
}

// Qt's translation, with the file dialog's kinds of file ("Folder", "File", "Drive"...) also
// found where translations made before Qt 6 keep them: Qt 6 asks for them under the icon
// provider's name, and some languages (Spanish among them) still hold them only under the file
// dialog's.
class TraduccionQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexto, const char *texto, const char *desambiguacion, int n) const override
    {
        QString r = QTranslator::translate(contexto, texto, desambiguacion, n);
        if (r.isEmpty() && qstrcmp(contexto, "QAbstractFileIconProvider") == 0)
            r = QTranslator::translate("QFileDialog", texto, desambiguacion, n);
        return r;
    }
};

QPointer<QTranslator> &TraduccionInstalada()
{
    static QPointer<QTranslator> t;
    return t;
}

} // namespace

std::string CargarTraduccionQt(const std::string &idioma)
{
    QString locale = LocaleDe(idioma);
    QPointer<QTranslator> &instalada = TraduccionInstalada();
    if (instalada) {
        QCoreApplication::removeTranslator(instalada);
        delete instalada.data();
    }
    // Without a translation Qt speaks English and writes numbers, dates and kinds of file as the
    // system does.
    QLocale::setDefault(QLocale::system());
    // Qt speaks English by itself.
    if (locale == QLatin1String("en")) return "en";
    // Qt's own translation, from Qt's installed folder (no file of the user's): QTranslator opens
    // and maps it itself.
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *t = new TraduccionQt(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qt_") + locale, carpeta)) {
        locale = QString::fromLatin1(LocaleOmision);
        if (!t->load(QStringLiteral("qt_") + locale, carpeta)) {
            delete t;
            return {};
        }
    }
    QCoreApplication::installTranslator(t);
    instalada = t;
    // The kinds of file (from the desktop's file types), the sizes and the dates the file
    // dialog lists, in the language of its titles.
    QLocale::setDefault(QLocale(locale));
    return locale.toStdString();
}

void PrepararTemaIconos()
{
    // Platforms without a desktop (offscreen) search no XDG folder for themes.
    QStringList rutas = QIcon::themeSearchPaths();
    for (const QString &datos : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString iconos = QDir(datos).filePath(QStringLiteral("icons"));
        if (!rutas.contains(iconos) && QDir(iconos).exists()) rutas << iconos;
    }
    QIcon::setThemeSearchPaths(rutas);
    // Without a theme name Qt looks nowhere, not even in the fallback theme.
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("hicolor"));
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

QIcon IconoTema(std::initializer_list<const char *> nombres, QStyle::StandardPixmap alternativo,
                const QStyle *estilo)
{
    for (const char *n : nombres) {
        const QString nombre = QString::fromLatin1(n);
        if (QIcon::hasThemeIcon(nombre)) return QIcon::fromTheme(nombre);
    }
    return estilo->standardIcon(alternativo);
}
