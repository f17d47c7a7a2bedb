// The clipboard text of timetables: whole texts of small copies compared as strings, the text of
// one cell code by code, the selection of timetables, and a copy of every group of a large school
// that grows far beyond any fixed buffer.

#include "informes/clip.h"

#include "comun/escuela_puesta.h"
#include "comun/pila.h"
#include "motor/anillos.h"
#include "motor/traducir.h"
#include "soluciones/prueba_soluciones.h"
#include "soluciones/vista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using escuela::ANA;
using escuela::EVA;
using escuela::G1A;
using escuela::G1B;
using escuela::LUIS;

void Codigos(TConfHorario &conf, std::initializer_list<const char *> codigos)
{
    // Every code slot is cleared first, so slots after the given codes hold empty strings. The
    // given codes are then copied in order from slot 0.
    for (auto &c : conf.CodigoElemento) std::memset(c, 0, sizeof c);
    int i = 0;
    for (const char *c : codigos) std::strcpy(conf.CodigoElemento[i++], c);
}

// The tiny school in a week of two days of two hours: MAT 1A ANA on Monday's first hour, the
// connection EF 1A EVA with ING 1B LUIS on Monday's second hour, LEN 1A LUIS on Tuesday's second
// hour, and a free text of LUIS on Tuesday's first hour.
class Portapapeles : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        // The week has two days and two hours. FilasHoras holds four rows, a whole row and a half
        // row for each hour (H1, H1m, H2, H2m). Even rows get 55 minutes and odd rows 30.
        NumDias = 2;
        NumHoras = 2;
        std::strcpy(NombresDias[0], "Lunes");
        std::strcpy(NombresDias[1], "Martes");
        const char *textos[] = {"H1", "H1m", "H2", "H2m"};
        // The third start has seconds; the Hora cases expect it cut to "09:00".
        const char *inicios[] = {"08:00", "08:30", "09:00:00", "09:30"};
        for (int f = 0; f < 4; ++f) {
            std::strcpy(FilasHoras[f].Texto, textos[f]);
            std::strcpy(FilasHoras[f].Inicio, inicios[f]);
            std::strcpy(FilasHoras[f].Minutos, f % 2 ? "30" : "55");
        }
        // Every line's building is set to 0, so the Edif cases only show what the tests set.
        for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].EDIFICIO = 0;
        LineasAsig[LEN1A].NALUM = 20;
        // 1234 pupils exceeds the NAI width; the cell cases expect it cut to "123".
        LineasAsig[ING1B].NALUM = 1234;
        std::strcpy(Profes[ANA].DEPART, "Ciencias");
        std::strcpy(Profes[LUIS].DEPART, "Letras");
        std::strcpy(Profes[EVA].DEPART, "Deportes");
        mat_ = Puesta(MAT1A, Celda(0, 0));
        // conex_ is the connection's first member (EF 1A), and conex_ + 1 is its second (ING 1B),
        // as the cell cases use.
        conex_ = Anillo({{EF1A}, {ING1B}});
        ASSERT_EQ(ColocarAnillo(conex_, Celda(0, 1)), 1);
        len_ = Puesta(LEN1A, Celda(1, 1));
        Texto(0, Celda(1, 0), LUIS, NINGUNO, NINGUNO, "Guardia");
        std::strcpy(TextosLibres[0].Texto[1], "patio");

        // The element codes are subject then teacher, each 4 wide, and only hours 1 to 2 are
        // shown.
        ConfHorarioPorDefecto(conf_);
        Codigos(conf_, {"As4", "Pr4"});
        conf_.HoraDesde = 1;
        conf_.HoraHasta = 2;
    }

    std::string Copiar(int tipo, int actual, const TSeleccionClip &sel)
    {
        TVistaClip v{tipo, actual, &conf_};
        // Kinds from VistaProfes upward produce the list of timetables; the others produce one
        // timetable. The view points at conf_, so changes a test makes to conf_ show up in the
        // next copy.
        return tipo >= VistaProfes ? TextoListaHorariosClip(v, sel) : TextoHorariosClip(v, sel);
    }

    TConfHorario conf_{};
    // These stay -1 until SetUp places the sessions.
    int mat_ = -1, conex_ = -1, len_ = -1;
};

TSeleccionClip Solo(bool dias = false, bool horas = false, bool marcas = true, bool ident = false)
{
    // The selection covers only the current entity, with marks on by default, as the dialog opens.
    TSeleccionClip s;
    s.SoloActual = true;
    s.Dias = dias;
    s.Horas = horas;
    s.Marcas = marcas;
    s.Identificador = ident;
    return s;
}

