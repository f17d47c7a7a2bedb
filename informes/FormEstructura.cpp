/*
 * Builds two subject-line reports on a shared layout. TFormMaestroLineas creates the page header,
 * with date, time, a fixed label and the header text refreshed when printing starts. From a static
 * column table it places title labels on the master band and data texts on the sub-detail band,
 * which reads Table2 (asig.DBF). TFormEstructPr points Table1 at the teacher, group or room table
 * its page chooses, links Table2 to it by ABREV, and looks each line's subject name up in Table3.
 * TFormConexPrint drives from conex.DBF and, before each connection, picks Table2's index by the
 * connection kind and keeps the connection's lines with its heading.
 */
#include "informes/FormEstructura.h"

#include "informes/cabecera.h"
#include "informes/traducirinforme.h"
#include "motor/modelo.h"
#include "principal/campos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

// One column of the subject lines: its title label (name, design caption, left; translated at
// creation from its parts, or left as designed when it has none) and the field it prints (none:
// the form fills it itself).
struct ColumnaLinea {
    const char *titulo, *diseno;
    int tituloLeft;
    std::vector<std::pair<const char *, const char *>> partes;
    const char *campo;
    int datoLeft, ancho;
};

namespace {

// A report font of the given point size, bold on request; the forms set these explicitly instead
// of taking the grid's font.
FuenteInforme Arial(int puntos, bool negrita = false)
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = puntos;
    f.Bold = negrita;
    return f;
}

// Shorthand for TextoLista, passing the text's key and its default wording.
std::string T(const char *clave, const char *defecto) { return TextoLista(clave, defecto); }

// The structure list's columns, built once on first call and then shared. CrearColumnas takes the
// gap between one entry's tituloLeft and the next as the room its title has. The subject column
// has no field because the constructor prints the subject's name under it from Table3.
const std::vector<ColumnaLinea> &ColumnasEstructura()
{
    static const std::vector<ColumnaLinea> c = {
        {"QRLabel13", "N\xBA", 3, {{"SNum", "N\xBA"}}, campo::N, 1, 29},
        {"QRLabel14", "Asig", 35, {{"SAsig", "Asig."}}, nullptr, 34, 191},
        {"QRLabel15", "Grupo", 229, {{"SGrupo", "Grupo"}}, campo::GRUP, 229, 35},
        {"QRLabel16", "Prof", 265, {{"SProf", "Prof."}}, campo::PROF, 265, 34},
        {"QRLabel17", "Aula", 301, {{"SAula", "Aula"}}, campo::AULA, 301, 34},
        {"QRLabel18", "NALUM", 335, {}, campo::NALUM, 334, 21},
        {"QRLabel19", "N\xBAH", 357, {}, campo::NHORAS, 357, 20},
        {"QRLabel20", "Sesiones", 382, {{"SSesiones", "Sesiones"}}, campo::SESI, 379, 97},
        {"QRLabel21", "TIPO", 482, {}, campo::TIPO, 480, 13},
        {"QRLabel22", "NCon", 495, {}, campo::NCON, 495, 31},
        // Each connection column carries its own title, as the connections list titles them.
        {"QRLabel1", "NConFlex", 527, {{"SCon", "Con"}, {"SFlex", "Flex"}}, campo::NCONFLEX, 528, 31},
        {"QRLabel2", "NivCon", 572, {{"SNiv", "Niv"}, {"SCon", "Con"}}, campo::NIVELCON, 573, 31},
        {"QRLabel23", "Sesiones", 617, {{"SSesiones", "Sesiones"}, {"SCon", "Con"}}, campo::SESICON, 618, 97},
    };
    return c;
}

