/*
 * Keeps the program's settings in memory and moves them to and from two binary files laid out at
 * fixed offsets. Mode 1 is the program's file in the working folder; mode 2 is the open data set's
 * file, its path with the extension ".CFG". LeerConfig finds the file, reads at most the larger
 * layout's size and checks the size and the signature; it then resets the values to their defaults
 * and overlays only the fields that lie whole within the bytes read. ContenidoConfig lays every
 * value out at the same offsets, and EscribirConfig writes that result. Only mode 1 carries the
 * last data folder, the language and the history, and the file also reads and writes a few entries
 * of Seltavio.ini.
 */
#include "principal/config.h"

#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/ini.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/historia.h"
#include "principal/oyente.h"
#include "principal/respaldo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

TConfHorario ConfHorarios[NumConfHorarios];
TFuenteCfg FuenteRejilla = {0, "Arial", 8};
char NombreRespaldo[256] = "RESPALDO";
double MinutosRespaldo = 10.0;
char PlantillaActual[41];
char TextoHorario[21] = "HORARIO", TextoProfesor[21] = "PROFESOR", TextoGrupo[21] = "GRUPO",
     TextoAula[21] = "AULA";
TFilaHora FilasHoras[NumFilasHoras];
int PosSplitNomAsgPl = 450, PosSplitCursosPl = 540;
int AnchoVentanaPrincipal = 1000, AltoVentanaPrincipal = 740, AltoPantalla = 768;

