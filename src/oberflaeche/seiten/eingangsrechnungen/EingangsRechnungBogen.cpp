#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungBogen.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/EingangsBetraege.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// what a supplier's invoice is usually due in
constexpr int erbFaelligTage = 30;
constexpr qint64 erbVoll = 10000;

QString erbBetrag(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
}

QString erbDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

} // namespace

EingangsRechnungBogen::Eingaben EingangsRechnungBogen::Eingaben::aus(const EingangsRechnungModel &r)
{
    Eingaben e;
    e.reNr = r.lieferantenRechnungsnummer;
    e.netto = r.nettoSummeInCent != 0 ? erbBetrag(r.nettoSummeInCent) : QString();
    // a rate as it is (7,5 stays 7,5): rounded here it would be stored rounded on the next edit
    e.satz = zahl::anzeigeKurz(r.mehrwertsteuerProzent);
    e.brutto = r.bruttoSummeInCent != 0 ? erbBetrag(r.bruttoSummeInCent) : QString();
    e.skonto = r.skontoProzent > 0 ? zahl::anzeige(r.skontoProzent, 2) : QString();
    e.frist = r.skontoFristTage > 0 ? QString::number(r.skontoFristTage) : QString();
    e.pdfPfad = r.pdfPfad;
    e.notiz = r.interneNotiz;
    return e;
}

void EingangsRechnungBogen::Eingaben::texteIn(EingangsRechnungModel &r) const
{
    r.lieferantenRechnungsnummer = reNr.trimmed();
    r.pdfPfad = pdfPfad.trimmed();
    r.interneNotiz = notiz.trimmed();
}

void EingangsRechnungBogen::Eingaben::bruttoAusNetto(EingangsRechnungModel &r)
{
    const auto b = eingangsbetrag::ausNetto(netto, satz);
    if (const QString *f = std::get_if<QString>(&b)) {
        // a text that reads as no amount is refused, never taken as 0
        betragFehler = *f;
    } else {
        const auto &w = std::get<eingangsbetrag::Betraege>(b);
        betragFehler.clear();
        r.nettoSummeInCent = w.nettoInCent;
        r.mwstInCent = w.mwstInCent;
        r.bruttoSummeInCent = w.bruttoInCent;
        r.mehrwertsteuerProzent = double(w.satzBasispunkte) / 100.0;
        // an emptied net empties the gross too, so no discount is taken from a stale gross
        brutto = w.bruttoInCent > 0 ? erbBetrag(w.bruttoInCent) : QString();
    }
    skontoNeu(r);
}

void EingangsRechnungBogen::Eingaben::nettoAusBrutto(EingangsRechnungModel &r)
{
    const auto b = eingangsbetrag::ausBrutto(brutto, satz);
    if (const QString *f = std::get_if<QString>(&b)) {
        betragFehler = *f;
    } else {
        const auto &w = std::get<eingangsbetrag::Betraege>(b);
        betragFehler.clear();
        r.nettoSummeInCent = w.nettoInCent;
        r.mwstInCent = w.mwstInCent;
        r.bruttoSummeInCent = w.bruttoInCent;
        r.mehrwertsteuerProzent = double(w.satzBasispunkte) / 100.0;
        netto = erbBetrag(w.nettoInCent);
    }
    skontoNeu(r);
}

void EingangsRechnungBogen::Eingaben::skontoNeu(EingangsRechnungModel &r)
{
    const QString prozent = skonto.trimmed();
    const auto bp =
        prozent.isEmpty() ? std::optional<qint64>(0) : geld::liesProzentBasispunkte(prozent);
    if (!bp || *bp < 0 || *bp > erbVoll) {
        skontoFehler = u"Skonto: Bitte einen gültigen Prozentsatz eingeben (0 bis 100 %)."_s;
    } else {
        skontoFehler.clear();
        r.skontoProzent = double(*bp) / 100.0;
        r.skontoBetragInCent = eingangsbetrag::skontoBetrag(r.bruttoSummeInCent, *bp);
    }
    r.skontoFristTage = frist.trimmed().toLongLong();
    r.skontoFristAm = eingangsbetrag::skontoFristAm(r.rechnungsdatum, r.skontoFristTage);
}

