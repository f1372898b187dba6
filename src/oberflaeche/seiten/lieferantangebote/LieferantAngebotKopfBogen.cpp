#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotKopfBogen.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/EingangsBetraege.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 lakVoll = 10000;

// the amount fields show what the page writes: a decimal point; they read a comma as well
QString lakBetrag(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
}

// the typed texts that are the quote's fields as they stand
using LakText = QString LieferantAngebotKopfBogen::Eingaben::*;
using LakFeld = QString LieferantAngebotModel::*;
const std::array<std::pair<LakText, LakFeld>, 6> lakTexte {{
    {&LieferantAngebotKopfBogen::Eingaben::angebotsnummer,
     &LieferantAngebotModel::lieferantenAngebotsnummer},
    {&LieferantAngebotKopfBogen::Eingaben::incoterms, &LieferantAngebotModel::incoterms},
    {&LieferantAngebotKopfBogen::Eingaben::versandArt, &LieferantAngebotModel::versandArt},
    {&LieferantAngebotKopfBogen::Eingaben::zahlungsbedingungen,
     &LieferantAngebotModel::zahlungsbedingungen},
    {&LieferantAngebotKopfBogen::Eingaben::pdfPfad, &LieferantAngebotModel::pdfPfad},
    {&LieferantAngebotKopfBogen::Eingaben::interneNotiz, &LieferantAngebotModel::interneNotiz},
}};

} // namespace

LieferantAngebotKopfBogen::Eingaben
LieferantAngebotKopfBogen::Eingaben::aus(const LieferantAngebotModel &a)
{
    Eingaben e;
    for (const auto &[text, feld] : lakTexte)
        e.*text = a.*feld;
    e.netto = a.nettoSummeInCent ? lakBetrag(a.nettoSummeInCent) : QString();
    // as the rate reads, so 7,5 % is not shown as 8 and taken at the next net typed
    e.satz = zahl::anzeigeKurz(a.mehrwertsteuerProzent);
    e.brutto = a.bruttoSummeInCent ? lakBetrag(a.bruttoSummeInCent) : QString();
    e.skonto = a.skontoProzent > 0 ? zahl::anzeige(a.skontoProzent, 2) : QString();
    e.frist = a.skontoFristTage > 0 ? QString::number(a.skontoFristTage) : QString();
    return e;
}

void LieferantAngebotKopfBogen::Eingaben::texteIn(LieferantAngebotModel &a) const
{
    for (const auto &[text, feld] : lakTexte)
        a.*feld = (this->*text).trimmed();
}

