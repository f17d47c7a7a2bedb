/*
 * Builds, for each table of the module, the ordered list of its grid fields, each with a label, a
 * width and a flag, and also the lists of column editors and input masks. The small helpers P and
 * H make one entry each. The session reports share one fixed field order through CamposInforme.
 * The editor and mask lists are built once, on the first request, and returned by reference, so
 * every grid reads the same vectors.
 */
#include "principal/camposmodulo.h"

#include "principal/campos.h"

// The tables below name their fields through the campo:: constants.
using namespace campo;

namespace {

// P and H differ only in the last member, which is true here and false in H. When only the field
// is given, the label defaults to empty and the width to zero.
DefPresentacion P(const char *nombre, const char *etiqueta = "", int ancho = 0)
{
    return {nombre, etiqueta, ancho, true};
}

DefPresentacion H(const char *nombre, const char *etiqueta = "", int ancho = 0)
{
    return {nombre, etiqueta, ancho, false};
}

// The report pages on sessions: the fields in one order, labels and widths per table.
std::vector<DefPresentacion> CamposInforme(const std::vector<const char *> &etiquetas,
                                           const std::vector<int> &anchos)
{
    // These are the fourteen fields that every session report shows, in column order. POSICION
    // follows them as the last entry, added through H.
    static const char *const campos[] = {NUM, ASIG, PROF, PROFR, GRUP, GRUPR, AULA,
                                         AULAR, SESION, TIPO, CON, CONFLEX, NIVELCON,
                                         DIAHORA};
    std::vector<DefPresentacion> v;
    // Both lists are indexed by position with no size check. Every caller therefore passes
    // fourteen widths and either fourteen labels or none. With none, as in CamposColocadas, every
    // label is empty.
    for (size_t i = 0; i < 14; ++i)
        v.push_back(P(campos[i], etiquetas.empty() ? "" : etiquetas[i], anchos[i]));
    v.push_back(H(POSICION));
    return v;
}

} // namespace

