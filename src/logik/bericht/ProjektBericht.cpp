#include "logik/bericht/ProjektBericht.h"

#include "kern/Datum.h"
#include "logik/bericht/BerichtBausteine.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/KnxAdressplanKapitel.h"
#include "logik/bericht/NotbeleuchtungKapitel.h"
#include "logik/bericht/RaumKapitel.h"
#include "logik/bericht/WeitereKapitel.h"
#include "logik/pdf/Ausgabe.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace bericht {

namespace {

struct Abgebrochen
{};

QList<pdf::Block> deckblatt(const BerichtKontext &k)
{
    pdf::TextStil gross;
    gross.groessePt = 26;
    gross.fett = true;
    gross.farbe = kopfPetrol;
    pdf::TextStil mittel;
    mittel.groessePt = 16;
    QList<pdf::Block> bloecke {pdf::abstand(160),
                               pdf::text(u"Projektbericht"_s, gross),
                               pdf::abstand(12),
                               pdf::text(k.projekt.name, mittel),
                               pdf::abstand(24),
                               fliesstext(u"Stand: "_s + datum::anzeige(k.erstelltAm))};
    if (!k.firma.isEmpty())
        bloecke.append(fliesstext(k.firma));
    return bloecke;
}

} // namespace

Bericht stelleZusammen(const BerichtKontext &kontext, const Abbruch &abbruch)
{
    Bericht b;
    b.datum = datum::anzeige(kontext.erstelltAm);
    b.querformat = kontext.optionen.querformat;
    b.deckblatt = deckblatt(kontext);
    const BerichtOptionen &o = kontext.optionen;
    QStringList ohneDaten;
    const auto weiter = [&](Kapitel k) {
        if (abbruch && abbruch())
            throw Abgebrochen {};
        b.kapitel.append(std::move(k));
    };
    if (o.raeume)
        weiter(raumKapitel(kontext.projekt));
    if (const auto doku = planerDokuKapitel(kontext))
        weiter(*doku);
    else if (o.planerDoku)
        ohneDaten << u"Planer-Dokumentation"_s;
    if (hatNotbeleuchtung(kontext))
        weiter(notbeleuchtungKapitel(kontext));
    if (o.knxAdressplan)
        weiter(knxAdressplanKapitel(kontext.projekt));
    if (o.stuecklisteLeuchten) {
        if (kontext.quellen.stueckliste->leuchten(kontext.projekt).isEmpty())
            ohneDaten << u"Stückliste Leuchten"_s;
        weiter(stuecklisteLeuchtenKapitel(kontext));
    }
    if (o.stuecklisteElektro) {
        if (kontext.quellen.stueckliste->elektro(kontext.projekt).isEmpty())
            ohneDaten << u"Stückliste Elektro & Steuerung"_s;
        weiter(stuecklisteElektroKapitel(kontext));
    }
    if (o.kabelwege || o.stuecklisteKabel) {
        if (kontext.quellen.kabel->mengen(kontext.projekt).isEmpty())
            ohneDaten << u"Kabelmengen"_s;
        weiter(kabelmengenKapitel(kontext));
    }
    weiter(abschlussKapitel(kontext, ohneDaten));
    return b;
}

Ergebnis<QByteArray> erstelleBericht(const BerichtKontext &kontext, const Abbruch &abbruch)
{
    try {
        const Bericht b = stelleZusammen(kontext, abbruch);
        const GesetzterBericht gesetzt = setze(b);
        if (abbruch && abbruch())
            return Ergebnis<QByteArray>::fehlgeschlagen(abgebrochenText);
        pdf::PdfAngaben angaben;
        angaben.titel = kontext.projekt.name;
        angaben.autor = kontext.firma;
        angaben.erstelltAm = kontext.erstelltAm;
        return pdf::alsPdf(gesetzt.dokument, angaben);
    } catch (const Abgebrochen &) {
        return Ergebnis<QByteArray>::fehlgeschlagen(abgebrochenText);
    } catch (const std::exception &fehler) {
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF-Export fehlgeschlagen: "_s
                                                    + QString::fromUtf8(fehler.what()));
    }
}

} // namespace bericht
