#pragma once
// The connections page of the data frame: one connection at a time, chosen with its navigator,
// and the session lines that belong to it; "Flexible" beside it for a flexible connection. The
// connections table is built from the arrays each time the page is shown.

#include <QWidget>

#include <string>
#include <vector>

class EtiquetaCampo;
class MarcoPaginas;
class NavegadorDatos;
class QLabel;
class RejillaDatos;
class TDataMod;

class TPaginaConex : public QWidget {
    Q_OBJECT

public:
    TPaginaConex(MarcoPaginas &marco, TDataMod *dm);

    void EnlazarTablas();
    // The lines' grid, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return DBGridConex; }
    // OnShow: the connections rebuilt; the lines of the current one, when there is one, in the
    // page's order (the grid hidden while there is none).
    void TabConexShow();
    // The IDs of the lines the grid shows, in its order; empty while it shows none.
    std::vector<int> LineasMostradas() const;
    // After a commit that sorted and renumbered the whole sessions table: the grid over the
    // current connection's lines again, numbered 1..n in the order `orden` (their IDs) gives.
    void VolverALineas(const std::vector<int> &orden);
    // The lines shown numbered 1..n in the order `orden` (their IDs) gives; the current line stays.
    void NumerarComo(const std::vector<int> &orden);
    // Another column of the lines' grid became the current one: nothing to do.
    void DBGridConexFieldChanged();
    // The mark beside the connection: "Flexible" (translated) or nothing.
    void MarcarFlexible(bool flexible);
    std::string TituloFlex() const;

private:
    // The lines' table filtered on the current connection.
    void FiltrarLineas();

    MarcoPaginas &marco_;
    TDataMod *dm_;
    QLabel *LNConexion, *LFlex;
    EtiquetaCampo *DBTextConex;
    NavegadorDatos *wwDBNavigatorConex;
    RejillaDatos *DBGridConex;
};
