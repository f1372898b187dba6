#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungEditorSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/EingangsBetraege.h"
#include "logik/belege/EingangsRechnungImport.h"
#include "logik/erechnung/RechnungsXmlLeser.h"
#include "logik/erechnung/ZugferdPdf.h"
#include "models/belege/BestellungModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lager/BestellungListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QDate erLeer {2000, 1, 1};

QString erDatum(const QDateTime &d)
{
    return d.date().toString(u"dd.MM.yyyy"_s);
}

// "1190.00": the editor's amounts carry a decimal point
QString erBetrag(qint64 cent)
{
    return zahl::anzeige(geld::inEuro(cent), 2);
}

QDateEdit *erDatumsFeld(const QString &name, bool optional, QWidget *eltern)
{
    auto *e = new QDateEdit(eltern);
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat(u"dd.MM.yyyy"_s);
    e->setDateRange(optional ? erLeer : QDate(1990, 1, 1), QDate(2099, 1, 1));
    if (optional)
        e->setSpecialValueText(u"—"_s);
    return e;
}

QLineEdit *erZahlFeld(const QString &name, const QString &muster, QWidget *eltern)
{
    auto *e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), e));
    return e;
}

} // namespace

EingangsRechnungEditorSeite::EingangsRechnungEditorSeite(
    const EingangsRechnungSeitenDienste &dienste,
    const QString &id,
    Router *router,
    QWidget *parent)
    : SeitenRahmen({id.isEmpty() ? u"Neue Eingangsrechnung"_s : u"Eingangsrechnung"_s,
                    1500,
                    [router] {
                        if (router)
                            router->pop();
                    }},
                   parent)
    , m_dienste(dienste)
    , m_id(id)
    , m_router(router)
{
    setObjectName(u"eingangsRechnungEditorSeite"_s);
    setzeSymbol(u"move_to_inbox"_s, Ton::warnung);
    baue();
    if (m_id.isEmpty()) {
        initAusModell(EingangsRechnungModel::entwurf(QString(), m_dienste.uhr.jetzt()));
    } else {
        connect(&m_dienste.rechnungen, &EingangsRechnungListeNotifier::geaendert, this, [this] {
            versucheInit();
        });
        versucheInit();
    }
}

bool EingangsRechnungEditorSeite::darfBearbeiten() const
{
    return !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::rechnungen,
                                  m_id.isEmpty() ? Recht::anlegen : Recht::bearbeiten);
}

