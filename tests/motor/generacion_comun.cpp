#include "generacion_comun.h"

#include "motor/anillos.h"
#include "motor/arbolcondiciones.h"
#include "motor/campos.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/recursosgen.h"
#include "motor/reinicio.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <filesystem>

namespace {

// Writes the generation settings table with a single row, "Normal", whose five weights are all 10.
void CrearConfGen(const std::string &carpeta)
{
    TTabla t;
    PrepararTabla(t, carpeta, EsquemaConfGen());
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName(campo::DESCRIP)->SetAsString("Normal");
    for (const char *c : {campo::HUECOS, campo::PROHIB, campo::PREFER, campo::ALTER, campo::PONDER})
        t.FieldByName(c)->SetAsInteger(10);
    t.Post();
    t.Close();
}

// Walks down while each member's Siguiente points below it, and stops at a ring's first member,
// which points to its last. For a ring at 3..5 with n=5, it goes 5→4→3, stops there, and returns
// 2, the top of the ring beneath. A negative n is returned unchanged.
int InicioAnilloPila(int n)
{
    if (n < 0) return n;
    while (Sesiones[n].Siguiente < n) --n;
    return n - 1;
}

} // namespace

void AjustesGenPrueba()
{
    for (int &l : SesionesDesplazadas) l = -1;
    Potencia = 2;
    TiempoMaxSesion = 0;
    TiempoParada = 10;
    GenAvanzada = 0;
    MostrarCambios = 0;
    SesionEditada = -1;
}

void PruebaGeneracion::SetUp()
{
    PruebaMotor::SetUp();
    escuela::CrearEscuela();
    siguiente_ = 0;
    llamadas = llamadasRepaso = regeneraciones = 0;
    imposibles.clear();
    durante = nullptr;
    carpeta = std::make_unique<CarpetaTemporal>();
    cwd_ = std::filesystem::current_path().string();
    std::filesystem::current_path(carpeta->Ruta());
    carpetaTrabajo_ = CarpetaTrabajo;
    CarpetaTrabajo = carpeta->Ruta();
    EscribirArchivoNodos(*carpeta / "nodos1.tvw", ArbolCondicionesReferencia());
    EscribirArchivoNodos(*carpeta / "nodos2.tvw", ArbolCondicionesReferencia());
    CrearConfGen(carpeta->Ruta());

    AjustesGenPrueba();
    FijarSemillaGen(7);

    suplente_ = std::make_unique<Suplente>(*this);
}

int PruebaGeneracion::Suplente::InicioAnillo(int n) { return InicioAnilloPila(n); }

int PruebaGeneracion::Suplente::Regenerar() { return ++p_.regeneraciones, 1; }

void PruebaGeneracion::Suplente::InformarNoColocable(int s)
{
    // A negative index and the review pass both skip the announcement. Otherwise it records the
    // pause mark and enables only the first and last buttons.
    if (s < 0 || PasadaRepaso) return;
    MarcaPausa = FormGenerar->OvcClockTotal.Segundos();
    FormGenerar->labTextoGen = EsModoPoner ? "NO PUEDO COLOCAR" : "NO PUEDO MOVER";
    FormGenerar->Botones(true, false, false, true);
}

int PruebaGeneracion::Suplente::ColocarAnilloGen(int r, int evitar)
{
    ++p_.llamadas;
    if (PasadaRepaso) ++p_.llamadasRepaso;
    FormGenerar->OvcClockSesion.Start();
    LeerParametrosGen(*FormGenerar);
    p_.reloj.t += 0.5;   // the search takes a moment
    if (p_.durante) p_.durante(r);
    FormGenerar->OvcClockSesion.Stop();
    if (EstadoGen == GenParar) {   // a stop during the search abandons the ring
        SesionEnCurso = SesionAbandonada;
        return 1;
    }
    if (EstadoGen == GenSaltar && SesionEnCurso <= SesionAbandonada) return 1;   // no memory
    // Cells are tried from 0 in steps of CeldasUnidad, skipping `evitar`. A ring listed as
    // impossible, or one that fits nowhere, falls through to GenParar and returns 0.
    if (EstadoGen == GenCorriendo && !p_.imposibles.count(r))
        for (int c = 0; c < CeldasEnUso(); c += CeldasUnidad())
            if (c != evitar && ColocarAnillo(r, c)) return 1;
    EstadoGen = GenParar;
    return 0;
}

void PruebaGeneracion::UsarMotorReal() { real_ = std::make_unique<MotorRealPrueba>(); }

void PruebaGeneracion::TearDown()
{
    // Cleared before the dialog is destroyed, so the global never points at a freed dialog.
    FormGenerar = nullptr;
    dialogo.reset();
    real_.reset();
    suplente_.reset();
    std::filesystem::current_path(cwd_);
    CarpetaTrabajo = carpetaTrabajo_;
    carpeta.reset();
    ReiniciarParametrosGen();
    ReiniciarGeneracion();
    SesionesMitadHora = 0;
}

// Lays `unidades` free members of `linea` right after the previous ring, each two half-hours long,
// and makes it the top of the stack. Bloque is set only when there is more than one unit.
int PruebaGeneracion::Anillo(int linea, int unidades)
{
    const int primero = siguiente_;
    const int ultimo = primero + unidades - 1;
    const TLineaAsig &l = LineasAsig[linea];
    for (int i = primero; i <= ultimo; ++i) {
        TSesion &s = Sesiones[i];
        s.Linea = linea;
        s.NomAsig = l.IdNomAsig;
        s.Grupo = l.IdGrupo;
        s.Profe = l.IdProfe;
        s.Aula = l.IdAula;
        s.TIPO = l.TIPO;
        s.Longitud = 2;
        s.Posicion = static_cast<short>(i - primero);
        s.Tamano = static_cast<short>(unidades);
        s.Bloque = unidades > 1 ? static_cast<short>(primero) : NINGUNO;
        s.Inicio = LIBRE;
        // With three units from 0, Siguiente reads 2, 0, 1, which closes the ring that
        // InicioAnilloPila walks.
        s.Siguiente = i == primero ? ultimo : i - 1;
    }
    siguiente_ = ultimo + 1;
    UltimaSesion = ultimo;
    return ultimo;
}

void PruebaGeneracion::Poner(int s, int base)
{
    ASSERT_EQ(ColocarAnillo(s, base), 1);
}

TControlGenerar &PruebaGeneracion::Dialogo(const std::string &modo)
{
    PrepararLanzamiento(ModoDeNombre(modo));
    dialogo = std::make_unique<TControlGenerar>(reloj);
    FormGenerar = dialogo.get();
    dialogo->FormCreate();
    return *dialogo;
}

void PruebaGeneracion::Esperar(int segundos)
{
    // Each second first advances the fake clock and then fires the timer, which is where pauses
    // continue.
    for (int i = 0; i < segundos; ++i) {
        reloj.t += 1;
        dialogo->Timer1Timer();
    }
}

bool PruebaGeneracion::Terminada() const
{
    // A run counts as finished only when the label shows "F I N", exit is enabled and generate is
    // disabled.
    return dialogo->labTextoGen.find("F I N") != std::string::npos && dialogo->BSalir && !dialogo->BGenerar;
}

int PruebaGeneracion::Colocadas() const
{
    int n = 0;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Colocada(Sesiones[i])) ++n;
    return n;
}
