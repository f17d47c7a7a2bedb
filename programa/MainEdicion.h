#pragma once
// The main window's side of the data frame's find command and sort buttons: the find form made
// on first use and aimed at the frame's current table, grid column and field, and the solution
// frame's entity tables following the data frame's order.

#include <string>

class QWidget;
class TMainForm;

// Makes FormBuscar when there is none (owned by the window, translated), shows it without
// blocking and returns it. It searches the data frame's current table in the field of its
// grid's current column, as they are at each search.
QWidget *MostrarFormBuscarDatos(TMainForm &v);
// FormBuscar when it exists and is shown; null otherwise.
QWidget *FormBuscarDatosVisible();
// The current solution frame's teachers ('P'), groups ('G') or rooms ('A') take the index.
void IndiceTablaSolucDatos(char clase, const std::string &indice);
