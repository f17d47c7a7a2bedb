// The table list: the columns and titles each source prints, the page set-up answered or not,
// the rows laid out from the table in its order, and the table's row given back afterwards.

#include "informes/FormListas.h"

#include "comun/carpeta_datos.h"
#include "comun/medidor_fijo.h"
#include "informes/tablas_escuela.h"
#include "motor/incidencias.h"
#include "plataforma/esquema.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

PreguntaConfImp Respuesta(bool aceptada, int papel = 0, int orientacion = 0)
{
    return [=] { return RespuestaConfImp{aceptada, papel, orientacion}; };
}

FuenteInforme Rejilla()
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = 9;   // "O" is 6 pixels wide in the fixed measure
    return f;
}

class FormListasPrueba : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        escuela::CrearEscuela();
        CargarTablasEscuela();
    }

    TTabla &TablaDe(FuenteLista f)
    {
        TDataMod &d = *dm_;
        TTabla *t = nullptr;
        switch (f) {
        case FuenteLista::NomAsig: t = &d.TablaNomAsg; break;
        case FuenteLista::Asig: t = &d.TablaAsig; break;
        case FuenteLista::AsigProf: t = &d.TablaAsigProf; break;
        case FuenteLista::Prof: t = &d.TablaProf; break;
        case FuenteLista::Grup: t = &d.TablaGrup; break;
        case FuenteLista::Aula: t = &d.TablaAula; break;
        case FuenteLista::Errores: t = &d.TablaErrores; break;
        case FuenteLista::Incidencias: t = &incidencias_; break;
        }
        if (f == FuenteLista::Incidencias && !incidencias_.Active()) {
            PrepararTabla(incidencias_, carpeta_.Ruta(), EsquemaIncidencias());
            incidencias_.CreateTable();
            incidencias_.CamposPersistentes = {{"TEXTO", "Advertencias", 200, true}};
        }
        if (!t->Active()) t->Open();
        return *t;
    }

    MedidorFijo medidor_;
    TTabla incidencias_;
};

struct CasoColumnas {
    FuenteLista fuente;
    std::vector<std::pair<std::string, int>> columnas;   // title, width in characters
};

std::vector<std::pair<std::string, int>> ProfesYGrupos(int k)
{
    std::vector<std::pair<std::string, int>> r;
    for (int i = 0; i < k; ++i) {
        r.push_back({"Prof", 6});
        r.push_back({"NGr", 3});
    }
    return r;
}

std::vector<CasoColumnas> Casos()
{
    std::vector<std::pair<std::string, int>> asigProf = {{"N\xBA", 3}, {"Asig.", 7}, {"Nivel", 7}, {"Curso", 5}};
    for (auto &c : ProfesYGrupos(10)) asigProf.push_back(c);
    asigProf.push_back({"N2", 6});
    asigProf.push_back({"ID", 6});
    return {
        {FuenteLista::Incidencias, {{"Advertencias", 200}}},
        {FuenteLista::Errores, {{"TEXTO", 122}, {"TABLA", 20}, {"LINEA", 6}, {"ITEM", 6}}},
        {FuenteLista::NomAsig,
         {{"N\xBA", 4}, {"Abrev", 5}, {"Abrev.larga", 8}, {"Nombre", 39}, {"Pond.", 5}, {"Activ", 5}, {"N2", 6}}},
        {FuenteLista::Asig,
         {{"N\xBA", 4}, {"Asig.", 6}, {"Grupo", 6}, {"Prof.", 6}, {"Aula", 6}, {"Activ", 4}, {"Edif", 3},
          {"Alum", 4}, {"Horas", 3}, {"Sesiones", 8}, {"Tipo", 4}, {"Conex", 4}, {"SesionesCon", 8},
          {"ConexFlex", 3}, {"NivelConFlex", 4}}},
        {FuenteLista::AsigProf, asigProf},
        {FuenteLista::Prof,
         {{"Abrev", 4}, {"Nombre", 40}, {"MaxHDia", 10}, {"MinHDia", 10}, {"Preferencias", 30}, {"N\xBA", 6},
          {"DEPART", 40}}},
        {FuenteLista::Grup,
         {{"Abrev", 4}, {"Turno", 4}, {"Nivel", 5}, {"Curso", 4}, {"Grupo", 4}, {"MaxAlum", 10},
          {"Preferencias", 30}, {"N\xBA", 6}, {"DESCRIP", 40}}},
        {FuenteLista::Aula,
         {{"Abrev", 4}, {"Nombre", 40}, {"MaxAlum", 10}, {"Preferencias", 30}, {"N\xBA", 6}, {"Edif", 3}}},
    };
}

TEST_F(FormListasPrueba, CadaFuenteDaSusColumnasYTitulos)
{
    for (const CasoColumnas &caso : Casos()) {
        SCOPED_TRACE(static_cast<int>(caso.fuente));
        TTabla &t = TablaDe(caso.fuente);
        TFormListas f(medidor_, caso.fuente, t, Respuesta(true), Rejilla());
        std::vector<std::pair<std::string, int>> hechas;
        for (std::size_t i = 0; i < f.Titulos.size(); ++i) hechas.push_back({f.Titulos[i], f.Anchos[i]});
        EXPECT_EQ(hechas, caso.columnas);
        // Title and field share their left and width; each column starts where the last ended
        // and holds its field's characters and its whole title with a gap after it.
        int x = 5;
        int columna = 0;
        for (const auto &p : f.BandaTitulo->Imprimibles()) {
            if (!p->Name.empty()) continue;   // the header's own labels
            const auto &[titulo, caracteres] = caso.columnas[columna];
            EXPECT_EQ(p->Left, x);
            EXPECT_EQ(p->Width, std::max(caracteres * 6, static_cast<int>(titulo.size()) * 6 + 4)) << titulo;
            EXPECT_EQ(p->Top, 75 - f.H - 2);
            x += p->Width;
            ++columna;
        }
        EXPECT_EQ(columna, static_cast<int>(caso.columnas.size()));
    }
}

