/*
 * Stacks the page control above an error grid in a vertical splitter and binds the grid,
 * read-only, to the data module's error table. Mover works in pixel heights: the pages get the
 * position and the grid gets the rest. Ajustar and AlMover use the frame's height to keep the grid
 * about 150 pixels tall while errors exist, or shrink it to nothing when there are none.
 * SaltoActual turns the current error row's table, line and item into a jump target.
 */
#include "datos/gui/PanelErrores.h"

#include "datos/Error.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QApplication>
#include <QHeaderView>

#include <algorithm>

TPanelErrores::TPanelErrores(QWidget *marco, MarcoPaginas &paginas, TDataMod *dm,
                             const std::function<QWidget *(QWidget *padre)> &crearPaginas)
    : QSplitter(Qt::Vertical, marco), dm_(dm)
{
    setObjectName(QStringLiteral("SplitErrores"));
    setChildrenCollapsible(true);
    QWidget *paginasControl = crearPaginas(this);
    gridErrores = paginas.NuevaRejilla("gridErrores", this);
    gridErrores->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridErrores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridErrores->opciones = {false, true, false, false, false};
    gridErrores->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView { color: blue; font-weight: bold; }"));
    gridErrores->horizontalHeader()->setStretchLastSection(true);
    addWidget(paginasControl);
    addWidget(gridErrores);
    // When the splitter is resized, the pages take the extra height and the grid keeps its size.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    connect(gridErrores, &RejillaDatos::Entrada, this, &TPanelErrores::Entrar);
    connect(gridErrores, &QAbstractItemView::doubleClicked, this, &TPanelErrores::SaltoPedido);
    // AlMover runs after each drag of the splitter, so a grid squeezed shut while errors exist
    // opens again.
    connect(this, &QSplitter::splitterMoved, this, &TPanelErrores::AlMover);
}

void TPanelErrores::EnlazarTabla()
{
    if (!dm_) return;
    gridErrores->SetTabla(&dm_->TablaErrores);
    gridErrores->Modelo()->SetSoloLectura(true);
    // The error grid shows TEXTO alone, also after its table is reopened.
    componentes::SoloCampo(gridErrores, campo::TEXTO);
}

void TPanelErrores::Soltar()
{
    // This drops both the grid's connections to this panel (Entrar and SaltoPedido) and the
    // splitterMoved link to AlMover.
    disconnect(gridErrores, nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

int TPanelErrores::AltoMarco() const { return parentWidget() ? parentWidget()->height() : height(); }

int TPanelErrores::Posicion() const { return sizes().value(0); }

void TPanelErrores::Mover(int posicion)
{
    const QList<int> t = sizes();
    int total = t.value(0) + t.value(1);
    // A splitter that is not yet laid out has no sizes, so the frame's height is used, or the
    // position if that is larger. For example, position 400 in a frame of 300 gives sizes {400,
    // 0}.
    if (total <= 0) total = std::max(AltoMarco(), posicion);
    posicion = std::clamp(posicion, 0, total);
    setSizes({posicion, total - posicion});
}

void TPanelErrores::Ajustar()
{
    const int alto = AltoMarco();
    if (HayErrores) {
        // For example, with a frame of 600, a position of 580 leaves the grid under 50 pixels, so
        // the pages shrink to 450. A position of 500 is left as it is.
        if (alto - 50 < Posicion()) Mover(alto - 150);
    } else {
        // Clamped to the total height, this gives the pages everything and collapses the grid.
        Mover(alto);
    }
}

void TPanelErrores::AlMover()
{
    const int alto = AltoMarco();
    if (HayErrores && alto - 50 < Posicion()) Mover(alto - 150);
}

void TPanelErrores::Entrar()
{
    TTabla &e = dm_->TablaErrores;
    // A row still being inserted counts as a row, and a closed table counts as none. With fewer
    // than two rows, or no errors flagged, the grid is disabled.
    const int filas = e.Active() ? e.RecordCount() + (e.State() == dsInsert ? 1 : 0) : 0;
    if (filas < 2 || !HayErrores) gridErrores->setEnabled(false);
}

void TPanelErrores::Mostrar() { gridErrores->setEnabled(true); }

void TPanelErrores::Repintar() { gridErrores->viewport()->update(); }

bool TPanelErrores::ConFoco() const
{
    const QWidget *foco = QApplication::focusWidget();
    return foco && (foco == gridErrores || gridErrores->isAncestorOf(foco));
}

std::optional<TPanelErrores::Salto> TPanelErrores::SaltoActual() const
{
    TTabla &e = dm_->TablaErrores;
    // A row being inserted holds no saved error, so there is nowhere to jump.
    if (!e.Active() || e.State() == dsInsert) return std::nullopt;
    const std::string tabla = e.FieldByName(campo::TABLA)->AsString();
    const int linea = e.FieldByName(campo::LINEA)->AsInteger();
    const int item = e.FieldByName(campo::ITEM)->AsInteger();
    // DestinoDeError maps the table name and item to a destination, and the line is passed through
    // unchanged.
    return Salto{DestinoDeError(tabla, item), linea};
}
