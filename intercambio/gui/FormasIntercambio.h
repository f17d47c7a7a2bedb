#pragma once
// The exchange layer's windows offered to the data frame: the factories of its add dialogs and of
// its side forms for the subject-name colours and the connections distribution, installed while an
// object of this class lives (the program keeps one for its run).

#include <memory>

class FormasIntercambio {
public:
    FormasIntercambio();
    ~FormasIntercambio();
    FormasIntercambio(const FormasIntercambio &) = delete;
    FormasIntercambio &operator=(const FormasIntercambio &) = delete;

private:
    struct Fabricas;
    std::unique_ptr<Fabricas> fabricas_;
};
