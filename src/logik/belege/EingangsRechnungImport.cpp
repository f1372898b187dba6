#include "logik/belege/EingangsRechnungImport.h"

#include "kern/Geld.h"
#include "logik/belege/EingangsBetraege.h"
#include "models/lieferanten/LieferantModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace eingangsimport {

QString ustIdSchluessel(const QString &ustId)
{
    QString k;
    for (const QChar c : ustId)
        if (!c.isSpace())
            k += c.toLower();
    return k;
}

Uebernahme uebernimm(const EingangsRechnungModel &rechnung,
                     const erechnung::ImportErgebnis &datei,
                     const QList<LieferantModel> &lieferanten,
                     const QString &quelle)
{
    Uebernahme u;
    EingangsRechnungModel &r = u.rechnung;
    r = rechnung;

    const QString schluessel = ustIdSchluessel(datei.lieferantUstId);
    const LieferantModel *lieferant = nullptr;
    if (!schluessel.isEmpty())
        for (const LieferantModel &l : lieferanten)
            if (ustIdSchluessel(l.umsatzsteuerId) == schluessel) {
                lieferant = &l;
                break;
            }

    const auto leer = [](QString &feld, const QString &wert) {
        if (feld.isEmpty())
            feld = wert;
    };
    const auto null = [](qint64 &feld, qint64 wert) {
        if (feld == 0)
            feld = wert;
    };
    leer(r.lieferantenRechnungsnummer, datei.rechnungsnummer);
    if (datei.rechnungsdatum)
        r.rechnungsdatum = *datei.rechnungsdatum;
    if (datei.leistungsdatum)
        r.leistungsdatum = datei.leistungsdatum;
    if (!r.faelligAm)
        r.faelligAm = datei.faelligAm;
    if (lieferant) {
        u.lieferantId = lieferant->id;
        leer(r.lieferantId, lieferant->id);
        leer(r.lieferantenname, lieferant->name);
        QStringList adresse;
        const QString ort = QStringList {lieferant->plz, lieferant->ort}.join(u' ').trimmed();
        for (const QString &teil : {lieferant->strasse, ort})
            if (!teil.trimmed().isEmpty())
                adresse << teil.trimmed();
        leer(r.lieferantenAdresse, adresse.join(u", "_s));
        leer(r.lieferantenKundennummer, lieferant->kundennummer);
        null(r.lieferantenKreditorenkonto, lieferant->datevKreditorenkonto);
        if (r.skontoProzent == 0)
            r.skontoProzent = lieferant->skontoProzent;
        null(r.skontoFristTage, lieferant->skontoFristTage);
    } else {
        leer(r.lieferantenname, datei.lieferantName);
        leer(r.lieferantenAdresse, datei.lieferantAdresse);
    }
    leer(r.lieferantenUstId, datei.lieferantUstId);
    null(r.nettoSummeInCent, datei.nettoInCent);
    null(r.mwstInCent, datei.mwstInCent);
    null(r.bruttoSummeInCent, datei.bruttoInCent);
    if (datei.mwstSatz > 0)
        r.mehrwertsteuerProzent = datei.mwstSatz;

    QList<double> saetze;
    if (datei.steuerAufteilung.size() >= 2) {
        for (auto it = datei.steuerAufteilung.cbegin(); it != datei.steuerAufteilung.cend(); ++it) {
            saetze << it.key();
            const qint64 netto = it.value().value(0);
            const qint64 mwst = it.value().value(1);
            switch (qRound(it.key())) {
            case 19:
                null(r.netto19InCent, netto);
                null(r.mwst19InCent, mwst);
                break;
            case 7:
                null(r.netto7InCent, netto);
                null(r.mwst7InCent, mwst);
                break;
            case 0:
                null(r.netto0InCent, netto);
                break;
            default:
                break;
            }
        }
    }

    // the deadline runs from the invoice's own date, the amount from its gross
    r.skontoFristAm = eingangsbetrag::skontoFristAm(r.rechnungsdatum, r.skontoFristTage);
    r.skontoBetragInCent =
        r.skontoProzent > 0 ? geld::anteil(r.bruttoSummeInCent, r.skontoProzent) : 0;

    QStringList hinweise;
    if (!schluessel.isEmpty() && !lieferant)
        hinweise << u"USt-Id "_s + datei.lieferantUstId + u" nicht im Lieferanten-Stamm"_s;
    if (!saetze.isEmpty()) {
        std::sort(saetze.begin(), saetze.end(), std::greater<>());
        QStringList texte;
        for (double s : saetze)
            texte << QString::number(std::round(s), 'f', 0) + u" %"_s;
        hinweise << QString::number(saetze.size()) + u" Steuersätze ("_s + texte.join(u" + "_s)
                + u")"_s;
    }
    u.meldung = quelle + u" ("_s + datei.format + u") übernommen"_s;
    if (!hinweise.isEmpty())
        u.meldung += u" — "_s + hinweise.join(u", "_s);
    u.warnung = !hinweise.isEmpty();
    return u;
}

AngebotUebernahme uebernimm(const LieferantAngebotModel &angebot,
                            const erechnung::ImportErgebnis &datei,
                            const QList<LieferantModel> &lieferanten,
                            const QString &quelle)
{
    EingangsRechnungModel r =
        EingangsRechnungModel::entwurf(angebot.lieferantId, angebot.angebotsdatum);
    r.lieferantenRechnungsnummer = angebot.lieferantenAngebotsnummer;
    r.rechnungsdatum = angebot.angebotsdatum;
    r.lieferantenname = angebot.lieferantenname;
    r.lieferantenAdresse = angebot.lieferantenAdresse;
    r.lieferantenKundennummer = angebot.lieferantenKundennummer;
    r.nettoSummeInCent = angebot.nettoSummeInCent;
    r.mwstInCent = angebot.mwstInCent;
    r.bruttoSummeInCent = angebot.bruttoSummeInCent;
    r.mehrwertsteuerProzent = angebot.mehrwertsteuerProzent;
    r.skontoProzent = angebot.skontoProzent;
    r.skontoFristTage = angebot.skontoFristTage;
    const Uebernahme u = uebernimm(r, datei, lieferanten, quelle);
    const EingangsRechnungModel &n = u.rechnung;
    AngebotUebernahme a {angebot, u.meldung, u.warnung};
    a.angebot.lieferantenAngebotsnummer = n.lieferantenRechnungsnummer;
    a.angebot.angebotsdatum = n.rechnungsdatum;
    a.angebot.lieferantId = n.lieferantId;
    a.angebot.lieferantenname = n.lieferantenname;
    a.angebot.lieferantenAdresse = n.lieferantenAdresse;
    a.angebot.lieferantenKundennummer = n.lieferantenKundennummer;
    a.angebot.nettoSummeInCent = n.nettoSummeInCent;
    a.angebot.mwstInCent = n.mwstInCent;
    a.angebot.bruttoSummeInCent = n.bruttoSummeInCent;
    a.angebot.mehrwertsteuerProzent = n.mehrwertsteuerProzent;
    a.angebot.skontoProzent = n.skontoProzent;
    a.angebot.skontoFristTage = n.skontoFristTage;
    return a;
}

} // namespace eingangsimport