void EingangsRechnungEditorSeite::baue()
{
    m_laden = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_laden->setObjectName(u"eingangLaden"_s);
    inhalt()->addWidget(m_laden);
    m_koerper = new QWidget(this);
    m_koerper->hide();
    // A stored invoice is locked while it is edited; a new one is nobody else's until stored,
    // so it takes no lock of a made-up id.
    if (m_dienste.kollaboration && !m_id.isEmpty()) {
        m_guard =
            new LockGuard(*m_dienste.kollaboration, DokumentArt::eingangsrechnung, m_id, m_koerper);
        inhalt()->addWidget(new DokumentLockBanner(
            *m_dienste.kollaboration, DokumentArt::eingangsrechnung, m_id, m_guard));
    } else {
        inhalt()->addWidget(m_koerper);
    }
    auto *spalte = new QVBoxLayout(m_koerper);
    spalte->setContentsMargins(0, 0, 0, 0);

    m_statusKopf = new BelegStatusKopf(m_koerper);
    spalte->addWidget(m_statusKopf);

    auto *lieferantKarte = new Karte({u"Lieferant"_s, u"warehouse"_s}, m_koerper);
    m_lieferant = design::konturKnopf(QString(), lieferantKarte, u"add_business"_s);
    m_lieferant->setObjectName(u"eingangLieferant"_s);
    lieferantKarte->fuegeHinzu(m_lieferant);
    spalte->addWidget(lieferantKarte);

    auto *daten = new Karte({u"Rechnungsdaten"_s, u"receipt_long"_s}, m_koerper);
    auto *datenForm = new QFormLayout;
    m_reNr = new QLineEdit(daten);
    m_reNr->setObjectName(u"eingangReNr"_s);
    m_reNr->setPlaceholderText(u"z.B. RE-2026-12345"_s);
    m_reDatum = erDatumsFeld(u"eingangReDatum"_s, false, daten);
    m_eingangDatum = erDatumsFeld(u"eingangEingangsdatum"_s, false, daten);
    m_leistung = erDatumsFeld(u"eingangLeistung"_s, true, daten);
    m_faellig = erDatumsFeld(u"eingangFaellig"_s, true, daten);
    datenForm->addRow(u"Rechnungsnummer (Lieferant)"_s, m_reNr);
    datenForm->addRow(u"Rechnungsdatum"_s, m_reDatum);
    datenForm->addRow(u"Eingangsdatum"_s, m_eingangDatum);
    datenForm->addRow(u"Leistungsdatum (§14 UStG)"_s, m_leistung);
    datenForm->addRow(u"Fällig am"_s, m_faellig);
    daten->spalte()->addLayout(datenForm);
    daten->fuegeHinzu(
        design::text(u"Leistungsdatum leer = entspricht Rechnungsdatum"_s, TextStil::klein, daten));
    spalte->addWidget(daten);

    auto *betraege = new Karte({u"Beträge"_s, u"euro"_s}, m_koerper);
    auto *betragForm = new QFormLayout;
    m_netto = erZahlFeld(u"eingangNetto"_s, u"[0-9.,]*"_s, betraege);
    m_satz = erZahlFeld(u"eingangSatz"_s, u"[0-9.,]*"_s, betraege);
    m_brutto = erZahlFeld(u"eingangBrutto"_s, u"[0-9.,]*"_s, betraege);
    betragForm->addRow(u"Netto €"_s, m_netto);
    betragForm->addRow(u"MwSt %"_s, m_satz);
    betragForm->addRow(u"Brutto €"_s, m_brutto);
    betraege->spalte()->addLayout(betragForm);
    m_fehler = design::text(QString(), TextStil::hinweis, betraege);
    m_fehler->setObjectName(u"eingangBetragFehler"_s);
    design::setzeTon(m_fehler, Ton::fehler);
    m_fehler->hide();
    betraege->fuegeHinzu(m_fehler);
    spalte->addWidget(betraege);

    auto *skonto = new Karte({u"Skonto"_s, u"savings"_s}, m_koerper);
    auto *skontoForm = new QFormLayout;
    m_skontoProzent = erZahlFeld(u"eingangSkontoProzent"_s, u"[0-9.,]*"_s, skonto);
    m_skontoTage = erZahlFeld(u"eingangSkontoTage"_s, u"[0-9]{0,4}"_s, skonto);
    skontoForm->addRow(u"Skonto %"_s, m_skontoProzent);
    skontoForm->addRow(u"Frist (Tage)"_s, m_skontoTage);
    skonto->spalte()->addLayout(skontoForm);
    m_skontoHinweis = design::text(QString(), TextStil::hinweis, skonto);
    m_skontoHinweis->setObjectName(u"eingangSkontoHinweis"_s);
    design::setzeTon(m_skontoHinweis, Ton::warnung);
    skonto->fuegeHinzu(m_skontoHinweis);
    spalte->addWidget(skonto);

    auto *anhang = new Karte({u"Status & Anhang"_s, u"attach_file"_s}, m_koerper);
    auto *anhangForm = new QFormLayout;
    m_statusWahl = new QComboBox(anhang);
    m_statusWahl->setObjectName(u"eingangStatusWahl"_s);
    m_pdfPfad = new QLineEdit(anhang);
    m_pdfPfad->setObjectName(u"eingangPdfPfad"_s);
    m_pdfPfad->setPlaceholderText(u"Datei wählen oder Pfad eintippen"_s);
    auto *datei = design::konturKnopf(u"PDF/XML wählen"_s, anhang, u"attach_file"_s);
    datei->setObjectName(u"eingangDatei"_s);
    auto *pfadReihe = new QHBoxLayout;
    pfadReihe->addWidget(m_pdfPfad, 1);
    pfadReihe->addWidget(datei);
    m_notiz = new QPlainTextEdit(anhang);
    m_notiz->setObjectName(u"eingangNotiz"_s);
    m_notiz->setFixedHeight(m_notiz->fontMetrics().lineSpacing() * 4 + 12);
    anhangForm->addRow(u"Status"_s, m_statusWahl);
    anhangForm->addRow(u"PDF-Pfad (GoBD)"_s, pfadReihe);
    anhangForm->addRow(u"Interne Notiz"_s, m_notiz);
    anhang->spalte()->addLayout(anhangForm);
    spalte->addWidget(anhang);

    m_projekt = design::konturKnopf(QString(), m_koerper, u"folder"_s);
    m_projekt->setObjectName(u"eingangProjekt"_s);
    spalte->addWidget(m_projekt);
    m_bestellung = design::konturKnopf(QString(), m_koerper, u"link"_s);
    m_bestellung->setObjectName(u"eingangBestellung"_s);
    spalte->addWidget(m_bestellung);

    m_summen = design::text(QString(), TextStil::koerper, m_koerper);
    m_summen->setObjectName(u"eingangSummen"_s);
    spalte->addWidget(m_summen);

    if (!m_id.isEmpty())
        fuegeAktionHinzu(belegfluss::anzeigenKnopf(this, m_router, u"eingangsrechnung"_s, m_id));
    m_storno = design::konturKnopf(u"Stornieren …"_s, this, u"block"_s);
    m_storno->setObjectName(u"eingangStornieren"_s);
    fuegeAktionHinzu(m_storno);
    m_speichern = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    m_speichern->setObjectName(u"eingangSpeichern"_s);
    fuegeAktionHinzu(m_speichern);
    m_speichern->hide();
    m_storno->hide();

    m_reDatum->installEventFilter(this);
    m_eingangDatum->installEventFilter(this);
    m_leistung->installEventFilter(this);
    m_faellig->installEventFilter(this);
    connect(m_lieferant, &QPushButton::clicked, this, [this] { lieferantWaehlen(); });
    connect(m_bestellung, &QPushButton::clicked, this, [this] { bestellungWaehlen(); });
    connect(m_projekt, &QPushButton::clicked, this, [this] { projektWaehlen(); });
    connect(datei, &QPushButton::clicked, this, [this] { dateiWaehlen(); });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(m_storno, &QPushButton::clicked, this, [this] { stornieren(); });
    connect(m_netto, &QLineEdit::textEdited, this, [this] { bruttoAusNetto(); });
    connect(m_satz, &QLineEdit::textEdited, this, [this] { bruttoAusNetto(); });
    connect(m_brutto, &QLineEdit::textEdited, this, [this] { nettoAusBrutto(); });
    connect(m_skontoProzent, &QLineEdit::textEdited, this, [this] { skontoNeu(); });
    connect(m_skontoTage, &QLineEdit::textEdited, this, [this] { skontoNeu(); });
    connect(m_reDatum, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (m_fuellt || !m_kopie)
            return;
        m_kopie->rechnungsdatum = QDateTime(d, m_kopie->rechnungsdatum.time());
        skontoNeu();
    });
    const auto datum = [this](QDateEdit *feld, auto setze) {
        connect(feld, &QDateEdit::dateChanged, this, [this, setze](const QDate &d) {
            if (m_fuellt || !m_kopie)
                return;
            setze(*m_kopie, d);
            zeigeKopie();
        });
    };
    datum(m_eingangDatum,
          [](EingangsRechnungModel &r, const QDate &d) { r.eingangsdatum = d.startOfDay(); });
    datum(m_leistung, [](EingangsRechnungModel &r, const QDate &d) {
        r.leistungsdatum = d <= erLeer ? std::nullopt : std::optional(d.startOfDay());
    });
    datum(m_faellig, [](EingangsRechnungModel &r, const QDate &d) {
        r.faelligAm = d <= erLeer ? std::nullopt : std::optional(d.startOfDay());
    });
    connect(m_statusWahl, &QComboBox::activated, this, [this](int i) {
        if (!m_kopie || m_fuellt)
            return;
        m_kopie->status = static_cast<EingangsRechnungStatus>(m_statusWahl->itemData(i).toInt());
        zeigeKopie();
    });
}

