// The search of the solution frame's navigators on a real display: the list window the search
// button opens shows its columns, the abbreviation first, where the user can read them, and a
// row reached by typing is taken with Enter.
#include "comun/gui/usuario.h"

#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/gui/prueba_marco.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

using namespace escuela;
using namespace usuario;

namespace {

class BuscarEnPantalla : public PruebaMarco {};

// The columns of the grid that lie wholly inside its viewport, by title, in the order shown.
QStringList ColumnasEnteras(const QTableView *v)
{
    QStringList l;
    for (int vi = 0; vi < v->horizontalHeader()->count(); ++vi) {
        const int c = v->horizontalHeader()->logicalIndex(vi);
        const int x = v->columnViewportPosition(c);
        if (!v->isColumnHidden(c) && x >= 0 && x + v->columnWidth(c) <= v->viewport()->width())
            l << v->model()->headerData(c, Qt::Horizontal).toString();
    }
    return l;
}

} // namespace

TEST_F(BuscarEnPantalla, LaListaSeAbreConSusColumnasALaVistaYEnterTomaLaFila)
{
    const struct {
        const char *pagina, *navegador, *abreviatura, *buscado;
        int columnas;
    } casos[] = {
        {"TabProfe", "wwDBNavigatorProf", "DBTAbrevProf", "EVA", 2},   // ABREV, NOMBRE
        {"TabGrupo", "wwDBNavigatorGrup", "DBTAbrevGrup", "1B", 5},    // ABREV, TURNO, NIVEL, CURSO, GRUPO
        {"TabAula", "wwDBNavigatorAula", "DBTAbrevAula", "GIM", 2},    // ABREV, NOMBRE
    };
    TMarcoSoluc &m = Abrir();
    ASSERT_TRUE(Mostrar(&m));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina);
        IrA(m, c.pagina);
        QToolButton *buscar = Componente<NavegadorDatos>(m, c.navegador)->BotonDe(NavegadorDatos::Buscar);
        ASSERT_TRUE(Alcanzable(buscar));
        QStringList titulos, enteras;
        AlAbrirse lista([&](QWidget *d) {
            auto *v = d->findChild<QTableView *>();
            ASSERT_NE(v, nullptr);
            titulos = TitulosVistos(v);
            enteras = ColumnasEnteras(v);
            ASSERT_TRUE(Teclear(QString::fromLatin1(c.buscado)));
            ASSERT_TRUE(Tecla(Qt::Key_Return));
        });
        Clic(buscar);
        ASSERT_TRUE(EsperarQue([&] { return lista.Respondido() && !QApplication::activeModalWidget(); }));
        ASSERT_EQ(titulos.size(), c.columnas) << titulos.join(QLatin1Char('|')).toStdString();
        // The abbreviation comes first (under the field's title or its label).
        EXPECT_TRUE(titulos.value(0).startsWith(QStringLiteral("Abrev"), Qt::CaseInsensitive))
            << titulos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(enteras.join(QLatin1Char('|')).toStdString(), titulos.join(QLatin1Char('|')).toStdString())
            << "not every column is seen whole";
        EXPECT_EQ(Componente<QLabel>(m, c.abreviatura)->text().toStdString(), c.buscado);
    }
}
