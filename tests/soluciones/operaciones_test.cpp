#include "soluciones/operaciones.h"
#include "motor/modelo.h"

#include "comun/escuela.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TextosLibresValidados : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
    }

    // Puts a free text with one line at a cell, owned by the given teacher, group and room.
    static TTextoLibre &Poner(int n, int celda, int profe, int grupo = NINGUNO, int aula = NINGUNO)
    {
        TTextoLibre &t = TextosLibres[n];
        t.Inicio = static_cast<short>(celda);
        t.Profe = profe;
        t.Grupo = grupo;
        t.Aula = aula;
        std::strcpy(t.Texto[0], "Guardia");
        return t;
    }

    static bool Liberado(const TTextoLibre &t)
    {
        return t.Inicio == LIBRE && t.Profe == NINGUNO && t.Grupo == NINGUNO &&
               t.Aula == NINGUNO && t.Texto[0][0] == '\0';
    }
};

} // namespace

TEST_F(TextosLibresValidados, FueraDeLaSemanaSeLiberan)
{
    TTextoLibre &ultima = Poner(0, 59, escuela::ANA);      // the last cell of 5 x 6 hours
    TTextoLibre &fuera = Poner(1, 60, escuela::ANA);
    TTextoLibre &negativa = Poner(2, -2, escuela::ANA);
    TTextoLibre &sinUsar = Poner(3, LIBRE, escuela::ANA);  // unused: left as it is
    ValidarTextosLibres();
    EXPECT_EQ(ultima.Inicio, 59);
    EXPECT_TRUE(Liberado(fuera));
    EXPECT_TRUE(Liberado(negativa));
    EXPECT_STREQ(sinUsar.Texto[0], "Guardia");
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(TextosLibresValidados, AlAcortarLaSemanaSeLiberanLosQueQuedanFuera)
{
    TTextoLibre &jueves = Poner(0, 36, escuela::EVA);
    TTextoLibre &viernes = Poner(1, 48, escuela::EVA);
    NumDias = 4;
    ValidarTextosLibres();
    EXPECT_EQ(jueves.Inicio, 36);
    EXPECT_TRUE(Liberado(viernes));
}

TEST_F(TextosLibresValidados, UnaSesionDeSuDuenoLoLibera)
{
    Profes[escuela::EVA].Ocupacion[10] = 4;
    Grupos[escuela::G1B].Ocupacion[20] = 5;
    Aulas[escuela::GIM].Ocupacion[30] = 6;
    TTextoLibre &deProfe = Poner(0, 10, escuela::EVA);
    TTextoLibre &deGrupo = Poner(1, 20, NINGUNO, escuela::G1B);
    TTextoLibre &deAula = Poner(2, 30, NINGUNO, NINGUNO, escuela::GIM);
    TTextoLibre &deOtro = Poner(3, 10, escuela::ANA, escuela::G1A);   // EVA's session is not theirs
    TTextoLibre &libreAntes = Poner(4, 11, escuela::EVA);
    Profes[escuela::EVA].Ocupacion[11] = -2;                            // freed by a removal
    ValidarTextosLibres();
    EXPECT_TRUE(Liberado(deProfe));
    EXPECT_TRUE(Liberado(deGrupo));
    EXPECT_TRUE(Liberado(deAula));
    EXPECT_EQ(deOtro.Inicio, 10);
    EXPECT_EQ(libreAntes.Inicio, 11);
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(TextosLibresValidados, SinNadaQueLiberarNoMarcaLaSolucion)
{
    TTextoLibre &t = Poner(0, 5, escuela::ANA, escuela::G1A, escuela::AU1);
    ValidarTextosLibres();
    EXPECT_EQ(t.Inicio, 5);
    EXPECT_STREQ(t.Texto[0], "Guardia");
    EXPECT_EQ(SolucModificada, 0);
}

TEST_F(TextosLibresValidados, DuenosQueNoSonRegistrosYLaUltimaCeldaDeLaSemanaMayor)
{
    NumDias = 7;
    NumHoras = 20;
    TTextoLibre &indeterminado = Poner(0, 7, INDETERMINADO, INDETERMINADO, INDETERMINADO);
    TTextoLibre &tras = Poner(1, NumCeldasSemana, escuela::ANA);
    ValidarTextosLibres();
    EXPECT_EQ(indeterminado.Inicio, 7);   // no record to look at: kept
    EXPECT_TRUE(Liberado(tras));          // cell 280 lies outside the week of 280 cells
}