// The connections list's columns. Unlike the structure list, the subject column here prints the
// ASIG field directly.
const std::vector<ColumnaLinea> &ColumnasConexiones()
{
    static const std::vector<ColumnaLinea> c = {
        {"QRLabel13", "N\xBA", 3, {{"SNum", "N\xBA"}}, campo::N, 1, 48},
        {"QRLabel14", "Asig", 54, {{"SAsig", "Asig"}}, campo::ASIG, 52, 35},
        {"QRLabel15", "Grupo", 93, {{"SGrup", "Grup"}}, campo::GRUP, 91, 37},
        {"QRLabel16", "Prof", 132, {{"SProf", "Prof"}}, campo::PROF, 130, 36},
        {"QRLabel17", "Aula", 171, {{"SAula", "Aula"}}, campo::AULA, 169, 36},
        {"QRLabel18", "NALUM", 210, {}, campo::NALUM, 208, 29},
        {"QRLabel19", "N\xBAH", 249, {}, campo::NHORAS, 247, 22},
        {"QRLabel20", "Sesiones", 281, {{"SSesiones", "Sesiones"}}, campo::SESI, 279, 99},
        {"QRLabel21", "TIPO", 390, {}, campo::TIPO, 388, 14},
        {"QRLabel22", "NCon", 408, {{"SCon", "Con"}}, campo::NCON, 409, 33},
        {"QRLabel4", "NConFlex", 448, {{"SCon", "Con"}, {"SFlex", "Flex"}}, campo::NCONFLEX, 449, 33},
        {"QRLabel5", "NivCon", 496, {{"SNiv", "Niv"}, {"SCon", "Con"}}, campo::NIVELCON, 497, 33},
        {"QRLabel23", "Sesiones", 556, {{"SSesiones", "Sesiones"}}, campo::SESICON, 555, 99},
    };
    return c;
}

} // namespace

// --- Shared layout -----------------------------------------------------------------------------

TFormMaestroLineas::TFormMaestroLineas(MedidorTexto &medidor) : QR(medidor)
{
    // Every text on the form starts from this 8-point font unless it is given one of its own.
    QR.Font = Arial(8);
    TitleBand1 = QR.CrearBanda(TipoBanda::CabeceraPagina, "TitleBand1");
    QRBand1 = QR.CrearBanda(TipoBanda::Detalle, "QRBand1");
    // The sub-detail band prints one 25-pixel row per Table2 record, which is one subject line.
    QRSubDetail1 = QR.CrearSubDetalle("QRSubDetail1");
    QRSubDetail1->Height = 25;
    QRSubDetail1->DataSet = &Table2;

    QRExprFecha = TitleBand1->Crear<TTextoExpresion>("QRExprFecha");
    QRExprFecha->Expression = "DATE";
    QRExprFecha->Left = 341;
    QRExprHora = TitleBand1->Crear<TTextoExpresion>("QRExprHora");
    QRExprHora->Expression = "TIME";
    QRExprHora->Left = 418;
    QRLabel7 = TitleBand1->Crear<TEtiquetaInforme>("QRLabel7");
    QRLabel7->Caption = "Seltavio A9";
    QRLabel7->Left = 606;
    QRLabel3 = TitleBand1->Crear<TEtiquetaInforme>("QRLabel3");
    QRLabel3->Left = 1;
    QRLabel3->Top = 29;
    // The header text is read when the report starts printing, not when the form is built, so each
    // print shows the current header.
    QR.BeforePrint = [this](TInforme &, bool &) { QRLabel3->Caption = TextoCabeceraInformes(); };
}

// Searches only the titles that CrearTitulo registered, so QRLabel3 and QRLabel7 are never found.
// The first match by Name wins, and an unknown name gives nullptr.
TEtiquetaInforme *TFormMaestroLineas::TituloColumna(const std::string &nombre) const
{
    for (TEtiquetaInforme *t : titulos_)
        if (t->Name == nombre) return t;
    return nullptr;
}

// Width is set exactly as given, so a caller that omits `ancho` gets width 0. Each label is kept
// in titulos_ for TituloColumna.
TEtiquetaInforme *TFormMaestroLineas::CrearTitulo(TBanda &banda, const char *nombre, int left, int top,
                                                  const std::string &texto, bool derecha, int ancho)
{
    auto *t = banda.Crear<TEtiquetaInforme>(nombre);
    t->Left = left;
    t->Top = top;
    t->Caption = texto;
    t->Width = ancho;
    if (derecha) t->Alignment = TAlineacion::Derecha;
    titulos_.push_back(t);
    return t;
}

// The text is named "QRDB" plus the field and bound to Table2, so it shows the current sub-detail
// record. Its height is the height of one line in its own font.
TTextoDato *TFormMaestroLineas::CrearDato(const char *campo, int left, int ancho, bool derecha)
{
    auto *d = QRSubDetail1->Crear<TTextoDato>(std::string("QRDB") + campo);
    d->DataSet = &Table2;
    d->DataField = campo;
    d->Left = left;
    d->Width = ancho;
    d->Height = QR.AltoTexto(d->Font);
    if (derecha) d->Alignment = TAlineacion::Derecha;
    return d;
}

