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

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QDate lakErsterTag {2020, 1, 1};
const QDate lakLetzterTag {2099, 1, 1};
// what a quote is usually valid for, and when its delivery is usually proposed
constexpr int lakGueltigTage = 30;
constexpr int lakLieferTage = 14;
constexpr qint64 lakVoll = 10000;

// the amount fields show what the page writes: a decimal point; they read a comma as well
QString lakBetrag(qint64 cent)
{
    return geld::mitPunkt(cent);
}

// the record's date behind a date box, kept or optional; const or not as the record
template <typename M> auto lakOptionalDatum(M &a, const QString &feld) -> decltype(&a.gueltigBis)
{
    if (feld == u"laGueltigBis"_s)
        return &a.gueltigBis;
    if (feld == u"laLiefertermin"_s)
        return &a.lieferterminVorschlag;
    return nullptr;
}

template <typename M> auto lakDatum(M &a, const QString &feld) -> decltype(&a.angebotsdatum)
{
    if (feld == u"laAngebotsdatum"_s)
        return &a.angebotsdatum;
    if (feld == u"laEingangsdatum"_s)
        return &a.eingangsdatum;
    return nullptr;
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

    auto *daten = karte(u"Angebotsdaten"_s, u"description"_s);
    m_nummer = kopfbogen::feld(u"laNummer"_s, u"z.B. ANG-2026-12345"_s, {});
    daten->fuegeHinzu(kopfbogen::mitLabel(u"Angebotsnummer (Lieferant)"_s, m_nummer, daten));
    daten->fuegeHinzu(kopfbogen::reihe(datumZeile(u"laAngebotsdatum"_s, u"Angebotsdatum"_s, daten),
                                       datumZeile(u"laEingangsdatum"_s, u"Eingangsdatum"_s, daten),
                                       daten));
    daten->fuegeHinzu(
        kopfbogen::reihe(datumZeile(u"laGueltigBis"_s, u"Gültig bis"_s, daten),
                         datumZeile(u"laLiefertermin"_s, u"Liefertermin-Vorschlag"_s, daten),
                         daten));

    auto *betragKarte = karte(u"Beträge"_s, u"euro"_s);
    const QString geldMuster = u"[0-9.,]*"_s;
    m_netto = kopfbogen::feld(u"laNetto"_s, {}, geldMuster);
    m_satz = kopfbogen::feld(u"laSatz"_s, {}, geldMuster);
    m_brutto = kopfbogen::feld(u"laBrutto"_s, {}, geldMuster);
    betragKarte->fuegeHinzu(
        kopfbogen::reihe(kopfbogen::mitLabel(u"Netto €"_s, m_netto, betragKarte),
                         kopfbogen::mitLabel(u"MwSt %"_s, m_satz, betragKarte),
                         betragKarte));
    betragKarte->fuegeHinzu(kopfbogen::mitLabel(u"Brutto €"_s, m_brutto, betragKarte));
    m_fehler = design::text(QString(), TextStil::hinweis, betragKarte);
    m_fehler->setObjectName(u"laBetragFehler"_s);
    m_fehler->setWordWrap(true);
    design::setzeTon(m_fehler, Ton::fehler);
    betragKarte->fuegeHinzu(m_fehler);

    auto *konditionen = karte(u"Skonto & Konditionen"_s, u"sell"_s);
    m_skonto = kopfbogen::feld(u"laSkonto"_s, {}, geldMuster);
    m_frist = kopfbogen::feld(u"laFrist"_s, {}, u"[0-9]{0,4}"_s);
    konditionen->fuegeHinzu(
        kopfbogen::reihe(kopfbogen::mitLabel(u"Skonto %"_s, m_skonto, konditionen),
                         kopfbogen::mitLabel(u"Frist (Tage)"_s, m_frist, konditionen),
                         konditionen));
    m_incoterms = kopfbogen::feld(u"laIncoterms"_s, u"z.B. EXW, FCA, DAP …"_s, {});
    konditionen->fuegeHinzu(kopfbogen::mitLabel(u"Incoterms"_s, m_incoterms, konditionen));
    m_versand = kopfbogen::feld(u"laVersand"_s, u"z.B. Spedition, Paket, Selbstabholung"_s, {});
    konditionen->fuegeHinzu(kopfbogen::mitLabel(u"Versandart"_s, m_versand, konditionen));
    m_zahlung = new QPlainTextEdit;
    m_zahlung->setObjectName(u"laZahlung"_s);
    m_zahlung->setPlaceholderText(u"z.B. Netto 30 Tage"_s);
    m_zahlung->setTabChangesFocus(true);
    m_zahlung->setFixedHeight(m_zahlung->fontMetrics().lineSpacing() * 2 + 14);
    konditionen->fuegeHinzu(kopfbogen::mitLabel(u"Zahlungsbedingungen"_s, m_zahlung, konditionen));

    auto *status = karte(u"Status & Anhang"_s, u"flag"_s);
    m_status = new QComboBox;
    m_status->setObjectName(u"laStatusWahl"_s);
    status->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_status, status));
    m_pfad = kopfbogen::feld(u"laPdfPfad"_s, u"Datei wählen oder Pfad eintippen"_s, {});
    auto *datei = design::primaerKnopf(QString(), status, u"attach_file"_s);
    datei->setObjectName(u"laDatei"_s);
    datei->setToolTip(u"PDF/XML wählen"_s);
    datei->setAccessibleName(u"PDF/XML wählen"_s);
    auto *pfadReihe = new QWidget(status);
    auto *pfadLayout = new QHBoxLayout(pfadReihe);
    pfadLayout->setContentsMargins(0, 0, 0, 0);
    pfadLayout->addWidget(kopfbogen::mitLabel(u"PDF/XML-Pfad"_s, m_pfad, pfadReihe), 1);
    pfadLayout->addWidget(datei, 0, Qt::AlignBottom);
    status->fuegeHinzu(pfadReihe);
    m_notiz = new QPlainTextEdit;
    m_notiz->setObjectName(u"laNotiz"_s);
    m_notiz->setTabChangesFocus(true);
    m_notiz->setFixedHeight(m_notiz->fontMetrics().lineSpacing() * 3 + 14);
    status->fuegeHinzu(kopfbogen::mitLabel(u"Interne Notiz"_s, m_notiz, status));

    connect(datei, &QPushButton::clicked, this, [this] {
        if (m_an.dateiWaehlen)
            m_an.dateiWaehlen();
    });
    connect(m_netto, &QLineEdit::textEdited, this, [this] { betraege(true); });
    connect(m_satz, &QLineEdit::textEdited, this, [this] { betraege(true); });
    connect(m_brutto, &QLineEdit::textEdited, this, [this] {
        betraege(false);
        zeige();
    });
    connect(m_skonto, &QLineEdit::textEdited, this, [this] { skonto(); });
    connect(m_frist, &QLineEdit::textEdited, this, [this] { skonto(); });
    for (QLineEdit *e : {m_nummer, m_incoterms, m_versand, m_pfad})
        connect(e, &QLineEdit::textChanged, this, [this] { texteUebernehmen(); });
    for (QPlainTextEdit *e : {m_zahlung, m_notiz})
        connect(e, &QPlainTextEdit::textChanged, this, [this] { texteUebernehmen(); });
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

