/*
 * Lays out the free-text page on a grid. Rows 0 to 4 hold a number label and the owner-made line
 * box, which spans three columns. Rows 5 to 8 hold the caption and the teacher, group and room
 * lookup boxes, and row 9 holds the owner's button row. Construir must run before any other
 * method, since every box pointer stays null until then. Mostrar and Escrito move text between a
 * stored TTextoLibre or a TTextoEscrito and the boxes.
 */
#include "soluciones/gui/PaginaTextoLibre.h"

#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/textos_soluciones.h"
#include "soluciones/gui/ComponentesSesion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cstring>
#include <string>

TPaginaTextoLibre::TPaginaTextoLibre(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("TabTextoLibre"));
}

void TPaginaTextoLibre::Construir(const CrearLinea &crear)
{
    auto *g = new QGridLayout(this);
    for (int k = 0; k < 5; ++k) {
        // The labels are named Label10 to Label14 and show 1 to 5; for k = 2, the name is Label12
        // and the text is 3.
        const std::string n = "Label" + std::to_string(10 + k), t = std::to_string(k + 1);
        numeros_[k] = Componente<QLabel>(this, n.c_str(), t.c_str());
        lineas_[k] = crear(this, k);
        g->addWidget(numeros_[k], k, 0);
        g->addWidget(lineas_[k], k, 1, 1, 3);
    }
    ponerEn_ = Componente<QLabel>(this, "LPonerestos", "Poner estos textos en:");
    lprof_ = Componente<QLabel>(this, "LProfesor", "Profesor:");
    lgrup_ = Componente<QLabel>(this, "LGrupo2", "Grupo:");
    laula_ = Componente<QLabel>(this, "LAula2", "Aula:");
    // Without the data module, all three boxes are built over one shared empty table, which is
    // static so that it lives as long as the program.
    static TTabla vacia;
    TTabla &prof = DataMod ? DataMod->TablaProfList : vacia;
    TTabla &grup = DataMod ? DataMod->TablaGrupList : vacia;
    TTabla &aula = DataMod ? DataMod->TablaAulaList : vacia;
    prof_ = CajaLista(this, "wwDBLookupComboDlgProfesTexto", prof, {campo::ABREV, campo::NOMBRE});
    grup_ = CajaLista(this, "wwDBLookupComboDlgGruposTexto", grup,
                      {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
    aula_ = CajaLista(this, "wwDBLookupComboDlgAulasTexto", aula, {campo::ABREV, campo::NOMBRE});
    g->addWidget(ponerEn_, 5, 0, 1, 4);
    g->addWidget(lprof_, 6, 0);
    g->addWidget(prof_, 6, 1);
    g->addWidget(lgrup_, 7, 0);
    g->addWidget(grup_, 7, 1);
    g->addWidget(laula_, 8, 0);
    g->addWidget(aula_, 8, 1);
    botones_ = new QHBoxLayout;
    g->addLayout(botones_, 9, 0, 1, 4);
}

// Only after Construir, whose grid is the page's layout. Row 10 is the first row below the
// buttons, so stretching it keeps rows 0 to 9 at the top.
void TPaginaTextoLibre::AlzarFilas() { static_cast<QGridLayout *>(layout())->setRowStretch(10, 1); }

void TPaginaTextoLibre::Mostrar(const TTextoLibre &x)
{
    // Each stored line is a fixed field, read up to its first null and at most 26 characters, so a
    // full field with no terminator still ends within it.
    for (int k = 0; k < 5; ++k) PonerCaja(lineas_[k], std::string(x.Texto[k], strnlen(x.Texto[k], 26)));
    // The owners are shown by the abbreviations solucion gives for x's teacher, group and room.
    PonerCaja(prof_, solucion::AbrevProfe(x.Profe));
    PonerCaja(grup_, solucion::AbrevGrupo(x.Grupo));
    PonerCaja(aula_, solucion::AbrevAula(x.Aula));
}

void TPaginaTextoLibre::Vaciar()
{
    for (CombinacionBusqueda *c : lineas_) PonerCaja(c, "");
    for (CombinacionBusqueda *c : {prof_, grup_, aula_}) PonerCaja(c, "");
}

TTextoEscrito TPaginaTextoLibre::Escrito() const
{
    TTextoEscrito e;
    for (int k = 0; k < 5; ++k) e.lineas[k] = TextoCaja(lineas_[k]);
    e.prof = TextoCaja(prof_);
    e.grup = TextoCaja(grup_);
    e.aula = TextoCaja(aula_);
    return e;
}

void TPaginaTextoLibre::PonerEntidadDeVista(const TRecurso *recursos, int recurso)
{
    ::PonerEntidadDeVista(recursos, recurso, prof_, grup_, aula_);
}

void TPaginaTextoLibre::TitulosListas() { TitulosCajas(prof_, grup_, aula_); }
