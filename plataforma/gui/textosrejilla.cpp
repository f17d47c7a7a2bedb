/*
 * Holds the single shared text set, built on first use, and keeps an owner's copy of the delete
 * question current.
 */
#include "plataforma/gui/textosrejilla.h"

void TwwIntl::Conectar()
{
    conectado_ = true;
    emit TextosCambiados();
}

TwwIntl &wwIntl1()
{
    static TwwIntl textos;
    return textos;
}

void SeguirPreguntaBorrado(QObject *dueno, std::string &texto, std::string &seguido)
{
    texto = seguido = wwIntl1().Navigator.ConfirmDeleteMessage;
    QObject::connect(&wwIntl1(), &TwwIntl::TextosCambiados, dueno, [&texto, &seguido] {
        // Replaced only while the owner left it as last taken; references must outlive the
        // connection.
        if (texto == seguido) texto = wwIntl1().Navigator.ConfirmDeleteMessage;
        seguido = wwIntl1().Navigator.ConfirmDeleteMessage;
    });
}
