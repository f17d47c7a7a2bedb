// Table errors on the way to the screen: one encoding per message (cp1252), a path embedded in
// it converted from UTF-8, so DeCp1252 shows both the message's own accents and the path intact.
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class ErroresTabla : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(carpeta);
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName(tabla);
        t.FieldDefs = {dbf::CampoTexto("ABREV", 4)};
        t.CreateTable();
        std::ofstream(carpeta + "/Roto.dbf") << "no es una tabla";
    }

    // Runs `accion` on a cursor named over the accented folder and returns what it raised.
    QString Mensaje(const std::string &nombre, const std::function<void(TTabla &)> &accion)
    {
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName(nombre);
        try {
            accion(t);
        } catch (const ErrorBaseDatos &e) {
            return DeCp1252(e.what());
        }
        ADD_FAILURE() << "no error from " << nombre;
        return {};
    }

    CarpetaTemporal dir;
    const std::string carpeta = dir / "Horarios a\xC3\xB1o \xC3\xA1";   // "Horarios año á"
    const std::string tabla = "Grupos \xC3\xA1";                       // "Grupos á"
};

} // namespace

TEST_F(ErroresTabla, LaRutaAcentuadaSeMuestraIntacta)
{
    const QString ruta = DeRuta(carpeta);
    ASSERT_TRUE(ruta.contains(QChar(0xF1)));
    TTabla abierta;
    abierta.SetDatabaseName(carpeta);
    abierta.SetTableName(tabla);
    abierta.Open();

    struct Caso {
        std::string tabla;
        std::function<void(TTabla &)> accion;
        QString debeDecir;
    };
    const QString esta = QStringLiteral("est") + QChar(0xE1);
    const std::vector<Caso> casos = {
        {"Falta", [](TTabla &t) { t.Open(); }, ruta},
        {"Roto", [](TTabla &t) { t.Open(); }, ruta},
        {tabla, [](TTabla &t) { t.DeleteTable(); }, QStringLiteral("La tabla ") + esta + QStringLiteral(" en uso: ") + ruta},
        {"Falta", [](TTabla &t) { t.RenameTable("Otra"); }, ruta},
        {tabla, [](TTabla &t) { t.SetIndexName("NOHAY"); t.Open(); }, ruta},
    };
    for (const Caso &c : casos) {
        const QString m = Mensaje(c.tabla, c.accion);
        EXPECT_TRUE(m.contains(c.debeDecir)) << c.tabla << ": " << m.toStdString();
        EXPECT_FALSE(m.contains(QChar(0xC3))) << "UTF-8 read as cp1252: " << m.toStdString();
    }
    // A field write outside edit mode names the table file: its accents cross the same way.
    abierta.Close();
    const QString m = Mensaje(tabla, [](TTabla &t) { t.Open(); t.FieldByName("ABREV")->SetAsString("x"); });
    EXPECT_EQ(m, QStringLiteral("La tabla no ") + esta + QStringLiteral(" en edici") + QChar(0xF3) +
                     QStringLiteral("n: ") + DeRuta(tabla) + QStringLiteral(".ABREV"));
}
