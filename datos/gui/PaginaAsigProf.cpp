/*
 * Builds the subjects-of-teachers page around a single grid on TablaAsigProf. Showing the page
 * hides the side forms and loads the table. It then makes the grid current and sorts the lines by
 * OrdenAsigProf. The teacher lookup's target field follows the grid's current column.
 */
#include "datos/gui/PaginaAsigProf.h"

#include "datos/edicionviva.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>

TPaginaAsigProf::TPaginaAsigProf(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    setObjectName(QStringLiteral("TabAsigProf"));
    auto *l = new QVBoxLayout(this);
    DBGridAsigDeProf = marco_.NuevaRejilla("DBGridAsigDeProf", this);
    DBGridAsigDeProf->SetCampoInicial(campo::ASIG);   // a teachers' subject is typed from its subject
    l->addWidget(DBGridAsigDeProf);
}

void TPaginaAsigProf::EnlazarTablas()
{
    if (!dm_) return;
    DBGridAsigDeProf->SetTabla(&dm_->TablaAsigProf);
    // Each of the ten teachers of a line shows its columns under a band with its number.
    for (int k = 1; k <= 10; ++k) {
        const QString banda = QString::number(k);
        for (const std::string &c : {campo::PR(k), campo::NGR(k)}) DBGridAsigDeProf->SetGrupoColumna(c, banda);
    }
}

void TPaginaAsigProf::TabAsigProfShow()
{
    TabAsigProfEnter();
    // The table is loaded before Activar makes it current, and sorted only after that.
    CargarTablaAsigProf();
    marco_.Activar(DBGridAsigDeProf, &dm_->TablaAsigProf, nullptr);
    marco_.Comandos().DesactivarEdicion();
    marco_.Comandos().ComandosBusqueda();
    OrdenarPor(dm_->TablaAsigProf, OrdenAsigProf);
}

void TPaginaAsigProf::TabAsigProfEnter() { marco_.OcultarFormasLaterales(); }

void TPaginaAsigProf::wwDBLookupComboDlgProfes2Enter()
{
    if (!DBGridAsigDeProf->currentIndex().isValid()) return;
    const std::string campo = CampoProfesColumna(componentes::ColumnaVista(DBGridAsigDeProf));
    // A column that maps to no teacher field keeps the previous target, which starts as PR1.
    if (!campo.empty()) campoLookupProfes_ = campo;
}
