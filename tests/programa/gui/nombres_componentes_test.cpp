// The component names of every form against its section of the shipped language file: the
// translation finds a component by its name alone, so a name that differs from the file's key
// leaves that caption untranslated. Every key of a section names a translatable component of its
// form and gives the caption the form is built with; every captioned component has its key.
#include "comun/fuentes.h"
#include "ventana_fixture.h"

#include "datos/gui/FormPref.h"
#include "datos/gui/MarcoDatos.h"
#include "informes/gui/Celda.h"
#include "informes/gui/ConfImp.h"
#include "informes/gui/Selecclip.h"
#include "informes/gui/Selecimp.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/gui/AnadirRecursos.h"
#include "intercambio/gui/DistriConex.h"
#include "intercambio/gui/FormAsistenteEntrarDatos.h"
#include "intercambio/gui/FormAsistenteExportar.h"
#include "intercambio/gui/FormAsistenteGenerar.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/gui/Planti.h"
#include "motor/controlgen.h"
#include "motor/gui/FormConfGenAv2.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/gui/Generar.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "principal/Modulo.h"
#include "programa/FormAcercade.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "programa/FormBuscar.h"
#include "programa/FormCambioIdioma.h"
#include "programa/FormCambioIdioma2.h"
#include "programa/FormEstados.h"
#include "programa/FormParaGen.h"
#include "programa/FormRespaldo.h"
#include "programa/TraducirForm.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/FormCambios.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/FormIntercambiar.h"
#include "soluciones/gui/FormPermutar.h"
#include "soluciones/gui/FormSelecAula.h"
#include "soluciones/gui/FormVerCambios.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <QAction>

