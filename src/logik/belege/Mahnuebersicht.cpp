#include "logik/belege/Mahnuebersicht.h"

#include "kern/Datum.h"
#include "logik/belege/Rechnungsbetraege.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mahnuebersicht {

namespace {

QDateTime sortierDatum(const std::optional<QDateTime> &faellig)
{
    // An invoice without due date goes after every dated one.
    static const QDateTime ohne(QDate(2099, 1, 1), QTime(0, 0));
    return faellig ? *faellig : ohne;
}

template <typename T> void nachFaelligkeit(QList<T> &liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const T &a, const T &b) {
        return sortierDatum(a.faelligAm) < sortierDatum(b.faelligAm);
    });
}

QString faelligText(const std::optional<QDateTime> &faellig)
{
    return faellig ? u"fällig "_s + datum::anzeige(faellig->date()) : QString();
}

} // namespace

QList<RechnungModel>
ausgehend(const QList<RechnungModel> &rechnungen, int stufe, const QDateTime &jetzt)
{
    QList<RechnungModel> aus;
    for (const RechnungModel &r : rechnungen) {
        bool nehmen = false;
        if (stufe > 0) {
            nehmen = r.mahnstufe == stufe;
        } else {
            const bool abgeschlossen =
                r.status == RechnungStatus::bezahlt || r.status == RechnungStatus::storniert;
            nehmen = r.mahnstufe >= 1 || r.status == RechnungStatus::ueberfaellig
                || (r.faelligAm && *r.faelligAm < jetzt && !abgeschlossen);
        }
        if (nehmen)
            aus << r;
    }
    nachFaelligkeit(aus);
    return aus;
}

QList<EingangsRechnungModel>
eingehend(const QList<EingangsRechnungModel> &rechnungen, int stufe, const QDateTime &jetzt)
{
    QList<EingangsRechnungModel> aus;
    for (const EingangsRechnungModel &r : rechnungen) {
        const bool nehmen = stufe > 0 ? r.mahnstufeLieferant == stufe
                                      : r.mahnstufeLieferant > 0
                || (r.faelligAm && *r.faelligAm < jetzt && eingangsrechnung::istOffen(r.status));
        if (nehmen)
            aus << r;
    }
    nachFaelligkeit(aus);
    return aus;
}

QString marke(qint64 stufe)
{
    return stufe < 1 ? u"überfällig"_s : u"M"_s + QString::number(stufe);
}

qint64 offen(const RechnungModel &r)
{
    // from the payment journal, so a payment booked on another device counts once it arrived
    return rechnungsbetrag::offen(r);
}

qint64 offen(const EingangsRechnungModel &r)
{
    return r.bruttoSummeInCent - r.bezahlterBetragInCent;
}

QString zeile(const RechnungModel &r)
{
    QStringList teile {r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer};
    if (r.faelligAm)
        teile << faelligText(r.faelligAm);
    return teile.join(u" · "_s);
}

QString zeile(const EingangsRechnungModel &r)
{
    QStringList teile {r.nummer, u"Lief.-Nr "_s + r.lieferantenRechnungsnummer};
    if (r.faelligAm)
        teile << faelligText(r.faelligAm);
    return teile.join(u" · "_s);
}

} // namespace mahnuebersicht
