// The page set-up dialog of the list prints and one PDF of each list form, laid out in the
// program's own fonts and read back with poppler.

#include "informes/FormEstructura.h"
#include "informes/FormListas.h"
#include "informes/FormListasCuadros.h"
#include "informes/FormListasSesiones.h"
#include "informes/gui/ConfImp.h"

#include "datos/cruce.h"
#include "motor/incidencias.h"
#include "principal/campos.h"

#include "comun/carpeta_datos.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/poppler.h"
#include "informes/tablas_escuela.h"
#include "comun/escuela_puesta.h"
#include "plataforma/gui/exportadores.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/informessesiones.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace {

PreguntaConfImp Aceptar()
{
    return [] { return RespuestaConfImp{true, 0, 0}; };
}

FuenteInforme Rejilla()
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = 8;
    return f;
}

TEST(ConfImp, A3ApaisadoYLaSiguienteVezA4Vertical)
{
    std::vector<std::pair<int, int>> ofrecidos;
    GuionDialogos guion({[&ofrecidos](QWidget *w) {
                             auto *d = qobject_cast<TFormConfImp *>(w);
                             ASSERT_NE(d, nullptr);
                             EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimir en "));
                             ofrecidos.push_back({d->Papel(), d->Orientacion()});
                             Componente<QRadioButton>(*d, "RGPapel1")->click();
                             Componente<QToolButton>(*d, "fcImageBtn2")->click();   // the lying sheet
                             Componente<QPushButton>(*d, "BOK")->click();
                         },
                         [&ofrecidos](QWidget *w) {
                             auto *d = qobject_cast<TFormConfImp *>(w);
                             ASSERT_NE(d, nullptr);
                             ofrecidos.push_back({d->Papel(), d->Orientacion()});
                             Componente<QPushButton>(*d, "BitBtn1")->click();
                         }});
    const RespuestaConfImp a = PreguntarConfImp(nullptr);
    EXPECT_TRUE(a.Aceptada);
    EXPECT_EQ(a.Papel, 1);
    EXPECT_EQ(a.Orientacion, 1);
    const RespuestaConfImp b = PreguntarConfImp(nullptr);
    EXPECT_FALSE(b.Aceptada);
    EXPECT_EQ(ofrecidos, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
}

class ListasPdf : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        escuela::CrearEscuela();
        CargarTablasEscuela();
    }

    // The model saved as PDF and read back as text. A copy stays beside the test program, in
    // "artefactos", for a person to look at.
    QString Texto(const ModeloInforme &m)
    {
        QString error;
        EXPECT_TRUE(GuardarPdf(m, pdf_, &error)) << error.toStdString();
        const QString destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
        QDir().mkpath(destino);
        QString prueba = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString copia = QStringLiteral("%1/%2_%3.pdf").arg(destino, prueba.replace(u'/', u'_')).arg(++guardados_);
        QFile::remove(copia);
        QFile::copy(pdf_, copia);
        return TextoPdf(pdf_);
    }

    // One unplaced session, MAT on "Lunes (1)", in the "Sin colocar" report's table.
    void UnaSinColocar()
    {
        TTabla &r = dm_->TablaSinColocar;
        r.Open();
        r.Append();
        r.FieldByName("ASIG")->SetAsString("MAT");
        r.FieldByName("DIAHORA")->SetAsString("Lunes (1)");
        r.Post();
    }

    MedidorTextoQt medidor_;
    int guardados_ = 0;
    QString pdf_ = QString::fromStdString(carpeta_.Ruta() + "/lista.pdf");
};

TEST_F(ListasPdf, ListaDeAsignaturasEnA3Apaisado)
{
    dm_->TablaAsig.Open();
    TFormListas f(medidor_, FuenteLista::Asig, dm_->TablaAsig, [] { return RespuestaConfImp{true, 1, 1}; },
                  Rejilla());
    const QString t = Texto(f.QR.Preparar());
    for (const char *s : {"Lista de asignaturas", "SesionesCon", "NivelConFlex", "Seltavio A9", "MAT", "LUIS"})
        EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
    const QString info = Poppler("pdfinfo", {pdf_});
    EXPECT_TRUE(info.contains(QStringLiteral("1191 x 842 pts (A3)"))) << info.toStdString();
}

TEST_F(ListasPdf, EstructuraUnaPaginaPorProfesor)
{
    TFormEstructPr f(medidor_, FuenteLista::Prof, carpeta_.Ruta(), Aceptar());
    const QString t = Texto(f.QR.Preparar());
    EXPECT_TRUE(Poppler("pdfinfo", {pdf_}).contains(QStringLiteral("Pages:           3")));
    for (const char *s : {"Lista de profesores", "ANA", "Matem\xE1ticas", "Educaci\xF3n f\xEDsica", "ConFlex"})
        EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
}

