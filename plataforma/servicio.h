#pragma once
// How a lower layer reaches an upper one. The lower layer owns an interface (a class of pure
// virtual functions) and calls whatever implementation is installed in its slot; the upper side
// installs one by deriving from Instalado<Interfaz>, which takes the slot for the object's
// lifetime and gives it back (to whatever it held before) when the object is destroyed. Tests
// install scripted fakes the same way, so a failed assertion never leaves a freed object behind.
//
// A seam the program cannot work without is read with Requerido: while nothing is installed it
// says so in a message box (and on standard error) and gives null, and the caller refuses the
// operation instead of silently doing nothing.

#include <string_view>

// Says that the program's part `servicio` is missing: a message box with MB_ICONSTOP (through
// the message-box seam) and a line on standard error.
void AvisarServicioAusente(std::string_view servicio);

template <class Interfaz>
class Ranura {
public:
    static Interfaz *Actual() { return actual_; }

    // The installed implementation; while none is, the absence is reported (AvisarServicioAusente
    // with `servicio`) and null is returned.
    static Interfaz *Requerido(std::string_view servicio)
    {
        if (!actual_) AvisarServicioAusente(servicio);
        return actual_;
    }

private:
    template <class> friend class Instalado;
    template <class> friend class SinServicio;
    inline static Interfaz *actual_ = nullptr;
};

// Base of an implementation: installs it in its interface's slot while it lives. Installations
// nest: the last one made is the first one destroyed.
template <class Interfaz>
class Instalado : public Interfaz {
public:
    Instalado() : previo_(Ranura<Interfaz>::actual_) { Ranura<Interfaz>::actual_ = this; }
    ~Instalado() override
    {
        if (Ranura<Interfaz>::actual_ == this) Ranura<Interfaz>::actual_ = previo_;
    }
    Instalado(const Instalado &) = delete;
    Instalado &operator=(const Instalado &) = delete;

private:
    Interfaz *previo_;
};

// Empties a slot for its lifetime (a test of what happens without the seam).
template <class Interfaz>
class SinServicio {
public:
    SinServicio() : previo_(Ranura<Interfaz>::actual_) { Ranura<Interfaz>::actual_ = nullptr; }
    ~SinServicio() { Ranura<Interfaz>::actual_ = previo_; }
    SinServicio(const SinServicio &) = delete;
    SinServicio &operator=(const SinServicio &) = delete;

private:
    Interfaz *previo_;
};
