#pragma once
// The table list: any table of the data frame (subject names, subject lines, teachers' subjects,
// teachers, groups, rooms), the error table or the incidents table, one detail row per record
// the table presents in its current order, one column per field built at run time in the
// table's field order, in the grid font.
//
// The form detaches the table's controls and keeps its row when it is built; when it is freed
// the table goes back to that row and its controls follow it again, whatever the print did.

#include "informes/FormLista.h"
#include "plataforma/tabla.h"

#include <string>
#include <vector>

// What is listed, chosen by the print command from what is active on screen.
enum class FuenteLista { Incidencias, Errores, NomAsig, Asig, Prof, Grup, Aula, AsigProf };

// One column of a grid's column list: field, width in characters (0: keep the field's) and title
// (empty: the field's name).
struct ColumnaRejilla {
    const char *campo;
    int ancho;
    const char *titulo;
};

// A field as a list prints it: its display label and width after the grid's column list.
struct CampoLista {
    TCampo *campo;
    std::string etiqueta;
    int ancho;
};

// The table's fields in its current field order (its persistent fields' order when it keeps
// any), with the column list applied: the listed fields first, in the list's order, with the
// list's widths and titles; the others after them in their order with their own display label
// and width. The table must be open.
std::vector<CampoLista> CamposSegunLista(TTabla &t, const std::vector<ColumnaRejilla> &lista);

// Gives the table the column list for good: its persistent fields take the merged order, labels
// and widths, and the open fields their labels and widths.
void AplicarColumnasRejilla(TTabla &t, const std::vector<ColumnaRejilla> &lista);

// The column lists of the data frame's grids and of the hidden grids of the teachers, groups and
// rooms, by source (empty for the incidents).
const std::vector<ColumnaRejilla> &ColumnasDeFuente(FuenteLista fuente);

class TFormListas : public TFormLista {
public:
    // `tabla` is the table of `fuente` (the data module's, or the incidents list's own), open.
    TFormListas(MedidorTexto &medidor, FuenteLista fuente, TTabla &tabla, const PreguntaConfImp &preguntar,
                const FuenteInforme &fuenteRejilla);
    ~TFormListas() override;

    FuenteLista Fuente;
    TTabla *Tabla;
    TBookmark Marca;

    // The title of each column, in order, and its width in characters (for the tests and the
    // curious).
    std::vector<std::string> Titulos;
    std::vector<int> Anchos;

private:
    void FormCreate(const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla);
    bool Omitido(const CampoLista &c) const;
    int AnchoCaracteres(const CampoLista &c) const;
    bool controlesDesactivados_ = false;
};

// The column title of a list: the display label with its first '~' removed, then the translated
// title of the fields that have one.
std::string TituloColumnaLista(const std::string &campo, const std::string &etiqueta);
