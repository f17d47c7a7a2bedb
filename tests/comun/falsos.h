#pragma once
// Scripted stand-ins for the seams the upper layers fill: message boxes, progress, the error
// table's writer.

#include "motor/avisos.h"
#include "motor/generacion.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"

#include <deque>
#include <string>
#include <vector>

// Answers message boxes in turn from a script (the first button's answer once the script runs
// out) and records every question. Installs itself while it lives.
class MensajesGuionados : public Instalada<ProveedorMensajes> {
public:
    struct Pregunta {
        std::string texto, titulo;
        unsigned flags;
    };

    MensajesGuionados() = default;
    explicit MensajesGuionados(std::deque<int> respuestas) : respuestas_(std::move(respuestas)) {}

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
class ProgresoGrabado : public Instalada<ProveedorProgreso> {
public:
    void TextoEstado(std::string_view t) override { textos.emplace_back(t); }
    void CursorOcupado(bool o) override { cursor.push_back(o); }
    void Medidor(int p) override { medidor.push_back(p); }
    void AtenderEventos() override { ++bombeos; }

    std::vector<std::string> textos;
    std::vector<bool> cursor;
    std::vector<int> medidor;
    int bombeos = 0;
};

// Records every row the engine hands to the error table's writer, in order (a report repeated
// since the last emptying is dropped, as the writer does). Installs itself while it lives; its
// checks find nothing and emptying the table forgets the rows.
class ErroresGrabados : public Instalada<ComprobadorDatos> {
public:
    struct Fila {
        std::string texto, tabla;
        int linea, item;
        bool operator==(const Fila &) const = default;
    };
    void AnadirError(const std::string &texto, const std::string &tabla, int linea, int item) override
    {
        filas.push_back({texto, tabla, linea, item});
    }
    void AvisarError(const std::string &texto, const std::string &tabla, int linea, int item) override
    {
        const Fila f{texto, tabla, linea, item};
        for (const Fila &g : filas)
            if (g == f) return;
        filas.push_back(f);
    }
    void VaciarErrores() override { filas.clear(); }
    bool ComprobarDatosEntrada() override { return false; }
    bool RenumerarTablaAsig() override { return true; }

    std::vector<Fila> filas;
};

// The generation services with every call doing nothing; a test overrides what it watches.
class ServiciosGeneracionNulos : public Instalada<ServiciosGeneracion> {
public:
    void MostrarDialogo(TControlGenerar &) override {}
    void AbrirMarcoSoluc() override {}
    bool HayMarcoSoluc() override { return false; }
    void MostrarIncidencias() override {}
    void ActualizarTitulo() override {}
    void SalvarDatos() override {}
    void MostrarMarcoDatos(int) override {}
    void Pitido() override {}
    void Imprimir() override {}
    void RefrescarMarcoSoluc() override {}
};
