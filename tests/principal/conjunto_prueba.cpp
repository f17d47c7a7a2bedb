/*
 * Fills the program's global tables with a small fixed data set for tests. It holds three subject
 * names, two groups, three teachers, three rooms, four lines, connection blocks, sessions and free
 * texts. LlenarConjuntoPrueba empties data and solution first and sets 5 days of 6 hours before
 * filling. The order of its steps matters: lines copy group abbreviations, sessions copy line
 * subject ids, and the connection grid is sized from days and hours. InstantaneaModelo encodes the
 * whole model into one string, so a test can compare two states byte for byte. PruebaArchivos
 * reserves the tables once per suite and, for each test, points the working folder at its own
 * folder and resets settings, data and solution.
 */
#include "conjunto_prueba.h"

#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/registros.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Zero-fills the whole field and copies at most ancho - 1 bytes, so the result always ends in a
// NUL. Longer text is cut. ancho must be at least 1.
void Texto(char *destino, std::size_t ancho, const char *t)
{
    std::memset(destino, 0, ancho);
    std::memcpy(destino, t, std::min(std::strlen(t), ancho - 1));
}
// sizeof gives the field's width only when campo is an array, not a pointer.
#define PONER(campo, t) Texto(campo, sizeof(campo), t)

// N is one past the ID. Cuadro gets two marks that differ per resource: id 2 marks positions 2 and
// 42.
void Recurso(TRecurso &r, int id, const char *abrev)
{
    r.ID = id;
    r.N = id + 1;
    PONER(r.ABREV, abrev);
    r.Cuadro[id % 30] = 'x';
    r.Cuadro[40 + id] = 'p';
}

void Nombres()
{
    const char *abrevs[3] = {"MAT", "LEN", "EF"};
    for (int i = 0; i < 3; ++i) {
        TNomAsig &n = NomAsigs[i];
        n.ID = i;
        PONER(n.NOMBRE, i == 1 ? "Lengua espa\xF1ola" : abrevs[i]);
        PONER(n.ABREV, abrevs[i]);
        PONER(n.ABREV8, abrevs[i]);
        // Weights run -3, -2, -1.
        n.POND = static_cast<signed char>(-3 + i);
        n.COLORFONDO = 0x00112233 + i;
        n.ESTILOFOND = i;
        n.COLORFUENT = 0x00FF0000;
        n.ACTIV = i == 2;
    }
    NumNomAsig = 3;
}

void Recursos()
{
    const char *grupos[2] = {"1A", "1B"};
    for (int i = 0; i < 2; ++i) {
        TRecurso &g = Grupos[i];
        Recurso(g, i, grupos[i]);
        PONER(g.TURNO, "M");
        PONER(g.NIVEL, "ESO");
        PONER(g.CURSO, "1");
        PONER(g.GRUPO, i ? "B" : "A");
        g.MAXALUM = 30;
        PONER(g.DESCRIP, "Primero");
    }
    // Only group 1B has conditions.
    PONER(Grupos[1].Condiciones, "Ax01");
    const char *profes[3] = {"P1", "P2", "P3"};
    for (int i = 0; i < 3; ++i) {
        TRecurso &p = Profes[i];
        Recurso(p, i, profes[i]);
        PONER(p.NOMBRE, "Profesor con un nombre bastante largo de 40");
        p.MAXHDIA = 5;
        p.MINHDIA = 1;
        PONER(p.DEPART, i == 2 ? "LENGUA" : "MATEM\xC1TICAS");
    }
    const char *aulas[3] = {"AU1", "AU2", "LAB"};
    for (int i = 0; i < 3; ++i) {
        Recurso(Aulas[i], i, aulas[i]);
        PONER(Aulas[i].NOMBRE, "Aula");
        PONER(Aulas[i].EDIFICIO, "B");
    }
    NumGrupos = 2;
    NumProfes = 3;
    NumAulas = 3;
}

