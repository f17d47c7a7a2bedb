/*
 * Builds the generic table lists. For the chosen source it picks a design column list, orders the
 * table's fields by it and skips the source's hidden fields. It then places one titled column per
 * remaining field, sized in "O" widths, and deals the columns into lines. For teacher, group and
 * room tables the column list is first written back into the table's persistent fields, labels and
 * widths, keeping each field's visibility. The form disables the table's controls and keeps a
 * bookmark while it lives; its destructor returns the table to that record and re-enables the
 * controls.
 */
#include "informes/FormListas.h"

#include "principal/campos.h"

#include <algorithm>
#include <map>

namespace {

bool Es(const std::string &a, const char *b) { return a == b; }

bool EnLista(const std::string &campo, std::initializer_list<const char *> nombres)
{
    return std::any_of(nombres.begin(), nombres.end(), [&campo](const char *n) { return campo == n; });
}

std::vector<ColumnaRejilla> ListaAsigProf()
{
    // After the four fixed columns the PR and NGR fields interleave as PR1, NGR1, PR2, NGR2, up to
    // NGR10, making 24 columns in all.
    static const char *const pr[] = {"PR1", "PR2", "PR3", "PR4", "PR5", "PR6", "PR7", "PR8", "PR9", "PR10"};
    static const char *const ngr[] = {"NGR1", "NGR2", "NGR3", "NGR4", "NGR5",
                                      "NGR6", "NGR7", "NGR8", "NGR9", "NGR10"};
    std::vector<ColumnaRejilla> l = {
        {campo::N, 3, ""}, {campo::ASIG, 7, ""}, {campo::NIVEL, 7, ""}, {campo::CURSO, 5, ""}};
    for (int k = 0; k < 10; ++k) {
        l.push_back({pr[k], 6, "Prof"});
        l.push_back({ngr[k], 3, "NGr"});
    }
    return l;
}

} // namespace

std::vector<CampoLista> CamposSegunLista(TTabla &t, const std::vector<ColumnaRejilla> &lista)
{
    // The table's own order: its persistent fields when it keeps any, else its open fields.
    std::vector<CampoLista> propios;
    // Persistent fields whose name the table cannot find are dropped here.
    if (!t.CamposPersistentes.empty()) {
        for (const DefPresentacion &p : t.CamposPersistentes)
            if (TCampo *c = t.FindField(p.nombre)) propios.push_back({c, c->DisplayLabel, c->DisplayWidth});
    } else {
        for (int i = 0; i < t.FieldCount(); ++i) {
            TCampo *c = t.Fields(i);
            propios.push_back({c, c->DisplayLabel, c->DisplayWidth});
        }
    }
    // Example: fields ID, ABREV and NOMBRE with the list NOMBRE 40 "Nombre", ABREV 4 "" give
    // NOMBRE (Nombre, 40), then ABREV (titled ABREV, width 4), then ID with its own label and
    // width.
    std::vector<CampoLista> r;
    // Listed fields come first, in the list's order. Each field found leaves propios, so a field
    // listed twice appears once, and a listed name the table lacks is skipped.
    for (const ColumnaRejilla &col : lista) {
        auto it = std::find_if(propios.begin(), propios.end(),
                               [&col](const CampoLista &c) { return c.campo->FieldName() == col.campo; });
        if (it == propios.end()) continue;
        CampoLista c = *it;
        // An empty list title takes the field name, not the field's own label. A list width of 0
        // or less keeps the field's own width.
        c.etiqueta = col.titulo && *col.titulo ? col.titulo : c.campo->FieldName();
        if (col.ancho > 0) c.ancho = col.ancho;
        r.push_back(c);
        propios.erase(it);
    }
    // Fields the list does not name follow in the table's order, with their own label and width.
    r.insert(r.end(), propios.begin(), propios.end());
    return r;
}