TEST_F(Portapapeles, UnHorarioConCadaEncabezamiento)
{
    struct Caso {
        const char *nombre;
        int tipo, actual;
        TSeleccionClip sel;
        std::string esperado;
    } casos[] = {
        {"al abrir: marcas y nada mas", VistaProfe, ANA, Solo(),
         "DINICIO\t\n"
         "MAT  ANA \t\n"
         "\t\n"
         "\t\n"
         "\t\n"
         "DFIN\t\n"
         "\t\n"},
        {"dias sin horas: D celdas en ambas filas", VistaProfe, ANA, Solo(true, false, false),
         "Lunes\tMartes\n"
         "MAT  ANA \t\n"
         "\t\n"
         "\t\n"
         "\t\n"
         "\t\n"},
        {"dias y horas: D + 1 celdas, la primera vacia", VistaProfe, ANA, Solo(true, true, false),
         "\tLunes\tMartes\n"
         "H1\tMAT  ANA \t\n"
         "\t\t\n"
         "H2\t\t\n"
         "\t\t\n"
         "\t\n"},
        {"identificador; de la conexion solo el miembro del grupo", VistaGrupo, G1A,
         Solo(false, false, false, true),
         "1A\t\n"
         "MAT  ANA \t\n"
         "\t\n"
         "EF   EVA \tLEN  LUIS\n"
         "\t\n"
         "\t\n"},
        {"texto libre linea a linea", VistaProfe, LUIS, Solo(false, true, false),
         "H1\t\tGuardia\n"
         "\t\tpatio\n"
         "H2\tING  LUIS\tLEN  LUIS\n"
         "\t\t\n"
         "\t\n"},
    };
    // Each case's name is printed with its failure. In the "dias y horas" case each row has D + 1
    // = 3 cells, and the hour text appears only on an hour's first line.
    for (const Caso &c : casos) EXPECT_EQ(Copiar(c.tipo, c.actual, c.sel), c.esperado) << c.nombre;
}

TEST_F(Portapapeles, MediasHorasConUnaLineaSoloLaPrimeraMitad)
{
    UsarMediasHoras = 1;
    const int media = Anillo({{MAT1B, 1}});
    ASSERT_EQ(ColocarAnillo(media, Celda(1, 0) + 1), 1);   // Tuesday, second half of hour 1
    // With one line per hour, only the first half shows. So Tuesday's half-hour session is missing
    // and only Monday's MAT appears on H1.
    conf_.NumLineas = 1;
    EXPECT_EQ(Copiar(VistaProfe, ANA, Solo(false, true, false)),
              "H1\tMAT  ANA \t\n"
              "H2\t\t\n"
              "\t\n");
    conf_.NumLineas = 3;   // two lines for the first half, one for the second
    EXPECT_EQ(Copiar(VistaProfe, ANA, Solo(false, true, false)),
              "H1\tMAT  ANA \t\n"
              "\t\t\n"
              "H1m\tMAT  ANA \tMAT  ANA \n"
              "H2\t\t\n"
              "\t\t\n"
              "H2m\t\t\n"
              "\t\n");
    // The half-hour session is removed again once both copies are checked.
    QuitarAnillo(media);
}

TEST_F(Portapapeles, ListaDeHorariosUnaFilaPorLinea)
{
    TSeleccionClip sel;
    sel.Dias = sel.Horas = true;
    sel.Abreviaturas = "ANA,LUIS";
    EXPECT_EQ(Copiar(VistaProfes, ANA, sel),
              "\tLunes\t\tMartes\t\n"
              "\tH1\tH2\tH1\tH2\n"
              "Ana Ruiz\tMAT  ANA \t\t\t\t\n"
              "\t\t\t\t\t\n"
              "Luis Gil\t\tING  LUIS\tGuardia\tLEN  LUIS\t\n"
              "\t\t\tpatio\t\t\n");
    // The selection is reset before the group copy, so only the abbreviation list limits it, and
    // just 1B is copied.
    sel = TSeleccionClip{};
    sel.Abreviaturas = "1B";
    EXPECT_EQ(Copiar(VistaGrupos, G1A, sel),
              "1B\t\tING  LUIS\t\t\t\n"
              "\t\t\t\t\t\n");
}

