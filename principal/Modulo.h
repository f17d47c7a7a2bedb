#pragma once
// The data module: the program's one container of table objects over the working dBASE tables,
// the template tables and the scratch tables, and the table events that keep the engine arrays
// in step with the data tables while the user edits them. A record added to a data table takes
// the first free slot of its engine array and receives its defaults; a record deleted frees its
// slot and, for subject names, teachers, groups and rooms, removes every reference to it.
//
// One instance, `DataMod`, made at start-up before the main window and kept until the end. It
// owns its tables; they open and close as the rest of the program uses them. Handlers that need
// the data frame go through ServiciosMarcoDatos or the frame's headless transfers, which reach
// this module's tables once it is installed; questions go through the message-box seam.
// A handler that refuses an operation throws Abortar, which cancels it without a message.

#include "plataforma/tabla.h"
#include "principal/camposmodulo.h"
#include "principal/serviciosmarco.h"
#include "principal/ventana.h"
#include "plataforma/servicio.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The data frame's transfers that the table events need when a record's deletion or addition
// changes the arrays behind other tables. The data side (datos/) implements and installs them;
// an event that needs one while none is installed says so and leaves those tables as they are.
class TransferenciasModulo {
public:
    virtual ~TransferenciasModulo() = default;
    virtual void CargarTablaAsig() = 0;          // sessions table refilled from the arrays
    virtual void CargarTablaAsigProf() = 0;      // teachers' subjects refilled from the arrays
    virtual void GuardarRegistroProf(int hueco) = 0;   // one record into its array slot
    virtual void GuardarRegistroGrup(int hueco) = 0;
    virtual void GuardarRegistroAula(int hueco) = 0;
};

// A named connection: the folder its tables live in.
struct TBaseDatos {
    std::string AliasName;
    std::string DriverName;
    std::string Carpeta;
    bool Connected = false;
};

class TDataMod {
public:
    TDataMod();     // runs DataModCreate
    ~TDataMod();    // runs DataModDestroy
    TDataMod(const TDataMod &) = delete;
    TDataMod &operator=(const TDataMod &) = delete;

    void DataModCreate();
    void DataModDestroy();

    // Closes every table of the module (a pending edit is posted first).
    void CerrarTablas();
    // Points the template connection at another folder (the template chosen): the template
    // tables are closed and open there from now on.
    void FijarCarpetaPlantilla(const std::string &carpeta);
    // Every table component, in the module's order.
    std::vector<TTabla *> Tablas();
    // The component by its name ("TablaProf"); null when none.
    TTabla *Tabla(std::string_view nombre);

    int CargaMasiva = 0;        // bulk load or change under way: new-record events do nothing
    int HuecoInsertado = -1;    // engine slot of the record being inserted, -1 otherwise
    int EnComprobacion = 0;     // the data checks are walking the tables
    int EnSincronizacion = 0;   // the solution frames' list tables are being repositioned
    int NNuevaLinea = 0;        // line number N for the record being inserted

    TBaseDatos Database, DatabasePlanti, DatabaseDepart;

    TTabla TablaAula, TablaGrup, TablaProf, TablaNomAsg, TablaTextosCelda, TablaErrores,
        TablaNomAsgList, TablaAsig, TablaAsigProf, TablaConex, TablaAsigEstruct, TablaProfList,
        TablaGrupList, TablaAulaList, TablaSoluc, TablaDepart, TablaAsigEditSes, TablaSinColocar,
        TablaFijas, TablaMarcadas, TablaReasig, TablaNoPref, TablaNoProhib, TablaNoAlter,
        TablaConfGen, TablaColocadas, TablaNomAsgPl, TablaNivCurPl, TablaAsigCurPl,
        TablaNomAsgPlList, TablaProfTemp, TablaGrupTemp, TablaAulaTemp, TablaAsigTemp,
        TablaNivCurPlList, TablaInfoProf, TablaProfDisp, TablaAsigDepart;