void Linea(int i, const char *asig, int idAsig, int grupo, const char *prof, int idProf,
           const char *aula, int idAula, short ncon)
{
    TLineaAsig &l = LineasAsig[i];
    l.ID = i;
    PONER(l.ASIG, asig);
    // Copied from the group's abbreviation, so Recursos must already have run.
    PONER(l.GRUP, Grupos[grupo].ABREV);
    PONER(l.PROF, prof);
    PONER(l.AULA, aula);
    l.IdNomAsig = idAsig;
    l.IdGrupo = grupo;
    l.IdProfe = idProf;
    l.IdAula = idAula;
    PONER(l.NHORAS, "3");
    PONER(l.SESI, "21");
    l.NALUM = 25;
    l.TIPO = 'T';
    l.NCON = ncon;
    // A connection text is set only on connected lines.
    if (ncon != NINGUNO) PONER(l.SESICON, "2");
    l.EDIFICIO = 'B';
}

void Lineas()
{
    Linea(0, "MAT", 0, 0, "P1", 0, "AU1", 0, 1);
    Linea(1, "LEN", 1, 1, "P2", 1, "AU2", 1, 1);
    Linea(2, "EF", 2, 0, "*", INDETERMINADO, "AU*", INDETERMINADO, NINGUNO);
    Linea(3, "MAT", 0, 1, "P3", 2, "LAB", 2, NINGUNO);
    PONER(LineasAsig[3].ACTIV, "EF");
    LineasAsig[3].IdActiv = 2;
    PONER(LineasAsig[3].Condiciones, "Bx12");
    NumLineasAsig = 4;
    UsarProfIndeterminado = 1;
    UsarAulaIndeterminada = 1;
    UsarMacrosPref = 1;

    TAsigProf &a = AsigProfs[0];
    a.ID = 0;
    a.IdNomAsig = 2;
    PONER(a.ASIG, "EF");
    PONER(a.NIVEL, "ESO");
    PONER(a.CURSO, "1");
    a.IdProfes[0] = 0;
    PONER(a.PR[0], "P1");
    a.NGR[0] = 2;
    NumAsigProf = 1;

    TAsigDepart &d = AsigDeparts[1];   // slot 0 stays a hole
    d.ID = 1;
    d.MARCA = 1;
    PONER(d.DEPART, "LENGUA");
    PONER(d.ASIG, "LEN");
    d.IdNomAsig = 1;
    PONER(d.GR[9], "1A 1B");
    d.NGR[9] = 2;
    d.THORAS = 6;
    // The count includes the empty slot 0.
    NumAsigDepart = 2;
}

// A cell with no line or connection: positions -1 and length 255.
TCeldaConex Vacia()
{
    TCeldaConex c{};
    c.Linea = NINGUNO;
    c.Longitud = 255;
    c.Posicion = c.Tamano = -1;
    c.Conexion = c.Bloque = NINGUNO;
    c.Inicio = c.NumSesion = -1;
    return c;
}

void Conexiones()
{
    // One column per time slot: 5 days × 6 hours × 1 gives 30 with the values LlenarConjuntoPrueba
    // sets.
    const int ancho = NumDias * NumHoras * (UsarMediasHoras + 1);
    TBloqueConex &b = BloquesConex[1];
    b.Tipo = 0;
    b.NumFilas = 2;
    b.NumColumnas = ancho;
    // One row per line, one extra row, and one more cell: 3 × 30 + 1 = 91 cells. InstantaneaModelo
    // walks the same count.
    b.Celdas = new TCeldaConex[(b.NumFilas + 1) * ancho + 1];
    for (int i = 0; i < (b.NumFilas + 1) * ancho + 1; ++i) b.Celdas[i] = Vacia();
    for (int f = 0; f < 2; ++f) {
        // Both lines sit at column 3 in their own rows, as sessions 0 and 1 of connection 1.
        TCeldaConex &c = b.Celdas[f * ancho + 3];
        c.Linea = f;
        c.Longitud = 2;
        c.Posicion = 0;
        c.Tamano = 1;
        c.Conexion = 1;
        c.Inicio = 2;
        c.NumSesion = f;
    }
    b.Celdas[2 * ancho + 4].Bloque = 7;      // the extra row, one past the last line column
    // The two line numbers, then -1.
    b.Lineas = new int[3]{0, 1, -1};
    b.COLORFONDO = 0x00ABCDEF;
    TBloqueConex &sin = BloquesConex[2];      // counted by an older file, no grid built yet
    sin.NumFilas = 1;
    sin.NumColumnas = 30;
}

