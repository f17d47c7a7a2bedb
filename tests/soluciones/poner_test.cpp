/*
 * Tests PonerEnCelda, which puts SesionAPoner or TextoAPoner at a day and half-hour of a view,
 * first on the tiny school and then in a long seeded run of manual operations on a synthetic
 * school. In the tiny-school tests a scripted report with queued answers decides whether
 * displacements are accepted. Fotografiar snapshots prove that a refused or failed put changes
 * nothing. The EscuelaM part snapshots the whole placed state after every journaled operation and
 * undoes at random. Each undo must restore exactly the previous snapshot, and undoing everything
 * must give back the starting state.
 */
#include "comun/escuela_puesta.h"
#include "comun/pila.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/comprobacion_local.h"
#include "motor/pila.h"
#include "prueba_soluciones.h"
#include "soluciones/informe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

class Poner : public PruebaSoluciones {
protected:
    // The room selector is scripted for the whole fixture.
    SelecAulaGuionada aulas_{"AU1"};
};

} // namespace

TEST_F(Poner, SinAvisosNoHayInformeYSeColoca)
{
    InformeGuionado informe;
    // A two-hour session, so two consecutive members are placed.
    SesionAPoner = Sesion(MAT1A, 2);
    // The half-hour 4 is where hour 2 starts, since Celda counts two half-hours per hour. So the
    // first member lands at Celda(1, 2) and the second at Celda(1, 3), with return 1 and no
    // report, because nothing is in the way.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 1, 4), 1);
    EXPECT_TRUE(informe.mostrados.empty());
    EXPECT_EQ(Sesiones[SesionAPoner].Inicio, Celda(1, 2));
    EXPECT_EQ(Sesiones[SesionAPoner + 1].Inicio, Celda(1, 3));
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(Poner, NadaQuePonerDevuelveUnoYFueraDeLaSemanaDos)
{
    InformeGuionado informe;
    const Foto antes = Fotografiar();
    // With SesionAPoner as the reset leaves it there is nothing to put, and the call still reports
    // 1.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 0, 0), 1);
    SesionAPoner = Sesion(MAT1A);
    // One position past each edge of the week: day NumDias, day -1, half-hour 2 * NumHoras and
    // half-hour -1. Each must return 2 and leave the session free.
    for (auto [dia, media] : {std::pair{NumDias, 0}, {-1, 0}, {0, 2 * NumHoras}, {0, -1}})
        EXPECT_EQ(PonerEnCelda(nullptr, -1, dia, media), 2) << dia << "," << media;
    EXPECT_EQ(Sesiones[SesionAPoner].Inicio, LIBRE);
    EXPECT_TRUE(informe.mostrados.empty());
    // Only occupancy is compared, since the session just built changes the other snapshot fields.
    EXPECT_TRUE(Fotografiar().ocupacion == antes.ocupacion);
}

namespace {

struct CasoRespuesta {
    // The queued answer, the return expected for it and whether the session must end up placed.
    int respuesta, resultado;
    bool puesta;
};

} // namespace

// A two-hour '*' teacher session put where it displaces two rings of its group (one of them its
// chosen teacher's), answered each way.
TEST_F(Poner, RespuestasDelInforme)
{
    // Answers 1 and 6 accept and are returned as given, 2 refuses, and 0 is treated as a refusal
    // returning 2.
    const CasoRespuesta casos[] = {{1, 1, true}, {2, 2, false}, {6, 6, true}, {0, 2, false}};
    for (const CasoRespuesta &k : casos) {
        // The fixture is rerun by hand so each answer starts from a fresh school, and its teardown
        // check runs per case.
        SetUp();
        const int len = Puesta(LEN1A, Celda(2, 0));
        const int eva = Puesta(EF1A, Celda(2, 1));   // EF 1A with EVA, who is chosen for ING
        Puesta(MAT1B, Celda(2, 2));                  // after it: not in the way
        SesionAPoner = Sesion(ING1A, 2);
        const Foto antes = Fotografiar();
        InformeGuionado informe({k.respuesta});
        // Proposals are cleared before the put.
        LimpiarCombinaciones(1);
        EXPECT_EQ(PonerEnCelda(nullptr, -1, 2, 0), k.resultado) << k.respuesta;
        ASSERT_EQ(informe.mostrados.size(), 1u);
        EXPECT_TRUE(informe.mostrados[0].ponerDesplazadas);
        if (k.puesta) {
            EXPECT_EQ(Sesiones[SesionAPoner].Inicio, Celda(2, 0));
            EXPECT_EQ(Sesiones[SesionAPoner].ProfeElegido, escuela::EVA);
            EXPECT_EQ(Sesiones[len].Inicio, LIBRE);
            EXPECT_EQ(Sesiones[eva].Inicio, LIBRE);
            // The group counter of the '*' teacher entry rises by one, not once per hour of the
            // session.
            EXPECT_EQ(AsigProfs[0].GruposDados[0], 1);   // once for the line
            // The displaced lines are recorded in the order they sat in the day: LEN1A, then EF1A.
            EXPECT_EQ(SesionesDesplazadas[0], LEN1A);
            EXPECT_EQ(SesionesDesplazadas[1], EF1A);
            // The accepted put is undone through the journal, so the snapshot check below holds
            // for every answer.
            EXPECT_EQ(Diario.DeshacerUltima(), 1);
        } else {
            // A refusal leaves nothing journaled.
            EXPECT_EQ(Diario.NumOperaciones(), 0u);
        }
        EXPECT_TRUE(Fotografiar() == antes) << k.respuesta;
        TearDown();
    }
}

TEST_F(Poner, UnaSesionBloqueadaNoSePoneNiCambiaNada)
{
    const int fija = Puesta(LEN1A, Celda(3, 0));
    Sesiones[fija].Marcas = MarcaFija;
    SesionAPoner = Sesion(MAT1A);
    InformeGuionado informe({1});
    const Foto antes = Fotografiar();
    // A fixed session in the way blocks the put even with an accepting answer queued. The report
    // offers no put and the call returns 2.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 3, 0), 2);
    ASSERT_EQ(informe.mostrados.size(), 1u);
    EXPECT_FALSE(informe.mostrados[0].poner);
    EXPECT_EQ(informe.mostrados[0].lineas.back(), "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!");
    EXPECT_TRUE(Fotografiar() == antes);
}

TEST_F(Poner, UnaColocadaPoneLaPrimeraIdenticaSinColocar)
{
    InformeGuionado informe;
    const int puesta = Puesta(MAT1A, Celda(0, 0));
    const int otra = Sesion(MAT1A);
    SesionAPoner = puesta;
    // An already placed session is not moved: the first identical unplaced one is put instead, and
    // SesionAPoner switches to it.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 1, 0), 1);
    EXPECT_EQ(SesionAPoner, otra);
    EXPECT_EQ(Sesiones[otra].Inicio, Celda(1, 0));

    SesionAPoner = puesta;   // all placed now
    const Foto antes = Fotografiar();
    // When every identical session is placed, it returns 0 after an OK message box and changes
    // nothing.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 2, 0), 0);
    ASSERT_EQ(mensajes_.preguntas.size(), 1u);
    EXPECT_EQ(mensajes_.preguntas[0].texto,
              "Todas las sesiones id\xE9nticas a la editada\n o de la misma conexi\xF3n est\xE1n colocadas");
    EXPECT_EQ(mensajes_.preguntas[0].flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(Fotografiar() == antes);
}

TEST_F(Poner, UnaConectadaBuscaPorSuConexion)
{
    InformeGuionado informe;
    const int puesta = Anillo({{EF1A, 4}, {ING1B, 4}});
    ASSERT_EQ(ColocarAnillo(puesta, Celda(0, 0)), 1);
    const int otra = Anillo({{ING1B, 4}, {EF1A, 4}});
    // A member of a connected ring searches by its connection and finds otra, a ring with the same
    // lines in another order.
    SesionAPoner = puesta + 1;
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 1, 0), 1);
    EXPECT_EQ(SesionAPoner, otra);
}

