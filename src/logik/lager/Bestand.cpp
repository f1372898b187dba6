#include "logik/lager/Bestand.h"

#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace lager {

namespace {

bool frueher(const LagerBuchungModel &a, const LagerBuchungModel &b)
{
    return std::tie(a.datum, a.erstelltAm, a.id) < std::tie(b.datum, b.erstelltAm, b.id);
}

double wende(double stand, const LagerBuchungModel &b)
{
    switch (b.typ) {
    case LagerBuchungTyp::zugang:
        return stand + b.menge;
    case LagerBuchungTyp::abgang:
        return stand - b.menge;
    case LagerBuchungTyp::inventur:
        return b.menge;
    case LagerBuchungTyp::archivierung:
        return stand;
    }
    return stand;
}

} // namespace

double bestand(QList<LagerBuchungModel> buchungen)
{
    std::sort(buchungen.begin(), buchungen.end(), frueher);
    double stand = 0;
    for (const LagerBuchungModel &b : std::as_const(buchungen))
        stand = wende(stand, b);
    return stand;
}

QHash<QString, double> bestaende(const QList<LagerBuchungModel> &buchungen)
{
    // The times are taken out once per booking: comparing the date-times themselves in the sort
    // converted both sides a million times at 100,000 bookings, most of the fold's time.
    struct Schluessel
    {
        qint64 datum;
        qint64 erstellt;
        const LagerBuchungModel *buchung;
    };
    const auto ms = [](const QDateTime &t) {
        // an invalid time comes before every valid one, as QDateTime orders them
        return t.isValid() ? t.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::vector<Schluessel> geordnet;
    geordnet.reserve(static_cast<std::size_t>(buchungen.size()));
    for (const LagerBuchungModel &b : buchungen)
        geordnet.push_back({ms(b.datum), ms(b.erstelltAm), &b});
    std::sort(geordnet.begin(), geordnet.end(), [](const Schluessel &a, const Schluessel &b) {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        if (a.erstellt != b.erstellt)
            return a.erstellt < b.erstellt;
        return a.buchung->id < b.buchung->id;
    });
    QHash<QString, double> stand;
    stand.reserve(buchungen.size() / 16 + 1);
    for (const Schluessel &k : std::as_const(geordnet)) {
        double &s = stand[k.buchung->lagerArtikelId];
        s = wende(s, *k.buchung);
    }
    return stand;
}

bool unterMindestbestand(double mindestbestand, double bestand)
{
    return mindestbestand > 0 && bestand < mindestbestand;
}

std::optional<double> mengeAusEingabe(const QString &text, LagerBuchungTyp typ)
{
    const std::variant<double, QString> wert = zahl::menge(text);
    if (!std::holds_alternative<double>(wert))
        return std::nullopt;
    const double m = std::get<double>(wert);
    if (typ == LagerBuchungTyp::inventur ? m < 0 : m <= 0)
        return std::nullopt;
    return m;
}

QString mengeMeldung(const QString &text, LagerBuchungTyp typ)
{
    const std::variant<double, QString> wert = zahl::menge(text);
    if (const QString *meldung = std::get_if<QString>(&wert))
        return *meldung;
    if (typ != LagerBuchungTyp::inventur && std::get<double>(wert) <= 0)
        return u"Die Menge muss größer als 0 sein."_s;
    return {};
}

QString mengeText(double menge)
{
    if (!std::isfinite(menge))
        return u"–"_s;
    if (menge != std::trunc(menge))
        return zahl::fest(menge, 2, u',');
    // no cast to an integer: a quantity synced in from an older device may lie beyond 64 bits
    return zahl::fest(menge, 0);
}

QString gebuchtMeldung(LagerBuchungTyp typ, double menge, const QString &einheit)
{
    return bezeichnung(typ) + u" gebucht: "_s + mengeText(menge) + u' ' + einheit;
}

} // namespace lager