TEST_F(Portapapeles, SinEntidadActualNoSeCopiaNada)
{
    // With no current entity (-1), both kinds of single copy produce an empty text.
    EXPECT_EQ(Copiar(VistaProfe, -1, TSeleccionClip{}), "");
    EXPECT_EQ(Copiar(VistaAulas, -1, TSeleccionClip{}), "");
}

TEST_F(Portapapeles, TextoDeUnaCeldaPorCodigos)
{
    // TextoCeldaClip returns 1 when it wrote a cell; the cases expect -1 or -2 when the line or
    // session gives nothing. Only a result of 1 has its text compared.
    conf_.AcumularGrupos = 0;
    struct Caso {
        const char *nombre;
        std::vector<const char *> codigos;
        int tipo, entidad, sesion, linea, s;
        int esperado;
        std::string texto;
        unsigned char acumular = 0;
    } casos[] = {
        {"anchos y un blanco entre elementos", {"As4", "Pr4"}, VistaProfe, ANA, mat_, 0, 0, 1, "MAT  ANA \t"},
        {"el que llena su ancho va pegado al separador", {"Pr4", "Gr"}, VistaProfe, LUIS, len_, 0, 2, 1,
         "LUIS 1A  \t"},
        {"un texto largo se corta", {"As40", "As8", "Pr40"}, VistaProfe, ANA, mat_, 0, 0, 1,
         "Matem\xE1ticas" + std::string(29, ' ') + " MAT      Ana Ruiz" + std::string(32, ' ') + "\t"},
        {"sin mayusculas, un punto y uno desconocido no escriben", {"as4", ".", "Zz", "gR"}, VistaGrupo, G1A,
         mat_, 0, 0, 1, "MAT  1A  \t"},
        {"Pref, Hora y Dura solo en la linea 0", {"Pref", "Hora", "Dura", "As4"}, VistaProfe, ANA, mat_, 0, 0, 1,
         ". 08:00 [55m] MAT \t"},
        {"Hora cortada a cinco y Dura entera", {"Hora", "Dura"}, VistaGrupo, G1A, conex_, 0, 2, 1,
         "09:00 [55m]\t"},
        {"Pref, Hora y Dura faltan en otra linea", {"Pref", "Hora", "Dura", "Con"}, VistaGrupo, G1B, conex_ + 1,
         1, 2, -1, ""},
        {"Edif, Con y NAI siempre, con blancos", {"Edif", "Con", "NAI", "As4"}, VistaProfe, ANA, mat_, 0, 0, 1,
         "A      25  MAT \t"},
        {"Edif de la sala, Con y NAI cortado", {"Edif", "Con", "NAI"}, VistaProfe, LUIS, conex_ + 1, 0, 2, 1,
         "A  1   123\t"},
        {"miembro propio de la conexion", {"As4", "Gr"}, VistaGrupo, G1B, conex_, 0, 2, 1, "ING  1B  \t"},
        {"la conexion no tiene segunda linea para 1B", {"As4"}, VistaGrupo, G1B, conex_, 1, 2, -1, ""},
        {"sin sesion", {"As4"}, VistaGrupo, G1A, -1, 0, 0, -2, ""},
        {"ningun elemento: solo el terminador", {"Au40"}, VistaGrupo, G1A, mat_, 0, 0, 1, "Aula 1" + std::string(34, ' ') + "\t"},
        {"nada escrito", {"."}, VistaGrupo, G1A, mat_, 0, 0, 1, "\t"},
        {"grupos acumulados en la linea 0", {"Gru", "NAI"}, VistaProfe, LUIS, conex_ + 1, 0, 2, 1, "B          123\t", 1},
        {"grupos acumulados sin mas lineas", {"Gru"}, VistaProfe, LUIS, conex_ + 1, 1, 2, -2, "", 1},
    };
    for (const Caso &c : casos) {
        for (auto &k : conf_.CodigoElemento) std::memset(k, 0, sizeof k);
        for (std::size_t i = 0; i < c.codigos.size(); ++i) std::strcpy(conf_.CodigoElemento[i], c.codigos[i]);
        conf_.AcumularGrupos = c.acumular;
        // The text starts non-empty, so a case that writes nothing is never mistaken for an empty
        // cell.
        std::string t = "sin tocar";
        // The tab is the terminator and the blank is the separator between elements. For example,
        // As4 then Pr4 gives "MAT " + " " + "ANA " + "\t".
        const int r = TextoCeldaClip(c.tipo, conf_, c.entidad, c.sesion, t, '\t', " ", c.linea, c.s, 0);
        EXPECT_EQ(r, c.esperado) << c.nombre;
        if (r == 1) {
            EXPECT_EQ(t, c.texto) << c.nombre;
        }
    }
}

