// The generation dialog's window over its controller: what it shows, the conditions tree as
// check boxes, the weight-set navigator, the occupancy overview, and a run driven from its
// buttons, stopped mid-run, refused a close and a second start while busy.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "bench/escuela_sintetica.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/colocacion.h"
#include "motor/arbolcondiciones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"
#include "motor/gui/widgetsgen.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/recursosgen.h"
#include "motor/reinicio.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

class RelojFalso : public FuenteTiempo {
public:
    double Segundos() const override { return t; }
    double t = 1000;
};

int InicioAnilloPila(int n)
{
    if (n < 0) return n;
    while (Sesiones[n].Siguiente < n) --n;
    return n - 1;
}

// The engine's own placement driver; each ring takes the search a moment of the run's clock.
class MotorConReloj : public TMotorColocacion {
public:
    explicit MotorConReloj(RelojFalso &reloj) : reloj_(reloj) {}
    int ColocarAnilloGen(int r, int evitar) override
    {
        reloj_.t += 0.01;
        return TMotorColocacion::ColocarAnilloGen(r, evitar);
    }

private:
    RelojFalso &reloj_;
};

// The tiny school in a fresh working folder holding the shipped trees and weight sets, a clock
// moved by hand, and a stand-in for the ring placement driver: a ring goes to the first cell
// where it fits; before each ring `durante` runs, as the search's event pumping would.
class FormGenerarPrueba : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
        cwd_ = std::filesystem::current_path().string();
        carpetaTrabajo_ = CarpetaTrabajo;
        CarpetaTrabajo = carpeta_.Ruta();
        std::filesystem::current_path(carpeta_.Ruta());
        ASSERT_TRUE(InstalarRecursosGen(QCoreApplication::applicationDirPath().toStdString(),
                                        carpeta_.Ruta()));
        Potencia = 2;
        TiempoMaxSesion = 0;
        TiempoParada = 10;
        GenAvanzada = 0;
        MostrarCambios = 0;
        FijarSemillaGen(7);
        suplente_ = std::make_unique<Suplente>(*this);
    }

    void TearDown() override
    {
        form.reset();
        FormGenerar = nullptr;
        control.reset();
        suplente_.reset();
        std::filesystem::current_path(cwd_);
        CarpetaTrabajo = carpetaTrabajo_;
        ReiniciarParametrosGen();
        ReiniciarGeneracion();
    }

    // The launch as LanzarGeneracion makes it, with the window shown without blocking.
    TFormGenerar &Abrir(const std::string &modo)
    {
        form.reset();
        control.reset();
        PrepararLanzamiento(ModoDeNombre(modo));
        control = std::make_unique<TControlGenerar>(reloj);
        FormGenerar = control.get();
        control->FormCreate();
        form = std::make_unique<TFormGenerar>(*control);
        form->show();
        return *form;
    }

    // One tick of the dialog's timer, and what it sent through the event queue (a continuation of
    // a paused run) handled.
    static void Tic(TFormGenerar &f)
    {
        f.Timer1Timer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Closes the dialog as "&Salir" does; the parameters are read back.
    void Salir()
    {
        QTest::mouseClick(Componente<QPushButton>(*form, "BSalir"), Qt::LeftButton);
        EXPECT_TRUE(control->Cerrado);
        EXPECT_FALSE(form->isVisible());
    }

    QTreeWidgetItem *Criterio(const char *texto)
    {
        const auto items = Componente<QTreeWidget>(*form, "TreeCondiciones")->findItems(DeCp1252(texto), Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.front();
    }

    static int Marcada(QTreeWidgetItem *criterio)
    {
        int marcada = -1, n = 0;
        for (int i = 0; i < criterio->childCount(); ++i)
            if (criterio->child(i)->checkState(0) == Qt::Checked) marcada = i, ++n;
        return n > 1 ? -2 : marcada;
    }

    static bool MismaImagen(const QIcon &icono, int imagen)
    {
        return icono.pixmap(16, 16).toImage() == ImageListGen()[imagen].toImage();
    }

    // Rings in stack layout of whole-hour units of line `linea`; the lowest member links to the
    // highest, each other to the one below.
    void Anillo(int linea, int unidades = 1)
    {
        const int primero = UltimaSesion + 1, ultimo = primero + unidades - 1;
        const TLineaAsig &l = LineasAsig[linea];
        for (int i = primero; i <= ultimo; ++i) {
            TSesion &s = Sesiones[i];
            s.Linea = linea;
            s.NomAsig = l.IdNomAsig;
            s.Grupo = l.IdGrupo;
            s.Profe = l.IdProfe;
            s.Aula = l.IdAula;
            s.Longitud = 2;
            s.Posicion = static_cast<short>(i - primero);
            s.Tamano = static_cast<short>(unidades);
            s.Bloque = unidades > 1 ? static_cast<short>(primero) : NINGUNO;
            s.Inicio = LIBRE;
            s.Siguiente = i == primero ? ultimo : i - 1;
        }
        UltimaSesion = ultimo;
    }
    // The sessions of the tiny school's first four lines, none placed.
    void SesionesSinColocar()
    {
        UltimaSesion = -1;
        Anillo(0, 2), Anillo(0), Anillo(0);
        for (int i = 0; i < 4; ++i) Anillo(1);
        for (int i = 0; i < 3; ++i) Anillo(2), Anillo(3);
        HaySolucion = 1;
    }

    int Colocadas() const
    {
        int n = 0;
        for (int i = 0; i <= UltimaSesion; ++i)
            n += Colocada(Sesiones[i]);
        return n;
    }

    RelojFalso reloj;
    std::unique_ptr<TControlGenerar> control;
    std::unique_ptr<TFormGenerar> form;
    std::function<void(int)> durante;
    int llamadas = 0;
    MensajesGuionados mensajes;

private:
    class Suplente : public Instalada<MotorGeneracion> {
    public:
        explicit Suplente(FormGenerarPrueba &p) : p_(p) {}
        int ColocarAnilloGen(int r, int evitar) override
        {
            ++p_.llamadas;
            LeerParametrosGen(*FormGenerar);
            if (p_.durante) p_.durante(r);
            if (EstadoGen != GenCorriendo) {
                SesionEnCurso = SesionAbandonada;
                return 1;
            }
            for (int c = 0; c < CeldasEnUso(); c += CeldasUnidad())
                if (c != evitar && ColocarAnillo(r, c)) return 1;
            EstadoGen = GenParar;
            return 0;
        }
        void InformarNoColocable(int) override {}
        int InicioAnillo(int n) override { return InicioAnilloPila(n); }
        int Regenerar() override { return 1; }

    private:
        FormGenerarPrueba &p_;
    };
    std::unique_ptr<Suplente> suplente_;
    CarpetaTemporal carpeta_;
    std::string cwd_, carpetaTrabajo_;
};

} // namespace