void EingangsRechnungEditorSeite::versucheInit()
{
    if (m_kopie)
        return;
    if (const auto r = m_dienste.rechnungen.finde(m_id))
        initAusModell(*r);
}

void EingangsRechnungEditorSeite::initAusModell(const EingangsRechnungModel &r)
{
    m_kopie = r;
    m_laden->hide();
    m_koerper->show();
    felderAusKopie();
    m_speichern->setVisible(darfBearbeiten());
}

void EingangsRechnungEditorSeite::felderAusKopie()
{
    const EingangsRechnungModel &r = *m_kopie;
    m_fuellt = true;
    m_reNr->setText(r.lieferantenRechnungsnummer);
    m_reDatum->setDate(r.rechnungsdatum.date());
    m_eingangDatum->setDate(r.eingangsdatum.date());
    m_leistung->setDate(r.leistungsdatum ? r.leistungsdatum->date() : erLeer);
    m_faellig->setDate(r.faelligAm ? r.faelligAm->date() : erLeer);
    m_netto->setText(r.nettoSummeInCent != 0 ? erBetrag(r.nettoSummeInCent) : QString());
    // a rate as it is (7,5 stays 7,5): rounded here it would be stored rounded on the next edit
    m_satz->setText(zahl::anzeigeKurz(r.mehrwertsteuerProzent));
    m_brutto->setText(r.bruttoSummeInCent != 0 ? erBetrag(r.bruttoSummeInCent) : QString());
    m_skontoProzent->setText(r.skontoProzent > 0 ? zahl::anzeige(r.skontoProzent, 2) : QString());
    m_skontoTage->setText(r.skontoFristTage > 0 ? QString::number(r.skontoFristTage) : QString());
    m_pdfPfad->setText(r.pdfPfad);
    m_notiz->setPlainText(r.interneNotiz);
    // "Storniert" is reached through the cancellation with its reason only
    m_statusWahl->clear();
    for (EingangsRechnungStatus s : eingangsrechnung::alleStatus())
        if (s != EingangsRechnungStatus::storniert || r.status == s)
            m_statusWahl->addItem(bezeichnung(s), static_cast<int>(s));
    m_statusWahl->setCurrentIndex(m_statusWahl->findData(static_cast<int>(r.status)));
    m_fuellt = false;
    zeigeKopie();
}

