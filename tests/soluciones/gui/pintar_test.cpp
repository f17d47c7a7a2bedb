// The timetable grids paint each cell from the occupancy arrays: the colours of free, occupied,
// fixed, marked and selected sessions, continuations, halves, free texts and colours.

#include "prueba_marco.h"

#include <QDir>

namespace {

using namespace escuela;

class Pintar : public PruebaMarco {
protected:
    // Any dark pixel (text) in the rectangle of the grid's viewport.
    static bool HayTinta(RejillaDibujo *g, const QRect &r)
    {
        const QImage img = g->viewport()->grab().toImage();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y).lightness() < 100) return true;
        return false;
    }
    static const QColor Gris;
    // A point of the first element's rectangle, right of its text.
    const QPoint Fondo{58, 6};
};
const QColor Pintar::Gris(224, 224, 224);

TEST_F(Pintar, CapturaDeTodosLosGrupos)
{
    Puesta(MAT1A, Celda(0, 0), 2);
    Puesta(LEN1A, Celda(1, 2));
    Puesta(MAT1B, Celda(0, 3));
    TMarcoSoluc &m = Abrir("TabGrupos");
    ASSERT_EQ(m.TipoVista(), VistaGrupos);
    // The picture for a person to look at: beside the test program, or where the run says.
    QString destino = qEnvironmentVariable("SELTAVIO_ARTEFACTOS");
    if (destino.isEmpty()) destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
    QDir().mkpath(destino);
    EXPECT_TRUE(m.grab().save(destino + QStringLiteral("/todos_los_grupos.png")));
    EXPECT_EQ(m.FilasDeVista(), (std::vector<int>{G1A, G1B}));
    EXPECT_EQ(ColorEn(RejillaActiva(m), Centro(RejillaActiva(m), 1, 1)), Gris);
    EXPECT_EQ(ColorEn(RejillaActiva(m), Centro(RejillaActiva(m), 4, 2)), Gris);
    EXPECT_EQ(ColorEn(RejillaActiva(m), Centro(RejillaActiva(m), 4, 1)), QColor(Qt::white));
}

TEST_F(Pintar, ColoresDeLaCeldaSegunLaSesion)
{
    struct Caso {
        const char *nombre;
        int marcas;
        bool seleccionada;
        QColor esperado;
    };
    const Caso casos[] = {
        {"ocupada", 0, false, Gris},
        {"fija", 1, false, QColor(146, 139, 167)},
        {"marcada", 2, false, QColor(128, 128, 128)},
        {"fija y marcada", 3, false, QColor(128, 128, 128)},
        {"seleccionada", 1, true, QColor(Qt::black)},
    };
    const int s = Puesta(MAT1A, Celda(0, 0));
    for (const char *pagina : {"TabProfe", "TabProfes"}) {
        TMarcoSoluc &m = Abrir(pagina);
        EXPECT_EQ(ColorEn(RejillaActiva(m), Centro(RejillaActiva(m), 2, 1)), QColor(Qt::white)) << "libre";
        for (const Caso &c : casos) {
            Sesiones[s].Marcas = c.marcas;
            TCeldaElegida &elegida = m.Elegida();
            elegida.Sesion = c.seleccionada ? s : -1;
            elegida.Dia = elegida.Franja = 0;
            elegida.Recurso = ANA;
            EXPECT_EQ(ColorEn(RejillaActiva(m), Centro(RejillaActiva(m), 1, 1)), c.esperado)
                << c.nombre << " en " << m.TipoVista();
        }
        Sesiones[s].Marcas = 0;
        m.Elegida().Sesion = -1;
    }
}

TEST_F(Pintar, LaSegundaHoraSeUneALaPrimeraSinTodasLasCeldas)
{
    NomAsigs[MAT].COLORFONDO = 0x0000FF;
    Puesta(MAT1A, Celda(0, 0), 2);
    for (bool todas : {false, true}) {
        ConfHorarios[2].TodasLasCeldas = todas;
        TMarcoSoluc &m = Abrir();
        RejillaDibujo *g = RejillaActiva(m);
        const QRect primera = g->CellRect(1, 1), segunda = g->CellRect(1, 2);
        // Joined, the subject is written in the first hour only; with every cell shown, the
        // second member of the ring writes its own.
        EXPECT_EQ(ColorEn(g, primera.topLeft() + Fondo), QColor(Qt::red)) << todas;
        EXPECT_EQ(ColorEn(g, segunda.topLeft() + Fondo), todas ? QColor(Qt::red) : Gris) << todas;
        // The grid line between them is covered by the cell's grey only when they are joined.
        const QColor linea = ColorEn(g, QPoint(segunda.center().x(), segunda.top() - 1));
        EXPECT_EQ(linea == Gris, !todas) << todas;
        marcos_.clear();
    }
}

