#pragma once
// The dialog of the texts printed on timetables: the four terms (timetable, teacher, group,
// room), the seven day names and the 40 half-hour rows of a day. The tables edit the globals in
// place, whatever button closes the dialog; OK also writes the terms and the day names into the
// language file. The hour rows are kept with the configuration.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TFormCambioIdioma : public QDialog {
    Q_OBJECT

public:
    explicit TFormCambioIdioma(QWidget *parent = nullptr);

private:
    QLabel *LHorario, *LProf, *LGrup, *LAula, *LDias, *LHoras;
    QLineEdit *EdHorario, *EdProf, *EdGrup, *EdAula;
    QTableWidget *OvcTableDias = nullptr;    // 7 rows: number, name
    QTableWidget *OvcTableHoras = nullptr;   // 40 rows: number, text, start (hh:mm), minutes
    QPushButton *BOK;

public slots:
    void FormCreate();
    void BOKClick();

protected:
    void changeEvent(QEvent *evento) override;

private:
    // Each table column as wide as its title and the longest text it takes, in the font in use.
    void AjustarColumnas();
    void OvcTableDiasGetCellData(QTableWidgetItem *celda);
    void OvcTableHorasGetCellData(QTableWidgetItem *celda);
    void LlenarTablas();
};
