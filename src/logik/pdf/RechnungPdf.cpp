#include "logik/pdf/RechnungPdf.h"

#include "kern/Datum.h"
#include "kern/EnumText.h"
#include "kern/Geld.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "logik/pdf/BelegKopf.h"
#include "logik/pdf/BelegPapier.h"
#include "logik/pdf/Block.h"

#include <QColor>
#include <QLocale>
#include <QStringView>

#include <array>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

const QColor rpGruen(0x27, 0xAE, 0x60);
const QColor rpRot(0xC0, 0x39, 0x2B);
const QColor rpGrau(0x66, 0x66, 0x66);
const QColor rpLinie(0xDD, 0xDD, 0xDD);
const QColor rpKopfFuellung(0xF2, 0xF4, 0xF5);
constexpr qreal rpTitelPt = 22;
constexpr qreal rpGrundPt = 10;
constexpr qreal rpKleinPt = 8.5;
const QString mahnSchluss =
    u"Sollten Sie den Betrag in den letzten Tagen bereits überwiesen haben, betrachten Sie dieses "
    u"Schreiben bitte als gegenstandslos."_s;

TextStil rpStil(qreal pt = rpGrundPt, bool fett = false, const QColor &farbe = QColor(0, 0, 0))
{
    TextStil s;
    s.groessePt = pt;
    s.fett = fett;
    s.farbe = farbe;
    return s;
}

QColor rpFarbe(const RechnungModel &r)
{
    return r.belegArt == RechnungBelegart::storno ? rpRot : rpGruen;
}

// A cancellation or a credit note: no invoice, it gives back what an invoice claimed.
bool rpIstKorrektur(const RechnungModel &r)
{
    return r.belegArt == RechnungBelegart::storno || r.belegArt == RechnungBelegart::gutschrift;
}

QString rpBetrag(qint64 cent)
{
    return geld::formatiereOhneZeichen(cent) + u" €"_s;
}

QString rpProzent(double p)
{
    return QLocale(QLocale::German).toString(p, 'g', 4);
}

QString rpMenge(double m)
{
    return QLocale(QLocale::German).toString(m, 'g', 10);
}

// Each kind closes as it concerns the customer: a cancellation or a credit note asks for no
// payment, a down-payment asks for the down-payment; an empty text leaves the invoice's own.
QString rpSchluss(const RechnungModel &r)
{
    switch (r.belegArt) {
    case RechnungBelegart::storno:
        return (r.originalRechnungsnummer.isEmpty()
                    ? u"Mit dieser Stornorechnung ist die Rechnung aufgehoben."_s
                    : u"Mit dieser Stornorechnung ist die Rechnung "_s + r.originalRechnungsnummer
                        + u" aufgehoben."_s)
            + u" Sie müssen nichts bezahlen; bereits gezahlte Beträge erstatten wir Ihnen."_s;
    case RechnungBelegart::gutschrift:
        return u"Den Betrag dieser Gutschrift erstatten wir Ihnen oder verrechnen ihn mit "
               u"offenen Rechnungen. Sie müssen nichts bezahlen."_s;
    case RechnungBelegart::anzahlung:
        return u"Wir bitten um Zahlung des Anzahlungsbetrags innerhalb der angegebenen "
               u"Zahlungsfrist."_s;
    case RechnungBelegart::rechnung:
    case RechnungBelegart::schlussrechnung:
        break;
    }
    return {};
}

// The performance date is a mandatory part of an invoice; a paper without one says that it is
// the invoice date.
QString rpLeistungsdatum(const RechnungModel &r)
{
    if (r.leistungsdatumVon && r.leistungsdatumBis
        && r.leistungsdatumVon->date() != r.leistungsdatumBis->date())
        return u"Leistungszeitraum: "_s + datum::anzeige(r.leistungsdatumVon->date()) + u" – "_s
            + datum::anzeige(r.leistungsdatumBis->date());
    if (r.leistungsdatumVon || r.leistungsdatumBis)
        return u"Leistungsdatum: "_s
            + datum::anzeige(
                   (r.leistungsdatumVon ? *r.leistungsdatumVon : *r.leistungsdatumBis).date());
    // a cancellation or credit note refers to its invoice, which bears the service date
    if (rpIstKorrektur(r))
        return {};
    return u"Leistungsdatum: "_s + datum::anzeige(r.erstelltAm.date()) + u" (Rechnungsdatum)"_s;
}