TEST_F(ListasPdf, ConexionesInformesYCuadros)
{
    EscribirFila(carpeta_.Ruta(), "conex.dbf", {{"ABREV", "001"}});
    {
        TFormConexPrint f(medidor_, carpeta_.Ruta(), Aceptar());
        f.ActivarTablas();
        const QString t = Texto(f.QR.Preparar());
        f.DesactivarTablas();
        for (const char *s : {"Conexi\xF3nes", "Conexi\xF3n n\xBA:", "001", "EF", "ING"})
            EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
    }
    {
        UnaSinColocar();
        TFormListasd f(medidor_, claveinforme::SinColocar, true, Aceptar(), Rejilla());
        const QString t = Texto(f.QR.Preparar());
        for (const char *s : {"Sesiones sin colocar", "Dia (Hora)", "Lunes (1)"})
            EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
        // Each reassigned column's title reads on two lines, "Reasig" under its name, and no
        // title runs into its neighbour.
        const std::vector<PalabraPdf> palabras = PalabrasPdf(pdf_, 1);
        EXPECT_TRUE(PalabrasSolapadas(palabras).isEmpty()) << PalabrasSolapadas(palabras).join(u',').toStdString();
        std::vector<const PalabraPdf *> reasig;
        for (const PalabraPdf &p : palabras)
            if (p.texto == QStringLiteral("Reasig")) reasig.push_back(&p);
        ASSERT_EQ(reasig.size(), 3u);
        for (const PalabraPdf *r : reasig) {
            const auto encima = std::find_if(palabras.begin(), palabras.end(), [r](const PalabraPdf &p) {
                return std::abs(p.x0 - r->x0) < 1 && p.y1 <= r->y0 + 1 && p.y1 > r->y0 - 15;
            });
            ASSERT_NE(encima, palabras.end()) << r->x0;
            EXPECT_TRUE(QStringList({QStringLiteral("Prof."), QStringLiteral("Grup."), QStringLiteral("Aula")})
                            .contains(encima->texto)) << encima->texto.toStdString();
        }
    }
    {
        TTabla &r = dm_->TablaProfDisp;
        r.Open();
        r.Append();
        r.FieldByName("PROF")->SetAsString("ANA");
        r.FieldByName("NOMPROF")->SetAsString("Ana");
        r.Post();
        // Thirty day-hour columns need the page lying.
        TFormListasE f(medidor_, claveinforme::ProfDisp, [] { return RespuestaConfImp{true, 0, 1}; }, Rejilla());
        const QString t = Texto(f.QR.Preparar());
        for (const char *s : {"Disponibilidad de horas de profesores", "Nombre", "L1", "V6", "ANA"})
            EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
        EXPECT_FALSE(t.contains(QStringLiteral("V7")));
    }
}

// The two prints without a data set, over the smallest grid and cross table that show them.
TEST_F(ListasPdf, RecuentoYCuadroCruzado)
{
    class Resumen : public RejillaResumen {
    public:
        int ColCount() const override { return 2; }
        int RowCount() const override { return 3; }
        std::string Cells(int c, int f) const override
        {
            static const char *const t[3][2] = {{"Hora", "Lunes"}, {"1", "7"}, {"", ""}};
            return t[f][c];
        }
        int ColWidths(int c) const override { return c == 0 ? 40 : 60; }
    } resumen;
    {
        TFormListasb f(medidor_, resumen, Aceptar(), Rejilla());
        const QString t = Texto(f.QR.Preparar());
        for (const char *s : {"Recuento de preferencias", "Hora", "Lunes", "7"}) EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
    }
    {
        // A grid with the half-hour columns hidden: what they hold prints nowhere.
        class Medias : public RejillaResumen {
        public:
            int ColCount() const override { return 5; }
            int RowCount() const override { return 2; }
            std::string Cells(int c, int f) const override
            {
                static const char *const t[2][5] = {{"Hora", "Lunes", "", "Martes", ""}, {"1", "18/0", "1", "19/0", "1"}};
                return t[f][c];
            }
            int ColWidths(int c) const override { return c == 0 ? 40 : c % 2 == 0 ? 0 : 40; }
        } medias;
        TFormListasb f(medidor_, medias, Aceptar(), Rejilla());
        const QString t = Texto(f.QR.Preparar());
        QStringList palabras;
        for (const PalabraPdf &p : PalabrasPdf(pdf_, 1)) palabras << p.texto;
        EXPECT_TRUE(palabras.contains(QStringLiteral("18/0"))) << t.toStdString();
        EXPECT_TRUE(palabras.contains(QStringLiteral("19/0"))) << t.toStdString();
        EXPECT_FALSE(palabras.contains(QStringLiteral("119/0"))) << t.toStdString();
        EXPECT_EQ(palabras.count(QStringLiteral("1")), 1) << t.toStdString();
    }
    class Cuadro : public CuadroCruzado {
    public:
        char TipoFilas() const override { return 'G'; }
        char TipoColumnas() const override { return 'A'; }
        std::vector<int> Items(char tipo) const override
        {
            return tipo == 'G' ? std::vector<int>{escuela::G1A, escuela::G1B} : std::vector<int>{escuela::MAT};
        }
        int SesionDeCeldaPGA(int fila, int col) const override { return fila == 2 && col == 1 ? 1 : NINGUNO; }
    } cuadro;
    TFormListasc f(medidor_, cuadro, Aceptar(), Rejilla());
    const QString t = Texto(f.QR.Preparar());
    for (const char *s : {"Cuadro de profesores por grupo y asignatura", "1B", "MAT", "ANA"})
        EXPECT_TRUE(t.contains(DeCp1252(s))) << s;
}

// A school's connections listed one after another: a connection that would not fit in what is
// left of a page starts on the next one, so no page begins with lines under no connection's
// heading and no heading stays alone at the foot of a page.
TEST_F(ListasPdf, NingunaConexionQuedaPartidaEntrePaginas)
{
    ASSERT_TRUE(PonerEscuelaSintetica(2026, sintetica::Tamano::M));
    CargarTablasEscuela();
    CargarTablaConex();
    TFormConexPrint f(medidor_, carpeta_.Ruta(), Aceptar());
    f.ActivarTablas();
    const ModeloInforme m = f.QR.Preparar();
    const int conexiones = f.Table1.RecordCount();
    f.DesactivarTablas();
    ASSERT_GT(m.Paginas.size(), 1u);
    int cabeceras = 0;
    for (std::size_t p = 0; p < m.Paginas.size(); ++p) {
        std::string primera;
        for (const ElementoPagina &e : m.Paginas[p].Elementos)
            if (e.NombreBanda != "TitleBand1") {
                if (primera.empty()) primera = e.NombreBanda;
                if (e.NombreImprimible == "QRDBText1") ++cabeceras;
            }
        EXPECT_EQ(primera, "QRBand1") << "page " << p + 1 << " starts inside a connection";
    }
    EXPECT_EQ(cabeceras, conexiones);
    Texto(m);
}

