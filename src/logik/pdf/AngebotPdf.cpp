#include "logik/pdf/AngebotPdf.h"

#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"

#include <QColor>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

// the own article's number in the accent colour; a line without one found shows a dash
Block angebotArtikel(const AngebotPosition &p, const AngebotArtikelListe &artikel)
{
    if (const std::optional<QString> nummer = eigeneArtikelnummer(p.appArtikelId, artikel))
        return text(*nummer, papier::stil(papier::notizPt, angebotOrange));
    return text(u"—"_s, papier::stil(papier::notizPt, nebenGrau));
}

// the link colour readers know from the web
const QColor angebotVerweisBlau(0x19, 0x76, 0xD2);

papier::Verkaufszeile
angebotZeile(const AngebotPosition &p, const AngebotArtikelListe &artikel, const QString &dienst)
{
    TextStil bezStil = papier::stil(papier::zellePt);
    if (const auto adresse = websuche(p, artikel, dienst)) {
        bezStil.farbe = angebotVerweisBlau;
        bezStil.unterstrichen = true;
        bezStil.verweis = *adresse;
    }
    QList<Block> bezeichnung {text(p.bezeichnung, bezStil)};
    if (!p.beschreibung.isEmpty())
        bezeichnung << text(p.beschreibung, papier::stil(papier::notizPt, nebenGrau));
    for (const BelegNotiz &n : belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::kundeAngebot))
        bezeichnung << text(n.text, papier::stil(papier::notizPt, angebotOrange));
    return {p.positionsNummer,
            angebotArtikel(p, artikel),
            bezeichnung,
            p.menge,
            p.einheit,
            p.vkProEinheitInCent(),
            p.gesamtSummeInCent()};
}

// Header notes tagged for the quote are what the customer is meant to read: printed after
// the title, each as its own paragraph.
Block angebotKopfNotizen(const AngebotModel &a)
{
    const QList<BelegNotiz> notizen =
        belegnotiz::fuer(a.kopfNotizen, BelegNotizZielgruppe::kundeAngebot);
    if (notizen.isEmpty())
        return Block {};
    Spalte s;
    for (const BelegNotiz &n : notizen)
        s.kinder << text(n.text, papier::stil(grundPt)) << abstand(4);
    return s;
}

} // namespace

std::optional<QString> eigeneArtikelnummer(const std::optional<QString> &appArtikelId,
                                           const AngebotArtikelListe &artikel)
{
    if (!appArtikelId || appArtikelId->isEmpty())
        return std::nullopt;
    const auto a = artikel.constFind(*appArtikelId);
    if (a == artikel.cend() || a->artikelnummer.isEmpty())
        return std::nullopt;
    return a->artikelnummer;
}

std::optional<QString>
websuche(const AngebotPosition &position, const AngebotArtikelListe &artikel, const QString &dienst)
{
    QStringList woerter;
    if (position.appArtikelId && !position.appArtikelId->isEmpty())
        if (const auto a = artikel.constFind(*position.appArtikelId); a != artikel.cend())
            if (const QString hersteller = a->hersteller.trimmed(); !hersteller.isEmpty())
                woerter << hersteller;
    if (const QString nummer = position.quellArtikelnummer.trimmed(); !nummer.isEmpty())
        woerter << nummer;
    if (woerter.isEmpty())
        return std::nullopt;
    // form encoding: a blank is a plus; letters, digits and "*-._" stay, all else is escaped
    QByteArray wert = QUrl::toPercentEncoding(woerter.join(u' '), "*", "~");
    wert.replace("%20", "+");
    return dienst + u"/search?q="_s + QString::fromLatin1(wert);
}

BelegPapier<AngebotModel> angebotPapier(const AngebotArtikelListe &artikel, const QString &dienst)
{
    BelegPapier<AngebotModel> p =
        papier::papierVon<AngebotModel>(belegAussehen(BelegTyp::angebot),
                                        papier::alleTeile,
                                        [](const AngebotModel &a) { return a.erstelltAm.date(); });
    p.zusatzDatum = [](const AngebotModel &a) -> std::optional<ZusatzDatum> {
        if (!a.gueltigBis)
            return std::nullopt;
        return ZusatzDatum {u"Gültig bis"_s, a.gueltigBis->date().toString(u"dd.MM.yyyy"_s)};
    };
    p.inhalt = [artikel, dienst](const AngebotModel &a, const Absender &) {
        BelegInhalt inhalt;
        inhalt.nachTitel = angebotKopfNotizen(a);
        inhalt.positionen = papier::verkaufsPositionen<AngebotPosition>(
            a.positionen,
            [&artikel, &dienst](const AngebotPosition &pos) {
                return angebotZeile(pos, artikel, dienst);
            },
            true);
        inhalt.summen = papier::verkaufsSummen(
            papier::summenVon(a, u"Gesamtbetrag"_s, papier::stil(grundPt, angebotOrange, true)));
        return inhalt;
    };
    return p;
}

} // namespace pdf
