// The layout of a report into its page model: bands placed down page columns, page headers and
// footers, page breaks, the walk over the data and the restoring of the tables walked.
#include "plataforma/informe.h"

#include "plataforma/progreso.h"
#include "plataforma/tabla.h"

#include <algorithm>
#include <chrono>

namespace {

// Detaches a table's controls and keeps its row for the layout's lifetime; on the way out the
// row comes back (for a table linked to a master, after the master is back) and the controls
// follow it again.
class TablaRecorrida {
public:
    // Only an active table is kept; a null or inactive one leaves t_ null, so neither the
    // constructor nor Restaurar touches anything.
    explicit TablaRecorrida(TTabla *t) : t_(t && t->Active() ? t : nullptr)
    {
        if (!t_) return;
        marca_ = t_->GetBookmark();
        t_->DisableControls();
    }
    void Restaurar()
    {
        if (!t_) return;
        // A linked table first re-follows its master's current row, which is why the master has to
        // be back before its detail tables.
        if (t_->MasterSource()) t_->SeguirMaestro();
        if (!marca_.Vacio() && t_->Active()) t_->GotoBookmark(marca_);
        t_->EnableControls();
        // Clearing t_ makes Restaurar run once: the destructor after an explicit call does
        // nothing, and it still restores if the layout is left through an exception.
        t_ = nullptr;
    }
    ~TablaRecorrida() { Restaurar(); }
    TablaRecorrida(const TablaRecorrida &) = delete;
    TablaRecorrida &operator=(const TablaRecorrida &) = delete;

private:
    TTabla *t_;
    TBookmark marca_;
};

constexpr int Blanco = 0xFFFFFF;

// An element with no area never shows; a figure shows through a visible pen or a filled non-white
// brush; anything else shows through a frame, an opaque non-white background or a line with a
// non-blank character.
bool ElementoVisible(const ElementoPagina &e)
{
    if (e.Ancho <= 0 || e.Alto <= 0) return false;
    if (e.Tipo == TipoElemento::Figura)
        return e.Pluma != TEstiloPluma::Transparente || (e.EstiloBrocha != 1 && e.ColorBrocha != Blanco);
    if (e.Marco != 0 || (!e.Transparente && e.ColorFondo != Blanco)) return true;
    return std::any_of(e.Lineas.begin(), e.Lineas.end(),
                       [](const std::string &l) { return l.find_first_not_of(' ') != std::string::npos; });
}

} // namespace

class Composicion {
public:
    // Millimetres become pixels rounded to the nearest (2.6 gives 3); limite_ is the lowest y a
    // band may reach, above the bottom margin and the enabled footer: a length of 1000, a margin
    // of 50 and a footer of 80 give 870.
    explicit Composicion(TInforme &inf) : inf_(inf), conf_(inf.Page)
    {
        anchoPagina_ = static_cast<int>(MmAPixeles(conf_.AnchoEfectivo()) + 0.5);
        largoPagina_ = static_cast<int>(MmAPixeles(conf_.LargoEfectivo()) + 0.5);
        izq_ = static_cast<int>(MmAPixeles(conf_.LeftMargin) + 0.5);
        sup_ = static_cast<int>(MmAPixeles(conf_.TopMargin) + 0.5);
        int inferior = static_cast<int>(MmAPixeles(conf_.BottomMargin) + 0.5);
        columnas_ = std::max(1, conf_.Columns);
        separacion_ = static_cast<int>(MmAPixeles(conf_.ColumnSpace) + 0.5);
        anchoColumna_ = conf_.AnchoBanda();
        cabecera_ = inf.Banda(TipoBanda::CabeceraPagina);
        pie_ = inf.Banda(TipoBanda::PiePagina);
        detalle_ = inf.Banda(TipoBanda::Detalle);
        limite_ = largoPagina_ - inferior - (pie_ && pie_->Enabled ? pie_->Height : 0);
    }

    ModeloInforme Ejecutar()
    {
        modelo_.Titulo = inf_.Titulo;
        inf_.ctx_ = ContextoImpresion{};
        inf_.ctx_.Informe = &inf_;
        // The moment is fixed once, so every band of the run sees the same time.
        inf_.ctx_.Momento = inf_.Momento ? *inf_.Momento : Ahora();
        inf_.nuevaPagina_ = inf_.nuevaColumna_ = false;

        bool imprimir = true;
        if (inf_.BeforePrint) inf_.BeforePrint(inf_, imprimir);
        // A report cancelled by its BeforePrint gives an empty model, with no page and no table
        // touched.
        if (!imprimir) return {};

        CursorOcupadoMientras cursor;
        TextoEstado(inf_.TextoProgreso);
        {
            // The sub-details' tables come back after the master's, so they are declared first.
            std::vector<std::unique_ptr<TablaRecorrida>> recorridas;
            for (TSubDetalle *s : inf_.subdetalles_)
                recorridas.push_back(std::make_unique<TablaRecorrida>(s->DataSet));
            recorridas.push_back(std::make_unique<TablaRecorrida>(inf_.DataSet));
            Recorrer();
            for (auto it = recorridas.rbegin(); it != recorridas.rend(); ++it) (*it)->Restaurar();
        }
        TextoEstado("");
        return std::move(modelo_);
    }

private:
    static std::tm Ahora()
    {
        std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm r{};
        localtime_r(&t, &r);
        return r;
    }