namespace presentacion {

std::vector<DefPresentacion> CamposNomAsg()
{
    return {P(N, "N\xBA", 10), P(N2), P(ABREV, "Abrev", 4), P(ABREV8, "Abrev. larga", 8),
            P(NOMBRE, "Nombre", 40), P(POND, "Pond", 10), H(COLORFUENT), H(COLORFONDO),
            H(ESTILOFOND, "estilofondo"), P(ID), P(ACTIV)};
}

std::vector<DefPresentacion> CamposAsig()
{
    return {P(N, "", 4), P(ASIG, "Asig.", 6), P(GRUP, "Grupo", 6), P(PROF, "Prof.", 6),
            P(AULA, "Aula", 6), P(ACTIV, "Activ.", 4), P(EDIFICIO, "Edif", 1),
            P(NALUM, "N\xBA~Alum", 4), P(NHORAS, "N\xBA~Hor", 3), P(SESI, "Sesiones", 8),
            P(TIPO, "Tipo~Hora", 4), P(NCON, "N\xBA~Con", 4), P(SESICON, "Sesiones~Con", 8),
            P(NCONFLEX, "N\xBA~CFlex", 3), P(NIVELCON, "Nivel~CFlex", 4), H(N2), H(ID),
            H(PREF), H(PROFN), H(GRUPN), H(AULAN)};
}

std::vector<DefPresentacion> CamposAsigEstruct()
{
    return {P(N, "N\xBA", 3), P(ASIG, "Asig", 6), P(GRUP, "Grupo", 6), P(PROF, "Prof.", 6),
            P(AULA, "Aula", 6), P(ACTIV, "Activ.", 6), P(EDIFICIO, "Edif", 1),
            P(NALUM, "N\xBA~Alum", 4), P(NHORAS, "N\xBA~Hor", 4), P(SESI, "Sesiones", 8),
            P(TIPO, "Tip", 4), P(NCON, "N\xBA~Conex", 3),
            P(SESICON, "Sesiones~Conexi\xF3n", 8), P(NCONFLEX, "N\xBA~CFlex", 3),
            P(NIVELCON, "Nivel~CFlex", 4), H(N2), H(PREF, "Preferencias"), H(ID),
            H(PROFN), H(GRUPN), H(AULAN)};
}

std::vector<DefPresentacion> CamposAsigEditSes()
{
    return {P(ASIG, "Asig", 6), P(GRUP, "Grupo", 6), P(PROF, "Prof.", 6),
            P(AULA, "Aula", 6), P(EDIFICIO, "Edif", 1), P(NALUM, "N\xBA~Alum", 4),
            P(NHORAS, "N\xBA~Hor", 4), P(SESI, "Sesiones", 8), P(TIPO, "Tip", 4),
            P(NCON, "N\xBA~Conex", 3), P(SESICON, "Sesiones~Conexi\xF3n", 8),
            P(NCONFLEX, "N\xBA~ConFlex", 3), P(NIVELCON, "Nivel~ConFlex", 4), H(N),
            H(PREF, "Preferencias"), H(ID)};
}

std::vector<DefPresentacion> CamposSinColocar()
{
    // A label such as "D\xED" "a (hora)" is split into two literals because a hex escape runs on
    // through any hex digits that follow it. Written as one literal, the 'a' would be swallowed
    // into the escape.
    return CamposInforme({"N\xBA", "Asig", "Prof", "Prof~Reasig", "Grupo", "Grupo~Reasig", "Aula",
                          "Aula~Reasig", "Sesi\xF3n", "Tipo", "Conexi\xF3n",
                          "Conexi\xF3n~flexible", "Nivel~Conexi\xF3n", "D\xED" "a (hora)"},
                         {5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 5, 5, 3, 27});
}

std::vector<DefPresentacion> CamposInformeSesiones()
{
    return CamposInforme({"N\xBA", "Asig", "Prof", "Prof.~Reasig", "Grupo", "Grupo.~Reasig",
                          "Aula", "Aula.~Reasig", "Sesi\xF3n", "Tipo", "Conexi\xF3n",
                          "Conexi\xF3n.~flexible", "Nivel.~Conexi\xF3n", "D\xED" "a (hora)"},
                         {5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 27});
}

std::vector<DefPresentacion> CamposColocadas()
{
    return CamposInforme({}, {6, 4, 4, 6, 5, 6, 4, 6, 6, 4, 3, 8, 9, 27});
}

std::vector<DefPresentacion> CamposNomAsgPl()
{
    return {P(N), P(ABREV), P(ABREV8), P(NOMBRE), P(POND), P(COLORFUENT),
            P(COLORFONDO), P(ESTILOFOND)};
}

std::vector<DefPresentacion> CamposNivCurPl()
{
    return {P(NIVCUR, "Nivel/Curso", 8), P(NIVEL, "", 5), P(CURSO, "", 3)};
}

// The subject's name (NOMBRE of the subject-name template row with this ABREV, shown second at
// width 30 with the label "Nombre") is not a field of the file, and the table layer has no
// looked-up fields: whoever builds the grid over this table adds that column.
std::vector<DefPresentacion> CamposAsigCurPl()
{
    return {P(N), H(ABREV, "Abrev"), H(NIVCUR), H(BLOQUE), H(NHORAS), H(SESIONES)};
}

std::vector<DefPresentacion> CamposNomAsgPlList()
{
    return {P(ABREV, "", 4), P(NOMBRE, "", 40), H(N), H(ABREV8), H(POND),
            H(COLORFUENT), H(COLORFONDO), H(ESTILOFOND)};
}

std::vector<DefPresentacion> CamposProfTemp()
{
    return {P(ABREV, "Abrev.", 6), P(NOMBRE, "Nombre", 40), P(DEPART, "Departamento", 40),
            P(MAXHDIA, "Max~Horas D\xED" "a", 8), P(MINHDIA, "Min~Horas D\xED" "a", 8),
            H(PREF), H(CUAD1), H(CUAD2), H(N), P(ID)};
}

std::vector<DefPresentacion> CamposGrupTemp()
{
    return {P(ABREV), P(TURNO), P(NIVEL), P(CURSO), P(GRUPO), P(MAXALUM)};
}

std::vector<DefPresentacion> CamposAulaTemp()
{
    return {P(ABREV, "Abrev.", 6), P(NOMBRE, "Nombre", 40), P(MAXALUM, "Max~Alumnos", 10),
            P(EDIFICIO, "Edif", 1), H(PREF), H(CUAD1), H(CUAD2), H(N)};
}

std::vector<DefPresentacion> CamposAsigTemp()
{
    return {H(N), P(ASIG, "", 4), P(PROF, "", 4), P(AULA, "", 4), P(NHORAS, "", 7),
            P(SESI, "", 20), H(GRUP), H(ACTIV), H(NALUM), H(TIPO), H(NCON), H(SESICON),
            H(NCONFLEX), H(NIVELCON), H(EDIFICIO), H(PREF)};
}

std::vector<DefPresentacion> CamposInfoProf()
{
    return {P(NUM, "", 5), P(PROF, "", 6), P(NOMPROF, "", 40), P(PUESTAS, "", 8),
            P(SINPONER, "", 9), P(HUECOS, "", 8), P(PERMANEN, "", 13), P(HDISPEXT, "", 10),
            P(MAXMIN, "", 14)};
}

std::vector<DefPresentacion> CamposProfDisp()
{
    std::vector<DefPresentacion> v{P(NUM, "", 4), P(PROF, "", 6), P(NOMPROF, "", 29)};
    for (int d = 0; d < 7; ++d)
        for (int h = 1; h <= 20; ++h) {
            // Hours 1..9 get width 2 and hours 10..20 get width 3, one less in the column whose
            // day letter is 'J'. For example, day 3 and hour 12 give 3 - 1 = 2, and day 0 and hour
            // 5 give 2. Seven days by twenty hours make 140 columns after the three leading ones.
            int ancho = (h <= 9 ? 2 : 3) - (LetrasDias[d] == 'J' ? 1 : 0);
            // P takes a const char *, so the std::string that DiaHora builds goes into the entry
            // directly, with the flag set as P sets it.
            v.push_back({DiaHora(d, h), "", ancho, true});
        }
    return v;
}

} // namespace presentacion