Block rpTitel(const RechnungModel &r)
{
    QList<Block> zeilen {
        text(rechnungTitel(r) + u' ' + r.nummer, rpStil(rpTitelPt, true, rpFarbe(r))),
        abstand(4),
        text(u"Datum: "_s + datum::anzeige(r.erstelltAm.date())
                 + (rpLeistungsdatum(r).isEmpty() ? QString() : u"   ·   "_s + rpLeistungsdatum(r)),
             rpStil(rpKleinPt, false, rpGrau))};
    if (!r.originalRechnungsnummer.isEmpty())
        zeilen << abstand(2)
               << text(u"Bezug: Rechnung "_s + r.originalRechnungsnummer,
                       rpStil(rpKleinPt, true, rpGrau));
    // the order the invoice bills, in a small box with the accent rule before it
    if (!r.referenzAuftragsnummer.trimmed().isEmpty()) {
        Rahmen rahmen;
        rahmen.links = {2, rpGruen};
        zeilen << abstand(8)
               << Box {{text(u"Bezug: Auftrag "_s + r.referenzAuftragsnummer.trimmed(),
                             rpStil(rpKleinPt, true, rpGrau))},
                       QMarginsF(8, 4, 8, 4),
                       std::nullopt,
                       rahmen,
                       std::nullopt};
    }
    return Spalte {zeilen};
}

Block rpPositionen(const RechnungModel &r)
{
    if (r.positionen.isEmpty())
        return text(u"Keine Positionen."_s, rpStil(rpGrundPt, false, rpGrau));
    Tabelle t;
    t.spalten = {{Breite::festPt(30), Ausrichtung::links},
                 {Breite::anteilig(), Ausrichtung::links},
                 {Breite::festPt(48), Ausrichtung::rechts},
                 // wide enough for the longest unit in use, "pauschal", on one line
                 {Breite::festPt(56), Ausrichtung::links},
                 {Breite::festPt(70), Ausrichtung::rechts},
                 {Breite::festPt(76), Ausrichtung::rechts}};
    const TextStil kopf = rpStil(rpKleinPt, true, rpGrau);
    t.kopf = TabellenZeile {{{text(u"Pos"_s, kopf)},
                             {text(u"Bezeichnung"_s, kopf)},
                             {text(u"Menge"_s, kopf, Ausrichtung::rechts)},
                             {text(u"Einh."_s, kopf)},
                             {text(u"Einzel €"_s, kopf, Ausrichtung::rechts)},
                             {text(u"Summe €"_s, kopf, Ausrichtung::rechts)}},
                            rpKopfFuellung};
    t.kopfLinie = {0.8, rpLinie};
    t.zeilenLinie = {0.4, rpLinie};
    // headings belong to the lines around them, never a group of their own
    const auto istUeberschrift = [](const RechnungPosition &p) {
        return p.typ == RechnungPositionsTyp::ueberschrift;
    };
    std::optional<RechnungPositionsTyp> ersterTyp;
    bool mehrereTypen = false;
    for (const RechnungPosition &p : r.positionen) {
        if (istUeberschrift(p))
            continue;
        if (!ersterTyp)
            ersterTyp = p.typ;
        mehrereTypen = mehrereTypen || p.typ != *ersterTyp;
    }
    std::optional<RechnungPositionsTyp> gruppe;
    int nr = 0;
    for (const RechnungPosition &p : r.positionen) {
        if (istUeberschrift(p)) {
            QList<Block> bez {text(p.bezeichnung, rpStil(rpGrundPt, true))};
            if (!p.beschreibung.isEmpty())
                bez << text(p.beschreibung, rpStil(rpKleinPt, false, rpGrau));
            t.zeilen << TabellenZeile {{{}, bez, {}, {}, {}, {}}, std::nullopt};
            continue;
        }
        if (mehrereTypen && gruppe != p.typ) {
            gruppe = p.typ;
            t.zeilen << TabellenZeile {
                {{}, {text(bezeichnung(p.typ), rpStil(rpGrundPt, true))}, {}, {}, {}, {}},
                std::nullopt};
        }
        QList<Block> bez {text(p.bezeichnung, rpStil())};
        if (!p.beschreibung.isEmpty())
            bez << text(p.beschreibung, rpStil(rpKleinPt, false, rpGrau));
        t.zeilen << TabellenZeile {
            {{text(QString::number(++nr), rpStil())},
             bez,
             {text(rpMenge(p.menge), rpStil(), Ausrichtung::rechts)},
             {text(p.einheit, rpStil())},
             {text(
                 geld::formatiereOhneZeichen(p.einzelpreisInCent), rpStil(), Ausrichtung::rechts)},
             {text(geld::formatiereOhneZeichen(p.gesamtInCent), rpStil(), Ausrichtung::rechts)}},
            std::nullopt};
    }
    return t;
}

