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
    bool rettungswegUeberschritten = false;
    bool erfuellt = false;
    // the findings in German, empty exactly when the compartment passes
    QList<QString> hinweise;

    bool operator==(const BrandschutzAbschnittErgebnis &) const = default;
};
