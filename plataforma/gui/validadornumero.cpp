#include "plataforma/gui/validadornumero.h"

ValidadorNumero::ValidadorNumero(int ancho, int decimales, QObject *padre)
    : QValidator(padre), ancho_(ancho), decimales_(decimales)
{
}

QValidator::State ValidadorNumero::validate(QString &entrada, int &) const
{
    if (entrada.size() > ancho_) return Invalid;
    int i = 0;
    if (i < entrada.size() && (entrada[i] == QLatin1Char('-') || entrada[i] == QLatin1Char('+'))) ++i;
    int separador = -1;
    bool cifras = false;
    for (; i < entrada.size(); ++i) {
        const QChar c = entrada[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            cifras = true;
            continue;
        }
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && decimales_ > 0 && separador < 0) {
            separador = i;
            continue;
        }
        return Invalid;
    }
    if (separador >= 0 && entrada.size() - separador - 1 > decimales_) return Invalid;
    // A sign or a decimal mark with no digit yet may still become a number, but is none: an
    // empty text is an empty field.
    return cifras || entrada.isEmpty() ? Acceptable : Intermediate;
}
