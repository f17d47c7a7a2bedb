#pragma once
// The preference summary page of the data frame: the week marks of the subjects, groups,
// teachers or rooms whose abbreviations match the four patterns, side by side in a string grid.
// The summary itself is computed by datos/preferencias.*; the page shows it.

#include <QWidget>

class CombinacionBusqueda;
class MarcoPaginas;
class QLabel;
class QPushButton;
class QTableWidget;
class TDataMod;

class TPaginaResPref : public QWidget {
    Q_OBJECT

public:
    TPaginaResPref(MarcoPaginas &marco, TDataMod *dm);

    // OnShow: the lookups' lists open and every pattern back to "*".
    void TabResPrefShow();

private:
    // Fills the summary of the kind of button `tag` (1 lines, 2 groups, 3 teachers, 4 rooms).
    void BResPrefClick(int tag);

    MarcoPaginas &marco_;
    TDataMod *dm_;
    QTableWidget *SGResPref;
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg1, *wwDBLookupComboDlgGrupos1, *wwDBLookupComboDlgProfes1,
        *wwDBLookupComboDlgAulas1;
    QLabel *LPreferde, *LPrefAsig, *LPrefGrup, *LPrefProf, *LPrefAula;
    QPushButton *BPrefAsig, *BPrefProf, *BPrefGrup, *BPrefAula;
};