    // With a table, the first call goes to its first row and later calls step on, stopping at its
    // end; an inactive table gives no rows. Without one, each row is asked of OnNeedData, and no
    // handler means no rows.
    bool HayOtro(bool primero)
    {
        TTabla *t = inf_.DataSet;
        if (t) {
            if (!t->Active()) return false;
            if (primero) t->First();
            else t->Next();
            return !t->Eof();
        }
        return inf_.OnNeedData && inf_.OnNeedData(inf_);
    }

    void Recorrer()
    {
        int total = inf_.DataSet && inf_.DataSet->Active() ? inf_.DataSet->RecordCount() : 0;
        for (bool hay = HayOtro(true); hay; hay = HayOtro(false)) {
            ++inf_.ctx_.Detalle;
            if (detalle_) Colocar(*detalle_);
            for (TSubDetalle *s : inf_.subdetalles_) SubDetalle(*s);
            // Every 100 details the meter and pending events are served: detail 200 of 1000 shows
            // 20; the cap keeps the value at 100 when more details come than RecordCount said.
            if (inf_.ctx_.Detalle % 100 == 0) {
                if (total > 0) MedidorProgreso(std::min(100, inf_.ctx_.Detalle * 100 / total));
                AtenderEventos();
            }
        }
        // An empty report gets a single page of header and footer only when PrintIfEmpty is set;
        // otherwise the model has no pages.
        if (!abierta_ && inf_.ctx_.Detalle == 0 && inf_.PrintIfEmpty) AbrirPagina();
        if (abierta_) CerrarPagina(true);
    }

    void SubDetalle(TSubDetalle &s)
    {
        if (!s.Enabled) return;
        TTabla *t = s.DataSet;
        if (t) {
            if (!t->Active()) return;
            if (t->MasterSource()) t->SeguirMaestro();   // the master's controls are detached
            else t->First();
            // Each row of the sub-detail's table places the band once; its footer follows even
            // when there were no rows.
            for (; !t->Eof(); t->Next()) Colocar(s);
        } else if (s.OnNeedData) {
            while (s.OnNeedData(s)) Colocar(s);
        }
        if (s.Footer) Colocar(*s.Footer);
    }

    void AbrirPagina()
    {
        modelo_.Paginas.push_back(PaginaInforme{conf_.AnchoEfectivo(), conf_.LargoEfectivo(), {}});
        abierta_ = true;
        ++inf_.ctx_.Pagina;
        columna_ = 0;
        y_ = sup_;
        if (inf_.OnStartPage) inf_.OnStartPage(inf_);
        // The first page carries the header only with FirstPageHeader; a header taller than the
        // room is cut, and only the first cut band is named in Recortada.
        if (cabecera_ && (inf_.ctx_.Pagina > 1 || inf_.FirstPageHeader)) {
            int alto = 0;
            if (Preparada(*cabecera_, alto)) {
                if (alto > limite_ - y_ && modelo_.Recortada.empty()) modelo_.Recortada = cabecera_->Name;
                Emitir(*cabecera_, izq_, y_, std::min(alto, limite_ - y_));
                y_ = std::min(y_ + alto, limite_);
            }
        }
        // Columns start below the header, so column breaks come back to this height rather than to
        // the top margin.
        arribaColumna_ = y_;
    }

    void CerrarPagina(bool ultima)
    {
        int alto = 0;
        // The footer goes at limite_, the room kept for it; its BeforePrint runs only when the
        // footer is due, and on the last page only with LastPageFooter.
        if (pie_ && (!ultima || inf_.LastPageFooter) && Preparada(*pie_, alto))
            Emitir(*pie_, izq_, limite_, alto);
        abierta_ = false;
    }

    void SaltarPagina()
    {
        CerrarPagina(false);
        AbrirPagina();
    }

    void SaltarColumna()
    {
        if (columna_ + 1 < columnas_) {
            ++columna_;
            y_ = arribaColumna_;
        } else {
            SaltarPagina();
        }
    }

    // Runs the band's BeforePrint; false when the band is off or cancelled.
    bool Preparada(TBanda &b, int &alto)
    {
        if (!b.Enabled) return false;
        bool imprimir = true;
        if (b.BeforePrint) b.BeforePrint(b, imprimir);
        // The height is read after BeforePrint so the handler can change it, a negative one
        // counting as zero; Enabled is checked again because the handler may switch the band off.
        alto = std::max(0, b.Height);
        return imprimir && b.Enabled;
    }

    bool ColumnaVacia() const { return columna_ == 0 && y_ == arribaColumna_; }