TEST_F(Pintar, MediasHorasSesionQueEmpiezaALaMediaYTextosLibres)
{
    UsarMediasHoras = 1;
    NomAsigs[MAT].COLORFONDO = 0x0000FF;
    const int s = Sesion(MAT1A);
    ASSERT_EQ(ColocarAnillo(s, 1), 1);   // Monday, second half of the first hour
    Texto(0, Celda(1, 0), ANA, NINGUNO, NINGUNO, "XXXXXXXX");       // upper half
    Texto(1, Celda(2, 0) + 1, ANA, NINGUNO, NINGUNO, "XXXXXXXX");   // lower half
    Texto(2, Celda(3, 0), LUIS, NINGUNO, NINGUNO, "XXXXXXXX");      // another teacher's
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const int alto = ConfHorarios[2].AltoLinea;
    const QRect h1 = g->CellRect(1, 1);
    const int medio = h1.top() + alto * ConfHorarios[2].NumLineas;
    EXPECT_EQ(ColorEn(g, h1.topLeft() + Fondo), QColor(Qt::white));
    EXPECT_EQ(ColorEn(g, QPoint(h1.left(), medio) + Fondo), QColor(Qt::red));
    // The next hour's upper half continues the session: no text there.
    const QRect h2 = g->CellRect(1, 2);
    EXPECT_EQ(ColorEn(g, h2.topLeft() + Fondo), Gris);

    const QRect martes = g->CellRect(2, 1), miercoles = g->CellRect(3, 1);
    const int medioMiercoles = miercoles.top() + alto * ConfHorarios[2].NumLineas;
    EXPECT_FALSE(HayTinta(g, QRect(martes.left() + 10, martes.top(), 9, alto)));
    EXPECT_TRUE(HayTinta(g, QRect(martes.left() + 20, martes.top(), 9, alto)));
    EXPECT_TRUE(HayTinta(g, QRect(miercoles.left() + 10, medioMiercoles, 9, alto)));
    const QRect jueves = g->CellRect(4, 1);
    EXPECT_FALSE(HayTinta(g, QRect(jueves.left() + 20, jueves.top(), 40, alto)));
    UsarMediasHoras = 0;
}

// A free text's first line lies whole inside its cell, below the cell's top edge, at the grid's
// fonts of 8 and 12, in a whole hour and in the upper half of a half-hour cell: a capital's
// accent is not cut by the line above.
TEST_F(Pintar, LaPrimeraLineaDeUnTextoLibreNoSeCortaArriba)
{
    for (const int tamano : {8, 12})
        for (const int medias : {0, 1}) {
            SCOPED_TRACE(std::to_string(tamano) + (medias ? " half hours" : " whole hours"));
            UsarMediasHoras = medias;
            ConfHorarios[2].FuenteTextos.Tamano = tamano;
            Texto(0, Celda(1, 0), ANA, NINGUNO, NINGUNO, "\xC1NGEL \xC9MILE");
            TMarcoSoluc &m = Abrir();
            RejillaDibujo *g = RejillaActiva(m);
            const QRect martes = g->CellRect(2, 1);
            const QImage img = g->viewport()->grab().toImage();
            int primera = -1;   // the first row of the cell with ink
            for (int y = martes.top(); y <= martes.bottom() && primera < 0; ++y)
                for (int x = martes.left() + 20; x < martes.right(); ++x)
                    if (img.pixelColor(x, y).lightness() < 100) {
                        primera = y;
                        break;
                    }
            ASSERT_GE(primera, 0) << "no text in the cell";
            EXPECT_GE(primera - martes.top(), 2) << "the text touches the cell's top edge";
            marcos_.clear();
        }
    UsarMediasHoras = 0;
}

TEST_F(Pintar, ColoresDeAsignaturaYTirasDeConexion)
{
    NomAsigs[EF].COLORFONDO = 0x0000FF;
    BloquesConex[ConexionEF].COLORFONDO = 0x00FF00;
    Puesta(EF1A, Celda(0, 0));
    for (bool color : {true, false}) {
        ConfHorarios[0].VerEnColor = color;
        TMarcoSoluc &m = Abrir("TabGrupo");
        RejillaDibujo *g = RejillaActiva(m);
        const QRect c = g->CellRect(1, 1);
        EXPECT_EQ(ColorEn(g, c.topLeft() + Fondo), color ? QColor(Qt::red) : QColor(Qt::white)) << color;
        EXPECT_EQ(ColorEn(g, c.topLeft() + QPoint(15, 10)), color ? QColor(Qt::green) : Gris) << color;
        // No flexible connection: no first strip.
        EXPECT_EQ(ColorEn(g, c.topLeft() + QPoint(5, 10)), Gris) << color;
        marcos_.clear();
    }
}

TEST_F(Pintar, NumeroDePermutacionDelAnillo)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const QPoint esquina = g->CellRect(1, 1).topLeft() + QPoint(1, 1);
    EXPECT_EQ(ColorEn(g, esquina), Gris);
    ListaPermutar[3] = {s, Celda(0, 0)};
    EXPECT_EQ(ColorEn(g, esquina), QColor(Qt::black));
    EXPECT_EQ(ColorEn(g, g->CellRect(2, 1).topLeft() + QPoint(1, 1)), QColor(Qt::white));
}

TEST_F(Pintar, UnCambioSeVeTrasRefrescar)
{
    TMarcoSoluc &m = Abrir();
    const QPoint p = Centro(RejillaActiva(m), 3, 2);
    EXPECT_EQ(ColorEn(RejillaActiva(m), p), QColor(Qt::white));
    Puesta(MAT1B, Celda(2, 1));
    m.RefrescarMarcoSoluc();
    EXPECT_EQ(ColorEn(RejillaActiva(m), p), Gris);
}

TEST_F(Pintar, LineaDeCorteTrasSuHora)
{
    Cortes[0] = 3;
    TMarcoSoluc &m = Abrir();
    RejillaDibujo *g = RejillaActiva(m);
    const QRect tercera = g->CellRect(2, 3), cuarta = g->CellRect(2, 4);
    EXPECT_EQ(ColorEn(g, QPoint(tercera.center().x(), tercera.bottom() + 1)), QColor(Qt::black));
    EXPECT_NE(ColorEn(g, QPoint(cuarta.center().x(), cuarta.bottom() + 1)), QColor(Qt::black));
    Cortes[0] = 0;
}

} // namespace