void AplicarColumnasRejilla(TTabla &t, const std::vector<ColumnaRejilla> &lista)
{
    // Visibility is read by name from the old persistent fields before they are replaced.
    std::map<std::string, bool> visibles;
    for (const DefPresentacion &p : t.CamposPersistentes) visibles[p.nombre] = p.visible;
    std::vector<DefPresentacion> nuevos;
    for (const CampoLista &c : CamposSegunLista(t, lista)) {
        c.campo->DisplayLabel = c.etiqueta;
        c.campo->DisplayWidth = c.ancho;
        auto v = visibles.find(c.campo->FieldName());
        // A field with no old entry comes out visible.
        nuevos.push_back({c.campo->FieldName(), c.etiqueta, c.ancho, v == visibles.end() || v->second});
    }
    // The persistent fields now follow the list's order, so a later CamposSegunLista on this table
    // yields that same order.
    t.CamposPersistentes = std::move(nuevos);
}

const std::vector<ColumnaRejilla> &ColumnasDeFuente(FuenteLista fuente)
{
    // Each list is returned by reference and built once as a static. Incidencias has no list, so
    // its table prints in the table's own order.
    static const std::vector<ColumnaRejilla> ninguna;
    static const std::vector<ColumnaRejilla> errores = {{campo::TEXTO, 122, "TEXTO"}};
    static const std::vector<ColumnaRejilla> nomAsig = {
        {campo::N, 4, "N\xBA"},        {campo::ABREV, 5, "Abrev."}, {campo::ABREV8, 8, "Abrev. larga"},
        {campo::NOMBRE, 39, "Nombre"}, {campo::POND, 5, "Pond."},   {campo::ACTIV, 5, "Activ."}};
    // Widths are in characters. The empty titles let the field name stand in, and
    // TituloColumnaLista then titles these fields by name.
    static const std::vector<ColumnaRejilla> asig = {
        {campo::N, 4, ""},       {campo::ASIG, 6, ""},     {campo::GRUP, 6, ""},     {campo::PROF, 6, ""},
        {campo::AULA, 6, ""},    {campo::ACTIV, 4, ""},    {campo::EDIFICIO, 1, ""}, {campo::NALUM, 4, ""},
        {campo::NHORAS, 3, ""},  {campo::SESI, 8, ""},     {campo::TIPO, 4, ""},     {campo::NCON, 4, ""},
        {campo::SESICON, 8, ""}, {campo::NCONFLEX, 3, ""}, {campo::NIVELCON, 4, ""}};
    static const std::vector<ColumnaRejilla> asigProf = ListaAsigProf();
    static const std::vector<ColumnaRejilla> prof = {{campo::ABREV, 4, "Abrev."},
                                                     {campo::NOMBRE, 40, "Nombre"},
                                                     {campo::MAXHDIA, 10, "MaxHDia"},
                                                     {campo::MINHDIA, 10, "MinHDia"},
                                                     {campo::PREF, 80, "Preferencias"}};
    static const std::vector<ColumnaRejilla> grup = {
        {campo::ABREV, 4, "Abrev"},       {campo::TURNO, 4, "Turno"}, {campo::NIVEL, 5, "Nivel"},
        {campo::CURSO, 4, "Curso"},       {campo::GRUPO, 4, "Grupo"}, {campo::MAXALUM, 10, "MaxAlum"},
        {campo::PREF, 80, "Preferencias"}};
    static const std::vector<ColumnaRejilla> aula = {{campo::ABREV, 4, "Abrev."},
                                                     {campo::NOMBRE, 40, "Nombre"},
                                                     {campo::MAXALUM, 10, "MaxAlum"},
                                                     {campo::PREF, 80, "Preferencias"}};
    switch (fuente) {
    case FuenteLista::Incidencias: return ninguna;
    case FuenteLista::Errores: return errores;
    case FuenteLista::NomAsig: return nomAsig;
    case FuenteLista::Asig: return asig;
    case FuenteLista::AsigProf: return asigProf;
    case FuenteLista::Prof: return prof;
    case FuenteLista::Grup: return grup;
    case FuenteLista::Aula: return aula;
    }
    // A value the switch does not name gets no list.
    return ninguna;
}

