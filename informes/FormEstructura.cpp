#include "informes/FormEstructura.h"

#include "informes/cabecera.h"
#include "motor/modelo.h"

#include <cctype>
#include <cstdlib>

namespace {

FuenteInforme Arial(int puntos, bool negrita = false)
{
    FuenteInforme f;
    f.Name = "Arial";
    f.Size = puntos;
    f.Bold = negrita;
    return f;
}

std::string T(const char *clave, const char *defecto) { return TextoLista(clave, defecto); }

} // namespace

// --- Shared layout -----------------------------------------------------------------------------

TFormMaestroLineas::TFormMaestroLineas(MedidorTexto &medidor) : QR(medidor)
{
    QR.Font = Arial(8);
    TitleBand1 = QR.CrearBanda(TipoBanda::CabeceraPagina, "TitleBand1");
    QRBand1 = QR.CrearBanda(TipoBanda::Detalle, "QRBand1");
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
    QR.BeforePrint = [this](TInforme &, bool &) { QRLabel3->Caption = TextoCabeceraInformes(); };
}

TEtiquetaInforme *TFormMaestroLineas::TituloColumna(const std::string &nombre) const
{
    for (TEtiquetaInforme *t : titulos_)
        if (t->Name == nombre) return t;
    return nullptr;
}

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
    TitleBand1->Height = 59;
    QRBand1->Height = 63;
    QRBand1->ForceNewPage = true;
    PrepararTablas(carpeta);
    Table3.SetDatabaseName(carpeta);
    Table3.SetTableName("NomAsg.DBF");
    Table3.SetIndexName("ABREV");

    LabelTitulo = TitleBand1->Crear<TEtiquetaInforme>("LabelTitulo");
    LabelTitulo->Font.Bold = true;
    QRExprAbrev = QRBand1->Crear<TTextoDato>("QRExprAbrev");
    QRExprAbrev->DataSet = &Table1;
    QRExprAbrev->DataField = "ABREV";
    QRExprAbrev->Left = 8;
    QRExprAbrev->Font = Arial(9, true);
    QRExprNombre = QRBand1->Crear<TTextoExpresion>("QRExprNombre");
    QRExprNombre->DataSet = &Table1;
    QRExprNombre->Left = 144;
    QRExprNombre->Font = Arial(9, true);

    const int y = 46;
    CrearTitulo(*QRBand1, "QRLabel13", 3, y, "N\xBA", true, 27);
    CrearTitulo(*QRBand1, "QRLabel14", 35, y, "Asig");
    CrearTitulo(*QRBand1, "QRLabel15", 229, y, "Grupo");
    CrearTitulo(*QRBand1, "QRLabel16", 265, y, "Prof");
    CrearTitulo(*QRBand1, "QRLabel17", 301, y, "Aula");
    CrearTitulo(*QRBand1, "QRLabel18", 335, y, "NALUM");
    CrearTitulo(*QRBand1, "QRLabel19", 357, y, "N\xBAH");
    CrearTitulo(*QRBand1, "QRLabel20", 382, y, "Sesiones");
    CrearTitulo(*QRBand1, "QRLabel21", 482, y, "TIPO");
    CrearTitulo(*QRBand1, "QRLabel22", 495, y, "NCon");
    CrearTitulo(*QRBand1, "QRLabel1", 527, y, "NConFlex");
    CrearTitulo(*QRBand1, "QRLabel2", 572, y, "NivCon");
    CrearTitulo(*QRBand1, "QRLabel23", 617, y, "Sesiones");

    CrearDato("N", 1, 29, true);
    QRDBTextNombreAsig = QRSubDetail1->Crear<TEtiquetaInforme>("QRDBText2");
    QRDBTextNombreAsig->Font = Arial(7);
    QRDBTextNombreAsig->Left = 34;
    QRDBTextNombreAsig->Width = 191;
    QRDBTextNombreAsig->Height = QR.AltoTexto(Arial(8));
    CrearDato("GRUP", 229, 35);
    CrearDato("PROF", 265, 34);
    CrearDato("AULA", 301, 34);
    CrearDato("NALUM", 334, 21);
    CrearDato("NHORAS", 357, 20);
    CrearDato("SESI", 379, 97);
    CrearDato("TIPO", 480, 13);
    CrearDato("NCON", 495, 31);
    CrearDato("NCONFLEX", 528, 31);
    CrearDato("NIVELCON", 573, 31);
    CrearDato("SESICON", 618, 97);
    // The subject's name is looked up for each line; a subject missing from the names prints
    // an empty name.
    QRSubDetail1->BeforePrint = [this](TBanda &, bool &) {
        const std::string asig = Table2.FieldByName("ASIG")->AsString();
        QRDBTextNombreAsig->Caption =
            Table3.Active() && Table3.FindKey({asig}) ? Table3.FieldByName("NOMBRE")->AsString() : std::string();
    };

    FormCreate(pagina, preguntar);
}

