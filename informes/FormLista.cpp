#include "informes/FormLista.h"

#include "informes/cabecera.h"
#include "motor/traducir.h"

namespace {

FuenteInforme Arial8(bool negrita = false)
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = 8;
    f.Bold = negrita;
    return f;
}

} // namespace

int ConfigurarPaginaLista(TInforme &QR, const PreguntaConfImp &preguntar)
{
    const RespuestaConfImp r = preguntar ? preguntar() : RespuestaConfImp{};
    QR.Page.Orientation = r.Orientacion == 1 ? TOrientacion::Apaisada : TOrientacion::Vertical;
    QR.Page.ElegirPapel(r.Papel == 1 ? TPapel::A3 : TPapel::A4);
    QR.Page.Columns = 1;
    QR.Page.ColumnSpace = 0;
    QR.Page.LeftMargin = QR.Page.TopMargin = QR.Page.RightMargin = QR.Page.BottomMargin = 10;
    QR.FirstPageHeader = true;
    QR.LastPageFooter = true;
    QR.PrintIfEmpty = false;
    return r.Aceptada ? 1 : 0;
}

std::string TextoLista(const char *clave, const char *defecto) { return TextoMensaje(clave, defecto); }

std::string SinPrimeraTilde(std::string titulo)
{
    if (std::size_t p = titulo.find('~'); p != std::string::npos) titulo.erase(p, 1);
    return titulo;
}

TFormLista::TFormLista(MedidorTexto &medidor) : QR(medidor)
{
    BandaTitulo = QR.CrearBanda(TipoBanda::CabeceraPagina, "BandaTitulo");
    BandaTitulo->Height = 75;
    BandaDetalle = QR.CrearBanda(TipoBanda::Detalle, "BandaDetalle");
    BandaDetalle->Height = 20;

    auto etiqueta = [this](const char *nombre, int left, int top, bool negrita) {
        auto *e = BandaTitulo->Crear<TEtiquetaInforme>(nombre);
        e->Font = Arial8(negrita);
        e->Left = left;
        e->Top = top;
        return e;
    };
    LabelTitulo = etiqueta("LabelTitulo", 0, 4, true);
    LabelCentro = etiqueta("LabelCentro", 1, 29, false);
    QRLabel7 = etiqueta("QRLabel7", 606, 4, false);
    QRLabel7->Caption = "Seltavio A9";
    QRSysData1 = BandaTitulo->Crear<TDatoSistema>("QRSysData1");
    QRSysData1->Font = Arial8();
    QRSysData1->Left = 341;
    QRSysData1->Top = 4;
}

void TFormLista::PasosComunes(const PreguntaConfImp &preguntar, const FuenteInforme &fuente)
{
    Tag = ConfigurarPaginaLista(QR, preguntar);
    QR.Font = fuente;
    H = QR.AltoTexto(fuente);
    W = QR.AnchoTexto(fuente, "O");
    LabelCentro->Caption = TextoCabeceraInformes();
}

void TFormLista::PonerTitulo(const char *clave, const char *defecto)
{
    LabelTitulo->Caption = TextoLista(clave, defecto);
    QR.Titulo = LabelTitulo->Caption;
}

void TFormLista::Ajustar(TEtiquetaInforme &e, int left, int top, int ancho) const
{
    e.Left = left;
    e.Top = top;
    e.Width = ancho;
    e.Height = H;
    e.WordWrap = false;
}
