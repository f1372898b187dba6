#include "logik/scan/AngebotAblage.h"

#include "kern/Id.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace scan {

PdfAngebotsErgebnis ausAnalyse(const PdfAnalyseErgebnis &a)
{
    return {.firma = a.firma,
            .ansprechpartner = a.ansprechpartner,
            .kundennummer = a.kundennummer,
            .kommission = a.projekttitel,
            .betrag = a.wert,
            .datum = a.datum};
}

std::optional<KundeModel> findeKunde(const QList<KundeModel> &kunden, const PdfAngebotsErgebnis &e)
{
    const QString nummer = e.kundennummer.trimmed().toLower();
    if (!nummer.isEmpty())
        for (const KundeModel &k : kunden)
            if (!k.archiviert && k.kundennummer.trimmed().toLower() == nummer)
                return k;
    const QString firma = e.firma.trimmed().toLower();
    if (firma.isEmpty())
        return std::nullopt;
    for (const KundeModel &k : kunden) {
        const QString name = k.firma.trimmed().toLower();
        if (!k.archiviert && !name.isEmpty() && (name.contains(firma) || firma.contains(name)))
            return k;
    }
    return std::nullopt;
}

QDateTime faelligkeit(const PdfAngebotsErgebnis &e, const QDateTime &jetzt)
{
    const QDateTime ab = e.datum ? e.datum->startOfDay() : jetzt;
    return ab.addSecs(qint64(nachfassTage) * 24 * 3600);
}

AktivitaetModel angebotsAktivitaet(const PdfAngebotsErgebnis &e,
                                   const QString &kundeId,
                                   const QString &dateiname,
                                   const QString &ablagePfad,
                                   const QDateTime &jetzt)
{
    AktivitaetAnhang an;
    an.id = ids::uuid();
    an.dateiname = dateiname.isEmpty() ? u"Angebot.pdf"_s : dateiname;
    an.dateipfad = ablagePfad;
    an.dateityp = u"application/pdf"_s;
    // an amount a cent count cannot hold is no amount of this quote
    if (e.betrag && std::isfinite(*e.betrag) && std::abs(*e.betrag) < 1e15)
        an.wertCent = qint64(std::llround(*e.betrag * 100.0));
    if (e.datum)
        an.angebotsDate = e.datum->startOfDay();
    an.hinzugefuegtAm = jetzt;
    AktivitaetModel a;
    a.id = ids::uuid();
    a.kundeId = kundeId;
    a.typ = AktivitaetTyp::angebot;
    a.datum = e.datum ? e.datum->startOfDay() : jetzt;
    a.beschreibung = beschreibungsText(e);
    a.ergebnis = titelText(e);
    a.anhaenge = {an};
    return a;
}

TodoAufgabe
nachfassAufgabe(const PdfAngebotsErgebnis &e, const KundeModel &kunde, const QDateTime &jetzt)
{
    TodoAufgabe t;
    t.id = ids::uuid();
    t.kundeId = kunde.id;
    t.titel = u"Angebot nachfassen: "_s + kunde.firma;
    t.beschreibung = titelText(e) + u"\n\nAngebotsdatum: "_s
        + (e.datum ? e.datum->toString(u"dd.MM.yyyy"_s) : u"–"_s);
    t.faelligAm = faelligkeit(e, jetzt);
    t.hohePrioritaet = true;
    return t;
}

} // namespace scan