Block rpSummenZeile(const QString &links, const QString &rechts, const TextStil &stil)
{
    return Zeile {{{Breite::anteilig(), {}},
                   {Breite::festPt(190), {text(links, stil)}},
                   {Breite::festPt(90), {text(rechts, stil, Ausrichtung::rechts)}}}};
}

QList<Block> rpSummen(const RechnungModel &r)
{
    QList<Block> s;
    s << rpSummenZeile(u"Zwischensumme (netto)"_s, rpBetrag(rechnungsbetrag::netto(r)), rpStil());
    if (!r.kleinunternehmer && !r.reverseCharge)
        for (const rechnungsbetrag::SteuerTeil &t : rechnungsbetrag::steuerJeSatz(r)) {
            if (t.satz == 0.0) {
                s << rpSummenZeile(u"davon steuerfrei (0 %)"_s, rpBetrag(t.netto), rpStil());
                continue;
            }
            s << rpSummenZeile((rpIstKorrektur(r) ? u"MwSt "_s : u"zzgl. MwSt "_s)
                                   + rpProzent(t.satz) + u" % auf "_s + rpBetrag(t.netto),
                               rpBetrag(t.steuer),
                               rpStil());
        }
    const QString betragWort = r.belegArt == RechnungBelegart::gutschrift ? u"Gutschriftsbetrag"_s
        : r.belegArt == RechnungBelegart::storno                          ? u"Stornobetrag"_s
                                                                          : u"Rechnungsbetrag"_s;
    const QString bruttoText = betragWort
        + (r.reverseCharge          ? u" (§13b UStG)"_s
               : r.kleinunternehmer ? u" (§19 UStG)"_s
                                    : u" (brutto)"_s);
    s << abstand(3)
      << rpSummenZeile(
             bruttoText, rpBetrag(rechnungsbetrag::brutto(r)), rpStil(11, true, rpFarbe(r)));
    const qint64 bezahlt = rechnungsbetrag::bezahlt(r);
    const qint64 gutgeschrieben = rechnungsbetrag::gutgeschrieben(r);
    if ((bezahlt != 0 || gutgeschrieben != 0) && !rpIstKorrektur(r)) {
        if (bezahlt != 0)
            s << rpSummenZeile(u"Bereits bezahlt:"_s, rpBetrag(bezahlt), rpStil());
        if (gutgeschrieben != 0)
            s << rpSummenZeile(u"Gutgeschrieben:"_s, rpBetrag(gutgeschrieben), rpStil());
        s << rpSummenZeile(
            u"Noch offen:"_s, rpBetrag(rechnungsbetrag::offen(r)), rpStil(rpGrundPt, true));
    }
    return s;
}

