#pragma once

#include <QList>
#include <QString>

// One lighting task of the norms library with its targets.
struct NormKatalogAufgabe
{
    // "Bürogebäude"
    QString bereich;
    // "Empfangsbereich"
    QString bezeichnung;
    int emSoll = 0;
    int emUmgebung = 0;
    int emHintergrund = 0;
    double nutzebeneM = 0.85;

    bool operator==(const NormKatalogAufgabe &) const = default;
};

// What loading a floor needs of the norms library: its tasks in catalogue order.
class NormKatalog
{
public:
    virtual ~NormKatalog() = default;
    [[nodiscard]] virtual const QList<NormKatalogAufgabe> &alleAufgaben() const = 0;
};
