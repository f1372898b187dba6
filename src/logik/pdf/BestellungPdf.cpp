#include "logik/pdf/BestellungPdf.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

constexpr qreal bestellZellePt = 8.5;
constexpr qreal bestellKleinPt = 7.5;

TextStil bestellStil(qreal groesse, const QColor &farbe = wertDunkel, bool fett = false)
{
    TextStil s;
    s.groessePt = groesse;
    s.farbe = farbe;
    s.fett = fett;
    return s;
}

QString bestellMenge(double menge)
{
    if (menge == std::floor(menge))
        return QString::number(static_cast<qint64>(menge));
    return zahl::anzeigeKurz(menge);
}

TabellenZeile bestellKopfZeile()
{
    const TextStil weiss = bestellStil(bestellZellePt, Qt::white, true);
    TabellenZeile z;
    z.fuellung = hausTuerkis;
    for (const auto &[text, a] : {std::pair {u"Pos"_s, Ausrichtung::links},
                                  {u"Art.-Nr."_s, Ausrichtung::links},
                                  {u"Bezeichnung"_s, Ausrichtung::links},
                                  {u"Menge"_s, Ausrichtung::rechts},
                                  {u"Einh."_s, Ausrichtung::links},
                                  {u"EP"_s, Ausrichtung::rechts},
                                  {u"Gesamt"_s, Ausrichtung::rechts}})
        z.zellen << QList<Block> {pdf::text(text, weiss, a)};
    return z;
}

QString artikelNummer(const BestellPositionModel &p)
{
    if (!p.lieferantenArtikelnummer.isEmpty())
        return p.lieferantenArtikelnummer;
    if (!p.ean.isEmpty())
        return p.ean;
    return p.herstellerArtNr.isEmpty() ? u"–"_s : p.herstellerArtNr;
}

Block bestellTabelle(const BestellungModel &b)
{
    const TextStil normal = bestellStil(bestellZellePt);
    TextStil neben = bestellStil(bestellKleinPt, nebenGrau);
    neben.kursiv = true;
    const TextStil notiz = bestellStil(bestellKleinPt, angebotOrange);
    Tabelle t;
    t.spalten = {{Breite::festPt(28), Ausrichtung::rechts},
                 {Breite::festPt(72)},
                 {Breite::anteilig()},
                 {Breite::festPt(40), Ausrichtung::rechts},
                 {Breite::festPt(32)},
                 {Breite::festPt(58), Ausrichtung::rechts},
                 {Breite::festPt(62), Ausrichtung::rechts}};
    t.kopf = bestellKopfZeile();
    t.zellenInnenPt = QMarginsF(4, 4, 4, 4);
    t.kopfLinie = Kante {0.4, rahmenHell};
    t.zeilenLinie = Kante {0.4, rahmenHell};
    bool gestreift = false;
    for (const BestellPositionModel &p : b.positionen) {
        // a cancelled line is no longer ordered
        if (p.storniert)
            continue;
        QList<Block> bez {pdf::text(p.bezeichnung, normal)};
        if (!p.beschreibung.isEmpty())
            bez << pdf::text(p.beschreibung, neben);
        if (p.bestellEinheit != BestellEinheit::stueck && p.verpackungsmenge > 1)
            bez << pdf::text(u"Bestelleinheit: "_s + bestelleinheit::lang(p.bestellEinheit)
                                 + u" à "_s + bestellMenge(p.verpackungsmenge),
                             neben);
        for (const BelegNotiz &n :
             belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::lieferantBestellung))
            if (!n.text.isEmpty())
                bez << pdf::text(u"› "_s + n.text, notiz);
        if (p.istNaturalrabatt)
            bez << pdf::text(u"› Naturalrabatt"_s, notiz);
        TabellenZeile z;
        z.zellen = {
            {pdf::text(QString::number(p.positionsNummer), normal, Ausrichtung::rechts)},
            {pdf::text(artikelNummer(p), bestellStil(bestellKleinPt))},
            bez,
            {pdf::text(bestellMenge(p.menge), normal, Ausrichtung::rechts)},
            {pdf::text(p.einheit, normal)},
            {pdf::text(geld::formatiere(p.ekProEinheitInCent), normal, Ausrichtung::rechts)},
            {pdf::text(geld::formatiere(p.gesamtSummeInCent()), normal, Ausrichtung::rechts)}};
        if (gestreift)
            z.fuellung = flaecheHell;
        gestreift = !gestreift;
        t.zeilen << z;
    }
    if (t.zeilen.isEmpty())
        return Box {{pdf::text(u"Keine Positionen."_s, bestellStil(grundPt, nebenGrau))},
                    QMarginsF(12, 12, 12, 12),
                    std::nullopt,
                    Rahmen::ringsum(0.5, rahmenHell),
                    std::nullopt};
    return t;
}