TEST_F(Poner, UnAnilloRechazadoTrasAceptarSeDeshaceEntero)
{
    const int len = Puesta(LEN1A, Celda(2, 0));
    SesionAPoner = Sesion(MAT1A);
    InformeGuionado informe({1});
    int intrusa = -1;
    // The hook runs after the report is shown but before the answer is used. It takes the cell for
    // another session, so the accepted put then fails.
    informe.antes = [&] { intrusa = Puesta(MAT1B, Celda(2, 0)); };   // ANA taken meanwhile
    // The failure undoes the whole put: the displaced LEN1A ring returns, the intruder stays, a
    // message is shown and the journal stays empty.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 2, 0), 2);
    EXPECT_EQ(Sesiones[SesionAPoner].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[len].Inicio, Celda(2, 0));   // the displaced ring is back
    EXPECT_EQ(Sesiones[intrusa].Inicio, Celda(2, 0));
    EXPECT_TRUE(mensajes_.Pregunto("\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!"));
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
}

TEST_F(Poner, SinInformeInstaladoConAvisosNoSePone)
{
    Puesta(LEN1A, Celda(2, 0));
    SesionAPoner = Sesion(MAT1A);
    const Foto antes = Fotografiar();
    // With warnings to show but no report installed, the put is refused with a message naming the
    // report.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 2, 0), 2);
    EXPECT_TRUE(mensajes_.Pregunto("el informe de colocaci\xF3n"));
    EXPECT_TRUE(Fotografiar() == antes);
}

