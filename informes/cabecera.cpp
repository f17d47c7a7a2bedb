/*
 * Builds what every report shares: the header text from the data file's name, the layout run with
 * a translated progress text, and the program label and page number placed in a band's head.
 */
#include "informes/cabecera.h"

#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/informe.h"
#include "plataforma/texto.h"
#include "principal/ventana.h"

std::string TextoCabeceraInformes()
{
    // A new data set has a path ("anonimo.dat") before it is ever written; only a file on disk
    // gives the reports a name.
    if (RutaDatos.empty() || !archivos::Existe(RutaDatos)) return {};
    std::string nombre = archivos::NombreConExtension(RutaDatos);
    // Only a dot after the first character ends the name, so "horario.dat" gives "horario" while
    // ".dat" stays whole; a name without a dot is kept as it is.
    std::size_t punto = nombre.rfind('.');
    if (punto != std::string::npos && punto > 0) nombre.resize(punto);
    return texto::Utf8ACp1252(nombre);
}

ModeloInforme PrepararInforme(TInforme &informe)
{
    char buf[100];
    informe.TextoProgreso = Traducir("SPreparandoInforme", "Preparando el informe...", buf);
    return informe.Preparar();
}

TEtiquetaInforme *EtiquetaPrograma(TBanda &banda, const char *nombre, int left, int top, int alto)
{
    auto *e = EnCabecera(banda.Crear<TEtiquetaInforme>(nombre), left, top, alto);
    e->Caption = "Seltavio A9";
    e->Font.Size = 8;
    return e;
}

TDatoSistema *NumeroPagina(TBanda &banda, const char *nombre, int left, int top, int alto)
{
    auto *d = EnCabecera(banda.Crear<TDatoSistema>(nombre), left, top, alto);
    d->Data = TipoDatoSistema::NumeroPagina;
    d->Text = "P.: ";
    return d;
}
