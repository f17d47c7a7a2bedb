// A whole data set through the data entry headless: arrays -> working tables -> every check ->
// arrays, as the data frame does when it opens, checks and stores.

#include "tablas_datos.h"

#include "datos/Error.h"
#include "datos/transferencias.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace escuela;

namespace {

// The raw bytes of the first n records. Comparing them catches a change to any byte, padding
// included, between load and store.
template <typename T> std::vector<unsigned char> Copia(const T *registros, int n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(registros);
    return {p, p + sizeof(T) * n};
}

class CicloTest : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        CrearEscuela();
        for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].TIPO = '\0';
        std::strcpy(LineasAsig[5].SESICON, "2");
        std::strcpy(LineasAsig[6].SESICON, "2");
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
        AsigProfs[0].NGR[1] = 0;   // one '*' line of ING in ESO 1: EVA takes it
        InstalarMarco();
    }

    static void CargarTodo()
    {
        CargarTablaNomAsg();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        CargarTablaAsig();
        CargarTablaAsigProf();
    }

    // Empties the error list first. Each check below except CompletarAsigProf writes its section
    // header row. That makes the six rows of a clean set: names, three resource tables, sessions
    // and teacher assignments.
    static void ComprobarTodo()
    {
        VaciarErrores();
        ComprobarNombresAsig();
        ComprobarTabla("Grup", -1);
        ComprobarTabla("Prof", -1);
        ComprobarTabla("Aula", -1);
        ComprobarAsignaturas();
        CompletarAsigProf();
        ComprobarAsigProf();
    }

    static void GuardarTodo()
    {
        GuardarTablaProf();
        GuardarTablaGrup();
        GuardarTablaAula();
        GuardarTablaAsig();
        GuardarTablaAsigProf();
        GuardarTablaNomAsg();
    }
};

TEST_F(CicloTest, ACleanDataSetComesBackAsItWas)
{
    CargarTodo();   // the load bounds the names' colours in the arrays too
    // Takes the whole capacity of each array, not just the slots in use, so a stray write into an
    // unused slot also fails the comparison.
    const auto nombres = Copia(NomAsigs, MaxNomAsig);
    const auto profes = Copia(Profes, MaxProfes), grupos = Copia(Grupos, MaxGrupos),
               aulas = Copia(Aulas, MaxAulas);
    const auto lineas = Copia(LineasAsig, MaxLineasAsig);
    const auto asigProfs = Copia(AsigProfs, MaxAsigProf);

    ComprobarTodo();
    EXPECT_EQ(Errores().size(), 6u) << "six section headers and no fault";
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(HayErroresAsig, 0);

    GuardarTodo();
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(Copia(NomAsigs, MaxNomAsig), nombres);
    EXPECT_EQ(Copia(Profes, MaxProfes), profes);
    EXPECT_EQ(Copia(Grupos, MaxGrupos), grupos);
    EXPECT_EQ(Copia(Aulas, MaxAulas), aulas);
    EXPECT_EQ(Copia(LineasAsig, MaxLineasAsig), lineas);
    EXPECT_EQ(Copia(AsigProfs, MaxAsigProf), asigProfs);
    EXPECT_EQ(NumNomAsig, 4);
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(NumAsigProf, 1);
    // Both flags back at 0 show that the load, the check and the store all cleared them again.
    EXPECT_EQ(cargaMasiva, 0);
    EXPECT_EQ(enComprobacion, 0);
}

TEST_F(CicloTest, EditsInTheTablesReachTheArraysAndTheChecks)
{
    CargarTodo();
    // The user gives line 3 an unknown teacher and a teacher a wrong mark, then stores.
    asig.First();
    asig.MoveBy(2);
    ASSERT_TRUE(asig.Edit());
    asig.FieldByName("PROF")->SetAsString("PEPE");
    ASSERT_TRUE(asig.Post());
    prof.Last();
    ASSERT_TRUE(prof.Edit());
    // prof.Last() is EVA's row, as the check of Profes[EVA] below shows. The new text puts 'k' in
    // its third cell.
    prof.FieldByName("CUAD1")->SetAsString("..k");
    ASSERT_TRUE(prof.Post());
    GuardarTodo();
    EXPECT_EQ(LineasAsig[2].IdProfe, NINGUNO);
    EXPECT_EQ(Profes[EVA].Cuadro[2], '.') << "the store's check put the wrong mark right";
    ComprobarTodo();
    const auto filas = Errores();
    EXPECT_NE(std::find(filas.begin(), filas.end(),
                        FilaError{"Profesor desconocido en l\xEDnea n\xBA 3", "ASIG", 2, 2}),
              filas.end());
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(HayErroresAsig, 1);
    // The frame's last warning call carries true, because the check found faults.
    EXPECT_EQ(marco.avisos.back(), true);
}

} // namespace
