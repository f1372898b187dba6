#include "provider/datenpflege/BelegArten.h"

using namespace Qt::StringLiterals;

namespace datenpflege {

const QList<BelegArt> &belegArten()
{
    static const QList<BelegArt> arten = {
        {u"rechnungen"_s, u"Rechnungen"_s, 10, u"datum"_s, u"receipt_long"_s},
        {u"eingangs_rechnungen"_s, u"Eingangsrechnungen"_s, 10, u"datum"_s, u"move_to_inbox"_s},
        {u"angebote"_s, u"Angebote"_s, 6, u"datum"_s, u"description"_s},
        {u"auftraege"_s, u"Aufträge"_s, 6, u"datum"_s, u"assignment"_s},
        {u"anfragen"_s, u"Anfragen"_s, 6, u"datum"_s, u"help_outline"_s},
        {u"lieferant_angebote"_s, u"Lieferant-Angebote"_s, 6, u"datum"_s, u"local_shipping"_s},
        {u"bestellungen"_s, u"Bestellungen"_s, 10, u"datum"_s, u"shopping_cart"_s},
        {u"ausgangs_lieferscheine"_s, u"Ausgangslieferscheine"_s, 10, u"datum"_s, u"outbox"_s},
        {u"wartungsvertraege"_s, u"Wartungsverträge"_s, 10, u"startDatum"_s, u"handyman"_s},
    };
    return arten;
}

const QList<BelegArt> &alleBelegArten()
{
    // Complaints and returns are commercial letters: six years, like offers.
    static const QList<BelegArt> arten = belegArten()
        + QList<BelegArt> {
            {u"reklamationen"_s, u"Reklamationen"_s, 6, u"datum"_s, u"report_problem"_s},
            {u"retouren"_s, u"Retouren"_s, 6, u"datum"_s, u"assignment_return"_s},
        };
    return arten;
}

const BelegArt *belegArt(const QString &belegTyp)
{
    for (const BelegArt &a : alleBelegArten())
        if (a.belegTyp == belegTyp)
            return &a;
    return nullptr;
}

std::optional<QDateTime> belegDatum(const CloudMap &daten, const BelegArt &art)
{
    // The area stores keep the date under names of their own; the server reads the same list.
    static const QStringList ersatz = {u"belegdatum"_s,
                                       u"rechnungsdatum"_s,
                                       u"angebotsdatum"_s,
                                       u"lieferdatum"_s,
                                       u"erstelltAm"_s};
    for (const QString &feld : QStringList {art.datumsFeld} + ersatz) {
        const CloudWert wert = daten.value(feld);
        if (const auto z = wert.zeit())
            return z->alsDatumZeit().toLocalTime();
        if (const auto t = wert.text()) {
            QDateTime d = QDateTime::fromString(*t, Qt::ISODateWithMs);
            if (!d.isValid())
                d = QDateTime(QDate::fromString(*t, Qt::ISODate), QTime(0, 0));
            if (d.isValid())
                return d.toLocalTime();
        }
    }
    return std::nullopt;
}

QDateTime aufbewahrungsEnde(const QDateTime &datum, int jahre)
{
    return QDateTime(QDate(datum.date().year() + jahre, 12, 31), QTime(23, 59, 59));
}

bool fristAbgelaufen(const std::optional<QDateTime> &datum, int jahre, const QDateTime &jetzt)
{
    return datum && jetzt.toLocalTime() > aufbewahrungsEnde(*datum, jahre);
}

} // namespace datenpflege