TEST_F(FormListasPrueba, LasEntidadesNoImprimenMarcasNiIdDeLaSemana)
{
    for (FuenteLista fuente : {FuenteLista::Prof, FuenteLista::Grup, FuenteLista::Aula}) {
        TFormListas f(medidor_, fuente, TablaDe(fuente), Respuesta(true), Rejilla());
        for (const auto &p : f.BandaDetalle->Imprimibles()) {
            const auto *d = dynamic_cast<const TTextoDato *>(p.get());
            ASSERT_NE(d, nullptr);
            EXPECT_NE(d->DataField, "CUAD1");
            EXPECT_NE(d->DataField, "CUAD2");
            EXPECT_NE(d->DataField, "ID");
        }
    }
}

TEST_F(FormListasPrueba, LaPrimeraTildeDelTituloSeQuitaSinBlanco)
{
    TTabla &t = TablaDe(FuenteLista::Errores);
    t.FieldByName("TABLA")->DisplayLabel = "Ta~bla~de";
    t.FieldByName("ITEM")->DisplayLabel = "~Item";
    TFormListas f(medidor_, FuenteLista::Errores, t, Respuesta(true), Rejilla());
    EXPECT_EQ(f.Titulos[1], "Tabla~de");
    EXPECT_EQ(f.Titulos[3], "Item");
    EXPECT_EQ(TituloColumnaLista("OTRO", "sin tilde"), "sin tilde");
}

TEST_F(FormListasPrueba, LaPaginaElegidaSeAplicaYCancelarDejaTagACero)
{
    struct Caso {
        RespuestaConfImp r;
        int tag;
        TPapel papel;
        TOrientacion orientacion;
    };
    const Caso casos[] = {
        {{true, 1, 1}, 1, TPapel::A3, TOrientacion::Apaisada},
        {{true, 0, 0}, 1, TPapel::A4, TOrientacion::Vertical},
        {{false, 1, 1}, 0, TPapel::A3, TOrientacion::Apaisada},
        {{false, 0, 0}, 0, TPapel::A4, TOrientacion::Vertical},
    };
    for (const Caso &c : casos) {
        TFormListas f(medidor_, FuenteLista::NomAsig, TablaDe(FuenteLista::NomAsig), [&c] { return c.r; }, Rejilla());
        EXPECT_EQ(f.Tag, c.tag);
        EXPECT_EQ(f.QR.Page.PaperSize, c.papel);
        EXPECT_EQ(f.QR.Page.Orientation, c.orientacion);
        EXPECT_EQ(f.QR.Page.LeftMargin, 10);
        EXPECT_EQ(f.QR.Page.BottomMargin, 10);
        EXPECT_EQ(f.QR.Page.Columns, 1);
    }
    // Nobody to ask: nothing to preview.
    TFormListas sin(medidor_, FuenteLista::NomAsig, TablaDe(FuenteLista::NomAsig), nullptr, Rejilla());
    EXPECT_EQ(sin.Tag, 0);
}

TEST_F(FormListasPrueba, ImprimeCadaFilaEnElOrdenDeLaTablaYVuelveASuFila)
{
    TTabla &t = TablaDe(FuenteLista::NomAsig);
    t.SetIndexName("ABREV");
    const int filas = t.RecordCount();
    ASSERT_GE(filas, 3);
    std::vector<std::string> abreviaturas;
    for (t.First(); !t.Eof(); t.Next()) abreviaturas.push_back(t.FieldByName("ABREV")->AsString());

    for (int fila : {2, filas}) {
        SCOPED_TRACE(fila);
        t.SetRecNo(fila);
        const std::string actual = t.FieldByName("ABREV")->AsString();
        {
            TFormListas f(medidor_, FuenteLista::NomAsig, t, Respuesta(true), Rejilla());
            EXPECT_TRUE(t.ControlsDisabled());
            const ModeloInforme m = f.QR.Preparar();
            ASSERT_EQ(m.Paginas.size(), 1u);
            std::vector<std::string> impresas;
            for (const ElementoPagina &e : m.Paginas[0].Elementos)
                if (e.NombreImprimible == "ABREV") impresas.push_back(e.Lineas.at(0));
            EXPECT_EQ(impresas, abreviaturas);
            t.Last();   // whatever moved the table meanwhile
        }
        EXPECT_FALSE(t.ControlsDisabled());
        EXPECT_EQ(t.RecNo(), fila);
        EXPECT_EQ(t.FieldByName("ABREV")->AsString(), actual);
    }
}

TEST_F(FormListasPrueba, UnaTablaVaciaNoTienePaginasYLaCabeceraLlevaElTitulo)
{
    TTabla &t = TablaDe(FuenteLista::Errores);
    {
        TFormListas f(medidor_, FuenteLista::Errores, t, Respuesta(true), Rejilla());
        EXPECT_TRUE(f.QR.Preparar().Vacio());
        EXPECT_EQ(f.LabelTitulo->Caption, "Errores");
        EXPECT_EQ(f.QRLabel7->Caption, "Seltavio A9");
        EXPECT_EQ(f.LabelTitulo->Font.Size, 8);
        EXPECT_TRUE(f.LabelTitulo->Font.Bold);
    }
    TFormListas f(medidor_, FuenteLista::Prof, TablaDe(FuenteLista::Prof), Respuesta(true), Rejilla());
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_FALSE(m.Vacio());
    EXPECT_EQ(m.Paginas[0].Elementos.front().Lineas.at(0), "Lista de profesores");
}

} // namespace
