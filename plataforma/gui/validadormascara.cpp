#include "plataforma/gui/validadormascara.h"

#include "plataforma/gui/textoqt.h"

ValidadorMascara::ValidadorMascara(MascaraEntrada mascara, QObject *padre)
    : QValidator(padre), mascara_(std::move(mascara))
{
}

QValidator::State ValidadorMascara::validate(QString &entrada, int &posicion) const
{
    std::string t = ACp1252(entrada);
    if (DeCp1252(t) != entrada) return Invalid;   // a character cp1252 has no byte for
    const size_t antes = t.size();
    const MascaraEntrada::Estado e = mascara_.Validar(t);
    if (e == MascaraEntrada::Estado::Invalido) return Invalid;
    const QString nuevo = DeCp1252(t);
    if (nuevo != entrada) {
        // Characters filled in at the end move a caret that stood there.
        if (posicion == entrada.size()) posicion += static_cast<int>(t.size() - antes);
        entrada = nuevo;
    }
    return e == MascaraEntrada::Estado::Aceptable ? Acceptable : Intermediate;
}
