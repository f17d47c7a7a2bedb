#include "soluciones/gui/CursoresVista.h"

#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/gui/EstadoVista.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/informessesiones.h"
#include "soluciones/vista.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using namespace piezasmarco;

QString Q(const char *cp1252) { return DeCp1252(cp1252); }

// The nine hints of a navigator: first, back ten, prior, next, forward ten, last, mark, go to the
// mark, search.
void PistasNavegador(NavegadorDatos *n, const std::array<const char *, 9> &pistas)
{
    using B = NavegadorDatos;
    n->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10, B::Ultimo,
                   B::Marcar, B::VolverAMarca, B::Buscar});
    const B::Boton botones[] = {B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                         B::Ultimo, B::Marcar, B::VolverAMarca, B::Buscar};
    for (int i = 0; i < 9; ++i) n->SetPista(botones[i], Q(pistas[i]));
}

void AbrirSiCerrada(TTabla &t)
{
    if (t.Active()) return;
    try {
        t.Open();
    } catch (const ErrorBaseDatos &) {
        // A working table that does not exist yet leaves its view empty.
    }
}

QWidget *Panel(QWidget *padre, const char *nombre)
{
    auto *p = Nuevo<QWidget>(padre, nombre);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    return p;
}

// A data text in blue bold Arial.
void Texto(QWidget *panel, const char *nombre, TTabla *t, const char *campo)
{
    auto *e = Nuevo<EtiquetaCampo>(panel, nombre);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    e->setFont(f);
    QPalette pal = e->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    e->setPalette(pal);
    e->SetCampo(t, campo);
    panel->layout()->addWidget(e);
}

NavegadorDatos *Navegador(QWidget *panel, const char *nombre, TTabla *t)
{
    auto *n = Nuevo<NavegadorDatos>(panel, nombre);
    n->SetTabla(t);
    panel->layout()->addWidget(n);
    return n;
}

} // namespace

TCursoresVista::TCursoresVista(TEstadoVista &vista, QWidget *marco) : vista_(vista), marco_(marco) {}

TCursoresVista::~TCursoresVista() = default;

