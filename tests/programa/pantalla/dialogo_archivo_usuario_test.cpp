// The desktop's file dialog as the program's menus open it: the list of the folder reads in the
// program's language, titles and cells alike, and every cell of the size, type and date columns
// stands whole where the user sees it.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/servicio.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace usuario;

struct CasoDialogo {
    const char *nombre;
    const char *menu, *entrada;   // the menu and its entry that open the dialog
    bool conDatos;                // a data set is open first
};

void PrintTo(const CasoDialogo &c, std::ostream *os) { *os << c.nombre; }

const CasoDialogo Casos[] = {
    {"AbrirDatos", "MArchivos0", "MAbrirDatos0", false},
    {"SalvarDatosComo", "MArchivos", "MSalvarDatosComo", true},
};

class DialogoArchivoUsuario : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoDialogo> {
protected:
    // The file dialog remembers its layout in the user's settings: it starts here as on a
    // machine where it never opened.
    void SetUp() override
    {
        ProgramaEnPantalla::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(carpeta / "config"));
    }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        ProgramaEnPantalla::TearDown();
    }
    // The row of `nombre` in the folder the list shows; -1 while it is not listed.
    static int Fila(const QTreeView &lista, const QString &nombre)
    {
        const QAbstractItemModel *m = lista.model();
        for (int f = 0; f < m->rowCount(lista.rootIndex()); ++f)
            if (m->index(f, 0, lista.rootIndex()).data().toString() == nombre) return f;
        return -1;
    }
    static QString Celda(const QTreeView &lista, int fila, int columna)
    {
        return lista.model()->index(fila, columna, lista.rootIndex()).data().toString();
    }
    // The cells of the size, type and date columns that the user does not see whole: cut by
    // their column, or their column beyond the list's visible width, as "column: text" entries.
    static QStringList Cortadas(const QTreeView &lista)
    {
        QStringList r;
        const int margen = 2 * (lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1);
        const QHeaderView *h = lista.header();
        for (int c = 1; c < lista.model()->columnCount(lista.rootIndex()); ++c) {
            const bool fuera = h->sectionViewportPosition(c) + h->sectionSize(c) > lista.viewport()->width();
            for (int f = 0; f < lista.model()->rowCount(lista.rootIndex()); ++f) {
                const QString t = Celda(lista, f, c);
                if (!t.isEmpty() && (fuera || lista.fontMetrics().horizontalAdvance(t) + margen > h->sectionSize(c)))
                    r << QStringLiteral("%1: %2").arg(c).arg(t);
            }
        }
        return r;
    }
};

// In the working folder, a folder and a data file of 608,000 bytes the desktop cannot name the
// kind of; the dialog opened through the menu shows them with Spanish column titles, the folder
// as "Carpeta", the file's size, kind and date in Spanish and uncut. "Cancelar" closes it.
TEST_P(DialogoArchivoUsuario, LaListaSeLeeEnCastellanoYEntera)
{
    const CasoDialogo &c = GetParam();
    Arrancar();
    std::filesystem::create_directory(carpeta / "Horarios");
    {
        std::ofstream grande(carpeta / "GRANDE.DAT", std::ios::binary);
        for (int i = 0; i < 608000; ++i) grande.put(static_cast<char>(i % 256));
    }
    if (c.conDatos) {
        ASSERT_TRUE(sintetica::EscribirEscuela(carpeta / "CURSO.DAT", 2026, sintetica::Tamano::S));
        ASSERT_TRUE(AbrirDatos(carpeta / "CURSO.DAT"));
    }
    DialogosQt escritorio;
    InstaladaDurante<DialogosComunes> conEscritorio(&escritorio);
    AlAbrirse dialogo([&](QWidget *d) {
        ASSERT_NE(qobject_cast<QFileDialog *>(d), nullptr) << "not a file dialog: " << d->windowTitle().toStdString();
        auto *lista = d->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(Alcanzable(lista)) << "the detailed list is not shown";
        // The kinds come a moment after the names, as the desktop looks the files up.
        const bool listados = EsperarQue([&] {
            const int carpetaF = Fila(*lista, QStringLiteral("Horarios")), grandeF = Fila(*lista, QStringLiteral("GRANDE.DAT"));
            return carpetaF >= 0 && grandeF >= 0 && !Celda(*lista, carpetaF, 2).isEmpty() &&
                   !Celda(*lista, grandeF, 2).isEmpty();
        });
        ASSERT_TRUE(listados) << "the folder's files are not listed";
        QStringList titulos;
        for (int col = 0; col < lista->header()->count(); ++col)
            titulos << lista->model()->headerData(col, Qt::Horizontal).toString();
        EXPECT_EQ(titulos.join(QLatin1Char('|')).toStdString(), "Nombre|Tamaño|Tipo|Última modificación");
        EXPECT_EQ(Celda(*lista, Fila(*lista, QStringLiteral("Horarios")), 2).toStdString(), "Carpeta");
        const int grande = Fila(*lista, QStringLiteral("GRANDE.DAT"));
        EXPECT_EQ(Celda(*lista, grande, 1).toStdString(), "593,75 KiB");
        EXPECT_EQ(Celda(*lista, grande, 2).toStdString(), "desconocido");
        const QDateTime fecha = QFileInfo(QString::fromStdString(carpeta / "GRANDE.DAT")).lastModified();
        EXPECT_EQ(Celda(*lista, grande, 3).toStdString(),
                  QLocale(QLocale::Spanish, QLocale::Spain).toString(fecha, QLocale::ShortFormat).toStdString());
        // The columns take their width as the list fills.
        EsperarQue([&] { return Cortadas(*lista).isEmpty(); });
        EXPECT_EQ(Cortadas(*lista).join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_FALSE(lista->horizontalScrollBar()->isVisible()) << "the list does not fit the dialog";
        Clic(Boton(d, QStringLiteral("Cancelar")));
    });
    ASSERT_TRUE(Elegir(c.menu, c.entrada));
    ASSERT_TRUE(dialogo.Respondido()) << "no file dialog came";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog stayed";
}

INSTANTIATE_TEST_SUITE_P(Menus, DialogoArchivoUsuario, ::testing::ValuesIn(Casos),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
