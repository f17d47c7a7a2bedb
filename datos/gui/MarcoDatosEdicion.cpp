// The data frame's live-editing handlers: each hands its table, field or lookup on to the frame's
// live editing (datos/gui/EdicionViva.h), which runs the edit pipeline.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/PaginaRecurso.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/Modulo.h"

#include <QApplication>
#include <QTabWidget>

// Each data-change handler passes its own table on to the live editing, and does nothing while the
// frame has no data module.
void TMarcoDatos::DataSourceNomAsgDataChange() { if (dm_) edicion_->Aviso(dm_->TablaNomAsg); }
void TMarcoDatos::DBGridNomAsgFieldChanged(TCampo *campo) { edicion_->ReglaActividad(campo); }
void TMarcoDatos::DataSourceProfDataChange() { if (dm_) edicion_->Aviso(dm_->TablaProf); }
void TMarcoDatos::DataSourceGrupDataChange() { if (dm_) edicion_->Aviso(dm_->TablaGrup); }
void TMarcoDatos::DataSourceAulaDataChange() { if (dm_) edicion_->Aviso(dm_->TablaAula); }
// Listing the teacher's subjects is answered by the teachers' page, not by the live editing.
void TMarcoDatos::ListarAsigProfesor() { paginaProfes_->ListarAsignaturas(); }

// Leaving each resource lookup tells the live editing which kind of resource was chosen; the three
// handlers differ only in the TipoRecurso they pass.
void TMarcoDatos::wwDBLookupComboDlgGruposExit() { edicion_->RecursoElegido(TipoRecurso::Grup); }
void TMarcoDatos::wwDBLookupComboDlgProfesExit() { edicion_->RecursoElegido(TipoRecurso::Prof); }
void TMarcoDatos::wwDBLookupComboDlgAulasExit() { edicion_->RecursoElegido(TipoRecurso::Aula); }
void TMarcoDatos::wwDBLookupComboDlgNomActivEnter() { edicion_->LookupActividadEnter(); }
// Both subject-name lookups share one entry handler; the flag is true only for the second lookup.
void TMarcoDatos::wwDBLookupComboDlgNomAsgEnter() { edicion_->LookupNomAsgEnter(false); }
void TMarcoDatos::wwDBLookupComboDlgNomAsg2Enter() { edicion_->LookupNomAsgEnter(true); }