std::string TituloColumnaLista(const std::string &campo, const std::string &etiqueta)
{
    struct Titulo {
        const char *campo;
        std::initializer_list<std::pair<const char *, const char *>> partes;
    };
    // A field found here gets a translated title, built from one or more parts joined without a
    // blank. Any other field prints its label with the first '~' removed.
    static const Titulo titulos[] = {
        {campo::N, {{"SNum", "N\xBA"}}},
        {campo::ABREV, {{"SAbrev", "Abrev"}}},
        {campo::ABREV8, {{"SAbrevLarga", "Abrev.larga"}}},
        {campo::NOMBRE, {{"SNombre", "Nombre"}}},
        {campo::POND, {{"SPond", "Pond."}}},
        {campo::ASIG, {{"SAsig", "Asig."}}},
        {campo::GRUP, {{"SGrupo", "Grupo"}}},
        {campo::PROF, {{"SProf", "Prof."}}},
        {campo::AULA, {{"SAula", "Aula"}}},
        {campo::ACTIV, {{"SActiv", "Activ"}}},
        {campo::NALUM, {{"SAlum", "Alum"}}},
        {campo::NHORAS, {{"SHoras", "Horas"}}},
        {campo::SESI, {{"SSesiones", "Sesiones"}}},
        {campo::TIPO, {{"STipo", "Tipo"}}},
        {campo::NCON, {{"SConex", "Conex"}}},
        {campo::SESICON, {{"SSesiones", "Sesiones"}, {"SCon", "Con"}}},
        {campo::NCONFLEX, {{"SConex", "Conex"}, {"SFlex", "Flex"}}},
        {campo::NIVEL, {{"SNivel", "Nivel"}}},
        {campo::NIVELCON, {{"SNivel", "Nivel"}, {"SCon", "Con"}, {"SFlex", "Flex"}}},
        {campo::EDIFICIO, {{"SEdif", "Edif"}}},
        {campo::CURSO, {{"SCurso", "Curso"}}},
    };
    for (const Titulo &t : titulos) {
        if (campo != t.campo) continue;
        std::string r;
        // Example: NIVELCON joins the texts for SNivel, SCon and SFlex, which with the defaults
        // gives NivelConFlex.
        for (const auto &[clave, defecto] : t.partes) r += TextoLista(clave, defecto);
        return r;
    }
    return SinPrimeraTilde(etiqueta);
}

TFormListas::TFormListas(MedidorTexto &medidor, FuenteLista fuente, TTabla &tabla,
                         const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla)
    : TFormLista(medidor), Fuente(fuente), Tabla(&tabla)
{
    // The whole list is built during construction; Tag then tells the caller whether to preview.
    FormCreate(preguntar, fuenteRejilla);
}

TFormListas::~TFormListas()
{
    // The flag pairs this EnableControls with the DisableControls in FormCreate.
    if (!controlesDesactivados_) return;
    // The bookmark is followed only while the table is open, the mark is not empty and the table
    // still accepts it. A table closed during FormCreate never took one.
    if (Tabla->Active() && !Marca.Vacio() && Tabla->BookmarkValid(Marca)) Tabla->GotoBookmark(Marca);
    Tabla->EnableControls();
}

