#include "informes/FormListasSesiones.h"

#include "motor/modelo.h"
#include "principal/campos.h"
#include "soluciones/informessesiones.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct ColumnaSesiones {
    const char *titulo, *texto, *campo;
    int tituloLeft, textoLeft, ancho;
};

// The fourteen columns of the session reports, at their design places.
constexpr ColumnaSesiones ColumnasSesiones[TFormListasd::Columnas] = {
    {"QRLabel1", "QRDBText1", campo::NUM, 0, 0, 41},
    {"QRLabel2", "QRDBText2", campo::ASIG, 44, 45, 41},
    {"QRLabel3", "QRDBText3", campo::PROF, 92, 93, 41},
    {"QRLabel4", "QRDBText4", campo::PROFR, 140, 141, 41},
    {"QRLabel5", "QRDBText5", campo::GRUP, 188, 189, 41},
    {"QRLabel6", "QRDBText6", campo::GRUPR, 236, 237, 41},
    {"QRLabel8", "QRDBText7", campo::AULA, 284, 285, 41},
    {"QRLabel9", "QRDBText8", campo::AULAR, 332, 333, 41},
    {"QRLabel10", "QRDBText9", campo::SESION, 380, 381, 41},
    {"QRLabel11", "QRDBText10", campo::TIPO, 428, 429, 41},
    {"QRLabel12", "QRDBText11", campo::CON, 476, 477, 41},
    {"QRLabel13", "QRDBText12", campo::CONFLEX, 524, 525, 41},
    {"QRLabel14", "QRDBText13", campo::NIVELCON, 572, 573, 28},
    {"QRLabel15", "QRDBText14", campo::DIAHORA, 610, 609, 104},
};

struct TituloInforme {
    std::string_view clave;
    const char *tituloClave, *tituloDefecto;
};

constexpr TituloInforme TitulosInformes[] = {
    {claveinforme::SinColocar, "SSesSinColoc", "Sesiones sin colocar"},
    {claveinforme::Colocadas, "SSesColocadas", "Sesiones colocadas"},
    {claveinforme::Libres, "SSesReasig", "Sesiones reasignadas"},
    {claveinforme::Marcadas, "SSesMarcadas", "Sesiones marcadas"},
    {claveinforme::Fijas, "SSesFijadas", "Sesiones fijadas"},
    {claveinforme::NoPref, "SSesNoPref", "Sesiones que no cumplen preferencias"},
    {claveinforme::NoProhib, "SSesNoProhib", "Sesiones que no cumplen prohibiciones"},
    {claveinforme::NoAlter, "SSesNoAlter", "Sesiones que no cumplen alternancia"},
};

std::string T(const char *clave, const char *defecto) { return TextoLista(clave, defecto); }

// The titles of the fourteen columns. The reassigned ones print on two lines, the name over
// "Reasig", where the report tab's grid breaks the line.
std::array<std::string, TFormListasd::Columnas> TitulosSesiones()
{
    const std::string reasig = T("SReasig", "Reasig");
    return {T("SNum", "N\xBA"),
            T("SAsig", "Asig."),
            T("SProf", "Prof."),
            T("SProf", "Prof.") + "\n" + reasig,
            T("SGrup", "Grup."),
            T("SGrup", "Grup.") + "\n" + reasig,
            T("SAula", "Aula"),
            T("SAula", "Aula") + "\n" + reasig,
            T("SSesiones", "Sesiones"),
            T("STipo", "Tipo"),
            T("SConexion", "Conexi\xF3n"),
            T("SCon", "Con") + T("SFlex", "Flex"),
            T("SNivel", "Nivel"),
            T("SDia", "Dia") + " (" + T("SHora", "Hora") + ")"};
}