namespace {

// Offsets of the configuration file.
constexpr std::size_t OffVistas = 20, TamVista = 1664, TamConfHorario = 432, TamFuente = 112;
// Worked layout: the views, 1664 bytes each, run from 20 up to 10004, which is room for six. The
// 256-byte backup name then reaches 10260, the 8-byte minutes reach 10268, and the ten 16-bit
// values reach 10288.
constexpr std::size_t OffRespaldo = 10004, OffMinutos = 10260, OffSemana = 10268;
// The 81-byte folder field ends at 10369, the four 21-byte terms end at 10453, and the 41-byte
// language ends at 10494.
constexpr std::size_t OffCarpeta = 10288, OffTerminos = 10369, OffIdioma = 10453;
// The 41-byte template name ends at 10535 and the seven 21-byte day names end at 10682. From
// there, rows of 47 bytes run to 12562, which is room for forty rows.
constexpr std::size_t OffPlantilla = 10494, OffDias = 10535, OffFilas = 10682, TamFila = 47;
// The 112-byte grid font ends at 12674, one 16-bit value ends at 12676, and the ten 16-bit panel
// values end at 12696.
constexpr std::size_t OffRejilla = 12562, OffReorganizar = 12674, OffPaneles = 12676;
// Sincronizar is written as one byte into two bytes of room, and the history slots start at 12698.
constexpr std::size_t OffSincronizar = 12696, OffHistoria = 12698;
// These are the first nine characters of FirmaActual, including its version letter. A settings
// file whose ninth character differs fails FirmaBuena and is handled as a bad file.
constexpr char Firma9[] = "DOVIRA-VL";

template <std::size_t N> void Copiar(char (&destino)[N], const char *origen)
{
    // snprintf cuts the text at N - 1 bytes and always ends it with a zero; N comes from the
    // array's own size.
    std::snprintf(destino, N, "%s", origen);
}

// The ten general values kept as 16-bit numbers, in file order.
std::array<int *, 10> ValoresSemana()
{
    // The reader and the writer walk this same list, so both keep the file order, with each value
    // taking 2 bytes from OffSemana.
    return {&NumDias, &NumHoras, &Cortes[0], &Cortes[1], &Cortes[2], &Cortes[3], &Cortes[4],
            &Cortes[5], &MaxHorasProfDia, &MinHorasProfDia};
}

// Reservado fills the third panel slot so that the later panel values keep their offsets. Both
// reading and writing set it back to 0.
int Reservado = 0;   // the third panel value, always 0

std::array<int *, 10> ValoresPaneles()
{
    return {&AnchoPanelInfo, &AltoPanelSol, &Reservado, &PosSplitNomAsgPl, &PosSplitCursosPl,
            &PesoHuecos, &PesoProhib, &PesoPrefer, &PesoPonder, &PesoAlter};
}

// A path goes into its field as the UTF-8 bytes it has on disk, with room for the terminating
// zero; one too long for the field keeps its whole characters only.
void PonerRuta(RegistroBinario &b, std::size_t off, const std::string &ruta, std::size_t maximo)
{
    // With a maximum of 80 bytes in the 81-byte folder field, at least one byte is always left for
    // the zero. Only the bytes that are kept get written.
    const std::string_view guardada = texto::CortarUtf8(ruta, maximo);
    b.PonerBytes(off, guardada.data(), guardada.size());
}

// A 16-bit value goes into the low 16 bits of its variable.
void TomarBajo16(const RegistroBinario &b, std::size_t off, int &v)
{
    // Only the low 16 bits change and the high ones are kept. For example, with v = 0x00020000 and
    // a stored 5, v becomes 0x00020005.
    v = static_cast<int>((static_cast<unsigned>(v) & 0xFFFF0000u) |
                         static_cast<unsigned>(b.TomarI16(off) & 0xFFFF));
}

void PonerFuente(RegistroBinario &b, std::size_t off, const TFuenteCfg &f)
{
    // The 112-byte font record holds the colour at 0, the name at 4 and the size at 104.
    b.PonerI32(off, f.Color);
    b.PonerBytes(off + 4, f.Nombre, sizeof f.Nombre);
    b.PonerI32(off + 104, f.Tamano);
}

void TomarFuente(const RegistroBinario &b, std::size_t off, TFuenteCfg &f)
{
    f.Color = b.TomarI32(off);
    b.TomarTexto(off + 4, f.Nombre, sizeof f.Nombre);
    f.Tamano = b.TomarI32(off + 104);
}

// --- TConfHorario: 432 bytes -------------------------------------------------------------------

void PonerConfHorario(RegistroBinario &b, std::size_t o, const TConfHorario &c)
{
    // A view takes 432 bytes: three numbers at 0..11, ten 5-byte codes at 12, ten 16-byte
    // rectangles at 64..223, the hours at 224, nine flag bytes at 232, the paper and margins at
    // 244..283, and the selection at 368..383. The bytes in between are not written here.
    b.PonerI32(o + 0, c.NumLineas);
    b.PonerI32(o + 4, c.AltoLinea);
    b.PonerI32(o + 8, c.AnchoCelda);
    b.PonerBytes(o + 12, c.CodigoElemento, sizeof c.CodigoElemento);
    for (int k = 0; k < 10; ++k) {
        const TRectCelda &r = c.RectElemento[k];
        std::size_t p = o + 64 + 16 * k;
        b.PonerI32(p, r.left);
        b.PonerI32(p + 4, r.top);
        b.PonerI32(p + 8, r.right);
        b.PonerI32(p + 12, r.bottom);
    }
    b.PonerI32(o + 224, c.HoraDesde);
    b.PonerI32(o + 228, c.HoraHasta);
    const unsigned char banderas[9] = {c.DibujarLineas, c.Borrador,      c.VerEnColor,
                                       c.ListaProf,     c.Comentarios,   c.UnoPorHoja,
                                       c.AjustarCeldas, c.AcumularGrupos, c.TodasLasCeldas};
    // Each flag takes one byte, in the same order that TomarConfHorario reads them back.
    b.PonerBytes(o + 232, banderas, 9);
    b.PonerI32(o + 244, c.MitadSel);
    b.PonerI32(o + 248, c.IndicePapel);
    b.PonerI32(o + 252, c.Orientacion);
    b.PonerF32(o + 256, c.AnchoPapel);
    b.PonerF32(o + 260, c.AltoPapel);
    b.PonerI32(o + 264, c.Columnas);
    b.PonerF32(o + 268, c.MargenSup);
    b.PonerF32(o + 272, c.MargenIzq);
    b.PonerF32(o + 276, c.MargenInf);
    b.PonerF32(o + 280, c.MargenDer);
    b.PonerI32(o + 368, c.RecursoSel);
    b.PonerI32(o + 372, c.DiaSel);
    b.PonerI32(o + 376, c.FranjaSel);
    b.PonerI32(o + 380, c.SesionSel);
}

// Reads a stored view over the record; the owner array and the fonts stay.
void TomarConfHorario(const RegistroBinario &b, std::size_t o, TConfHorario &c)
{
    c.NumLineas = b.TomarI32(o + 0);
    c.AltoLinea = b.TomarI32(o + 4);
    c.AnchoCelda = b.TomarI32(o + 8);
    // Each code is read from its own 5-byte slot, matching the single CodigoElemento block that
    // the writer puts at 12.
    for (int k = 0; k < 10; ++k) b.TomarTexto(o + 12 + 5 * k, c.CodigoElemento[k], 5);
    for (int k = 0; k < 10; ++k) {
        TRectCelda &r = c.RectElemento[k];
        std::size_t p = o + 64 + 16 * k;
        r = {b.TomarI32(p), b.TomarI32(p + 4), b.TomarI32(p + 8), b.TomarI32(p + 12)};
    }
    c.HoraDesde = b.TomarI32(o + 224);
    c.HoraHasta = b.TomarI32(o + 228);
    unsigned char *banderas[9] = {&c.DibujarLineas, &c.Borrador,      &c.VerEnColor,
                                  &c.ListaProf,     &c.Comentarios,   &c.UnoPorHoja,
                                  &c.AjustarCeldas, &c.AcumularGrupos, &c.TodasLasCeldas};
    for (int k = 0; k < 9; ++k) *banderas[k] = static_cast<unsigned char>(b.TomarU8(o + 232 + k));
    c.MitadSel = b.TomarI32(o + 244);
    c.IndicePapel = b.TomarI32(o + 248);
    c.Orientacion = b.TomarI32(o + 252);
    c.AnchoPapel = b.TomarF32(o + 256);
    c.AltoPapel = b.TomarF32(o + 260);
    c.Columnas = b.TomarI32(o + 264);
    c.MargenSup = b.TomarF32(o + 268);
    c.MargenIzq = b.TomarF32(o + 272);
    c.MargenInf = b.TomarF32(o + 276);
    c.MargenDer = b.TomarF32(o + 280);
    c.RecursoSel = b.TomarI32(o + 368);
    c.DiaSel = b.TomarI32(o + 372);
    c.FranjaSel = b.TomarI32(o + 376);
    c.SesionSel = b.TomarI32(o + 380);
}

// --- TFilaHora: 47 bytes, the times as length-prefixed strings ---------------------------------

void PonerCorta(RegistroBinario &b, std::size_t off, const char *t)
{
    // The text is written as a length byte followed by up to 10 characters, so 11 bytes in all.
    // With Inicio at 25 and Minutos at 36, the row ends at 47.
    std::size_t n = strnlen(t, 10);
    b.PonerU8(off, static_cast<unsigned>(n));
    b.PonerBytes(off + 1, t, n);
}

void TomarCorta(const RegistroBinario &b, std::size_t off, char (&t)[11])
{
    // A length byte over 10 is held to 10, so the 11-byte array is never overrun. The memset
    // leaves the text zero-terminated whatever length was stored.
    std::size_t n = std::min<std::size_t>(b.TomarU8(off), 10);
    std::memset(t, 0, sizeof t);
    b.TomarBytes(off + 1, t, n);
}

void PonerFilaHora(RegistroBinario &b, std::size_t off, const TFilaHora &f)
{
    // Numero takes bytes 0..3, and Texto starts at 4 and runs up to the short strings at 25.
    b.PonerBytes(off, f.Numero, sizeof f.Numero);
    b.PonerBytes(off + 4, f.Texto, sizeof f.Texto);
    PonerCorta(b, off + 25, f.Inicio);
    PonerCorta(b, off + 36, f.Minutos);
}

void TomarFilaHora(const RegistroBinario &b, std::size_t off, TFilaHora &f)
{
    b.TomarTexto(off, f.Numero, sizeof f.Numero);
    b.TomarTexto(off + 4, f.Texto, sizeof f.Texto);
    TomarCorta(b, off + 25, f.Inicio);
    TomarCorta(b, off + 36, f.Minutos);
}

void FilasHorasPorDefecto()
{
    for (int r = 0; r < NumFilasHoras; ++r) {
        TFilaHora &f = FilasHoras[r];
        // Rows come in pairs for each hour. For example, r = 0 gives "1", "01:00" and "60"; r = 1
        // gives the same number with one more byte, "01:30" and "30"; r = 4 gives "3" and "03:00".
        int n = r / 2 + 1;
        // Clearing the row first leaves every unused byte zero, and PonerFilaHora writes the row
        // out as it is.
        std::memset(&f, 0, sizeof f);
        bool media = r % 2 == 1;
        std::snprintf(f.Numero, sizeof f.Numero, media ? "%d\xBD" : "%d", n);
        std::snprintf(f.Texto, sizeof f.Texto, media ? "%d\xBD" : "%d", n);
        std::snprintf(f.Inicio, sizeof f.Inicio, media ? "%02d:30" : "%02d:00", n);
        std::snprintf(f.Minutos, sizeof f.Minutos, media ? "30" : "60");
    }
}

// --- The views' own defaults -------------------------------------------------------------------

void VistaPorDefecto(int v) { ConfVistaPorDefecto(ConfHorarios[v], v); }

// --- Reading and writing -----------------------------------------------------------------------

// The file's bytes in a block of the size of the larger file; `leidos` tells how many are real.
struct Contenido {
    // The block is sized for the program's file, the larger layout, so every offset of either mode
    // can be addressed. Only the first `leidos` bytes came from disk.
    RegistroBinario bloque{TamConfigPrograma};
    std::size_t leidos = 0;
    // A field is taken only when it lies whole within the bytes read. In a shorter file, the
    // fields past its end keep the defaults that LeerConfig set.
    bool Cabe(std::size_t off, std::size_t n) const { return off + n <= leidos; }
};

bool FirmaBuena(const std::string &bytes)
{
    return bytes.size() >= 9 && bytes.compare(0, 9, Firma9) == 0;
}

void LeerVistas(const Contenido &f)
{
    for (int v = 0; v < NumConfHorarios; ++v) {
        // View v starts at 20 + 1664 v; for example, v = 2 starts at 3348. Its text font follows
        // the 432 settings bytes, and element font k sits 112 (k + 1) bytes further on, so the
        // font for k = 9 ends exactly where the next view starts.
        std::size_t o = OffVistas + v * TamVista;
        TConfHorario &c = ConfHorarios[v];
        if (f.Cabe(o, TamConfHorario)) TomarConfHorario(f.bloque, o, c);
        if (f.Cabe(o + TamConfHorario, TamFuente))
            TomarFuente(f.bloque, o + TamConfHorario, c.FuenteTextos);
        for (int k = 0; k < 10; ++k) {
            std::size_t p = o + TamConfHorario + TamFuente * (k + 1);
            if (f.Cabe(p, TamFuente)) TomarFuente(f.bloque, p, c.FuenteElemento[k]);
        }
    }
}

void LeerRespaldo(const Contenido &f)
{
    if (f.Cabe(OffRespaldo, sizeof NombreRespaldo))
        f.bloque.TomarTexto(OffRespaldo, NombreRespaldo, sizeof NombreRespaldo);
    // The backup lies in the working folder: a name with a folder part (a data set's own file
    // comes from wherever the data set came from) would send it over any other file.
    if (!NombreRespaldoValido(NombreRespaldo)) Copiar(NombreRespaldo, "RESPALDO");
    if (f.Cabe(OffMinutos, 8)) MinutosRespaldo = f.bloque.TomarF64(OffMinutos);
    // The negated test also sends NaN to 1.0, so the minutes always end up between 1 and
    // MinutosRespaldoMaximo.
    if (!(MinutosRespaldo >= 1.0)) MinutosRespaldo = 1.0;
    if (MinutosRespaldo > MinutosRespaldoMaximo) MinutosRespaldo = MinutosRespaldoMaximo;
}

void LeerSemanaYTextos(const Contenido &f, int modo)
{
    auto semana = ValoresSemana();
    for (std::size_t k = 0; k < semana.size(); ++k)
        if (f.Cabe(OffSemana + 2 * k, 2)) TomarBajo16(f.bloque, OffSemana + 2 * k, *semana[k]);
    // Only the program's file sets the last data folder and the language; a data set's own file
    // leaves them as they are.
    if (modo == 1 && f.Cabe(OffCarpeta, 81)) {
        char carpeta[81];
        f.bloque.TomarTexto(OffCarpeta, carpeta, sizeof carpeta);
        UltimaCarpetaDatos = carpeta;
    }
    char *terminos[4] = {TextoHorario, TextoProfesor, TextoGrupo, TextoAula};
    for (int k = 0; k < 4; ++k)
        if (f.Cabe(OffTerminos + 21 * k, 21)) f.bloque.TomarTexto(OffTerminos + 21 * k, terminos[k], 21);
    if (modo == 1 && f.Cabe(OffIdioma, 41)) {
        char idioma[sizeof NombreIdioma];
        f.bloque.TomarTexto(OffIdioma, idioma, sizeof idioma);
        // The language file lies in the program's folder: a name with folder parts (or none at
        // all) names no language of ours, and the default one stays.
        if (idioma[0] && !std::strpbrk(idioma, "/\\") && std::strcmp(idioma, "..") != 0)
            std::memcpy(NombreIdioma, idioma, sizeof NombreIdioma);
    }
    if (f.Cabe(OffPlantilla, 41))
        f.bloque.TomarTexto(OffPlantilla, PlantillaActual, sizeof PlantillaActual);
    for (int d = 0; d < 7; ++d)
        if (f.Cabe(OffDias + 21 * d, 21)) f.bloque.TomarTexto(OffDias + 21 * d, NombresDias[d], 21);
    for (int r = 0; r < NumFilasHoras; ++r)
        if (f.Cabe(OffFilas + TamFila * r, TamFila))
            TomarFilaHora(f.bloque, OffFilas + TamFila * r, FilasHoras[r]);
}

void LeerPanelesEHistoria(const Contenido &f, int modo)
{
    if (f.Cabe(OffRejilla, TamFuente)) TomarFuente(f.bloque, OffRejilla, FuenteRejilla);
    if (f.Cabe(OffReorganizar, 2)) TomarBajo16(f.bloque, OffReorganizar, ReorganizarAutomat);
    auto paneles = ValoresPaneles();
    for (std::size_t k = 0; k < paneles.size(); ++k)
        if (f.Cabe(OffPaneles + 2 * k, 2)) TomarBajo16(f.bloque, OffPaneles + 2 * k, *paneles[k]);
    // Whatever the file holds in the third panel slot, Reservado stays 0.
    Reservado = 0;
    // AltoPanelSolSinErrores is set from the value just read, before the range checks below, which
    // may reset both values.
    AltoPanelSolSinErrores = AltoPanelSol;
    if (f.Cabe(OffSincronizar, 1)) Sincronizar = f.bloque.TomarU8(OffSincronizar);
    // The history is read only from the program's file, and OrdenarHistoriaLeida then orders the
    // slots that were filled.
    if (modo == 1) {
        for (int k = 0; k < NumHistoria; ++k) {
            std::size_t o = OffHistoria + TamRutaHistoria * k;
            // A slot that lies beyond the bytes read keeps its entry, which the mode 1 defaults
            // have already cleared.
            if (!f.Cabe(o, TamRutaHistoria)) continue;
            char ruta[TamRutaHistoria];
            f.bloque.TomarTexto(o, ruta, sizeof ruta);
            Historia[k] = ruta;
        }
        OrdenarHistoriaLeida();
    }
    // A panel must fit inside the main window. With the default width of 1000, an info panel below
    // 1 or at 1000 or more goes back to AnchoPanelInfoInicial. A solution panel out of range
    // becomes half the window height, which is 370 with the default height of 740.
    if (AnchoPanelInfo < 1 || AnchoPanelInfo >= AnchoVentanaPrincipal) AnchoPanelInfo = AnchoPanelInfoInicial;
    if (AltoPanelSol < 1 || AltoPanelSol >= AltoVentanaPrincipal) {
        AltoPanelSol = AltoVentanaPrincipal / 2;
        AltoPanelSolSinErrores = AltoPanelSol;
    }
}

// The file of a mode as it lies on disk (found without regard to case), or "" when none.
std::string ArchivoExistente(int modo)
{
    std::string ruta = RutaConfig(modo);
    if (ruta.empty()) return "";
    // The path is looked up without regard to case, and anything that is not a regular file counts
    // as no file.
    ruta = archivos::BuscarSinMayusculas(ruta);
    std::error_code ec;
    return std::filesystem::is_regular_file(ruta, ec) ? ruta : "";
}

} // namespace