QWidget *
LieferantAngebotKopfBogen::datumZeile(const QString &name, const QString &label, QWidget *eltern)
{
    auto *knopf = design::konturKnopf(QString(), eltern, u"calendar_today"_s);
    knopf->setObjectName(name);
    m_daten.insert(name, knopf);
    auto *menue = new QMenu(knopf);
    auto *kalender = new QCalendarWidget(menue);
    kalender->setObjectName(u"laKalender"_s);
    kalender->setDateRange(lakErsterTag, lakLetzterTag);
    auto *eintrag = new QWidgetAction(menue);
    eintrag->setDefaultWidget(kalender);
    menue->addAction(eintrag);
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(kalender, signal, this, [this, menue, name](const QDate &tag) {
            menue->close();
            datumGewaehlt(name, tag);
        });
    connect(knopf, &QPushButton::clicked, this, [this, knopf, menue, kalender, name] {
        kalender->setSelectedDate(startDatum(m_an.kopie, name));
        menue->popup(knopf->mapToGlobal(QPoint(0, knopf->height())));
        kalender->setFocus();
    });
    return kopfbogen::mitLabel(label, knopf, eltern);
}

QDate LieferantAngebotKopfBogen::startDatum(const LieferantAngebotModel &kopie, const QString &feld)
{
    const LieferantAngebotModel &a = kopie;
    QDate tag;
    if (const QDateTime *d = lakDatum(a, feld))
        tag = d->date();
    else if (const std::optional<QDateTime> *d = lakOptionalDatum(a, feld); d && *d)
        tag = (*d)->date();
    else
        tag = kopie.angebotsdatum.date().addDays(feld == u"laGueltigBis"_s ? lakGueltigTage
                                                                           : lakLieferTage);
    return std::clamp(tag.isValid() ? tag : QDate::currentDate(), lakErsterTag, lakLetzterTag);
}