// The width of the widest value each column's field holds in the table, in the report's font:
// what the column must hold besides its title. The table is left on the row it was on.
std::array<int, TFormListasd::Columnas> AnchosValores(const TInforme &QR, TTabla &tabla)
{
    std::array<int, TFormListasd::Columnas> anchos{};
    if (!tabla.Active()) return anchos;
    const TBookmark marca = tabla.GetBookmark();
    for (tabla.First(); !tabla.Eof(); tabla.Next())
        for (std::size_t i = 0; i < anchos.size(); ++i)
            if (const TCampo *c = tabla.FindField(ColumnasSesiones[i].campo))
                anchos[i] = std::max(anchos[i], QR.AnchoTexto(QR.Font, c->AsString()));
    if (tabla.BookmarkValid(marca)) tabla.GotoBookmark(marca);
    return anchos;
}

} // namespace

// --- Session reports -------------------------------------------------------------------------

TFormListasd::TFormListasd(MedidorTexto &medidor, std::string_view informeActual, bool hayMarcoSoluc,
                           const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla)
    : TFormLista(medidor)
{
    if (hayMarcoSoluc) FormCreate(informeActual, preguntar, fuenteRejilla);
}

TFormListasd::~TFormListasd()
{
    if (Tabla) Tabla->EnableControls();
}

void TFormListasd::FormCreate(std::string_view informeActual, const PreguntaConfImp &preguntar,
                              const FuenteInforme &fuenteRejilla)
{
    const TituloInforme *titulo = nullptr;
    for (const TituloInforme &t : TitulosInformes)
        if (t.clave == informeActual) titulo = &t;
    TTabla *tabla = titulo ? TablaDeInforme(informeActual) : nullptr;
    if (!tabla) return;

    PasosComunes(preguntar, fuenteRejilla);
    PonerTitulo(titulo->tituloClave, titulo->tituloDefecto);
    Tabla = tabla;
    Tabla->DisableControls();
    QR.DataSet = Tabla;

    const std::array<std::string, Columnas> titulos = TitulosSesiones();
    // The columns keep their design places while their titles and values fit; in a larger grid
    // font a wider title or value moves the columns after it, so that each stands whole. A value's
    // box is its design width and whatever the column gains beyond its design room.
    const std::array<int, Columnas> valores = AnchosValores(QR, *Tabla);
    std::vector<SitioColumna> sitios;
    for (int i = 0; i < Columnas; ++i) {
        const ColumnaSesiones &c = ColumnasSesiones[i];
        const std::size_t k = static_cast<std::size_t>(i);
        const int sitio = i + 1 < Columnas ? ColumnasSesiones[i + 1].tituloLeft - c.tituloLeft : c.ancho;
        const int titulo = AnchoLineas(QR, QR.Font, titulos[k]) + SeparacionTitulos;
        const int valor = valores[k] + sitio - c.ancho;
        sitios.push_back({c.tituloLeft, sitio, std::max(titulo, valor)});
    }
    const int fin = QR.Page.AnchoBanda();
    std::vector<std::pair<int, int>> lugares = ColocarSinSolape(sitios, fin);
    // A column that would pass the page's edge starts a further line of titles and of values at
    // the band's left, so that every value prints whole on the page the user chose.
    std::array<int, Columnas> fila{};
    for (int i = 1, desplazar = 0; i < Columnas; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        fila[k] = fila[k - 1];
        if (lugares[k].first - desplazar + lugares[k].second > fin) {
            ++fila[k];
            desplazar = lugares[k].first - lugares.front().first;
        }
        lugares[k].first -= desplazar;
    }
    const int filas = fila.back() + 1;
    // The header grows to hold the two-line titles of every line below the common labels.
    constexpr int ArribaTitulos = 56;
    const int altoTitulos = 2 * H + 2, altoValores = H + 2;
    BandaTitulo->Height = std::max(BandaTitulo->Height, ArribaTitulos + filas * altoTitulos);
    if (filas > 1) BandaDetalle->Height = std::max(BandaDetalle->Height, filas * altoValores);
    for (int i = 0; i < Columnas; ++i) {
        const ColumnaSesiones &c = ColumnasSesiones[i];
        const std::size_t k = static_cast<std::size_t>(i);
        const auto [left, ancho] = lugares[k];
        auto *t = BandaTitulo->Crear<TEtiquetaInforme>(c.titulo);
        t->Left = left;
        t->Top = ArribaTitulos + fila[k] * altoTitulos;
        t->Width = ancho - SeparacionTitulos / 2;
        t->Caption = titulos[k];
        auto *d = BandaDetalle->Crear<TTextoDato>(c.texto);
        d->Left = std::max(0, c.textoLeft - c.tituloLeft + left);
        d->Top = fila[k] * altoValores;
        d->Width = std::max(1, c.ancho + ancho - sitios[k].sitio);
        d->Height = H;   // the band does not grow: one line of a wrapped text prints
        d->WordWrap = true;
        d->DataSet = Tabla;
        d->DataField = c.campo;
        t->LineaFila = d->LineaFila = fila[k];
        Titulos[k] = t;
        Textos[k] = d;
    }
    // The day and hour print on one line: their box reaches the band's edge.
    TTextoDato *diaHora = Textos[Columnas - 1];
    diaHora->Width = std::max(diaHora->Width, fin - diaHora->Left);
    diaHora->WordWrap = false;
}

