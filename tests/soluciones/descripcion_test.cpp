/*
 * Tests how a session or a free text is described into DescSesionEditada, and checks the panel and
 * label texts recorded in vista_. It also covers finding a session from the typed fields, stepping
 * to the next equal session, and accepting a translated format only when its conversions match.
 * Describing writes the shared globals SesionAPoner and TextoAPoner, so each test checks which of
 * the two stays pending. Rejections are read from the message boxes recorded in mensajes_. Any
 * test that sets IniIdioma clears it again before it ends.
 */
#include "comun/carpeta_temporal.h"
#include "motor/anillos.h"
#include "plataforma/ini.h"
#include "prueba_soluciones.h"
#include "soluciones/formato.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests read the panel and label texts from vista_ after each description; both are empty
// after an out-of-range session or text.
class Descripcion : public PruebaSoluciones {
protected:
    DescripcionGrabada vista_;
};

// One row per described member: mediasHoras goes into UsarMediasHoras, longitud and tamano into
// the ring member, and duracion is the text expected back.
struct CasoDuracion {
    int mediasHoras;
    int longitud, tamano;   // of the member described
    const char *duracion;
};

} // namespace

// The duration depends on longitud and tamano together. Without half hours, 2x2 reads "2" and 2x1
// reads "1". With half hours, 1x3 and 3x1 give the same text.
TEST_F(Descripcion, DuracionEnHorasYMedias)
{
    const CasoDuracion casos[] = {
        {1, 1, 3, "1\xBD"},   // three half-hour units with half hours in use
        {1, 3, 1, "1\xBD"},   // one member three half-hours long
        {0, 2, 2, "2"},       // a two-hour session without them
        {0, 2, 1, "1"},
        {1, 1, 1, "0\xBD"},
    };
    for (const CasoDuracion &k : casos) {
        UsarMediasHoras = k.mediasHoras;
        // The fifth field of the member carries the size, as a short; the two before it are zero.
        const int s = Anillo({{MAT1A, k.longitud, 0, 0, static_cast<short>(k.tamano)}});
        DescribirSesion(s);
        EXPECT_STREQ(DescSesionEditada.Duracion, k.duracion) << k.longitud << "x" << k.tamano;
    }
}

TEST_F(Descripcion, SesionColocadaConTodosSusCampos)
{
    const int s = Sesion(MAT1B, 2);
    // The reassignment is set on this unit only, so the panel shows ANA(EVA) while the Prof field
    // keeps ANA.
    Sesiones[s].ProfeReasig = escuela::EVA;   // the first member only
    ASSERT_EQ(ColocarAnillo(s, Celda(1, 2)), 1);
    // A pending text start is set so the test can show that describing a session drops it back to
    // LIBRE.
    TextoAPoner.Inicio = 7;
    DescribirSesion(s);
    const TDescSesionEditada &d = DescSesionEditada;
    EXPECT_EQ(SesionAPoner, s);
    EXPECT_STREQ(d.Asig, "MAT");
    EXPECT_STREQ(d.Grup, "1B");
    EXPECT_STREQ(d.Prof, "ANA");
    EXPECT_STREQ(d.Aula, "AU2");
    EXPECT_STREQ(d.Duracion, "2");
    EXPECT_STREQ(d.Tipo, "T");
    // Celda(1, 2) is shown one-based, as day 2 and hour 3.0.
    EXPECT_STREQ(d.Posicion, "D\xED" "a: 2, Hora: 3.0");
    EXPECT_EQ(d.CeldaPosicion, Celda(1, 2));
    EXPECT_STREQ(d.ProfIndet, "");
    EXPECT_EQ(TextoAPoner.Inicio, LIBRE);
    EXPECT_EQ(vista_.panel,
              "Asig: MAT  Grup: 1B  Prof: ANA(EVA)  Aula: AU2  Ses: 2  Tipo: T (D\xED" "a: 2, Hora: 3.0)");
    EXPECT_EQ(vista_.etiqueta, "MAT 1B ANA(EVA) AU2  2  T  \nD\xED" "a: 2, Hora: 3.0");
}

