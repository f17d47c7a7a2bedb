// The free-text lines of the session editor typed by a user on a real display: each line box
// keeps what was typed into it and nothing else, also when the line typed is the first one of
// the predefined lines' table.
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"

#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/prueba_marco.h"

#include <QLineEdit>
#include <QPushButton>

using namespace escuela;
using namespace usuario;

namespace {

class TextosLibresEnPantalla : public PruebaMarco {
protected:
    void TearDown() override
    {
        editor_.reset();
        PruebaMarco::TearDown();
    }

    std::unique_ptr<TFormEditarSesion1> editor_;
};

} // namespace

TEST_F(TextosLibresEnPantalla, CadaLineaGuardaSoloLoQueSeEscribioEnElla)
{
    TTabla &textos = DataMod->TablaTextosCelda;
    if (!textos.Active()) textos.Open();
    textos.EmptyTable();   // a data set without predefined lines yet
    ASSERT_EQ(textos.RecordCount(), 0);

    // An empty cell of EVA's view, Tuesday, slot 4.
    SesionEditada = -1;
    TextoEditado = -1;
    editor_ = std::make_unique<TFormEditarSesion1>();
    editor_->Recursos = Profes;
    editor_->RecursoActual = EVA;
    editor_->Dia = 2;
    editor_->MediaHora = 4;
    ASSERT_TRUE(Mostrar(editor_.get()));
    TFormEditarSesion1 &e = *editor_;
    const int t = TextoEditado;
    ASSERT_GE(t, 0);
    CombinacionBusqueda *cajas[] = {Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto1"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto2"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto3"),
                                    Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto4"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto5")};

    Clic(cajas[0]->lineEdit());
    ASSERT_TRUE(Teclear(QStringLiteral("Reunion equipo")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(textos.RecordCount(), 1) << "the line typed joins the predefined lines";
    for (int k = 1; k < 5; ++k) EXPECT_EQ(cajas[k]->currentText(), QString()) << "box " << k + 1;

    Clic(cajas[1]->lineEdit());
    ASSERT_TRUE(Teclear(QStringLiteral("docente")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(cajas[0]->currentText(), QStringLiteral("Reunion equipo"));
    for (int k = 2; k < 5; ++k) EXPECT_EQ(cajas[k]->currentText(), QString()) << "box " << k + 1;

    QAbstractButton *ok = Boton(&e, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    Clic(ok);
    EXPECT_STREQ(TextosLibres[t].Texto[0], "Reunion equipo");
    EXPECT_STREQ(TextosLibres[t].Texto[1], "docente");
    for (int k = 2; k < 5; ++k) EXPECT_STREQ(TextosLibres[t].Texto[k], "") << "line " << k + 1;
}
