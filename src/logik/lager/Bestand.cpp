#include "logik/lager/Bestand.h"

#include "kern/Zahl.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
    QList<const LagerBuchungModel *> geordnet;
    geordnet.reserve(buchungen.size());
    for (const LagerBuchungModel &b : buchungen)
        geordnet << &b;
    std::sort(geordnet.begin(), geordnet.end(), [](const auto *a, const auto *b) {
        return frueher(*a, *b);
    });
    QHash<QString, double> stand;
    for (const LagerBuchungModel *b : std::as_const(geordnet)) {
        double &s = stand[b->lagerArtikelId];
        s = wende(s, *b);
    }
    return stand;
}

bool unterMindestbestand(double mindestbestand, double bestand)
{
    return mindestbestand > 0 && bestand < mindestbestand;
}

std::optional<double> mengeAusEingabe(const QString &text, LagerBuchungTyp typ)
{
    const std::optional<double> wert = zahl::lese(text);
    if (!wert)
        return std::nullopt;
    if (typ == LagerBuchungTyp::inventur ? *wert < 0 : *wert <= 0)
        return std::nullopt;
    return wert;
}

QString mengeText(double menge)
{
    if (menge != std::trunc(menge))
        return zahl::fest(menge, 2, u',');
    return QString::number(static_cast<qint64>(menge));
}

QString gebuchtMeldung(LagerBuchungTyp typ, double menge, const QString &einheit)
{
    return bezeichnung(typ) + u" gebucht: "_s + mengeText(menge) + u' ' + einheit;
}

} // namespace lager