void LieferantAngebotKopfBogen::datumGewaehlt(const QString &feld, const QDate &tag)
{
    if (!tag.isValid() || tag < lakErsterTag || tag > lakLetzterTag)
        return;
    if (QDateTime *d = lakDatum(m_an.kopie, feld))
        *d = tag.startOfDay();
    else if (std::optional<QDateTime> *d = lakOptionalDatum(m_an.kopie, feld))
        *d = tag.startOfDay();
    m_an.seiteNeu();
    zeige();
}

void LieferantAngebotKopfBogen::betraege(bool ausNetto)
{
    Eingaben &e = m_an.eingaben;
    e.netto = m_netto->text();
    e.satz = m_satz->text();
    e.brutto = m_brutto->text();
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
            if (w.bruttoInCent > 0)
                m_brutto->setText(e.brutto = lakBetrag(w.bruttoInCent));
        } else {
            m_netto->setText(e.netto = lakBetrag(w.nettoInCent));
        }
    }
    zeigeFehler();
    m_an.seiteNeu();
}

void LieferantAngebotKopfBogen::skonto()
{
    Eingaben &e = m_an.eingaben;
    e.skonto = m_skonto->text();
    e.frist = m_frist->text();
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

void LieferantAngebotKopfBogen::texteUebernehmen()
{
    if (m_fuellt)
        return;
    Eingaben &e = m_an.eingaben;
    e.angebotsnummer = m_nummer->text();
    e.incoterms = m_incoterms->text();
    e.versandArt = m_versand->text();
    e.zahlungsbedingungen = m_zahlung->toPlainText();
    e.pdfPfad = m_pfad->text();
    e.interneNotiz = m_notiz->toPlainText();
    m_an.seiteNeu();
}

void LieferantAngebotKopfBogen::zeigeEingaben()
{
    const Eingaben &e = m_an.eingaben;
    m_fuellt = true;
    m_nummer->setText(e.angebotsnummer);
    m_netto->setText(e.netto);
    m_satz->setText(e.satz);
    m_brutto->setText(e.brutto);
    m_skonto->setText(e.skonto);
    m_frist->setText(e.frist);
    m_incoterms->setText(e.incoterms);
    m_versand->setText(e.versandArt);
    m_zahlung->setPlainText(e.zahlungsbedingungen);
    m_pfad->setText(e.pdfPfad);
    m_notiz->setPlainText(e.interneNotiz);
    zeigeFehler();
    m_fuellt = false;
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

    for (auto it = m_daten.cbegin(); it != m_daten.cend(); ++it) {
        std::optional<QDateTime> wert;
        if (const QDateTime *d = lakDatum(a, it.key()))
            wert = *d;
        else if (const std::optional<QDateTime> *d = lakOptionalDatum(a, it.key()))
            wert = *d;
        it.value()->setText(wert && wert->isValid() ? wert->date().toString(u"dd.MM.yyyy"_s)
                                                    : u"—"_s);
    }

    m_fuellt = true;
    m_status->clear();
    // "Abgelehnt" is reached through the rejection with its reason only
    for (LieferantAngebotStatus s : lieferantangebot::alleStatus())
        if (s != LieferantAngebotStatus::abgelehnt || a.status == s)
            m_status->addItem(bezeichnung(s), static_cast<int>(s));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(a.status)));
    m_fuellt = false;
}