// A column without parts takes its caption from TituloDeDiseno, using the form's section, label
// name and design caption. Otherwise its parts are joined with no separator; with the defaults,
// {"SCon","Con"},{"SFlex","Flex"} gives "ConFlex".
std::string TFormMaestroLineas::TextoTitulo(const ColumnaLinea &c) const
{
    if (c.partes.empty()) return TituloDeDiseno(Nombre, c.titulo, c.diseno);
    std::string texto;
    for (const auto &[clave, defecto] : c.partes) texto += T(clave, defecto);
    return texto;
}

void TFormMaestroLineas::CrearColumnas(const std::vector<ColumnaLinea> &columnas, int top, int anchoNumero)
{
    // The columns keep their design places where their titles fit; a wider title (a design
    // caption or a translation) moves the columns after it, within the upright A4 page the
    // lists are designed for.
    std::vector<std::string> textos;
    std::vector<SitioColumna> sitios;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const ColumnaLinea &c = columnas[i];
        textos.push_back(TextoTitulo(c));
        // Room for a title runs to the next title's design left. For the last column it runs to
        // the end of its data. In the structure list the first column gets 35 - 3 = 32, and the
        // last gets 618 + 97 - 617 = 98.
        const int sitio = i + 1 < columnas.size() ? columnas[i + 1].tituloLeft - c.tituloLeft
                                                  : c.datoLeft + c.ancho - c.tituloLeft;
        // Each site holds its design left, its design room, and the width it needs: the title text
        // plus SeparacionTitulos.
        sitios.push_back({c.tituloLeft, sitio, QR.AnchoTexto(QR.Font, textos.back()) + SeparacionTitulos});
    }
    // The places come back as (left, width) pairs and are read by the same index as `columnas`.
    const std::vector<std::pair<int, int>> lugares = ColocarSinSolape(sitios, ConfPagina{}.AnchoBanda());
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const ColumnaLinea &c = columnas[i];
        const auto [left, ancho] = lugares[i];
        // The number's title and value are right-aligned.
        const bool numero = std::string(c.campo ? c.campo : "") == campo::N;
        CrearTitulo(*QRBand1, c.titulo, left, top, textos[i], numero,
                    numero ? std::min(anchoNumero, ancho) : ancho - SeparacionTitulos / 2);
        // The data moves as far as its title moved. `cedido` is zero or negative: the room lost
        // against the design, taken off the data width, never below 1. For example, design room 32
        // granted 28 gives cedido -4, so a 29-wide field becomes 25.
        const int desplazamiento = left - c.tituloLeft, cedido = std::min(0, ancho - sitios[i].sitio);
        // The structure list's subject column has no field, so no data text is made for it here.
        if (c.campo) CrearDato(c.campo, c.datoLeft + desplazamiento, std::max(1, c.ancho + cedido), numero);
    }
}

// Both tables live in the working folder, and Table2 always reads the subject lines. Table1 drives
// the report, one master band per record; each subclass names it.
void TFormMaestroLineas::PrepararTablas(const std::string &carpeta)
{
    Table1.SetDatabaseName(carpeta);
    Table2.SetDatabaseName(carpeta);
    Table2.SetTableName("asig.DBF");
    QR.DataSet = &Table1;
}

// --- Structure list ----------------------------------------------------------------------------

