#pragma once
// The data frame's edit commands: cut, copy, paste, delete, insert, suppress and recover line
// through the line deposit, the Filter and Find commands, the title sort with its store and
// check, the row selection and the cell colours of the data grids. A command's state is its
// popup item and the main window's item and button, set together.
//
// The frame holds one as its child, made before its pages, and forwards its own command names to
// it; it lives while the frame's widgets go, as the pages may still set the commands' state then.
// The items and menus are the frame's children, named as the language file knows them; every
// connection made here has the frame as its context, so the frame's teardown cuts them with its
// own. The commands act on the frame's current grid and table, asked of it through MarcoPaginas;
// the deposit's table is the frame's member, lent here.

#include "datos/deposito.h"
#include "datos/gui/MarcoPaginas.h"

#include <QColor>
#include <QModelIndex>
#include <QObject>
#include <QPoint>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class RejillaDatos;
class TDataMod;
class TPaginaAsig;
class TPaginaPGA;
class TTabla;

class TComandosDatos : public QObject, public ComandosPaginas {
    Q_OBJECT

public:
    // `marco` is the frame's widget; `deposito` its line deposit, made on the first cut, copy or
    // suppress.
    TComandosDatos(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, std::unique_ptr<TTabla> &deposito);

    // The cross table's popup (PopupMenu2): its items run the same commands on the current cell.
    // Made as the cross-table page is made, in the frame's creation order.
    void CrearMenuCruce(TPaginaPGA &pga);
    // The grids' popup (PopupMenu1) and the frame's own items, after the pages.
    void CrearComandos();
    // The items and grids wired to the commands. `fichas` are the session-line grids of the
    // teachers, groups and rooms pages, `nombres` the names grid; the others are the lines grids
    // of their pages.
    struct Rejillas {
        RejillaDatos *nombres, *fichas[3], *asig, *asigProf, *conex, *asigDepart;
    };
    void Conectar(const Rejillas &r, TPaginaAsig &asig);

    void Cortar();
    void Copiar();
    void Pegar();
    void Borrar();
    void InsertarLinea();
    void SuprimirLinea();
    void RecuperarLinea();
    void Filtrar();
    void MBuscarClick();
    void ActualizarTituloBuscar();
    void PrepararDeposito();
    int DepositoDistinto();

    // ComandosPaginas.
    void DesactivarEdicion() override;
    void ComandosBusqueda() override;
    void FiltroPosible(bool activa) override;
    void ComandosCelda(bool hayLinea) override;
    void PegadoPosible() override;
    void EntrarEnLineas() override;

    // Titles and sorting, selection and colours of the data grids.
    void DBGridTitleButtonClick(RejillaDatos *sender, const std::string &campo);
    void DBGridCalcTitleAttributes(const std::string &campo, QColor &color);
    void DBGridMouseDown(RejillaDatos *sender, Qt::MouseButton boton, Qt::KeyboardModifiers shift,
                         const QPoint &punto);
    void DBGridKeyUp();
    void DBGridCalcCellColors(RejillaDatos *sender, const QModelIndex &celda, bool foco, QColor &fondo,
                              QColor &texto);
    // The session-line grids of the record pages, and the departments page's lines grid.
    void DBGridAsigEstructEnter();
    void DBGridAsigEstructExit();
    // The reference columns' titles of the session grid shown, with the mark of the page's order,
    // as a page shown gets them.
    void ReescribirTitulosReferencias();

private:
    enum class Comando { Cortar, Copiar, Pegar, Borrar, Suprimir, Recuperar, Buscar, BotonFiltro, Filtro };
    void Activar(Comando c, bool activa);
    std::string *OrdenPagina();
    bool TablaDeSesiones() const;
    // What the current grid shows before a line command: its lines' IDs top to bottom, and the
    // ID of the current line (-1 with none).
    struct LineasVistas {
        std::vector<int> orden;
        int actual = -1;
    };
    LineasVistas Vistas() const;
    // After a line command added lines (`anadidas`) or took lines away, the current grid shows
    // 1..n at once: a grid of session lines shows the new lines above the line that was current,
    // the first taking its number; the grids of subject names, subjects of teachers and
    // department lines are numbered as they show their lines. The current line stays current.
    void NumerarVistas(const LineasVistas &antes, bool anadidas);
    void GuardarYComprobar(TTabla &t);
    void AvisarFalloDeposito(int estado, const std::string &detalle);
    // The deposit's table, made on first use.
    TTabla *Deposito();
    // The frame's current grid and table, asked afresh at every use as the frame may change them.
    RejillaDatos *Rejilla() const;
    TTabla *Tabla() const;
    // The pane that holds the current line (the current grid, or the cross table) is shut by a
    // splitter or clipped away while the window shows: a command would act on lines nobody sees.
    bool LineasFueraDeVista() const;
    // What the current grid's open cell editor holds, written into its row.
    void TerminarEdicion();
    // The engine array behind the current table, for a paste or a recover: a subject name
    // stored back gives the lines that lost it to a deletion their value again.
    ArrayDeTabla ArrayActual();
    // The array slots (field ID) of the current grid's selected rows, or of its current row; the
    // table stays on its row.
    std::vector<int> HuecosSeleccionados();
    std::vector<int> HuecoActual();

    QWidget &marco_;
    MarcoPaginas &paginas_;
    TDataMod *dm_;
    std::unique_ptr<TTabla> &deposito_;
    TPaginaPGA *pga_ = nullptr;
    TPaginaAsig *asig_ = nullptr;
    RejillaDatos *conex_ = nullptr;

    QAction *MBuscar = nullptr, *MSuprimirLinea = nullptr, *MFiltro = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *MCortar = nullptr, *MCopiar = nullptr, *MPegar = nullptr, *MBorrar = nullptr, *MInsertar = nullptr,
            *MRecuperarLinea = nullptr, *N1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *MCortar0 = nullptr, *MCopiar0 = nullptr, *MPegar0 = nullptr, *MBorrar0 = nullptr;
};