void ConfVistaPorDefecto(TConfHorario &c, int v)
{
    ConfHorarioPorDefecto(c);
    // Views come in pairs: 0 and 1 use Grupos, 2 and 3 use Profes, and 4 and 5 use Aulas. Recursos
    // keeps the address of the array pointer itself, so it follows the array if that pointer is
    // reassigned.
    TRecurso **duenos[NumConfHorarios] = {&Grupos, &Grupos, &Profes, &Profes, &Aulas, &Aulas};
    c.Recursos = duenos[v];
    // Group views (0 and 1) blank the third code and teacher views (2 and 3) blank the second;
    // room views keep all three codes.
    if (v < 2) Copiar(c.CodigoElemento[2], ".");
    if (v == 2 || v == 3) Copiar(c.CodigoElemento[1], ".");
    // Worked example: v = 4 keeps "As4", "Pr4" and "Gr", with rectangles at x 4..44, 48..88 and
    // 92..132 and a cell 136 wide. v = 2 keeps the first and third codes, with the third placed at
    // 48..88 in the default cell, 92 wide.
    c.RectElemento[0] = {4, 4, v == 1 ? 42 : 44, 20};
    if (v == 2 || v == 3)
        c.RectElemento[2] = {48, 4, 88, 20};
    else
        c.RectElemento[1] = {48, 4, 88, 20};
    if (v >= 4) {
        c.RectElemento[2] = {92, 4, 132, 20};
        c.AnchoCelda = 136;
    }
}

