/*
 * Tests for AceptarParametrosGenerales. Each test takes the current settings from
 * ParametrosActuales, changes a few and hands them back. It then checks the verdict
 * (ParaGenRepetir, ParaGenCancelado or ParaGenAceptado), the questions that MensajesGuionados
 * recorded, and the globals left afterwards. SetUp builds the sample school and gives every
 * schedule configuration hours 1 to 6, so a narrower week has something to cut.
 */
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/parametros.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Aceptar : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
        HaySolucion = 1;
        for (TConfHorario &c : ConfHorarios) c.HoraDesde = 1, c.HoraHasta = 6;
    }
    // Records every question asked and answers the next one with whatever Responder set.
    MensajesGuionados mensajes;
};

TEST_F(Aceptar, CortesNoAcumuladosPidenRepetirSinCambiarNada)
{
    TParametrosGenerales p = ParametrosActuales();
    // Cortes[1] stays 0 between two set cuts, which leaves a gap; because of it the new NumHoras
    // of 8 is never applied either.
    p.Cortes[0] = 3;
    p.Cortes[2] = 5;
    p.NumHoras = 8;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenRepetir);
    EXPECT_TRUE(mensajes.Pregunto("Los cortes deben estar acumulados a la izquierda"));
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(Cortes[0], 0);
    EXPECT_EQ(NumHoras, 6);
    EXPECT_EQ(DatosModificados, 0);
}

TEST_F(Aceptar, LasMediasHorasEnUsoNoSePuedenQuitar)
{
    // The byte after 3 is cp1252 ½, so this line needs half hours; turning them off cancels the
    // whole call, including the change to six days.
    std::strcpy(LineasAsig[0].NHORAS, "3\xBD");
    TParametrosGenerales p = ParametrosActuales();
    p.UsarMediasHoras = 0;
    p.NumDias = 6;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenCancelado);
    EXPECT_TRUE(mensajes.Pregunto("alguna asignatura que utiliza medias horas"));
    EXPECT_EQ(UsarMediasHoras, 1);
    EXPECT_EQ(NumDias, 5);
}

TEST_F(Aceptar, MenosHorasPreguntaYQuitaLasSesionesDeFuera)
{
    // Slots count half hours, 12 per day at 6 hours: slot 10 is Monday's sixth hour, and length 2
    // covers one hour.
    Sesiones[0].Inicio = 10;                  // Monday hour 6
    Sesiones[0].Longitud = 2;
    Grupos[0].Ocupacion[10] = Grupos[0].Ocupacion[11] = 0;
    Sesiones[1].Inicio = 12 + 2;              // Tuesday hour 2
    UltimaSesion = 1;
    TParametrosGenerales p = ParametrosActuales();
    p.NumHoras = 5;

    // The first call is cancelled at the question, so neither the session nor NumHoras may change;
    // the second call answers OK.
    mensajes.Responder(IDCANCEL);
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenCancelado);
    EXPECT_TRUE(mensajes.Pregunto("Se han quitar\xE1n algunas sesiones."));
    EXPECT_EQ(mensajes.preguntas.back().flags, unsigned(MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(Sesiones[0].Inicio, 10);
    EXPECT_EQ(NumHoras, 6);

    mensajes.Responder(IDOK);
    // Cleared so the test sees whether this call itself asks for the grids to be rebuilt.
    RehacerClaves = 0;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenAceptado);
    EXPECT_EQ(NumHoras, 5);
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);
    // With 5 hours a day is 10 slots wide, so Tuesday's offset 2 moves from 12 + 2 to 10 + 2;
    // session 0 at slot 10 no longer fits and is freed.
    EXPECT_EQ(Sesiones[1].Inicio, 10 + 2);
    for (const TConfHorario &c : ConfHorarios) EXPECT_EQ(c.HoraHasta, 5);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(RehacerClaves, 1) << "the connection grids must be rebuilt for the new width";
}

TEST_F(Aceptar, SoloUnaOpcionOSinCambios)
{
    TParametrosGenerales p = ParametrosActuales();
    // Identical settings are accepted without marking the data modified.
    RehacerClaves = 0;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenAceptado);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_EQ(RehacerClaves, 0);

    p.UsarMacrosPref = 1;
    p.Cortes[0] = 2;
    p.Cortes[1] = 4;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenAceptado);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(RehacerClaves, 0) << "the week keeps its width";
    // Cuts after hours 2 and 4 of a 6-hour day give three spans ending at half-hour slots 4, 8 and
    // 12, followed by a -1 terminator.
    EXPECT_EQ(NumTramos, 3);
    EXPECT_EQ(LimitesTramo[1], 4);
    EXPECT_EQ(LimitesTramo[2], 8);
    EXPECT_EQ(LimitesTramo[3], 12);
    EXPECT_EQ(LimitesTramo[4], -1);
    EXPECT_TRUE(mensajes.preguntas.empty());

    p.UsarMediasHoras = 1;
    EXPECT_EQ(AceptarParametrosGenerales(p), ParaGenAceptado);
    EXPECT_EQ(RehacerClaves, 1) << "half hours double the width of the grids";
}

} // namespace
