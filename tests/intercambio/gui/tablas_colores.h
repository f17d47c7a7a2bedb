#pragma once
// Fixture of the colour and distribution windows: the connection fixture's data (subject MAT,
// group 1A, teachers P0..P9, rooms R0..R9) with Nomasg.dbf and conex.dbf created empty in a
// temporary folder with the working layouts and installed as the data module's, and a data
// frame link whose current table is Nomasg.dbf.

#include "comun/carpeta_temporal.h"
#include "comun/conexiones.h"
#include "datos/tablasdatos.h"
#include "plataforma/servicio.h"
#include "plataforma/tabla.h"
#include "principal/tablasmodulo.h"
#include "principal/tablastrabajo.h"

#include <string>
#include <utility>
#include <vector>

class EnlaceNomAsg : public EnlaceMarcoDatos {
public:
    TTabla *TablaActual() override { return actual; }
    void FijarTablaActual(TTabla *t) override { actual = t; }
    void AjustarPaneles() override {}
    TTabla *actual = nullptr;
};

class PruebaColores : public PruebaConex {
protected:
    void SetUp() override
    {
        PruebaConex::SetUp();
        DatosModificados = 0;
        for (auto [t, archivo] : {std::pair{&nomAsg, "Nomasg.dbf"}, std::pair{&conex, "conex.dbf"}}) {
            PrepararTabla(*t, carpeta.Ruta(), *BuscarEsquema(archivo));
            t->CreateTable();
            t->Open();
        }
        TablasDatos d;
        d.NomAsg = &nomAsg;
        d.Conex = &conex;
        EstablecerTablasDatos(d);
        enlace.actual = &nomAsg;
    }
    void TearDown() override { EstablecerTablasDatos({}); }

    // Appends a row with the given field texts and posts it.
    static void Anadir(TTabla &t, const std::vector<std::pair<const char *, std::string>> &campos)
    {
        t.Append();
        for (const auto &[campo, valor] : campos) t.FieldByName(campo)->SetAsString(valor);
        t.Post();
    }
    static std::string Texto(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }

    CarpetaTemporal carpeta;
    TTabla nomAsg, conex;
    EnlaceNomAsg enlace;
    InstaladaDurante<EnlaceMarcoDatos> instalacion{&enlace};
};
