/*
 * Implements the move journal over the global solution. The recording methods push an entry before
 * each change, Abrir and Cerrar group entries into operations by remembering where each began, and
 * undo pops entries back to a mark, applying each in reverse. Olvidar keeps only the last
 * MaxOperaciones operations by cutting the oldest entries and shifting the kept starts.
 * ConSolucionAnterior undoes the open operation around an action, then restores a full snapshot of
 * the solution and the entries.
 */
#include "soluciones/diario.h"

#include "motor/anillos.h"
#include "motor/comprobacion_local.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>

TDiario Diario;

namespace {

using solucion::IndiceSesion;

// The base cell the ring of s stands at: the first member in time's Inicio less its offset.
// -1 when that member is not placed.
int BaseAnillo(int s)
{
    // CabezaAnillo gives the ring's first member in time; when it is unplaced the ring has no base
    // to return to.
    const TSesion &c = Sesiones[CabezaAnillo(s)];
    return c.Inicio < 0 ? -1 : ::BaseAnillo(c);
}

} // namespace

int TDiario::QuitarAnillo(int s)
{
    // An invalid index is passed through without recording.
    if (!IndiceSesion(s)) return ::QuitarAnillo(s);
    Entrada e;
    e.tipo = Tipo::AnilloQuitado;
    e.a = s;
    e.b = BaseAnillo(s);
    bool colocado = false;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &m = Sesiones[k];
        e.miembros.push_back({k, m.Marcas, m.ProfeElegido, m.AulaElegida});
        colocado = colocado || Colocada(m);
    });
    // A ring with nothing placed, or without a base, is not recorded, since undo could not put it
    // back.
    if (colocado && e.b >= 0) entradas_.push_back(std::move(e));
    return ::QuitarAnillo(s);
}

int TDiario::ColocarAnillo(int s, int celda)
{
    const int r = ::ColocarAnillo(s, celda);
    // Only a placement that went in (1) is recorded, so undo never takes out a ring that was
    // refused.
    if (r == 1) {
        Entrada e;
    e.tipo = Tipo::AnilloPuesto;
        e.a = s;
        entradas_.push_back(std::move(e));
    }
    return r;
}

void TDiario::GuardarSesion(int i)
{
    if (!IndiceSesion(i)) return;
    const TSesion &m = Sesiones[i];
    Entrada e;
    e.tipo = Tipo::Sesion;
    e.a = i;
    e.miembros.push_back({i, m.Marcas, m.ProfeElegido, m.AulaElegida});
    entradas_.push_back(std::move(e));
}

void TDiario::GuardarProfe(int i)
{
    if (!IndiceSesion(i)) return;
    Entrada e;
    e.tipo = Tipo::Profe;
    e.a = i;
    e.c = Sesiones[i].Profe;
    entradas_.push_back(std::move(e));
}

void TDiario::GuardarContador(int ap, int j)
{
    if (ap < 0 || ap >= MaxAsigProf || j < 0 || j >= 10) return;
    Entrada e;
    e.tipo = Tipo::Contador;
    e.a = ap;
    e.b = j;
    e.c = AsigProfs[ap].GruposDados[j];
    entradas_.push_back(std::move(e));
}

void TDiario::GuardarTexto(int n)
{
    if (n < 0 || n >= MaxTextosLibres) return;
    Entrada e;
    e.tipo = Tipo::Texto;
    e.a = n;
    e.texto = TextosLibres[n];
    entradas_.push_back(std::move(e));
}

int TDiario::Deshacer(const Entrada &e)
{
    switch (e.tipo) {
    case Tipo::AnilloPuesto:
        ::QuitarAnillo(e.a);
        return 1;
    case Tipo::AnilloQuitado:
        // Member fields are restored before ColocarAnillo, so the ring goes back with its former
        // flags and chosen teacher and room.
        for (const Miembro &m : e.miembros) {
            TSesion &s = Sesiones[m.indice];
            s.Marcas = m.marcas;
            s.ProfeElegido = m.profeElegido;
            s.AulaElegida = m.aulaElegida;
        }
        return ::ColocarAnillo(e.a, e.b);
    case Tipo::Sesion: {
        TSesion &s = Sesiones[e.a];
        s.Marcas = e.miembros[0].marcas;
        s.ProfeElegido = e.miembros[0].profeElegido;
        s.AulaElegida = e.miembros[0].aulaElegida;
        return 1;
    }
    case Tipo::Profe:
        Sesiones[e.a].Profe = e.c;
        return 1;
    case Tipo::Contador:
        // The counter is stored back in its one-byte form.
        AsigProfs[e.a].GruposDados[e.b] = static_cast<unsigned char>(e.c);
        return 1;
    case Tipo::Texto:
        TextosLibres[e.a] = e.texto;
        return 1;
    }
    return 1;
}