// One session of a real school in the "Sin colocar" report, with its widest values: each reads
// whole in its column, clear of its neighbours, at the grid font's first size and at 12.
class ValoresSesiones : public ListasPdf, public ::testing::WithParamInterface<int> {};

TEST_P(ValoresSesiones, CadaValorSeLeeEnteroYAparte)
{
    const std::vector<std::pair<const char *, const char *>> valores = {
        {"NUM", "1234"},   {"ASIG", "MUS"},   {"PROF", "MU01"},   {"PROFR", "MA02"}, {"GRUP", "B1A"},
        {"GRUPR", "B2D"},  {"AULA", "MUS1"},  {"AULAR", "LAB2"},  {"SESION", "2.0"}, {"TIPO", "A"},
        {"CON", "029"},    {"CONFLEX", "028"}, {"NIVELCON", "6"}, {"DIAHORA", "Jueves (7.0)"}};
    TTabla &r = dm_->TablaSinColocar;
    r.Open();
    r.Append();
    for (const auto &[campo, valor] : valores) r.FieldByName(campo)->SetAsString(valor);
    r.Post();
    // The longest day name of the week in use, on a second row.
    r.Append();
    r.FieldByName("DIAHORA")->SetAsString("Mi\xE9rcoles (5.0)");
    r.Post();
    FuenteInforme fuente = Rejilla();
    fuente.Size = GetParam();
    TFormListasd f(medidor_, claveinforme::SinColocar, true, Aceptar(), fuente);
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_FALSE(m.Paginas.empty());
    const int derecha = m.Paginas.front().AnchoPixeles() - static_cast<int>(MmAPixeles(f.QR.Page.RightMargin) + 0.5);
    for (const ElementoPagina &e : m.Paginas.front().Elementos) {
        if (e.Tipo == TipoElemento::Figura) continue;
        for (const std::string &l : e.Lineas) {
            if (e.NombreBanda == "BandaDetalle") {
                EXPECT_LE(medidor_.Ancho(e.Fuente, l), e.Ancho) << "\"" << l << "\" is cut at its column's edge";
            }
            if (!l.empty()) {
                EXPECT_LE(e.X + std::min(e.Ancho, medidor_.Ancho(e.Fuente, l)), derecha)
                    << "\"" << l << "\" runs past the page's margin";
            }
        }
    }
    Texto(m);
    for (const char *entero : {"Mi\xE9rcoles (5.0)", "Jueves (7.0)"})
        EXPECT_TRUE(TextoPdf(pdf_).contains(DeCp1252(entero))) << entero;
    std::vector<PalabraPdf> fila;
    for (const PalabraPdf &p : PalabrasPdf(pdf_, 1))
        for (const auto &[campo, valor] : valores)
            if (DeCp1252(valor).split(u' ').contains(p.texto)) fila.push_back(p);
    EXPECT_TRUE(PalabrasSolapadas(fila).isEmpty()) << PalabrasSolapadas(fila).join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listas, ValoresSesiones, ::testing::Values(8, 12));

} // namespace

// --- Column titles whole and apart ----------------------------------------------------------

namespace {

// A list print laid out: the form (kept alive while its report is read) and its report.
struct ListaHecha {
    std::shared_ptr<void> forma;
    TInforme *informe = nullptr;
};

template <class F> ListaHecha Hecha(std::shared_ptr<F> f) { return {f, &f->QR}; }

// One list print: the band its column titles print on, and how it is built at a grid font
// (`rejilla` false: it prints in its own font, whatever the grid's).
struct CasoTitulos {
    const char *nombre;
    const char *banda;
    bool rejilla;
    std::function<ListaHecha(MedidorTexto &, const FuenteInforme &, const std::string &carpeta)> hacer;
};

void PrintTo(const CasoTitulos &c, std::ostream *o) { *o << c.nombre; }

// How the list of `fuente` is built from the data module's table `tabla`, opened.
std::function<ListaHecha(MedidorTexto &, const FuenteInforme &, const std::string &)>
ListaDeTabla(FuenteLista fuente, TTabla TDataMod::*tabla)
{
    return [fuente, tabla](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
        TTabla &t = DataMod->*tabla;
        t.Open();
        return Hecha(std::make_shared<TFormListas>(m, fuente, t, Aceptar(), f));
    };
}

// The list of one of the data module's tables, in the grid font.
CasoTitulos CasoTabla(const char *nombre, FuenteLista fuente, TTabla TDataMod::*tabla)
{
    return {nombre, "BandaTitulo", true, ListaDeTabla(fuente, tabla)};
}

class ResumenSemana : public RejillaResumen {
public:
    int ColCount() const override { return 6; }
    int RowCount() const override { return 2; }
    std::string Cells(int c, int f) const override
    {
        static const char *const t[2][6] = {{"Hora", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes"},
                                            {"1", "3/0", "2/1", "0/0", "1/1", "4/0"}};
        return t[f][c];
    }
    int ColWidths(int c) const override { return c == 0 ? 30 : 40; }
};

class CuadroGruposAsig : public CuadroCruzado {
public:
    char TipoFilas() const override { return 'G'; }
    char TipoColumnas() const override { return 'A'; }
    std::vector<int> Items(char tipo) const override
    {
        std::vector<int> r;
        for (int i = 0; i < (tipo == 'G' ? NumGrupos : NumNomAsig); ++i) r.push_back(i);
        return r;
    }
    int SesionDeCeldaPGA(int, int) const override { return NINGUNO; }
};

const std::vector<CasoTitulos> &CasosTitulos()
{
    static const std::vector<CasoTitulos> casos = {
        CasoTabla("NomAsig", FuenteLista::NomAsig, &TDataMod::TablaNomAsg),
        CasoTabla("Asig", FuenteLista::Asig, &TDataMod::TablaAsig),
        CasoTabla("AsigProf", FuenteLista::AsigProf, &TDataMod::TablaAsigProf),
        CasoTabla("Prof", FuenteLista::Prof, &TDataMod::TablaProf),
        CasoTabla("Grup", FuenteLista::Grup, &TDataMod::TablaGrup),
        CasoTabla("Aula", FuenteLista::Aula, &TDataMod::TablaAula),
        CasoTabla("Errores", FuenteLista::Errores, &TDataMod::TablaErrores),
        {"SinColocar", "BandaTitulo", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             return Hecha(std::make_shared<TFormListasd>(m, claveinforme::SinColocar, true, Aceptar(), f));
         }},
        {"InfoProf", "BandaTitulo", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             return Hecha(std::make_shared<TFormListasE>(m, claveinforme::InfoProf, Aceptar(), f));
         }},
        {"ProfDisp", "BandaTitulo", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             return Hecha(std::make_shared<TFormListasE>(m, claveinforme::ProfDisp, Aceptar(), f));
         }},
        {"Recuento", "BandaTitulo", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             static const ResumenSemana resumen;
             return Hecha(std::make_shared<TFormListasb>(m, resumen, Aceptar(), f));
         }},
        {"Cuadro", "BandaTitulo", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             static const CuadroGruposAsig cuadro;
             return Hecha(std::make_shared<TFormListasc>(m, cuadro, Aceptar(), f));
         }},
        {"EstructuraProf", "QRBand1", false,
         [](MedidorTexto &m, const FuenteInforme &, const std::string &carpeta) {
             return Hecha(std::make_shared<TFormEstructPr>(m, FuenteLista::Prof, carpeta, Aceptar()));
         }},
        {"EstructuraGrup", "QRBand1", false,
         [](MedidorTexto &m, const FuenteInforme &, const std::string &carpeta) {
             return Hecha(std::make_shared<TFormEstructPr>(m, FuenteLista::Grup, carpeta, Aceptar()));
         }},
        {"Conexiones", "QRBand1", false,
         [](MedidorTexto &m, const FuenteInforme &, const std::string &carpeta) {
             auto f = std::make_shared<TFormConexPrint>(m, carpeta, Aceptar());
             f->ActivarTablas();
             return Hecha(f);
         }},
    };
    return casos;
}