TEST_F(Descripcion, ProfesorIndeterminadoSinElegirYAulaPorPatron)
{
    const int ing = Sesion(ING1A);
    // With no teacher chosen, Prof stays empty and ProfIndet gets "*". An unplaced session has
    // position cell -1.
    DescribirSesion(ing);
    EXPECT_STREQ(DescSesionEditada.Prof, "");
    EXPECT_STREQ(DescSesionEditada.ProfIndet, "*");
    EXPECT_STREQ(DescSesionEditada.Posicion, "Sin colocar");
    EXPECT_EQ(DescSesionEditada.CeldaPosicion, -1);

    const int len = Sesion(LEN1B);
    // The chosen room is shown in Aula while PatronAula keeps the session's pattern AU*.
    Sesiones[len].AulaElegida = escuela::GIM;
    DescribirSesion(len);
    EXPECT_STREQ(DescSesionEditada.Aula, "GIM");
    EXPECT_STREQ(DescSesionEditada.PatronAula, "AU*");
    EXPECT_STREQ(DescSesionEditada.ProfIndet, "");
}

TEST_F(Descripcion, SinSesionSeVaciaYDejaLoQueSePone)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    DescribirSesion(s);
    // These are three out-of-range numbers: negative, one past UltimaSesion, and past MaxSesiones.
    // Each one empties the fields and both view texts and resets the pending text, but
    // SesionAPoner keeps the session described before.
    for (int n : {-1, UltimaSesion + 1, MaxSesiones + 3}) {
        TextoAPoner.Inicio = 4;
        DescribirSesion(n);
        EXPECT_EQ(SesionAPoner, s);
        EXPECT_STREQ(DescSesionEditada.Asig, "");
        EXPECT_STREQ(DescSesionEditada.Posicion, "");
        EXPECT_EQ(DescSesionEditada.CeldaPosicion, -1);
        EXPECT_EQ(TextoAPoner.Inicio, LIBRE);
        EXPECT_EQ(vista_.panel, "");
        EXPECT_EQ(vista_.etiqueta, "");
    }
}

TEST_F(Descripcion, TextosDeTodaLaTabla)
{
    // Slot 400 and above are described too: a text copied from there is no longer "nothing".
    for (int n : {0, 400, MaxTextosLibres - 1}) {
        // This puts slot n at Celda(4, 5) for ANA and G1A. Describing it makes the text the
        // pending item: SesionAPoner becomes -1 and TextoAPoner.Inicio takes the text's cell.
        Texto(n, Celda(4, 5), escuela::ANA, escuela::G1A);
        SesionAPoner = 3;
        DescribirTexto(n);
        EXPECT_EQ(SesionAPoner, -1) << n;
        EXPECT_EQ(TextoAPoner.Inicio, Celda(4, 5));
        EXPECT_EQ(DescSesionEditada.CeldaPosicion, Celda(4, 5));
        EXPECT_STREQ(DescSesionEditada.Posicion, "D\xED" "a: 5, Hora: 6.0");
        EXPECT_EQ(vista_.panel, "Grup: 1A  Prof: ANA  Aula:   Texto: Guardia  (D\xED" "a: 5, Hora: 6.0)");
        EXPECT_EQ(vista_.etiqueta, "1A ANA  Guardia \nD\xED" "a: 5, Hora: 6.0");
    }
    // An index at -1 or at MaxTextosLibres empties the description and the panel.
    for (int n : {-1, MaxTextosLibres}) {
        DescribirTexto(n);
        EXPECT_EQ(DescSesionEditada.CeldaPosicion, -1);
        EXPECT_STREQ(DescSesionEditada.Posicion, "");
        EXPECT_EQ(TextoAPoner.Inicio, Celda(4, 5));   // what was being put stays
        EXPECT_EQ(vista_.panel, "");
    }
}

namespace {

// Copies the typed fields into DescSesionEditada with strcpy, so each argument must fit its field;
// any field not given is left empty.
void Campos(const char *asig, const char *grup = "", const char *prof = "", const char *aula = "",
            const char *duracion = "", const char *tipo = "")
{
    std::strcpy(DescSesionEditada.Asig, asig);
    std::strcpy(DescSesionEditada.Grup, grup);
    std::strcpy(DescSesionEditada.Prof, prof);
    std::strcpy(DescSesionEditada.Aula, aula);
    std::strcpy(DescSesionEditada.Duracion, duracion);
    std::strcpy(DescSesionEditada.Tipo, tipo);
}

} // namespace

