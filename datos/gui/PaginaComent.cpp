#include "datos/gui/PaginaComent.h"

#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/paginasdatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/memolimitado.h"
#include "plataforma/gui/textoqt.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

TPaginaComent::TPaginaComent(MarcoPaginas &marco)
    : marco_(marco)
{
    using namespace componentes;
    setObjectName(QStringLiteral("TabComent"));
    auto *l = new QVBoxLayout(this);
    LComentarios = Etiqueta("LComentarios", "Comentarios generales privados a este archivo de datos", this);
    MemoComent = Nombrar(new MemoTexto(this), "MemoComent");
    // Tab and Shift+Tab leave the comment, as they leave every other field of the frame.
    MemoComent->setTabChangesFocus(true);
    // It shows no more than a save keeps.
    LimitarMemo(MemoComent, MaxComentario);
    l->addWidget(LComentarios);
    l->addWidget(MemoComent, 1);
}

void TPaginaComent::TabComentShow()
{
    // The grid stays the current one; the tables do not.
    marco_.Activar(marco_.RejillaActiva(), nullptr, nullptr);
    marco_.Comandos().DesactivarEdicion();
    marco_.OcultarFormasLaterales();
    Cargar();
}

void TPaginaComent::Cargar() { MemoComent->setPlainText(DeCp1252(TextoDeComentario(ComentDatos))); }

void TPaginaComent::Guardar() { ComentarioDesdeTexto(ACp1252(MemoComent->toPlainText()), ComentDatos); }