// Every list at every size of the tool bar's size box; the lists in their own font once.
std::vector<std::pair<CasoTitulos, int>> CasosPorTamano()
{
    std::vector<std::pair<CasoTitulos, int>> r;
    for (const CasoTitulos &c : CasosTitulos()) {
        if (!c.rejilla) {
            r.emplace_back(c, 8);
            continue;
        }
        for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) r.emplace_back(c, t);
    }
    return r;
}

class TitulosListas : public ListasPdf, public ::testing::WithParamInterface<std::pair<CasoTitulos, int>> {
protected:
    void SetUp() override
    {
        ListasPdf::SetUp();
        EscribirFila(carpeta_.Ruta(), "conex.dbf", {{"ABREV", "001"}});
        UnaSinColocar();
        TTabla &errores = dm_->TablaErrores;
        errores.Open();
        errores.Append();
        errores.FieldByName("TEXTO")->SetAsString("Falta el aula de la l\xEDnea 12 (MAT 1A)");
        errores.Post();
        for (TTabla *t : {&dm_->TablaInfoProf, &dm_->TablaProfDisp}) {
            t->Open();
            t->Append();
            t->FieldByName("PROF")->SetAsString("ANA");
            t->FieldByName("NOMPROF")->SetAsString("Ana");
            t->Post();
        }
    }
};


// The texts of the titles' band on the first page: each line fits its box, no two boxes
// overlap; then, in the PDF, each of their words reads whole and clear of the others.
TEST_P(TitulosListas, CadaTituloSeLeeEnteroYAparte)
{
    const auto &[caso, tamano] = GetParam();
    FuenteInforme fuente = Rejilla();
    fuente.Size = tamano;
    const ListaHecha lista = caso.hacer(medidor_, fuente, carpeta_.Ruta());
    const ModeloInforme m = lista.informe->Preparar();
    ASSERT_FALSE(m.Paginas.empty());
    std::vector<const ElementoPagina *> textos;
    QStringList palabrasTitulos;
    const ConfPagina &pagina = lista.informe->Page;
    const int derecha = m.Paginas.front().AnchoPixeles() - static_cast<int>(MmAPixeles(pagina.RightMargin) + 0.5);
    for (const ElementoPagina &e : m.Paginas.front().Elementos) {
        if (e.Tipo == TipoElemento::Figura || e.NombreBanda != caso.banda) continue;
        // Every title lies inside the page's margins, whatever the list's width.
        EXPECT_LE(e.X + e.Ancho, derecha) << "\"" << e.Lineas.front() << "\" runs past the right margin";
        for (const std::string &l : e.Lineas) {
            EXPECT_LE(medidor_.Ancho(e.Fuente, l), e.Ancho) << "\"" << l << "\" is cut";
            for (const QString &p : DeCp1252(l).split(u' ', Qt::SkipEmptyParts)) palabrasTitulos << p;
        }
        EXPECT_LE(e.AltoLinea * static_cast<int>(e.Lineas.size()), e.Alto) << e.Lineas.front();
        for (const ElementoPagina *o : textos) {
            const QRect a(e.X, e.Y, e.Ancho, e.Alto), b(o->X, o->Y, o->Ancho, o->Alto);
            EXPECT_FALSE(a.intersects(b)) << "\"" << e.Lineas.front() << "\" over \"" << o->Lineas.front() << "\"";
        }
        textos.push_back(&e);
    }
    ASSERT_GE(textos.size(), 2u);
    if (tamano != 8 && tamano != 12) return;
    ModeloInforme primera = m;
    primera.Paginas.resize(1);
    Texto(primera);
    std::vector<PalabraPdf> leidas;
    for (const PalabraPdf &p : PalabrasPdf(pdf_, 1))
        if (palabrasTitulos.contains(p.texto)) leidas.push_back(p);
    QStringList vistas;
    for (const PalabraPdf &p : leidas) vistas << p.texto;
    for (const QString &p : palabrasTitulos)
        EXPECT_TRUE(vistas.contains(p)) << p.toStdString() << " is not read whole";
    EXPECT_TRUE(PalabrasSolapadas(leidas).isEmpty()) << PalabrasSolapadas(leidas).join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listas, TitulosListas, ::testing::ValuesIn(CasosPorTamano()),
                         [](const ::testing::TestParamInfo<std::pair<CasoTitulos, int>> &i) {
                             return std::string(i.param.first.nombre) + "_" + std::to_string(i.param.second);
                         });

} // namespace