TEST_F(FormGenerarPrueba, LosComponentesLlevanSusNombresYLaCreacionMuestraLosDelControl)
{
    TFormGenerar &f = Abrir("PonerTodas");
    for (const char *nombre :
         {"TreeCondiciones", "TrackBarPotencia", "TrackBarPotenciaLabel1", "LPotencia", "labPot",
          "EdTiempoMaxSesion", "LTiempoLimite", "LSinLimite", "EdTiempoParada", "LTiempoParada",
          "CBGenAvanzada", "BConfGenAv", "wwDBEditConfGen", "wwDBNavigatorConfGen", "LCombEncontradas",
          "labCombEncontradas", "labPond", "labAlter", "labContig", "labPrefer", "labProhib",
          "LMemoriaOcupada", "labMemDisp", "LSesiones", "LTotal", "labTotSes", "LActual", "labActSes",
          "LSinColocar", "labSinColSes", "labTextoGen", "fcLabel2", "BGenerar", "BParar", "BSigSes",
          "BSalir", "OvcClockTotal", "OvcClockSesion", "DGCuadritos"})
        EXPECT_NE(f.findChild<QWidget *>(QString::fromLatin1(nombre)), nullptr) << nombre;
    EXPECT_NE(f.findChild<QTimer *>(QStringLiteral("Timer1")), nullptr);
    EXPECT_EQ(f.objectName(), QStringLiteral("FormGenerar"));
    EXPECT_EQ(f.size(), QSize(714, 540));

    EXPECT_TRUE(Componente<QPushButton>(f, "BGenerar")->isVisible() && Componente<QPushButton>(f, "BSalir")->isVisible());
    EXPECT_FALSE(Componente<QPushButton>(f, "BParar")->isVisible() || Componente<QPushButton>(f, "BSigSes")->isVisible());
    EXPECT_EQ(Componente<QSlider>(f, "TrackBarPotencia")->value(), 2);
    EXPECT_EQ(Componente<QSpinBox>(f, "EdTiempoParada")->value(), 10);
    EXPECT_TRUE(f.Timer1->isActive());
    // The simple engine's tree: nine criteria, no "Mostrar Cambios", the taller tree.
    EXPECT_FALSE(Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked());
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 9);
    EXPECT_EQ(Criterio("Mostrar Cambios"), nullptr);
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->height(), 177);
    EXPECT_FALSE(Componente<QPushButton>(f, "BConfGenAv")->isVisible() || Componente<QWidget>(f, "wwDBNavigatorConfGen")->isVisible() ||
                 Componente<QLineEdit>(f, "wwDBEditConfGen")->isVisible() || Componente<QLabel>(f, "LCombEncontradas")->isVisible());

    // Switching to the advanced engine reloads its tree and shows its controls and weight set.
    Componente<QCheckBox>(f, "CBGenAvanzada")->setChecked(true);
    EXPECT_TRUE(control->CBGenAvanzada);
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 10);
    ASSERT_NE(Criterio("Mostrar Cambios"), nullptr);
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->height(), 144);
    EXPECT_TRUE(Componente<QPushButton>(f, "BConfGenAv")->isVisible() && Componente<QWidget>(f, "wwDBNavigatorConfGen")->isVisible() &&
                Componente<QLineEdit>(f, "wwDBEditConfGen")->isVisible());
    EXPECT_EQ(Componente<QLineEdit>(f, "wwDBEditConfGen")->text(), DeCp1252(ConjuntosPesosIniciales()[0].DESCRIP));
    Salir();
}

