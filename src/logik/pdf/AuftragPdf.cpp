#include "logik/pdf/AuftragPdf.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/pdf/Ausgabe.h"
#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegThema.h"
#include "logik/pdf/Block.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

using namespace thema;

constexpr qreal auftragZellePt = 8.5;
constexpr qreal auftragNotizPt = 7.5;
constexpr qreal auftragSummenFeldPt = 90;
constexpr qreal auftragTrennerBreitePt = 220;
const QColor auftragStornoRot(0xD3, 0x2F, 0x2F);
const QColor auftragNotizOrange(0xF3, 0x9C, 0x12);

TextStil auftragStil(qreal groesse, const QColor &farbe = wertDunkel, bool fett = false)
{
    TextStil s;
    s.groessePt = groesse;
    s.farbe = farbe;
    s.fett = fett;
    return s;
}

Block auftragZelle(const QString &text, const TextStil &stil, Ausrichtung a = Ausrichtung::links)
{
    return pdf::text(text, stil, a);
}

QString auftragPos(const AuftragPosition &p)
{
    return p.positionsNummer >= 1 ? QString::number(p.positionsNummer) : QString();
}

TabellenZeile auftragKopfZeile()
{
    const TextStil weiss = auftragStil(auftragZellePt, Qt::white, true);
    TabellenZeile z;
    z.fuellung = hausTuerkis;
    z.zellen = {{auftragZelle(u"Pos"_s, weiss)},
                {auftragZelle(u"Art.-Nr."_s, weiss)},
                {auftragZelle(u"Bezeichnung"_s, weiss)},
                {auftragZelle(u"Menge"_s, weiss, Ausrichtung::rechts)},
                {auftragZelle(u"Einh."_s, weiss, Ausrichtung::rechts)},
                {auftragZelle(u"VK €"_s, weiss, Ausrichtung::rechts)},
                {auftragZelle(u"Summe €"_s, weiss, Ausrichtung::rechts)}};
    return z;
}

TabellenZeile auftragZeile(const AuftragPosition &p)
{
    const TextStil normal = auftragStil(auftragZellePt);
    const TextStil neben = auftragStil(auftragNotizPt, nebenGrau);
    // the block tree has no struck-through text: the reason line marks a cancelled line
    QList<Block> bezeichnung {auftragZelle(p.bezeichnung, normal)};
    if (p.storniert)
        bezeichnung << auftragZelle(u"STORNIERT: "_s + p.stornoGrund,
                                    auftragStil(auftragNotizPt, auftragStornoRot, true));
    if (!p.beschreibung.isEmpty())
        bezeichnung << auftragZelle(p.beschreibung, neben);
    for (const BelegNotiz &n :
         belegnotiz::fuer(p.notizen, BelegNotizZielgruppe::kundeAuftragsbestaetigung))
        if (!n.text.trimmed().isEmpty())
            bezeichnung << auftragZelle(u"› "_s + n.text,
                                        auftragStil(auftragNotizPt, auftragNotizOrange));
    const bool eigene = !p.artikelNummer.isEmpty();
    const QString artikel = eigene        ? p.artikelNummer
        : !p.quellArtikelnummer.isEmpty() ? p.quellArtikelnummer
                                          : u"—"_s;
    TabellenZeile z;
    z.zellen = {
        {auftragZelle(QString::number(p.positionsNummer), normal)},
        {auftragZelle(artikel, auftragStil(auftragZellePt, eigene ? hausTuerkis : nebenGrau))},
        bezeichnung,
        {auftragZelle(auftragMenge(p.menge), normal, Ausrichtung::rechts)},
        {auftragZelle(p.einheit, normal, Ausrichtung::rechts)},
        {auftragZelle(auftragBetrag(p.vkProEinheitInCent), normal, Ausrichtung::rechts)},
        {auftragZelle(auftragBetrag(p.gesamtSummeInCent()),
                      auftragStil(auftragZellePt, wertDunkel, true),
                      Ausrichtung::rechts)}};
    return z;
}

Block auftragTabelle(const AuftragModel &auftrag)
{
    const TextStil normal = auftragStil(auftragZellePt);
    const TextStil fett = auftragStil(auftragZellePt, wertDunkel, true);
    Tabelle t;
    t.spalten = {{Breite::festPt(28)},
                 {Breite::festPt(55)},
                 {Breite::anteilig()},
                 {Breite::festPt(40), Ausrichtung::rechts},
                 {Breite::festPt(36), Ausrichtung::rechts},
                 {Breite::festPt(50), Ausrichtung::rechts},
                 {Breite::festPt(56), Ausrichtung::rechts}};
    t.kopf = auftragKopfZeile();
    t.zellenInnenPt = QMarginsF(4, 4, 4, 4);
    t.kopfLinie = Kante {0.4, rahmenHell};
    t.zeilenLinie = Kante {0.4, rahmenHell};
    bool gestreift = false;
    for (const AuftragPosition &p : auftrag.positionen) {
        if (p.istLeerSkelett())
            continue;
        TabellenZeile z;
        if (p.typ == AuftragPositionsTyp::ueberschrift) {
            TextStil kursiv = normal;
            kursiv.kursiv = true;
            z.zellen = {{auftragZelle(auftragPos(p), normal)},
                        {},
                        {auftragZelle(p.bezeichnung, kursiv)},
                        {},
                        {},
                        {},
                        {}};
            gestreift = false;
        } else if (p.typ == AuftragPositionsTyp::zwischensumme) {
            z.fuellung = flaecheHell;
            z.zellen = {
                {auftragZelle(auftragPos(p), fett)},
                {},
                {auftragZelle(p.bezeichnung.isEmpty() ? u"Zwischensumme"_s : p.bezeichnung, fett)},
                {},
                {},
                {},
                {}};
            gestreift = false;
        } else {
            z = auftragZeile(p);
            if (gestreift)
                z.fuellung = flaecheHell;
            gestreift = !gestreift;
        }
        t.zeilen << z;
    }
    if (t.zeilen.isEmpty())
        return Box {{pdf::text(u"Keine Positionen."_s, auftragStil(grundPt, nebenGrau))},
                    QMarginsF(12, 12, 12, 12),
                    std::nullopt,
                    Rahmen::ringsum(0.5, rahmenHell),
                    std::nullopt};
    return t;
}

