#pragma once
// A field of a table: reads and writes one value of the current row (or of the edit buffer) of
// the TTabla that owns it, converting between the dBASE field and text, numbers and logicals.

#include "plataforma/dbf.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class TTabla;

// A failure of the table layer (missing or damaged file, unknown field or index, a value that does
// not convert or fit, a write outside edit mode), thrown to the caller.
// Its message is cp1252 text, as every text the program shows: a path or file name (UTF-8, as on
// disk) is converted where the message embeds it, so the GUI shows it through DeCp1252.
struct ErrorBaseDatos : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum TFieldType { ftString, ftFloat, ftBoolean };

// One field of an open table, as the current row (or the edit buffer) holds it. Owned by its
// TTabla; the same object serves again when the table is reopened with a field of that name.
class TCampo {
public:
    const std::string &FieldName() const { return def_.nombre; }
    TFieldType DataType() const;
    int Size() const;        // characters for text fields, 0 for the others
    int DataSize() const;    // size of the value buffer: Size + 1, 8 for numbers, 2 for logicals
    int Index() const { return indice_; }
    const dbf::DefCampo &Definicion() const { return def_; }

    std::string AsString() const;       // numbers as "%.15g", logicals as "True"/"False"
    int AsInteger() const;              // numbers rounded; text must hold a whole number
    double AsFloat() const;
    bool AsBoolean() const;
    bool IsNull() const;

    void SetAsString(std::string_view v);   // a number field takes "1.5" or "1,5"; "" is null
    void SetAsInteger(int v);
    void SetAsFloat(double v);
    void SetAsBoolean(bool v);
    void Clear();

    std::string DisplayLabel;
    // The title on one line: DisplayLabel (else the field's name), its '~' line breaks as blanks.
    std::string Titulo() const;
    int DisplayWidth = 0;
    bool Visible = true;

private:
    friend class TTabla;
    TCampo(TTabla *t, int fisico, int indice, dbf::DefCampo def)
        : tabla_(t), fisico_(fisico), indice_(indice), def_(std::move(def)) {}
    void Escribir(const std::function<bool(const dbf::Estructura &, std::string &)> &poner,
                  std::string_view mostrado);

    TTabla *tabla_;
    int fisico_;      // position in the file's field list
    int indice_;      // position in this table's field list
    dbf::DefCampo def_;
};
