#pragma once
// Seams: how a lower layer reaches an upper one, and how any code reaches the windows around it.
// The caller owns an interface (a class of pure virtual functions) and calls whatever
// implementation is installed in its seam; the implementation derives from Instalada<Interfaz>,
// which installs it for the object's lifetime. Installations stack: the newest one alive is the
// one called, and when an installation ends, in whatever order, it leaves the stack, so the seam
// never holds an object already destroyed. Tests install scripted fakes the same way, so a failed
// assertion never leaves a freed object behind.
//
// A seam the program cannot work without is read with Requerido: while nothing is installed it
// says so (a stop box and a line on stderr) and gives null, and the caller refuses the operation
// instead of silently doing nothing. Other seams are read with Instalado, and their callers say
// what happens without them.

template <class Interfaz> class InstaladaDurante;

// The stack of installations of one seam.
template <class Interfaz> struct Costura {
    struct Enlace {
        Interfaz *valor;
        Enlace *debajo = nullptr;
    };
    static inline Enlace *cima = nullptr;

    static Interfaz *Actual() { return cima ? cima->valor : nullptr; }
    static void Poner(Enlace &e)
    {
        e.debajo = cima;
        cima = &e;
    }
    static void Quitar(Enlace &e)
    {
        for (Enlace **p = &cima; *p; p = &(*p)->debajo)
            if (*p == &e) {
                *p = e.debajo;
                return;
            }
    }
};

// Installs an implementation owned elsewhere (a fixture's fake that only some tests install, a
// window's provider installed only when no other is) for the lifetime of this object. Null empties
// the seam for that lifetime.
template <class Interfaz> class InstaladaDurante {
public:
    explicit InstaladaDurante(Interfaz *i) : enlace_{i} { Costura<Interfaz>::Poner(enlace_); }
    ~InstaladaDurante() { Costura<Interfaz>::Quitar(enlace_); }
    InstaladaDurante(const InstaladaDurante &) = delete;
    InstaladaDurante &operator=(const InstaladaDurante &) = delete;

private:
    typename Costura<Interfaz>::Enlace enlace_;
};

// Base of every implementation: installed from construction to destruction.
template <class Interfaz> class Instalada : public Interfaz {
public:
    Instalada() : instalacion_(this) {}
    Instalada(const Instalada &) = delete;
    Instalada &operator=(const Instalada &) = delete;

private:
    InstaladaDurante<Interfaz> instalacion_;
};

// The installed implementation, null when none.
template <class Interfaz> Interfaz *Instalado() { return Costura<Interfaz>::Actual(); }

// Tells the user (and stderr) that an essential seam is missing; cp1252 name of the seam.
void AvisarCosturaAusente(const char *nombre);

// The installed implementation; while none is, AvisarCosturaAusente(nombre) and null.
template <class Interfaz> Interfaz *Requerido(const char *nombre)
{
    Interfaz *i = Costura<Interfaz>::Actual();
    if (!i) AvisarCosturaAusente(nombre);
    return i;
}

// Empties a seam for its lifetime (a test of what happens without it).
template <class Interfaz> class SinCostura : public InstaladaDurante<Interfaz> {
public:
    SinCostura() : InstaladaDurante<Interfaz>(nullptr) {}
};
