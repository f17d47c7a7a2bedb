#pragma once
// The subject names page of the data frame: one grid over the names' table, sorted and
// renumbered when shown. A data set without names gets a row to type the first one in.

#include <QWidget>

#include <string>

class MarcoPaginas;
class RejillaDatos;
class TDataMod;

class TPaginaNomAsg : public QWidget {
    Q_OBJECT

public:
    TPaginaNomAsg(MarcoPaginas &marco, TDataMod *dm);

    void EnlazarTablas();
    // OnShow: the names' table current, in the page's order, renumbered.
    void TabNomAsgShow();
    // OnExit: the names' edits flushed and the lookups' list of them read again.
    void TabNomAsgExit();
    // The grid's own columns under the titles given (the line numbers' scratch N2 and the slot
    // ID are the program's, not the user's).
    void Titular(const std::string &num, const std::string &abrev, const std::string &abrevLarga,
                 const std::string &nombre, const std::string &pond);
    // Locked names: none created or deleted, their numbers and abbreviations read-only.
    void BloquearNombres();
    RejillaDatos *Rejilla() const { return DBGridNomAsg; }

private:
    MarcoPaginas &marco_;
    TDataMod *dm_;
    RejillaDatos *DBGridNomAsg;
};