// --- Teacher tables --------------------------------------------------------------------------

bool DiaHoraEnSemana(const std::string &campo, int numDias, int numHoras)
{
    if (campo.size() < 2) return false;
    const char *p = std::strchr(campo::LetrasDias, campo[0]);
    if (!p || campo[0] == '\0') return false;
    const int dia = static_cast<int>(p - campo::LetrasDias);
    const int hora = std::atoi(campo.c_str() + 1);
    return dia < numDias && hora >= 1 && hora <= numHoras;
}

TFormListasE::TFormListasE(MedidorTexto &medidor, std::string_view informe, const PreguntaConfImp &preguntar,
                           const FuenteInforme &fuenteRejilla)
    : TFormLista(medidor)
{
    FormCreate(informe, preguntar, fuenteRejilla);
}

TFormListasE::~TFormListasE()
{
    if (!Tabla) return;
    if (Tabla->Active() && !Marca.Vacio() && Tabla->BookmarkValid(Marca)) Tabla->GotoBookmark(Marca);
    Tabla->EnableControls();
}

void TFormListasE::FormCreate(std::string_view informe, const PreguntaConfImp &preguntar,
                              const FuenteInforme &fuenteRejilla)
{
    const bool disponibilidad = informe == claveinforme::ProfDisp;
    if (!disponibilidad && informe != claveinforme::InfoProf) return;
    TTabla *tabla = TablaDeInforme(informe);
    if (!tabla) return;

    PasosComunes(preguntar, fuenteRejilla);
    if (disponibilidad) PonerTitulo("SProfDisp", "Disponibilidad de horas de profesores");
    else PonerTitulo("SInfoProf", "Informe de horarios de profesores");
    Tabla = tabla;
    QR.DataSet = Tabla;

    if (Tabla->Active()) {
        for (int i = 0; i < Tabla->FieldCount(); ++i) {
            TCampo *c = Tabla->Fields(i);
            const bool diaHora = i > 2;
            if (disponibilidad && diaHora && !DiaHoraEnSemana(c->FieldName(), NumDias, NumHoras)) continue;
            int ancho = diaHora ? (disponibilidad ? 2 : 7) : c->DisplayWidth;
            ancho = std::min(ancho, 20);
            std::string titulo = SinPrimeraTilde(c->DisplayLabel);
            if (c->FieldName() == campo::NOMPROF) titulo = T("SNombre", "Nombre");
            auto [etiqueta, dato] = ColocarColumna<TTextoDato>(titulo, ancho * W, c->FieldName());
            dato->DataSet = Tabla;
            dato->DataField = c->FieldName();
            TitulosColumnas.push_back(titulo);
            Anchos.push_back(ancho);
        }
        RepartirColumnas();
        Marca = Tabla->GetBookmark();
    }
    Tabla->DisableControls();
}