// The fonts and Recursos are left untouched here.
void ConfHorarioPorDefecto(TConfHorario &c)
{
    c.NumLineas = 2;
    c.AltoLinea = 24;
    c.AnchoCelda = 92;
    for (auto &codigo : c.CodigoElemento) Copiar(codigo, ".");
    Copiar(c.CodigoElemento[0], "As4");
    Copiar(c.CodigoElemento[1], "Pr4");
    Copiar(c.CodigoElemento[2], "Gr");
    for (TRectCelda &r : c.RectElemento) r = {0, 0, 0, 0};
    c.HoraDesde = 1;
    // HoraHasta takes NumHoras as it stands now, so the hours must be set before this call;
    // PonerConfigPorDefecto sets them before its view loop.
    c.HoraHasta = NumHoras;
    c.DibujarLineas = 1;
    c.Borrador = 0;
    c.VerEnColor = 1;
    c.ListaProf = c.Comentarios = c.UnoPorHoja = c.AjustarCeldas = 0;
    c.AcumularGrupos = c.TodasLasCeldas = 0;
    c.MitadSel = 0;
    c.IndicePapel = 7;
    // The orientation is kept: the A4 sheet lies with it, so that the sizes the print selection
    // shows and the print takes are the page as it prints.
    const bool apaisada = c.Orientacion == 1;
    // Portrait gives 210 by 297, and landscape (Orientacion 1) swaps the two.
    c.AnchoPapel = apaisada ? 297.0f : 210.0f;
    c.AltoPapel = apaisada ? 210.0f : 297.0f;
    c.Columnas = 1;
    c.MargenSup = c.MargenIzq = c.MargenInf = c.MargenDer = 10.0f;
    c.DiaSel = 0;
    c.FranjaSel = 0;
    c.SesionSel = -11;
}