// --- Lists saved as spreadsheets -------------------------------------------------------------

namespace {

// The rows of a saved CSV or xlsx file as JSON, each cell as its reader gives it back: text as
// it is, a number in its shortest form ("1" for 1.0).
const char *LeerFilasGuardadas = R"(
import csv, json, sys
ruta = sys.argv[1]
filas = []
if ruta.endswith('.csv'):
    with open(ruta, newline='', encoding='utf-8') as f:
        filas = [fila for fila in csv.reader(f)]
else:
    import openpyxl
    for fila in openpyxl.load_workbook(ruta).active.iter_rows(values_only=True):
        filas.append(['' if v is None else v if isinstance(v, str) else repr(v) for v in fila])
print(json.dumps(filas, ensure_ascii=False))
)";

std::vector<QStringList> FilasGuardadas(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(LeerFilasGuardadas), ruta});
    p.waitForFinished(60000);
    const QByteArray salida = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::vector<QStringList> filas;
    for (const QJsonValue &f : QJsonDocument::fromJson(salida).array()) {
        QStringList celdas;
        for (const QJsonValue &c : f.toArray()) celdas << c.toString();
        filas.push_back(celdas);
    }
    return filas;
}

QString UnaCelda(const ElementoPagina &e)
{
    QStringList l;
    for (const std::string &s : e.Lineas) l << DeCp1252(s).trimmed();
    return l.join(u'\n');
}

// A column title as the page shows it, which of the titles of that text it is (from the left),
// and the value printed under it.
struct TituloYValor {
    QString titulo;
    int vez = 0;
    QString valor;
};

// The column titles of the list's first page, each with the text printed under it in the first
// row of values: the text whose box lies most under the title's, on the same line of the row (a
// list wider than the page prints its titles and each row on several lines). The titles come line
// by line, left to right.
std::vector<TituloYValor> TitulosYValores(const ModeloInforme &m, const char *banda)
{
    const std::vector<ElementoPagina> &el = m.Paginas.front().Elementos;
    auto texto = [](const ElementoPagina &e) { return e.Tipo != TipoElemento::Figura && !UnaCelda(e).isEmpty(); };
    // Per line of the row: the top of its titles (the lowest texts of the titles' band on that
    // line, under the page's heading) and of its values in the first row.
    std::map<int, int> arribaTitulos, arribaValores;
    for (const ElementoPagina &e : el)
        if (texto(e) && e.NombreBanda == banda)
            arribaTitulos[e.LineaFila] = std::max(arribaTitulos.try_emplace(e.LineaFila, e.Y).first->second, e.Y);
    int pieTitulos = -1;
    for (const auto &[linea, y] : arribaTitulos) pieTitulos = std::max(pieTitulos, y);
    // The first row's values lie above the first line of the second row.
    int primera = INT_MAX, segunda = INT_MAX;
    for (const ElementoPagina &e : el)
        if (texto(e) && e.NombreBanda != banda && e.Y > pieTitulos && e.LineaFila == 0) primera = std::min(primera, e.Y);
    for (const ElementoPagina &e : el)
        if (texto(e) && e.NombreBanda != banda && e.LineaFila == 0 && e.Y > primera) segunda = std::min(segunda, e.Y);
    for (const ElementoPagina &e : el)
        if (texto(e) && e.NombreBanda != banda && e.Y >= primera && e.Y < segunda)
            arribaValores[e.LineaFila] = std::min(arribaValores.try_emplace(e.LineaFila, e.Y).first->second, e.Y);
    auto solape = [](const ElementoPagina &a, const ElementoPagina &b) {
        return std::min(a.X + a.Ancho, b.X + b.Ancho) - std::max(a.X, b.X);
    };
    std::vector<const ElementoPagina *> titulos;
    for (const ElementoPagina &t : el)
        if (texto(t) && t.NombreBanda == banda && t.Y == arribaTitulos[t.LineaFila]) titulos.push_back(&t);
    std::stable_sort(titulos.begin(), titulos.end(),
                     [](auto *a, auto *b) { return std::tie(a->LineaFila, a->X) < std::tie(b->LineaFila, b->X); });
    std::vector<TituloYValor> r;
    std::map<QString, int> veces;
    for (const ElementoPagina *t : titulos) {
        const int vez = veces[UnaCelda(*t)]++;
        const auto valores = arribaValores.find(t->LineaFila);
        const ElementoPagina *mejor = nullptr;
        for (const ElementoPagina &v : el)
            if (valores != arribaValores.end() && texto(v) && v.LineaFila == t->LineaFila && v.Y == valores->second &&
                solape(*t, v) > 0 && (!mejor || solape(*t, v) > solape(*t, *mejor)))
                mejor = &v;
        if (mejor) r.push_back({UnaCelda(*t), vez, UnaCelda(*mejor)});
    }
    return r;
}

