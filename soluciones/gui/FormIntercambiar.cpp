/*
 * Builds the two-page exchange dialog, fills its lookups from the data module the first time it is
 * shown, and reads the entries back into a TDatosIntercambio. The constructor lays out both pages
 * and wires each OK or Cancel button to done with its result. showEvent runs FormActivate once.
 * That call opens the tables and binds each lookup to its list. It clears the teacher-exchange
 * lookups, sets the band patterns to "*" and puts the shown resource's abbreviation into its own
 * pattern. Switching tabs only refreshes the lookup captions. LeerDatos turns the spin values into
 * 0-based days and hours and cuts every lookup text to four characters.
 */
#include "soluciones/gui/FormIntercambiar.h"

#include "motor/traducir.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/intercambiar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace {

// exec returns these answers: 1 for the band exchange, 6 for the teacher exchange and 2 for
// cancel.
constexpr int ResultadoBandas = 1, ResultadoProfesores = 6, ResultadoCancelar = 2;
// This is the limit on the lookup edits and on the text Texto reads; the TDatosIntercambio fields
// it fills are char[5].
constexpr int LargoTexto = 4;   // an abbreviation

// The spin box starts at 0, the value that the page's own text uses to make an exchange cover a
// whole band.
QSpinBox *Giro(QWidget *padre, const char *nombre, int maximo)
{
    auto *e = new QSpinBox(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setRange(0, maximo);
    return e;
}

CombinacionBusqueda *Busqueda(QWidget *padre, const char *nombre)
{
    auto *c = new CombinacionBusqueda(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->lineEdit()->setMaxLength(LargoTexto);
    c->setMinimumWidth(90);
    return c;
}

// The table is opened only when it is inactive, so calling this on a table that is already open
// does nothing.
void Abrir(TTabla &t)
{
    if (!t.Active()) t.Open();
}

// Translates the key clave, with defecto as its default text, and converts the cp1252 result to a
// QString.
QString Titulo(const char *clave, const char *defecto)
{
    return DeCp1252(Traducir(clave, defecto, BufferMensaje));
}

} // namespace

TFormIntercambiar::TFormIntercambiar(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormIntercambiar"));
    setWindowTitle(QStringLiteral("Intercambiar"));
    // CustomizeWindowHint with only WindowTitleHint asks for a title bar without minimise,
    // maximise or close buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    (new QVBoxLayout(this))->addWidget(PageControl);

    TabDiasHoras = new QWidget(PageControl);
    TabDiasHoras->setObjectName(QStringLiteral("TabDiasHoras"));
    PageControl->addTab(TabDiasHoras, DeCp1252("D\xED" "as y horas"));
    QWidget *p = TabDiasHoras;
    LDia1 = Componente<QLabel>(p, "LDia1", "D\xED" "a:");
    EdDia1 = Giro(p, "EdDia1", NumDias);
    LHora1 = Componente<QLabel>(p, "LHora1", "Hora:");
    // Hours go up to 20. Days follow NumDias here and are set to NumDias again at activation.
    EdHora1 = Giro(p, "EdHora1", 20);
    Lcon = Componente<QLabel>(p, "Lcon", "con");
    LDia2 = Componente<QLabel>(p, "LDia2", "D\xED" "a:");
    EdDia2 = Giro(p, "EdDia2", NumDias);
    LHora2 = Componente<QLabel>(p, "LHora2", "Hora:");
    EdHora2 = Giro(p, "EdHora2", 20);
    LTexto = Componente<QLabel>(p, "LTexto", "Poner 0 en d\xED" "as o en horas para que el cambio afecte a toda la banda");
    LTexto->setWordWrap(true);
    LPara = Componente<QLabel>(p, "LPara", "para:");
    LProf1 = Componente<QLabel>(p, "LProf1", "Prof:");
    wwDBLookupComboDlgProfes = Busqueda(p, "wwDBLookupComboDlgProfes");
    LGrupo1 = Componente<QLabel>(p, "LGrupo1", "Grupo:");
    wwDBLookupComboDlgGrupos = Busqueda(p, "wwDBLookupComboDlgGrupos");
    LAula1 = Componente<QLabel>(p, "LAula1", "Aula:");
    wwDBLookupComboDlgAulas = Busqueda(p, "wwDBLookupComboDlgAulas");
    BOKdh = Componente<QPushButton>(p, "BOKdh", "&OK");
    BCancelardh = SinDefecto(Componente<QPushButton>(p, "BCancelardh", "&Cancelar"));
    {
        auto *g = new QGridLayout(p);
        int f = 0;
        // The first pair goes on row 0, "con" on row 1 and the second pair on row 2. The ++f
        // inside the if runs only after the first pair, so f is 3 after the loop.
        for (auto [dia, edDia, hora, edHora] : {std::tuple{LDia1, EdDia1, LHora1, EdHora1},
                                                std::tuple{LDia2, EdDia2, LHora2, EdHora2}}) {
            g->addWidget(dia, f, 0);
            g->addWidget(edDia, f, 1);
            g->addWidget(hora, f, 2);
            g->addWidget(edHora, f, 3);
            if (f == 0) g->addWidget(Lcon, ++f, 0);
            ++f;
        }
        // The explanation spans four columns on row 3 and "para:" takes row 4. The three lookups
        // take rows 5 to 7, each across columns 1 to 3, and the buttons take row 8.
        g->addWidget(LTexto, f++, 0, 1, 4);
        g->addWidget(LPara, f++, 0);
        for (auto [l, c] : {std::pair{LProf1, wwDBLookupComboDlgProfes}, std::pair{LGrupo1, wwDBLookupComboDlgGrupos},
                            std::pair{LAula1, wwDBLookupComboDlgAulas}}) {
            g->addWidget(l, f, 0);
            g->addWidget(c, f++, 1, 1, 3);
        }
        auto *botones = new QHBoxLayout;
        botones->addStretch(1);
        botones->addWidget(BOKdh);
        botones->addWidget(BCancelardh);
        g->addLayout(botones, f, 0, 1, 4);
    }

    TabTextoLibre = new QWidget(PageControl);
    TabTextoLibre->setObjectName(QStringLiteral("TabTextoLibre"));
    PageControl->addTab(TabTextoLibre, QStringLiteral("Profesores"));
    p = TabTextoLibre;
    LAsignatura1 = Componente<QLabel>(p, "LAsignatura1", "Asignatura:");
    wwDBLookupComboDlgNomAsg1 = Busqueda(p, "wwDBLookupComboDlgNomAsg1");
    LGrupo2 = Componente<QLabel>(p, "LGrupo2", "Grupo:");
    wwDBLookupComboDlgGrupos1 = Busqueda(p, "wwDBLookupComboDlgGrupos1");
    LdeProfesor1 = Componente<QLabel>(p, "LdeProfesor1", "de profesor:");
    wwDBLookupComboDlgProfes1 = Busqueda(p, "wwDBLookupComboDlgProfes1");
    Lcon2 = Componente<QLabel>(p, "Lcon2", "con");
    LAsignatura2 = Componente<QLabel>(p, "LAsignatura2", "Asignatura:");
    wwDBLookupComboDlgNomAsg2 = Busqueda(p, "wwDBLookupComboDlgNomAsg2");
    LGrupo = Componente<QLabel>(p, "LGrupo", "Grupo:");
    wwDBLookupComboDlgGrupos2 = Busqueda(p, "wwDBLookupComboDlgGrupos2");
    LdeProfesor2 = Componente<QLabel>(p, "LdeProfesor2", "de profesor:");
    wwDBLookupComboDlgProfes2 = Busqueda(p, "wwDBLookupComboDlgProfes2");
    BOKProfes = Componente<QPushButton>(p, "BOKProfes", "&OK");
    // Only the OK on "Profesores" is made the default button, so Enter on that page answers 6.
    BOKProfes->setDefault(true);
    BCancelarProfes = SinDefecto(Componente<QPushButton>(p, "BCancelarProfes", "&Cancelar"));
    {
        auto *g = new QGridLayout(p);
        int f = 0;
        // Lays one triple of label and lookup pairs across six columns of row f and advances f.
        // Triple 1 lands on row 0, "con" on row 1, triple 2 on row 2 and the buttons on row 3.
        const auto fila = [&](QLabel *a, CombinacionBusqueda *ca, QLabel *b, CombinacionBusqueda *cb, QLabel *c,
                              CombinacionBusqueda *cc) {
            g->addWidget(a, f, 0);
            g->addWidget(ca, f, 1);
            g->addWidget(b, f, 2);
            g->addWidget(cb, f, 3);
            g->addWidget(c, f, 4);
            g->addWidget(cc, f++, 5);
        };
        fila(LAsignatura1, wwDBLookupComboDlgNomAsg1, LGrupo2, wwDBLookupComboDlgGrupos1, LdeProfesor1,
             wwDBLookupComboDlgProfes1);
        g->addWidget(Lcon2, f++, 0);
        fila(LAsignatura2, wwDBLookupComboDlgNomAsg2, LGrupo, wwDBLookupComboDlgGrupos2, LdeProfesor2,
             wwDBLookupComboDlgProfes2);
        auto *botones = new QHBoxLayout;
        botones->addStretch(1);
        botones->addWidget(BOKProfes);
        botones->addWidget(BCancelarProfes);
        g->addLayout(botones, f, 0, 1, 6);
    }
    // The first addTab made "Días y horas" current. Switching here, before currentChanged is
    // connected, does not run TitulosListas.
    PageControl->setCurrentWidget(TabTextoLibre);

    connect(BOKdh, &QPushButton::clicked, this, [this] { done(ResultadoBandas); });
    connect(BOKProfes, &QPushButton::clicked, this, [this] { done(ResultadoProfesores); });
    for (QPushButton *b : {BCancelardh, BCancelarProfes})
        connect(b, &QPushButton::clicked, this, [this] { done(ResultadoCancelar); });
    // Entering either page only refreshes the lookup captions, so their titles follow the current
    // language on both pages.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl->currentWidget() == TabDiasHoras) TabDiasHorasEnter();
        else TabTextoLibreEnter();
    });
}