// Every value label the run writes reaches the dialog's label of that name, and no other.
TEST_F(FormGenerarPrueba, CadaEtiquetaDelControlLlegaASuRotulo)
{
    TFormGenerar &f = Abrir("PonerTodas");
    for (Repintado r : {Repintado::labMemDisp, Repintado::labTotSes, Repintado::labActSes,
                        Repintado::labSinColSes, Repintado::labPond, Repintado::labAlter,
                        Repintado::labContig, Repintado::labPrefer, Repintado::labProhib,
                        Repintado::labPot, Repintado::labTextoGen, Repintado::labCombEncontradas}) {
        const QString nombre = QString::fromLatin1(NombreRepintado(r));
        auto *rotulo = f.findChild<QLabel *>(nombre);
        ASSERT_NE(rotulo, nullptr) << qPrintable(nombre);
        control->PonerEtiqueta(r, "Se\xF1" + std::string(NombreRepintado(r)));
        EXPECT_EQ(rotulo->text(), QStringLiteral("Se\u00F1") + nombre);
    }
    EXPECT_EQ(control->TextoEtiqueta(Repintado::Botones), nullptr);
    Salir();
}

// Each ring's progress shows "0" combinations found, not a blank or the last ring's count.
TEST_F(FormGenerarPrueba, ElProgresoDeUnaSesionMuestraCeroCombinaciones)
{
    escuela::CrearEscuelaColocada();
    GenAvanzada = 1;
    TFormGenerar &f = Abrir("PonerTodas");
    auto *valor = Componente<QLabel>(f, "labCombEncontradas");
    for (const char *antes : {"", "7"}) {
        SCOPED_TRACE(antes);
        control->PonerEtiqueta(Repintado::labCombEncontradas, antes);
        TextoProgresoGen(0);
        EXPECT_EQ(valor->text(), QStringLiteral("0"));
    }
    Salir();
}