void Sesion(int k, int linea, int grupo, int profe, int aula, int inicio, int siguiente)
{
    TSesion &s = Sesiones[k];
    s.Linea = linea;
    s.NomAsig = LineasAsig[linea].IdNomAsig;
    s.Grupo = grupo;
    s.Profe = profe;
    s.Aula = aula;
    s.Inicio = inicio;
    s.Longitud = 2;
    // Siguiente names a session index: sessions 0 and 1 name each other, the rest name themselves.
    s.Siguiente = siguiente;
    s.NALUM = 25;
    s.TIPO = 'T';
}

void SesionesYTextos()
{
    Sesion(0, 0, 0, 0, 0, 2, 1);
    Sesion(1, 1, 1, 1, 1, 2, 0);
    Sesiones[0].NCON = Sesiones[1].NCON = 1;
    Sesiones[1].Fila = 1;
    Sesion(2, 2, 0, INDETERMINADO, INDETERMINADO, 14, 2);
    Sesiones[2].ProfeElegido = 2;
    Sesiones[2].AulaElegida = 2;
    Sesiones[2].Marcas = 1;
    Sesion(3, 3, 1, 2, 2, LIBRE, 3);
    Sesion(4, 3, 1, 2, 2, 20, 4);
    Sesiones[4].GrupoReasig = 0;
    Sesiones[4].Marcas = 2;
    Sesion(5, 3, 1, 2, 2, LIBRE, 5);
    UltimaSesion = 5;
    // Each placed session marks its two slots in the group, teacher and room occupancy. It goes
    // through GrupoEfectivo, ProfeEfectivo and AulaEfectivaEnUso, so sessions 2 and 4, which carry
    // chosen or reassigned values, are marked where those lookups put them.
    for (int k = 0; k <= UltimaSesion; ++k)
        if (Sesiones[k].Inicio != LIBRE) {
            TSesion &s = Sesiones[k];
            for (int u = 0; u < 2; ++u) {
                Grupos[GrupoEfectivo(s)].Ocupacion[s.Inicio + u] = k;
                Profes[ProfeEfectivo(s)].Ocupacion[s.Inicio + u] = k;
                Aulas[AulaEfectivaEnUso(s)].Ocupacion[s.Inicio + u] = k;
            }
        }

    // Free texts in slots 1 and 3, starting at 4 and 12. Only slot 1 names a teacher.
    for (int i : {1, 3}) {
        TTextoLibre &t = TextosLibres[i];
        t.Inicio = static_cast<short>(4 * i);
        t.Profe = i == 1 ? 0 : NINGUNO;
        t.Grupo = 1;
        PONER(t.Texto[0], i == 1 ? "Reuni\xF3n" : "Guardia");
        PONER(t.Texto[4], "fin");
    }
    TextosRecurso[0] = TTextoRecurso{'P', 1, {}};
    PONER(TextosRecurso[0].Texto, "Tutor de 1B");
    TextosRecurso[4] = TTextoRecurso{'A', 2, {}};
    PONER(TextosRecurso[4].Texto, "Laboratorio");
    Texto(ComentDatos, 1200, "Datos del curso");
    // Only the second 60-byte line of the solution comment is filled.
    Texto(ComentSolucion + 60, 60, "Segunda l\xEDnea");
}

} // namespace

