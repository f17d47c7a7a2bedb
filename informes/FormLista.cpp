/*
 * Lays out the list prints whose columns are made at run time, plus the free helpers those lists
 * share: page set-up, overlap-free placing, text widths and titles. The constructor makes the
 * header and detail bands and the header labels. PasosComunes then asks for the page set-up, sets
 * the report font and measures H and W; it must run before any ColocarColumna, which places titles
 * against the header's foot and moves x on. Once every column stands, RepartirColumnas deals them
 * into lines when x runs past the band, may shrink the font, and hooks AjustarFila onto the detail
 * band's BeforePrint when a value wraps.
 */
#include "informes/FormLista.h"

#include "informes/cabecera.h"
#include "motor/traducir.h"

#include <algorithm>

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
    // With no dialog the default answer stands: not confirmed, A4 upright. The page is still set,
    // and Tag ends at 0.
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

std::vector<std::pair<int, int>> ColocarSinSolape(const std::vector<SitioColumna> &columnas, int fin)
{
    std::vector<int> anchos;
    int total = columnas.empty() ? 0 : columnas.front().left;
    for (const SitioColumna &c : columnas) {
        anchos.push_back(std::max(c.sitio, c.necesita));
        total += anchos.back();
    }
    // Example: left 10 with columns (sitio 50, necesita 40) and (30, 35) gives widths 50 and 35
    // and a total of 95. With fin 90 the excess of 5 comes one pixel at a time from the first
    // column, whose slack of 10 beats 0, leaving (10,45) and (55,35).
    for (int exceso = total - fin; exceso > 0; --exceso) {
        std::size_t holgada = 0;
        for (std::size_t i = 1; i < anchos.size(); ++i)
            if (anchos[i] - columnas[i].necesita > anchos[holgada] - columnas[holgada].necesita) holgada = i;
        // Stops once even the roomiest column has no slack; the rest of the excess stays and the
        // list runs past fin. The empty test comes first, so anchos is never indexed when it holds
        // nothing.
        if (anchos.empty() || anchos[holgada] <= columnas[holgada].necesita) break;
        --anchos[holgada];
    }
    std::vector<std::pair<int, int>> r;
    int x = columnas.empty() ? 0 : columnas.front().left;
    for (int a : anchos) {
        r.emplace_back(x, a);
        x += a;
    }
    return r;
}

int AnchoLineas(const TInforme &QR, const FuenteInforme &f, const std::string &texto)
{
    int ancho = 0;
    for (std::size_t i = 0;;) {
        const std::size_t fin = texto.find('\n', i);
        // When no '\n' remains, npos as the length takes the rest of the text. An empty text
        // measures as one empty line.
        ancho = std::max(ancho, QR.AnchoTexto(f, texto.substr(i, fin == std::string::npos ? fin : fin - i)));
        if (fin == std::string::npos) return ancho;
        i = fin + 1;
    }
}

std::string TextoLista(const char *clave, const char *defecto) { return TextoMensaje(clave, defecto); }

std::string SinPrimeraTilde(std::string titulo)
{
    // Only the first '~' goes; any later one stays in the title.
    if (std::size_t p = titulo.find('~'); p != std::string::npos) titulo.erase(p, 1);
    return titulo;
}

