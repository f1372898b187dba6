#pragma once

#include <QList>
#include <QString>

// The outcome of checking one fire compartment; never stored.
struct BrandschutzAbschnittErgebnis
{
    QString bezeichnung;
    // summed gross floor area of the compartment's rooms
    double bgfM2 = 0;
    // the largest room diagonal, taken as the escape-route length
    double rettungswegM = 0;
    bool rettungswegZuLang = false;
    bool istKonform = false;
    // empty exactly when the compartment passes
    QList<QString> befunde;

    bool operator==(const BrandschutzAbschnittErgebnis &) const = default;
};