TFormEstructPr::TFormEstructPr(MedidorTexto &medidor, FuenteLista pagina, const std::string &carpeta,
                               const PreguntaConfImp &preguntar)
    : TFormMaestroLineas(medidor)
{
    Nombre = "FormEstructPr";
    TitleBand1->Height = 59;
    QRBand1->Height = 63;
    // Each teacher, group or room starts a new page.
    QRBand1->ForceNewPage = true;
    PrepararTablas(carpeta);
    Table3.SetDatabaseName(carpeta);
    Table3.SetTableName("NomAsg.DBF");
    // Indexed by ABREV so that FindKey in the line handler finds a subject by its abbreviation.
    Table3.SetIndexName(campo::ABREV);

    LabelTitulo = TitleBand1->Crear<TEtiquetaInforme>("LabelTitulo");
    LabelTitulo->Font.Bold = true;
    QRExprAbrev = QRBand1->Crear<TTextoDato>("QRExprAbrev");
    QRExprAbrev->DataSet = &Table1;
    QRExprAbrev->DataField = campo::ABREV;
    QRExprAbrev->Left = 8;
    QRExprAbrev->Font = Arial(9, true);
    QRExprNombre = QRBand1->Crear<TTextoExpresion>("QRExprNombre");
    QRExprNombre->DataSet = &Table1;
    QRExprNombre->Left = 144;
    QRExprNombre->Font = Arial(9, true);

    // The titles sit 46 pixels down the master band, and the number's title is at most 27 wide.
    CrearColumnas(ColumnasEstructura(), 46, 27);
    // The subject's name prints under the subject's title, as wide as its column.
    const TEtiquetaInforme *asig = TituloColumna("QRLabel14");
    QRDBTextNombreAsig = QRSubDetail1->Crear<TEtiquetaInforme>("QRDBText2");
    QRDBTextNombreAsig->Font = Arial(7);
    // The name sits one pixel left of the subject title and takes that title's width, so it
    // follows the title wherever CrearColumnas moved it.
    QRDBTextNombreAsig->Left = asig->Left - 1;
    QRDBTextNombreAsig->Width = asig->Width;
    QRDBTextNombreAsig->Height = QR.AltoTexto(Arial(8));
    // The subject's name is looked up for each line; a subject missing from the names prints
    // an empty name.
    QRSubDetail1->BeforePrint = [this](TBanda &, bool &) {
        // The lookup runs once per printed line. When Table3 is closed or the key is absent, the
        // name prints empty.
        const std::string asig = Table2.FieldByName(campo::ASIG)->AsString();
        QRDBTextNombreAsig->Caption =
            Table3.Active() && Table3.FindKey({asig}) ? Table3.FieldByName(campo::NOMBRE)->AsString() : std::string();
    };

    // Runs last because it fills LabelTitulo and QRExprNombre, which must already exist.
    FormCreate(pagina, preguntar);
}

TFormEstructPr::~TFormEstructPr() { FormDestroy(); }

// The page setup result is kept in Tag. All three tables are closed first so they reopen with the
// table and index names chosen here.
void TFormEstructPr::FormCreate(FuenteLista pagina, const PreguntaConfImp &preguntar)
{
    Tag = ConfigurarPaginaLista(QR, preguntar);
    Table1.Close();
    Table2.Close();
    Table3.Close();

    struct Pagina {
        FuenteLista pagina;
        const char *tabla, *indice, *nombre, *clave, *defecto;
    };
    // Only Prof, Grup and Aula have an entry. A group's name is an expression joining turn, level,
    // course and group with two spaces.
    static const Pagina paginas[] = {
        {FuenteLista::Prof, "Prof.dbf", campo::PROF, campo::NOMBRE, "SListaProf", "Lista de profesores"},
        {FuenteLista::Grup, "Grup.dbf", campo::GRUP, "TURNO+'  '+NIVEL+'  '+CURSO+'  '+GRUPO", "SListaGrup",
         "Lista de grupos"},
        {FuenteLista::Aula, "Aula.dbf", campo::AULA, campo::NOMBRE, "SListaAulas", "Lista de aulas"},
    };
    for (const Pagina &p : paginas) {
        if (p.pagina != pagina) continue;
        Table1.SetTableName(p.tabla);
        Table2.SetIndexName(p.indice);
        QRExprNombre->Expression = p.nombre;
        LabelTitulo->Caption = T(p.clave, p.defecto);
        QR.Titulo = LabelTitulo->Caption;
    }

    // When no entry matched, Table1 was never named, and all three tables stay closed.
    if (Table1.TableName().empty()) return;
    Table1.Open();
    Table2.Open();
    // Linked after opening: Table2 follows Table1's ABREV through the index chosen for the page.
    Table2.SetMasterSource(&Table1, campo::ABREV);
    Table3.Open();
}

// Undoes FormCreate in reverse order, unlinking Table2 from its master before any table closes.
void TFormEstructPr::FormDestroy()
{
    Table2.SetMasterSource(nullptr, "");
    Table3.Close();
    Table2.Close();
    Table1.Close();
}