QList<Block> rpHinweise(const RechnungModel &r)
{
    QStringList h;
    if (r.kleinunternehmer)
        h << u"Gemäß § 19 UStG wird keine Umsatzsteuer ausgewiesen."_s;
    if (r.reverseCharge)
        h << (r.istBauleistung
                  ? u"Steuerschuldnerschaft des Leistungsempfängers — Bauleistung nach § 13b Abs. 2 Nr. 4 UStG."_s
                  : u"Steuerschuldnerschaft des Leistungsempfängers (§ 13b UStG)."_s);
    if (r.bauleistungPrivat)
        h << u"Hinweis nach § 14 Abs. 4 Nr. 9 UStG: Der Leistungsempfänger ist verpflichtet, diese "
             "Rechnung 2 Jahre lang aufzubewahren (§ 14b Abs. 1 S. 5 UStG)."_s;
    if (r.belegArt == RechnungBelegart::anzahlung)
        h << u"Anzahlung auf noch zu erbringende Leistung. Die Steuer entsteht mit Vereinnahmung "
             u"des "
             "Entgelts (§ 13 Abs. 1 Nr. 1 Buchst. a Satz 4 UStG)."_s;
    if (r.belegArt == RechnungBelegart::schlussrechnung)
        h << u"Schlussrechnung — bereits geleistete Anzahlungen werden verrechnet (§ 14 Abs. 5 "
             u"S. 2 UStG)."_s;
    // an invoice up to 250 € may leave out what § 33 UStDV spares it, and says so
    if (rechnungsbetrag::istKleinbetrag(r))
        h << u"Kleinbetragsrechnung (§ 33 UStDV)."_s;
    for (const BelegNotiz &n : belegnotiz::fuer(r.kopfNotizen, BelegNotizZielgruppe::kundeRechnung))
        h << n.text;
    QList<Block> bloecke;
    for (const QString &t : h)
        bloecke << text(t, rpStil(rpKleinPt, false, rpGrau)) << abstand(2);
    return bloecke;
}

// What to pay and where; a cancellation invoice and a credit note ask for nothing.
QList<Block> rpZahlung(const RechnungModel &r, const Absender &a)
{
    QList<Block> b;
    if (rpIstKorrektur(r))
        return b;
    const qint64 offen = rechnungsbetrag::offen(r);
    if (offen <= 0) {
        if (r.bezahltAm)
            b << text(u"Vollständig bezahlt am "_s + datum::anzeige(r.bezahltAm->date()) + u"."_s,
                      rpStil(rpGrundPt, true, rpGruen));
        return b;
    }
    if (r.faelligAm)
        b << text(u"Bitte überweisen Sie den offenen Betrag bis zum "_s
                      + datum::anzeige(r.faelligAm->date()) + u"."_s,
                  rpStil());
    if (const auto frist = rechnungsbetrag::skontoFristAm(r);
        frist && rechnungsbetrag::skonto(r) > 0 && rechnungsbetrag::bezahlt(r) == 0)
        b << text(u"Bei Zahlung bis "_s + datum::anzeige(frist->date()) + u" gewähren wir "_s
                      + rpProzent(r.skontoProzent) + u" % Skonto ("_s
                      + rpBetrag(rechnungsbetrag::skonto(r)) + u") — Zahlbetrag dann "_s
                      + rpBetrag(rechnungsbetrag::bruttoMitSkonto(r)) + u"."_s,
                  rpStil());
    QStringList bank;
    if (!a.iban.isEmpty())
        bank << u"IBAN: "_s + a.iban;
    if (!a.bic.isEmpty())
        bank << u"BIC: "_s + a.bic;
    if (!bank.isEmpty())
        b << text(bank.join(u"  ·  "_s) + u"  ·  Verwendungszweck: "_s + r.nummer, rpStil());
    return b;
}

} // namespace

QString rechnungTitel(const RechnungModel &r)
{
    static constexpr std::array<QStringView, 5> titel {
        u"Rechnung", u"Stornorechnung", u"Gutschrift", u"Anzahlungsrechnung", u"Schlussrechnung"};
    return enumText<RechnungBelegart::schlussrechnung>(titel, r.belegArt, titel.front());
}

QString mahnstufenName(qint64 stufe)
{
    if (stufe <= 1)
        return u"Zahlungserinnerung"_s;
    return QString::number(stufe - 1) + u". Mahnung"_s;
}