void TFormIntercambiar::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // FormActivate runs on the first show only, so hiding and showing the dialog again does not
    // reset what the user entered.
    if (!activado_) {
        activado_ = true;
        FormActivate();
    }
}

void TFormIntercambiar::FormActivate()
{
    // Without a data module the lookups get no lists and keep their values. The day limits and
    // band patterns below are still set.
    if (DataMod) {
        TDataMod &d = *DataMod;
        for (TTabla *t : {&d.TablaNomAsg, &d.TablaProf, &d.TablaGrup, &d.TablaNomAsgList, &d.TablaProfList,
                          &d.TablaGrupList, &d.TablaAulaList})
            Abrir(*t);
        // Group lookups show these five columns and the others show two. Every lookup's value is
        // the ABREV field.
        const std::vector<std::string> grupos{campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO};
        for (CombinacionBusqueda *c : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProfes2})
            c->SetLista(&d.TablaProfList, {campo::ABREV, campo::NOMBRE}, campo::ABREV);
        for (CombinacionBusqueda *c : {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrupos2})
            c->SetLista(&d.TablaGrupList, grupos, campo::ABREV);
        wwDBLookupComboDlgAulas->SetLista(&d.TablaAulaList, {campo::ABREV, campo::NOMBRE}, campo::ABREV);
        for (CombinacionBusqueda *c : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgNomAsg2})
            c->SetLista(&d.TablaNomAsgList, {campo::ABREV, campo::NOMBRE}, campo::ABREV);
        // Each lookup starts empty, as the dialog does before anything is typed.
        for (CombinacionBusqueda *c : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgProfes1,
                                       wwDBLookupComboDlgNomAsg2, wwDBLookupComboDlgGrupos2, wwDBLookupComboDlgProfes2})
            c->SetValor("");
    }
    EdDia1->setMaximum(NumDias);
    EdDia2->setMaximum(NumDias);
    // All three band patterns start as "*". Below, only the pattern of the kind of resource being
    // viewed is replaced.
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgGrupos, wwDBLookupComboDlgAulas})
        c->SetValor("*");
    // Gives the ABREV of RecursoActual when arr is the array being viewed and the index is below
    // cap, else an empty text. For example, viewing Grupos with RecursoActual 3 puts
    // Grupos[3].ABREV into the group pattern. An index out of range leaves that pattern empty, not
    // "*".
    const auto abrev = [this](TRecurso *arr, int cap) {
        return Recursos == arr && RecursoActual >= 0 && RecursoActual < cap ? std::string(arr[RecursoActual].ABREV)
                                                                            : std::string();
    };
    // The band exchange applies by default to the timetable shown.
    if (Recursos == Profes) wwDBLookupComboDlgProfes->SetValor(abrev(Profes, MaxProfes));
    else if (Recursos == Grupos) wwDBLookupComboDlgGrupos->SetValor(abrev(Grupos, MaxGrupos));
    else if (Recursos == Aulas) wwDBLookupComboDlgAulas->SetValor(abrev(Aulas, MaxAulas));
    // Titles are set here as well, because the tab handlers run only when the page changes.
    TitulosListas();
}