TEST_F(FormGenerarPrueba, LosRotulosCabenEnterosEnSusEtiquetas)
{
    TFormGenerar &f = Abrir("PonerTodas");
    for (QLabel *l : {Componente<QLabel>(f, "LPotencia"), Componente<QLabel>(f, "LTiempoLimite"), Componente<QLabel>(f, "LSinLimite"), Componente<QLabel>(f, "LTiempoParada"), Componente<QLabel>(f, "LCombEncontradas"),
                      Componente<QLabel>(f, "LMemoriaOcupada"), Componente<QLabel>(f, "LSesiones"), Componente<QLabel>(f, "LTotal"), Componente<QLabel>(f, "LActual"), Componente<QLabel>(f, "LSinColocar"), Componente<QLabel>(f, "LTiempoTotal"),
                      Componente<QLabel>(f, "LTiempoSesActual")})
        EXPECT_LE(l->sizeHint().width(), l->width()) << qPrintable(l->objectName());
    // The caption and its value do not overlap.
    EXPECT_LE(Componente<QLabel>(f, "LCombEncontradas")->geometry().right(), Componente<QLabel>(f, "labCombEncontradas")->x());
    Salir();
}

TEST_F(FormGenerarPrueba, ElArbolMuestraLosParametrosYUnaOpcionElegidaSeGuardaAlCerrar)
{
    AlterIni = AlterFin = 3;
    ContigIni = 2, ContigFin = 1;
    TFormGenerar &f = Abrir("PonerTodas");
    QTreeWidgetItem *alter = Criterio("Alternancia");
    QTreeWidgetItem *contig = Criterio("Contig\xFCidad");
    ASSERT_TRUE(alter && contig);
    EXPECT_EQ(Marcada(alter), 3);   // "Absoluta", and the criterion shows its image
    EXPECT_TRUE(MismaImagen(alter->icon(0), 7));
    EXPECT_EQ(Marcada(contig), 1);
    EXPECT_TRUE(alter->isExpanded());
    EXPECT_FALSE(alter->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(alter->child(0)->flags() & Qt::ItemIsUserCheckable);

    // Choosing "Obligatoria" clears the other options and gives the criterion its image.
    alter->child(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Marcada(alter), 2);
    EXPECT_TRUE(MismaImagen(alter->icon(0), 2));
    EXPECT_EQ(OpcionMarcada(*BuscarCriterio(control->TreeCondiciones, "Alternancia")), 2);
    // Clicking the chosen option again leaves it chosen.
    alter->child(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Marcada(alter), 2);
    EXPECT_EQ(OpcionMarcada(*BuscarCriterio(control->TreeCondiciones, "Alternancia")), 2);

    contig->child(0)->setCheckState(0, Qt::Checked);
    Componente<QSlider>(f, "TrackBarPotencia")->setValue(5);
    Componente<QSpinBox>(f, "EdTiempoMaxSesion")->setValue(3);
    Salir();
    EXPECT_EQ(AlterIni, 2);
    EXPECT_EQ(AlterFin, 2);
    EXPECT_EQ(ContigIni, 0);
    EXPECT_EQ(Potencia, 5);
    EXPECT_EQ(TiempoMaxSesion, 3);

    // Reopened, the tree shows what was read at the close.
    Abrir("PonerTodas");
    EXPECT_EQ(Marcada(Criterio("Alternancia")), 2);
    EXPECT_EQ(Marcada(Criterio("Contig\xFCidad")), 0);
    EXPECT_EQ(Componente<QSlider>(*form, "TrackBarPotencia")->value(), 5);
    EXPECT_EQ(Componente<QSpinBox>(*form, "EdTiempoMaxSesion")->value(), 3);
}

TEST_F(FormGenerarPrueba, UnArchivoDeArbolDanadoDejaElArbolDeReferencia)
{
    ASSERT_TRUE(archivos::EscribirTodo(CarpetaTrabajo + "/nodos1.tvw", std::string("\x09\0\0\0garbage", 11)));
    AlterIni = 2;
    TFormGenerar &f = Abrir("PonerTodas");
    EXPECT_TRUE(mensajes.Pregunto("nodos1.tvw"));
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 10);
    EXPECT_EQ(Marcada(Criterio("Alternancia")), 1);
    EXPECT_TRUE(f.Timer1->isActive());
}

