// The strips, column positions, captions and entity selection of the all-timetables print.

#include "informes/horarios.h"
#include "motor/traducir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

// A week of `dias` days of `horas` hours with named days and hour rows, put back afterwards.
class Semana {
public:
    // The init list keeps NumDias and NumHoras, and the memcpy calls keep the day names and hour
    // rows, before the body overwrites them; the copies use the members' sizes, so the globals
    // must be at least that large.
    Semana(int dias, int horas) : dias_(NumDias), horas_(NumHoras)
    {
        std::memcpy(nombres_, NombresDias, sizeof nombres_);
        std::memcpy(filas_, FilasHoras, sizeof filas_);
        NumDias = dias;
        NumHoras = horas;
        // The literal is split after \xE1 because a hex escape swallows every following hex digit,
        // and the b of "bado" would join it.
        const char *d[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
        for (int i = 0; i < 7; ++i) std::snprintf(NombresDias[i], sizeof NombresDias[i], "%s", d[i]);
        // Two rows per hour: rows 0, 1, 2, 3 read "1", "1b", "2", "2b", so hour h's whole-hour row
        // is 2(h - 1).
        for (int f = 0; f < NumFilasHoras; ++f)
            std::snprintf(FilasHoras[f].Texto, sizeof FilasHoras[f].Texto, "%d%s", f / 2 + 1, f % 2 ? "b" : "");
    }
    // Restores the globals so the next test finds the week as it was.
    ~Semana()
    {
        NumDias = dias_;
        NumHoras = horas_;
        std::memcpy(NombresDias, nombres_, sizeof nombres_);
        std::memcpy(FilasHoras, filas_, sizeof filas_);
    }

private:
    int dias_, horas_;
    char nombres_[7][21];
    TFilaHora filas_[NumFilasHoras];
};

TConfHorario Horas(int desde, int hasta)
{
    TConfHorario c{};
    c.HoraDesde = desde;
    c.HoraHasta = hasta;
    return c;
}

TEST(TirasHorarios, CortesDeLaSemanaYHorasGuardadas)
{
    Semana semana(5, 8);
    // With banda 1600, nombres 100 and columna 50, a row holds (1600 - 100) / 50 = 30 cells; 5
    // days of 8 hours make 40 columns, so two passes.
    struct Caso {
        const char *descripcion;
        int desde, hasta;
        double banda, nombres, columna;
        int celdas, pasadas, desdeGuardada, hastaGuardada;
    } const casos[] = {
        {"30 columnas", 1, 8, 30 * 50 + 100, 100, 50, 30, 2, 1, 8},
        {"horas 0 a 25", 0, 25, 30 * 50 + 100, 100, 50, 30, 2, 1, 8},
        {"primera tras la ultima", 6, 2, 30 * 50 + 100, 100, 50, 30, 2, 1, 8},
        {"horas 3 a 5", 3, 5, 30 * 50 + 100, 100, 50, 30, 1, 3, 5},
        {"ni una columna", 1, 8, 120, 100, 50, 1, 40, 1, 8},
        {"sitio para 200", 1, 8, 200 * 10 + 100, 100, 10, 140, 1, 1, 8},
        {"justo 40", 1, 8, 40 * 50 + 100, 100, 50, 40, 1, 1, 8},
    };
    // A range outside 1 to 8, or with its first hour after its last, is stored back as 1 to 8. A
    // 120 strip fits no whole cell yet gets one, hence 40 passes. Room for 200 cells still gives
    // 140.
    for (const Caso &c : casos) {
        TConfHorario conf = Horas(c.desde, c.hasta);
        // TirasHorarios writes its corrected hour range back into conf, which the last two checks
        // read.
        const TTirasHorarios t = TirasHorarios(conf, c.banda, c.nombres, c.columna);
        EXPECT_EQ(t.CeldasPorFila, c.celdas) << c.descripcion;
        EXPECT_EQ(t.NumPasadas, c.pasadas) << c.descripcion;
        EXPECT_EQ(conf.HoraDesde, c.desdeGuardada) << c.descripcion;
        EXPECT_EQ(conf.HoraHasta, c.hastaGuardada) << c.descripcion;
    }
}

TEST(TirasHorarios, JuevesSeNombraOtraVezEnLaSegundaTira)
{
    Semana semana(5, 8);
    TConfHorario conf = Horas(1, 8);
    const TTirasHorarios t = TirasHorarios(conf, 30 * 50 + 100, 100, 50);
    struct Caso {
        int pasada, columna;
        const char *dia, *hora;
    } const casos[] = {
        {0, 0, " Lunes", " 1"},   {0, 1, "", " 2"},       {0, 8, " Martes", " 1"},
        {0, 24, " Jueves", " 1"}, {0, 29, "", " 6"},      {1, 0, " Jueves", " 7"},
        {1, 1, "", " 8"},         {1, 2, " Viernes", " 1"}, {1, 9, "", " 8"},
        {1, 10, "", ""},          {1, 29, "", ""},
    };
    for (const Caso &c : casos) {
        // Column c of pass 1 is week column 30 + c, so column 0 is Thursday's hour 7, and Thursday
        // is named again. Columns past 39 get empty captions.
        const TTitulosColumna r = TitulosColumna(t, c.pasada, c.columna);
        EXPECT_EQ(r.Dia, c.dia) << c.pasada << "/" << c.columna;
        EXPECT_EQ(r.Hora, c.hora) << c.pasada << "/" << c.columna;
    }
    // Hours 3 to 5: the first column is hour 3, whose whole-hour row is 4.
    TConfHorario tres = Horas(3, 5);
    const TTirasHorarios u = TirasHorarios(tres, 30 * 50 + 100, 100, 50);
    EXPECT_EQ(ColumnaHorario(u, 0, 0).Franja, 4);
    // With three hours a day, column 4 is day 1's second hour, hour 4, on row 6.
    EXPECT_EQ(ColumnaHorario(u, 0, 4).Dia, 1);
    EXPECT_EQ(ColumnaHorario(u, 0, 4).Franja, 6);
}

TEST(EntidadSeleccionada, RangoListaYDepartamento)
{
    TRecurso g{};
    std::strcpy(g.ABREV, "1A");
    TRecurso p{};
    std::strcpy(p.ABREV, "ANA");
    std::strcpy(p.DEPART, "CIENCIAS");
    auto sel = [](int desde, int hasta, const char *abrev, const char *depart) {
        TSeleccionImpresion s;
        s.HorarioDesde = desde;
        s.HorarioHasta = hasta;
        s.FiltroAbrev = FiltroAbreviaturas(abrev);
        s.FiltroDepart = depart;
        return s;
    };
    struct Caso {
        const char *descripcion;
        TSeleccionImpresion s;
        int contador;
        const TRecurso *entidad;
        bool profes, imprime;
    } const casos[] = {
        {"sin filtro", sel(0, 0, "", ""), 1, &g, false, true},
        {"rango dentro", sel(3, 5, "", ""), 4, &g, false, true},
        {"rango fuera", sel(3, 5, "", ""), 6, &g, false, false},
        {"rango gana a la lista", sel(3, 5, "XX", ""), 3, &g, false, true},
        {"rango invertido", sel(5, 3, "", ""), 4, &g, false, false},
        {"solo desde: la lista decide", sel(3, 0, "1A,2B", ""), 9, &g, false, true},
        {"lista exacta", sel(0, 0, "1A,2B", ""), 1, &g, false, true},
        {"lista sin 1a", sel(0, 0, "1a,2B", ""), 1, &g, false, false},
        {"lista con 11A", sel(0, 0, "11A", ""), 1, &g, false, false},
        {"departamento sin caso", sel(0, 0, "", "ciencias"), 1, &p, true, true},
        {"otro departamento", sel(0, 0, "", "Letras"), 1, &p, true, false},
        {"departamento fuera de profesores", sel(0, 0, "", "Letras"), 1, &g, false, true},
    };
    // A range with both ends decides alone, beating the list; an inverted one prints nothing. With
    // only desde, the list decides. Abbreviations match whole and by case. The department ignores
    // case and counts only when profes is true.
    for (const Caso &c : casos)
        EXPECT_EQ(EntidadSeleccionada(c.s, c.contador, *c.entidad, c.profes), c.imprime) << c.descripcion;
}

TEST(PaginaHorarios, LaPaginaImprimeConLasMedidasElegidas)
{
    struct Caso {
        int orientacion;
        float ancho, alto;
        TOrientacion orienta;
    } const casos[] = {{1, 297, 210, TOrientacion::Apaisada},
                       {0, 279, 216, TOrientacion::Vertical},
                       {0, 210, 297, TOrientacion::Vertical},
                       {1, 40, 28, TOrientacion::Apaisada}};
    // Width and height are taken as given and the orientation only from Orientacion, so 279 by 216
    // with 0 stays Vertical. In every case PaperSize is Default and the margins are copied.
    for (const Caso &c : casos) {
        TSeleccionImpresion s;
        s.Orientacion = c.orientacion;
        s.Papel.Ancho = c.ancho;
        s.Papel.Alto = c.alto;
        s.Papel.MargenSup = 1;
        s.Papel.MargenIzq = 2;
        s.Papel.MargenInf = 3;
        s.Papel.MargenDer = 7.5f;
        ConfPagina p;
        PaginaHorarios(p, s);
        EXPECT_EQ(p.AnchoEfectivo(), c.ancho) << c.ancho;
        EXPECT_EQ(p.LargoEfectivo(), c.alto) << c.ancho;
        EXPECT_EQ(p.Orientation, c.orienta);
        EXPECT_EQ(p.PaperSize, TPapel::Default);
        EXPECT_EQ(p.TopMargin, 1);
        EXPECT_EQ(p.LeftMargin, 2);
        EXPECT_EQ(p.BottomMargin, 3);
        EXPECT_EQ(p.RightMargin, 7.5);
    }
}

} // namespace