void TFormIntercambiar::TitulosListas()
{
    const QString asignaturas = Titulo("SListaNomAsig", "Lista de nombres de asignaturas");
    const QString grupos = Titulo("SListaGrup", "Lista de grupos");
    const QString profesores = Titulo("SListaProf", "Lista de profesores");
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgNomAsg2}) c->SetTitulo(asignaturas);
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgGrupos, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgGrupos2})
        c->SetTitulo(grupos);
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgProfes, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgProfes2})
        c->SetTitulo(profesores);
    wwDBLookupComboDlgAulas->SetTitulo(QStringLiteral("Aulas"));
}

std::string TFormIntercambiar::Texto(const CombinacionBusqueda *c)
{
    std::string t = c->Valor();
    // Cuts the text to four bytes: "ABCDEF" gives "ABCD", and shorter texts are unchanged.
    if (t.size() > LargoTexto) t.resize(LargoTexto);
    return t;
}

void TFormIntercambiar::reject() { done(ResultadoCancelar); }

void TFormIntercambiar::LeerDatos(TDatosIntercambio &d) const
{
    // The spin boxes count from 1, so subtracting 1 makes the values 0-based. A 0 meaning a whole
    // band arrives as -1.
    d.Dia1 = EdDia1->value() - 1;
    d.Dia2 = EdDia2->value() - 1;
    d.Hora1 = EdHora1->value() - 1;
    d.Hora2 = EdHora2->value() - 1;
    // Each lookup's text, already cut by Texto, is copied by PonerCampoIntercambio into its
    // char[5] field.
    const auto poner = [](char(&campo)[5], const CombinacionBusqueda *c) { PonerCampoIntercambio(campo, Texto(c)); };
    poner(d.FiltroProf, wwDBLookupComboDlgProfes);
    poner(d.FiltroGrupo, wwDBLookupComboDlgGrupos);
    poner(d.FiltroAula, wwDBLookupComboDlgAulas);
    poner(d.Asig1, wwDBLookupComboDlgNomAsg1);
    poner(d.Asig2, wwDBLookupComboDlgNomAsg2);
    poner(d.Grupo1, wwDBLookupComboDlgGrupos1);
    poner(d.Grupo2, wwDBLookupComboDlgGrupos2);
    poner(d.Prof1, wwDBLookupComboDlgProfes1);
    poner(d.Prof2, wwDBLookupComboDlgProfes2);
}
