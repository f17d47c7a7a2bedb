#pragma once
// The dialog "Estados anteriores": the saved states of the current data set with their times,
// to restore one or delete one or all. "Recuperar" and "Borrar" are enabled only while a state
// is chosen. Restoring is the main window's work: the dialog hands the chosen number to
// Recuperar and closes, whether or not anything was restored.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

class TFormEstados : public QDialog {
    Q_OBJECT

public:
    // carpeta and nombre: the data set's folder and name, whose states are listed.
    TFormEstados(std::string carpeta, std::string nombre, QWidget *parent = nullptr);

    // Restores state n; set by the main window.
    std::function<void(int)> Recuperar;

    void BorrarEstados(int n);            // n > 0: state n; -1: every state of the data set

    QLabel *LFechayhora;
    QListWidget *ListBoxEstados;
    QPushButton *BRecuperar;
    QPushButton *BCancelar;
    QPushButton *BBorrar;
    QPushButton *BBorrartodos;

public slots:
    void FormCreate();
    void BRecuperarClick();
    void BBorrarClick();
    void BBorrartodosClick();

private:
    int NumeroSeleccionado() const;       // 0 when no line is selected
    void HabilitarBotones();

    std::string carpeta_, nombre_;
};
