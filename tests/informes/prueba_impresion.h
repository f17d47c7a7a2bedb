#pragma once
// Fixture of the timetable report tests: the tiny school with the default settings of every view
// (5 days of 6 hours, hour rows "1", "1\xBD", "2", ...), named days, a fixed-pitch text measure,
// and readers of the laid-out pages: the texts of a page, of one printable, of a band.

#include "comun/medidor_fijo.h"
#include "motor/anillos.h"
#include "motor/traducir.h"
#include "plataforma/informe.h"
#include "principal/config.h"
#include "soluciones/prueba_soluciones.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

class PruebaImpresion : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        PonerConfigPorDefecto(2);
        const char *dias[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", ("S\xE1" "bado"), "Domingo"};
        for (int d = 0; d < 7; ++d) std::strcpy(NombresDias[d], dias[d]);
    }
    void TearDown() override
    {
        UsarMediasHoras = 0;
        PruebaSoluciones::TearDown();
    }

    // The first line of every text of a page, in the order laid out.
    static std::vector<std::string> Textos(const PaginaInforme &p, const std::string &imprimible = {})
    {
        std::vector<std::string> r;
        for (const ElementoPagina &e : p.Elementos)
            if (e.Tipo != TipoElemento::Figura && !e.Lineas.empty() &&
                (imprimible.empty() || e.NombreImprimible == imprimible))
                r.push_back(e.Lineas[0]);
        return r;
    }
    static int Cuenta(const PaginaInforme &p, const std::string &texto)
    {
        const std::vector<std::string> t = Textos(p);
        return static_cast<int>(std::count(t.begin(), t.end(), texto));
    }
    static const ElementoPagina *Elemento(const PaginaInforme &p, const std::string &texto)
    {
        for (const ElementoPagina &e : p.Elementos)
            if (e.Tipo != TipoElemento::Figura && !e.Lineas.empty() && e.Lineas[0] == texto) return &e;
        return nullptr;
    }
    // Every text of the model with the printable's name, page after page.
    static std::vector<std::string> TextosDe(const ModeloInforme &m, const std::string &imprimible)
    {
        std::vector<std::string> r;
        for (const PaginaInforme &p : m.Paginas)
            for (const std::string &t : Textos(p, imprimible)) r.push_back(t);
        return r;
    }

    // The rows of a CSV file as a spreadsheet reads them: quoted fields may hold line breaks.
    static std::vector<std::vector<std::string>> FilasCsv(const std::string &ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<std::vector<std::string>> filas(1, std::vector<std::string>(1));
        bool comillas = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (comillas) {
                if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') filas.back().back() += s[++i];
                else if (c == '"') comillas = false;
                else filas.back().back() += c;
            } else if (c == '"') comillas = true;
            else if (c == ',') filas.back().emplace_back();
            else if (c == '\n') filas.emplace_back(1);
            else if (c != '\r') filas.back().back() += c;
        }
        if (filas.back() == std::vector<std::string>(1)) filas.pop_back();
        return filas;
    }

    MedidorFijo medidor_;
};