    // --- New-record events ---------------------------------------------------------------------
    void TablaNomAsgNewRecord(TTabla &t);
    void TablaProfNewRecord(TTabla &t);
    void TablaGrupNewRecord(TTabla &t);
    void TablaAulaNewRecord(TTabla &t);
    void TablaAsigNewRecord(TTabla &t);
    void TablaAsigEstructNewRecord(TTabla &t);
    void TablaAsigProfNewRecord(TTabla &t);
    void TablaAsigDepartNewRecord(TTabla &t);
    void TablaNomAsgPlNewRecord(TTabla &t);
    void TablaAsigCurPlNewRecord(TTabla &t);

    // --- Before-delete events ------------------------------------------------------------------
    void TablaNomAsgBeforeDelete(TTabla &t);
    void TablaProfBeforeDelete(TTabla &t);
    void TablaGrupBeforeDelete(TTabla &t);
    void TablaAulaBeforeDelete(TTabla &t);
    void TablaAsigBeforeDelete(TTabla &t);
    void TablaAsigEstructBeforeDelete(TTabla &t);
    void TablaAsigProfBeforeDelete(TTabla &t);
    void TablaAsigDepartBeforeDelete(TTabla &t);

    // --- Before-post events of the template tables ---------------------------------------------
    void TablaNivCurPlBeforePost(TTabla &t);
    void TablaNomAsgPlBeforePost(TTabla &t);
    void TablaAsigCurPlBeforePost(TTabla &t);

    // --- A subject name, teacher, group or room that lines use ---------------------------------
    // Its deletion (the before-delete events above) asks one question, naming what the lines,
    // the teachers' subjects and the placed sessions lose, No the default; unless a
    // PermisoBorrado already asked for it.

    // True when deleting the current row of `t` would ask that question (TTabla::BorradoConPregunta).
    bool BorradoConPregunta(TTabla &t);
    // A subject name stored back into slot `hueco` by a paste or a recover: the lines, teachers'
    // subjects and sessions that lost a name of its abbreviation to a deletion, and name no other
    // since, name it again; asig.dbf and AsigProf.DBF are reloaded when one did.
    void DevolverUsosNombre(int hueco);
    // Forgets what deleted names took away: the data set in memory was replaced.
    void OlvidarUsosQuitados() { usosQuitados_.clear(); }

private:
    friend class PermisoBorrado;

    // A use a deleted subject name took away: what it was (L a line's subject, A a line's
    // activity, P a teachers' subject, S a session), its slot, and what else the record held
    // then, so that a slot reused since by another record is left alone.
    struct UsoQuitado {
        char tipo;
        int hueco;
        std::string firma;
    };

    bool Concedido(const TTabla &t, int hueco) const;
    void RecordarUsosNombre(int id);

    std::vector<std::pair<const TTabla *, int>> concedidos_;            // rows a permit asked for
    std::map<std::string, std::vector<UsoQuitado>> usosQuitados_;      // by the name's abbreviation

    int NumeroLineaInsertada(TTabla &t);
    void ConfigurarTablas();
    void InstalarTablasDatos();
    void EnlazarEventos();
    void FijarCarpetas();
};

extern TDataMod *DataMod;

// One question before a command takes away several rows of `t` at once (the array slots
// `huecos`): when lines use any of them (`t` is TablaNomAsg, TablaProf, TablaGrup or TablaAula),
// it names, record by record, what they lose; No is the default. Granted (nothing in use, or
// Yes), the deletions of those rows ask nothing more while the permit lives.
class PermisoBorrado {
public:
    PermisoBorrado(TDataMod &dm, const TTabla &t, const std::vector<int> &huecos);
    ~PermisoBorrado();
    PermisoBorrado(const PermisoBorrado &) = delete;
    PermisoBorrado &operator=(const PermisoBorrado &) = delete;

    bool Concedido() const { return concedido_; }
    // The question about the lines was asked (some row was in use).
    bool Pregunto() const { return pregunto_; }

private:
    TDataMod &dm_;
    std::size_t antes_;
    bool concedido_ = true;
    bool pregunto_ = false;
};
