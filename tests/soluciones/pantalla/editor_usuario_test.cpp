// The session editor on a real display: the distribution of a line's sessions shows boxes the
// user can see and click, one per session.
#include "comun/gui/usuario.h"

#include "datos/transferencias.h"
#include "motor/conexiones.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/prueba_marco.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace escuela;
using namespace usuario;

namespace {

class EditorEnPantalla : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        CargarTablaNomAsg();
        CargarTablaAsig();
    }
    void TearDown() override
    {
        editor_.reset();
        PruebaMarco::TearDown();
    }
    std::unique_ptr<TFormEditarSesion1> editor_;
};

} // namespace

// 1B's LEN has three one-hour sessions: opened on the one placed on Monday 1, the editor shows
// three boxes under "Distribución de las sesiones", each at least a line of its text high and
// wide.
TEST_F(EditorEnPantalla, LaDistribucionMuestraUnaCajaVisiblePorSesion)
{
    const int s = Puesta(LEN1B, Celda(0, 0));
    for (int k = 1; k < 3; ++k) Sesion(LEN1B);
    SesionEditada = s;
    TextoEditado = -1;
    editor_ = std::make_unique<TFormEditarSesion1>();
    editor_->Recursos = Grupos;
    editor_->RecursoActual = G1B;
    editor_->Dia = 0;
    editor_->MediaHora = 0;
    ASSERT_TRUE(Mostrar(editor_.get()));
    auto *rejilla = Componente<TRejillaConex>(*editor_, "DGConex");
    ASSERT_TRUE(Alcanzable(rejilla));
    ASSERT_EQ(rejilla->ColCount(), 3);
    const int linea = Componente<QLabel>(*editor_, "LDistribucion")->fontMetrics().height();
    for (int c = 0; c < 3; ++c) {
        const QRect r = rejilla->CellRect(c, 0);
        EXPECT_GE(r.width(), linea) << "box " << c + 1;
        EXPECT_GE(r.height(), linea) << "box " << c + 1;
        EXPECT_TRUE(rejilla->rect().contains(r)) << "box " << c + 1 << " is cut";
    }
}

// A connection of seventy lines (as a large school's connections are): its distribution needs
// more height than a 1600 x 1000 screen has. The editor opens whole on that screen, every
// button at the foot reachable, and the distribution scrolls within it.
TEST_F(EditorEnPantalla, SobreUnaConexionGrandeCabeEnLaPantalla)
{
    constexpr short Conexion = 2;
    int primera = -1;
    for (int k = 0; k < 70; ++k) {
        const int l = NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1", Conexion);
        if (primera < 0) primera = l;
    }
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    CargarTablaAsig();
    SesionEditada = Sesion(primera);
    TextoEditado = -1;
    editor_ = std::make_unique<TFormEditarSesion1>();
    editor_->Recursos = Grupos;
    editor_->RecursoActual = G1A;
    ASSERT_TRUE(Mostrar(editor_.get()));
    ASSERT_GT(Componente<TRejillaConex>(*editor_, "DGConex")->sizeHint().height(), 900) << "the distribution is not that tall";
    const QRect libre = editor_->screen()->availableGeometry();
    EXPECT_TRUE(libre.contains(editor_->frameGeometry()))
        << editor_->frameGeometry().height() << " px high at y " << editor_->frameGeometry().y();
    for (const char *b : {"BOtraSesion", "BLimpiar", "BBuscaSesion", "BDisgregar", "BAyuda", "BCerrar"}) {
        auto *boton = Componente<QPushButton>(*editor_, b);
        EXPECT_TRUE(libre.contains(QRect(boton->mapToGlobal(QPoint(0, 0)), boton->size()))) << b << " is off the screen";
        EXPECT_TRUE(AlFrente(boton)) << b;
    }
}
