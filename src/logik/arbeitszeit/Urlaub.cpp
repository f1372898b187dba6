#include "logik/arbeitszeit/Urlaub.h"

#include "kern/Zahl.h"
#include "kern/Zeitpunkt.h"
#include "kern/json/IsoZeit.h"
#include "logik/arbeitszeit/Feiertage.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace urlaub {

int arbeitstageZwischen(const QDate &von, const QDate &bis, const QString &land)
{
    if (!von.isValid() || !bis.isValid() || bis < von)
        return 0;
    QHash<int, QSet<QDate>> freiProJahr;
    int tage = 0;
    // calendar days, never midnight plus n × 24 h: the clock changes do not move a day
    for (QDate d = von; d <= bis; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        auto it = freiProJahr.find(d.year());
        if (it == freiProJahr.end()) {
            QSet<QDate> frei;
            for (const feiertage::Feiertag &f : feiertage::feiertageMap(d.year(), land))
                frei.insert(f.datum);
            it = freiProJahr.insert(d.year(), frei);
        }
        if (!it->contains(d))
            ++tage;
    }
    return tage;
}

std::optional<QDate> datumVon(const QString &text)
{
    const QStringList teile = text.split(u'-');
    if (teile.size() != 3)
        return std::nullopt;
    bool j = false, m = false, t = false;
    const QDate d(teile[0].toInt(&j), teile[1].toInt(&m), teile[2].toInt(&t));
    if (!j || !m || !t || !d.isValid())
        return std::nullopt;
    return d;
}

QString datumText(const QDate &datum)
{
    return u"%1-%2-%3"_s.arg(datum.year(), 4, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.day(), 2, 10, QLatin1Char('0'));
}

int arbeitstageImJahr(const UrlaubsAntrag &antrag, int jahr, const QString &land)
{
    const auto von = datumVon(antrag.vonDatum);
    const auto bis = datumVon(antrag.bisDatum);
    if (!von || !bis)
        return antrag.vonDatum.startsWith(QString::number(jahr) + u'-') ? antrag.arbeitstage : 0;
    if (von->year() == jahr && bis->year() == jahr)
        return antrag.arbeitstage;
    const QDate a = std::max(*von, QDate(jahr, 1, 1));
    const QDate b = std::min(*bis, QDate(jahr, 12, 31));
    return arbeitstageZwischen(a, b, land);
}

bool zaehltGegenAnspruch(UrlaubsArt art)
{
    return art != UrlaubsArt::krankheit && art != UrlaubsArt::freizeitausgleich;
}

ResturlaubsSaldo saldo(int jahr,
                       const std::optional<ResturlaubsKonto> &konto,
                       int anspruchOhneKonto,
                       const QList<UrlaubsAntrag> &eigene,
                       const QString &land)
{
    ResturlaubsSaldo s;
    s.anspruchTage = konto ? konto->anspruchTage : anspruchOhneKonto;
    s.uebertragVorjahr = konto ? konto->uebertragVorjahr : 0;
    // The account keeps the instant of the day's midnight where it was set, as stored: the
    // cloud refuses a member's device that would write it back as another instant.
    if (konto && konto->uebertragVerfaelltAm && s.uebertragVorjahr > 0)
        s.uebertragVerfaelltAm = json::tagAusZeit(Zeitpunkt(*konto->uebertragVerfaelltAm));
    for (const UrlaubsAntrag &a : eigene)
        if (a.status == UrlaubsStatus::genehmigt && zaehltGegenAnspruch(a.art))
            s.genommenTage += arbeitstageImJahr(a, jahr, land);
    s.restTage = std::max(0.0, s.anspruchTage + s.uebertragVorjahr - s.genommenTage);
    return s;
}

Uebertrag uebertrag(int jahr, double vorjahresRest, const std::optional<QString> &regel)
{
    const double rest = std::max(0.0, vorjahresRest);
    if (regel == u"verfaellt_31_12"_s || rest == 0)
        return {};
    if (regel == u"kein_verfall"_s)
        return {rest, std::nullopt};
    return {rest, QDate(jahr, 3, 31)};
}

KrankheitsBilanz
krankheitsBilanz(const QList<UrlaubsAntrag> &alle, const QString &kennung, const QDateTime &jetzt)
{
    KrankheitsBilanz b;
    const QString wer = kennung.trimmed().toLower();
    if (wer.isEmpty())
        return b;
    const QDateTime fensterStart = jetzt.addSecs(-365LL * 24 * 3600);
    for (const UrlaubsAntrag &a : alle) {
        if (a.status != UrlaubsStatus::genehmigt || a.art != UrlaubsArt::krankheit)
            continue;
        if (a.mitarbeiterUid.trimmed().toLower() != wer
            && a.mitarbeiterEmail.trimmed().toLower() != wer)
            continue;
        const auto von = datumVon(a.vonDatum);
        if (!von)
            continue;
        if (QDateTime(*von, QTime(0, 0), jetzt.timeZone()) >= fensterStart)
            b.krankheitstage += a.arbeitstage;
    }
    b.bemPflichtig = b.krankheitstage > 29;
    return b;
}

MonatsAbwesenheit
abwesenheitImMonat(const QList<UrlaubsAntrag> &antraege, int jahr, int monat, const QString &land)
{
    MonatsAbwesenheit m;
    const QDate erster(jahr, monat, 1);
    const QDate letzter = erster.addMonths(1).addDays(-1);
    for (const UrlaubsAntrag &a : antraege) {
        if (a.status != UrlaubsStatus::genehmigt)
            continue;
        const auto von = datumVon(a.vonDatum);
        const auto bis = datumVon(a.bisDatum);
        if (!von || !bis || *bis < erster || *von > letzter)
            continue;
        const int tage = arbeitstageZwischen(std::max(*von, erster), std::min(*bis, letzter), land);
        switch (a.art) {
        case UrlaubsArt::krankheit:
            m.krankTage += tage;
            break;
        case UrlaubsArt::unbezahlt:
            m.unbezahltTage += tage;
            break;
        case UrlaubsArt::freizeitausgleich:
            m.freizeitausgleichTage += tage;
            break;
        default:
            m.urlaubTage += tage;
        }
    }
    return m;
}

QString tageText(double tage)
{
    return zahl::anzeigeKurz(std::round(tage * 10) / 10);
}

QString anzeigeDatum(const QString &datum)
{
    const auto d = datumVon(datum);
    return d ? d->toString(u"dd.MM.yyyy"_s) : datum;
}

} // namespace urlaub
