/*
 * Holds the paper table and turns the page fields' text into numbers and back. The parsers accept
 * blanks around a number and a comma or point as decimal separator. LeerAjustesPapel runs them
 * over the fields in the dialog's order and keeps the result only when all pass.
 * FiltroAbreviaturas wraps a typed list in commas so that an abbreviation can be found as ",name,"
 * inside it.
 */
#include "informes/papeles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Width then height in millimetres as each row stores them; row 0 is the user-defined entry.
const TPapelFila TablaPapeles[NumPapeles + 1] = {
    {"Definido por el usuario", 210, 210},
    {"4A0 1682 \xD7 2378", 1682, 2378},
    {"2A0 1189 \xD7 1682", 1189, 1682},
    {"A0 841 \xD7 1189", 841, 1189},
    {"A1 594 \xD7 841", 594, 841},
    {"A2 420 \xD7 594", 420, 594},
    {"A3 297 \xD7 420", 297, 420},
    {"A4 210 \xD7 297", 210, 297},
    {"A5 148 \xD7 210", 148, 210},
    {"A6 105 \xD7 148", 105, 148},
    {"A7 74 \xD7 105", 74, 105},
    {"A8 52 \xD7 74", 52, 74},
    {"A9 37 \xD7 52", 37, 52},
    {"A10 26 \xD7 37", 26, 37},
    {"B0 1000 \xD7 1414", 1000, 1414},
    {"B1 707 \xD7 1000", 707, 1000},
    {"B2 500 \xD7 707", 500, 707},
    {"B3 353 \xD7 500", 353, 500},
    {"B4 250 \xD7 353", 250, 353},
    {"B5 176 \xD7 250", 176, 250},
    {"B6 125 \xD7 176", 125, 176},
    {"B7 88 \xD7 125", 88, 125},
    {"B8 62 \xD7 88", 62, 88},
    {"B9 44 \xD7 62", 44, 62},
    {"B10 31 \xD7 44", 31, 44},
    {"C0 917 \xD7 1297", 917, 1297},
    {"C1 648 \xD7 917", 648, 917},
    {"C2 458 \xD7 648", 458, 648},
    {"C3 324 \xD7 458", 324, 458},
    {"C4 229 \xD7 324", 229, 324},
    {"C5 162 \xD7 229", 162, 229},
    {"C6 114 \xD7 162", 114, 162},
    {"C7 81 \xD7 114", 81, 114},
    {"C8 57 \xD7 81", 57, 81},
    {"C9 40 \xD7 57", 40, 57},
    {"C10 28 \xD7 40", 28, 40},
    {"Pliego 320 \xD7 480", 320, 480},
    {"Folio 220 \xD7 320", 220, 320},
    {"Cuartilla  160 \xD7 220", 160, 220},
    {"Octavilla 110 \xD7 160", 110, 160},
    {"Letter (Carta) 279 \xD7 216", 279, 216},
    {"Legal (Oficio) 356 \xD7 216", 356, 216},
    {"Tabloid 432 \xD7 279", 432, 279},
    {"", 0, 0},
};

int NumFilasPapeles()
{
    int n = 0;
    while (n < NumPapeles + 1 && n < 100 && TablaPapeles[n].Ancho != 0) ++n;
    return n;
}

bool MedidasPapel(int fila, int orientacion, float &ancho, float &alto)
{
    if (fila < 0 || fila >= NumFilasPapeles()) return false;
    const TPapelFila &p = TablaPapeles[fila];
    // Orientation 0 keeps the row's sides and any other value swaps them, so A4 lying gives 297 by
    // 210.
    ancho = orientacion == 0 ? p.Ancho : p.Alto;
    alto = orientacion == 0 ? p.Alto : p.Ancho;
    return true;
}

std::string TextoReal(double valor, char separador)
{
    char buf[64];
    // "%.15g" drops trailing zeros, so 210.0 gives "210" and 7.5 with ',' gives "7,5".
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    std::string r = buf;
    for (char &c : r)
        if (c == '.') c = separador;
    return r;
}

namespace {

std::string_view SinBlancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool LeerReal(std::string_view texto, double &valor)
{
    const std::string_view t = SinBlancos(texto);
    std::string c;
    std::size_t i = 0;
    // The sign and digits are copied and the first comma or point becomes a point for strtod; a
    // second separator or any other character refuses the text, so "1,2,3" and "1e3" fail.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
    int digitos = 0, separadores = 0;
    for (; i < t.size(); ++i) {
        if (Digito(t[i])) ++digitos, c += t[i];
        else if ((t[i] == ',' || t[i] == '.') && ++separadores == 1) c += '.';
        else return false;
    }
    // A text with no digit, such as "-" or ",", is refused, as is one of more than 30 digits or
    // one whose value is not finite.
    if (digitos == 0 || digitos > 30) return false;
    valor = std::strtod(c.c_str(), nullptr);
    return std::isfinite(valor);
}

bool LeerEntero(std::string_view texto, int &valor)
{
    const std::string_view t = SinBlancos(texto);
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    if (i == t.size()) return false;
    long long n = 0;
    for (; i < t.size(); ++i) {
        if (!Digito(t[i])) return false;
        n = n * 10 + (t[i] - '0');
        // Checked after every digit so the value never leaves the int range; the limit holds for
        // negatives too, so -2147483648 is refused.
        if (n > 2147483647LL) return false;
    }
    valor = static_cast<int>(negativo ? -n : n);
    return true;
}

CampoPapel LeerAjustesPapel(const TTextosPapel &t, TAjustesPapel &ajustes)
{
    TAjustesPapel a;
    double v = 0;
    auto lado = [&](const std::string &texto, float &destino) {
        // Sides may have fractions; they must be above 0 and at most LadoMaximoPapel.
        if (!LeerReal(texto, v) || v <= 0 || v > LadoMaximoPapel) return false;
        destino = static_cast<float>(v);
        return true;
    };
    // Margins are whole millimetres: "7,5" is refused as a column count with a fraction is.
    auto margen = [&](const std::string &texto, float &destino) {
        int mm = 0;
        if (!LeerEntero(texto, mm) || mm < 0 || mm >= LadoMaximoPapel) return false;
        destino = static_cast<float>(mm);
        return true;
    };
    if (!lado(t.Ancho, a.Ancho)) return CampoPapel::Ancho;
    if (!lado(t.Alto, a.Alto)) return CampoPapel::Alto;
    if (!LeerEntero(t.Columnas, a.Columnas) || a.Columnas < 1) return CampoPapel::Columnas;
    if (!margen(t.MargenSup, a.MargenSup)) return CampoPapel::MargenSup;
    if (!margen(t.MargenIzq, a.MargenIzq)) return CampoPapel::MargenIzq;
    // The bottom and right margins are the ones that would leave no room on the page.
    if (!margen(t.MargenInf, a.MargenInf) || a.MargenSup + a.MargenInf >= a.Alto) return CampoPapel::MargenInf;
    if (!margen(t.MargenDer, a.MargenDer) || a.MargenIzq + a.MargenDer >= a.Ancho) return CampoPapel::MargenDer;
    ajustes = a;
    return CampoPapel::Ninguno;
}

std::string SinBlancosFinales(std::string_view t)
{
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return std::string(t);
}

std::string FiltroAbreviaturas(std::string_view texto)
{
    const std::string t = SinBlancosFinales(texto);
    // "AB,CD  " gives ",AB,CD,"; a blank text stays empty, which EntidadSeleccionada reads as no
    // abbreviation filter.
    return t.empty() ? t : "," + t + ",";
}