Block bestellSumme(const BestellungModel &b)
{
    Tabelle t;
    t.spalten = {{Breite::anteilig(), Ausrichtung::rechts},
                 {Breite::festPt(90), Ausrichtung::rechts}};
    t.zellenInnenPt = QMarginsF(4, 3, 4, 3);
    TabellenZeile z;
    z.zellen = {{pdf::text(u"Netto-Bestellwert"_s,
                           bestellStil(grundPt, wertDunkel, true),
                           Ausrichtung::rechts)},
                {pdf::text(geld::formatiere(b.nettoSummeInCent()),
                           bestellStil(grundPt, wertDunkel, true),
                           Ausrichtung::rechts)}};
    t.zeilen << z;
    return t;
}

std::optional<Block> bestellHinweise(const BestellungModel &b)
{
    Spalte s;
    s.kinder << pdf::text(u"Hinweise"_s, bestellStil(bestellKleinPt, angebotOrange, true))
             << abstand(4);
    int n = 0;
    for (const BelegNotiz &notiz :
         belegnotiz::fuer(b.kopfNotizen, BelegNotizZielgruppe::lieferantBestellung)) {
        if (notiz.text.isEmpty())
            continue;
        s.kinder << abstand(2) << pdf::text(u"• "_s + notiz.text, bestellStil(bestellZellePt));
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    return Block {Box {{s},
                       QMarginsF(8, 8, 8, 8),
                       QColor(0xFF, 0xF8, 0xE1),
                       Rahmen::ringsum(0.5, angebotOrange),
                       std::nullopt}};
}

} // namespace

BelegKopfDaten kopfAusBestellung(const BestellungModel &b)
{
    // the head as every paper prints it (a site's delivery address included); the supplier is
    // the recipient, and a purchase order states no terms of ours
    BelegKopfDaten k = kopfDatenAus(b);
    k.typ = BelegTyp::bestellung;
    k.nummer = b.nummer;
    k.datum = b.datum.date();
    k.kundenname = b.lieferantenname;
    k.kundenAdresse = b.lieferantenAdresse;
    k.kundenAnsprechpartner = b.lieferantenAnsprechpartner;
    k.unsereKundennummer = b.lieferantenKundennummer;
    k.zahlungszielTage = 0;
    k.skontoProzent = 0;
    k.skontoTage = 0;
    k.einleitungsText = b.einleitungsText.isEmpty()
        ? u"wir bestellen hiermit zu Ihren bekannten Konditionen die nachfolgenden Positionen. "
          "Bitte senden Sie uns eine Auftragsbestätigung."_s
        : b.einleitungsText;
    k.schlussText = b.schlussText.isEmpty()
        ? u"Bitte geben Sie bei Lieferung und Rechnung unsere Bestellnummer an. Vielen Dank."_s
        : b.schlussText;
    return k;
}

Dokument bestellungDokument(const BestellungModel &bestellung, const Absender &absender)
{
    BelegInhalt inhalt;
    inhalt.positionen = bestellTabelle(bestellung);
    inhalt.summen = {abstand(10), bestellSumme(bestellung)};
    if (const auto h = bestellHinweise(bestellung))
        inhalt.summen << abstand(14) << *h;
    return belegDokument(kopfAusBestellung(bestellung), absender, inhalt);
}

Ergebnis<QByteArray> bestellungPdf(const BestellungModel &bestellung, const Absender &absender)
{
    PdfAngaben angaben;
    angaben.titel = u"Bestellung "_s + bestellung.nummer;
    angaben.autor = absender.firma;
    angaben.erstelltAm = bestellung.geaendertAm;
    return alsPdf(setze(bestellungDokument(bestellung, absender)), angaben);
}

QString bestellungDateiname(const QString &nummer)
{
    QString n;
    for (QChar c : nummer) {
        const bool gut = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        n += gut ? c : u'_';
    }
    return u"Bestellung_"_s + n + u".pdf"_s;
}

} // namespace pdf
