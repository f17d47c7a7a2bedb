// The main window's export command: the folder Export, the interchange tables, then the export
// wizard that runs the converter of the system the user chooses. Member definitions of TMainForm.
#include "principal/gui/Main.h"

#include "intercambio/exportacion.h"
#include "intercambio/gui/FormAsistenteExportar.h"
#include "intercambio/transformadores.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "principal/Modulo.h"

namespace {

// What the data frame's grids hold but have not posted yet goes to the working tables first, so
// what goes out is what the user sees.
void PostearEdiciones()
{
    if (!DataMod) return;
    for (TTabla *t : DataMod->Tablas())
        if ((t->State() == dsEdit || t->State() == dsInsert) && t->Modified()) t->Post();
}

// The solution table component is left bound to the last table written.
void EnlazarTablaSoluc(const std::string &carpeta)
{
    if (!DataMod) return;
    DataMod->TablaSoluc.Close();
    DataMod->TablaSoluc.SetDatabaseName(carpeta);
    DataMod->TablaSoluc.SetTableName("Soluc.dbf");
}

int FalloExportar(const FalloExportacion &f)
{
    CajaMensaje(TextoFallo(f), TituloAtencion, MB_OK | MB_ICONSTOP);
    return 0;
}

} // namespace

void TMainForm::MExportarClick()
{
    // A step that fails has told the user; no converter runs on tables left stale or half written.
    if (Exportar() != 1 || Exportar2() != 1) return;
    TFormAsistenteExportar asistente(this);
    TraducirForm(&asistente);
    asistente.exec();
}

int TMainForm::Exportar()
{
    PostearEdiciones();
    FalloExportacion f;
    {
        CursorOcupadoMientras ocupado;
        f = ExportarCarpetaPropia();
    }
    EnlazarTablaSoluc(archivos::Unir(CarpetaTrabajo, CarpetaExport));
    return f.Hay() ? FalloExportar(f) : 1;
}

int TMainForm::Exportar2()
{
    PostearEdiciones();
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) return 0;
    FalloExportacion f;
    {
        CursorOcupadoMientras ocupado;
        f = ExportarIntercambio(carpeta);
    }
    EnlazarTablaSoluc(carpeta);
    return f.Hay() ? FalloExportar(f) : 1;
}
