#pragma once
// The solution frame's cursors as the user moves them: the headers of the one-teacher, one-group
// and one-room pages (a navigator over the frame's table and the current record's texts), the
// navigators' search dialog over the data module's shadow lists, the opening and closing of the
// tables with the frame, and the following of the data frame (its record and its sort order).
// The tables are the view state's; the object owns the header widgets (children of the pages it
// is given) and their handlers. A table's record change reaches the frame through the table's
// notice, which the frame sets.

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QWidget;
class TTabla;
struct TEstadoVista;

class TCursoresVista : public QObject {
    Q_OBJECT

public:
    // Dialogs open over `marco`.
    TCursoresVista(TEstadoVista &vista, QWidget *marco);
    ~TCursoresVista() override;

    // The header of the single-entity page of kind `tipo` (VistaProfe, VistaGrupo, VistaAula),
    // added to the page's layout.
    void CrearCabecera(int tipo, QWidget *pagina);

    // The frame's tables opened on the data set's folder, and the data module's shadow lists and
    // free-text table when closed; a working table that does not exist yet stays closed.
    void Abrir();
    // The notices dropped and the frame's tables closed.
    void Cerrar();
    // The data module's teachers, groups and rooms flushed to their files, and the frame's tables
    // given the sort order the data module's use.
    void IgualarOrden();
    // The table of the view `tipo` re-read, which sends its notice; a closed table sends it alone.
    void Releer(int tipo);
    // The data frame's page (object name) and abbreviation: when the frame shows the
    // single-entity page `tipo` of that kind, its table moves to the abbreviation.
    void Seguir(const QString &paginaDatos, int tipo, const std::string &abrev);

private:
    void Buscar(TTabla &tabla, TTabla &lista, const char *titulo, const std::vector<std::string> &campos);

    TEstadoVista &vista_;
    QWidget *marco_;
};