void EingangsRechnungEditorSeite::zeigeKopie()
{
    if (!m_kopie)
        return;
    const EingangsRechnungModel &r = *m_kopie;
    const bool storniert = r.status == EingangsRechnungStatus::storniert;
    QStringList info;
    if (!r.lieferantenRechnungsnummer.isEmpty())
        info << u"Lieferant-Nr: "_s + r.lieferantenRechnungsnummer;
    if (r.faelligAm)
        info << u"Fällig: "_s + erDatum(*r.faelligAm);
    if (r.skontoFristAm && r.skontoBetragInCent > 0)
        info << u"Skonto bis "_s + erDatum(*r.skontoFristAm) + u" ("_s
                + erBetrag(r.skontoBetragInCent) + u" €)"_s;
    // the bar above names the kind and the number; a narrow window keeps its room for the state
    setzeUntertitel(r.nummer);
    m_statusKopf->setze(
        {QString(),
         QString(),
         bezeichnung(r.status),
         eingangsrechnungseiten::ton(r.status),
         info,
         r.bruttoSummeInCent > 0 ? erBetrag(r.bruttoSummeInCent) + u" € Brutto"_s : QString(),
         QString(),
         eingangsrechnungseiten::symbol(r.status)});
    m_statusKopf->setzeUeberBetrag(
        r.eingangsdatum.isValid() ? u"Eingang "_s + erDatum(r.eingangsdatum) : QString());

    if (r.lieferantenname.isEmpty()) {
        m_lieferant->setText(u"Lieferant auswählen …"_s);
    } else {
        QStringList zeilen {r.lieferantenname};
        if (const QString anschrift =
                partner::anschriftUnterNamen(r.lieferantenAdresse, r.lieferantenname);
            !anschrift.isEmpty())
            zeilen << anschrift;
        if (!r.lieferantenKundennummer.isEmpty())
            zeilen << u"Kd-Nr "_s + r.lieferantenKundennummer;
        if (!r.lieferantenUstId.isEmpty())
            zeilen << u"USt-Id "_s + r.lieferantenUstId;
        if (r.lieferantId.isEmpty())
            zeilen << u"ohne Lieferanten-Stamm — bitte einen Lieferanten auswählen"_s;
        m_lieferant->setText(zeilen.join(u"\n"_s));
    }
    QString bestellung = u"Bestellung (optional): "_s
        + (r.bestellungNummer.isEmpty() ? u"— keine Bestellung verknüpft —"_s
                                        : u"Bestellung "_s + r.bestellungNummer);
    if (!r.bestellLieferungIds.isEmpty())
        bestellung += u" · "_s
            + zahl::anzahl(r.bestellLieferungIds.size(), u"Lieferung"_s, u"Lieferungen"_s)
            + u" zugeordnet"_s;
    m_bestellung->setText(bestellung);
    QString projekt = u"Projekt (optional)\n— kein Projekt verknüpft —"_s;
    if (!r.projektId.isEmpty() && m_dienste.projekte)
        for (const ProjektModel &p : m_dienste.projekte->liste())
            if (p.id == r.projektId)
                projekt = u"Projekt (optional)\n"_s + p.name
                    + (p.kundenname.isEmpty() ? QString() : u"\n"_s + p.kundenname);
    m_projekt->setText(projekt);

    m_skontoHinweis->setVisible(r.skontoFristAm && r.skontoBetragInCent >= 1);
    if (r.skontoFristAm)
        m_skontoHinweis->setText(u"Skonto ziehen bis "_s + erDatum(*r.skontoFristAm) + u" — "_s
                                 + erBetrag(r.skontoBetragInCent) + u" € sparen."_s);
    QStringList summen {u"Netto: "_s + erBetrag(r.nettoSummeInCent) + u" €"_s,
                        u"MwSt "_s + zahl::anzeigeKurz(r.mehrwertsteuerProzent) + u" %: "_s
                            + erBetrag(r.mwstInCent) + u" €"_s};
    if (r.skontoBetragInCent >= 1)
        summen << u"Skonto "_s + zahl::anzeige(r.skontoProzent, 2) + u" %: - "_s
                + erBetrag(r.skontoBetragInCent) + u" €"_s;
    summen << u"Brutto: "_s + erBetrag(r.bruttoSummeInCent) + u" €"_s;
    m_summen->setText(summen.join(u"   ·   "_s));
    m_storno->setVisible(!m_id.isEmpty() && darfBearbeiten()
                         && r.status != EingangsRechnungStatus::entwurf
                         && eingangsrechnungliste::darfStorniertWerden(r.status));
    // a cancelled invoice is kept as it was booked: only its note may grow
    for (QWidget *w : std::initializer_list<QWidget *> {m_lieferant,
                                                        m_reNr,
                                                        m_reDatum,
                                                        m_eingangDatum,
                                                        m_leistung,
                                                        m_faellig,
                                                        m_netto,
                                                        m_satz,
                                                        m_brutto,
                                                        m_skontoProzent,
                                                        m_skontoTage,
                                                        m_statusWahl,
                                                        m_pdfPfad,
                                                        m_bestellung})
        w->setEnabled(!storniert);
}

