#pragma once
// The incidents list of a generation run: the rows of "inciden.dbf" (one per subject line with
// an incident, in line order) in a read-only grid, with "&Imprimir" and "&Cerrar". The table is
// the form's own, opened with it and closed with it. Created for one use and shown modally;
// `FormIncidencias` points to it while it exists.

#include "plataforma/tabla.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class RejillaDatos;

class TFormIncidencias : public QDialog {
    Q_OBJECT

public:
    // The table is "inciden.dbf" in `carpeta` (the working folder).
    TFormIncidencias(QWidget *owner, const std::string &carpeta);
    ~TFormIncidencias() override;

    void BImprimirClick();

    TTabla wwTableIncidencias;
    QLabel *LDurante;
    QPushButton *BImprimir, *BCerrar;
    RejillaDatos *wwDBGrid1;
};

extern TFormIncidencias *FormIncidencias;

// Creates the list over `carpeta`'s incidents table, translates it (when `traducir` is given),
// shows it modally and frees it: the run's MostrarIncidencias.
void MostrarFormIncidencias(QWidget *owner, const std::string &carpeta, const std::function<void(QWidget *)> &traducir);