TEST_F(Portapapeles, GruposAcumuladosDeUnProfesorEnUnaCelda)
{
    const int g1c = escuela::NuevoGrupo("1C", "ESO", "1", "C");
    const int len1c = escuela::NuevaLinea("LEN", "1C", "LUIS", "AU1", "3", "111");
    LineasAsig[LEN1B].NALUM = 5;
    LineasAsig[len1c].NALUM = 7;
    // The new group must be the third, index 2, so its letter C follows A and B in the accumulated
    // cell.
    ASSERT_EQ(g1c, 2);
    const int s = Anillo({{LEN1A}, {LEN1B}, {len1c}});
    Codigos(conf_, {"Gru", "NAI"});
    conf_.AcumularGrupos = 1;
    std::string t;
    ASSERT_EQ(TextoCeldaClip(VistaProfes, conf_, LUIS, s, t, '\t', " ", 0, 0, 0), 1);
    // The three members' groups are joined as A,B,C, and their pupils add up: 20 + 5 + 7 = 32.
    EXPECT_EQ(t, "A,B,C      32 \t");
    conf_.AcumularGrupos = 0;
    ASSERT_EQ(TextoCeldaClip(VistaProfes, conf_, LUIS, s + 1, t, '\t', " ", 1, 0, 0), 1);   // l + 1-th member
    EXPECT_EQ(t, "C  7  \t");
}

// The timetables a copy holds: the identifier row after each "DINICIO" of the one-timetable copy,
// or the names that begin rows of the list.
std::vector<std::string> Nombres(const std::string &texto, bool lista)
{
    std::vector<std::string> r;
    bool tras = false;
    // Each pass takes one row up to its newline.
    for (std::size_t i = 0, fin; i < texto.size(); i = fin + 1) {
        fin = texto.find('\n', i);
        const std::string fila = texto.substr(i, fin - i);
        const std::string primera = fila.substr(0, fila.find('\t'));
        if (!primera.empty() && (lista || tras)) r.push_back(primera);
        // tras records whether this row began with DINICIO, so that the following identifier row
        // is collected.
        tras = primera == "DINICIO";
    }
    return r;
}

TEST_F(Portapapeles, SeleccionPorRangoAbreviaturasYDepartamento)
{
    escuela::NuevoProfe("A", "A");
    escuela::NuevoProfe("B", "B");
    escuela::NuevoProfe("a", "a");
    escuela::NuevoProfe("AB", "AB");
    // Emptying slot 4 leaves the teachers ANA, LUIS, EVA, A, (gap), a, AB in slots 0 to 6.
    Profes[4].ID = NINGUNO;   // "B": an empty slot between
    std::strcpy(Profes[5].DEPART, "letras");
    using V = std::vector<std::string>;
    struct Caso {
        const char *nombre;
        int desde, hasta;
        const char *abrevs, *depart;
        V uno, lista;   // teachers in the one-timetable copy (abbreviations) and in the list (names)
    } casos[] = {
        {"todo", 0, 0, "", "", V{"ANA", "LUIS", "EVA", "A", "a", "AB"},
         V{"Ana Ruiz", "Luis Gil", "Eva Sanz", "A", "a", "AB"}},
        {"rango 3 a 5 cuenta los huecos solo en la lista", 3, 5, "", "", V{"EVA", "A", "a"}, V{"Eva Sanz", "A"}},
        {"rango con un extremo 0 no limita", 0, 2, "", "", V{"ANA", "LUIS", "EVA", "A", "a", "AB"},
         V{"Ana Ruiz", "Luis Gil", "Eva Sanz", "A", "a", "AB"}},
        {"lista A,B exacta", 0, 0, "A,B", "", V{"A"}, V{"A"}},
        {"blanco tras la coma", 0, 0, "ANA, EVA", "", V{"ANA"}, V{"Ana Ruiz"}},
        {"blancos finales fuera", 0, 0, "EVA,a   ", "", V{"EVA", "a"}, V{"Eva Sanz", "a"}},
        {"departamento sin mayusculas", 0, 0, "", "LETRAS ", V{"LUIS", "a"}, V{"Luis Gil", "a"}},
    };
    for (const Caso &c : casos) {
        TSeleccionClip sel;
        sel.Desde = c.desde;
        sel.Hasta = c.hasta;
        sel.Abreviaturas = c.abrevs;
        sel.Departamento = c.depart;
        sel.Identificador = true;
        EXPECT_EQ(Nombres(Copiar(VistaProfe, ANA, sel), false), c.uno) << c.nombre;
        EXPECT_EQ(Nombres(Copiar(VistaProfes, ANA, sel), true), c.lista) << c.nombre;
    }
    // A department typed on a teacher page does not limit groups.
    TSeleccionClip sel;
    sel.Departamento = "Letras";
    sel.Identificador = true;
    EXPECT_EQ(Nombres(Copiar(VistaGrupo, G1A, sel), false), (V{"1A", "1B"}));
}