void EingangsRechnungEditorSeite::bruttoAusNetto()
{
    if (!m_kopie)
        return;
    const auto b = eingangsbetrag::ausNetto(m_netto->text(), m_satz->text());
    if (const QString *f = std::get_if<QString>(&b)) {
        m_betragFehler = *f;
    } else {
        const auto &w = std::get<eingangsbetrag::Betraege>(b);
        m_betragFehler.clear();
        m_kopie->nettoSummeInCent = w.nettoInCent;
        m_kopie->mwstInCent = w.mwstInCent;
        m_kopie->bruttoSummeInCent = w.bruttoInCent;
        m_kopie->mehrwertsteuerProzent = double(w.satzBasispunkte) / 100.0;
        // an emptied net empties the gross too, so no discount is taken from a stale gross
        m_brutto->setText(w.bruttoInCent > 0 ? erBetrag(w.bruttoInCent) : QString());
    }
    skontoNeu();
}

void EingangsRechnungEditorSeite::nettoAusBrutto()
{
    if (!m_kopie)
        return;
    const auto b = eingangsbetrag::ausBrutto(m_brutto->text(), m_satz->text());
    if (const QString *f = std::get_if<QString>(&b)) {
        m_betragFehler = *f;
    } else {
        const auto &w = std::get<eingangsbetrag::Betraege>(b);
        m_betragFehler.clear();
        m_kopie->nettoSummeInCent = w.nettoInCent;
        m_kopie->mwstInCent = w.mwstInCent;
        m_kopie->bruttoSummeInCent = w.bruttoInCent;
        m_kopie->mehrwertsteuerProzent = double(w.satzBasispunkte) / 100.0;
        m_netto->setText(erBetrag(w.nettoInCent));
    }
    skontoNeu();
}