void PonerConfigPorDefecto(int modo)
{
    NumDias = 5;
    NumHoras = 6;
    for (int &c : Cortes) c = 0;
    MaxHorasProfDia = 5;
    MinHorasProfDia = 2;
    Copiar(TextoHorario, "HORARIO");
    Copiar(TextoProfesor, "PROFESOR");
    Copiar(TextoGrupo, "GRUPO");
    Copiar(TextoAula, "AULA");
    const char *dias[7] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO"};
    for (int d = 0; d < 7; ++d) Copiar(NombresDias[d], dias[d]);
    FilasHorasPorDefecto();
    ReorganizarAutomat = 1;
    FuenteRejilla = TFuenteCfg{0, "Arial", 8};
    AnchoPanelInfo = AnchoPanelInfoInicial;
    // With the default screen height of 768, this gives 384.
    AltoPanelSol = AltoPantalla / 2;
    AltoPanelSolSinErrores = AltoPanelSol;
    Reservado = 0;
    PosSplitNomAsgPl = 450;
    PosSplitCursosPl = 540;
    PesoHuecos = 50;
    PesoProhib = 20;
    PesoPrefer = 10;
    PesoPonder = 5;
    PesoAlter = 50;
    // This runs after NumHoras is set to 6, so each view spans hours 1 to 6.
    for (int v = 0; v < NumConfHorarios; ++v) VistaPorDefecto(v);
    Copiar(NombreRespaldo, "RESPALDO");
    MinutosRespaldo = 10.0;
    // Only the program's settings reset the last folder, the language and the history; mode 2
    // keeps them.
    if (modo == 1) {
        std::error_code ec;
        UltimaCarpetaDatos = std::filesystem::current_path(ec).string() + "/";
        Copiar(NombreIdioma, "Castellano");
        for (std::string &h : Historia) h.clear();
    }
}

