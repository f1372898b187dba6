#include "logik/pdf/AuftragPdf.h"

#include "logik/pdf/AngebotPdf.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"

#include <QStringList>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

const QColor auftragStornoRot(0xD3, 0x2F, 0x2F);
const QColor auftragNotizOrange(0xF3, 0x9C, 0x12);

// The line's own number, else that of the own article it links, else the source's number.
std::pair<QString, bool> auftragArtikel(const AuftragPosition &p,
                                        const AngebotArtikelListe &artikel)
{
    if (!p.artikelNummer.isEmpty())
        return {p.artikelNummer, true};
    if (const std::optional<QString> nummer = eigeneArtikelnummer(p.appArtikelId, artikel))
        return {*nummer, true};
    if (!p.quellArtikelnummer.isEmpty())
        return {p.quellArtikelnummer, false};
    return {u"—"_s, false};
}

papier::Verkaufszeile auftragZeile(const AuftragPosition &p, const AngebotArtikelListe &artikel)
{
    const TextStil notiz = papier::stil(papier::notizPt, auftragNotizOrange);
    // the block tree has no struck-through text: the reason line marks a cancelled line
    QList<Block> bezeichnung {text(p.bezeichnung, papier::stil(papier::zellePt))};
    if (p.storniert)
        bezeichnung << text(u"STORNIERT: "_s + p.stornoGrund,
                            papier::stil(papier::notizPt, auftragStornoRot, true));
    if (!p.beschreibung.isEmpty())
        bezeichnung << text(p.beschreibung, papier::stil(papier::notizPt, nebenGrau));
    for (const BelegNotiz &n :
         belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::kundeAuftragsbestaetigung))
        if (!n.text.trimmed().isEmpty())
            bezeichnung << text(u"› "_s + n.text, notiz);
    const auto [nummer, eigene] = auftragArtikel(p, artikel);
    return {p.positionsNummer,
            text(nummer, papier::stil(papier::zellePt, eigene ? hausTuerkis : nebenGrau)),
            bezeichnung,
            p.menge,
            p.einheit,
            p.vkProEinheitInCent,
            p.gesamtSummeInCent()};
}

// What kind of business the order is, for the customer's bookkeeping.
Block auftragHinweis(const AuftragModel &a)
{
    QStringList teile;
    if (a.bestelltyp == AuftragBestelltyp::bauleistung)
        teile << u"Geschäftsvorfall: Bauleistung (§13b)"_s;
    if (!a.auftragsart.isEmpty())
        teile << u"Auftragsart: "_s + a.auftragsart;
    if (teile.isEmpty())
        return Block {};
    Rahmen balken;
    balken.links = Kante {2, hausTuerkis};
    return Box {{text(teile.join(u"  ·  "_s), papier::stil(papier::zellePt, nebenGrau, true))},
                QMarginsF(8, 5, 8, 5),
                std::nullopt,
                balken,
                std::nullopt};
}

} // namespace

BelegPapier<AuftragModel> auftragPapier(const AngebotArtikelListe &artikel)
{
    BelegPapier<AuftragModel> p =
        papier::papierVon<AuftragModel>(belegAussehen(BelegTyp::auftrag),
                                        papier::alleTeile,
                                        [](const AuftragModel &a) { return a.stand().date(); });
    p.zusatzDatum = [](const AuftragModel &a) -> std::optional<ZusatzDatum> {
        if (!a.liefertermin)
            return std::nullopt;
        return ZusatzDatum {u"Liefertermin"_s, a.liefertermin->date().toString(u"dd.MM.yyyy"_s)};
    };
    p.inhalt = [artikel](const AuftragModel &a, const Absender &) {
        BelegInhalt inhalt;
        inhalt.nachTitel = auftragHinweis(a);
        inhalt.positionen = papier::verkaufsPositionen<AuftragPosition>(
            a.positionen,
            [&artikel](const AuftragPosition &pos) { return auftragZeile(pos, artikel); },
            false);
        inhalt.summen = papier::verkaufsSummen(
            papier::summenVon(a, u"Auftragssumme"_s, papier::stil(grundPt + 1, hausTuerkis, true)));
        return inhalt;
    };
    return p;
}

} // namespace pdf
