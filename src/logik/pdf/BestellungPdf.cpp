#include "logik/pdf/BestellungPdf.h"

#include "kern/Geld.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"

#include <QColor>

#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

const QColor stornoRot(0xD3, 0x2F, 0x2F);
const QColor naturalGruen(0x2E, 0xCC, 0x71);
const QColor summeMint(0xE0, 0xF2, 0xF1);

// the EAN first: it names the article at any supplier
QString artikelNummer(const BestellPositionModel &p)
{
    if (!p.ean.isEmpty())
        return p.ean;
    if (!p.lieferantenArtikelnummer.isEmpty())
        return p.lieferantenArtikelnummer;
    return p.herstellerArtNr.isEmpty() ? u"–"_s : p.herstellerArtNr;
}

Block bestellTabelle(const BestellungModel &b)
{
    using papier::notizPt;
    using papier::stil;
    const TextStil normal = stil(papier::zellePt);
    TextStil neben = stil(notizPt, nebenGrau);
    neben.kursiv = true;
    const TextStil notiz = stil(notizPt, angebotOrange);
    const auto rechts = Ausrichtung::rechts;
    Tabelle t = papier::tabelle({{u"Pos"_s, {Breite::festPt(28), rechts}},
                                 {u"EAN / ArtNr"_s, {Breite::festPt(72)}},
                                 {u"Bezeichnung"_s, {Breite::anteilig()}},
                                 {u"Menge"_s, {Breite::festPt(40), rechts}},
                                 {u"Einh."_s, {Breite::festPt(32)}},
                                 {u"EK"_s, {Breite::festPt(58), rechts}},
                                 {u"Gesamt"_s, {Breite::festPt(62), rechts}}});
    papier::Streifen streifen;
    for (const BestellPositionModel &p : b.positionen) {
        // a cancelled line stays on the paper, struck through and with its reason, so the
        // supplier sees what no longer counts; its total is 0
        TextStil bezStil = normal;
        bezStil.durchgestrichen = p.storniert;
        QList<Block> bez {text(p.bezeichnung, bezStil)};
        if (p.storniert)
            bez << text(u"STORNIERT: "_s + p.stornoGrund, stil(notizPt, stornoRot, true));
        if (!p.beschreibung.isEmpty())
            bez << text(p.beschreibung, neben);
        if (p.bestellEinheit != BestellEinheit::stueck && p.verpackungsmenge > 1)
            bez << text(u"Bestelleinheit: "_s + bestelleinheit::lang(p.bestellEinheit) + u" à "_s
                            + papier::mengeKurz(p.verpackungsmenge),
                        neben);
        if (!p.notiz.isEmpty())
            bez << text(u"› "_s + p.notiz, notiz);
        for (const BelegNotiz &n :
             belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::lieferantBestellung))
            if (!n.text.isEmpty())
                bez << text(u"› "_s + n.text, notiz);
        if (p.istNaturalrabatt)
            bez << text(u"Naturalrabatt — gratis"_s, stil(notizPt, naturalGruen, true));
        TabellenZeile z;
        z.zellen = {{text(QString::number(p.positionsNummer), normal, rechts)},
                    {text(artikelNummer(p), stil(notizPt))},
                    bez,
                    {text(papier::mengeKurz(p.menge), normal, rechts)},
                    {text(p.einheit, normal)},
                    {text(p.istNaturalrabatt ? u"–"_s : geld::formatiere(p.ekProEinheitInCent),
                          stil(notizPt),
                          rechts)},
                    {text(geld::formatiere(p.gesamtSummeInCent()), normal, rechts)}};
        streifen.faerbe(z);
        t.zeilen << z;
    }
    return papier::oderKeine(t);
}

Block bestellSumme(const BestellungModel &b)
{
    Tabelle t;
    t.spalten = {{Breite::anteilig(), Ausrichtung::rechts},
                 {Breite::festPt(90), Ausrichtung::rechts}};
    t.zellenInnenPt = QMarginsF(4, 3, 4, 3);
    TabellenZeile z;
    z.zellen = {
        {text(u"Bestellsumme netto: "_s, papier::stil(grundPt, nebenGrau), Ausrichtung::rechts)},
        {text(geld::formatiere(b.nettoSummeInCent()),
              papier::stil(13, hausTuerkis, true),
              Ausrichtung::rechts)}};
    z.fuellung = summeMint;
    t.zeilen << z;
    return t;
}

} // namespace

BelegPapier<BestellungModel> bestellungPapier()
{
    // the head as every paper prints it (a site's delivery address included); the supplier is
    // the recipient, and a purchase order states no terms of ours
    BelegPapier<BestellungModel> p = papier::lieferantenPapier<BestellungModel>(
        BelegTyp::bestellung,
        papier::alleTeile & ~belegkopf::Teile(belegkopf::Teil::zahlung),
        [](const BestellungModel &b) { return b.datum.date(); });
    // the customer order it serves, beside the date: "Bezug: Auftrag AU-2026-0000042"
    p.zusatzDatum = [](const BestellungModel &b) -> std::optional<ZusatzDatum> {
        if (b.auftragNummer.isEmpty())
            return std::nullopt;
        return ZusatzDatum {u"Bezug"_s, u"Auftrag "_s + b.auftragNummer};
    };
    p.inhalt = [](const BestellungModel &b, const Absender &) {
        BelegInhalt inhalt;
        inhalt.positionen = bestellTabelle(b);
        inhalt.summen = {abstand(10), bestellSumme(b)};
        if (const auto h = papier::hinweisBox(
                belegnotiz::fuer(b.kopfNotizen, BelegNotizZielgruppe::lieferantBestellung)))
            inhalt.summen << abstand(14) << *h;
        return inhalt;
    };
    return p;
}

QString bestellungDateiname(const QString &nummer)
{
    return papier::dateiname(u"Bestellung"_s, nummer);
}

} // namespace pdf