int TDiario::DeshacerHasta(std::size_t marca)
{
    int todo = 1;
    while (entradas_.size() > marca) {
        // The &= keeps 0 once any ring is refused, yet every entry is still undone.
        todo &= Deshacer(entradas_.back());
        entradas_.pop_back();
    }
    while (!inicios_.empty() && inicios_.back() > entradas_.size()) inicios_.pop_back();
    if (inicioAbierta_ > entradas_.size()) inicioAbierta_ = entradas_.size();
    // Any undo marks the solution as modified, even one that undid nothing.
    SolucModificada = 1;
    return todo;
}

void TDiario::Abrir()
{
    // Only the outermost Abrir records where the operation starts.
    if (profundidad_++ == 0) inicioAbierta_ = entradas_.size();
}

void TDiario::Cerrar()
{
    // Only the outermost Cerrar closes; an operation with no entries is not kept, so undo never
    // lands on an empty one.
    if (profundidad_ == 0 || --profundidad_ > 0) return;
    if (entradas_.size() > inicioAbierta_) inicios_.push_back(inicioAbierta_);
    Olvidar();
}

int TDiario::DeshacerUltima()
{
    // No undo while an operation is open.
    if (profundidad_ > 0 || inicios_.empty()) return -1;
    const std::size_t inicio = inicios_.back();
    inicios_.pop_back();
    return DeshacerHasta(inicio);
}

void TDiario::Olvidar()
{
    if (inicios_.size() <= MaxOperaciones) return;
    // With 102 starts and a limit of 100, the cut is the third start: entries before it go and the
    // kept starts shift down by it.
    const std::size_t corte = inicios_[inicios_.size() - MaxOperaciones];
    entradas_.erase(entradas_.begin(), entradas_.begin() + static_cast<std::ptrdiff_t>(corte));
    inicios_.erase(inicios_.begin(), inicios_.end() - MaxOperaciones);
    for (std::size_t &i : inicios_) i -= corte;
}

namespace {

// What undoing an operation can change: sessions, occupancies, '*' counters, free texts.
struct FotoSolucion {
    std::vector<TSesion> sesiones;
    std::vector<int> ocupacion;
    std::vector<TAsigProf> asigProfs;
    std::vector<TTextoLibre> textos;
    int modificada = 0;

    static void Recorrer(const std::function<void(int *)> &f)
    {
        // Occupancies are visited in a fixed order, groups, teachers, rooms, skipping null ones,
        // so Devolver copies back in the order Tomar took.
        for (auto [arr, n] : {std::pair{Grupos, NumGrupos}, std::pair{Profes, NumProfes},
                              std::pair{Aulas, NumAulas}})
            for (int id = 0; id < n; ++id)
                if (arr[id].Ocupacion) f(arr[id].Ocupacion);
    }
    void Tomar()
    {
        // The max guards an empty session table, where UltimaSesion is -1.
        sesiones.assign(Sesiones, Sesiones + std::max(UltimaSesion + 1, 0));
        Recorrer([&](int *o) { ocupacion.insert(ocupacion.end(), o, o + NumCeldasSemana); });
        asigProfs.assign(AsigProfs, AsigProfs + std::max(NumAsigProf, 0));
        textos.assign(TextosLibres, TextosLibres + MaxTextosLibres);
        modificada = SolucModificada;
    }
    void Devolver() const
    {
        std::copy(sesiones.begin(), sesiones.end(), Sesiones);
        auto p = ocupacion.begin();
        Recorrer([&](int *o) {
            std::copy(p, p + NumCeldasSemana, o);
            p += NumCeldasSemana;
        });
        std::copy(asigProfs.begin(), asigProfs.end(), AsigProfs);
        std::copy(textos.begin(), textos.end(), TextosLibres);
        SolucModificada = modificada;
    }
};

} // namespace

void TDiario::ConSolucionAnterior(const std::function<void()> &accion)
{
    // With nothing done yet in the open operation there is nothing to undo, so the action runs
    // directly.
    if (!Abierta() || entradas_.size() <= inicioAbierta_) {
        accion();
        return;
    }
    FotoSolucion foto;
    foto.Tomar();
    const std::size_t inicio = inicioAbierta_;
    // The operation's entries are copied, since DeshacerHasta pops them.
    std::vector<Entrada> hechas(entradas_.begin() + static_cast<std::ptrdiff_t>(inicio),
                                entradas_.end());
    const auto devolver = [&] {
        foto.Devolver();
        entradas_.resize(inicio);
        entradas_.insert(entradas_.end(), hechas.begin(), hechas.end());
        inicioAbierta_ = inicio;
    };
    DeshacerHasta(inicio);
    try {
        accion();
    } catch (...) {
        // On an exception the solution and entries are restored before it is rethrown.
        devolver();
        throw;
    }
    devolver();
}

void TDiario::Vaciar()
{
    // The depth is reset too, so the Cerrar of a still-live TOperacionManual later does nothing.
    entradas_.clear();
    inicios_.clear();
    inicioAbierta_ = 0;
    profundidad_ = 0;
}