BelegPapier<RechnungModel> rechnungPapier()
{
    BelegPapier<RechnungModel> p;
    p.aussehen = belegAussehen(BelegTyp::rechnung);
    // the invoice names its order in its own title block and prints its terms as what to pay
    // by when, from its own arithmetic
    p.teile = belegkopf::Teil::partner | belegkopf::Teil::texte;
    p.nummer = &RechnungModel::nummer;
    p.datum = [](const RechnungModel &r) { return r.erstelltAm.date(); };
    // a credit note is no invoice, so its recipient is none of an invoice either
    p.empfaenger = [](const RechnungModel &r) {
        return r.belegArt == RechnungBelegart::gutschrift ? u"EMPFÄNGER"_s : QString();
    };
    p.schluss = &rpSchluss;
    p.inhalt = [](const RechnungModel &r, const Absender &absender) {
        BelegInhalt inhalt;
        inhalt.titel = rpTitel(r);
        inhalt.positionen = rpPositionen(r);
        inhalt.summen = rpSummen(r);
        if (const QList<Block> hinweise = rpHinweise(r); !hinweise.isEmpty())
            inhalt.nachSummen << Spalte {hinweise};
        if (const QList<Block> zahlung = rpZahlung(r, absender); !zahlung.isEmpty())
            inhalt.nachSummen << Zusammenhalten {zahlung};
        inhalt.bankImFuss = !rpIstKorrektur(r);
        return inhalt;
    };
    return p;
}

