#include "logik/reklamation/ReklamationPdf.h"

#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"
#include "logik/reklamation/ReklamationRegeln.h"

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

const QColor rekTitelRot(0xE5, 0x73, 0x73);
const QColor rekBannerFlaeche(0xFF, 0xEB, 0xEE);
const QColor rekGutschriftGruen(0x55, 0x8B, 0x2F);

const TextStil &rekKoerper()
{
    static const TextStil s = stilMit(grundPt);
    return s;
}

const TextStil &rekKlein()
{
    static const TextStil s = stilMit(kleinPt);
    return s;
}

const TextStil &rekKleinGrau()
{
    static const TextStil s = stilMit(kleinPt, nebenGrau);
    return s;
}

// The sender at the left, the recipient at the right, at most 220 pt wide.
Block rekBriefkopf(const Absender &a, QList<Block> empfaenger)
{
    QList<Block> links {text(a.firma, stilMit(firmaPt, wertDunkel, true))};
    if (!a.strasse.isEmpty())
        links << text(a.strasse, rekKlein());
    if (const QString ort = (a.plz + u' ' + a.ort).trimmed(); !ort.isEmpty())
        links << text(ort, rekKlein());
    return Zeile {{{Breite::anteilig(), {Spalte {links}}},
                   {Breite::festPt(220), {Spalte {std::move(empfaenger)}}}},
                  12};
}

Block rekTitel(const QString &titel,
               const QString &nummer,
               const QString &datum,
               const QStringList &bezug,
               std::optional<qreal> breite)
{
    QList<Block> b {text(titel, stilMit(titelPt, rekTitelRot, true)),
                    text(u"Nummer: "_s + nummer, rekKoerper()),
                    text(u"Datum: "_s + datum, rekKoerper())};
    if (!bezug.isEmpty())
        b << abstand(4) << text(u"Bezug: "_s + bezug.join(u" · "_s), rekKleinGrau());
    Rahmen r = Rahmen::ringsum(1, rahmenHell);
    return Box {b, QMarginsF(12, 10, 12, 10), std::nullopt, r, breite};
}

Block rekBanner(QList<Zelle> zellen)
{
    return Box {{Zeile {std::move(zellen), 12}},
                QMarginsF(8, 8, 8, 8),
                rekBannerFlaeche,
                Rahmen::ringsum(1, rekTitelRot),
                std::nullopt};
}

Block rekPaar(const QString &label, const QString &wert)
{
    return Spalte {
        {text(label, rekKleinGrau()), text(wert, stilMit(grundPt, QColor(0, 0, 0), true))}};
}

// Only the notes meant for this paper, with text.
QList<BelegNotiz> rekNotizen(const QList<BelegNotiz> &notizen, BelegNotizZielgruppe z)
{
    QList<BelegNotiz> l;
    for (const BelegNotiz &n : belegnotiz::fuer(notizen, z))
        if (!n.text.isEmpty())
            l << n;
    return l;
}

void rekKopfNotizen(QList<Block> &fluss,
                    const QList<BelegNotiz> &notizen,
                    BelegNotizZielgruppe z,
                    const QColor &farbe)
{
    const QList<BelegNotiz> l = rekNotizen(notizen, z);
    if (l.isEmpty())
        return;
    fluss << text(u"Hinweise"_s, stilMit(firmaPt, farbe, true)) << abstand(4);
    for (const BelegNotiz &n : l)
        fluss << abstand(2) << text(u"• "_s + n.text, rekKoerper());
    fluss << abstand(12);
}

struct RekZeile
{
    QStringList zellen;
    QList<BelegNotiz> notizen;
};

Block rekTabelle(const QString &titel,
                 const QList<TabellenSpalte> &spalten,
                 const QStringList &kopf,
                 const QList<RekZeile> &zeilen)
{
    if (zeilen.isEmpty())
        return Spalte {
            {abstand(12), text(u"Keine Positionen erfasst."_s, rekKleinGrau()), abstand(12)}};
    Tabelle t;
    t.spalten = spalten;
    t.zellenInnenPt = QMarginsF(4, 4, 4, 4);
    t.kopfLinie = Kante {0.5, rahmenHell};
    t.zeilenLinie = Kante {0.5, rahmenHell};
    TabellenZeile k;
    k.fuellung = flaecheHell;
    const TextStil kopfStil = stilMit(kleinPt, QColor(0, 0, 0), true);
    for (qsizetype i = 0; i < kopf.size(); ++i)
        k.zellen << QList<Block> {text(kopf.at(i), kopfStil, spalten.at(i).ausrichtung)};
    t.kopf = k;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const std::optional<QColor> fuellung =
            i % 2 == 0 ? std::optional<QColor>(flaecheHell) : std::optional<QColor>(Qt::white);
        TabellenZeile z;
        z.fuellung = fuellung;
        for (qsizetype s = 0; s < zeilen.at(i).zellen.size(); ++s)
            z.zellen << QList<Block> {
                text(zeilen.at(i).zellen.at(s), rekKoerper(), spalten.at(s).ausrichtung)};
        t.zeilen << z;
        if (zeilen.at(i).notizen.isEmpty())
            continue;
        TabellenZeile n;
        n.fuellung = fuellung;
        QList<Block> texte;
        for (const BelegNotiz &notiz : zeilen.at(i).notizen)
            texte << text(u"• "_s + notiz.text, rekKleinGrau());
        for (qsizetype s = 0; s < spalten.size(); ++s)
            n.zellen << (s == 1 ? texte : QList<Block> {});
        t.zeilen << n;
    }
    return Spalte {{text(titel, stilMit(firmaPt, QColor(0, 0, 0), true)), abstand(6), t}};
}

