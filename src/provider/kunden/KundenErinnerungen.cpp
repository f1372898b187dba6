/*
 * Works out which notifications a customer calls for at a given moment, without reading a clock or
 * showing anything itself. Both rules compare in local time, and erinnerungen() collects their
 * results into one list, which is empty when nothing is due.
 */
#include "provider/kunden/KundenErinnerungen.h"

#include "models/kunden/KundeModel.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int geburtstagStunde = 8;
constexpr qint64 msProTag = 86'400'000;
} // namespace

namespace kunden {

std::optional<Erinnerung> wiedervorlage(const KundeModel &kunde, const QDateTime &jetzt)
{
    if (!kunde.naechsterKontakt || *kunde.naechsterKontakt <= jetzt)
        return std::nullopt;
    // Compared as local dates: a contact at 15:00 is reported at 09:00 the same day, but not the
    // evening before.
    if (kunde.naechsterKontakt->toLocalTime().date() != jetzt.toLocalTime().date())
        return std::nullopt;
    return Erinnerung {u"Wiedervorlage: "_s + kunde.firma, u"Für heute ist ein Kontakt geplant."_s};
}

std::optional<Erinnerung> geburtstag(const AnsprechpartnerModel &kontakt, const QDateTime &jetzt)
{
    if (!kontakt.geburtstag)
        return std::nullopt;
    // The local date counts: a birthday stored as 31 May 22:00 UTC is 1 June in a zone two hours
    // ahead.
    const QDate tag = kontakt.geburtstag->toLocalTime().date();
    const QDateTime lokal = jetzt.toLocalTime();
    // 29 February falls on 1 March in other years, as a calendar date normalises.
    const auto moment = [&](int jahr) {
        QDate d(jahr, tag.month(), tag.day());
        if (!d.isValid())
            d = QDate(jahr, tag.month(), 1).addMonths(1);
        return QDateTime(d, QTime(geburtstagStunde, 0));
    };
    QDateTime naechster = moment(lokal.date().year());
    if (naechster < lokal)
        naechster = moment(lokal.date().year() + 1);
    // Integer division drops the remainder: 47 hours give 1 and are reported, 48 hours give 2 and
    // are not.
    if (lokal.msecsTo(naechster) / msProTag > 1)
        return std::nullopt;
    return Erinnerung {u"Geburtstag: "_s + kontakt.name,
                       kontakt.rolle.isEmpty() ? u"Hat heute Geburtstag"_s
                                               : kontakt.rolle + u" hat heute Geburtstag"_s};
}

QList<Erinnerung> erinnerungen(const KundeModel &kunde, const QDateTime &jetzt)
{
    QList<Erinnerung> liste;
    for (const auto &k : kunde.ansprechpartner)
        if (const auto e = geburtstag(k, jetzt))
            liste << *e;
    if (const auto e = wiedervorlage(kunde, jetzt))
        liste << *e;
    return liste;
}

} // namespace kunden