    void Colocar(TBanda &b)
    {
        if (!abierta_) AbrirPagina();
        // The free room is published before the band's BeforePrint runs, so EmpezarDondeQuepa
        // called from it compares against the current column.
        inf_.altoLibre_ = limite_ - y_;
        inf_.altoColumna_ = limite_ - arribaColumna_;
        int alto = 0;
        if (!Preparada(b, alto)) return;
        // A pending page break is dropped when nothing is placed yet, so no blank page is made; a
        // column break is dropped at the top of a column.
        if (inf_.nuevaPagina_) {
            inf_.nuevaPagina_ = inf_.nuevaColumna_ = false;
            if (!ColumnaVacia()) SaltarPagina();
        } else if (inf_.nuevaColumna_) {
            inf_.nuevaColumna_ = false;
            if (y_ != arribaColumna_) SaltarColumna();
        }
        if (b.ForceNewPage && !ColumnaVacia()) SaltarPagina();
        // A band that does not fit moves on only when its column already holds something; at the
        // top of a column it is placed cut, so an oversized band cannot break columns forever.
        if (y_ + alto > limite_ && y_ > arribaColumna_) {
            // A band that shows nothing (a blank comment, a gap) is left out where it does not
            // fit, rather than start a column or page that holds nothing else.
            if (!MuestraAlgo(b)) return;
            SaltarColumna();
        }
        // With limite_ 870, y_ 800 and a band of 100, 70 pixels show, the band is named as cut and
        // y_ becomes 870.
        int visible = std::min(alto, limite_ - y_);
        if (visible < alto && modelo_.Recortada.empty()) modelo_.Recortada = b.Name;
        // Each column lies one band width plus the gap further right: the second column, 300 wide
        // with a gap of 20, starts at izq_ + 320.
        Emitir(b, izq_ + columna_ * (anchoColumna_ + separacion_), y_, visible);
        // A band taller than the room a page gives prints alone: what follows starts afresh.
        y_ = alto > visible ? limite_ : y_ + alto;
    }

    // Whether any of the band's printables would leave a mark on the paper.
    bool MuestraAlgo(TBanda &b)
    {
        std::vector<ElementoPagina> elementos;
        for (const auto &p : b.Imprimibles())
            if (p->Enabled) p->Componer(inf_.ctx_, inf_.Medidor(), 0, 0, elementos);
        return std::any_of(elementos.begin(), elementos.end(), [&](const ElementoPagina &e) {
            return e.Y < std::max(0, b.Height) && ElementoVisible(e);
        });
    }

    // Lays out the band's printables at (x, y), cut `alto` pixels down.
    void Emitir(TBanda &b, int x, int y, int alto)
    {
        auto &elementos = modelo_.Paginas.back().Elementos;
        std::vector<ElementoPagina> nuevos;
        for (const auto &p : b.Imprimibles()) {
            if (!p->Enabled) continue;
            const std::size_t antes = nuevos.size();
            p->Componer(inf_.ctx_, inf_.Medidor(), x, y, nuevos);
            for (std::size_t i = antes; i < nuevos.size(); ++i) {
                nuevos[i].LineaFila = p->LineaFila;
                nuevos[i].CeldaFila = p->CeldaFila;
                nuevos[i].EncabezaFilas = p->EncabezaFilas;
            }
        }
        // Every element of one printing of a band shares this number, telling repeated printings
        // of the same band apart.
        ++impresiones_;
        for (ElementoPagina &e : nuevos) {
            // With y 800 and alto 70, an element at 860 that is 30 tall keeps 10 pixels; one at
            // 875 is dropped.
            if (e.Y >= y + alto) continue;
            e.ImpresionBanda = impresiones_;
            e.Alto = std::min(e.Alto, y + alto - e.Y);
            e.Banda = b.Tipo;
            e.NombreBanda = b.Name;
            elementos.push_back(std::move(e));
        }
    }

    TInforme &inf_;
    const ConfPagina conf_;
    ModeloInforme modelo_;
    TBanda *cabecera_ = nullptr, *pie_ = nullptr, *detalle_ = nullptr;
    int anchoPagina_ = 0, largoPagina_ = 0, izq_ = 0, sup_ = 0, limite_ = 0;
    int columnas_ = 1, separacion_ = 0, anchoColumna_ = 0;
    bool abierta_ = false;
    int columna_ = 0, y_ = 0, arribaColumna_ = 0;
    int impresiones_ = 0;       // bands printed so far
};

void TInforme::EmpezarDondeQuepa(int alto)
{
    // Nothing happens when the band fits in the free room, or when even an empty column could not
    // hold it, since a break would not help; 120 pixels with 50 free in an 800 column forces the
    // break.
    if (alto <= altoLibre_ || alto > altoColumna_) return;
    if (Page.Columns > 1) NewColumn();
    else NewPage();
}

ModeloInforme TInforme::Preparar()
{
    return Composicion(*this).Ejecutar();
}