void EingangsRechnungEditorSeite::skontoNeu()
{
    if (!m_kopie)
        return;
    EingangsRechnungModel &r = *m_kopie;
    const QString prozentText = m_skontoProzent->text().trimmed();
    const auto bp = prozentText.isEmpty() ? std::optional<qint64>(0)
                                          : geld::liesProzentBasispunkte(prozentText);
    QString fehler = m_betragFehler;
    if (!bp || *bp < 0 || *bp > 10000) {
        if (fehler.isEmpty())
            fehler = u"Skonto: Bitte einen gültigen Prozentsatz eingeben (0 bis 100 %)."_s;
    } else {
        r.skontoProzent = double(*bp) / 100.0;
        r.skontoBetragInCent = eingangsbetrag::skontoBetrag(r.bruttoSummeInCent, *bp);
    }
    r.skontoFristTage = m_skontoTage->text().trimmed().toLongLong();
    r.skontoFristAm = eingangsbetrag::skontoFristAm(r.rechnungsdatum, r.skontoFristTage);
    m_fehler->setText(fehler);
    m_fehler->setVisible(!fehler.isEmpty());
    zeigeKopie();
}

void EingangsRechnungEditorSeite::lieferantWaehlen()
{
    if (!m_kopie || !m_dienste.lieferanten)
        return;
    auto *picker = new LieferantenPickerDialog(m_dienste.lieferanten->aktive(), window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker,
            &LieferantenPickerDialog::gewaehlt,
            this,
            [this](const LieferantenAuswahlErgebnis &e) {
                if (!m_kopie)
                    return;
                EingangsRechnungModel &r = *m_kopie;
                r.lieferantId = e.lieferantId.value_or(QString());
                r.lieferantenname = e.name;
                r.lieferantenAdresse = QString(e.adresse).replace(u'\n', u", "_s);
                r.lieferantenKundennummer = e.kundennummer;
                r.lieferantenUstId = e.umsatzsteuerId;
                r.lieferantenKreditorenkonto = e.datevKreditorenkonto;
                if (e.skontoProzent > 0)
                    m_skontoProzent->setText(zahl::anzeige(e.skontoProzent, 2));
                if (e.skontoFristTage > 0)
                    m_skontoTage->setText(QString::number(e.skontoFristTage));
                skontoNeu();
            });
    picker->open();
}

void EingangsRechnungEditorSeite::bestellungWaehlen()
{
    if (!m_kopie)
        return;
    QList<BestellungModel> bestellungen;
    if (m_dienste.bestellungen)
        for (const BestellungModel &b : m_dienste.bestellungen->liste())
            if (m_kopie->lieferantId.isEmpty() || b.lieferantId == m_kopie->lieferantId)
                bestellungen << b;
    if (bestellungen.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               m_kopie->lieferantId.isEmpty()
                                   ? u"Keine Bestellungen vorhanden."_s
                                   : u"Keine Bestellungen für diesen Lieferanten vorhanden."_s,
                               Hinweisleiste::Art::info);
        return;
    }
    std::stable_sort(bestellungen.begin(), bestellungen.end(), [](const auto &a, const auto &b) {
        return a.datum > b.datum;
    });
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(u"eingangBestellungDialog"_s);
    d->setWindowTitle(u"Bestellung verknüpfen"_s);
    d->resize(480, 480);
    auto *l = new QVBoxLayout(d);
    auto *liste = new QListWidget(d);
    liste->setObjectName(u"eingangBestellungListe"_s);
    for (const BestellungModel &b : bestellungen)
        liste->addItem(b.nummer + u" — "_s + b.lieferantenname + u"\n"_s + erDatum(b.datum)
                       + u" · "_s + QString::number(b.anzahlPositionen()) + u" Pos. · "_s
                       + erBetrag(b.nettoSummeInCent()) + u" €"_s);
    l->addWidget(liste);
    auto *knoepfe = new QDialogButtonBox(d);
    auto *entfernen = knoepfe->addButton(u"Verknüpfung entfernen"_s, QDialogButtonBox::ResetRole);
    entfernen->setObjectName(u"eingangBestellungEntfernen"_s);
    knoepfe->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);
    connect(
        liste, &QListWidget::itemClicked, d, [this, d, liste, bestellungen](QListWidgetItem *item) {
            const int gewaehlt = liste->row(item);
            d->accept();
            if (!m_kopie || gewaehlt < 0 || gewaehlt >= bestellungen.size())
                return;
            EingangsRechnungModel &r = *m_kopie;
            const BestellungModel &b = bestellungen[gewaehlt];
            r.bestellungId = b.id;
            r.bestellungNummer = b.nummer;
            // the receipts this invoice bills
            r.bestellLieferungIds.clear();
            for (const BestellLieferungModel &lieferung : b.lieferungen)
                r.bestellLieferungIds << lieferung.id;
            if (r.lieferantId.isEmpty())
                r.lieferantId = b.lieferantId;
            if (r.lieferantenname.isEmpty())
                r.lieferantenname = b.lieferantenname;
            zeigeKopie();
        });
    connect(entfernen, &QPushButton::clicked, d, [this, d] {
        d->accept();
        if (!m_kopie)
            return;
        m_kopie->bestellungId.clear();
        m_kopie->bestellungNummer.clear();
        m_kopie->bestellLieferungIds.clear();
        zeigeKopie();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, d, &QDialog::reject);
    d->open();
}

