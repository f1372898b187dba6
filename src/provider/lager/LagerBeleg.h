#pragma once

#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegDefinition.h"
#include "provider/bereich/BereichsSpalten.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/lager/LagerDatenbank.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Dokumente;
class LagerBereich;
class Uhr;

// What the notifier of a stock file's document kind works with: the stock area whose file and
// stores it uses, the cloud's documents, the clock, the signed-in user and the rights check.
struct LagerBelegDienste
{
    LagerBereich &lager;
    Dokumente &dokumente;
    Uhr &uhr;
    std::function<BereichsNutzer()> nutzer;
    // throws Fehler with the notice when the signed-in user may not act
    std::function<void(Modul, Recht)> verlange;
};

namespace lagerdb {

// A document kept in the stock file beside the bookings it causes, listed by `datum`, the
// newest first; its state is no text, so the store cancels it on its own.
template <typename T, typename P>
[[nodiscard]] BelegDefinition<T, P> beleg(const bereich::SpaltenWahl &wahl,
                                          const BereichsTabelle &tabelle,
                                          const QString &sammlung,
                                          QDateTime T::*datum,
                                          const QString &fluss,
                                          const QString &praefix)
{
    BelegDefinition<T, P> d;
    d.dateiName = dateiName;
    d.wahl = wahl;
    d.bereich.tabelle = tabelle;
    d.bereich.schema = schema();
    belegdefinition::teileSammlung(d.bereich, sammlung);
    d.bereich.vor = belegdefinition::neuesteZuerst(datum);
    d.art = belegdefinition::eigeneArt(fluss, praefix, QStringLiteral("storniert"));
    d.felder = {&T::nummer, nullptr, nullptr, &T::positionen, &P::positionsNummer};
    return d;
}

// What a page's copy of such a document never winds back: when it was made, and its owner and
// company key where the copy has none.
template <typename T> void behalteAnlage(T &neu, const T &gespeichert)
{
    neu.erstelltAm = gespeichert.erstelltAm;
    belegdefinition::behalteBesitz(neu, gespeichert);
}

} // namespace lagerdb