EingangsRechnungBogen::EingangsRechnungBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen({u"eingangBogen"_s,
                       u"Eingangsrechnung bearbeiten"_s,
                       u"eingangBogenSchliessen"_s,
                       u"receipt_long"_s},
                      parent)
    , m_an(std::move(anbindung))
{
    Eingaben &e = m_an.eingaben;
    EingangsRechnungModel &r = m_an.kopie;
    // the time of day stays, so the deadline keeps its distance from the invoice
    Feld reDatum = datum(u"eingangReDatum"_s, u"Rechnungsdatum"_s, r.rechnungsdatum);
    reDatum.setzeDatum = [this, &r](const QDate &tag) {
        r.rechnungsdatum = QDateTime(tag, r.rechnungsdatum.time());
        m_an.eingaben.skontoNeu(r);
    };
    Feld leistung =
        datum(u"eingangLeistung"_s, u"Leistungsdatum (§14 UStG)"_s, r.leistungsdatum, [&r] {
            return r.rechnungsdatum.date();
        });
    leistung.notiz = u"Leer = entspricht Rechnungsdatum"_s;
    felder(
        karte(u"Rechnungsdaten"_s, u"receipt_long"_s),
        {zeile(
             u"eingangReNr"_s, u"Rechnungsnummer (Lieferant)"_s, &e.reNr, u"z.B. RE-2026-12345"_s),
         reDatum,
         datum(u"eingangEingangsdatum"_s, u"Eingangsdatum"_s, r.eingangsdatum).daneben(),
         leistung,
         datum(u"eingangFaellig"_s, u"Fällig am"_s, r.faelligAm, [&r] {
             return r.rechnungsdatum.date().addDays(erbFaelligTage);
         })});

    auto *betragKarte = karte(u"Beträge"_s, u"euro"_s);
    const QString geld = u"[0-9.,]*"_s;
    felder(betragKarte,
           {zeile(u"eingangNetto"_s, u"Netto €"_s, &e.netto, {}, geld),
            zeile(u"eingangSatz"_s, u"MwSt %"_s, &e.satz, {}, geld).daneben(),
            zeile(u"eingangBrutto"_s, u"Brutto €"_s, &e.brutto, {}, geld)});
    m_fehler = design::text(QString(), TextStil::hinweis, betragKarte);
    m_fehler->setObjectName(u"eingangBetragFehler"_s);
    m_fehler->setWordWrap(true);
    design::setzeTon(m_fehler, Ton::fehler);
    betragKarte->fuegeHinzu(m_fehler);

    auto *skontoKarte = karte(u"Skonto"_s, u"savings"_s);
    felder(skontoKarte,
           {zeile(u"eingangSkontoProzent"_s, u"Skonto %"_s, &e.skonto, {}, geld),
            zeile(u"eingangSkontoTage"_s, u"Frist (Tage)"_s, &e.frist, {}, u"[0-9]{0,4}"_s)
                .daneben()});
    m_skontoHinweis = new QWidget(skontoKarte);
    auto *hinweisReihe = new QHBoxLayout(m_skontoHinweis);
    hinweisReihe->setContentsMargins(0, 0, 0, 0);
    hinweisReihe->setSpacing(abstaende::normal);
    hinweisReihe->addWidget(design::symbolBild(u"lightbulb"_s, Ton::warnung, 18, m_skontoHinweis));
    m_skontoText = design::text(QString(), TextStil::hinweis, m_skontoHinweis);
    m_skontoText->setObjectName(u"eingangSkontoHinweis"_s);
    m_skontoText->setWordWrap(true);
    design::setzeTon(m_skontoText, Ton::warnung);
    hinweisReihe->addWidget(m_skontoText, 1);
    skontoKarte->fuegeHinzu(m_skontoHinweis);

    auto *anhang = karte(u"Status & Anhang"_s, u"attach_file"_s);
    m_status = new QComboBox;
    m_status->setObjectName(u"eingangStatusWahl"_s);
    design::radNurMitFokus(m_status);
    anhang->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_status, anhang));
    m_datei = design::primaerKnopf(QString(), anhang, u"attach_file"_s);
    m_datei->setObjectName(u"eingangDatei"_s);
    m_datei->setToolTip(u"PDF/XML wählen"_s);
    m_datei->setAccessibleName(u"PDF/XML wählen"_s);
    Feld pfad = zeile(u"eingangPdfPfad"_s,
                      u"PDF-Pfad (GoBD)"_s,
                      &e.pdfPfad,
                      u"Datei wählen oder Pfad eintippen"_s);
    pfad.knopf = m_datei;
    felder(anhang, {pfad, absatz(u"eingangNotiz"_s, u"Interne Notiz"_s, &e.notiz, {}, 3)});

    auto *fertigKnopf = design::primaerKnopf(u"Fertig"_s, anhang, u"check"_s, Ton::warnung);
    fertigKnopf->setObjectName(u"eingangFertig"_s);
    anhang->fuegeHinzu(fertigKnopf);

    connect(fertigKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_datei, &QPushButton::clicked, this, [this] {
        if (m_an.dateiWaehlen)
            m_an.dateiWaehlen();
    });
    connect(m_status, &QComboBox::activated, this, [this](int i) {
        if (m_fuellt)
            return;
        m_an.kopie.status = static_cast<EingangsRechnungStatus>(m_status->itemData(i).toInt());
        m_an.seiteNeu();
    });

    zeigeEingaben();
    zeige();
    fertig(parent);
}

