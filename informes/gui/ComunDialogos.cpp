#include "informes/gui/ComunDialogos.h"

#include "plataforma/campo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"

QStringList DepartamentosLista()
{
    QStringList r;
    if (!DataMod || !DataMod->TablaDepart.Active()) return r;
    TTabla &t = DataMod->TablaDepart;
    const TBookmark marca = t.GetBookmark();
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) r << DeCp1252(t.FieldByName("DEP")->AsString());
    t.GotoBookmark(marca);
    t.EnableControls();
    return r;
}