namespace {

std::vector<EditorColumna> ConstruirEditores()
{
    std::vector<EditorColumna> v;
    // ed takes the field as a std::string, so the PR(k) slot names fit. casilla leaves the editor
    // empty, which marks a check box, and stores the box's checked and unchecked values.
    auto ed = [&v](const char *tabla, const std::string &campo, const char *editor) {
        v.push_back({tabla, campo, editor, "", ""});
    };
    auto casilla = [&v](const char *tabla, const char *campo, const char *si, const char *no) {
        v.push_back({tabla, campo, "", si, no});
    };
    ed("TablaNomAsg", POND, "wwDBSpinEditPond");
    // The check box of TablaNomAsg stores "1" and "0", while those of TablaAsigDepart store "True"
    // and "False".
    casilla("TablaNomAsg", ACTIV, "1", "0");
    ed("TablaNomAsgPl", POND, "wwDBSpinEditPond");
    ed("TablaNomAsgPlList", POND, "wwDBSpinEditPond");
    // Both subject-line tables get the same seven editors.
    for (const char *t : {"TablaAsig", "TablaAsigEstruct"}) {
        ed(t, ASIG, "wwDBLookupComboDlgNomAsg");
        ed(t, GRUP, "wwDBLookupComboDlgGrupos");
        ed(t, PROF, "wwDBLookupComboDlgProfes");
        ed(t, AULA, "wwDBLookupComboDlgAulas");
        ed(t, NIVELCON, "wwDBComboBoxNivelCon");
        ed(t, TIPO, "wwDBComboTipoHora");
        ed(t, ACTIV, "wwDBLookupComboDlgNomActiv");
    }
    ed("TablaAsigProf", ASIG, "wwDBLookupComboDlgNomAsg");
    // There is one teacher editor for each slot, PR1 .. PR10; TablaAsigDepart does the same below
    // with its own editor.
    for (int k = 1; k <= 10; ++k)
        ed("TablaAsigProf", PR(k), "wwDBLookupComboDlgProfes2");
    casilla("TablaAsigDepart", PROFINDET, "True", "False");
    casilla("TablaAsigDepart", MARCA, "True", "False");
    ed("TablaAsigDepart", ASIG, "wwDBLookupComboDlgNomAsg2");
    for (int k = 1; k <= 10; ++k)
        ed("TablaAsigDepart", PR(k), "wwDBLookupComboDlgProfes3");
    ed("TablaAsigDepart", TIPO, "wwDBComboBoxTipoHora3");
    ed("TablaAsigCurPl", ABREV, "wwDBLookupComboDlgNomAsg");
    ed("TablaAsigCurPl", BLOQUE, "wwDBComboTipoHora");
    ed("TablaAsigCurPl", SESIONES, "wwDBEditSesiones");
    ed("TablaAsigTemp", GRUP, "wwDBLookupComboDlgGrupos");
    ed("TablaAsigTemp", PROF, "wwDBLookupComboDlgProfes");
    ed("TablaAsigTemp", AULA, "wwDBLookupComboDlgAulas");
    ed("TablaAsigTemp", SESI, "wwDBEditSesiones");
    ed("TablaAsigTemp", ASIG, "wwDBLookupComboDlgNomAsg");
    ed("TablaProfTemp", DEPART, "wwDBLookupDepartProf2");
    // Every report table picks its subject through the same editor.
    for (const char *t : {"TablaSinColocar", "TablaColocadas", "TablaFijas", "TablaMarcadas",
                          "TablaReasig", "TablaNoProhib", "TablaNoPref", "TablaNoAlter",
                          "TablaSoluc"})
        ed(t, ASIG, "wwDBLookupComboDlgNomAsg");
    return v;
}

std::vector<MascaraCampo> ConstruirMascaras()
{
    std::vector<MascaraCampo> v;
    // The four tables over subject lines share the same six masks. For example, "#[#][#]" is one
    // digit followed by up to two more, so "7" and "127" pass and "1270" does not. "*14[...]"
    // allows up to fourteen characters drawn from those listed. "{ ,#}" is either a space or one
    // digit.
    for (const char *t : {"TablaAsig", "TablaAsigEstruct", "TablaAsigEditSes", "TablaAsigTemp"}) {
        v.push_back({t, NALUM, "#[#][#]"});
        v.push_back({t, NCON, "#[#][#]"});
        v.push_back({t, NHORAS, "*3[#,\xBD]"});
        v.push_back({t, SESI, "*14[#,\xBD,.]"});
        v.push_back({t, SESICON, "*14[#,(,),\xBD,.]"});
        v.push_back({t, NIVELCON, "{ ,#}"});
    }
    v.push_back({"TablaAsigCurPl", SESIONES, "*14[#,\xBD,.]"});
    v.push_back({"TablaAsigCurPl", NHORAS, "*3[#,\xBD]"});
    return v;
}

} // namespace

const std::vector<EditorColumna> &EditoresColumna()
{
    // A function-local static is built on the first call only; C++ runs that initialization once,
    // even with concurrent callers. It then lasts for the whole program, so the returned reference
    // always stays valid.
    static const std::vector<EditorColumna> v = ConstruirEditores();
    return v;
}

const std::vector<MascaraCampo> &MascarasCampo()
{
    // As with EditoresColumna, the vector is built once and every call returns the same one.
    static const std::vector<MascaraCampo> v = ConstruirMascaras();
    return v;
}