void TCursoresVista::CrearCabecera(int tipo, QWidget *pagina)
{
    QWidget *cabecera;
    NavegadorDatos *n;
    if (tipo == VistaProfe) {
        cabecera = Panel(pagina, "Panel4");
        n = Navegador(cabecera, "wwDBNavigatorProf", &vista_.TablaProf);
        Texto(cabecera, "DBTAbrevProf", &vista_.TablaProf, campo::ABREV);
        Texto(cabecera, "DBTProf", &vista_.TablaProf, campo::NOMBRE);
        PistasNavegador(n, {"Primer profesor", "Retroceder 10 profesores", "Profesor anterior",
                            "Profesor siguiente", "Avanzar 10 profesores", "\xDAltimo profesor",
                            "Marcar profesor", "Ir a profesor marcado", "Buscar profesor"});
        connect(n, &NavegadorDatos::BuscarPulsado, this, [this] {
            if (DataMod)
                Buscar(vista_.TablaProf, DataMod->TablaProfList, TitulosBusqueda().profes.c_str(),
                       {campo::ABREV, campo::NOMBRE});
        });
    } else if (tipo == VistaGrupo) {
        cabecera = Panel(pagina, "Panel5");
        n = Navegador(cabecera, "wwDBNavigatorGrup", &vista_.TablaGrup);
        auto *textos = Nuevo<QWidget>(cabecera, "Panel7");
        textos->setLayout(new QHBoxLayout);
        textos->layout()->setContentsMargins(0, 0, 0, 0);
        cabecera->layout()->addWidget(textos);
        Texto(textos, "DBTAbrevGrup", &vista_.TablaGrup, campo::ABREV);
        Texto(textos, "DBTTurno", &vista_.TablaGrup, campo::TURNO);
        Texto(textos, "DBTNivel", &vista_.TablaGrup, campo::NIVEL);
        Texto(textos, "DBTCurso", &vista_.TablaGrup, campo::CURSO);
        Texto(textos, "DBTGrupo", &vista_.TablaGrup, campo::GRUPO);
        PistasNavegador(n, {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupos siguiente",
                            "Avanzar 10 grupos", "\xDAltimo grupo", "Marcar grupo", "Ir a grupo marcado",
                            "Buscar grupo"});
        connect(n, &NavegadorDatos::BuscarPulsado, this, [this] {
            if (DataMod)
                Buscar(vista_.TablaGrup, DataMod->TablaGrupList, TitulosBusqueda().grupos.c_str(),
                       {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
        });
    } else {
        cabecera = Panel(pagina, "Panel2");
        n = Navegador(cabecera, "wwDBNavigatorAula", &vista_.TablaAula);
        Texto(cabecera, "DBTAbrevAula", &vista_.TablaAula, campo::ABREV);
        Texto(cabecera, "DBTAula", &vista_.TablaAula, campo::NOMBRE);
        PistasNavegador(n, {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente",
                            "Avanzar 10 aulas", "\xDAlatima aula", "Marcar aula", "Ir a aula marcada",
                            "Buscar aula"});
        connect(n, &NavegadorDatos::BuscarPulsado, this, [this] {
            if (DataMod)
                Buscar(vista_.TablaAula, DataMod->TablaAulaList, TitulosBusqueda().aulas.c_str(),
                       {campo::ABREV, campo::NOMBRE});
        });
    }
    static_cast<QHBoxLayout *>(cabecera->layout())->addStretch(1);
    pagina->layout()->addWidget(cabecera);
}

void TCursoresVista::Abrir()
{
    if (!DataMod) return;
    const std::string &carpeta = DataMod->Database.Carpeta;
    const std::pair<TTabla *, const char *> propias[] = {
        {&vista_.TablaProf, "prof.dbf"}, {&vista_.TablaGrup, "grup.DBF"}, {&vista_.TablaAula, "aula.DBF"}};
    for (const auto &[t, nombre] : propias) {
        t->SetDatabaseName(carpeta);
        t->SetTableName(nombre);
        AbrirSiCerrada(*t);
    }
    for (TTabla *t : {&DataMod->TablaProfList, &DataMod->TablaGrupList, &DataMod->TablaAulaList,
                      &DataMod->TablaTextosCelda})
        AbrirSiCerrada(*t);
}

void TCursoresVista::Cerrar()
{
    for (TTabla *t : {&vista_.TablaProf, &vista_.TablaGrup, &vista_.TablaAula}) {
        t->OnDataChange = nullptr;
        if (t->Active()) t->Close();
    }
}

void TCursoresVista::IgualarOrden()
{
    if (!DataMod) return;
    const std::pair<TTabla *, TTabla *> pares[] = {{&DataMod->TablaProf, &vista_.TablaProf},
                                                   {&DataMod->TablaGrup, &vista_.TablaGrup},
                                                   {&DataMod->TablaAula, &vista_.TablaAula}};
    for (const auto &[datos, propia] : pares) {
        if (datos->Active()) {
            datos->FlushBuffers();
            if (propia->Active() && propia->IndexName() != datos->IndexName())
                propia->SetIndexName(datos->IndexName());
        }
    }
}

void TCursoresVista::Releer(int tipo)
{
    TTabla &t = vista_.Tabla(tipo);
    if (t.Active()) t.Refresh();
    else if (t.OnDataChange) t.OnDataChange(t, nullptr);
}

void TCursoresVista::Seguir(const QString &paginaDatos, int tipo, const std::string &abrev)
{
    const struct {
        const char *datos;
        int tipo;
    } pares[] = {{"TabProfes", VistaProfe}, {"TabGrupos", VistaGrupo}, {"TabAulas", VistaAula}};
    for (const auto &p : pares) {
        if (paginaDatos != QLatin1String(p.datos) || tipo != p.tipo) continue;
        TTabla &t = vista_.Tabla(tipo);
        if (!t.Active()) return;
        if (DataMod) DataMod->EnSincronizacion = 1;
        t.SetIndexName(campo::ABREV);
        t.FindKey({abrev});
        if (DataMod) DataMod->EnSincronizacion = 0;
        return;
    }
}

void TCursoresVista::Buscar(TTabla &tabla, TTabla &lista, const char *titulo,
                            const std::vector<std::string> &campos)
{
    if (!tabla.Active() || !lista.Active()) return;
    QDialog d(marco_);
    d.setObjectName(QStringLiteral("wwSearchDialog"));
    d.setWindowTitle(Q(titulo));
    auto *l = new QVBoxLayout(&d);
    auto *busca = new QLineEdit(&d);
    auto *rejilla = new RejillaDatos(&d);
    rejilla->opciones = RejillaDatos::Opciones{false, false, false, false, false};
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->SetTabla(&lista);
    for (int c = 0; c < lista.FieldCount(); ++c) {
        const std::string nombre = lista.Fields(c)->FieldName();
        rejilla->setColumnHidden(c, std::find(campos.begin(), campos.end(), nombre) == campos.end());
    }
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(busca);
    l->addWidget(rejilla);
    l->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(rejilla, &QAbstractItemView::doubleClicked, &d, &QDialog::accept);
    // Typing goes to the first listed row whose abbreviation starts with the text.
    connect(busca, &QLineEdit::textEdited, &d, [&lista](const QString &t) {
        const std::string buscado = ACp1252(t);
        lista.First();
        while (!lista.Eof() && lista.FieldByName(campo::ABREV)->AsString().compare(0, buscado.size(), buscado) != 0)
            lista.Next();
        if (lista.Eof()) lista.First();
    });
    if (d.exec() != QDialog::Accepted || lista.IsEmpty()) return;
    const std::string abrev = lista.FieldByName(campo::ABREV)->AsString();
    TBookmark antes = tabla.GetBookmark();
    tabla.DisableControls();
    tabla.First();
    while (!tabla.Eof() && tabla.FieldByName(campo::ABREV)->AsString() != abrev) tabla.Next();
    if (tabla.Eof()) tabla.GotoBookmark(antes);
    tabla.EnableControls();
}