TEST_F(FormGenerarPrueba, SinElArbolAvanzadoElCambioDeMotorMuestraElDeReferencia)
{
    std::filesystem::remove(CarpetaTrabajo + "/nodos2.tvw");
    TFormGenerar &f = Abrir("PonerTodas");
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 9);
    mensajes.preguntas.clear();   // the creation loads the advanced tree first, as the box starts checked
    Componente<QCheckBox>(f, "CBGenAvanzada")->setChecked(true);
    EXPECT_TRUE(mensajes.Pregunto("nodos2.tvw"));
    // Not the simple engine's tree it had: the built-in one, with the advanced engine's criterion.
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 10);
    ASSERT_NE(Criterio("Mostrar Cambios"), nullptr);
    EXPECT_EQ(Marcada(Criterio("Mostrar Cambios")), 0);
}

TEST_F(FormGenerarPrueba, ElNavegadorEligeElConjuntoDePesosQueLeeLaLectura)
{
    GenAvanzada = 1;
    TFormGenerar &f = Abrir("PonerTodas");
    const auto &conjuntos = ConjuntosPesosIniciales();
    QTest::mouseClick(Componente<QToolButton>(f, "NavUltimo"), Qt::LeftButton);
    EXPECT_EQ(Componente<QLineEdit>(f, "wwDBEditConfGen")->text(), DeCp1252(conjuntos[3].DESCRIP));
    QTest::mouseClick(Componente<QToolButton>(f, "NavAnterior"), Qt::LeftButton);
    EXPECT_EQ(Componente<QLineEdit>(f, "wwDBEditConfGen")->text(), DeCp1252(conjuntos[2].DESCRIP));
    LeerParametrosGen(*control);
    EXPECT_EQ(PesoProhib, 80);
    EXPECT_EQ(PesoAlter, 100);
    EXPECT_EQ(PesoPonder, 50);
    QTest::mouseClick(Componente<QToolButton>(f, "NavPrimero"), Qt::LeftButton);
    QTest::mouseClick(Componente<QToolButton>(f, "NavSiguiente"), Qt::LeftButton);
    EXPECT_EQ(Componente<QLineEdit>(f, "wwDBEditConfGen")->text(), DeCp1252(conjuntos[1].DESCRIP));
    // Escape closes the dialog as its close does: the weights are read back.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(control->Cerrado);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(PesoProhib, 100);
    EXPECT_EQ(PesoPrefer, 0);
}

TEST_F(FormGenerarPrueba, ElResumenPintaCadaGrupoConElColorDeSuAsignatura)
{
    NomAsigs[escuela::MAT].COLORFONDO = 0x0000FF;   // red
    // Sessions of one unit in stack layout; the second has no subject name.
    for (int i = 0; i < 2; ++i) {
        TSesion &s = Sesiones[i];
        s.Linea = 0;
        s.NomAsig = i == 0 ? escuela::MAT : NINGUNO;
        s.Grupo = escuela::G1A;
        s.Profe = escuela::ANA;
        s.Aula = escuela::AU1;
        s.Longitud = 2;
        s.Siguiente = i;
        s.Inicio = LIBRE;
    }
    UltimaSesion = 1;
    ASSERT_EQ(ColocarAnillo(0, 2), 1);   // 1A, second hour of Monday
    ASSERT_EQ(ColocarAnillo(1, 4), 1);   // 1A, third hour: keeps the colour before it

    TFormGenerar &f = Abrir("PonerTodas");
    // 5 days of 6 hours and 2 groups: 30 x 2 cells of 3 pixels, centred in 210 x 141.
    EXPECT_EQ(Componente<TRejillaDibujo>(f, "DGCuadritos")->size(), QSize(90, 6));
    EXPECT_EQ(Componente<TRejillaDibujo>(f, "DGCuadritos")->pos(), QPoint(20 + 60, 380 + 67));
    const QImage imagen = Componente<TRejillaDibujo>(f, "DGCuadritos")->grab().toImage();
    const QColor fondo = ColorWindows(14008331);
    EXPECT_EQ(imagen.pixelColor(1, 1), fondo);                 // 1A, first hour: free
    EXPECT_EQ(imagen.pixelColor(4, 1), QColor(255, 0, 0));     // 1A, second hour: MAT
    EXPECT_EQ(imagen.pixelColor(7, 1), QColor(255, 0, 0));     // no subject: the colour before
    EXPECT_EQ(imagen.pixelColor(10, 1), fondo);
    EXPECT_EQ(imagen.pixelColor(4, 4), fondo);                 // 1B
}