TFormLista::TFormLista(MedidorTexto &medidor) : QR(medidor)
{
    // QR owns the bands and labels made here. The 75 and 20 pixel heights are only starting
    // points, which PasosComunes and RepartirColumnas grow or reset.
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
    // H and W are the units the columns are sized in. ColocarColumna puts titles at
    // BandaTitulo->Height - H - 2, and FormListas gives widths as characters times W. Columns
    // placed before this call would keep the old measures.
    H = QR.AltoTexto(fuente);
    W = QR.AnchoTexto(fuente, "O");
    // The column titles sit at the foot of the header; in a large font the header grows so that
    // they stay under the header text.
    const int finCabecera = LabelCentro->Top + QR.AltoTexto(LabelCentro->Font) + 2;
    // Example: LabelCentro at top 29 with a 14-pixel line ends at 45. With H 30 the header needs
    // 45 + 30 + 2 = 77 and grows from 75; a small H leaves it at 75.
    BandaTitulo->Height = std::max(BandaTitulo->Height, finCabecera + H + 2);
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

void TFormLista::RepartirColumnas(int sangria)
{
    const int fin = QR.Page.AnchoBanda();
    // Nothing changes when there are no columns or the last one ends within the band width.
    if (columnas_.empty() || x <= fin) return;
    const auto px = [](double mm) { return static_cast<int>(MmAPixeles(mm) + 0.5); };
    const int altoPagina = px(QR.Page.LargoEfectivo()) - px(QR.Page.TopMargin) - px(QR.Page.BottomMargin);
    // The top of the title row as ColocarColumna left it; the header is rebuilt downward from
    // here.
    const int arribaTitulos = BandaTitulo->Height - H - 2;
    const int altoDetalle = BandaDetalle->Height;
    int inicio = columnas_.front().titulo->Left;
    std::vector<int> naturales;
    for (const ColumnaPuesta &c : columnas_) naturales.push_back(c.titulo->Width);
    for (;;) {
        // Recomputed on every pass, because W changes when the font shrinks.
        const int entrada = sangria < 0 ? 2 * W : sangria;
        int linea = 0, izquierda = inicio;
        for (std::size_t i = 0; i < columnas_.size(); ++i) {
            ColumnaPuesta &c = columnas_[i];
            int ancho = naturales[i];
            // A column opens a new line only when it is not first on its line and would end past
            // fin. A column too wide for any line therefore stays where it is and is narrowed
            // below, instead of moving on forever.
            if (izquierda > (linea == 0 ? inicio : inicio + entrada) && izquierda + ancho > fin) {
                ++linea;
                izquierda = inicio + entrada;
            }
            // Wider than a whole line: it takes the line and its value wraps inside it.
            c.partida = ancho > fin - izquierda;
            if (c.partida) ancho = fin - izquierda;
            c.linea = linea;
            c.titulo->Left = c.dato->Left = izquierda;
            c.titulo->Width = c.dato->Width = ancho;
            izquierda += ancho;
        }
        lineasPorFila_ = linea + 1;
        // In a font so large that the titles and one row do not fit a page, the list prints in a
        // smaller one, down to 8 points.
        const int alto = arribaTitulos + lineasPorFila_ * (H + 2) + altoDetalle + linea * (H + 2) + H / 2;
        if (alto <= altoPagina || QR.Font.Size <= 8) break;
        const int anterior = W;
        FuenteInforme f = QR.Font;
        // Shrinks by a sixth, at least one point, never under 8: 24 becomes 20 and 10 becomes 9.
        // Each pass lowers the size, so the loop ends at 8 at the latest.
        f.Size = std::max(8, f.Size - std::max(1, f.Size / 6));
        QR.Font = f;
        H = QR.AltoTexto(f);
        W = QR.AnchoTexto(f, "O");
        // Positions and widths scale by the ratio of the new "O" width to the old one. The old
        // width is held at 1 or more so the division never divides by zero.
        const auto escalar = [&](int v) { return v * W / std::max(1, anterior); };
        inicio = escalar(inicio);
        for (std::size_t i = 0; i < columnas_.size(); ++i) {
            ColumnaPuesta &c = columnas_[i];
            // A scaled width never drops below the title's width in the new font plus the gap.
            naturales[i] = std::max(escalar(naturales[i]), QR.AnchoTexto(f, c.titulo->Caption) + SeparacionTitulos);
            c.titulo->Font = f;
        }
        // Only the labels on the detail band get the new font and are rescaled; other printables
        // keep theirs.
        for (const auto &p : BandaDetalle->Imprimibles())
            if (auto *e = dynamic_cast<TEtiquetaInforme *>(p.get())) {
                e->Font = f;
                e->Left = escalar(e->Left);
                e->Width = escalar(e->Width);
            }
    }
    const int paso = H + 2;
    BandaTitulo->Height = arribaTitulos + lineasPorFila_ * paso;
    BandaDetalle->Height = altoDetalle + (lineasPorFila_ - 1) * paso + H / 2;   // rows stand apart
    // Kept as the base that AjustarFila grows from, so each row starts again from the unwrapped
    // height.
    altoFila_ = BandaDetalle->Height;
    for (const auto &p : BandaDetalle->Imprimibles()) p->Height = H;
    for (ColumnaPuesta &c : columnas_) {
        c.titulo->Top = arribaTitulos + c.linea * paso;
        c.titulo->Height = H;
        c.dato->Top = 2 + c.linea * paso;
        // Only narrowed columns wrap; every other value stays on one line.
        c.dato->WordWrap = c.partida;
        c.titulo->LineaFila = c.dato->LineaFila = c.linea;
    }
    // x again marks where the last column ends.
    x = columnas_.back().titulo->Left + columnas_.back().titulo->Width;
    if (std::none_of(columnas_.begin(), columnas_.end(), [](const ColumnaPuesta &c) { return c.partida; })) return;
    // The previous BeforePrint is kept and called first, so a handler set before still runs on
    // each row.
    auto previo = BandaDetalle->BeforePrint;
    BandaDetalle->BeforePrint = [this, previo](TBanda &b, bool &imprimir) {
        if (previo) previo(b, imprimir);
        AjustarFila();
    };
}

void TFormLista::AjustarFila()
{
    const int paso = H + 2;
    ContextoImpresion ctx;
    ctx.Informe = &QR;
    int crecido = 0;
    for (int l = 0; l < lineasPorFila_; ++l) {
        int alto = H;
        for (ColumnaPuesta &c : columnas_) {
            if (c.linea != l) continue;
            // Each value on this line moves down by the growth of the lines above it. crecido
            // starts at 0 on every call, so growth never carries over from one row to the next.
            c.dato->Top = 2 + l * paso + crecido;
            if (!c.partida) continue;
            std::vector<ElementoPagina> e;
            // The wrapped value is composed with its height cleared. It then takes the height of
            // the first element produced, never less than H.
            c.dato->Height = 0;
            c.dato->Componer(ctx, QR.Medidor(), 0, 0, e);
            c.dato->Height = e.empty() ? H : std::max(H, e.front().Alto);
            alto = std::max(alto, c.dato->Height);
        }
        crecido += alto - H;
    }
    BandaDetalle->Height = altoFila_ + crecido;
}
