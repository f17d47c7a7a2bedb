// The merge of two data sets, each saved from a small school with its sessions placed.
#include "conjunto_prueba.h"

#include "comun/escuela.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/fusion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace escuela;

namespace {

class Fusion : public PruebaArchivos {
protected:
    // Saves the school, changed by `cambiar`, as `nombre`.
    std::string Guardar(const std::string &nombre, const std::function<void()> &cambiar = {})
    {
        CrearEscuelaColocada();
        if (cambiar) cambiar();
        const std::string ruta = Ruta(nombre);
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        return ruta;
    }
    int Fundir(const std::string &a, const std::string &b, int comienzo1, int comienzo2)
    {
        fusion::Horarios h;
        h.ruta[0] = a;
        h.ruta[1] = b;
        h.comienzo[0] = comienzo1;
        h.comienzo[1] = comienzo2;
        return fusion::CombinarHorarios(h);
    }
};

TEST_F(Fusion, SinSolaparseSeAnadenTodasLasLineasYLaSegundaVaDetras)
{
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat");
    ASSERT_EQ(Fundir(a, b, 1, 7), 1);
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_EQ(NumHoras, 12);
    EXPECT_EQ(NumDias, 5);
    EXPECT_EQ(NumGrupos, 2);       // the same abbreviations: one record each
    EXPECT_EQ(NumProfes, 3);
    EXPECT_EQ(NumNomAsig, 4);
    EXPECT_EQ(NumLineasAsig, 14);
    EXPECT_EQ(UltimaSesion, 7);
    // Hour 0 of day 1 is cell 24 of the 12-hour day; the second file's starts six hours later.
    EXPECT_EQ(Sesiones[0].Inicio, 24);
    EXPECT_EQ(Sesiones[4].Inicio, 36);
    EXPECT_EQ(Profes[ANA].Ocupacion[24], 0);
    EXPECT_EQ(Profes[ANA].Ocupacion[36], 4);
    // Both use connection 1: the second file's lines and sessions take 2.
    EXPECT_EQ(LineasAsig[5].NCON, 1);
    EXPECT_EQ(LineasAsig[7 + 5].NCON, 2);
    EXPECT_EQ(LineasAsig[7 + 6].NCON, 2);
    EXPECT_EQ(Sesiones[6].NCON, 2);
    EXPECT_EQ(Sesiones[6].Siguiente, 7);
    EXPECT_EQ(Sesiones[6].Inicio, 44);
    EXPECT_STREQ(ComentDatos, "DatosDatos");
    EXPECT_STREQ(ComentSolucion, "SolucionSolucion");
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(Fusion, AlSolaparseLasLineasIgualesSeQuedanUnaVez)
{
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat");
    ASSERT_EQ(Fundir(a, b, 1, 4), 1);
    EXPECT_EQ(NumHoras, 9);
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(NumAsigProf, 1);
    // The second file's sessions go with the kept lines, three hours later; MAT 1A at hour 3
    // clashes with nothing, LEN 1A at hour 5 neither, the ring at hour 7 neither.
    EXPECT_EQ(Sesiones[4].Linea, 0);
    EXPECT_EQ(Sesiones[4].Inicio, 18 + 6);
    EXPECT_EQ(Sesiones[6].Linea, 5);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(Fusion, LoQuePasaDeLaHora20SePierde)
{
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat", [] { Profes[ANA].Cuadro[12 + 5] = 'x'; });
    ASSERT_EQ(Fundir(a, b, 1, 18), 1);
    EXPECT_EQ(NumHoras, 20);
    // Hours 0 and 2 of the second file become 17 and 19; hour 4 (the ring) would be 21.
    EXPECT_EQ(Sesiones[4].Inicio, 40 + 34);
    EXPECT_EQ(Sesiones[5].Inicio, 40 + 38);
    EXPECT_EQ(Sesiones[6].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[7].Inicio, LIBRE);
    EXPECT_EQ(Profes[ANA].Cuadro[40 + 5 + 34], '.') << "a teacher of both keeps the first file's marks";
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(Fusion, ComentariosLargosSeCortanA1199)
{
    auto largo = [] {
        std::memset(ComentDatos, 'c', 1000);
        ComentDatos[1000] = 0;
    };
    const std::string a = Guardar("a.dat", largo), b = Guardar("b.dat", largo);
    ASSERT_EQ(Fundir(a, b, 1, 7), 1);
    EXPECT_EQ(std::strlen(ComentDatos), 1199u);
}

TEST_F(Fusion, ElResultadoNoDependeDelConjuntoAbiertoAntes)
{
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat");
    ASSERT_EQ(Fundir(a, b, 1, 7), 1);
    const std::string primera = InstantaneaModelo();
    NumDias = 7;
    Cortes[0] = 3;
    MaxHorasProfDia = 9;
    UsarConexFlexibles = 1;
    ASSERT_EQ(Fundir(a, b, 1, 7), 1);
    EXPECT_EQ(InstantaneaModelo(), primera);
    EXPECT_EQ(Cortes[0], 0);
    EXPECT_EQ(MaxHorasProfDia, 5);
}

TEST_F(Fusion, ArchivosRechazadosNoCambianNada)
{
    const std::string bueno = Guardar("bueno.dat");
    Guardar("vacio.dat", [] {
        VaciarSolucion(1);
        UltimaSesion = 0;
    });
    std::string h = Leer(bueno);
    h[8] = 'H';
    Escribir(Ruta("h.dat"), h);
    std::string corto = Leer(bueno);
    Escribir(Ruta("corto.dat"), corto.substr(0, corto.size() - 10));
    Escribir(Ruta("nada.dat"), "");
    std::string grande = Leer(bueno);
    const std::size_t tercero = grande.find(' ', grande.find(' ', grande.find(' ') + 1) + 1);
    grande.replace(tercero + 1, grande.find(' ', tercero + 1) - tercero - 1, "99999");
    Escribir(Ruta("grande.dat"), grande);
    // Each refusal names its file ("%s") and what is wrong with it.
    struct Caso {
        const char *a, *b, *mensaje;
    } casos[] = {
        {"vacio.dat", "bueno.dat", "Archivo incompatible. (%s)\nEl horario 1 no tiene sesiones"},
        {"h.dat", "bueno.dat", "Archivo incompatible. (%s)\nHecho con una versi\xF3n anterior"},
        {"bueno.dat", "corto.dat", "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
        {"bueno.dat", "nada.dat", "Archivo incompatible.\n%s: est\xE1 vac\xEDo."},
        {"grande.dat", "bueno.dat", "Este archivo no cabe en la memoria.\n%s: tiene 99999 asignaturas y s\xF3lo caben 2000."},
        {"falta.dat", "bueno.dat", "Imposible abrir archivo.\n%s: no existe."},
    };
    LlenarConjuntoPrueba();
    const std::string antes = InstantaneaModelo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.a + std::string(" ") + c.b);
        mensajes.preguntas.clear();
        EXPECT_EQ(Fundir(Ruta(c.a), Ruta(c.b), 1, 7), 0);
        ASSERT_FALSE(mensajes.preguntas.empty());
        std::string mensaje = c.mensaje;
        mensaje.replace(mensaje.find("%s"), 2, Ruta(std::string(c.a) == "bueno.dat" ? c.b : c.a));
        EXPECT_EQ(mensajes.preguntas[0].texto.substr(0, mensaje.size()), mensaje);
        EXPECT_EQ(InstantaneaModelo(), antes);
    }
    // The file without sessions is fine as the second one; a lower-case signature too.
    std::string minusculas = Leer(bueno);
    for (int i = 0; i < 8; ++i) minusculas[i] = static_cast<char>(std::tolower(minusculas[i]));
    Escribir(Ruta("min.dat"), minusculas);
    EXPECT_EQ(Fundir(Ruta("min.dat"), Ruta("vacio.dat"), 1, 7), 1);
}

// The wizard merges file by file: each call answers for its own file, the second file is read
// (and its faults told) even when the first failed, and the store changes only when both are good.
TEST_F(Fusion, CadaArchivoDaSuResultadoYElSegundoSeLeeAunqueFalleElPrimero)
{
    const std::string bueno = Guardar("bueno.dat");
    std::string h = Leer(bueno);
    h[8] = 'H';
    Escribir(Ruta("h.dat"), h);
    // The refusal of the old file names it and says what to do with it.
    const std::string antiguo = "Archivo incompatible. (" + Ruta("h.dat") +
                                ")\nHecho con una versi\xF3n anterior: c\xE1rguelo y s\xE1lvelo de nuevo "
                                "con esta versi\xF3n.";
    struct Caso {
        const char *a, *b;
        int r1, r2;
        std::vector<std::string> mensajes;
    } casos[] = {
        {"falta.dat", "h.dat", 0, 0, {"Imposible abrir archivo.\n" + Ruta("falta.dat") + ": no existe.", antiguo}},
        {"falta.dat", "bueno.dat", 0, 1, {"Imposible abrir archivo.\n" + Ruta("falta.dat") + ": no existe."}},
        {"bueno.dat", "h.dat", 1, 0, {antiguo}},
    };
    LlenarConjuntoPrueba();
    const std::string antes = InstantaneaModelo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.a + std::string(" ") + c.b);
        mensajes.preguntas.clear();
        const int comienzos[2] = {1, 7};
        fusion::FusionHorarios f(comienzos);
        EXPECT_EQ(f.FundirArchivoDatos(Ruta(c.a), 1), c.r1);
        EXPECT_EQ(f.FundirArchivoDatos(Ruta(c.b), 2), c.r2);
        std::vector<std::string> textos;
        for (const auto &p : mensajes.preguntas) textos.push_back(p.texto);
        EXPECT_EQ(textos, c.mensajes);
        EXPECT_EQ(InstantaneaModelo(), antes);
    }
    const int comienzos[2] = {1, 7};
    fusion::FusionHorarios f(comienzos);
    EXPECT_EQ(f.FundirArchivoDatos(bueno, 1), 1);
    EXPECT_EQ(InstantaneaModelo(), antes);   // the first file waits for the second
    EXPECT_EQ(f.FundirArchivoDatos(bueno, 2), 1);
    EXPECT_EQ(NumHoras, 12);
}

TEST_F(Fusion, LaCabeceraDaLasHorasDelDia)
{
    const std::string a = Guardar("a.dat", [] { NumHoras = 8; });
    int horas = 0;
    EXPECT_EQ(fusion::LeerCabeceraDatos(a, horas), 1);
    EXPECT_EQ(horas, 8);
    EXPECT_EQ(fusion::LeerCabeceraDatos(Ruta("falta.dat"), horas), 0);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo.\n" + Ruta("falta.dat") + ": no existe.");
    const int comienzos[2] = {1, 7}, horasDia[2] = {6, 6};
    EXPECT_EQ(fusion::FinalCombinado(comienzos, horasDia), 12);
    const int solo[2] = {1, 0};
    EXPECT_EQ(fusion::FinalCombinado(solo, horasDia), 6);
}

TEST_F(Fusion, UnSegundoArchivoKNoAnadeLineasDeDepartamento)
{
    auto departamento = [](const char *curso) {
        return [curso] {
            TAsigDepart &d = AsigDeparts[0];
            d.ID = 0;
            std::strcpy(d.ASIG, "MAT");
            std::strcpy(d.NIVEL, "ESO");
            std::strcpy(d.CURSO, curso);
            std::strcpy(d.DEPART, "Ciencias");
            NumAsigDepart = 1;
        };
    };
    const std::string a = Guardar("a.dat", departamento("1"));
    const std::string l = Guardar("l.dat", departamento("2"));
    std::string k = Leer(Guardar("k.dat"));
    k[8] = 'K';   // with no department lines the two layouts are the same
    Escribir(Ruta("k.dat"), k);
    ASSERT_EQ(Fundir(a, l, 1, 7), 1);
    EXPECT_EQ(NumAsigDepart, 2);
    EXPECT_STREQ(AsigDeparts[1].CURSO, "2");
    EXPECT_EQ(AsigDeparts[1].ID, 1);
    ASSERT_EQ(Fundir(a, Ruta("k.dat"), 1, 7), 1);
    EXPECT_EQ(NumAsigDepart, 1);
    EXPECT_STREQ(AsigDeparts[0].CURSO, "1");
}

} // namespace