void EingangsRechnungEditorSeite::dateiWaehlen()
{
    if (!m_dienste.dateiWaehlen)
        return;
    const QString pfad = m_dienste.dateiWaehlen(window(), u"Eingangsrechnung-PDF/XML wählen"_s);
    if (!pfad.isEmpty())
        dateiUebernehmen(pfad);
}

void EingangsRechnungEditorSeite::dateiUebernehmen(const QString &pfad)
{
    if (!m_kopie || pfad.isEmpty())
        return;
    const bool xml = pfad.toLower().endsWith(u".xml"_s);
    m_pdfPfad->setText(pfad);
    m_kopie->pdfPfad = pfad;
    if (xml)
        m_kopie->xmlPfad = pfad;
    if (!xml && !pfad.toLower().endsWith(u".pdf"_s)) {
        zeigeKopie();
        return;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        if (xml)
            Hinweisleiste::zeigeIn(this,
                                   u"XRechnung-Datei konnte nicht gelesen werden: "_s
                                       + datei.errorString(),
                                   Hinweisleiste::Art::fehler);
        else
            zeigeKopie();
        return;
    }
    const QByteArray inhalt = datei.readAll();
    if (xml) {
        inhaltUebernehmen(inhalt, u"XRechnung"_s);
        return;
    }
    // A PDF with an embedded invoice (ZUGFeRD, Factur-X) is read like its XML; an ordinary one
    // is only the archive copy.
    const std::optional<QByteArray> eingebettet =
        erechnung::koenntZugferdSein(inhalt) ? erechnung::extrahiere(inhalt) : std::nullopt;
    if (!eingebettet) {
        zeigeKopie();
        return;
    }
    inhaltUebernehmen(*eingebettet, u"ZUGFeRD-PDF"_s);
}

void EingangsRechnungEditorSeite::inhaltUebernehmen(const QByteArray &xml, const QString &quelle)
{
    if (!m_kopie)
        return;
    const erechnung::ImportErgebnis ergebnis = erechnung::ausXml(xml);
    if (!ergebnis.fehler.isEmpty()) {
        zeigeKopie();
        Hinweisleiste::zeigeIn(this,
                               u"Keine gültige "_s + quelle + u": "_s + ergebnis.fehler,
                               Hinweisleiste::Art::fehler);
        return;
    }
    // what the user typed counts as entered: the file fills only what is still empty
    m_kopie->lieferantenRechnungsnummer = m_reNr->text().trimmed();
    m_kopie->interneNotiz = m_notiz->toPlainText().trimmed();
    const QList<LieferantModel> lieferanten =
        m_dienste.lieferanten ? m_dienste.lieferanten->liste() : QList<LieferantModel> {};
    const eingangsimport::Uebernahme u =
        eingangsimport::uebernimm(*m_kopie, ergebnis, lieferanten, quelle);
    m_kopie = u.rechnung;
    m_betragFehler.clear();
    m_fehler->hide();
    felderAusKopie();
    Hinweisleiste::zeigeIn(this,
                           u.meldung,
                           u.warnung ? Hinweisleiste::Art::warnung : Hinweisleiste::Art::erfolg,
                           5000);
}