TEST_F(Portapapeles, UnaListaDeAbreviaturasLargaSeGuardaEntera)
{
    std::string lista;
    for (int i = 0; i < 30; ++i) lista += "X" + std::to_string(i) + ",";
    lista += "EVA";
    // The list is longer than 97 characters, and EVA, at its very end, must still select.
    ASSERT_GT(lista.size(), 97u);
    TSeleccionClip sel;
    sel.Abreviaturas = lista;
    sel.Identificador = true;
    EXPECT_EQ(Nombres(Copiar(VistaProfe, ANA, sel), false), std::vector<std::string>{"EVA"});
}

TEST(NumeroInicial, ComoLeeLosRangos)
{
    struct Caso {
        const char *texto;
        int valor;
    } casos[] = {{"12", 12}, {"  7abc", 7}, {"+3", 3}, {"-4", -4}, {"", 0}, {"x5", 0},
                 {" - 2", 0}, {"99999999999999", 2147483647}};
    for (const Caso &c : casos) EXPECT_EQ(NumeroInicial(c.texto), c.valor) << c.texto;
}

// Every group of the large school, each cell a subject name and a teacher name on ten lines.
class PortapapelesEscuelaL : public PruebaPila {};

TEST_F(PortapapelesEscuelaL, TodosLosGruposEnterosMuyPorEncimaDe100000Bytes)
{
    ASSERT_TRUE(PonerEscuelaSintetica(2026, sintetica::Tamano::L));
    TConfHorario conf{};
    ConfHorarioPorDefecto(conf);
    Codigos(conf, {"As40", "Pr40"});
    // Ten lines per hour with 40-wide names push the text past 200000 bytes.
    conf.NumLineas = 10;
    TSeleccionClip sel;   // marks on, as the dialog opens
    const std::string texto = TextoHorariosClip(TVistaClip{VistaGrupo, 0, &conf}, sel);

    int grupos = 0;
    // Only slots with an ID are counted; emptied group slots produce no block.
    for (int g = 0; g < NumGrupos; ++g) grupos += Grupos[g].ID != NINGUNO;
    ASSERT_GT(grupos, 50);
    EXPECT_GT(texto.size(), 2 * 100000u);
    auto cuenta = [&](const std::string &fila) {
        int n = 0;
        for (std::size_t i = texto.find(fila); i != std::string::npos; i = texto.find(fila, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(cuenta("DINICIO"), grupos);
    EXPECT_EQ(cuenta("DFIN"), grupos);
    const long filas = std::count(texto.begin(), texto.end(), '\n');
    // Each group block has its DINICIO row, NumHoras * 10 line rows and its DFIN row, and one
    // closing row ends the text.
    EXPECT_EQ(filas, grupos * (2L + NumHoras * 10L) + 1);
    // The closing row is NumDias - 1 tabs and a newline, as in the small copies.
    EXPECT_EQ(texto.substr(texto.size() - NumDias), std::string(NumDias - 1, '\t') + "\n");
    // The last group's block is there, its sessions written with the names.
    int ultimo = NumGrupos - 1;
    while (Grupos[ultimo].ID == NINGUNO) --ultimo;
    int s = -1;
    for (int c = 0; c < NumCeldasSemana && s < 0; ++c)
        if (Grupos[ultimo].Ocupacion[c] >= 0 && LineaReal(Sesiones[Grupos[ultimo].Ocupacion[c]]))
            s = Grupos[ultimo].Ocupacion[c];
    ASSERT_GE(s, 0);
    std::string nombre(NomAsigs[Sesiones[s].NomAsig].NOMBRE);
    // The subject name is padded to 40, as As40 writes it, and it must appear after the last
    // DINICIO, inside the last group's block.
    nombre.resize(40, ' ');
    EXPECT_NE(texto.rfind(nombre), std::string::npos);
    EXPECT_GT(texto.rfind(nombre), texto.rfind("DINICIO"));
}

} // namespace
