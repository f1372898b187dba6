#include "logik/belege/EingangsBetraege.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/EingangsRechnungModel.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 ebVoll = 10000;
constexpr qint64 ebRegelsatz = 1900;

// a × b / c for amounts that are never negative, half up, without overflow for any amount a
// field takes
__extension__ using EbBreit = __int128;
qint64 ebGerundet(qint64 a, qint64 b, qint64 c)
{
    return static_cast<qint64>((static_cast<EbBreit>(a) * b + c / 2) / c);
}

std::variant<qint64, QString> ebSatz(const QString &text)
{
    if (text.trimmed().isEmpty())
        return ebRegelsatz;
    const auto bp = geld::liesProzentBasispunkte(text);
    if (!bp || *bp < 0 || *bp > ebVoll)
        return u"Bitte einen gültigen Steuersatz eingeben (0 bis 100 %)."_s;
    return *bp;
}

std::variant<qint64, QString> ebBetrag(const QString &text)
{
    if (text.trimmed().isEmpty())
        return qint64(0);
    return geld::betrag(text, false);
}

} // namespace

namespace eingangsbetrag {

std::variant<Betraege, QString> ausNetto(const QString &netto, const QString &satz)
{
    const auto s = ebSatz(satz);
    if (const QString *f = std::get_if<QString>(&s))
        return *f;
    const auto n = ebBetrag(netto);
    if (const QString *f = std::get_if<QString>(&n))
        return u"Netto: "_s + *f;
    Betraege b;
    b.satzBasispunkte = std::get<qint64>(s);
    b.nettoInCent = std::get<qint64>(n);
    b.mwstInCent = ebGerundet(b.nettoInCent, b.satzBasispunkte, ebVoll);
    b.bruttoInCent = b.nettoInCent + b.mwstInCent;
    return b;
}

std::variant<Betraege, QString> ausBrutto(const QString &brutto, const QString &satz)
{
    const auto s = ebSatz(satz);
    if (const QString *f = std::get_if<QString>(&s))
        return *f;
    const auto g = ebBetrag(brutto);
    if (const QString *f = std::get_if<QString>(&g))
        return u"Brutto: "_s + *f;
    Betraege b;
    b.satzBasispunkte = std::get<qint64>(s);
    b.bruttoInCent = std::get<qint64>(g);
    b.nettoInCent = ebGerundet(b.bruttoInCent, ebVoll, ebVoll + b.satzBasispunkte);
    b.mwstInCent = b.bruttoInCent - b.nettoInCent;
    return b;
}

qint64 skontoBetrag(qint64 bruttoInCent, qint64 skontoBasispunkte)
{
    if (skontoBasispunkte <= 0)
        return 0;
    return ebGerundet(bruttoInCent, skontoBasispunkte, ebVoll);
}

std::optional<QDate> skontoLetzterTag(const QDate &rechnungsdatum, qint64 tage)
{
    if (tage < 1 || !rechnungsdatum.isValid())
        return std::nullopt;
    return rechnungsdatum.addDays(tage);
}

bool imSkontoFenster(const QDate &letzterTag, const QDateTime &jetzt)
{
    return letzterTag.isValid() && jetzt.date() <= letzterTag;
}

bool ueberfaellig(const QDate &faelligAm, const QDate &heute)
{
    return faelligAm.isValid() && heute > faelligAm;
}

std::optional<QDateTime> skontoFristAm(const QDateTime &rechnungsdatum, qint64 tage)
{
    const auto tag = skontoLetzterTag(rechnungsdatum.date(), tage);
    if (!tag)
        return std::nullopt;
    return tag->startOfDay();
}

bool imSkontoFenster(const EingangsRechnungModel &r, const QDateTime &jetzt)
{
    using S = EingangsRechnungStatus;
    if (r.skontoProzent <= 0 || !r.skontoFristAm)
        return false;
    if (r.status == S::bezahlt || r.status == S::mitSkonto || r.status == S::storniert)
        return false;
    return imSkontoFenster(r.skontoFristAm->date(), jetzt);
}

bool ueberfaellig(const EingangsRechnungModel &r, const QDateTime &jetzt)
{
    return eingangsrechnung::istOffen(r.status) && r.faelligAm
        && ueberfaellig(r.faelligAm->date(), jetzt.date());
}

QString feldText(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
}

Eingaben eingabenAus(
    qint64 nettoInCent, qint64 bruttoInCent, double satz, double skontoProzent, qint64 fristTage)
{
    Eingaben e;
    e.netto = nettoInCent != 0 ? feldText(nettoInCent) : QString();
    e.satz = zahl::anzeigeKurz(satz);
    e.brutto = bruttoInCent != 0 ? feldText(bruttoInCent) : QString();
    e.skonto = skontoProzent > 0 ? zahl::anzeige(skontoProzent, 2) : QString();
    e.frist = fristTage > 0 ? QString::number(fristTage) : QString();
    return e;
}

std::optional<Betraege> lies(Eingaben &e, bool netto)
{
    const auto b = netto ? ausNetto(e.netto, e.satz) : ausBrutto(e.brutto, e.satz);
    if (const QString *f = std::get_if<QString>(&b)) {
        // a text that reads as no amount is refused, never taken as 0: "1.234,5,6" would
        // otherwise store a document of nothing without a word
        e.betragFehler = *f;
        return std::nullopt;
    }
    e.betragFehler.clear();
    const auto &w = std::get<Betraege>(b);
    if (netto)
        // an emptied net empties the gross too, so no discount is taken from a stale gross
        e.brutto = w.bruttoInCent > 0 ? feldText(w.bruttoInCent) : QString();
    else
        e.netto = feldText(w.nettoInCent);
    return w;
}

std::optional<qint64> liesSkonto(Eingaben &e)
{
    const QString prozent = e.skonto.trimmed();
    const auto bp =
        prozent.isEmpty() ? std::optional<qint64>(0) : geld::liesProzentBasispunkte(prozent);
    if (!bp || *bp < 0 || *bp > ebVoll) {
        e.skontoFehler = u"Skonto: Bitte einen gültigen Prozentsatz eingeben (0 bis 100 %)."_s;
        return std::nullopt;
    }
    e.skontoFehler.clear();
    return bp;
}

} // namespace eingangsbetrag