void TFormListas::FormCreate(const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla)
{
    // PasosComunes must come first, because column widths and title places use the H, W and header
    // height it sets.
    PasosComunes(preguntar, fuenteRejilla);
    struct Titulo {
        FuenteLista fuente;
        const char *clave, *defecto;
    };
    static const Titulo titulos[] = {
        {FuenteLista::Incidencias, "SListaInciden", "Lista de incidencias"},
        {FuenteLista::Errores, "SListaErrores", "Errores"},
        {FuenteLista::NomAsig, "SListaNomAsig", "Lista de nombres de asignaturas"},
        {FuenteLista::Asig, "SListaAsig", "Lista de asignaturas"},
        {FuenteLista::Prof, "SListaProf", "Lista de profesores"},
        {FuenteLista::Grup, "SListaGrup", "Lista de grupos"},
        {FuenteLista::Aula, "SListaAulas", "Lista de aulas"},
        {FuenteLista::AsigProf, "SListaAsigProf", "Lista de asignaturas de profesores"},
    };
    // A source with no entry here leaves the title empty.
    for (const Titulo &t : titulos)
        if (t.fuente == Fuente) PonerTitulo(t.clave, t.defecto);
    QR.DataSet = Tabla;

    // The hidden grids of the teachers, groups and rooms give their tables their columns here;
    // the other tables have theirs from the data frame's grids.
    const std::vector<ColumnaRejilla> &lista = ColumnasDeFuente(Fuente);
    // Only these three tables take the list into their field definitions before the columns are
    // read.
    if (Fuente == FuenteLista::Prof || Fuente == FuenteLista::Grup || Fuente == FuenteLista::Aula)
        AplicarColumnasRejilla(*Tabla, lista);
    // A closed table gets no columns and no bookmark, but its controls are still disabled below.
    if (Tabla->Active()) {
        for (const CampoLista &c : CamposSegunLista(*Tabla, lista)) {
            if (Omitido(c)) continue;
            // Example: EDIFICIO's width of 1 is raised to 3 characters, so 3 * W pixels.
            // ColocarColumna then widens it again when its title needs more.
            const int ancho = std::max(3, AnchoCaracteres(c));
            const std::string titulo = TituloColumnaLista(c.campo->FieldName(), c.etiqueta);
            auto [etiqueta, dato] = ColocarColumna<TTextoDato>(titulo, ancho * W, c.campo->FieldName());
            dato->DataSet = Tabla;
            dato->DataField = c.campo->FieldName();
            // Titulos and Anchos hold each placed column's title and width in characters, in
            // placing order.
            Titulos.push_back(titulo);
            Anchos.push_back(ancho);
        }
        RepartirColumnas();
        // The bookmark is taken once the layout stands, before the preview moves the table, so the
        // destructor returns to the record current now.
        Marca = Tabla->GetBookmark();
    }
    Tabla->DisableControls();
    controlesDesactivados_ = true;
}

bool TFormListas::Omitido(const CampoLista &c) const
{
    const std::string &n = c.campo->FieldName();
    switch (Fuente) {
    case FuenteLista::Incidencias: return Es(n, campo::NASIG);
    case FuenteLista::NomAsig:
        return EnLista(n, {campo::COLORFUENT, campo::COLORFONDO, campo::ESTILOFOND, campo::ID});
    case FuenteLista::Asig:
        return EnLista(n, {campo::PREF, campo::ID, campo::N2, campo::PROFN, campo::GRUPN, campo::AULAN});
    case FuenteLista::Prof:
    case FuenteLista::Grup:
    // These three drop ID by its field name and the two CUAD fields by their label.
    case FuenteLista::Aula: return Es(n, campo::ID) || Es(c.etiqueta, "CUAD1") || Es(c.etiqueta, "CUAD2");
    // Errores and AsigProf omit nothing.
    default: return false;
    }
}

int TFormListas::AnchoCaracteres(const CampoLista &c) const
{
    const bool entidad = Fuente == FuenteLista::Prof || Fuente == FuenteLista::Grup || Fuente == FuenteLista::Aula;
    // The 80-character Preferencias column of these lists prints 30 characters wide. The match is
    // on the label the column list gave it, not on the field name.
    if (entidad && c.etiqueta == "Preferencias") return 30;
    return c.ancho;
}
