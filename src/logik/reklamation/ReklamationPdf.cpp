#include "logik/reklamation/ReklamationPdf.h"

#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/pdf/PapierTeile.h"
#include "logik/reklamation/ReklamationRegeln.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

const QColor rekTitelRot(0xE5, 0x73, 0x73);
const QColor rekBannerFlaeche(0xFF, 0xEB, 0xEE);
const QColor rekGutschriftGruen(0x55, 0x8B, 0x2F);

// A complaint states no terms of payment or shipping: it settles what was delivered.
constexpr belegkopf::Teile rueckgabeTeile = belegkopf::Teil::partner | belegkopf::Teil::texte
    | belegkopf::Teil::bestellung | belegkopf::Teil::referenzen | belegkopf::rollen;

// The documents it refers to, beside the date: "Bezug: Auftrag AU-… · Lieferschein LS-…".
std::optional<ZusatzDatum> bezug(const QList<std::pair<QString, QString>> &belege)
{
    QStringList teile;
    for (const auto &[art, nummer] : belege)
        if (!nummer.isEmpty())
            teile << art + u' ' + nummer;
    if (teile.isEmpty())
        return std::nullopt;
    return ZusatzDatum {u"Bezug"_s, teile.join(u" · "_s)};
}

Block paar(const QString &label, const QString &wert)
{
    return Spalte {{text(label, papier::stil(papier::notizPt, nebenGrau)),
                    text(wert, papier::stil(grundPt, QColor(0, 0, 0), true))}};
}

// The main reason and what settles it, framed in the kind's colour.
Block grundBanner(const QList<std::pair<QString, QString>> &paare)
{
    Zeile z;
    z.lueckePt = 12;
    for (const auto &[label, wert] : paare)
        z.zellen << Zelle {Breite::anteilig(), {paar(label, wert)}};
    return Box {{z},
                QMarginsF(8, 8, 8, 8),
                rekBannerFlaeche,
                Rahmen::ringsum(1, rekTitelRot),
                std::nullopt};
}

// What the lines are worth to the recipient, right-aligned under them; none for nothing.
std::optional<Block> wertZeile(const QString &label, qint64 cent)
{
    if (cent <= 0)
        return std::nullopt;
    Tabelle t;
    t.spalten = {{Breite::anteilig(), Ausrichtung::rechts},
                 {Breite::festPt(90), Ausrichtung::rechts}};
    t.zellenInnenPt = QMarginsF(4, 3, 4, 3);
    TabellenZeile z;
    z.zellen = {{text(label + u": "_s, papier::stil(grundPt, nebenGrau), Ausrichtung::rechts)},
                {text(reklamation::betragText(cent),
                      papier::stil(13, rekGutschriftGruen, true),
                      Ausrichtung::rechts)}};
    z.fuellung = rekBannerFlaeche;
    t.zeilen << z;
    return Block {t};
}

// The lines in the house's table, each one's notes for the recipient under its name.
template <typename P>
Block zeilenTabelle(const QList<P> &positionen,
                    const QList<papier::Kopfspalte> &spalten,
                    BelegNotizZielgruppe fuer,
                    const std::function<QStringList(const P &)> &werte)
{
    Tabelle t = papier::tabelle(spalten);
    const TextStil zelle = papier::stil(papier::zellePt);
    const TextStil notiz = papier::stil(papier::notizPt, angebotOrange);
    papier::Streifen streifen;
    for (const P &p : positionen) {
        const QStringList w = werte(p);
        TabellenZeile z;
        for (qsizetype s = 0; s < w.size(); ++s) {
            QList<Block> bloecke {text(w[s], zelle, spalten[s].spalte.ausrichtung)};
            if (s == 1)
                for (const BelegNotiz &n : belegnotiz::fuer(p.notizen, fuer))
                    if (!n.text.isEmpty())
                        bloecke << text(u"› "_s + n.text, notiz);
            z.zellen << bloecke;
        }
        streifen.faerbe(z);
        t.zeilen << z;
    }
    return papier::oderKeine(t);
}

QString positionsNummer(qint64 n)
{
    return n > 0 ? QString::number(n) : QString();
}

// What follows the lines: their value and the head's notes for the recipient.
QList<Block> summen(std::optional<Block> wert, const QList<BelegNotiz> &notizen)
{
    QList<Block> l;
    if (wert)
        l << abstand(10) << *wert;
    if (const std::optional<Block> h = papier::hinweisBox(notizen))
        l << abstand(14) << *h;
    return l;
}

} // namespace