bool EingangsRechnungEditorSeite::fremdGesperrt()
{
    if (!m_guard || !m_guard->gesperrt())
        return false;
    Hinweisleiste::zeigeIn(this,
                           u"Die Eingangsrechnung wird gerade von jemand anderem bearbeitet."_s,
                           Hinweisleiste::Art::fehler);
    return true;
}

void EingangsRechnungEditorSeite::projektWaehlen()
{
    if (!m_kopie || !m_dienste.projekte || fremdGesperrt())
        return;
    const QPointer<EingangsRechnungEditorSeite> seite(this);
    zeigeProjektPicker(this, *m_dienste.projekte, [seite](const std::optional<ProjektModel> &p) {
        if (!seite || !p || !seite->m_kopie)
            return;
        seite->m_kopie->projektId = p->id;
        seite->zeigeKopie();
    });
}

void EingangsRechnungEditorSeite::stornieren()
{
    if (!m_kopie || fremdGesperrt())
        return;
    StornoDialog::Texte t = StornoDialog::stornoTexte(u"Eingangsrechnung "_s + m_kopie->nummer);
    t.hinweis = u"Den Lieferanten ggf. separat informieren. Bereits getätigte Zahlungen müssen "
                "separat zurückgefordert werden."_s;
    auto *dialog = new StornoDialog(t, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &StornoDialog::bestaetigt, this, [this](const QString &grund) {
        (void)fortsetzung::wennFertig(
            m_dienste.rechnungen.rechnungStornieren(m_id, grund), this, [this](QFuture<void> f) {
                try {
                    f.waitForFinished();
                } catch (...) {
                    Hinweisleiste::zeigeIn(
                        this,
                        u"Storno fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()),
                        Hinweisleiste::Art::fehler,
                        8000);
                    return;
                }
                // The copy takes the cancellation over, so a later save cannot write the old
                // state back; what the user typed meanwhile stays in the fields.
                if (const auto gespeichert = m_dienste.rechnungen.finde(m_id);
                    gespeichert && m_kopie) {
                    m_kopie->status = gespeichert->status;
                    m_kopie->interneNotiz = gespeichert->interneNotiz;
                    m_notiz->setPlainText(gespeichert->interneNotiz);
                    felderAusKopie();
                }
                Hinweisleiste::zeigeIn(
                    this, m_kopie->nummer + u" storniert."_s, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void EingangsRechnungEditorSeite::speichern()
{
    if (!m_kopie || fremdGesperrt())
        return;
    if (m_kopie->lieferantId.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Bitte einen Lieferanten auswählen."_s, Hinweisleiste::Art::warnung);
        return;
    }
    if (m_fehler->isVisible()) {
        Hinweisleiste::zeigeIn(this, m_fehler->text(), Hinweisleiste::Art::fehler);
        return;
    }
    EingangsRechnungModel r = *m_kopie;
    r.lieferantenRechnungsnummer = m_reNr->text().trimmed();
    r.pdfPfad = m_pdfPfad->text().trimmed();
    r.interneNotiz = m_notiz->toPlainText().trimmed();
    m_speichern->setEnabled(false);
    const auto schritt = m_id.isEmpty() ? m_dienste.rechnungen.rechnungAnlegen(r)
                                        : m_dienste.rechnungen.rechnungAktualisieren(r);
    (void)fortsetzung::wennFertig(schritt, this, [this](QFuture<EingangsRechnungModel> f) {
        m_speichern->setEnabled(true);
        try {
            (void)f.result();
        } catch (...) {
            // the page stays with its copy, so nothing typed is lost
            Hinweisleiste::zeigeIn(this,
                                   u"Speichern fehlgeschlagen: "_s
                                       + fortsetzung::fehlerTextVon(std::current_exception()),
                                   Hinweisleiste::Art::fehler,
                                   8000);
            return;
        }
        Hinweisleiste::zeigeIn(
            this, u"Eingangsrechnung gespeichert."_s, Hinweisleiste::Art::erfolg);
        if (m_router)
            m_router->pop();
    });
}

bool EingangsRechnungEditorSeite::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Wheel) {
        auto *feld = qobject_cast<QWidget *>(objekt);
        if (feld && !feld->hasFocus())
            return true;
    }
    return SeitenRahmen::eventFilter(objekt, ereignis);
}