class ListasGuardadas : public TitulosListas {};

// Every list saved as CSV and as xlsx and read back: each title whole in one cell, the value
// printed under it in the same column of the next row, as the page shows it.
TEST_P(ListasGuardadas, CadaValorQuedaBajoSuTituloComoSeVe)
{
    const auto &[caso, tamano] = GetParam();
    {
        // A session of one hour written "1.0" and a teacher reassigned in the "Sin colocar" report.
        TTabla &r = dm_->TablaSinColocar;
        r.First();
        r.Edit();
        r.FieldByName("SESION")->SetAsString("1.0");
        r.FieldByName("PROFR")->SetAsString("EVA");
        r.FieldByName("CON")->SetAsString("007");
        r.Post();
    }
    FuenteInforme fuente = Rejilla();
    fuente.Size = tamano;
    const ListaHecha lista = caso.hacer(medidor_, fuente, carpeta_.Ruta());
    const ModeloInforme m = lista.informe->Preparar();
    ASSERT_FALSE(m.Paginas.empty());
    const std::vector<TituloYValor> pares = TitulosYValores(m, caso.banda);
    ASSERT_GE(pares.size(), 1u);
    const std::vector<FormatoGuardado> formatos = FormatosDocumento();
    for (const char *ext : {"csv", "xlsx"}) {
        SCOPED_TRACE(ext);
        const QString ruta = QString::fromStdString(carpeta_.Ruta() + "/lista.") + QLatin1String(ext);
        QString error;
        const FormatoGuardado *f = nullptr;
        for (const FormatoGuardado &g : formatos)
            if (g.Extension == QLatin1String(ext)) f = &g;
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->Guardar(m, ruta, &error)) << error.toStdString();
        const std::vector<QStringList> filas = FilasGuardadas(ruta);
        QString volcado;
        for (const QStringList &fl : filas) volcado += u'[' + fl.join(QStringLiteral("|")) + QStringLiteral("]\n");
        // The row of the titles: the first that holds the first title.
        std::size_t ft = 0;
        while (ft < filas.size() && !filas[ft].contains(pares.front().titulo)) ++ft;
        ASSERT_LT(ft + 1, filas.size()) << "\"" << pares.front().titulo.toStdString() << "\" not found in\n"
                                        << volcado.toStdString();
        for (const TituloYValor &p : pares) {
            qsizetype c = -1;
            for (int v = 0; v <= p.vez; ++v) c = filas[ft].indexOf(p.titulo, c + 1);
            EXPECT_GE(c, 0) << "title \"" << p.titulo.toStdString() << "\" not whole in one cell of\n"
                            << volcado.toStdString();
            if (c < 0) continue;
            EXPECT_EQ(filas[ft + 1].value(c), p.valor) << "under \"" << p.titulo.toStdString() << "\" in\n"
                                                       << volcado.toStdString();
        }
    }
}

// The cross table with a teacher in one cell, so that a value lies under a title.
class CuadroConUnProfesor : public CuadroGruposAsig {
public:
    int SesionDeCeldaPGA(int fila, int col) const override { return fila == 1 && col == 1 ? 1 : NINGUNO; }
};

INSTANTIATE_TEST_SUITE_P(Listas, ListasGuardadas, ::testing::ValuesIn([] {
                             std::vector<std::pair<CasoTitulos, int>> r;
                             for (CasoTitulos c : CasosTitulos()) {
                                 if (std::string_view(c.nombre) == "Cuadro")
                                     c.hacer = [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
                                         static const CuadroConUnProfesor cuadro;
                                         return Hecha(std::make_shared<TFormListasc>(m, cuadro, Aceptar(), f));
                                     };
                                 for (int t : {8, 12})
                                     if (c.rejilla || t == 8) r.emplace_back(c, t);
                             }
                             return r;
                         }()),
                         [](const ::testing::TestParamInfo<std::pair<CasoTitulos, int>> &i) {
                             return std::string(i.param.first.nombre) + "_" + std::to_string(i.param.second);
                         });

} // namespace

// --- Every column of every list on paper ------------------------------------------------------