TEST_F(FormGenerarPrueba, ConSesentaGruposElResumenSeCortaEnSuAltoYMuestra47Filas)
{
    while (NumGrupos < 60) {
        const std::string n = std::to_string(NumGrupos);
        escuela::NuevoGrupo(("G" + n).c_str(), "ESO", "1", n.c_str());
    }
    NomAsigs[escuela::MAT].COLORFONDO = 0x00FF00;   // green
    TSesion &s = Sesiones[0];
    s.Linea = 0;
    s.NomAsig = escuela::MAT;
    s.Grupo = 46;   // the 47th row, the last one shown
    s.Profe = escuela::ANA;
    s.Aula = escuela::AU1;
    s.Longitud = 2;
    s.Siguiente = 0;
    s.Inicio = LIBRE;
    UltimaSesion = 0;
    ASSERT_EQ(ColocarAnillo(0, 0), 1);

    TFormGenerar &f = Abrir("PonerTodas");
    EXPECT_EQ(Componente<TRejillaDibujo>(f, "DGCuadritos")->size(), QSize(90, 141));
    EXPECT_EQ(Componente<TRejillaDibujo>(f, "DGCuadritos")->pos(), QPoint(20 + 60, 380));
    const QImage imagen = Componente<TRejillaDibujo>(f, "DGCuadritos")->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(1, 46 * 3 + 1), QColor(0, 255, 0));
    EXPECT_EQ(imagen.pixelColor(1, 45 * 3 + 1), ColorWindows(14008331));
}