// The third row has both an unknown group and an unknown teacher, yet only the group is reported.
// The checks therefore run subject, group, teacher, room, and stop at the first failure with a
// single MB_OK | MB_ICONSTOP message.
TEST_F(Descripcion, CamposRechazadosPorElPrimeroQueFalla)
{
    struct {
        const char *asig, *grup, *prof, *aula, *mensaje;
    } casos[] = {
        {"", "1A", "", "", "Se debe escribir un nombre de asignatura."},
        {"FIS", "", "", "", "Asignatura desconocida."},
        {"MAT", "3C", "NADIE", "", "Grupo desconocido."},
        {"MAT", "1A", "NADIE", "", "Profesor desconocido."},
        {"MAT", "", "", "LAB", "Aula desconocida."},
    };
    for (const auto &k : casos) {
        mensajes_.preguntas.clear();
        Campos(k.asig, k.grup, k.prof, k.aula);
        SesionAPoner = 5;
        // A rejection returns -1 and also clears SesionAPoner, which was set to 5 just before.
        EXPECT_EQ(BuscarSesionPorCampos(0), -1);
        EXPECT_EQ(SesionAPoner, -1);
        ASSERT_EQ(mensajes_.preguntas.size(), 1u) << k.mensaje;
        EXPECT_EQ(mensajes_.preguntas[0].texto, k.mensaje);
        EXPECT_EQ(mensajes_.preguntas[0].flags, MB_OK | MB_ICONSTOP);
    }
    int a, g, p, au;
    // The patterns pass the check: group and room come back INDETERMINADO, and the empty teacher
    // comes back NINGUNO.
    Campos("MAT", "1*", "", "AU*");
    EXPECT_EQ(ComprobarCamposEditada(a, g, p, au), 0);
    EXPECT_EQ(g, INDETERMINADO);
    EXPECT_EQ(p, NINGUNO);
    EXPECT_EQ(au, INDETERMINADO);
}

TEST_F(Descripcion, BuscarPrefiereLasSinColocar)
{
    const int puesta = Puesta(MAT1A, Celda(0, 0));
    const int libre = Sesion(MAT1A);
    Campos("MAT", "1A");
    EXPECT_EQ(BuscarSesionPorCampos(0), libre);
    EXPECT_EQ(SesionAPoner, libre);
    EXPECT_EQ(BuscarSesionPorCampos(libre + 1), puesta);   // from elsewhere: the next, placed or not
    ASSERT_EQ(ColocarAnillo(libre, Celda(1, 0)), 1);
    EXPECT_EQ(BuscarSesionPorCampos(0), puesta);           // every match placed: the first
    // No MAT 1A session of that duration exists, so the search asks a question and the position
    // field gets the unknown-session text.
    Campos("MAT", "1A", "", "", "2");
    EXPECT_EQ(BuscarSesionPorCampos(0), -1);               // no two-hour session
    EXPECT_TRUE(mensajes_.Pregunto("Esta sesi\xF3n no existe en los datos"));
    EXPECT_STREQ(DescSesionEditada.Posicion, "Sesi\xF3n desconocida");
}

TEST_F(Descripcion, BuscarUnProfesorEscritoEnUnaSesionIndeterminada)
{
    const int elegida = Sesion(ING1A);
    Sesiones[elegida].ProfeElegido = escuela::LUIS;
    const int sinElegir = Sesion(ING1A);
    struct {
        const char *prof;
        int esperada;
    } casos[] = {{"LUIS", elegida}, {"EVA", sinElegir}, {"ANA", -1}};
    for (const auto &k : casos) {
        Campos("ING", "1A", k.prof);
        EXPECT_EQ(BuscarSesionPorCampos(0), k.esperada) << k.prof;
    }
}