namespace {

// The words of every page of a PDF, as pdftotext finds them.
QStringList PalabrasDelPdf(const QString &pdf)
{
    const QString html = Poppler("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression palabra(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    QStringList r;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        QString t = it.next().captured(1);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        r << t;
    }
    return r;
}

// What the screen shows of a list: its column titles and every value under them (cp1252).
struct Pantalla {
    std::vector<std::string> titulos, valores;
};

// One list print over a generated school, and what the screen shows of it.
struct CasoEntera {
    const char *nombre;
    bool rejilla;       // printed in the grid font (else in its own font, at one size)
    std::function<ListaHecha(MedidorTexto &, const FuenteInforme &, const std::string &carpeta)> hacer;
    std::function<Pantalla(const ListaHecha &)> pantalla;
};

void PrintTo(const CasoEntera &c, std::ostream *o) { *o << c.nombre; }

// The values of every field a list's detail texts print, walked over their table.
std::vector<std::string> ValoresDeCampos(const TInforme &informe)
{
    std::vector<std::string> r;
    const TBanda *detalle = informe.Banda(TipoBanda::Detalle);
    for (const auto &p : detalle->Imprimibles()) {
        const auto *d = dynamic_cast<const TTextoDato *>(p.get());
        if (!d || !d->DataSet || !d->DataSet->Active()) continue;
        for (d->DataSet->First(); !d->DataSet->Eof(); d->DataSet->Next())
            if (const TCampo *c = d->DataSet->FindField(d->DataField)) r.push_back(c->AsString());
    }
    return r;
}

CasoEntera CasoTablaEntera(const char *nombre, FuenteLista fuente, TTabla TDataMod::*tabla)
{
    return {nombre, true, ListaDeTabla(fuente, tabla),
            [](const ListaHecha &l) {
                return Pantalla{static_cast<TFormListas *>(l.forma.get())->Titulos, ValoresDeCampos(*l.informe)};
            }};
}

CasoEntera CasoInformeProf(const char *nombre, std::string_view clave)
{
    return {nombre, true,
            [clave](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
                return Hecha(std::make_shared<TFormListasE>(m, clave, Aceptar(), f));
            },
            [](const ListaHecha &l) {
                return Pantalla{static_cast<TFormListasE *>(l.forma.get())->TitulosColumnas,
                                ValoresDeCampos(*l.informe)};
            }};
}

// The incidents table as the incidents dialog opens it, and its list.
struct IncidenciasImpresas {
    TTabla tabla;
    std::shared_ptr<TFormListas> form;
};

// The data frame's cross table over the school: teachers by groups.
class CuadroEscuela : public CuadroCruzado {
public:
    CuadroEscuela()
    {
        pga.ItemsAsigPGA = IdsDeTabla(DataMod->TablaNomAsg, MaxNomAsig);
        pga.ItemsProfPGA = IdsDeTabla(DataMod->TablaProf, MaxProfes);
        pga.ItemsGrupPGA = IdsDeTabla(DataMod->TablaGrup, MaxGrupos);
        pga.LlenarPGA();
    }
    char TipoFilas() const override { return pga.TipoFilasPGA; }
    char TipoColumnas() const override { return pga.TipoColumnasPGA; }
    std::vector<int> Items(char tipo) const override { return pga.Items(tipo); }
    int SesionDeCeldaPGA(int fila, int col) const override { return pga.SesionDeCeldaPGA(fila, col); }
    CuadroPGA pga;
};

// The preference summary of a week of 5 days by 8 hours, each day its count column and its
// half-hour column hidden, as the data frame fills it.
class ResumenLargo : public RejillaResumen {
public:
    int ColCount() const override { return 1 + 5 * 8 * 2; }
    int RowCount() const override { return 4; }
    std::string Cells(int c, int f) const override
    {
        if (c == 0) return f == 0 ? "Hora" : std::to_string(f);
        const int d = (c - 1) / 16, h = (c - 1) / 2 % 8;
        if (f == 0) return std::string(1, "LMXJV"[d]) + std::to_string(h + 1);
        return std::to_string(d + f) + "/" + std::to_string(h);
    }
    int ColWidths(int c) const override { return c > 0 && c % 2 == 0 ? 0 : 40; }
};

const std::vector<CasoEntera> &CasosEnteros()
{
    static const std::vector<CasoEntera> casos = {
        CasoTablaEntera("NomAsig", FuenteLista::NomAsig, &TDataMod::TablaNomAsg),
        CasoTablaEntera("Asig", FuenteLista::Asig, &TDataMod::TablaAsig),
        CasoTablaEntera("AsigProf", FuenteLista::AsigProf, &TDataMod::TablaAsigProf),
        CasoTablaEntera("Prof", FuenteLista::Prof, &TDataMod::TablaProf),
        CasoTablaEntera("Grup", FuenteLista::Grup, &TDataMod::TablaGrup),
        CasoTablaEntera("Aula", FuenteLista::Aula, &TDataMod::TablaAula),
        CasoTablaEntera("Errores", FuenteLista::Errores, &TDataMod::TablaErrores),
        {"Incidencias", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &carpeta) {
             auto i = std::make_shared<IncidenciasImpresas>();
             i->tabla.SetDatabaseName(carpeta);
             i->tabla.SetTableName(EsquemaIncidencias().archivo);
             i->tabla.CamposPersistentes = {{campo::TEXTO, "Advertencias", 200, true}};
             i->tabla.Open();
             i->form = std::make_shared<TFormListas>(m, FuenteLista::Incidencias, i->tabla, Aceptar(), f);
             return ListaHecha{i, &i->form->QR};
         },
         [](const ListaHecha &l) {
             return Pantalla{static_cast<IncidenciasImpresas *>(l.forma.get())->form->Titulos,
                             ValoresDeCampos(*l.informe)};
         }},
        CasoInformeProf("InfoProf", claveinforme::InfoProf),
        CasoInformeProf("ProfDisp", claveinforme::ProfDisp),
        {"Recuento", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             static const ResumenLargo resumen;
             return Hecha(std::make_shared<TFormListasb>(m, resumen, Aceptar(), f));
         },
         [](const ListaHecha &) {
             const ResumenLargo r;
             Pantalla p;
             for (int c = 0; c < r.ColCount(); ++c)
                 if (r.ColWidths(c) > 0) {
                     p.titulos.push_back(r.Cells(c, 0));
                     for (int f = 1; f < r.RowCount(); ++f) p.valores.push_back(r.Cells(c, f));
                 }
             return p;
         }},
        {"Cuadro", true,
         [](MedidorTexto &m, const FuenteInforme &f, const std::string &) {
             auto cuadro = std::make_shared<CuadroEscuela>();
             auto form = std::make_shared<TFormListasc>(m, *cuadro, Aceptar(), f);
             ListaHecha l = Hecha(form);
             l.forma = std::make_shared<std::pair<std::shared_ptr<CuadroEscuela>, std::shared_ptr<TFormListasc>>>(
                 cuadro, form);
             return l;
         },
         [](const ListaHecha &) {
             const CuadroEscuela c;
             Pantalla p;
             for (int col = 1; col <= c.pga.NumColumnas(); ++col) p.titulos.push_back(c.pga.AbrevColumna(col));
             for (int fila = 1; fila <= c.pga.NumFilas(); ++fila) {
                 p.valores.push_back(c.pga.AbrevFila(fila));
                 for (int col = 1; col <= c.pga.NumColumnas(); ++col) p.valores.push_back(c.pga.TextoCelda(fila, col));
             }
             return p;
         }},
        {"EstructuraProf", false,
         [](MedidorTexto &m, const FuenteInforme &, const std::string &carpeta) {
             return Hecha(std::make_shared<TFormEstructPr>(m, FuenteLista::Prof, carpeta, Aceptar()));
         },
         [](const ListaHecha &) { return Pantalla{}; }},
        {"Conexiones", false,
         [](MedidorTexto &m, const FuenteInforme &, const std::string &carpeta) {
             auto f = std::make_shared<TFormConexPrint>(m, carpeta, Aceptar());
             f->ActivarTablas();
             return Hecha(f);
         },
         [](const ListaHecha &) { return Pantalla{}; }},
    };
    return casos;
}

