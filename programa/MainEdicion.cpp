// The main window's side of the data frame's find command and sort buttons.
#include "programa/MainEdicion.h"

#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "programa/FormBuscar.h"
#include "programa/Main.h"
#include "soluciones/gui/MarcoSoluc.h"

QWidget *MostrarFormBuscarDatos(TMainForm &v)
{
    if (!FormBuscar) {
        auto *forma = new TFormBuscar(&v);
        // The target is worked out again at each search, so it follows the data frame's page, grid
        // and column as they are then. With no data frame it is an empty TObjetivo.
        forma->Objetivo = [] {
            TFormBuscar::TObjetivo o;
            TMarcoDatos *m = MarcoDatosActual();
            if (!m) return o;
            o.tabla = m->TablaActual();
            o.rejilla = m->RejillaActiva();
            if (o.rejilla) {
                if (TCampo *c = o.rejilla->CampoActual()) o.campo = c->FieldName();
                // The frame's edit pipeline, which the grid's own edits go down.
                o.entrada = o.rejilla->EntradaDeValores();
            }
            return o;
        };
        // Kept in the global, so later calls show this same form instead of making another.
        FormBuscar = forma;
        v.TraducirForm(forma);
    }
    FormBuscar->show();
    FormBuscar->raise();
    return FormBuscar;
}

QWidget *FormBuscarDatosVisible() { return FormBuscar && FormBuscar->isVisible() ? FormBuscar.data() : nullptr; }

void IndiceTablaSolucDatos(char clase, const std::string &indice)
{
    // Only a TMarcoSoluc has these tables; any other frame, or none, leaves things unchanged.
    auto *s = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    if (!s) return;
    // Any class other than 'P' or 'G' picks the rooms.
    TTabla &t = clase == 'P' ? s->TablaProf : clase == 'G' ? s->TablaGrup : s->TablaAula;
    // A closed table does not take the index.
    if (t.Active()) t.SetIndexName(indice);
}