TEST_F(Descripcion, BuscarUnAulaEscritaLaEligeParaLasSesionesDelProfesor)
{
    const int s = Sesion(LEN1B);
    Campos("LEN", "1B", "LUIS", "AU1");
    EXPECT_EQ(BuscarSesionPorCampos(0), s);
    EXPECT_EQ(Sesiones[s].AulaElegida, escuela::AU1);
    Campos("LEN", "1B", "LUIS", "GIM");   // not of the pattern AU*
    EXPECT_EQ(BuscarSesionPorCampos(0), -1);
    // The AU1 choice made by the successful search is one journal operation; undoing it puts
    // AulaElegida back to NINGUNO.
    EXPECT_EQ(Diario.DeshacerUltima(), 1);
    EXPECT_EQ(Sesiones[s].AulaElegida, NINGUNO);
}

TEST_F(Descripcion, SiguienteIgual)
{
    const int unica = Puesta(LEN1A, Celda(0, 0));
    // A session with no equal returns itself, and the position field gets its place, day 1 hour
    // 1.0.
    EXPECT_EQ(SiguienteSesionIgual(unica), unica);
    EXPECT_STREQ(DescSesionEditada.Posicion, "Dia: 1, Hora: 1.0");
    const int a = Sesion(MAT1A, 2);
    const int b = Sesion(MAT1A);
    Sesion(MAT1B);
    EXPECT_EQ(SiguienteSesionIgual(a), b);   // a + 1 is not the first unit of its ring
    EXPECT_STREQ(DescSesionEditada.Posicion, "Sin colocar");
    EXPECT_EQ(SiguienteSesionIgual(b), a);
    // A negative number comes back unchanged. A number past UltimaSesion gives -1 and clears
    // SesionAPoner.
    EXPECT_EQ(SiguienteSesionIgual(-2), -2);
    EXPECT_EQ(SiguienteSesionIgual(UltimaSesion + 1), -1);
    EXPECT_EQ(SesionAPoner, -1);
}

TEST(FormatoTraducido, SoloSeUsaLaTraduccionConLasMismasConversiones)
{
    struct {
        const char *traducido, *defecto;
        bool igual;
    } casos[] = {
        {"El aula %s est\xE1 ocupada.", "The room %s is taken.", true},
        {"%-5s y %1.1f", "%s and %.2f", true},
        {"%d%%", "%d", true},
        {"%s %s", "%s", false},
        {"%d", "%s", false},
        {"%n%s", "%s", false},
        {"%*d", "%d", false},
        {"%s %", "%s", false},
        {"%ld", "%d", false},
    };
    for (const auto &k : casos)
        EXPECT_EQ(formato::MismasConversiones(k.traducido, k.defecto), k.igual) << k.traducido;

    CarpetaTemporal carpeta;
    ArchivoIni ini(carpeta.Ruta() + "/prueba.IDI");
    // Section Otros of the language file gives the translations. SMalo has three %s against the
    // default's single %d, so Traducido falls back to the English default.
    ini.EscribirCadena("Otros", "SBueno", "Libre: %d");
    ini.EscribirCadena("Otros", "SMalo", "Libre: %s%s%s");
    IniIdioma = &ini;
    EXPECT_EQ(formato::Traducido("SBueno", "Free: %d", 3), "Libre: 3");
    EXPECT_EQ(formato::Traducido("SMalo", "Free: %d", 3), "Free: 3");
    // Clearing IniIdioma keeps the temporary file out of later tests.
    IniIdioma = nullptr;
}

TEST_F(Descripcion, UnaTraduccionLargaSeCortaAlAnchoDelCampo)
{
    CarpetaTemporal carpeta;
    ArchivoIni ini(carpeta.Ruta() + "/largo.IDI");
    // Longer texts are stored under the keys for the unplaced and the unknown-session position
    // text. Both are read back cut to 39 characters, the width of the Posicion field.
    ini.EscribirCadena("Otros", "SSinColocar", std::string(60, 'n'));
    ini.EscribirCadena("Otros", "SSesDesc", std::string(70, 'd'));
    IniIdioma = &ini;
    DescribirSesion(Sesion(MAT1A));
    EXPECT_EQ(std::string(DescSesionEditada.Posicion), std::string(39, 'n'));
    EXPECT_EQ(SiguienteSesionIgual(UltimaSesion + 1), -1);
    EXPECT_EQ(std::string(DescSesionEditada.Posicion), std::string(39, 'd'));
    IniIdioma = nullptr;
}