TEST_F(FormGenerarPrueba, GenerarColocaTodoHastaElFinYGuardaUnaCaptura)
{
    SesionesSinColocar();
    TFormGenerar &f = Abrir("PonerNoColocadas");
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    EXPECT_EQ(llamadas, 13);   // one call per ring
    EXPECT_TRUE(Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")));
    EXPECT_EQ(Colocadas(), UltimaSesion + 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_TRUE(Componente<QPushButton>(f, "BSalir")->isVisible());
    EXPECT_FALSE(Componente<QPushButton>(f, "BGenerar")->isVisible() || Componente<QPushButton>(f, "BParar")->isVisible() || Componente<QPushButton>(f, "BSigSes")->isVisible());
    EXPECT_EQ(Componente<QLabel>(f, "labSinColSes")->text(), QStringLiteral("0"));

    const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("generar_fin.png"));
    EXPECT_TRUE(f.grab().save(ruta));
    Salir();
}

TEST_F(FormGenerarPrueba, PararEnMitadDetieneYNoSeCierraNiSeEmpiezaOtraVez)
{
    SesionesSinColocar();
    TFormGenerar &f = Abrir("PonerNoColocadas");
    int dentro = 0;
    durante = [&](int) {
        ++dentro;
        if (dentro != 3) return;
        // Clicks and a close that arrive while the run pumps events.
        EXPECT_TRUE(Componente<QPushButton>(f, "BParar")->isVisible() && Componente<QPushButton>(f, "BSigSes")->isVisible());
        EXPECT_FALSE(Componente<QPushButton>(f, "BGenerar")->isVisible());
        f.BGenerarClick();
        f.close();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(control->Cerrado);
        QTest::mouseClick(Componente<QPushButton>(f, "BParar"), Qt::LeftButton);
    };
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    EXPECT_EQ(dentro, 3);   // the second "&Generar" started nothing
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_TRUE(Componente<QPushButton>(f, "BGenerar")->isVisible() && Componente<QPushButton>(f, "BSalir")->isVisible());
    EXPECT_FALSE(Componente<QPushButton>(f, "BParar")->isVisible());
    const int antes = Colocadas();
    EXPECT_LT(antes, UltimaSesion + 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // No automatic continuation after "&Parar", whatever the pause.
    reloj.t += 30;
    Tic(f);
    EXPECT_EQ(Colocadas(), antes);

    // "&Generar" continues below the ring that was in hand, which stays out; nothing is placed
    // twice.
    durante = nullptr;
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    EXPECT_TRUE(Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")));
    EXPECT_EQ(llamadas, 13);
    EXPECT_EQ(Colocadas(), UltimaSesion);
    EXPECT_EQ(Componente<QLabel>(f, "labSinColSes")->text(), QStringLiteral("1"));
    EXPECT_TRUE(ComprobarOcupacion().empty());
    Salir();
}

TEST_F(FormGenerarPrueba, UnPresetSeVeEnElDialogoYEncuentraSuConjuntoEnLaTablaEnviada)
{
    TFormGenerar &f = Abrir("PonerTodas");
    for (int vez = 0; vez < 2; ++vez) AplicarPresetGen(*control, {PresetGen::Media2, false, nullptr});
    EXPECT_TRUE(Componente<QCheckBox>(f, "CBGenAvanzada")->isChecked());
    EXPECT_EQ(Componente<QSlider>(f, "TrackBarPotencia")->value(), 4);
    EXPECT_EQ(Componente<QSpinBox>(f, "EdTiempoMaxSesion")->value(), 0);
    EXPECT_EQ(Componente<QTreeWidget>(f, "TreeCondiciones")->topLevelItemCount(), 10);
    EXPECT_EQ(Marcada(Criterio("M\xEDnimo de sesiones por profesor")), 1);
    EXPECT_EQ(Componente<QLineEdit>(f, "wwDBEditConfGen")->text(), DeCp1252(ConjuntosPesosIniciales()[2].DESCRIP));
    EXPECT_EQ(control->TablaConfGen->RecordCount(), 4);   // found, not appended
    Salir();
}

namespace {

// The search's event pump: at its n-th call the user clicks a button of the dialog.
class BombeoConClic : public ProgresoGrabado {
public:
    void AtenderEventos() override
    {
        ProgresoGrabado::AtenderEventos();
        if (bombeos == en && boton) QTest::mouseClick(boton, Qt::LeftButton);
    }
    int en = 0;
    QPushButton *boton = nullptr;
};

} // namespace

// The whole path a user takes: a synthetic school read from its data-set file, "&Generar" with
// the engine's own placement driver, the timer continuing after every pause, to the end.
TEST_F(FormGenerarPrueba, UnaEscuelaSinteticaSeGeneraDesdeElDialogoHastaElFin)
{
    const std::string ruta = CarpetaTrabajo + "/escuela_S.dat";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(LeerArchivoDatos(ruta.c_str()));
    MotorConReloj motor(reloj);

    TFormGenerar &f = Abrir("PonerTodas");
    Componente<QSpinBox>(f, "EdTiempoParada")->setValue(0);
    mensajes.Responder(IDYES);   // the pre-run checks
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    int pausas = 0;
    while (!Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")) && !control->Cerrado && pausas < 400) {
        ++pausas;
        reloj.t += 1;
        Tic(f);
    }
    ASSERT_FALSE(control->Cerrado);
    EXPECT_TRUE(Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")));
    EXPECT_TRUE(Componente<QPushButton>(f, "BSalir")->isVisible());
    EXPECT_FALSE(Componente<QPushButton>(f, "BGenerar")->isVisible() || Componente<QPushButton>(f, "BParar")->isVisible() || Componente<QPushButton>(f, "BSigSes")->isVisible());
    EXPECT_EQ(Componente<QLabel>(f, "labSinColSes")->text(), QString::number(ContarNoColocadas()));
    // Every session of the school is placed.
    EXPECT_EQ(ContarNoColocadas(), 0);
    EXPECT_EQ(Componente<QLabel>(f, "labSinColSes")->text(), QStringLiteral("0"));
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_TRUE(HaySolucion && SolucModificada);
    const QString png = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("generar_escuela_S.png"));
    EXPECT_TRUE(f.grab().save(png));
    Salir();
}

// "&Parar" pressed while the engine's search pumps events stops the run with a whole timetable;
// "&Generar" then takes it on to the end without placing anything twice.
TEST_F(FormGenerarPrueba, PararConElMotorEnMarchaDejaUnHorarioSanoYSeContinua)
{
    const std::string ruta = CarpetaTrabajo + "/escuela_S.dat";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(LeerArchivoDatos(ruta.c_str()));
    MotorConReloj motor(reloj);

    TFormGenerar &f = Abrir("PonerTodas");
    Componente<QSpinBox>(f, "EdTiempoParada")->setValue(0);
    mensajes.Responder(IDYES);
    FijarIntervaloAtencion(0);   // the 800th pump falls in the search, at one evaluation
    BombeoConClic bombeo;
    bombeo.en = 800;
    bombeo.boton = Componente<QPushButton>(f, "BParar");
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    // The timer continues after each unplaceable ring until the click arrives.
    for (int i = 0; i < 400 && !ParadoPorUsuario && !Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")); ++i) {
        reloj.t += 1;
        Tic(f);
    }
    ASSERT_GE(bombeo.bombeos, 800);
    EXPECT_EQ(ParadoPorUsuario, 1);
    EXPECT_TRUE(Componente<QPushButton>(f, "BGenerar")->isVisible() && Componente<QPushButton>(f, "BSalir")->isVisible());
    const int colocadas = Colocadas();
    EXPECT_GT(colocadas, 0);
    EXPECT_LT(colocadas, UltimaSesion + 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    bombeo.boton = nullptr;
    QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
    for (int i = 0; i < 400 && !Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")); ++i) {
        reloj.t += 1;
        Tic(f);
    }
    EXPECT_TRUE(Componente<QLabel>(f, "labTextoGen")->text().contains(QStringLiteral("F I N")));
    EXPECT_GT(Colocadas(), colocadas);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    Salir();
}

namespace {

// The engine's driver without a regeneration: the stack the test lays is the one the run meets.
class MotorSinRegenerar : public MotorConReloj {
public:
    using MotorConReloj::MotorConReloj;
    int Regenerar() override { return 1; }
};

struct CasoSaltar {
    const char *modo;
    const char *aviso;   // the banner of a ring that found no other place
};

void PrintTo(const CasoSaltar &c, std::ostream *os) { *os << c.modo; }

class SaltarSesion : public FormGenerarPrueba, public ::testing::WithParamInterface<CasoSaltar> {};

} // namespace

// The edited session has no other hour: ANA's week is taken by fixed sessions (but for its own
// hour, in "MoverEditada"). "Saltar Sesión" clicked while the search looks, then "Generar" clicked
// again to try once more: each time the banner says the session found no place, with the session.
TEST_P(SaltarSesion, ElAvisoDiceQueLaSesionNoCabe)
{
    const CasoSaltar c = GetParam();
    const bool mover = std::string(c.modo) == "MoverEditada";
    MotorSinRegenerar motor(reloj);
    UltimaSesion = -1;
    Anillo(0);   // MAT 1A (ANA), session 0
    for (int h = mover ? 1 : 0; h < NumDias * NumHoras; ++h) {
        Anillo(1);   // MAT 1B (ANA)
        Sesiones[UltimaSesion].Marcas = MarcaFija;
        ASSERT_EQ(ColocarAnillo(UltimaSesion, 2 * h), 1);
    }
    if (mover) ASSERT_EQ(ColocarAnillo(0, 0), 1);
    HaySolucion = 1;
    SesionEditada = 0;

    TFormGenerar &f = Abrir(c.modo);
    FijarIntervaloAtencion(0);   // the search handles events at every evaluation
    BombeoConClic bombeo;
    bombeo.en = 1;
    bombeo.boton = Componente<QPushButton>(f, "BSigSes");
    auto *banner = Componente<QLabel>(f, "labTextoGen");
    for (const char *vez : {"skipped", "tried again"}) {
        SCOPED_TRACE(vez);
        QTest::mouseClick(Componente<QPushButton>(f, "BGenerar"), Qt::LeftButton);
        EXPECT_TRUE(banner->text().contains(QString::fromLatin1(c.aviso))) << banner->text().toStdString();
        EXPECT_TRUE(banner->text().contains(QStringLiteral("MAT"))) << banner->text().toStdString();
        EXPECT_TRUE(Componente<QPushButton>(f, "BGenerar")->isVisible());
        EXPECT_EQ(Sesiones[0].Inicio, mover ? 0 : LIBRE);
        EXPECT_TRUE(ComprobarOcupacion().empty());
        bombeo.boton = nullptr;
    }
    Salir();
}

INSTANTIATE_TEST_SUITE_P(Editadas, SaltarSesion,
                         ::testing::Values(CasoSaltar{"PonerEditada", "NO PUEDO COLOCAR"},
                                           CasoSaltar{"MoverEditada", "NO PUEDO MOVER"}),
                         [](const ::testing::TestParamInfo<CasoSaltar> &i) { return std::string(i.param.modo); });
