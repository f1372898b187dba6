#include "oberflaeche/seiten/bibliothek/Einreichung.h"

#include <QDateTime>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace einreichung {

namespace {

// A review flag counts only when it is really true; a missing or odd value is false.
bool flag(const CloudMap &daten, const QString &schluessel)
{
    const auto it = daten.find(schluessel);
    return it != daten.end() && it->flag().value_or(false);
}

QString textVon(const CloudMap &daten, const QString &schluessel)
{
    const auto it = daten.find(schluessel);
    return it == daten.end() ? QString() : it->textOder();
}

} // namespace

QString formatDatum(const QDate &datum)
{
    return u"%1.%2.%3"_s.arg(datum.day(), 2, 10, QChar(u'0'))
        .arg(datum.month(), 2, 10, QChar(u'0'))
        .arg(datum.year());
}

Karte karteAus(const CloudMap &daten)
{
    Karte karte;
    // Only a missing name reads as nameless; an empty one stays empty as it was submitted.
    karte.titel =
        daten.contains(u"bezeichnung"_s) ? textVon(daten, u"bezeichnung"_s) : u"(ohne Namen)"_s;
    const bool abgelehnt = flag(daten, u"abgelehnt"_s);
    karte.status = abgelehnt            ? Status::abgelehnt
        : flag(daten, u"verifiziert"_s) ? Status::freigegeben
                                        : Status::wartet;
    QStringList info;
    if (const QString kategorie = textVon(daten, u"kategorie"_s); !kategorie.isEmpty())
        info << kategorie;
    if (const auto it = daten.find(u"eingereichtAm"_s); it != daten.end()) {
        if (const auto zeit = it->zeit())
            info << formatDatum(zeit->alsDatumZeit().toLocalTime().date());
    }
    karte.info = info.join(u" · "_s);
    if (abgelehnt)
        karte.grund = textVon(daten, u"ablehnungsGrund"_s);
    karte.notiz = textVon(daten, u"notiz"_s);
    return karte;
}

QString statusText(Status status)
{
    switch (status) {
    case Status::abgelehnt:
        return u"Abgelehnt"_s;
    case Status::freigegeben:
        return u"Freigegeben"_s;
    case Status::wartet:
        break;
    }
    return u"Wartet auf Prüfung"_s;
}

} // namespace einreichung