LieferantAngebotKopfBogen::LieferantAngebotKopfBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen(
        {u"laKopfBogen"_s, u"Kopfdaten bearbeiten"_s, u"laKopfSchliessen"_s, u"work"_s}, parent)
    , m_an(std::move(anbindung))
{
    auto *projekt = karte(u"Projekt verknüpfen (optional)"_s, u"folder"_s);
    m_projekt = design::konturKnopf(QString(), projekt, u"folder"_s);
    m_projekt->setObjectName(u"laProjekt"_s);
    projekt->fuegeHinzu(m_projekt);
    connect(m_projekt, &QPushButton::clicked, this, [this] {
        if (!m_an.projekte)
            return;
        const QPointer<LieferantAngebotKopfBogen> bogen(this);
        zeigeProjektPicker(this, *m_an.projekte, [bogen](const std::optional<ProjektModel> &p) {
            if (!bogen || !p)
                return;
            bogen->m_an.kopie.projektId = p->id;
            bogen->m_an.seiteNeu();
            bogen->zeige();
        });
    });

    auto *anfrage = karte(u"Anfrage verknüpfen (optional)"_s, u"link"_s);
    m_anfrage = design::konturKnopf(QString(), anfrage, u"link"_s);
    m_anfrage->setObjectName(u"laAnfrage"_s);
    anfrage->fuegeHinzu(m_anfrage);
    connect(m_anfrage, &QPushButton::clicked, this, [this] {
        if (m_an.anfrageWaehlen)
            m_an.anfrageWaehlen();
    });

    Eingaben &e = m_an.eingaben;
    const QString geld = u"[0-9.,]*"_s;
    LieferantAngebotModel &a = m_an.kopie;
    // a quote usually holds for 30 days; its delivery is usually proposed two weeks after it
    const auto nach = [&a](int tage) {
        return [&a, tage] { return a.angebotsdatum.date().addDays(tage); };
    };
    felder(
        karte(u"Angebotsdaten"_s, u"description"_s),
        {zeile(u"laNummer"_s,
               u"Angebotsnummer (Lieferant)"_s,
               &e.angebotsnummer,
               u"z.B. ANG-2026-12345"_s),
         datum(u"laAngebotsdatum"_s, u"Angebotsdatum"_s, a.angebotsdatum),
         datum(u"laEingangsdatum"_s, u"Eingangsdatum"_s, a.eingangsdatum).daneben(),
         datum(u"laGueltigBis"_s, u"Gültig bis"_s, a.gueltigBis, nach(30)),
         datum(u"laLiefertermin"_s, u"Liefertermin-Vorschlag"_s, a.lieferterminVorschlag, nach(14))
             .daneben()});
    Karte *betragKarte = karte(u"Beträge"_s, u"euro"_s);
    felder(betragKarte,
           {zeile(u"laNetto"_s, u"Netto €"_s, &e.netto, {}, geld),
            zeile(u"laSatz"_s, u"MwSt %"_s, &e.satz, {}, geld).daneben(),
            zeile(u"laBrutto"_s, u"Brutto €"_s, &e.brutto, {}, geld)});
    m_fehler = design::text(QString(), TextStil::hinweis, betragKarte);
    m_fehler->setObjectName(u"laBetragFehler"_s);
    m_fehler->setWordWrap(true);
    design::setzeTon(m_fehler, Ton::fehler);
    betragKarte->fuegeHinzu(m_fehler);
    felder(karte(u"Skonto & Konditionen"_s, u"sell"_s),
           {zeile(u"laSkonto"_s, u"Skonto %"_s, &e.skonto, {}, geld),
            zeile(u"laFrist"_s, u"Frist (Tage)"_s, &e.frist, {}, u"[0-9]{0,4}"_s).daneben(),
            zeile(u"laIncoterms"_s, u"Incoterms"_s, &e.incoterms, u"z.B. EXW, FCA, DAP …"_s),
            zeile(u"laVersand"_s,
                  u"Versandart"_s,
                  &e.versandArt,
                  u"z.B. Spedition, Paket, Selbstabholung"_s),
            absatz(u"laZahlung"_s,
                   u"Zahlungsbedingungen"_s,
                   &e.zahlungsbedingungen,
                   u"z.B. Netto 30 Tage"_s)});

    auto *status = karte(u"Status & Anhang"_s, u"flag"_s);
    m_status = new QComboBox;
    m_status->setObjectName(u"laStatusWahl"_s);
    status->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_status, status));
    auto *datei = design::primaerKnopf(QString(), status, u"attach_file"_s);
    datei->setObjectName(u"laDatei"_s);
    datei->setToolTip(u"PDF/XML wählen"_s);
    datei->setAccessibleName(u"PDF/XML wählen"_s);
    Feld pfad =
        zeile(u"laPdfPfad"_s, u"PDF/XML-Pfad"_s, &e.pdfPfad, u"Datei wählen oder Pfad eintippen"_s);
    pfad.knopf = datei;
    felder(status, {pfad, absatz(u"laNotiz"_s, u"Interne Notiz"_s, &e.interneNotiz, {}, 3)});

    connect(datei, &QPushButton::clicked, this, [this] {
        if (m_an.dateiWaehlen)
            m_an.dateiWaehlen();
    });
    connect(m_status, &QComboBox::activated, this, [this](int i) {
        if (m_fuellt)
            return;
        m_an.kopie.status = static_cast<LieferantAngebotStatus>(m_status->itemData(i).toInt());
        m_an.seiteNeu();
        zeige();
    });

    zeigeEingaben();
    zeige();
    fertig(parent);
}

void LieferantAngebotKopfBogen::feldGeaendert(const QString &name)
{
    if (name == u"laNetto"_s || name == u"laSatz"_s) {
        betraege(true);
    } else if (name == u"laBrutto"_s) {
        betraege(false);
        zeige();
    } else if (name == u"laSkonto"_s || name == u"laFrist"_s) {
        skonto();
    } else {
        m_an.seiteNeu();
        if (findChild<QPushButton *>(name))
            zeige();
    }
}