namespace {

// By the source tree's root: tests run in folders of their own, wherever the program starts.
const std::string Archivo = RutaFuente("recursos/Castellano.IDI");

class NombresComponentes : public VentanaConModulo {
protected:
    // Every form the program translates, built as the program builds it, with its section.
    void ConCadaFormulario(const std::function<void(QWidget &)> &hacer)
    {
        TMainForm &v = AbrirConModulo();
        DatosCargados = 1;
        marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        hacer(v);
        ASSERT_NE(MarcoDatos.data(), nullptr);
        hacer(*MarcoDatos);
        ASSERT_NE(ListaMarcoSoluc[0].data(), nullptr);
        hacer(*ListaMarcoSoluc[0]);
        v.Componente<QAction>("MAsistenteEntrarDatos2")->trigger();
        ASSERT_NE(FormAsistenteEntrarDatos.data(), nullptr);
        hacer(*FormAsistenteEntrarDatos);

        TConfHorario conf = ConfHorarios[0];
        TTabla confGen;
        ASSERT_TRUE(CrearConfGenSiFalta(CarpetaTrabajo));
        confGen.SetDatabaseName(CarpetaTrabajo);
        confGen.SetTableName("confgen.DBF");
        confGen.Open();
        TControlGenerar control;
        std::vector<std::unique_ptr<QWidget>> f;
        f.emplace_back(new TFormAcercade);
        f.emplace_back(new TFormAnadirAulas);
        f.emplace_back(new TFormAnadirGrupo);
        f.emplace_back(new TFormAnadirProfes);
        f.emplace_back(new TFormAsistenteExportar);
        f.emplace_back(new TFormAsistenteFundirHorarios);
        f.emplace_back(new TFormAsistenteGenerar);
        f.emplace_back(new TFormAsistenteImportarDatos);
        f.emplace_back(new TFormBuscar);
        f.emplace_back(new TFormBuscarSesion);
        f.emplace_back(new TFormCambioIdioma);
        f.emplace_back(new TFormCambioIdioma2);
        f.emplace_back(new TFormCambios(nullptr, {}, {}));
        f.emplace_back(new TFormColor);
        f.emplace_back(new TFormColorNomAsg);
        f.emplace_back(new TFormConfCelda(conf, 0));
        f.emplace_back(new TFormConfGenAv2(nullptr, confGen));
        f.emplace_back(new TFormConfImp);
        f.emplace_back(new TFormDistriConex);
        f.emplace_back(new TFormEditarSesion1);
        f.emplace_back(new TFormEstados(CarpetaTrabajo, "anonimo"));
        f.emplace_back(new TFormGenerar(control));
        f.emplace_back(new TFormIncidencias(nullptr, CarpetaTrabajo));
        f.emplace_back(new TFormInfoSesion);
        f.emplace_back(new TFormInforme(nullptr, TVistaInforme{}, {}, {}));
        f.emplace_back(new TFormIntercambiar(nullptr));
        f.emplace_back(new TFormParaGen);
        f.emplace_back(new TFormPermutar(nullptr));
        f.emplace_back(new TFormPref);
        f.emplace_back(new TFormRespaldo);
        f.emplace_back(new TFormSelecAula(nullptr));
        f.emplace_back(new TFormSelecClip(0));
        f.emplace_back(new TFormSelecImprimir(0, &conf));
        f.emplace_back(new TFormVerCambios(nullptr));
        f.emplace_back(new TMarcoPlanti);
        for (const auto &w : f) hacer(*w);
    }
};

// Components whose caption shows data, set when the form fills in (the history's paths, counts,
// the language in use, the cell's elements); the file gives them no caption.
const std::map<std::string, std::set<std::string>> Dinamicos = {
    {"Menu", {"MHist1", "MHist2", "MHist3", "MHist4", "MHist5", "MHist01", "MHist02", "MHist03", "MHist04",
              "MHist05"}},
    {"Datos", {"LTotalHorasDepart2", "LNumProfDepart2", "LDepartDepart2"}},
    {"AsistenteEntrarDatos", {"LTexto"}},
    {"CambioIdioma2", {"labIdioma"}},
    {"AnadirGrupo", {"lnivelcur"}},
    {"ConfCelda", {"Elemento0", "Elemento1", "Elemento2", "Elemento3", "Elemento4", "Elemento5", "Elemento6",
                   "Elemento7", "Elemento8", "Elemento9"}},
    {"VerCambios", {"LNActual", "LNCombinaciones"}},
};

// Keys of a section that name no component: the data-entry wizard's step texts, read by key.
const std::map<std::string, std::set<std::string>> OtrasClaves = {
    {"AsistenteEntrarDatos", {"LTextoNomAsg", "LTextoProfes", "LTextoGrupos", "LTextoAulas", "LTextoDepart",
                              "LTextoAsig", "LTextoConex", "LTextoProfes2", "LTextoGrupos2", "LTextoAulas2"}},
};

const std::set<std::string> &De(const std::map<std::string, std::set<std::string>> &m, const std::string &s)
{
    static const std::set<std::string> ninguno;
    const auto it = m.find(s);
    return it == m.end() ? ninguno : it->second;
}

TEST_F(NombresComponentes, CadaFormularioConcuerdaConSuSeccionDelIdioma)
{
    ArchivoIni ini(Archivo);
    ASSERT_TRUE(ini.Existe());
    int formularios = 0;
    ConCadaFormulario([&](QWidget &form) {
        ++formularios;
        const std::string nombre = ACp1252(form.objectName());
        const std::string seccion = SeccionFormulario(nombre);
        SCOPED_TRACE(seccion);
        const std::vector<std::string> claves = ini.Claves(seccion);
        ASSERT_FALSE(claves.empty()) << "the language file has no section for " << nombre;
        std::map<std::string, QString> componentes;
        for (const ComponenteTraducible &c : ComponentesTraducibles(&form)) {
            const auto [it, nuevo] = componentes.emplace(c.nombre, c.titulo);
            // Two components of one name take one caption: only the same caption twice is sound.
            if (!nuevo) {
                EXPECT_EQ(it->second, c.titulo) << c.nombre << " names two components";
            }
        }
        // Every key names the form or a translatable component, and gives what it shows.
        for (const std::string &clave : claves) {
            const std::string valor = ini.LeerCadena(seccion, clave, "");
            if (clave == nombre) {
                EXPECT_EQ(ACp1252(form.windowTitle()), valor) << "the form's caption";
                continue;
            }
            if (De(OtrasClaves, seccion).count(clave)) continue;
            const auto it = componentes.find(clave);
            if (it == componentes.end()) {
                ADD_FAILURE() << clave << " names no translatable component of " << nombre;
                continue;
            }
            EXPECT_EQ(ACp1252(it->second), valor) << clave;
        }
        // Every component with a caption of its own has its key. A caption of two lines is
        // translated through the messages, which a section's one-line values cannot hold.
        for (const auto &[componente, titulo] : componentes) {
            if (titulo.isEmpty() || titulo.contains(QLatin1Char('\n')) || De(Dinamicos, seccion).count(componente))
                continue;
            EXPECT_TRUE(ini.ExisteClave(seccion, componente))
                << componente << " (\"" << ACp1252(titulo) << "\") has no key";
        }
    });
    EXPECT_EQ(formularios, 39);
}

} // namespace
