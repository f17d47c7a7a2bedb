#pragma once
// The sessions page of the data frame: every session line in one grid, under a filter bar with a
// box for each of subject, group, teacher, room and connection, and the filter dialog the frame's
// Filter command opens. The bar and the dialog are never in force together: conditions of the
// dialog hide the bar, a clause of the bar clears them. The conditions live here; the bar's
// boxes are refilled from the arrays each time the page is shown. While it lives the page is the
// transfers' and checks' link to its filters (EnlaceFiltroSesiones) and gives the data module the
// bar's texts for a new line (TextosFiltroSesiones).

#include "datos/tablasdatos.h"
#include "plataforma/tabla.h"
#include "principal/serviciosmarco.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class MarcoPaginas;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class RejillaDatos;
class TDataMod;

class TPaginaAsig : public QWidget,
                    public Instalada<EnlaceFiltroSesiones>,
                    public Instalada<TextosFiltroSesiones> {
    Q_OBJECT

public:
    TPaginaAsig(MarcoPaginas &marco, TDataMod *dm);

    void EnlazarTablas();
    // The lines' grid, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return DBGridAsig; }

    // OnShow: the lines in the page's order, the bar refilled with the texts it had and applied.
    void TabAsigShow();
    // The page chosen: the filter command and the bar as the filters in force allow.
    void Elegida();

    // The bar's clauses on the current table (none: the table unfiltered); a clause clears the
    // dialog's conditions.
    void AplicarFiltroAsig();
    // A box's text chosen or confirmed: the page committed, then the bar applied.
    void CBFiltroChange();
    std::string TextoFiltro(FiltroSesiones combo) const override;
    // The bar's filter rebuilt and applied again (after a whole store).
    void AplicarBarraFiltro() override { AplicarFiltroAsig(); }

    // The filter dialog on the lines; its conditions hide the bar.
    void Filtrar();
    std::vector<CondicionFiltro> CondicionesDialogoFiltro() override { return condiciones_; }
    void FijarCondicionesDialogoFiltro(const std::vector<CondicionFiltro> &c) override;
    // After a check of the lines: the bar back, emptied (with every filter off) when the lines
    // have errors.
    void FiltroTrasComprobar(bool hayErroresAsig) override;

private:
    struct TextosBarra {
        QString asig, prof, grup, aula, conex;
        bool operator==(const TextosBarra &) const = default;
    };
    TextosBarra TextosBarraFiltro() const;
    void RellenarBarraFiltro(const TextosBarra &textos);
    void VaciarFiltroSesiones();
    void DBGridAsigEnter();
    void DBGridAsigExit();

    MarcoPaginas &marco_;
    TDataMod *dm_;
    std::vector<CondicionFiltro> condiciones_;
    TextosBarra barraAplicada_;

    QFrame *Draw3D8;
    QLabel *LFiltro, *LAsigFiltro, *LGrupoFiltro, *LProfFiltro, *LAulaFiltro, *LConexFiltro;
    QComboBox *CBAsigFiltro, *CBProfFiltro, *CBGrupFiltro, *CBAulaFiltro, *CBConexFiltro;
    RejillaDatos *DBGridAsig;
    QToolButton *DBGridAsigIButton;
};