void LieferantAngebotKopfBogen::betraege(bool ausNetto)
{
    Eingaben &e = m_an.eingaben;
    const auto b = ausNetto ? eingangsbetrag::ausNetto(e.netto, e.satz)
                            : eingangsbetrag::ausBrutto(e.brutto, e.satz);
    if (const QString *f = std::get_if<QString>(&b)) {
        // a text that reads as no amount is refused, never taken as 0: "1.234,5,6" would
        // otherwise store a quote of nothing without a word
        e.betragFehler = *f;
    } else {
        e.betragFehler.clear();
        const auto &w = std::get<eingangsbetrag::Betraege>(b);
        LieferantAngebotModel &a = m_an.kopie;
        a.nettoSummeInCent = w.nettoInCent;
        a.mwstInCent = w.mwstInCent;
        a.bruttoSummeInCent = w.bruttoInCent;
        if (ausNetto) {
            a.mehrwertsteuerProzent = double(w.satzBasispunkte) / 100.0;
            // an empty net leaves the gross as typed
            if (w.bruttoInCent > 0) {
                e.brutto = lakBetrag(w.bruttoInCent);
                zeigeFelder(true, u"laBrutto"_s);
            }
        } else {
            e.netto = lakBetrag(w.nettoInCent);
            zeigeFelder(true, u"laNetto"_s);
        }
    }
    zeigeFehler();
    m_an.seiteNeu();
}

void LieferantAngebotKopfBogen::skonto()
{
    Eingaben &e = m_an.eingaben;
    const QString prozent = e.skonto.trimmed();
    const auto bp =
        prozent.isEmpty() ? std::optional<qint64>(0) : geld::liesProzentBasispunkte(prozent);
    if (!bp || *bp < 0 || *bp > lakVoll) {
        e.skontoFehler = u"Skonto: Bitte einen gültigen Prozentsatz eingeben (0 bis 100 %)."_s;
    } else {
        e.skontoFehler.clear();
        m_an.kopie.skontoProzent = double(*bp) / 100.0;
    }
    m_an.kopie.skontoFristTage = e.frist.trimmed().toInt();
    zeigeFehler();
    m_an.seiteNeu();
}

void LieferantAngebotKopfBogen::zeigeEingaben()
{
    zeigeFelder(true);
    zeigeFehler();
}

void LieferantAngebotKopfBogen::zeigeFehler()
{
    const QString fehler = m_an.eingaben.fehler();
    m_fehler->setText(fehler);
    m_fehler->setVisible(!fehler.isEmpty());
}

void LieferantAngebotKopfBogen::zeige()
{
    LieferantAngebotModel &a = m_an.kopie;
    const ProjektModel *projekt = nullptr;
    if (m_an.projekte && !a.projektId.isEmpty())
        for (const ProjektModel &p : m_an.projekte->liste())
            if (p.id == a.projektId)
                projekt = &p;
    QString titel = projekt ? projekt->name : u"— kein Projekt verknüpft —"_s;
    if (projekt && !projekt->kundenname.isEmpty())
        titel += u"\n"_s + projekt->kundenname;
    m_projekt->setText(titel);
    m_projekt->setEnabled(m_an.projekte != nullptr);

    QString anfrage = a.anfrageNummer.isEmpty() ? u"— keine Anfrage verknüpft —"_s
                                                : u"Anfrage "_s + a.anfrageNummer;
    if (!a.positionen.isEmpty())
        anfrage += u"\n"_s + zahl::anzahl(a.positionen.size(), u"Position"_s, u"Positionen"_s)
            + u" übernommen"_s;
    m_anfrage->setText(anfrage);

    zeigeFelder(false);
    m_fuellt = true;
    m_status->clear();
    // "Abgelehnt" is reached through the rejection with its reason only
    for (LieferantAngebotStatus s : lieferantangebot::alleStatus())
        if (s != LieferantAngebotStatus::abgelehnt || a.status == s)
            m_status->addItem(bezeichnung(s), static_cast<int>(s));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(a.status)));
    m_fuellt = false;
}