void rekSchluss(QList<Block> &fluss, const QString &schlussText, const Absender &a)
{
    fluss << abstand(14);
    if (!schlussText.isEmpty())
        fluss << text(schlussText, rekKoerper()) << abstand(18);
    QList<Block> gruss {abstand(18), text(u"Mit freundlichen Grüßen"_s, rekKoerper()), abstand(32)};
    if (!a.firma.isEmpty())
        gruss << text(a.firma, rekKleinGrau());
    fluss << Zusammenhalten {gruss};
}

Block rekFuss(const SeitenAngabe &seite, const Absender &a)
{
    const TextStil stil = stilMit(beschriftungPt, nebenGrau);
    Zeile z;
    z.zellen = {
        {Breite::anteilig(), {text(a.firma, stil)}},
        {Breite::nachInhalt(),
         {text(
             u"Seite %1 / %2"_s.arg(seite.nummer).arg(seite.anzahl), stil, Ausrichtung::rechts)}}};
    Rahmen linie;
    linie.oben = {0.5, rahmenHell};
    return Box {{z}, QMarginsF(0, 8, 0, 0), std::nullopt, linie, std::nullopt};
}

// The letterhead heads every page, so a later page still says from whom and to whom.
Dokument rekDokument(const Block &briefkopf, QList<Block> fluss, const Absender &absender)
{
    Dokument d;
    d.format.raenderPt = QMarginsF(25, 25, 25, 25);
    d.kopfzeile = [briefkopf](const SeitenAngabe &) { return briefkopf; };
    d.kopfAbstandPt = 12;
    d.inhalt = std::move(fluss);
    d.fusszeile = [absender](const SeitenAngabe &seite) { return rekFuss(seite, absender); };
    return d;
}

QString rekPositionsNummer(qint64 n)
{
    return n > 0 ? QString::number(n) : QString();
}

} // namespace

Dokument reklamationDokument(const ReklamationModel &r, const Absender &absender)
{
    QList<Block> empfaenger;
    if (!r.kundenname.isEmpty())
        empfaenger << text(r.kundenname, stilMit(grundPt, QColor(0, 0, 0), true));
    if (!r.kundenAdresse.isEmpty())
        empfaenger << text(r.kundenAdresse, rekKlein());
    if (!r.kundenAnsprechpartner.isEmpty())
        empfaenger << abstand(4) << text(u"z.Hd. "_s + r.kundenAnsprechpartner, rekKleinGrau());
    QStringList bezug;
    if (!r.bezugAuftragsnummer.isEmpty())
        bezug << u"Auftrag "_s + r.bezugAuftragsnummer;
    if (!r.bezugLieferscheinnummer.isEmpty())
        bezug << u"Lieferschein "_s + r.bezugLieferscheinnummer;
    if (!r.bezugRechnungsnummer.isEmpty())
        bezug << u"Rechnung "_s + r.bezugRechnungsnummer;
    QList<Block> fluss {rekTitel(u"Reklamation"_s,
                                 r.nummer,
                                 reklamation::datumText(r.eingegangenAm.value_or(r.erstelltAm)),
                                 bezug,
                                 std::nullopt),
                        abstand(12)};
    if (!r.einleitungsText.isEmpty())
        fluss << text(r.einleitungsText, rekKoerper()) << abstand(12);
    fluss << rekBanner({{Breite::anteilig(), {rekPaar(u"Grund:"_s, bezeichnung(r.hauptgrund))}},
                        {Breite::anteilig(), {rekPaar(u"Lösung:"_s, bezeichnung(r.hauptloesung))}}})
          << abstand(12);
    rekKopfNotizen(fluss, r.kopfNotizen, BelegNotizZielgruppe::kundeReklamation, wertDunkel);
    QList<RekZeile> zeilen;
    for (const ReklamationPosition &p : r.positionen)
        zeilen << RekZeile {{rekPositionsNummer(p.positionsNummer),
                             p.bezeichnung,
                             reklamation::mengeText(p.menge) + u' ' + p.einheit,
                             bezeichnung(p.grund),
                             bezeichnung(p.loesung)},
                            rekNotizen(p.notizen, BelegNotizZielgruppe::kundeReklamation)};
    fluss << rekTabelle(u"Reklamierte Positionen"_s,
                        {{Breite::festPt(28)},
                         {Breite::anteilig(3)},
                         {Breite::festPt(40)},
                         {Breite::anteilig(2)},
                         {Breite::anteilig(2)}},
                        {u"Pos."_s, u"Bezeichnung"_s, u"Menge"_s, u"Grund"_s, u"Lösung"_s},
                        zeilen);
    rekSchluss(fluss, r.schlussText, absender);
    return rekDokument(rekBriefkopf(absender, empfaenger), fluss, absender);
}

