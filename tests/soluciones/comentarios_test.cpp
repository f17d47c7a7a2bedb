// The comments of the solution and of the timetables: what the page reads and what leaving it
// stores, the patterns that choose the timetables, the cuts and the modified flag.

#include "motor/anillos.h"
#include "motor/regenerar.h"
#include "prueba_soluciones.h"
#include "soluciones/comentarios.h"

#include <cstring>
#include <string>

namespace {

using namespace escuela;

class Comentarios : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        b1_ = NuevoGrupo("B1", "ESO", "2", "A");
        b123_ = NuevoGrupo("B123", "ESO", "2", "B");
        DatosModificados = 0;
    }
    // The stored comment of a slot ("" none).
    static std::string De(const TRecurso *r, int i)
    {
        LeerTextoRecurso(r, i);
        return BufTextoRecurso;
    }
    int b1_ = 0, b123_ = 0;
};

TEST_F(Comentarios, ElPatronEligeLosHorariosDeLaVista)
{
    const struct {
        const char *patron;
        std::vector<int> grupos;   // the groups that receive the comment
    } casos[] = {
        {"1*", {G1A, G1B}},
        {"*B", {G1B, b1_, b123_}},
        {"b*", {}},                // case counts: B1 is not reached
        {"1A", {G1A}},
        {"*", {G1A, G1B, b1_, b123_}},
        {"B12*Q", {b123_}},        // the fifth character is not used
        {"1*A", {}},               // an asterisk inside the pattern is a plain character
    };
    for (const auto &c : casos) {
        for (int i = 0; i < MaxGrupos + MaxProfes + MaxAulas + 2; ++i) TextosRecurso[i] = TTextoRecurso{0, NINGUNO, {}};
        GuardarComentarios(Grupos, "", "Tutor\nen casa", c.patron);
        std::vector<int> con;
        for (int g = 0; g < NumGrupos; ++g)
            if (!De(Grupos, g).empty()) con.push_back(g);
        EXPECT_EQ(con, c.grupos) << c.patron;
        EXPECT_EQ(De(Profes, ANA), "") << c.patron;
    }
    GuardarComentarios(Grupos, "", "Tutor\nen casa", "B123");
    EXPECT_EQ(De(Grupos, b123_), "Tutor\r\nen casa");
}

TEST_F(Comentarios, LaPaginaLeeLoGuardadoYLaAbreviatura)
{
    GuardarComentarios(Profes, "Primera\nSegunda\n", "Lunes libre", "LUIS");
    EXPECT_STREQ(ComentSolucion, "Primera\r\nSegunda\r\n");
    const TComentarios c = LeerComentarios(Profes, LUIS);
    EXPECT_EQ(c.solucion, "Primera\nSegunda");
    EXPECT_EQ(c.individual, "Lunes libre");
    EXPECT_EQ(c.aplicar, "LUIS");
    const TComentarios sin = LeerComentarios(Profes, ANA);
    EXPECT_EQ(sin.individual, "");
    EXPECT_EQ(sin.aplicar, "ANA");
    EXPECT_EQ(LeerComentarios(Aulas, -1).aplicar, "");
}

// Showing the page reads every comment, which drops the duplicate records of a resource.
TEST_F(Comentarios, LeerOrdenaElAlmacen)
{
    for (int k : {0, 1}) {
        TextosRecurso[k].Tipo = 'P';
        TextosRecurso[k].ID = EVA;
        std::strcpy(TextosRecurso[k].Texto, k == 0 ? "uno" : "dos");
    }
    EXPECT_EQ(LeerComentarios(Grupos, G1A).individual, "");
    EXPECT_EQ(TextosRecurso[1].Tipo, 0);
    EXPECT_EQ(De(Profes, EVA), "uno");
}

TEST_F(Comentarios, LosTextosSeCortanAlTamanoDelAlmacen)
{
    GuardarComentarios(Profes, std::string(1300, 's'), std::string(300, 'i'), "ANA");
    EXPECT_EQ(std::string(ComentSolucion), std::string(1190, 's'));
    EXPECT_EQ(De(Profes, ANA), std::string(299, 'i'));
}

TEST_F(Comentarios, UnComentarioVacioNoBorraLosGuardados)
{
    GuardarComentarios(Aulas, "", "Proyector", "AU*");
    GuardarComentarios(Aulas, "", "", "AU*");
    EXPECT_EQ(De(Aulas, AU1), "Proyector");
    EXPECT_EQ(De(Aulas, AU2), "Proyector");
    EXPECT_EQ(De(Aulas, GIM), "");
}

// The program asks to save on closing only when a stored comment changed.
TEST_F(Comentarios, UnCambioMarcaLosDatosComoModificados)
{
    std::strcpy(ComentSolucion, "Hecho");
    const struct {
        const char *solucion, *individual, *patron;
        bool cambia;
    } casos[] = {
        {"Hecho", "", "ANA", false},
        {"Hecho", "Nota", "ANA", true},
        {"Hecho", "Nota", "ANA", false},   // the same text again
        {"Hecho", "Nota", "XYZ", false},   // fits no teacher
        {"Otro", "", "", true},
    };
    for (const auto &c : casos) {
        DatosModificados = 0;
        EXPECT_EQ(GuardarComentarios(Profes, c.solucion, c.individual, c.patron), c.cambia) << c.individual;
        EXPECT_EQ(DatosModificados, c.cambia ? 1 : 0) << c.individual;
    }
}

} // namespace