void EingangsRechnungBogen::feldGeaendert(const QString &name)
{
    if (name == u"eingangNetto"_s || name == u"eingangSatz"_s)
        betraege(true);
    else if (name == u"eingangBrutto"_s)
        betraege(false);
    else if (name == u"eingangSkontoProzent"_s || name == u"eingangSkontoTage"_s)
        skonto();
    else
        m_an.seiteNeu();
    if (name == u"eingangReDatum"_s)
        zeigeFehler();
}

void EingangsRechnungBogen::betraege(bool ausNetto)
{
    Eingaben &e = m_an.eingaben;
    if (ausNetto) {
        e.bruttoAusNetto(m_an.kopie);
        zeigeFelder(true, u"eingangBrutto"_s);
    } else {
        e.nettoAusBrutto(m_an.kopie);
        zeigeFelder(true, u"eingangNetto"_s);
    }
    zeigeFehler();
    m_an.seiteNeu();
}

void EingangsRechnungBogen::skonto()
{
    m_an.eingaben.skontoNeu(m_an.kopie);
    zeigeFehler();
    m_an.seiteNeu();
}

void EingangsRechnungBogen::zeigeEingaben()
{
    zeigeFelder(true);
    zeigeFehler();
}

void EingangsRechnungBogen::zeigeFehler()
{
    const QString fehler = m_an.eingaben.fehler();
    m_fehler->setText(fehler);
    m_fehler->setVisible(!fehler.isEmpty());
}

void EingangsRechnungBogen::zeige()
{
    const EingangsRechnungModel &r = m_an.kopie;
    zeigeFelder(false);
    const bool hinweis = r.skontoFristAm && r.skontoBetragInCent >= 1;
    m_skontoHinweis->setVisible(hinweis);
    if (hinweis)
        m_skontoText->setText(u"Skonto ziehen bis "_s + erbDatum(*r.skontoFristAm) + u" — "_s
                              + erbBetrag(r.skontoBetragInCent) + u" € sparen."_s);

    const bool storniert = r.status == EingangsRechnungStatus::storniert;
    m_fuellt = true;
    m_status->clear();
    // "Storniert" is reached through the cancellation with its reason only
    for (EingangsRechnungStatus s : eingangsrechnung::alleStatus())
        if (s != EingangsRechnungStatus::storniert || r.status == s)
            m_status->addItem(bezeichnung(s), static_cast<int>(s));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(r.status)));
    m_fuellt = false;
    // a cancelled invoice is kept as it was booked: only its note may grow
    for (const char *name : {"eingangReNr",
                             "eingangNetto",
                             "eingangSatz",
                             "eingangBrutto",
                             "eingangSkontoProzent",
                             "eingangSkontoTage",
                             "eingangStatusWahl",
                             "eingangPdfPfad",
                             "eingangDatei",
                             "eingangReDatum",
                             "eingangEingangsdatum",
                             "eingangLeistung",
                             "eingangFaellig"})
        findChild<QWidget *>(QString::fromLatin1(name))->setEnabled(!storniert);
}
