// Saving a report of several pages from its preview, by clicks, in the formats that write a file
// per page: when some of those files are there already, one question names them, answered by its
// buttons; No writes nothing, Sí writes every page.
#include "comun/gui/usuario.h"

#include "informes/gui/VistaPreviaInforme.h"
#include "../gui/informe_de_filas.h"

#include "comun/carpeta_temporal.h"
#include "comun/gui/dialogos_guionados.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/informe.h"

#include <QAbstractButton>
#include <QFile>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace usuario;

struct CasoPaginas {
    const char *nombre;
    const char *extension;
    int filas;                             // 100 rows: three pages
    std::vector<const char *> existentes;  // files there before, holding "viejo"
    const char *boton;                     // the answer; nullptr: no question is awaited
    std::vector<const char *> escritos;    // the files the save leaves new
    std::vector<const char *> viejos;      // the files left as they were
    std::vector<const char *> ausentes;    // the files that must not be there
};

void PrintTo(const CasoPaginas &c, std::ostream *o) { *o << c.nombre; }

const CasoPaginas CasosPaginas[] = {
    {"PngNoNoEscribeNada", "png", 100, {"multi_1.png", "multi_2.png"}, "No", {},
     {"multi_1.png", "multi_2.png"}, {"multi_3.png", "multi.png"}},
    {"PngSiEscribeTodas", "png", 100, {"multi_1.png", "multi_2.png"}, "S\xC3\xAD",
     {"multi_1.png", "multi_2.png", "multi_3.png"}, {}, {"multi.png"}},
    {"PngSoloElNombreSinNumeroNoPregunta", "png", 100, {"multi.png"}, nullptr,
     {"multi_1.png", "multi_2.png", "multi_3.png"}, {"multi.png"}, {}},
    {"PngDeUnaPaginaPreguntaPorSuNombre", "png", 10, {"multi.png"}, "No", {}, {"multi.png"}, {"multi_1.png"}},
    {"JpgNoNoEscribeNada", "jpg", 100, {"multi_3.jpg"}, "No", {}, {"multi_3.jpg"}, {"multi_1.jpg", "multi_2.jpg"}},
    {"EmfNoNoEscribeNada", "emf", 100, {"multi_2.emf", "multi_3.emf"}, "No", {}, {"multi_2.emf", "multi_3.emf"},
     {"multi_1.emf"}},
    {"WmfSiEscribeTodas", "wmf", 100, {"multi_1.wmf"}, "S\xC3\xAD", {"multi_1.wmf", "multi_2.wmf", "multi_3.wmf"},
     {}, {}},
};

class GuardarPaginas : public ::testing::TestWithParam<CasoPaginas> {
protected:
    QString Ruta(const char *n) const { return QString::fromStdString(dir / n); }
    CarpetaTemporal dir;
    DialogosGuionados dialogos;
};

TEST_P(GuardarPaginas, UnaPreguntaNombraLosArchivosQueYaEstan)
{
    const CasoPaginas &c = GetParam();
    for (const char *e : c.existentes) {
        QFile f(Ruta(e));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    const ModeloInforme m = informe_prueba::ListaDeFilas(c.filas);
    TVistaPreviaInforme v(m);
    ASSERT_TRUE(Mostrar(&v));
    MensajesEnPantalla mensajes(&v);
    int filtro = -1;
    for (std::size_t i = 0; i < FormatosGuardado().size(); ++i)
        if (FormatosGuardado()[i].Extension.compare(QLatin1String(c.extension), Qt::CaseInsensitive) == 0)
            filtro = static_cast<int>(i);
    ASSERT_GE(filtro, 0);
    dialogos.ResponderArchivo(Ruta("multi"), filtro);
    QWidget *boton = v.findChild<QToolBar *>()->widgetForAction(v.AGuardar);
    ASSERT_NE(boton, nullptr);
    {
        // Any dialog over the preview is answered by the case's button (No when none is awaited).
        const QString texto = QString::fromUtf8(c.boton ? c.boton : "No");
        auto respuesta = std::make_unique<AlAbrirse>(
            [texto](QWidget *d) {
                QAbstractButton *b = Boton(d, texto);
                ASSERT_NE(b, nullptr) << "no button " << texto.toStdString();
                Clic(b);
            },
            &v);
        Clic(boton);
        ASSERT_TRUE(EsperarQue([&] { return !c.boton || respuesta->Respondido(); }));
        EXPECT_EQ(respuesta->Respondido(), c.boton != nullptr) << respuesta->Texto().toStdString();
        if (c.boton) {
            // The question names each file there, and none the save does not write.
            for (const char *e : c.existentes)
                EXPECT_TRUE(respuesta->Texto().contains(Ruta(e))) << e << " in " << respuesta->Texto().toStdString();
            for (const char *a : c.ausentes)
                EXPECT_FALSE(respuesta->Texto().contains(Ruta(a))) << a << " in " << respuesta->Texto().toStdString();
        }
    }
    for (const char *e : c.escritos) {
        const QByteArray b = informe_prueba::Contenido(Ruta(e));
        EXPECT_FALSE(b.isEmpty()) << e << " not written";
        EXPECT_NE(b, QByteArray("viejo")) << e << " not written";
    }
    for (const char *e : c.viejos) EXPECT_EQ(informe_prueba::Contenido(Ruta(e)), QByteArray("viejo")) << e;
    for (const char *a : c.ausentes) EXPECT_FALSE(QFile::exists(Ruta(a))) << a;
}

INSTANTIATE_TEST_SUITE_P(Preview, GuardarPaginas, ::testing::ValuesIn(CasosPaginas),
                         [](const ::testing::TestParamInfo<CasoPaginas> &i) { return std::string(i.param.nombre); });

} // namespace