std::string RutaConfig(int modo)
{
    if (modo == 1) return archivos::Unir(CarpetaTrabajo, "SELTAVIO.CFG");
    // A data set without a path has no settings file, so callers get an empty path and nothing is
    // read or written.
    if (RutaDatos.empty()) return "";
    // As a side effect, every mode 2 call sets NombreDatos from RutaDatos with its extension
    // removed. For example, "/d/CENTRO.DAT" gives "/d/CENTRO.CFG".
    NombreDatos = archivos::NombreConExtension(archivos::CambiarExtension(RutaDatos, ""));
    return archivos::CambiarExtension(RutaDatos, ".CFG");
}

int TamanoArchivo(const std::string &ruta)
{
    std::error_code ec;
    auto n = std::filesystem::file_size(archivos::BuscarSinMayusculas(ruta), ec);
    // The result is 0 when the file is missing or its size cannot be read. Sizes over 0x7FFFFFFF
    // are held at that value so that the result fits in an int.
    return ec ? 0 : static_cast<int>(std::min<std::uintmax_t>(n, 0x7FFFFFFF));
}

namespace {

// A damaged settings file goes, under the exact name it was found by: a twin in other letter case
// is the settings file of another data set.
void BorrarMalo(const std::string &ruta)
{
    std::error_code ec;
    // The error_code overload never throws, so a removal that fails is simply ignored.
    std::filesystem::remove(ruta, ec);
}

} // namespace

