#include "datos/gui/PaginaNomAsg.h"

#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/renumerar.h"
#include "motor/modelo.h"
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>

TPaginaNomAsg::TPaginaNomAsg(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    setObjectName(QStringLiteral("TabNomAsg"));
    auto *l = new QVBoxLayout(this);
    DBGridNomAsg = marco_.NuevaRejilla("DBGridNomAsg", this);
    // A name is typed from its abbreviation: the page opens there and a new line starts there,
    // not on the line number.
    DBGridNomAsg->SetCampoInicial(campo::ABREV);
    l->addWidget(DBGridNomAsg);
}

void TPaginaNomAsg::EnlazarTablas()
{
    if (dm_) DBGridNomAsg->SetTabla(&dm_->TablaNomAsg);
}

void TPaginaNomAsg::TabNomAsgShow()
{
    TTabla &t = dm_->TablaNomAsg;
    marco_.Activar(DBGridNomAsg, &t, nullptr);
    marco_.Comandos().DesactivarEdicion();
    marco_.Comandos().ComandosBusqueda();
    if (!t.Active()) t.Open();
    OrdenarPor(t, OrdenNomAsg);
    marco_.Renumerar();
    // A data set without names gets a row to type the first one in. It comes after the
    // renumbering, which would drop it untouched.
    if (NumNomAsig == 0 && t.State() != dsInsert) t.Append();
}

void TPaginaNomAsg::TabNomAsgExit()
{
    if (dm_->TablaNomAsg.Active()) dm_->TablaNomAsg.FlushBuffers();
    if (dm_->TablaNomAsgList.Active()) dm_->TablaNomAsgList.Refresh();
}

void TPaginaNomAsg::Titular(const std::string &num, const std::string &abrev, const std::string &abrevLarga,
                            const std::string &nombre, const std::string &pond)
{
    DBGridNomAsg->SetColumnas({{campo::N, num, 4},
                               {campo::ABREV, abrev, 5},
                               {campo::ABREV8, abrevLarga, 8},
                               {campo::NOMBRE, nombre, 39},
                               {campo::POND, pond, 5},
                               {campo::ACTIV, "Activ.", 5}});
}

void TPaginaNomAsg::BloquearNombres()
{
    DBGridNomAsg->opciones.insertar = false;
    DBGridNomAsg->opciones.borrar = false;
    DBGridNomAsg->opciones.altaAlBajar = false;
    DBGridNomAsg->setContextMenuPolicy(Qt::NoContextMenu);
    if (ModeloTabla *m = DBGridNomAsg->Modelo()) {
        m->SetCampoSoloLectura(campo::N, true);
        m->SetCampoSoloLectura(campo::ABREV, true);
    }
}