TFormEstructPr::~TFormEstructPr() { FormDestroy(); }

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
    static const Pagina paginas[] = {
        {FuenteLista::Prof, "Prof.dbf", "PROF", "NOMBRE", "SListaProf", "Lista de profesores"},
        {FuenteLista::Grup, "Grup.dbf", "GRUP", "TURNO+'  '+NIVEL+'  '+CURSO+'  '+GRUPO", "SListaGrup",
         "Lista de grupos"},
        {FuenteLista::Aula, "Aula.dbf", "AULA", "NOMBRE", "SListaAulas", "Lista de aulas"},
    };
    for (const Pagina &p : paginas) {
        if (p.pagina != pagina) continue;
        Table1.SetTableName(p.tabla);
        Table2.SetIndexName(p.indice);
        QRExprNombre->Expression = p.nombre;
        LabelTitulo->Caption = T(p.clave, p.defecto);
        QR.Titulo = LabelTitulo->Caption;
    }

    TituloColumna("QRLabel13")->Caption = T("SNum", "N\xBA");
    TituloColumna("QRLabel14")->Caption = T("SAsig", "Asig.");
    TituloColumna("QRLabel15")->Caption = T("SGrupo", "Grupo");
    TituloColumna("QRLabel16")->Caption = T("SProf", "Prof.");
    TituloColumna("QRLabel17")->Caption = T("SAula", "Aula");
    TituloColumna("QRLabel20")->Caption = T("SSesiones", "Sesiones");
    // Each connection column carries its own title, as the connections list titles them.
    TituloColumna("QRLabel1")->Caption = T("SCon", "Con") + T("SFlex", "Flex");
    TituloColumna("QRLabel2")->Caption = T("SNiv", "Niv") + T("SCon", "Con");
    TituloColumna("QRLabel23")->Caption = T("SSesiones", "Sesiones") + T("SCon", "Con");

    if (Table1.TableName().empty()) return;
    Table1.Open();
    Table2.Open();
    Table2.SetMasterSource(&Table1, "ABREV");
    Table3.Open();
}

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
    std::size_t i = abrev.find_first_not_of(' ');
    std::size_t f = abrev.find_last_not_of(' ');
    if (i == std::string::npos) return false;
    const std::string cifras = abrev.substr(i, f - i + 1);
    if (cifras.size() > 3) return false;
    for (char c : cifras)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int n = std::atoi(cifras.c_str());
    if (n < 1 || n > 999 || !BloquesConex) return false;
    return BloquesConex[n].Tipo != 0;
}

