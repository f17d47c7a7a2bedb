#pragma once
// Writers of the files older releases left behind, laid out byte by byte from their published
// layouts: data-set files of versions '2' to 'G' and their solution and free-text files. The tests
// describe a small data set field by field and write it in any of those versions.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace antiguo {

struct NomAsig {
    std::string nombre, abrev, abrev8;
    int pond = 2;
    std::array<int, 3> colores = {0x00112233, 3, 0x00445566};
};

struct Recurso {
    int n = 0;                      // stored from version 'C'
    std::string nombre;             // the name block as stored (a group's TURNO, NIVEL, ... by place)
    std::string abrev;
    int maxMin = 0;                 // the short: most + 256 x fewest
    std::string texto;              // DESCRIP, DEPART or EDIFICIO (from 'C')
    std::string condiciones;        // from 'A'
    std::string marcas;             // the stored marks (one per hour before '9', per half hour after)
};

struct Linea {
    std::string asig, grup, prof, aula;
    std::string nhoras = "2";       // a number before '9'
    std::string sesi = "11", sesicon;
    int nalum = 25;
    char tipo = 'T';
    int ncon = 0, nconflex = 0, nivelcon = 0;
    char tipoConex = 0;             // version 'D': 'F' for a flexible connection
    std::string condiciones;
};

struct AsigProf {
    std::string asig, nivel, curso;
    std::array<std::string, 10> pr;
    std::array<int, 10> ngr = {};
};

struct Datos {
    int dias = 5, horas = 6, corteA = 0, corteB = 0, maxHoras = 5, minHoras = 2;
    int corte2 = 0, corte3 = 0, mediasHoras = 0;
    char caracter11 = '0';          // the signature's eleventh character
    std::vector<NomAsig> nombres;
    std::vector<Recurso> grupos, profes, aulas;
    std::vector<Linea> lineas;
    std::vector<AsigProf> asigProfs;
    std::string coment;
    std::map<int, std::array<int, 3>> coloresConex;   // connection number -> its three colours
    std::optional<int> numAsigProf; // the header's count, when it must differ from the rows
};

// The bytes of a data-set file of `version` ('2'..'G') holding `d`.
std::string ArchivoDatos(char version, const Datos &d);

// A session of a solution file, with the fields every layout may hold.
struct Sesion {
    std::string asig, grup, prof, profElegido, aula, aulaElegida, grupReasig, profReasig,
        aulaReasig;
    int siguiente = 0, marcas = 0, inicio = -1, longitud = 2, nalum = 20;
    char tipo = 'T';
    int ncon = 0, desplazamiento = 0, posicion = 0, tamano = 1, bloque = 0, nivelcon = 0,
        nconflex = 0;
    char tipoConex = 0;
    int disgregada = 0, fila = 0, columna = 0;
};

// A solution file of `version` ('4'..'G'); versions '4' to '8' store start and length in hours
// (their values are given here in hours, 255 for not placed).
std::string ArchivoSoluc(char version, const std::vector<Sesion> &sesiones,
                         const std::string &coment = "");

struct TextoLibre {
    int inicio = -1;
    std::string profe, grupo, aula;
    std::array<std::string, 5> lineas;
};

// A free-text file of `version`.
std::string ArchivoTextos(char version, const std::vector<TextoLibre> &textos);

// A group's name block: TURNO, NIVEL, CURSO and GRUPO at their places.
std::string BloqueGrupo(const std::string &nivel, const std::string &curso, const std::string &grupo);

// Two subject names, two groups, two teachers, a room, two lines (one with a room pattern), a
// subject of teachers naming a teacher the data set lacks, a comment and one connection colour.
// The marks hold an 'x' in the fourth stored cell (an hour before '9', a half hour from it on).
Datos Base(char version);

} // namespace antiguo