Block auftragSummenZeile(const QString &label, qint64 cent, const TextStil &stil)
{
    Zeile z;
    z.lueckePt = 14;
    z.zellen = {{Breite::anteilig(), {pdf::text(label, stil, Ausrichtung::rechts)}},
                {Breite::festPt(auftragSummenFeldPt),
                 {pdf::text(auftragBetrag(cent) + u" €"_s, stil, Ausrichtung::rechts)}}};
    return Box {{z}, QMarginsF(0, 2, 4, 2), std::nullopt, {}, std::nullopt};
}

QList<Block> auftragSummen(const AuftragModel &a)
{
    const TextStil normal = auftragStil(auftragZellePt);
    QList<Block> b {auftragSummenZeile(u"Zwischensumme (netto)"_s, a.nettoSummeInCent(), normal)};
    if (!a.kleinunternehmer && !a.reverseCharge)
        b << auftragSummenZeile(
            u"zzgl. MwSt "_s
                + QString::number(static_cast<qint64>(std::round(a.mehrwertsteuerProzent)))
                + u" %"_s,
            a.mwstInCent(),
            normal);
    Zeile trenner;
    trenner.ausrichtung = Ausrichtung::rechts;
    trenner.zellen = {{Breite::festPt(auftragTrennerBreitePt),
                       {Box {{}, {}, rahmenHell, {}, std::nullopt}, abstand(0.6)}}};
    b << abstand(4) << Block {trenner} << abstand(4);
    const QString gesamt = a.kleinunternehmer ? u"Gesamt (§19 UStG)"_s
        : a.reverseCharge                     ? u"Gesamt (§13b UStG)"_s
                                              : u"Auftragssumme"_s;
    b << auftragSummenZeile(
        gesamt, a.bruttoSummeInCent(), auftragStil(grundPt + 1, hausTuerkis, true));
    TextStil hinweis = auftragStil(auftragNotizPt, nebenGrau);
    hinweis.kursiv = true;
    if (a.kleinunternehmer)
        b << abstand(4)
          << pdf::text(u"Gemäß § 19 UStG wird keine Umsatzsteuer ausgewiesen."_s,
                       hinweis,
                       Ausrichtung::rechts);
    // The tax moves to the customer only when no VAT is charged: construction work billed
    // with VAT must not tell him he owes it himself as well.
    if (a.reverseCharge && !a.kleinunternehmer)
        b << abstand(4)
          << pdf::text(u"Steuerschuldnerschaft des Leistungsempfängers (§ 13b UStG)."_s,
                       hinweis,
                       Ausrichtung::rechts);
    return b;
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
    return Box {{pdf::text(teile.join(u"  ·  "_s), auftragStil(auftragZellePt, nebenGrau, true))},
                QMarginsF(8, 5, 8, 5),
                std::nullopt,
                balken,
                std::nullopt};
}

} // namespace

// The same German forms as the quote, the invoice and the screen: the customer reads one paper
// after the other.
QString auftragBetrag(qint64 cent)
{
    return geld::formatiereOhneZeichen(cent);
}

QString auftragMenge(double menge)
{
    if (menge == std::floor(menge) && std::abs(menge) < 1e15)
        return QString::number(static_cast<qint64>(menge));
    return zahl::anzeige(menge, 2);
}

BelegKopfDaten kopfAusAuftrag(const AuftragModel &a)
{
    BelegKopfDaten k = kopfDatenAus(a);
    k.typ = BelegTyp::auftrag;
    k.nummer = a.nummer;
    k.datum = a.stand().date();
    if (a.liefertermin) {
        k.zusatzDatumLabel = u"Liefertermin"_s;
        k.zusatzDatumText = a.liefertermin->date().toString(u"dd.MM.yyyy"_s);
    }
    return k;
}

Dokument auftragDokument(const AuftragModel &auftrag, const Absender &absender)
{
    BelegInhalt inhalt;
    inhalt.nachTitel = auftragHinweis(auftrag);
    inhalt.positionen = auftragTabelle(auftrag);
    inhalt.summen = auftragSummen(auftrag);
    return belegDokument(kopfAusAuftrag(auftrag), absender, inhalt);
}

Ergebnis<QByteArray> auftragPdf(const AuftragModel &auftrag, const Absender &absender)
{
    PdfAngaben angaben;
    angaben.titel = u"Auftragsbestätigung "_s + auftrag.nummer;
    angaben.autor = absender.firma;
    angaben.erstelltAm = auftrag.geaendertAm;
    return alsPdf(setze(auftragDokument(auftrag, absender)), angaben);
}

} // namespace pdf