namespace {

struct CasoTexto {
    const char *nombre;
    // The view the text is pasted on and its slot in that view.
    TRecurso *vista;
    int slot;
    int lineas;   // lines filled
    // Owners expected on the placed text, or -1 when nothing must be placed.
    int profe, grupo, aula;   // owners expected; -1 for "not put"
};

} // namespace

TEST_F(Poner, UnTextoPegadoTieneUnSoloDueno)
{
    // The text's own owners (ANA, G1A, AU1) are dropped; only the view's slot becomes its owner.
    // With no filled line the call returns 1 but places nothing.
    const CasoTexto casos[] = {
        {"en la vista de un profesor", Profes, escuela::LUIS, 1, escuela::LUIS, NINGUNO, NINGUNO},
        {"en la de un grupo, con sus cinco lineas", Grupos, escuela::G1B, 5, NINGUNO, escuela::G1B, NINGUNO},
        {"en la de un aula", Aulas, escuela::GIM, 1, NINGUNO, NINGUNO, escuela::GIM},
        {"sin lineas no se pone", Profes, escuela::LUIS, 0, -1, -1, -1},
    };
    for (const CasoTexto &k : casos) {
        SetUp();
        InformeGuionado informe;
        // The start given here is replaced by the target: day 3, half-hour 2 yields Inicio
        // Celda(3, 1).
        TextoAPoner = TTextoLibre{static_cast<short>(Celda(1, 1)), escuela::ANA, escuela::G1A, escuela::AU1, {}};
        for (int i = 0; i < k.lineas; ++i) std::strcpy(TextoAPoner.Texto[i], "Linea");
        EXPECT_EQ(PonerEnCelda(k.vista, k.slot, 3, 2), 1) << k.nombre;
        const int n = BuscarTextoEnCelda(3, 2, k.vista, k.slot);
        if (k.profe == -1) {
            EXPECT_EQ(n, -1) << k.nombre;
            continue;
        }
        ASSERT_GE(n, 0) << k.nombre;
        const TTextoLibre &t = TextosLibres[n];
        EXPECT_EQ(t.Inicio, Celda(3, 1));
        EXPECT_EQ(t.Profe, k.profe) << k.nombre;
        EXPECT_EQ(t.Grupo, k.grupo) << k.nombre;
        EXPECT_EQ(t.Aula, k.aula) << k.nombre;
        // The last filled line survives the paste.
        EXPECT_STREQ(t.Texto[k.lineas - 1], "Linea");
        TearDown();
    }
}

TEST_F(Poner, UnTextoAnunciadoComoEliminadoSeVaAlPoner)
{
    InformeGuionado informe({1});
    // An existing text of EVA at the target cell is listed in the report; answering 1 removes it
    // and puts the new one.
    TTextoLibre &viejo = Texto(5, Celda(4, 0), escuela::EVA);
    TextoAPoner = TTextoLibre{0, escuela::EVA, NINGUNO, NINGUNO, {"Nuevo"}};
    EXPECT_EQ(PonerEnCelda(Profes, escuela::EVA, 4, 0), 1);
    ASSERT_EQ(informe.mostrados.size(), 1u);
    EXPECT_EQ(viejo.Inicio, LIBRE);
    const int n = BuscarTextoEnCelda(4, 0, Profes, escuela::EVA);
    ASSERT_GE(n, 0);
    EXPECT_STREQ(TextosLibres[n].Texto[0], "Nuevo");
}

