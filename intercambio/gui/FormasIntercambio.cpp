/*
 * Places the exchange layer's dialogs behind the data frame's two factory interfaces. Each factory
 * derives from Instalada, and both live inside Fabricas, which FormasIntercambio owns through a
 * unique pointer; the factories therefore exist from its construction until its destruction.
 */
#include "intercambio/gui/FormasIntercambio.h"

#include "datos/gui/DialogosAnadir.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/gui/AnadirRecursos.h"
#include "intercambio/gui/DistriConex.h"
#include "intercambio/gui/FormColor.h"

namespace {

// The data frame's add buttons reach their dialogs through this factory.
class FabricaAnadir : public Instalada<FabricaDialogosAnadir> {
public:
    QDialog *CrearDialogoAnadir(DialogoAnadir cual, QWidget *owner) override
    {
        switch (cual) {
        case DialogoAnadir::Profes: return new TFormAnadirProfes(owner);
        case DialogoAnadir::Aulas: return new TFormAnadirAulas(owner);
        case DialogoAnadir::Grupo: return new TFormAnadirGrupo(owner);
        }
        // Reached only for a DialogoAnadir value outside the three cases, and the caller then gets
        // no dialog.
        return nullptr;
    }
};

// The data frame's side forms of subject-name colours and connection layout.
class FabricaLaterales : public Instalada<FabricaFormasLaterales> {
public:
    TFormColorNomAsgBase *CrearFormColorNomAsg(QWidget *owner) override
    {
        return new TFormColorNomAsg(owner);
    }
    TFormDistriConexBase *CrearFormDistriConex(QWidget *owner) override
    {
        return new TFormDistriConex(owner);
    }
};

} // namespace

struct FormasIntercambio::Fabricas {
    FabricaAnadir anadir;
    FabricaLaterales laterales;
};

FormasIntercambio::FormasIntercambio() : fabricas_(std::make_unique<Fabricas>()) {}

FormasIntercambio::~FormasIntercambio() = default;