bool LeerConfig(int modo)
{
    const std::string ruta = ArchivoExistente(modo);
    // What is no regular file is not opened (as a file that cannot be opened), and no more than
    // the layout holds is read: the settings end there, whatever follows.
    archivos::ArchivoRegular archivo(ruta);
    std::string bytes;
    // At most TamConfigPrograma bytes are read, and a failed open or read leaves abierto false.
    const bool abierto = !ruta.empty() && archivo.Abierto() && archivo.Leer(TamConfigPrograma, bytes);
    // The file is good only when it holds at least TamConfigMinimo bytes and starts with the
    // nine-byte signature.
    const bool bueno = abierto && bytes.size() >= TamConfigMinimo && FirmaBuena(bytes);
    // For a data set's own settings, nothing in memory changes unless the file is good. A missing
    // file returns false with the current values kept; a bad file is deleted first and then false
    // is returned.
    if (modo == 2 && !abierto) return false;
    if (modo == 2 && !bueno) {
        BorrarMalo(ruta);
        return false;
    }
    // The program's settings always start from the defaults, so a missing or bad file leaves the
    // defaults in force. A good file then overlays what it holds, in this order, and AcotarConfig
    // bounds the result.
    PonerConfigPorDefecto(modo);
    if (abierto && !bueno) BorrarMalo(ruta);
    if (bueno) {
        Contenido f;
        f.leidos = bytes.size();
        f.bloque.PonerBytes(0, bytes.data(), f.leidos);
        LeerVistas(f);
        LeerRespaldo(f);
        LeerSemanaYTextos(f, modo);
        LeerPanelesEHistoria(f, modo);
        AcotarConfig();
    }
    // The listener is told about every program read, whether or not it found a good file, and
    // about every successful data-set read.
    if (OyentePrincipal *o = Instalado<OyentePrincipal>()) o->AlLeerConfig(modo);
    return bueno;
}

void AcotarHorasVistas(bool todoElDia)
{
    // ultima is at least 1, so the clamps below stay valid even when NumHoras is 0.
    const int ultima = std::max(1, NumHoras);
    for (TConfHorario &c : ConfHorarios) {
        if (todoElDia) {
            c.HoraDesde = 1;
            c.HoraHasta = ultima;
        }
        // These clamps keep 1 <= HoraDesde <= HoraHasta <= ultima. For example, with NumHoras 6, a
        // HoraDesde of 8 and a HoraHasta of 3 both become 6.
        c.HoraDesde = std::clamp(c.HoraDesde, 1, ultima);
        c.HoraHasta = std::clamp(c.HoraHasta, c.HoraDesde, ultima);
    }
}

bool EscribirConfig(int modo)
{
    std::string ruta = RutaConfig(modo);
    // Without a path (a data set not yet named), nothing is written and false comes back.
    if (ruta.empty()) return false;
    return EscribirContenidoConfig(ruta, ContenidoConfig(modo), modo);
}

