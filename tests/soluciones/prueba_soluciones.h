#pragma once
// Fixture of the manual-editing tests: the tiny school (comun/escuela.h) with sessions built by
// hand, message boxes answered by a script, nothing being put, an empty move journal and an
// empty manual row. Every test ends with the occupancy check, which must find nothing.

#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/falsos_soluciones.h"
#include "motor/combinaciones.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/operaciones.h"
#include "soluciones/reinicio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

// The subject lines of the tiny school.
enum LineasEscuela { MAT1A, MAT1B, LEN1A, LEN1B, ING1A, EF1A, ING1B };

class PruebaSoluciones : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
        siguiente_ = 0;
        UltimaSesion = -1;
        ReiniciarTodoSoluciones();
    }
    void TearDown() override
    {
        for (const auto &f : ComprobarOcupacion()) ADD_FAILURE() << f;
        Diario.Vaciar();
    }

    struct Miembro {
        int linea;
        int longitud = 2;          // half-hour cells
        short desplazamiento = 0;  // units
        short posicion = 0;
        short tamano = 1;
    };

    // A ring of the given members (subject, group, teacher and room from each member's line; the
    // '*' teacher line takes subject of teachers 0). Returns the index of the first.
    int Anillo(std::initializer_list<Miembro> miembros, char tipo = 'T')
    {
        const int primero = siguiente_;
        const int ultimo = primero + static_cast<int>(miembros.size()) - 1;
        for (const Miembro &m : miembros) {
            const int i = siguiente_++;
            TSesion &s = Sesiones[i];
            const TLineaAsig &l = LineasAsig[m.linea];
            s.Linea = m.linea;
            s.NomAsig = l.IdNomAsig;
            s.Grupo = l.IdGrupo;
            s.Profe = l.IdProfe;
            s.Aula = l.IdAula;
            s.ProfeElegido = s.AulaElegida = NINGUNO;
            s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
            s.AsigProf = l.IdProfe == INDETERMINADO ? 0 : NINGUNO;
            s.TIPO = tipo;
            s.NCON = l.NCON;
            s.NCONFLEX = NINGUNO;
            s.Longitud = m.longitud;
            s.Desplazamiento = m.desplazamiento;
            s.Posicion = m.posicion;
            s.Tamano = m.tamano;
            s.Inicio = LIBRE;
            s.Siguiente = i < ultimo ? i + 1 : primero;
        }
        UltimaSesion = siguiente_ - 1;
        return primero;
    }

    // A session of `horas` whole hours of one line: one member per hour.
    int Sesion(int linea, int horas = 1, char tipo = 'T')
    {
        const int primero = siguiente_;
        for (int h = 0; h < horas; ++h)
            Anillo({{linea, 2, 0, static_cast<short>(h), static_cast<short>(horas)}}, tipo);
        for (int h = 0; h < horas; ++h)
            Sesiones[primero + h].Siguiente = h + 1 < horas ? primero + h + 1 : primero;
        return primero;
    }

    // A placed session.
    int Puesta(int linea, int celda, int horas = 1, char tipo = 'T')
    {
        const int s = Sesion(linea, horas, tipo);
        EXPECT_EQ(ColocarAnillo(s, celda), 1) << "linea " << linea << " celda " << celda;
        return s;
    }

    static int Celda(int dia, int hora) { return dia * NumHoras * 2 + hora * 2; }

    // What a manual operation may change, to compare before and after.
    struct Foto {
        std::vector<int> ocupacion, inicios, marcas, profes, aulas, contadores;
        std::vector<TTextoLibre> textos;
        bool operator==(const Foto &o) const
        {
            if (textos.size() != o.textos.size()) return false;
            for (std::size_t i = 0; i < textos.size(); ++i)
                if (std::memcmp(&textos[i], &o.textos[i], sizeof textos[i]) != 0) return false;
            return ocupacion == o.ocupacion && inicios == o.inicios && marcas == o.marcas &&
                   profes == o.profes && aulas == o.aulas && contadores == o.contadores;
        }
    };

    // Free cells are compared as free: a removal leaves -2 where a reset left -1.
    static Foto Fotografiar()
    {
        Foto f;
        for (TRecurso *arr : {Grupos, Profes, Aulas}) {
            const int n = arr == Grupos ? NumGrupos : arr == Profes ? NumProfes : NumAulas;
            for (int id = 0; id < n; ++id)
                for (int c = 0; c < NumCeldasSemana; ++c)
                    f.ocupacion.push_back(arr[id].Ocupacion[c] < 0 ? -1 : arr[id].Ocupacion[c]);
        }
        for (int i = 0; i <= UltimaSesion; ++i) {
            f.inicios.push_back(Sesiones[i].Inicio);
            f.marcas.push_back(Sesiones[i].Marcas & 3);   // bit 2 is the checks' scratch
            f.profes.push_back(Sesiones[i].ProfeElegido);
            f.aulas.push_back(Sesiones[i].AulaElegida);
        }
        for (int a = 0; a < NumAsigProf; ++a)
            for (int j = 0; j < 10; ++j) f.contadores.push_back(AsigProfs[a].GruposDados[j]);
        f.textos.assign(TextosLibres, TextosLibres + MaxTextosLibres);
        return f;
    }

    // A free text with one line at a cell.
    static TTextoLibre &Texto(int n, int celda, int profe, int grupo = NINGUNO, int aula = NINGUNO,
                              const char *linea = "Guardia")
    {
        TTextoLibre &t = TextosLibres[n];
        t.Inicio = static_cast<short>(celda);
        t.Profe = profe;
        t.Grupo = grupo;
        t.Aula = aula;
        std::strcpy(t.Texto[0], linea);
        return t;
    }

    MensajesGuionados mensajes_;

private:
    int siguiente_ = 0;
};
