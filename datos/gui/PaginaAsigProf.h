#pragma once
// The subjects-of-teachers page of the data frame: the lines of up to ten teachers each, loaded
// from the arrays when shown, the columns of each teacher under a band with its number.

#include <QWidget>

#include <string>

class MarcoPaginas;
class RejillaDatos;
class TDataMod;

class TPaginaAsigProf : public QWidget {
    Q_OBJECT

public:
    TPaginaAsigProf(MarcoPaginas &marco, TDataMod *dm);

    void EnlazarTablas();
    // The lines' grid, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return DBGridAsigDeProf; }
    // OnShow: the table loaded from the arrays and sorted in the page's order.
    void TabAsigProfShow();
    // Entering the page: the side forms hidden, none of them belongs to these lines.
    void TabAsigProfEnter();
    // The teacher lookup entered: which of PR1..PR10 it edits, from the grid's current column.
    void wwDBLookupComboDlgProfes2Enter();
    const std::string &CampoLookupProfes() const { return campoLookupProfes_; }

private:
    MarcoPaginas &marco_;
    TDataMod *dm_;
    std::string campoLookupProfes_ = "PR1";
    RejillaDatos *DBGridAsigDeProf;
};
