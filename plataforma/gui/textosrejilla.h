#pragma once
// The texts of the grid layer's own dialogs and messages (the search and filter dialogs, the
// navigator's delete question, the messages of a search), as one set the program translates: the
// main window's `wwIntl1`. Texts are cp1252, with '&' marking a shortcut where a label has one.
//
// To change texts, Desconectar, set the members, Conectar: the open dialogs and navigators then
// take the new texts at once (TextosCambiados). Dialogs opened later read them when built.

#include <QObject>

#include <string>

class TwwIntl : public QObject {
    Q_OBJECT
public:
    struct TSearchDialog {
        std::string SearchByLabel = "Buscar &por";
        std::string SearchCharLabel = "&Buscar caracteres";
    };
    struct TFilterDialog {
        std::string FieldsLabel = "&Buscar caracteres";
        std::string AllFieldsLabel = "&Todos";
        std::string SearchedFieldsLabel = "&Buscados";
        std::string FieldOrderLabel = "Orden de los campos";
        std::string AlphabeticLabel = "&Alfab\xE9tico";
        std::string LogicalLabel = "&L\xF3gico";
        std::string FieldValueLabel = "&Valor del campo";
        std::string SummarySearchLabel = "Tipo de B\xFAsqueda";
        std::string SearchTypeLabel = "Tipo de B\xFAsqueda";
        std::string MatchExactLabel = "coincidencia &Exacta";
        std::string MatchStartLabel = "&Parcial al comienzo";
        std::string MatchAnyLabel = "Parcial &cualquier lugar";
        std::string CaseSensitiveLabel = "Sensible may\xFAsculas";
        std::string ByValueLabel = "por &Valor";
        std::string ByRangeLabel = "por &Rango";
        std::string StartingRangeLabel = "&Comienzo del intervalo";
        std::string EndingRangeLabel = "&Final del intervalo";
        std::string BtnViewSummary = "Ver resumen";
        std::string BtnViewSummaryHint = "Ver resumen";
        std::string BtnNewSearch = "Otra b\xFAsqueda";
        std::string BtnNewSearchHint = "Otra b\xFAsqueda";
        std::string BtnClearFilterValue = "Limpiar";
        std::string BtnClearFilterValueHint = "Limpiar";
        std::string BtnClearMax = "Vaciar";
        std::string BtnClearMin = "Vaciar";
    };
    struct TNavigator {
        std::string ConfirmDeleteMessage = "\xBF" "Borrar registro actual?";
    };
    struct TUserMessages {
        std::string FilterDlgNoCriteria = "No ha seleccionado ning\xFAn criterio de b\xFAsqueda";
        std::string LocateNoMatches = "No se han encontrado coincidencias";
        std::string LocateNoMoreMatches = "No se han encontrado m\xE1s coincidencias";
    };

    TSearchDialog SearchDialog;
    TFilterDialog FilterDialog;
    TNavigator Navigator;
    TUserMessages UserMessages;

    void Desconectar() { conectado_ = false; }
    // Tells every listener that the texts changed.
    void Conectar();
    bool Conectado() const { return conectado_; }

signals:
    void TextosCambiados();

private:
    bool conectado_ = true;
};

// The program's one set of these texts.
TwwIntl &wwIntl1();

// Keeps `texto` (a member of `dueno`) equal to the navigator's delete question of wwIntl1(),
// through every change of the texts, for as long as the owner leaves it as last taken.
void SeguirPreguntaBorrado(QObject *dueno, std::string &texto, std::string &seguido);