Ergebnis<QByteArray> reklamationPdf(const ReklamationModel &r, const Absender &absender)
{
    PdfAngaben angaben;
    angaben.titel = u"Reklamation "_s + r.nummer;
    angaben.autor = absender.firma;
    angaben.erstelltAm = r.geaendertAm;
    return alsPdf(setze(reklamationDokument(r, absender)), angaben);
}

Dokument retoureDokument(const RetoureModel &r, const Absender &absender)
{
    QList<Block> empfaenger;
    if (!r.lieferantenname.isEmpty())
        empfaenger << text(r.lieferantenname, stilMit(grundPt, QColor(0, 0, 0), true));
    if (!r.lieferantenAdresse.isEmpty())
        empfaenger << text(r.lieferantenAdresse, rekKlein());
    if (!r.lieferantenAnsprechpartner.isEmpty())
        empfaenger << abstand(4)
                   << text(u"z.Hd. "_s + r.lieferantenAnsprechpartner, rekKleinGrau());
    if (!r.lieferantenKundennummer.isEmpty())
        empfaenger << text(u"Kunden-Nr: "_s + r.lieferantenKundennummer, rekKleinGrau());
    QStringList bezug;
    if (!r.bezugBestellnummer.isEmpty())
        bezug << u"Bestellung "_s + r.bezugBestellnummer;
    if (!r.bezugWareneingangsnummer.isEmpty())
        bezug << u"Wareneingang "_s + r.bezugWareneingangsnummer;
    // as wide as its longest line: the title box does not stretch over the page
    const qreal titelBreite = 200;
    QList<Block> fluss {
        rekTitel(u"Retoure"_s, r.nummer, reklamation::datumText(r.erstelltAm), bezug, titelBreite),
        abstand(12)};
    if (!r.einleitungsText.isEmpty())
        fluss << text(r.einleitungsText, rekKoerper()) << abstand(12);
    QList<Zelle> banner {{Breite::anteilig(), {rekPaar(u"Grund:"_s, bezeichnung(r.hauptgrund))}}};
    if (const qint64 erwartet = r.gesamtGutschriftInCent(); erwartet > 0)
        banner << Zelle {Breite::nachInhalt(),
                         {text(u"Erwartete Gutschrift:"_s, rekKleinGrau(), Ausrichtung::rechts),
                          text(reklamation::betragText(erwartet),
                               stilMit(grundPt, rekGutschriftGruen, true),
                               Ausrichtung::rechts)}};
    fluss << rekBanner(banner) << abstand(12);
    rekKopfNotizen(
        fluss, r.kopfNotizen, BelegNotizZielgruppe::lieferantReklamation, QColor(0, 0, 0));
    QList<RekZeile> zeilen;
    for (const RetourePosition &p : r.positionen)
        zeilen << RekZeile {
            {rekPositionsNummer(p.positionsNummer),
             p.bezeichnung,
             reklamation::mengeText(p.menge) + u' ' + p.einheit,
             bezeichnung(p.grund),
             p.ekProEinheitInCent != 0 ? reklamation::preisFeld(p.ekProEinheitInCent) : u"—"_s},
            rekNotizen(p.notizen, BelegNotizZielgruppe::lieferantReklamation)};
    fluss << rekTabelle(u"Retournierte Positionen"_s,
                        {{Breite::festPt(28)},
                         {Breite::anteilig(3)},
                         {Breite::festPt(50)},
                         {Breite::anteilig(2)},
                         {Breite::festPt(60), Ausrichtung::rechts}},
                        {u"Pos."_s, u"Bezeichnung"_s, u"Menge"_s, u"Grund"_s, u"EK €"_s},
                        zeilen);
    rekSchluss(fluss, r.schlussText, absender);
    return rekDokument(rekBriefkopf(absender, empfaenger), fluss, absender);
}

Ergebnis<QByteArray> retourePdf(const RetoureModel &r, const Absender &absender)
{
    PdfAngaben angaben;
    angaben.titel = u"Retoure "_s + r.nummer;
    angaben.autor = absender.firma;
    angaben.erstelltAm = r.geaendertAm;
    return alsPdf(setze(retoureDokument(r, absender)), angaben);
}

} // namespace pdf