void LlenarConjuntoPrueba()
{
    // Emptying first means no value from an earlier test survives into the set.
    VaciarDatos();
    VaciarSolucion(1);
    NumDias = 5;
    NumHoras = 6;
    for (int &c : Cortes) c = 0;
    Cortes[0] = 3;
    UsarMediasHoras = 0;
    Nombres();
    Recursos();
    Lineas();
    Conexiones();
    SesionesYTextos();
}

std::string TextosUsados()
{
    std::string s;
    for (int i = 0; i < MaxTextosLibres; ++i)
        if (TextosLibres[i].Inicio != LIBRE) s += registros::Codificar(TextosLibres[i]).Bytes();
    return s;
}

std::string InstantaneaModelo()
{
    std::ostringstream o;
    // The counts come first, so a change in a count shows even when the records agree.
    o << NumDias << ' ' << NumHoras << ' ' << NumNomAsig << ' ' << NumGrupos << ' ' << NumProfes
      << ' ' << NumAulas << ' ' << NumLineasAsig << ' ' << NumAsigProf << ' ' << NumAsigDepart
      << ' ' << UltimaSesion << ' ' << UsarMediasHoras << '|';
    for (int c : Cortes) o << c << ' ';
    std::string s = o.str();
    for (int i = 0; i < NumNomAsig; ++i) s += registros::Codificar(NomAsigs[i]).Bytes();
    // Three records from each resource array, each followed by the raw bytes of its 280 occupancy
    // ints.
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 3; ++i) {
            s += registros::Codificar(arr[i]).Bytes();
            s.append(reinterpret_cast<const char *>(arr[i].Ocupacion), 280 * sizeof(int));
        }
    for (int i = 0; i < NumLineasAsig; ++i) s += registros::Codificar(LineasAsig[i]).Bytes();
    for (int i = 0; i < NumAsigProf; ++i) s += registros::Codificar(AsigProfs[i]).Bytes();
    for (int i = 0; i < NumAsigDepart; ++i) s += registros::Codificar(AsigDeparts[i]).Bytes();
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        // Every block is encoded, but its cells only when a grid exists. Block 2 counts rows with
        // no grid.
        s += registros::Codificar(b, b.NumFilas, b.NumColumnas).Bytes();
        if (b.Celdas)
            for (int i = 0; i < (b.NumFilas + 1) * b.NumColumnas + 1; ++i)
                s += registros::Codificar(b.Celdas[i]).Bytes();
    }
    // Both comments go in whole, 1200 bytes each, including the bytes after their NUL.
    s.append(ComentDatos, 1200);
    for (int k = 0; k <= UltimaSesion; ++k) s += registros::Codificar(Sesiones[k]).Bytes();
    s.append(ComentSolucion, 1200);
    s += TextosUsados();
    for (int i = 0; i < NumGrupos + NumProfes + NumAulas; ++i)
        s += registros::Codificar(TextosRecurso[i]).Bytes();
    return s;
}

void PruebaArchivos::SetUpTestSuite()
{
    // Every test in the suite needs the tables, so a failed reservation stops the suite.
    ASSERT_EQ(ReservarMemoria(), 1);
}

void PruebaArchivos::TearDownTestSuite()
{
    LiberarMemoria();
}

void PruebaArchivos::SetUp()
{
    CarpetaTrabajo = carpeta.Ruta();
    RutaDatos.clear();
    for (std::string &h : Historia) h.clear();
    // Restoring defaults and emptying data before each test keeps one test's settings or model
    // from reaching the next.
    PonerConfigPorDefecto(1);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
}

void PruebaArchivos::TearDown()
{
    RutaDatos.clear();
    // Later code then uses the current folder rather than this test's folder.
    CarpetaTrabajo.assign(1, '.');
}

std::string PruebaArchivos::Leer(const std::string &ruta)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void PruebaArchivos::Escribir(const std::string &ruta, const std::string &bytes)
{
    // Truncating means a shorter string leaves a shorter file, which the cut-file tests rely on.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
