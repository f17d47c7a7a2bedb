#pragma once
// A record page of the data frame: teachers, groups or rooms. The navigator and the record's
// edits over the record table, the "Ordenar por:" buttons, the add-from-template button, and the
// grid of the session lines of the record shown, in the page's order. The three pages differ only
// in their fields, buttons and tables, which a table of the kind gives; the teachers' page adds
// the list of the teacher's subjects beside its buttons.

#include "datos/edicionviva.h"

#include <QWidget>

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

class TPaginaRecurso : public QWidget {
    Q_OBJECT

public:
    TPaginaRecurso(MarcoPaginas &marco, TDataMod *dm, TipoRecurso tipo);

    // The record table into the navigator and edits, the session lines into the grid.
    void EnlazarTablas();
    // OnShow: the grid lists the lines of the record shown, in the page's order. A page whose
    // grid is the current one already is left as it is.
    void Mostrar();
    // The navigator repainted after the record changed under it.
    void RepintarNavegador();
    // Locked names: the abbreviation, the add button and the navigator's insert and delete off.
    void BloquearNombres();
    // The text in the abbreviation edit, as shown.
    QString AbreviaturaEscrita() const;
    // The grid of the record's session lines, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return rejilla_; }

protected:
    // The edit of the record's field `campo` (a mask edit); null when the page has none.
    EdicionCampoMascara *EdicionTexto(const char *campo) const;
    // The list beside the sort buttons; null on a page without one.
    QListWidget *Lista() const { return lista_; }
    MarcoPaginas &marco_;
    TDataMod *dm_;

private:
    void Ordenar(const char *indice);
    void AnadirDesdePlantilla();

    const DefPaginaRecurso &def_;
    NavegadorDatos *navegador_;
    std::vector<QWidget *> ediciones_;
    EdicionCampoEntero *numero_ = nullptr;
    EdicionCampoMascara *abreviatura_ = nullptr;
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
};
