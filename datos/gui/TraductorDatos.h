#pragma once
// The data frame's own translation: the titles of its grids' columns (the display labels of the
// fields behind them), the captions of its lookup and search dialogs, the option-dependent pages
// and columns, the locked names, and the texts of the grids' own questions. The frame holds one
// and runs it when it is created, at its first activation and after a change of language; the
// components' captions are the main window's TraducirForm's.
//
// The widgets named are the frame's; the translator only sets their texts and what they show.

#include <string>

class QTabWidget;
class QWidget;
class RejillaDatos;
class TDataMod;
class TPaginaDepart;
class TPaginaNomAsg;
class TPaginaProfes;
class TPaginaRecurso;

class TTraductorDatos {
public:
    // What the translation touches beyond the data module's tables: the page control with the
    // two tabs an option hides, the pages whose titles or locks are their own, and the error grid,
    // whose one column keeps its own title.
    struct Componentes {
        QTabWidget *control;
        QWidget *tabPGA, *tabAsigProf;
        TPaginaNomAsg *nombres;
        TPaginaProfes *profes;
        TPaginaRecurso *grupos, *aulas;
        TPaginaDepart *depart;
        RejillaDatos *errores;
    };

    // `marco` is the frame's widget, whose lookups, search dialogs and grids are translated.
    TTraductorDatos(QWidget &marco, TDataMod *dm, const Componentes &c);

    // The whole translation, with the tables' data-change handlers kept out meanwhile.
    void Traducir();

private:
    void TraducirCaptions();
    void TitularBusquedas();
    std::string TitularNombres();
    void TitularLineas(const std::string &num);
    void MostrarPorOpcion();
    void TraducirTextosRejilla();
    void RefrescarRejillas();

    QWidget &marco_;
    TDataMod *dm_;
    Componentes c_;
};