BelegPapier<ReklamationModel> reklamationPapier()
{
    BelegPapier<ReklamationModel> p = papier::papierVon<ReklamationModel>(
        {u"Reklamation"_s, rekTitelRot, u"KUNDE"_s, {}, {}},
        rueckgabeTeile,
        [](const ReklamationModel &r) {
            return r.eingegangenAm.value_or(r.erstelltAm).toLocalTime().date();
        });
    p.zusatzDatum = [](const ReklamationModel &r) {
        return bezug({{u"Auftrag"_s, r.bezugAuftragsnummer},
                      {u"Lieferschein"_s, r.bezugLieferscheinnummer},
                      {u"Rechnung"_s, r.bezugRechnungsnummer}});
    };
    p.inhalt = [](const ReklamationModel &r, const Absender &) {
        constexpr BelegNotizZielgruppe fuer = BelegNotizZielgruppe::kundeReklamation;
        BelegInhalt inhalt;
        inhalt.nachTitel = grundBanner({{u"Grund:"_s, bezeichnung(r.hauptgrund)},
                                        {u"Lösung:"_s, bezeichnung(r.hauptloesung)}});
        inhalt.positionen = zeilenTabelle<ReklamationPosition>(
            r.positionen,
            {{u"Pos"_s, {Breite::festPt(28), Ausrichtung::rechts}},
             {u"Bezeichnung"_s, {Breite::anteilig(3)}},
             {u"Menge"_s, {Breite::festPt(50)}},
             {u"Grund"_s, {Breite::anteilig(2)}},
             {u"Lösung"_s, {Breite::anteilig(2)}}},
            fuer,
            [](const ReklamationPosition &z) {
                return QStringList {positionsNummer(z.positionsNummer),
                                    z.bezeichnung,
                                    reklamation::mengeText(z.menge) + u' ' + z.einheit,
                                    bezeichnung(z.grund),
                                    bezeichnung(z.loesung)};
            });
        // the value the page shows, under the same name
        inhalt.summen = summen(
            wertZeile(reklamation::wertBeschriftung(r.auszahlungArt), r.gesamtGutschriftInCent()),
            belegnotiz::fuer(r.kopfNotizen, fuer));
        inhalt.bankImFuss = false;
        return inhalt;
    };
    return p;
}

Ergebnis<QByteArray> reklamationPdf(const ReklamationModel &r, const Absender &absender)
{
    return papier::alsPdf(reklamationPapier(), r, absender);
}

BelegPapier<RetoureModel> retourePapier()
{
    BelegPapier<RetoureModel> p = papier::papierVon<RetoureModel>(
        {u"Retoure"_s, rekTitelRot, u"LIEFERANT"_s, {}, {}},
        rueckgabeTeile,
        [](const RetoureModel &r) { return r.erstelltAm.toLocalTime().date(); });
    p.partner = &lieferantVon<RetoureModel>;
    p.unsereKundennummer = &RetoureModel::lieferantenKundennummer;
    p.zusatzDatum = [](const RetoureModel &r) {
        return bezug({{u"Bestellung"_s, r.bezugBestellnummer},
                      {u"Wareneingang"_s, r.bezugWareneingangsnummer}});
    };
    p.inhalt = [](const RetoureModel &r, const Absender &) {
        constexpr BelegNotizZielgruppe fuer = BelegNotizZielgruppe::lieferantReklamation;
        BelegInhalt inhalt;
        inhalt.nachTitel = grundBanner({{u"Grund:"_s, bezeichnung(r.hauptgrund)}});
        inhalt.positionen = zeilenTabelle<RetourePosition>(
            r.positionen,
            {{u"Pos"_s, {Breite::festPt(28), Ausrichtung::rechts}},
             {u"Bezeichnung"_s, {Breite::anteilig(3)}},
             {u"Menge"_s, {Breite::festPt(50)}},
             {u"Grund"_s, {Breite::anteilig(2)}},
             {u"EK €"_s, {Breite::festPt(60), Ausrichtung::rechts}}},
            fuer,
            [](const RetourePosition &z) {
                return QStringList {positionsNummer(z.positionsNummer),
                                    z.bezeichnung,
                                    reklamation::mengeText(z.menge) + u' ' + z.einheit,
                                    bezeichnung(z.grund),
                                    z.ekProEinheitInCent != 0
                                        ? reklamation::preisFeld(z.ekProEinheitInCent)
                                        : u"—"_s};
            });
        inhalt.summen = summen(wertZeile(u"Erwartete Gutschrift"_s, r.gesamtGutschriftInCent()),
                               belegnotiz::fuer(r.kopfNotizen, fuer));
        inhalt.bankImFuss = false;
        return inhalt;
    };
    return p;
}

Ergebnis<QByteArray> retourePdf(const RetoureModel &r, const Absender &absender)
{
    return papier::alsPdf(retourePapier(), r, absender);
}

} // namespace pdf
