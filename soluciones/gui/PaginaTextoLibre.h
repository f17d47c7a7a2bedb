#pragma once
// The page "Texto libre" of the session editor and of the session-information panel, built the
// same for both: five numbered lines, each a box over textocel.dbf, and the teacher, group and
// room boxes the text is put in ("Poner estos textos en:"), over a row left for the owner's
// buttons. The owner makes each line's box (the editor and the panel use different kinds) and
// adds its buttons; the page shows a stored text and gives back what is typed.

#include "soluciones/editorsesion.h"

#include <QWidget>

#include <functional>

class CombinacionBusqueda;
class QHBoxLayout;
class QLabel;
struct TRecurso;
struct TTextoLibre;

class TPaginaTextoLibre : public QWidget {
    Q_OBJECT

public:
    // The box of line k (0 to 4), made on `pagina`; the page names nothing of it.
    using CrearLinea = std::function<CombinacionBusqueda *(QWidget *pagina, int k)>;
    // The empty page; Construir makes what it holds, so that an owner building other pages
    // first keeps their widgets first in the focus order.
    explicit TPaginaTextoLibre(QWidget *padre = nullptr);
    void Construir(const CrearLinea &crear);

    // The boxes the owner reads and fills by name.
    CombinacionBusqueda *Linea(int k) const { return lineas_[k]; }
    CombinacionBusqueda *CajaProfe() const { return prof_; }
    CombinacionBusqueda *CajaGrupo() const { return grup_; }
    CombinacionBusqueda *CajaAula() const { return aula_; }
    // The row under the boxes where the owner puts its buttons.
    QHBoxLayout *Botones() const { return botones_; }
    // The rows keep to the top of the page; the space left goes under the buttons.
    void AlzarFilas();

    // The lines and owners of stored text x.
    void Mostrar(const TTextoLibre &x);
    // Every line and owner box emptied.
    void Vaciar();
    // What the boxes hold.
    TTextoEscrito Escrito() const;
    // The view's entity into the owner box of its kind.
    void PonerEntidadDeVista(const TRecurso *recursos, int recurso);
    // The translated captions of the owner boxes' lists.
    void TitulosListas();

private:
    CombinacionBusqueda *lineas_[5] = {};
    QLabel *numeros_[5] = {};
    QLabel *ponerEn_ = nullptr, *lprof_ = nullptr, *lgrup_ = nullptr, *laula_ = nullptr;
    CombinacionBusqueda *prof_ = nullptr, *grup_ = nullptr, *aula_ = nullptr;
    QHBoxLayout *botones_ = nullptr;
};