Dokument mahnungDokument(const RechnungModel &r, const MahnungModel &m, const Absender &absender)
{
    BelegKopfDaten kopf = papier::kopf(rechnungPapier(), r);
    kopf.nummer = m.nummer;
    kopf.datum = m.datum.date();
    // The letter goes to the debtor about an invoice sent before; the invoice's own closing
    // ("… innerhalb der angegebenen Zahlungsfrist") would contradict the new deadline above it.
    kopf.empfaengerBeschriftung = u"EMPFÄNGER"_s;
    kopf.schlussText = mahnSchluss;
    const QString stufe = mahnstufenName(m.stufe);
    // A customer who paid part must not read that nothing came in.
    const bool teilweiseBezahlt = rechnungsbetrag::bezahlt(r) > 0;
    const QString einleitungText = m.stufe <= 1
        ? (teilweiseBezahlt
               ? u"vielen Dank für Ihre bisherige Zahlung. Leider ist die Rechnung noch nicht "
                 "vollständig beglichen. Bitte überweisen Sie den unten aufgeführten offenen "
                 "Betrag umgehend."_s
               : u"leider haben wir bislang keinen Zahlungseingang feststellen können. Bitte "
                 "überweisen Sie den unten aufgeführten Betrag umgehend."_s)
        : m.stufe == 2
        ? (teilweiseBezahlt
               ? u"trotz unserer Zahlungserinnerung ist die Rechnung bislang nur teilweise "
                 "beglichen. Wir bitten Sie nachdrücklich um Begleichung des offenen Betrags "
                 "inkl. Mahngebühr innerhalb der neuen Frist."_s
               : u"trotz unserer Zahlungserinnerung ist bei uns bislang kein Zahlungseingang "
                 "verzeichnet. Wir bitten Sie nachdrücklich um Begleichung des offenen Betrags "
                 "inkl. Mahngebühr innerhalb der neuen Frist."_s)
        : u"auch nach mehrmaliger Zahlungsaufforderung ist die Rechnung weiterhin offen. Wir "
          "fordern Sie letztmalig auf, den offenen Betrag inkl. aller bisherigen Mahngebühren zu "
          "begleichen. Andernfalls behalten wir uns weitere rechtliche Schritte vor."_s;
    kopf.einleitungsText = einleitungText;
    QString datumZeile = u"Datum: "_s + datum::anzeige(m.datum.date());
    if (m.faelligAm)
        datumZeile += u"   ·   Neue Frist: "_s + datum::anzeige(m.faelligAm->date());
    const QColor farbe = m.stufe <= 1 ? QColor(0xF3, 0x9C, 0x12) : rpRot;

    qint64 fruehereGebuehren = 0;
    for (const MahnungModel &x : r.mahnungen)
        if (x.id != m.id)
            fruehereGebuehren += x.gebuehrInCent;
    const qint64 offen = rechnungsbetrag::offen(r);
    QList<Block> uebersicht {
        text(u"Zahlungsübersicht"_s, rpStil(rpGrundPt, true, farbe)),
        abstand(6),
        rpSummenZeile(u"Rechnung "_s + r.nummer + u" vom "_s + datum::anzeige(r.erstelltAm.date()),
                      rpBetrag(rechnungsbetrag::brutto(r)),
                      rpStil())};
    if (r.faelligAm)
        uebersicht << text(u"Ursprüngliche Fälligkeit: "_s + datum::anzeige(r.faelligAm->date()),
                           rpStil(rpKleinPt, false, rpGrau));
    if (rechnungsbetrag::bezahlt(r) != 0)
        uebersicht << rpSummenZeile(
            u"Bisher bezahlt"_s, u"- "_s + rpBetrag(rechnungsbetrag::bezahlt(r)), rpStil());
    if (rechnungsbetrag::gutgeschrieben(r) != 0)
        uebersicht << rpSummenZeile(
            u"Gutgeschrieben"_s, u"- "_s + rpBetrag(rechnungsbetrag::gutgeschrieben(r)), rpStil());
    uebersicht << rpSummenZeile(u"Offener Rechnungsbetrag"_s, rpBetrag(offen), rpStil());
    if (fruehereGebuehren > 0)
        uebersicht << rpSummenZeile(
            u"Bisherige Mahngebühren"_s, u"+ "_s + rpBetrag(fruehereGebuehren), rpStil());
    if (m.gebuehrInCent > 0)
        uebersicht << rpSummenZeile(
            u"Mahngebühr "_s + stufe, u"+ "_s + rpBetrag(m.gebuehrInCent), rpStil());
    uebersicht << abstand(3)
               << rpSummenZeile(u"Gesamt zu zahlen"_s,
                                rpBetrag(offen + fruehereGebuehren + m.gebuehrInCent),
                                rpStil(rpGrundPt, true, farbe));
    Rahmen rahmen = Rahmen::ringsum(1, farbe);

    BelegInhalt inhalt;
    inhalt.titel =
        Spalte {{text(stufe + u' ' + m.nummer, rpStil(rpTitelPt, true, farbe)),
                 abstand(4),
                 text(datumZeile, rpStil(rpKleinPt, false, rpGrau)),
                 abstand(14),
                 Box {{text(stufe.toUpper(), rpStil(rpGrundPt, true, QColor(Qt::white)))},
                      QMarginsF(8, 4, 8, 4),
                      farbe,
                      {},
                      std::nullopt}}};
    inhalt.summen = {Box {uebersicht, QMarginsF(10, 8, 10, 8), std::nullopt, rahmen, std::nullopt}};
    QList<Block> frueher;
    for (const MahnungModel &x : r.mahnungen)
        if (x.id != m.id)
            frueher << text(u"› "_s + mahnstufenName(x.stufe) + u' ' + x.nummer + u" vom "_s
                                + datum::anzeige(x.datum.date()),
                            rpStil(rpKleinPt, false, rpGrau));
    if (!frueher.isEmpty())
        inhalt.nachSummen << Spalte {
            {text(u"Bisherige Mahnungen"_s, rpStil(rpKleinPt, true, rpGrau)), Spalte {frueher}}};
    QList<Block> zahlung;
    if (m.faelligAm)
        zahlung << text(u"Bitte überweisen Sie den ausstehenden Betrag bis spätestens "_s
                            + datum::anzeige(m.faelligAm->date()) + u"."_s,
                        rpStil());
    QStringList bank;
    if (!absender.iban.isEmpty())
        bank << u"IBAN: "_s + absender.iban;
    if (!absender.bic.isEmpty())
        bank << u"BIC: "_s + absender.bic;
    if (!bank.isEmpty())
        zahlung << text(bank.join(u"  ·  "_s) + u"  ·  Verwendungszweck: "_s + r.nummer, rpStil());
    if (!zahlung.isEmpty())
        inhalt.nachSummen << Zusammenhalten {zahlung};
    return belegDokument(kopf, absender, inhalt);
}

} // namespace pdf
