#include "logik/pdf/AnfragePdf.h"

#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

// "2500,50": the target price as the supplier reads it, without thousands separators
QString zielBetrag(qint64 cent)
{
    return QString::number(cent / 100) + u','
        + QStringLiteral("%1").arg(cent % 100, 2, 10, QLatin1Char('0'));
}

// A line left at the default order unit orders in its own unit: 26,5 m of cable are ordered
// by the metre, not as "Stück".
BestellEinheit bestellEinheitFuer(const AnfragePosition &p)
{
    if (p.bestellEinheit != BestellEinheit::stueck)
        return p.bestellEinheit;
    return bestelleinheit::vonKey(p.einheit);
}

bool druckbar(const AnfragePosition &p)
{
    return !p.istLeerSkelett() && (p.istStruktur() || p.wirdAngefragt);
}

Block anfrageTabelle(const AnfrageModel &a)
{
    const TextStil normal = papier::stil(papier::zellePt);
    const TextStil klein = papier::stil(papier::notizPt);
    TextStil neben = papier::stil(papier::notizPt, nebenGrau);
    neben.kursiv = true;
    const TextStil notiz = papier::stil(papier::notizPt, angebotOrange);
    const TextStil ziel = papier::stil(papier::notizPt, angebotOrange, true);
    const auto rechts = Ausrichtung::rechts;
    Tabelle t = papier::tabelle({{u"Pos"_s, {Breite::festPt(28), rechts}},
                                 {u"EAN"_s, {Breite::festPt(72)}},
                                 {u"Lief.-ArtNr"_s, {Breite::festPt(60)}},
                                 {u"Bezeichnung"_s, {Breite::anteilig()}},
                                 {u"Menge"_s, {Breite::festPt(38), rechts}},
                                 {u"Einh."_s, {Breite::festPt(34)}},
                                 {u"Bestelleinheit"_s, {Breite::festPt(70)}}});
    papier::Streifen streifen;
    for (const AnfragePosition &p : a.positionen) {
        if (!druckbar(p))
            continue;
        TabellenZeile z;
        if (p.typ == AnfragePositionsTyp::ueberschrift) {
            z.fuellung = flaecheHell;
            z.zellen = {{},
                        {},
                        {},
                        {pdf::text(p.bezeichnung, papier::stil(grundPt, hausTuerkis, true))},
                        {},
                        {},
                        {}};
            t.zeilen << z;
            continue;
        }
        QList<Block> bez {pdf::text(p.bezeichnung, normal)};
        if (!p.beschreibung.isEmpty())
            bez << pdf::text(p.beschreibung, neben);
        for (const BelegNotiz &n :
             belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::lieferantAnfrage))
            if (!n.text.isEmpty())
                bez << pdf::text(u"› "_s + n.text, notiz);
        if (p.wunschZielpreisInCent > 0)
            bez << pdf::text(u"› Zielpreis: "_s + zielBetrag(p.wunschZielpreisInCent) + u" €/"_s
                                 + p.einheit,
                             ziel);
        z.zellen = {
            {pdf::text(QString::number(p.positionsNummer), normal, Ausrichtung::rechts)},
            {pdf::text(p.ean.isEmpty() ? u"–"_s : p.ean, klein)},
            {pdf::text(p.lieferantenArtikelnummer.isEmpty() ? u"–"_s : p.lieferantenArtikelnummer,
                       klein)},
            bez,
            {pdf::text(papier::mengeKurz(p.menge), normal, Ausrichtung::rechts)},
            {pdf::text(p.einheit, normal)},
            {pdf::text(bestelleinheit::lang(bestellEinheitFuer(p)), normal)}};
        streifen.faerbe(z);
        t.zeilen << z;
    }
    return papier::oderKeine(t);
}

} // namespace

BelegPapier<AnfrageModel> anfragePapier()
{
    using belegkopf::Teil;
    // the supplier is asked for prices: our terms, the customer's order and the parties who
    // differ from him are none of his concern; where the goods go is
    BelegPapier<AnfrageModel> p = papier::lieferantenPapier<AnfrageModel>(
        BelegTyp::anfrage,
        Teil::texte | Teil::referenzen | Teil::termine | Teil::versand | Teil::lieferadresse,
        [](const AnfrageModel &a) { return a.erstelltAm.date(); });
    p.zusatzDatum = [](const AnfrageModel &a) -> std::optional<ZusatzDatum> {
        return ZusatzDatum {u"Antwort erbeten bis"_s,
                            a.gueltigBis ? a.gueltigBis->date().toString(u"dd.MM.yyyy"_s) : u"–"_s};
    };
    p.inhalt = [](const AnfrageModel &a, const Absender &) {
        BelegInhalt inhalt;
        inhalt.positionen = anfrageTabelle(a);
        if (const auto h = papier::hinweisBox(
                belegnotiz::fuer(a.kopfNotizen, BelegNotizZielgruppe::lieferantAnfrage)))
            inhalt.summen = {abstand(14), *h};
        return inhalt;
    };
    return p;
}

QString anfrageDateiname(const QString &nummer)
{
    return papier::dateiname(u"Anfrage"_s, nummer);
}

} // namespace pdf