TEST_F(Poner, SinHuecoParaElTextoSeDiceYNoSePone)
{
    InformeGuionado informe({1});
    const int luis = Puesta(LEN1A, Celda(0, 0));
    // Every text slot is filled, so the new text cannot be stored.
    for (int n = 0; n < MaxTextosLibres; ++n) Texto(n, Celda(4, 0), escuela::ANA);
    TextoAPoner = TTextoLibre{0, escuela::LUIS, NINGUNO, NINGUNO, {"Guardia"}};
    const Foto antes = Fotografiar();
    EXPECT_EQ(PonerEnCelda(Profes, escuela::EVA, 0, 0), 2);
    EXPECT_TRUE(mensajes_.Pregunto("Se ha alcanzado el l\xEDmite de textos libres disponible (3000)"));
    // The LEN1A ring displaced on the way is back at Celda(0, 0).
    EXPECT_EQ(Sesiones[luis].Inicio, 0);   // the ring in the way is back
    EXPECT_TRUE(Fotografiar() == antes);
}

TEST_F(Poner, UnTextoSinVistaSeNiegaYLoDice)
{
    TextoAPoner = TTextoLibre{0, escuela::LUIS, NINGUNO, NINGUNO, {"Guardia"}};
    // A text can only be put on a view; without one it is refused with a message.
    EXPECT_EQ(PonerEnCelda(nullptr, -1, 0, 0), 2);
    EXPECT_TRUE(mensajes_.Pregunto("la vista de la soluci\xF3n"));
}

// --- A seeded run of manual operations and undos on the M school ----------------------------------

namespace {

class EscuelaM : public PruebaPila {
protected:
    void SetUp() override
    {
        PruebaPila::SetUp();
        ASSERT_TRUE(PonerEscuelaSintetica(2026, sintetica::Tamano::M));
        // The journal is emptied after building the school, so undoing everything stops at the
        // built school.
        Diario.Vaciar();
    }
    void TearDown() override
    {
        Diario.Vaciar();
        PruebaPila::TearDown();
    }
};

struct EstadoPuesto {
    // Like Foto, but occupancy is compared by ring and texts as raw bytes; equality is the
    // defaulted memberwise one.
    std::vector<int> ocupacion, inicios, marcas, elegidos, contadores;
    std::vector<std::string> textos;
    bool operator==(const EstadoPuesto &) const = default;
};

// Smallest index among s and its ring's members, used as a name for the whole ring.
int MenorDelAnillo(int s)
{
    int menor = s;
    RecorrerAnillo(s, [&](int k) { menor = std::min(menor, k); });
    return menor;
}

// The members of a connection column share cells: a cell is compared by the ring it holds.
EstadoPuesto Tomar()
{
    EstadoPuesto e;
    for (TRecurso *arr : {Grupos, Profes, Aulas}) {
        const int n = arr == Grupos ? NumGrupos : arr == Profes ? NumProfes : NumAulas;
        for (int id = 0; id < n; ++id)
            for (int c = 0; c < NumCeldasSemana; ++c)
                e.ocupacion.push_back(arr[id].Ocupacion[c] < 0 ? -1 : MenorDelAnillo(arr[id].Ocupacion[c]));
    }
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        e.inicios.push_back(s.Inicio);
        // Only the two low mark bits are compared.
        e.marcas.push_back(s.Marcas & 3);
        // The chosen teacher and room are packed into one int, so one vector compares both.
        e.elegidos.push_back(s.ProfeElegido * 30000 + s.AulaElegida);
    }
    for (int a = 0; a < NumAsigProf; ++a)
        for (int j = 0; j < 10; ++j) e.contadores.push_back(AsigProfs[a].GruposDados[j]);
    for (int n = 0; n < MaxTextosLibres; ++n)
        e.textos.emplace_back(reinterpret_cast<const char *>(&TextosLibres[n]), sizeof(TTextoLibre));
    return e;
}

// The first field in which two states differ, for the failure message.
std::string Diferencia(const EstadoPuesto &a, const EstadoPuesto &b)
{
    auto primera = [](const std::vector<int> &x, const std::vector<int> &y) {
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
            if (x[i] != y[i]) return std::to_string(i) + ": " + std::to_string(x[i]) + " / " + std::to_string(y[i]);
        // With a common prefix equal, it returns "size" when the lengths differ and "" when they
        // match.
        return std::string(x.size() == y.size() ? "" : "size");
    };
    if (a.ocupacion != b.ocupacion) return "ocupacion " + primera(a.ocupacion, b.ocupacion);
    if (a.inicios != b.inicios) return "inicio " + primera(a.inicios, b.inicios);
    if (a.marcas != b.marcas) return "marcas " + primera(a.marcas, b.marcas);
    if (a.elegidos != b.elegidos) return "elegidos " + primera(a.elegidos, b.elegidos);
    if (a.contadores != b.contadores) return "contadores " + primera(a.contadores, b.contadores);
    // Texts report only that they differ.
    if (a.textos != b.textos) return "textos";
    return "";
}

} // namespace