std::string ContenidoConfig(int modo)
{
    // A data set's file uses the shorter TamConfigDatos layout; only the program's file holds the
    // history.
    RegistroBinario b(modo == 1 ? TamConfigPrograma : TamConfigDatos);
    // sizeof includes the terminating zero, so 14 bytes are written, ahead of the views at 20.
    b.PonerBytes(0, FirmaActual, sizeof FirmaActual);
    for (int v = 0; v < NumConfHorarios; ++v) {
        std::size_t o = OffVistas + v * TamVista;
        const TConfHorario &c = ConfHorarios[v];
        PonerConfHorario(b, o, c);
        PonerFuente(b, o + TamConfHorario, c.FuenteTextos);
        for (int k = 0; k < 10; ++k)
            PonerFuente(b, o + TamConfHorario + TamFuente * (k + 1), c.FuenteElemento[k]);
    }
    b.PonerBytes(OffRespaldo, NombreRespaldo, sizeof NombreRespaldo);
    b.PonerF64(OffMinutos, MinutosRespaldo);
    auto semana = ValoresSemana();
    for (std::size_t k = 0; k < semana.size(); ++k) b.PonerI16(OffSemana + 2 * k, *semana[k]);
    // At most 80 bytes go into the 81-byte field.
    PonerRuta(b, OffCarpeta, UltimaCarpetaDatos, 80);
    const char *terminos[4] = {TextoHorario, TextoProfesor, TextoGrupo, TextoAula};
    for (int k = 0; k < 4; ++k) b.PonerBytes(OffTerminos + 21 * k, terminos[k], 21);
    b.PonerBytes(OffIdioma, NombreIdioma, sizeof NombreIdioma);
    b.PonerBytes(OffPlantilla, PlantillaActual, sizeof PlantillaActual);
    for (int d = 0; d < 7; ++d) b.PonerBytes(OffDias + 21 * d, NombresDias[d], 21);
    for (int r = 0; r < NumFilasHoras; ++r) PonerFilaHora(b, OffFilas + TamFila * r, FilasHoras[r]);
    PonerFuente(b, OffRejilla, FuenteRejilla);
    b.PonerI16(OffReorganizar, ReorganizarAutomat);
    Reservado = 0;
    auto paneles = ValoresPaneles();
    // This loop writes the first two slots from the current panels, and the lines below overwrite
    // them. That order must stay, or the user's values would be lost.
    for (std::size_t k = 0; k < paneles.size(); ++k) b.PonerI16(OffPaneles + 2 * k, *paneles[k]);
    // The panels as the user left them, not as a passing layout or the data's errors show them.
    const TPanelesUsuario usuario = PanelesDelUsuario();
    b.PonerI16(OffPaneles, usuario.AnchoInfo);
    b.PonerI16(OffPaneles + 2, usuario.AltoSol);
    b.PonerU8(OffSincronizar, static_cast<unsigned>(Sincronizar));
    if (modo == 1)
        for (int k = 0; k < NumHistoria; ++k) {
            // A path that does not fit its slot whole is left out: cut, it would name no file.
            const bool cabe = Historia[k].size() <= TamRutaHistoria - 1;
            // With TamRutaHistoria - 1 as the limit, a path that is kept always leaves room for
            // its zero; a path that is too long is written as an empty slot.
            PonerRuta(b, OffHistoria + TamRutaHistoria * k, cabe ? Historia[k] : std::string(), TamRutaHistoria - 1);
        }
    return b.Bytes();
}

bool EscribirContenidoConfig(const std::string &ruta, const std::string &contenido, int modo)
{
    // A data set's own settings are named after it: a twin in other letter case is another one's.
    return archivos::EscribirTodo(ruta, contenido, nullptr,
                                  modo == 1 ? archivos::Gemelos::Quitar : archivos::Gemelos::Conservar);
}

std::string LeerCarpetaDatosIni()
{
    ArchivoIni ini(archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Seltavio.ini")));
    // The folder comes from the key Path of the section Path, with CarpetaTrabajo as the default
    // value passed to LeerCadena.
    return ini.LeerCadena("Path", "Path", CarpetaTrabajo);
}

std::string CarpetaIntercambio()
{
    ArchivoIni ini(archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Seltavio.ini")));
    // The default is "DTEMP". A relative value such as "X" becomes CarpetaTrabajo joined with "X",
    // and an absolute one is returned as written.
    const std::string carpeta = ini.LeerCadena("Transformadores", "CarpetaIntercambio", "DTEMP");
    // A relative folder lies under the working folder, whatever the current directory is now.
    if (carpeta.empty() || std::filesystem::path(carpeta).is_relative())
        return archivos::Unir(CarpetaTrabajo, carpeta.empty() ? "DTEMP" : carpeta);
    return carpeta;
}

void GuardarCarpetaDatosIni(const std::string &carpeta)
{
    ArchivoIni ini(archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Seltavio.ini")));
    // This writes the same key that LeerCarpetaDatosIni reads.
    ini.EscribirCadena("Path", "Path", carpeta);
}