TFormConexPrint::TFormConexPrint(MedidorTexto &medidor, const std::string &carpeta, const PreguntaConfImp &preguntar)
    : TFormMaestroLineas(medidor)
{
    TitleBand1->Height = 76;
    QRBand1->Height = 55;
    PrepararTablas(carpeta);
    Table1.SetTableName("conex.DBF");
    Table2.SetIndexName("NCON");

    QRLabel1 = TitleBand1->Crear<TEtiquetaInforme>("QRLabel1");
    QRLabel1->Font.Bold = true;
    QRLabel2 = QRBand1->Crear<TEtiquetaInforme>("QRLabel2");
    QRLabel2->Font = Arial(9, true);
    QRLabel2->Left = 6;
    QRLabel2->Caption = "Conexi\xF3n n\xBA: ";
    QRDBText1 = QRBand1->Crear<TTextoDato>("QRDBText1");
    QRDBText1->Font = Arial(9, true);
    QRDBText1->Left = 148;
    QRDBText1->DataSet = &Table1;
    QRDBText1->DataField = "ABREV";
    QRBand1->BeforePrint = [this](TBanda &, bool &imprimir) { QRBand1BeforePrint(imprimir); };

    const int y = 36;
    CrearTitulo(*QRBand1, "QRLabel13", 3, y, "N\xBA", true, 46);
    CrearTitulo(*QRBand1, "QRLabel14", 54, y, "Asig");
    CrearTitulo(*QRBand1, "QRLabel15", 93, y, "Grupo");
    CrearTitulo(*QRBand1, "QRLabel16", 132, y, "Prof");
    CrearTitulo(*QRBand1, "QRLabel17", 171, y, "Aula");
    CrearTitulo(*QRBand1, "QRLabel18", 210, y, "NALUM");
    CrearTitulo(*QRBand1, "QRLabel19", 249, y, "N\xBAH");
    CrearTitulo(*QRBand1, "QRLabel20", 281, y, "Sesiones");
    CrearTitulo(*QRBand1, "QRLabel21", 390, y, "TIPO");
    CrearTitulo(*QRBand1, "QRLabel22", 408, y, "NCon");
    CrearTitulo(*QRBand1, "QRLabel4", 448, y, "NConFlex");
    CrearTitulo(*QRBand1, "QRLabel5", 496, y, "NivCon");
    CrearTitulo(*QRBand1, "QRLabel23", 556, y, "Sesiones");

    CrearDato("N", 1, 48, true);
    CrearDato("ASIG", 52, 35);
    CrearDato("GRUP", 91, 37);
    CrearDato("PROF", 130, 36);
    CrearDato("AULA", 169, 36);
    CrearDato("NALUM", 208, 29);
    CrearDato("NHORAS", 247, 22);
    CrearDato("SESI", 279, 99);
    CrearDato("TIPO", 388, 14);
    CrearDato("NCON", 409, 33);
    CrearDato("NCONFLEX", 449, 33);
    CrearDato("NIVELCON", 497, 33);
    CrearDato("SESICON", 555, 99);

    // FormCreate.
    Tag = ConfigurarPaginaLista(QR, preguntar);
    QRLabel1->Caption = T("SConexiones", "Conexi\xF3nes");
    QR.Titulo = QRLabel1->Caption;
    TituloColumna("QRLabel13")->Caption = T("SNum", "N\xBA");
    TituloColumna("QRLabel14")->Caption = T("SAsig", "Asig");
    TituloColumna("QRLabel15")->Caption = T("SGrup", "Grup");
    TituloColumna("QRLabel16")->Caption = T("SProf", "Prof");
    TituloColumna("QRLabel17")->Caption = T("SAula", "Aula");
    TituloColumna("QRLabel20")->Caption = T("SSesiones", "Sesiones");
    TituloColumna("QRLabel22")->Caption = T("SCon", "Con");
    TituloColumna("QRLabel4")->Caption = T("SCon", "Con") + T("SFlex", "Flex");
    TituloColumna("QRLabel5")->Caption = T("SNiv", "Niv") + T("SCon", "Con");
    TituloColumna("QRLabel23")->Caption = T("SSesiones", "Sesiones");
}

void TFormConexPrint::QRBand1BeforePrint(bool &)
{
    const bool flexible = ConexionFlexible(Table1.FieldByName("ABREV")->AsString());
    QRLabel2->Caption = flexible ? T("SConexionFlex", "Conexi\xF3n flexible") + " n\xBA:" : T("SConexion", "Conexi\xF3n") + " n\xBA:";
    Table2.SetIndexName(flexible ? "NCONFLEX" : "NCON");
}

void TFormConexPrint::ActivarTablas()
{
    Table1.Open();
    Table2.Open();
    Table2.SetMasterSource(&Table1, "ABREV");
}

void TFormConexPrint::DesactivarTablas()
{
    Table2.SetMasterSource(nullptr, "");
    Table2.Close();
    Table1.Close();
}