TEST_F(EscuelaM, OperacionesYDeshacerVuelvenAlPrincipio)
{
    // A fixed seed makes the 300 steps reproducible.
    std::mt19937 azar(2026);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    InformeGuionado informe;
    SelecAulaGuionada aulas;
    const EstadoPuesto inicial = Tomar();
    // One snapshot per journaled operation; its top always matches the current state.
    std::vector<EstadoPuesto> pila{inicial};
    int hechas = 0, puestas = 0, quitadas = 0, ultima = -1;
    for (int paso = 0; paso < 300; ++paso) {
        const int op = entre(0, 9);
        const std::size_t antes = Diario.NumOperaciones();
        // Choices 0 and 1 undo when there is something to undo; with an empty journal they fall
        // through as drags.
        if (op <= 1 && Diario.NumOperaciones() > 0) {
            ASSERT_EQ(Diario.DeshacerUltima(), 1) << paso << " tras la operacion " << ultima;
            pila.pop_back();
            ASSERT_EQ(Diferencia(Tomar(), pila.back()), "") << "deshacer, paso " << paso << " tras " << ultima;
            continue;
        }
        // Nothing is attempted with a full journal, so every operation done stays undoable.
        if (Diario.NumOperaciones() >= TDiario::MaxOperaciones) continue;
        TRecurso *arr = op % 3 == 0 ? Grupos : op % 3 == 1 ? Profes : Aulas;
        const int n = arr == Grupos ? NumGrupos : arr == Profes ? NumProfes : NumAulas;
        const int slot = entre(0, n - 1), dia = entre(0, NumDias - 1), media = entre(0, NumHoras * 2 - 1);
        ultima = op;
        if (op <= 4) {
            // A drag: the ring in the cell out, then put at a random cell, answered at random.
            TOperacionManual operacion;
            // Same indexing as Celda: a day's block of NumHoras * 2 half-hours, plus the
            // half-hour.
            const int s = arr[slot].Ocupacion[dia * NumHoras * 2 + media];
            if (s < 0) continue;
            // Marked before the removal, so a refused put rolls back both the removal and any
            // partial placement.
            const std::size_t marca = Diario.Marca();
            QuitarEnCelda(arr, slot, dia, media);
            LimpiarCombinaciones(1);
            SesionAPoner = s;
            TextoAPoner.Inicio = LIBRE;
            aulas.respuesta = entre(0, 1) ? "" : SelecAulaGuionada::Primera;
            informe.Responder(std::array{1, 2, 6}[entre(0, 2)]);
            // The target half-hour is always even, the start of an hour.
            const int r = PonerEnCelda(nullptr, -1, entre(0, NumDias - 1), 2 * entre(0, NumHoras - 1));
            if (r == 2) Diario.DeshacerHasta(marca);   // not put: the ring goes back
            ValidarTextosLibres();
            puestas += r != 2;
        } else if (op <= 6) {
            QuitarEnCelda(arr, slot, dia, media);
            ++quitadas;
        } else if (op == 7) {
            AlternarFija(arr, slot, dia, media);
        } else if (op == 8) {
            MarcarTodo(arr, slot, dia, media);
        } else {
            FijarHorario(arr, slot, dia, media);
        }
        // A snapshot is pushed only when the journal grew. Empty cells, no-op toggles and
        // rolled-back drags push nothing, which keeps the stack aligned with the journal.
        if (Diario.NumOperaciones() > antes) {
            pila.push_back(Tomar());
            ++hechas;
        }
        if (paso % 25 == 0) {
            const auto fallos = ComprobarOcupacion();
            // Occupancy is checked every 25 steps, starting at step 0.
            ASSERT_TRUE(fallos.empty()) << "paso " << paso << ": " << fallos[0];
        }
    }
    // These thresholds make sure the random run actually exercised undo, puts and removals.
    EXPECT_GT(hechas, 50);
    EXPECT_GT(puestas, 5);
    EXPECT_GT(quitadas, 5);
    // Undoes until the journal reports nothing more to undo.
    while (Diario.DeshacerUltima() == 1) {}
    EXPECT_EQ(Diferencia(Tomar(), inicial), "");
    for (const auto &f : ComprobarOcupacion()) ADD_FAILURE() << f;
}
