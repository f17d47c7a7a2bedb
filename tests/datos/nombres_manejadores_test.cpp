// The handlers of the data frame, its pages and its edit pipeline, and of the templates window,
// keep their handler names: the component's name and its event, as the language file names the
// components. A reader looking for what a page does when shown, what a button does or which step
// stores a typed line finds it by that name. Each name is looked for as a definition
// (`Class::Name(` starting a line) in the sources of the data layer and of the interchange layer.
#include "comun/fuentes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Manejador {
    const char *clase, *nombre;
};

// By the class that answers each one today.
const Manejador Manejadores[] = {
    // The frame.
    {"TMarcoDatos", "PageControlChange"},
    {"TMarcoDatos", "PageControlChanging"},
    {"TMarcoDatos", "PageControlEnter"},
    {"TMarcoDatos", "PageControlExit"},
    {"TMarcoDatos", "SplitErroresResize"},
    {"TMarcoDatos", "gridErroresDblClick"},
    {"TMarcoDatos", "gridErroresEnter"},
    {"TMarcoDatos", "wwDBEditSesionesKeyPress"},
    {"TMarcoDatos", "DataSourceNomAsgDataChange"},
    {"TMarcoDatos", "DataSourceProfDataChange"},
    {"TMarcoDatos", "DataSourceGrupDataChange"},
    {"TMarcoDatos", "DataSourceAulaDataChange"},
    {"TMarcoDatos", "DBGridAsigDepartEnter"},
    {"TMarcoDatos", "DBGridAsigDepartExit"},
    {"TMarcoDatos", "wwDBLookupComboDlgNomAsgEnter"},
    {"TMarcoDatos", "wwDBLookupComboDlgNomAsg2Enter"},
    {"TMarcoDatos", "wwDBLookupComboDlgNomActivEnter"},
    {"TMarcoDatos", "wwDBLookupComboDlgGruposExit"},
    {"TMarcoDatos", "wwDBLookupComboDlgProfes3Enter"},
    // The pages.
    {"TPaginaNomAsg", "TabNomAsgShow"},
    {"TPaginaNomAsg", "TabNomAsgExit"},
    {"TPaginaRecurso", "wwDBNavigatorClick"},
    {"TPaginaProfes", "TabProfesShow"},
    {"TPaginaProfes", "BOrdenarProfClick"},
    {"TPaginaProfes", "BAnadirProfesClick"},
    {"TPaginaProfes", "wwDBNavigator1InsertClick"},
    {"TPaginaGrupos", "TabGruposShow"},
    {"TPaginaGrupos", "BOrdenarGruposClick"},
    {"TPaginaGrupos", "BAnadirGrupoClick"},
    {"TPaginaGrupos", "wwNavButton7Click"},
    {"TPaginaAulas", "TabAulasShow"},
    {"TPaginaAulas", "BOrdenarAulasClick"},
    {"TPaginaAulas", "BAnadirAulasClick"},
    {"TPaginaAulas", "wwNavButton21Click"},
    {"TPaginaDepart", "TabDepartShow"},
    {"TPaginaDepart", "DataSourceDepartDataChange"},
    {"TPaginaDepart", "DataSourceAsigDepartDataChange"},
    {"TPaginaPGA", "TabPGAShow"},
    {"TPaginaPGA", "TabPGAExit"},
    {"TPaginaAsig", "TabAsigShow"},
    {"TPaginaAsig", "DBGridAsigEnter"},
    {"TPaginaAsig", "DBGridAsigExit"},
    {"TPaginaAsigProf", "TabAsigProfShow"},
    {"TPaginaAsigProf", "TabAsigProfEnter"},
    {"TPaginaAsigProf", "wwDBLookupComboDlgProfes2Enter"},
    {"TPaginaConex", "TabConexShow"},
    {"TPaginaConex", "DBGridConexFieldChanged"},
    {"TPaginaResPref", "TabResPrefShow"},
    {"TPaginaResPref", "BResPrefClick"},
    {"TPaginaComent", "TabComentShow"},
    {"TComandosDatos", "DBGridAsigEstructEnter"},
    {"TComandosDatos", "DBGridAsigEstructExit"},
    // The edit pipeline: what an edit of each table sets off.
    {"TuberiaEdicion", "DataSourceAsigDataChange"},
    {"TuberiaEdicion", "DataSourceAsigEstructDataChange"},
    {"TuberiaEdicion", "DataSourceAsigProfDataChange"},
    {"TuberiaEdicion", "DataSourceConexDataChange"},
    {"TuberiaEdicion", "DataSourcesUpdateData"},
    {"TuberiaEdicion", "DataSourceEstructUpdateData"},
    {"TuberiaEdicion", "DBGridAsigCellChanged"},
    {"TuberiaEdicion", "DBGridAsigEstructCellChanged"},
    {"TuberiaEdicion", "DBGridAsigDeProfCellChanged"},
    {"TuberiaEdicion", "DBGridAsigDepartCellChanged"},
    // The templates window: what showing each of its pages does.
    {"TMarcoPlanti", "TabNomAsgShow"},
    {"TMarcoPlanti", "TabCursosShow"},
};

// The lines of the data and interchange layers' sources that start a definition (no indent, no
// comment).
std::vector<std::string> LineasDeDefinicion()
{
    std::vector<std::string> lineas;
    for (const char *capa : {"datos", "intercambio"})
        for (const auto &e : std::filesystem::recursive_directory_iterator(RutaFuente(capa))) {
            if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
            std::ifstream f(e.path());
            for (std::string l; std::getline(f, l);)
                if (!l.empty() && l[0] != ' ' && l[0] != '\t' && l[0] != '/' && l[0] != '#') lineas.push_back(l);
        }
    return lineas;
}

TEST(NombresManejadores, CadaManejadorEstaDefinidoEnSuClase)
{
    const std::vector<std::string> lineas = LineasDeDefinicion();
    ASSERT_GT(lineas.size(), 100u) << "the layers' sources were not found";
    for (const Manejador &m : Manejadores) {
        const std::string buscado = std::string(m.clase) + "::" + m.nombre + "(";
        bool definido = false;
        for (const std::string &l : lineas) {
            // The qualified name starts the definition's name: not the tail of a longer one.
            const std::size_t en = l.find(buscado);
            if (en != std::string::npos && (en == 0 || l[en - 1] == ' ' || l[en - 1] == '*' || l[en - 1] == '&')) {
                definido = true;
                break;
            }
        }
        EXPECT_TRUE(definido) << buscado << ") is defined nowhere in datos/ or intercambio/";
    }
}

} // namespace