std::vector<std::pair<CasoEntera, int>> CasosEnterosPorTamano()
{
    std::vector<std::pair<CasoEntera, int>> r;
    for (const CasoEntera &c : CasosEnteros())
        for (int t : c.rejilla ? std::vector<int>{8, 12} : std::vector<int>{8}) r.emplace_back(c, t);
    return r;
}

// A generated school of the middle size with its solution, its report tabs filled, two error
// rows and two incidents, one of them longer than a line of the page.
class ListasEnteras : public ListasPdf, public ::testing::WithParamInterface<std::pair<CasoEntera, int>> {
protected:
    void SetUp() override
    {
        ListasPdf::SetUp();
        ASSERT_TRUE(PonerEscuelaSintetica(2026, sintetica::Tamano::M));
        CargarTablasEscuela();
        CargarTablaConex();
        for (std::string_view clave : {claveinforme::InfoProf, claveinforme::ProfDisp})
            ASSERT_TRUE(RellenarInforme(clave));
        TitulosInformesTablas();
        TTabla &errores = dm_->TablaErrores;
        errores.Open();
        for (const char *texto : {"Falta el aula de la l\xEDnea 12 (MAT 1A)",
                                  "El profesor MA02 tiene m\xE1s horas que las que permite su m\xE1ximo diario en "
                                  "el d\xED" "a Jueves y la sesi\xF3n de la l\xEDnea 345 no cabe en su semana"}) {
            errores.Append();
            errores.FieldByName("TEXTO")->SetAsString(texto);
            errores.FieldByName("TABLA")->SetAsString("Asignaturas");
            errores.Post();
        }
        VaciarIncidencias();
        AnotarIncidencia(0, "No se pudo colocar");
        AnotarIncidencia(1, std::string("La sesi\xF3n de MAT en 1A con MA02 no encuentra hueco: ") +
                                "el grupo tiene prohibidas las dos primeras horas del lunes, el profesor no "
                                "puede el martes ni el jueves y el aula LAB2 est\xE1 ocupada el resto de la "
                                "semana por las sesiones de f\xEDsica y qu\xEDmica de segundo");
        EscribirIncidencias(carpeta_.Ruta());
    }
    void TearDown() override
    {
        VaciarIncidencias();
        ListasPdf::TearDown();
    }
};

// Printed on A4 upright: every text lies between the margins and reads whole in its box, no band
// is cut at the page's foot, and every column title and every value the screen shows is a word
// of the PDF.
TEST_P(ListasEnteras, CadaColumnaYCadaValorEnElPapel)
{
    const auto &[caso, tamano] = GetParam();
    FuenteInforme fuente = Rejilla();
    fuente.Size = tamano;
    const ListaHecha lista = caso.hacer(medidor_, fuente, carpeta_.Ruta());
    const ModeloInforme m = lista.informe->Preparar();
    ASSERT_FALSE(m.Paginas.empty());
    EXPECT_EQ(m.Recortada, "");
    const ConfPagina &conf = lista.informe->Page;
    const int izquierda = static_cast<int>(MmAPixeles(conf.LeftMargin) + 0.5);
    int fuera = 0, cortados = 0;
    for (const PaginaInforme &p : m.Paginas) {
        const int derecha = p.AnchoPixeles() - static_cast<int>(MmAPixeles(conf.RightMargin) + 0.5);
        for (const ElementoPagina &e : p.Elementos) {
            if (e.Tipo == TipoElemento::Figura || e.Lineas.empty()) continue;
            if ((e.X < izquierda || e.X + e.Ancho > derecha) && fuera++ < 5)
                ADD_FAILURE() << "\"" << e.Lineas.front() << "\" lies past the margins, at " << e.X << " + " << e.Ancho;
            for (const std::string &l : e.Lineas)
                if (medidor_.Ancho(e.Fuente, l) > e.Ancho && cortados++ < 5)
                    ADD_FAILURE() << "\"" << l << "\" is cut at its box";
        }
    }
    EXPECT_EQ(fuera, 0);
    EXPECT_EQ(cortados, 0);

    const Pantalla pantalla = caso.pantalla(lista);
    Texto(m);
    const QStringList leidas = PalabrasDelPdf(pdf_);
    const QSet<QString> enPapel(leidas.begin(), leidas.end());
    int faltan = 0;
    for (const auto *lista : {&pantalla.titulos, &pantalla.valores})
        for (const std::string &texto : *lista)
            for (const QString &p : DeCp1252(texto).split(u' ', Qt::SkipEmptyParts))
                if (!enPapel.contains(p) && faltan++ < 5) ADD_FAILURE() << p.toStdString() << " is not on paper";
    EXPECT_EQ(faltan, 0);
}

INSTANTIATE_TEST_SUITE_P(Listas, ListasEnteras, ::testing::ValuesIn(CasosEnterosPorTamano()),
                         [](const ::testing::TestParamInfo<std::pair<CasoEntera, int>> &i) {
                             return std::string(i.param.first.nombre) + "_" + std::to_string(i.param.second);
                         });

} // namespace
