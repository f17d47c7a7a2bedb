#pragma once
// Input masks in picture syntax, for the fields of a table shown in grids and edits:
//   #  one digit            ?  one letter            &  one letter, made upper case
//   @  any character        !  any character, made upper case
//   ;c the character c itself (for the symbols above)
//   [..]  an optional part  {..}  one of its alternatives, separated by ','
//   *n x  n times x (so *n[..] allows up to n of what the brackets list); * x: x any number of times
// Any other character stands for itself; commas separate alternatives inside [..] too, so
// "*3[#,\xBD]" takes up to three characters, each a digit or '\xBD'.
//
// Text is cp1252 bytes. An empty text always passes (a blank field); otherwise the whole text must
// fit the mask. While typing, a text that can still grow into one that fits is intermediate.

#include <string>
#include <string_view>
#include <vector>

class MascaraEntrada {
public:
    enum class Estado { Invalido, Intermedio, Aceptable };

    // A mask that does not parse (an unclosed bracket, a count with nothing after it) is not
    // valid and accepts any text.
    explicit MascaraEntrada(std::string_view mascara = {});

    bool Valida() const { return valida_; }
    const std::string &Texto() const { return mascara_; }

    // What `texto` is against the mask; it is first brought to the mask's letter case (& and !)
    // and the characters the mask alone decides are filled in at its end (a fixed character that
    // must come next), so it may change.
    Estado Validar(std::string &texto) const;
    // True when `texto` (as it stands) fits the mask or is empty.
    bool Acepta(std::string_view texto) const;

private:
    // Matching runs over a small automaton with one state per place in the mask.
    enum class Clase { Ninguna, Digito, Letra, LetraMayuscula, Cualquiera, CualquieraMayuscula, Literal };
    struct Estado_ {
        Clase clase = Clase::Ninguna;   // Ninguna: the state consumes nothing
        char literal = 0;
        int siguiente = -1;             // after consuming (or the first free move)
        std::vector<int> libres;        // further moves that consume nothing
    };
    struct Fragmento {
        int entrada, salida;
    };

    int Nuevo();
    Fragmento Secuencia(std::string_view m, size_t &i, char cierre);
    Fragmento Elemento(std::string_view m, size_t &i);
    Fragmento Alternativas(std::string_view m, size_t &i, char cierre, bool opcional);
    void Unir(int de, int a);
    void Cierre(std::vector<int> &estados) const;
    bool Consume(const Estado_ &e, unsigned char c) const;
    std::vector<int> Avanzar(const std::vector<int> &estados, unsigned char &c) const;

    std::string mascara_;
    std::vector<Estado_> estados_;
    int inicio_ = -1, final_ = -1;
    bool valida_ = false;
};
