#pragma once
// A record page of the data frame: teachers, groups or rooms. The navigator and the record's
// edits over the record table, the "Ordenar por:" buttons, the add-from-template button, and the
// grid of the session lines of the record shown, in the page's order. The three pages share their
// build and steps, their fields, buttons and tables given by a table of the kind; each page's
// class answers its buttons and its showing with its own tables and stores. The teachers' page
// adds the list of the teacher's subjects beside its buttons.

#include "datos/edicionviva.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class EdicionCampoEntero;
class EdicionCampoMascara;
class MarcoPaginas;
class NavegadorDatos;
class QListWidget;
class QPushButton;
class RejillaDatos;
class TDataMod;
struct DefPaginaRecurso;
enum class DialogoAnadir;

class TPaginaRecurso : public QWidget {
    Q_OBJECT

public:
    TPaginaRecurso(MarcoPaginas &marco, TDataMod *dm, TipoRecurso tipo);

    // The record table into the navigator and edits, the session lines into the grid.
    void EnlazarTablas();
    // A navigator button other than insert and delete: the focus to the record's number.
    void wwDBNavigatorClick();
    // The navigator repainted after the record changed under it.
    void RepintarNavegador();
    // Locked names: the abbreviation, the add button and the navigator's insert and delete off.
    void BloquearNombres();
    // The text in the abbreviation edit, as shown.
    QString AbreviaturaEscrita() const;
    // The abbreviation edit while the record table holds no record and none is being added, where
    // the first record begins; null otherwise, or when the edit takes no typing.
    QWidget *AbreviaturaSinRegistros() const;
    // The grid of the record's session lines, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return rejilla_; }
    // The IDs of the lines the grid shows, in its order; empty while it shows none.
    std::vector<int> LineasMostradas() const;
    // After the sessions table was renumbered or read again: the grid over the record's lines
    // again, the current one, numbered 1..n in the order `orden` (their IDs) gives, lines not in
    // it following in the page's order; the current line stays.
    void VolverALineas(const std::vector<int> &orden);

protected:
    // The edit of the record's field `campo` (a mask edit); null when the page has none.
    EdicionCampoMascara *EdicionTexto(const char *campo) const;
    // The list beside the sort buttons; null on a page without one.
    QListWidget *Lista() const { return lista_; }
    // The page's handlers on its sort buttons (given the index each sorts by), its
    // add-from-template button and its navigator's insert button.
    void ConectarBotones(const std::function<void(const char *)> &ordenar, const std::function<void()> &anadir,
                         const std::function<void()> &insertar);
    // The showing's shared steps: the grid lists the lines of the record shown, in the page's
    // order, and becomes the current one. False, doing nothing, when it is the current one already.
    bool MostrarLineas();
    // After the page's tables were put in the order `indice`: the solution frame's list table of
    // class `clase` too, the records stored back by `guardar` in that order.
    void Reordenado(char clase, const char *indice, void (*guardar)());
    // The add-from-template dialog `tipo` shown modally with the record controls off, `antes`
    // run first; the data flagged changed whatever its answer, then `despues` run (the stores
    // after it), and the page put back on the record it showed. False when there is no dialog.
    bool DialogoDesdePlantilla(DialogoAnadir tipo, const std::function<void()> &antes,
                               const std::function<void()> &despues);
    // The record's number edit.
    QWidget *EdicionNumero() const;
    MarcoPaginas &marco_;
    TDataMod *dm_;

private:
    const DefPaginaRecurso &def_;
    NavegadorDatos *navegador_;
    std::vector<QWidget *> ediciones_;
    EdicionCampoEntero *numero_ = nullptr;
    EdicionCampoMascara *abreviatura_ = nullptr;
    std::vector<std::pair<QPushButton *, const char *>> orden_;
    QPushButton *anadir_;
    QListWidget *lista_ = nullptr;
    RejillaDatos *rejilla_;
};

// The teachers' page: the subjects of the teacher shown listed beside the sort buttons.
class TPaginaProfes : public TPaginaRecurso {
    Q_OBJECT

public:
    TPaginaProfes(MarcoPaginas &marco, TDataMod *dm);

    // The list refilled for the teacher at the cursor; empty when there is none.
    void ListarAsignaturas();
    // The list shown only while lines may leave their teacher undetermined.
    void MostrarLista(bool visible);
    // The department edit shows "-" once the pipeline stored a teacher without one.
    void SinDepartamento();

    // OnShow: the teacher's lines, the grid on the building column. Nothing when the grid is the
    // current one already.
    void TabProfesShow();
    // The teachers sorted by `indice`, stored back in that order.
    void BOrdenarProfClick(const char *indice);
    // Teachers added from a template, stored before the dialog and after it.
    void BAnadirProfesClick();
    void wwDBNavigator1InsertClick();
};

// The groups' page.
class TPaginaGrupos : public TPaginaRecurso {
    Q_OBJECT

public:
    TPaginaGrupos(MarcoPaginas &marco, TDataMod *dm);

    // OnShow: the group's lines, the grid on the building column. Nothing when the grid is the
    // current one already.
    void TabGruposShow();
    void BOrdenarGruposClick(const char *indice);
    // A group added from a template, with the subject names and session lines it brings.
    void BAnadirGrupoClick();
    void wwNavButton7Click();
};

// The rooms' page.
class TPaginaAulas : public TPaginaRecurso {
    Q_OBJECT

public:
    TPaginaAulas(MarcoPaginas &marco, TDataMod *dm);

    // OnShow: the room's lines, the grid's column left as it was. Nothing when the grid is the
    // current one already.
    void TabAulasShow();
    void BOrdenarAulasClick(const char *indice);
    // Rooms added from a template, stored after the dialog.
    void BAnadirAulasClick();
    void wwNavButton21Click();
};
