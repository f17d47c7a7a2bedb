#pragma once
// Seams: how a lower layer reaches an upper one, and how any code reaches the windows around it.
// The caller owns an interface (a class of pure virtual functions) and calls whatever
// implementation is installed in its seam; the implementation derives from Instalada<Interfaz>,
// which installs it for the object's lifetime and, when it is destroyed, gives the seam back to
// whatever was installed before it (installations nest: the newest is the one called). Tests
// install scripted fakes the same way, so a failed assertion never leaves a freed object behind.
//
// A seam the program cannot work without is read with Requerido: while nothing is installed it
// says so (a stop box and a line on stderr) and gives null, and the caller refuses the operation
// instead of silently doing nothing. Other seams are read with Instalado, and their callers say
// what happens without them.

template <class Interfaz> struct Costura {
    static inline Interfaz *actual = nullptr;
};

// Base of every implementation: installs itself on construction, puts back the previous one (when
// it is still the one installed) on destruction.
template <class Interfaz> class Instalada : public Interfaz {
public:
    Instalada() : previa_(Costura<Interfaz>::actual) { Costura<Interfaz>::actual = this; }
    ~Instalada() override
    {
        if (Costura<Interfaz>::actual == this) Costura<Interfaz>::actual = previa_;
    }
    Instalada(const Instalada &) = delete;
    Instalada &operator=(const Instalada &) = delete;

private:
    Interfaz *previa_;
};

// The installed implementation, null when none.
template <class Interfaz> Interfaz *Instalado() { return Costura<Interfaz>::actual; }

// Tells the user (and stderr) that an essential seam is missing; cp1252 name of the seam.
void AvisarCosturaAusente(const char *nombre);

// The installed implementation; while none is, AvisarCosturaAusente(nombre) and null.
template <class Interfaz> Interfaz *Requerido(const char *nombre)
{
    Interfaz *i = Costura<Interfaz>::actual;
    if (!i) AvisarCosturaAusente(nombre);
    return i;
}

// Installs an implementation owned elsewhere (a fixture's fake that only some tests install, a
// window that installs itself only while shown) for the lifetime of this object, then gives the
// seam back to whatever was installed before it. Null empties the seam for that lifetime.
template <class Interfaz> class InstaladaDurante {
public:
    explicit InstaladaDurante(Interfaz *i) : propia_(i), previa_(Costura<Interfaz>::actual)
    {
        Costura<Interfaz>::actual = i;
    }
    ~InstaladaDurante()
    {
        if (Costura<Interfaz>::actual == propia_) Costura<Interfaz>::actual = previa_;
    }
    InstaladaDurante(const InstaladaDurante &) = delete;
    InstaladaDurante &operator=(const InstaladaDurante &) = delete;

private:
    Interfaz *propia_;
    Interfaz *previa_;
};

// Empties a seam for its lifetime (a test of what happens without it).
template <class Interfaz> class SinCostura : public InstaladaDurante<Interfaz> {
public:
    SinCostura() : InstaladaDurante<Interfaz>(nullptr) {}
};
