#pragma once
// Scripted stand-ins for the seams the GUI fills: message boxes and progress.

#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"

#include <deque>
#include <string>
#include <vector>

// Answers message boxes in turn from a script (the first button's answer once the script runs
// out) and records every question. Installs itself while it lives.
class MensajesGuionados : public ProveedorMensajes {
public:
    struct Pregunta {
        std::string texto, titulo;
        unsigned flags;
    };

    MensajesGuionados() { EstablecerProveedorMensajes(this); }
    explicit MensajesGuionados(std::deque<int> respuestas) : respuestas_(std::move(respuestas))
    {
        EstablecerProveedorMensajes(this);
    }
    ~MensajesGuionados() override
    {
        if (ProveedorMensajesActual() == this) EstablecerProveedorMensajes(nullptr);
    }

    void Responder(int r) { respuestas_.push_back(r); }
    int Mostrar(std::string_view texto, std::string_view titulo, unsigned flags) override
    {
        preguntas.push_back({std::string(texto), std::string(titulo), flags});
        if (respuestas_.empty()) return RespuestaPorDefecto(flags);
        int r = respuestas_.front();
        respuestas_.pop_front();
        return r;
    }
    // True when some message contained `parte`.
    bool Pregunto(std::string_view parte) const
    {
        for (const auto &p : preguntas)
            if (p.texto.find(parte) != std::string::npos) return true;
        return false;
    }

    std::vector<Pregunta> preguntas;

private:
    std::deque<int> respuestas_;
};

// Records status texts, cursor changes, meter values and pumps. Installs itself while it lives.
class ProgresoGrabado : public ProveedorProgreso {
public:
    ProgresoGrabado() { EstablecerProveedorProgreso(this); }
    ~ProgresoGrabado() override
    {
        if (ProveedorProgresoActual() == this) EstablecerProveedorProgreso(nullptr);
    }
    void TextoEstado(std::string_view t) override { textos.emplace_back(t); }
    void CursorOcupado(bool o) override { cursor.push_back(o); }
    void Medidor(int p) override { medidor.push_back(p); }
    void AtenderEventos() override { ++bombeos; }

    std::vector<std::string> textos;
    std::vector<bool> cursor;
    std::vector<int> medidor;
    int bombeos = 0;
};