// --- Connections list --------------------------------------------------------------------------

bool ConexionFlexible(const std::string &abrev)
{
    // Leading and trailing spaces are ignored, so " 12 " reads as "12".
    std::size_t i = abrev.find_first_not_of(' ');
    std::size_t f = abrev.find_last_not_of(' ');
    // An empty or all-space text is a plain connection.
    if (i == std::string::npos) return false;
    const std::string cifras = abrev.substr(i, f - i + 1);
    // At most three characters, all digits, so atoi cannot overflow. "12a" and "1000" are both
    // plain.
    if (cifras.size() > 3) return false;
    for (char c : cifras)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int n = std::atoi(cifras.c_str());
    // Zero, or a missing BloquesConex table, also counts as plain.
    if (n < 1 || n > 999 || !BloquesConex) return false;
    // The number indexes BloquesConex directly, and a nonzero Tipo marks the connection as
    // flexible.
    return BloquesConex[n].Tipo != 0;
}

TFormConexPrint::TFormConexPrint(MedidorTexto &medidor, const std::string &carpeta, const PreguntaConfImp &preguntar)
    : TFormMaestroLineas(medidor)
{
    Nombre = "FormConexPrint";
    TitleBand1->Height = 76;
    QRBand1->Height = 55;
    PrepararTablas(carpeta);
    Table1.SetTableName("conex.DBF");
    // The starting index; QRBand1BeforePrint switches it for each connection.
    Table2.SetIndexName(campo::NCON);

    QRLabel1 = TitleBand1->Crear<TEtiquetaInforme>("QRLabel1");
    QRLabel1->Font.Bold = true;
    QRLabel2 = QRBand1->Crear<TEtiquetaInforme>("QRLabel2");
    QRLabel2->Font = Arial(9, true);
    QRLabel2->Left = 6;
    // A placeholder, replaced before each connection prints.
    QRLabel2->Caption = "Conexi\xF3n n\xBA: ";
    QRDBText1 = QRBand1->Crear<TTextoDato>("QRDBText1");
    QRDBText1->Font = Arial(9, true);
    QRDBText1->Left = 148;
    QRDBText1->DataSet = &Table1;
    QRDBText1->DataField = campo::ABREV;
    QRBand1->BeforePrint = [this](TBanda &, bool &imprimir) { QRBand1BeforePrint(imprimir); };

    // The titles sit 36 pixels down the master band, and the number's title is at most 46 wide.
    CrearColumnas(ColumnasConexiones(), 36, 46);

    // FormCreate.
    Tag = ConfigurarPaginaLista(QR, preguntar);
    QRLabel1->Caption = T("SConexiones", "Conexi\xF3nes");
    QR.Titulo = QRLabel1->Caption;
}

void TFormConexPrint::QRBand1BeforePrint(bool &)
{
    const bool flexible = ConexionFlexible(Table1.FieldByName(campo::ABREV)->AsString());
    QRLabel2->Caption = flexible ? T("SConexionFlex", "Conexi\xF3n flexible") + " n\xBA:" : T("SConexion", "Conexi\xF3n") + " n\xBA:";
    // Flexible connections find their lines by NCONFLEX, the others by NCON, so the index changes
    // per record.
    Table2.SetIndexName(flexible ? campo::NCONFLEX : campo::NCON);
    // A connection that fits a page whole but not the room left in this one starts on the next:
    // its heading never stays behind at the foot of a page, its lines cut from it.
    Table2.SeguirMaestro();
    // The room needed is the heading band plus one row per line. With 4 lines that is 55 + 4 × 25
    // = 155 pixels.
    QR.EmpezarDondeQuepa(QRBand1->Height + Table2.RecordCount() * QRSubDetail1->Height);
}

void TFormConexPrint::ActivarTablas()
{
    Table1.Open();
    Table2.Open();
    // Linked only after both tables are open, the same order the structure list uses.
    Table2.SetMasterSource(&Table1, campo::ABREV);
}

void TFormConexPrint::DesactivarTablas()
{
    // Unlinks before closing, the reverse of ActivarTablas.
    Table2.SetMasterSource(nullptr, "");
    Table2.Close();
    Table1.Close();
}
