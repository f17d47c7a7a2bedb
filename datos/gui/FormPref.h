#pragma once
// The week-marks editor ("Preferencias"): a side form docked beside the data frame that shows
// the week marks and the condition macro of a group, teacher or room, or the merged mask of a
// session line, and takes the user's marks and macro. The data frame's side forms decide which
// record it shows (TFormasLaterales fills Estado) and then call MostrarPref; everything the form
// decides lives in TEstadoPref (datos/preferencias.h), the form only paints it and routes its
// events.
//
// Writes: leaving the macro box stores the macro, leaving the grid stores the marks, and the
// focus leaving the form (its deactivation) runs both; they go to the data frame's master table
// (or its sessions table), as the frame's side forms hand them (FijarDestino), and to the engine
// arrays. The form is owned by whoever docks it (the main window's side panel); the side forms
// take their tables back as the frame goes, so it holds no pointer that outlives the frame.

#include "datos/preferencias.h"

#include <QAbstractTableModel>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// The grid's model: NumHoras rows by 14 half-day columns over the marks shown, coloured by mark.
class ModeloPref : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloPref(TEstadoPref &estado, QObject *padre = nullptr) : QAbstractTableModel(padre), e_(estado) {}
    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    // Every cell repainted (a key or a record changes the whole grid).
    void Refrescar();
    // The number of rows follows NumHoras.
    void Redimensionar();

private:
    TEstadoPref &e_;
};

class TFormPref : public QWidget {
    Q_OBJECT

public:
    explicit TFormPref(QWidget *owner = nullptr);

    TEstadoPref Estado;

    // Shows the record loaded into Estado: grid, macro box, caption and totals.
    void MostrarPref();
    void MostrarRecuento();
    void AjustarRejilla();

    // Where the marks and macro typed are stored: the tables of the data frame that shows the
    // form (`dueno`, which alone takes it back). Without one only the engine arrays are written.
    void FijarDestino(const QObject *dueno, std::function<DestinoPref()> destino);
    void SoltarDestino(const QObject *dueno);

    // Published handlers.
    void FormActivate();
    void FormDeactivate();
    void EditPrefExit();
    void gridPrefExit();
    // A key typed on the grid's current cell; true when the key was the grid's.
    bool OvcTCFieldKeyPress(char tecla);
    void BCortarClick();
    void BCopiarClick();
    void BPegarClick();
    // A typed '"' becomes '½' in the macro box; true when replaced.
    static bool EditPrefKeyPress(QString &texto);

    // The caption taken when the form was made (translated).
    QString TituloPref;

    // The grid's model (tests find the grid itself by its name, "gridPref").
    ModeloPref *Modelo;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // Components, each named as the language file knows it.
    QFrame *Panel1, *Draw3D1, *Panel2, *fcButtonGroup1, *Draw3DMacroPref;
    QLabel *stNombre, *stRecuento;
    QPushButton *BCortar, *BCopiar, *BPegar;
    QPlainTextEdit *EditPref;
    QTableView *gridPref;

    DestinoPref Destino() const;
    const QObject *duenoDestino_ = nullptr;
    std::function<DestinoPref()> destino_;
    bool mostrando_ = false;
    int largoMostrado_ = 0;
};
