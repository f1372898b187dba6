#include "oberflaeche/seiten/wartung/WartungsvertragDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Zahl.h"
#include "logik/belege/WartungsAnzeige.h"
#include "models/belege/KopfUebernahme.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/PositionsTabelle.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "oberflaeche/seiten/wartung/PositionDialog.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/wartung/WartungsvertragNotifier.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int detailVertragBreite = 1500;
constexpr int detailStartJahre = 5;
constexpr int detailEndeJahre = 20;
constexpr int detailNotizZeilen = 4;
constexpr int detailAdressZeilen = 2;

QPlainTextEdit *detailText(const QString &name, int zeilen, QWidget *eltern)
{
    auto *t = new QPlainTextEdit(eltern);
    t->setObjectName(name);
    // The style's padding comes on top of the lines.
    t->setFixedHeight(t->fontMetrics().lineSpacing() * zeilen + 44);
    return t;
}

// The end date box shows "unbefristet" at the day before its range: a contract without end.
QDate ohneEnde(const QDateTime &start)
{
    return QDate(start.date().year(), 1, 1).addDays(-1);
}

} // namespace

WartungsvertragDetailSeite::WartungsvertragDetailSeite(const WartungsSeitenDienste &dienste,
                                                       QString vertragId,
                                                       Router *router,
                                                       QWidget *parent)
    : BelegEditor({u"Wartungsvertrag"_s,
                   u"repeat"_s,
                   Ton::primaer,
                   detailVertragBreite,
                   router,
                   u"vertrag"_s,
                   {},
                   false},
                  parent)
    , m_dienste(dienste)
    , m_id(std::move(vertragId))
{
    setObjectName(u"wartungsvertragDetailSeite"_s);
    // contracts take no lock (the kind is only a placeholder then)
    m_spalte = baueKoerper(nullptr, DokumentArt::angebot, {});
    m_spalte->setSpacing(abstaende::abschnitt);
    m_mehr = baueLeiste({}, {}, [] {}).mehr;
    zeigeAktionen();
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { zeigeAktionen(); });
    connect(&m_dienste.vertraege, &WartungsvertragNotifier::geaendert, this, [this] {
        if (!koerperDa())
            zeigeWartend();
    });
    zeigeWartend();
    // The working copy is taken once; later changes in the store do not reach it.
    ladeKopie(
        m_kopie,
        &m_dienste.vertraege,
        &WartungsvertragNotifier::geaendert,
        [this] { return m_dienste.vertraege.vertrag(m_id); },
        [this] {
            baueKarten();
            zeigeAktionen();
        });
}

void WartungsvertragDetailSeite::zeigeWartend()
{
    setzeLadeText(m_dienste.vertraege.laedt() ? u"Wird geladen oder nicht gefunden …"_s
                                              : u"Vertrag nicht gefunden"_s);
}

void WartungsvertragDetailSeite::zeigeAktionen()
{
    zeigeLeiste(m_kopie.has_value(),
                m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::bearbeiten));
    // a contract has no actions beyond saving, so its bar offers no empty menu
    m_mehr->hide();
}

void WartungsvertragDetailSeite::baueKarten()
{
    // the state and figures are the contract's own cards, so the frame's head stays away
    statusKopf()->hide();
    for (QWidget *k : {statusKarte(),
                       stammdatenKarte(),
                       intervallKarte(),
                       positionenKarte(),
                       steuerKarte(),
                       notizKarte()})
        m_spalte->addWidget(k);
    m_spalte->addStretch(1);
    // filling the fields from the copy is no edit
    setzeGeaendert(false);
}

Karte *WartungsvertragDetailSeite::karte(const QString &titel, const QString &symbolName)
{
    return new Karte({titel, symbolName, Ton::akzent, Karte::Grund::flaeche},
                     m_spalte->parentWidget());
}

void WartungsvertragDetailSeite::aendere(
    const std::function<void(WartungsvertragModel &)> &aenderung)
{
    if (!m_kopie)
        return;
    aenderung(*m_kopie);
    setzeGeaendert(true);
}

QWidget *WartungsvertragDetailSeite::statusKarte()
{
    auto *k = karte(u"Status & Übersicht"_s, u"info"_s);
    auto *chips = new QHBoxLayout;
    auto *gruppe = new QButtonGroup(k);
    m_statusChips.clear();
    for (const auto status : wartungsvertrag::alleStatus()) {
        auto *chip = design::konturKnopf(bezeichnung(status), k);
        chip->setObjectName(u"status_"_s + namensTabelle(status).name(status));
        chip->setCheckable(true);
        gruppe->addButton(chip);
        m_statusChips << chip;
        connect(chip, &QPushButton::clicked, this, [this, status] {
            aendere([status](WartungsvertragModel &v) { v.status = status; });
            zeigeStatus();
        });
        chips->addWidget(chip);
    }
    chips->addStretch();
    k->spalte()->addLayout(chips);

    auto *raster = new QGridLayout;
    raster->setColumnMinimumWidth(0, 200);
    int zeile = 0;
    const auto info = [&](const QString &label, const QString &wert, const QString &name) {
        raster->addWidget(design::text(label, TextStil::hinweis, k), zeile, 0);
        auto *w = design::text(wert, TextStil::koerper, k);
        w->setObjectName(name);
        raster->addWidget(w, zeile++, 1);
    };
    info(u"Vertragsnummer"_s,
         m_kopie->nummer.isEmpty() ? u"— wird beim Speichern vergeben —"_s : m_kopie->nummer,
         u"infoNummer"_s);
    info(u"Generierte Rechnungen"_s,
         QString::number(m_kopie->generierteRechnungenAnzahl),
         u"infoAnzahl"_s);
    if (m_kopie->letzteGenerierung)
        info(u"Letzte Generierung"_s, datum::anzeige(*m_kopie->letzteGenerierung), u"infoLetzte"_s);
    info(u"Nächste Fälligkeit"_s,
         m_kopie->naechsteFaelligkeit.isValid() ? datum::anzeige(m_kopie->naechsteFaelligkeit)
                                                : u"—"_s,
         u"infoFaellig"_s);
    raster->setColumnStretch(1, 1);
    k->spalte()->addLayout(raster);
    zeigeStatus();
    return k;
}

void WartungsvertragDetailSeite::zeigeStatus()
{
    // The chosen state reads as a filled button, the others stay outlined.
    const auto &alle = wartungsvertrag::alleStatus();
    for (qsizetype i = 0; i < m_statusChips.size() && i < alle.size(); ++i) {
        QAbstractButton *chip = m_statusChips[i];
        const bool gewaehlt = m_kopie && m_kopie->status == alle[i];
        chip->setChecked(gewaehlt);
        if (chip->property("kontur").toBool() == !gewaehlt)
            continue;
        chip->setProperty("kontur", !gewaehlt);
        chip->setIcon(gewaehlt ? symbol::icon(u"check"_s, Qt::white, 18) : QIcon());
        chip->style()->unpolish(chip);
        chip->style()->polish(chip);
    }
}

QWidget *WartungsvertragDetailSeite::stammdatenKarte()
{
    using T = FormularTextfeld::Tastatur;
    auto *k = karte(u"Stammdaten"_s, u"business"_s);
    m_bezeichnung = FormularTextfeld::benannt(
        k,
        u"detailBezeichnung"_s,
        u"Bezeichnung *"_s,
        u"z.B. Wartung Notbeleuchtung"_s,
        T::text,
        [this](const QString &t) { aendere([t](WartungsvertragModel &v) { v.bezeichnung = t; }); });
    m_bezeichnung->setzeText(m_kopie->bezeichnung);
    k->fuegeHinzu(m_bezeichnung);

    auto *kundeZeile = new QHBoxLayout;
    m_kunde = FormularTextfeld::benannt(
        k, u"detailKunde"_s, u"Kunde *"_s, u"Klicken zum Auswählen aus dem CRM"_s, T::text, {});
    m_kunde->setzeText(m_kopie->kundenname);
    m_kunde->eingabe()->setReadOnly(true);
    kundeZeile->addWidget(m_kunde, 1);
    auto *kundenSuche = design::konturKnopf(u"Kunden-Suche"_s, k, u"search"_s);
    kundenSuche->setObjectName(u"kundenSuche"_s);
    kundenSuche->setEnabled(m_dienste.kunden != nullptr);
    connect(kundenSuche, &QPushButton::clicked, this, &WartungsvertragDetailSeite::kundeWaehlen);
    kundeZeile->addWidget(kundenSuche, 0, Qt::AlignBottom);
    k->spalte()->addLayout(kundeZeile);

    k->fuegeHinzu(design::text(u"Adresse"_s, TextStil::klein, k));
    m_adresse = detailText(u"detailAdresse"_s, detailAdressZeilen, k);
    m_adresse->setPlainText(m_kopie->kundenAdresse);
    connect(m_adresse, &QPlainTextEdit::textChanged, this, [this] {
        aendere([t = m_adresse->toPlainText()](WartungsvertragModel &v) { v.kundenAdresse = t; });
    });
    k->fuegeHinzu(m_adresse);

    auto *kontakt = new QHBoxLayout;
    m_email = FormularTextfeld::benannt(
        k, u"detailEmail"_s, u"E-Mail"_s, {}, T::email, [this](const QString &t) {
            aendere([t](WartungsvertragModel &v) { v.kundenEmail = t; });
        });
    m_email->setzeText(m_kopie->kundenEmail);
    m_telefon = FormularTextfeld::benannt(
        k, u"detailTelefon"_s, u"Telefon"_s, {}, T::telefon, [this](const QString &t) {
            aendere([t](WartungsvertragModel &v) { v.kundenTelefon = t; });
        });
    m_telefon->setzeText(m_kopie->kundenTelefon);
    kontakt->addWidget(m_email, 1);
    kontakt->addWidget(m_telefon, 1);
    k->spalte()->addLayout(kontakt);

    auto *projektZeile = new QHBoxLayout;
    m_projekt = FormularTextfeld::benannt(
        k, u"detailProjekt"_s, u"Projekt (optional)"_s, u"Klicken zum Auswählen"_s, T::text, {});
    m_projekt->setzeText(m_kopie->projektId);
    m_projekt->eingabe()->setReadOnly(true);
    projektZeile->addWidget(m_projekt, 1);
    auto *projektSuche = design::konturKnopf(u"Projekt-Suche"_s, k, u"search"_s);
    projektSuche->setObjectName(u"projektSuche"_s);
    projektSuche->setEnabled(m_dienste.projekte != nullptr);
    connect(projektSuche, &QPushButton::clicked, this, &WartungsvertragDetailSeite::projektWaehlen);
    projektZeile->addWidget(projektSuche, 0, Qt::AlignBottom);
    k->spalte()->addLayout(projektZeile);
    return k;
}

QWidget *WartungsvertragDetailSeite::intervallKarte()
{
    auto *k = karte(u"Abrechnungs-Intervall"_s, u"repeat"_s);
    k->fuegeHinzu(design::text(u"Intervall"_s, TextStil::klein, k));
    m_intervall = new QComboBox(k);
    m_intervall->setObjectName(u"detailIntervall"_s);
    for (const auto i : wartungsvertrag::alleIntervalle())
        m_intervall->addItem(bezeichnung(i), static_cast<int>(i));
    m_intervall->setCurrentIndex(
        static_cast<int>(wartungsvertrag::alleIntervalle().indexOf(m_kopie->intervall)));
    connect(m_intervall, &QComboBox::currentIndexChanged, this, [this] {
        aendere([i = static_cast<VertragsIntervall>(m_intervall->currentData().toInt())](
                    WartungsvertragModel &v) { v.intervall = i; });
    });
    k->fuegeHinzu(m_intervall);

    auto *daten = new QGridLayout;
    daten->addWidget(design::text(u"Start"_s, TextStil::klein, k), 0, 0);
    daten->addWidget(design::text(u"Ende (optional)"_s, TextStil::klein, k), 0, 1);
    m_start = new QDateEdit(k);
    m_start->setObjectName(u"detailStart"_s);
    m_start->setCalendarPopup(true);
    m_start->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_ende = new QDateEdit(k);
    m_ende->setObjectName(u"detailEnde"_s);
    m_ende->setCalendarPopup(true);
    m_ende->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_ende->setSpecialValueText(u"unbefristet"_s);
    // The ranges follow the start year, so both move when the start does.
    const auto bereiche = [this] {
        const int jahr = m_kopie->startDatum.date().year();
        m_start->setDateRange(QDate(jahr - detailStartJahre, 1, 1),
                              QDate(jahr + detailStartJahre, 1, 1));
        const QSignalBlocker halt(m_ende);
        m_ende->setDateRange(ohneEnde(m_kopie->startDatum), QDate(jahr + detailEndeJahre, 1, 1));
        m_ende->setDate(m_kopie->endeDatum ? m_kopie->endeDatum->date()
                                           : ohneEnde(m_kopie->startDatum));
    };
    bereiche();
    m_start->setDate(m_kopie->startDatum.date());
    connect(m_start, &QDateEdit::dateChanged, this, [this, bereiche](const QDate &tag) {
        aendere([tag](WartungsvertragModel &v) { v.startDatum = QDateTime(tag, QTime(0, 0)); });
        bereiche();
    });
    connect(m_ende, &QDateEdit::dateChanged, this, [this](const QDate &tag) {
        aendere([tag](WartungsvertragModel &v) {
            if (tag == ohneEnde(v.startDatum))
                v.endeDatum.reset();
            else
                v.endeDatum = QDateTime(tag, QTime(0, 0));
        });
    });
    auto *endeZeile = new QHBoxLayout;
    endeZeile->addWidget(m_ende, 1);
    auto *keinEnde = design::textKnopf(u"unbefristet"_s, k);
    keinEnde->setObjectName(u"endeEntfernen"_s);
    keinEnde->setIcon(symbol::icon(u"close"_s, AppDesign::textSekundaer(this)));
    connect(keinEnde, &QPushButton::clicked, this, [this] {
        m_ende->setDate(ohneEnde(m_kopie->startDatum));
    });
    endeZeile->addWidget(keinEnde);
    daten->addWidget(m_start, 1, 0);
    daten->addLayout(endeZeile, 1, 1);
    daten->setColumnStretch(0, 1);
    daten->setColumnStretch(1, 1);
    k->spalte()->addLayout(daten);

    m_zahlungsziel = FormularTextfeld::benannt(
        k,
        u"detailZahlungsziel"_s,
        u"Zahlungsziel der erzeugten Rechnungen (Tage)"_s,
        {},
        FormularTextfeld::Tastatur::zahl,
        [this](const QString &t) {
            // Text that is no whole number leaves the last valid term in place.
            bool ok = false;
            const int tage = t.trimmed().toInt(&ok);
            if (ok)
                aendere([tage](WartungsvertragModel &v) { v.zahlungszielTage = tage; });
        });
    m_zahlungsziel->setzeText(QString::number(m_kopie->zahlungszielTage));
    k->fuegeHinzu(m_zahlungsziel);
    return k;
}

QWidget *WartungsvertragDetailSeite::positionenKarte()
{
    auto *k = karte(u"Vorlage-Positionen"_s, u"list"_s);
    k->fuegeHinzu(design::text(
        u"Diese Positionen werden bei jeder Generierung 1:1 in die neue Rechnung kopiert. "
        "Änderungen wirken erst auf die nächste Generierung."_s,
        TextStil::hinweis,
        k));
    m_positionen = new PositionsTabelle(k);
    connect(m_positionen, &PositionsTabelle::bearbeiten, this, [this](int zeile) {
        positionBearbeiten(zeile);
    });
    connect(m_positionen,
            &PositionsTabelle::loeschen,
            this,
            &WartungsvertragDetailSeite::positionLoeschen);
    k->fuegeHinzu(m_positionen);
    m_keinePositionen = design::text(u"— Noch keine Positionen —"_s, TextStil::hinweis, k);
    m_keinePositionen->setObjectName(u"keinePositionen"_s);
    k->fuegeHinzu(m_keinePositionen);
    auto *fuss = new QHBoxLayout;
    auto *neu = design::textKnopf(u"Position hinzufügen"_s, k);
    neu->setObjectName(u"positionHinzufuegen"_s);
    neu->setIcon(
        symbol::icon(u"add"_s, AppDesign::tonFarbe(Ton::akzent, AppDesign::istDunkel(this))));
    connect(neu, &QPushButton::clicked, this, [this] { positionBearbeiten(std::nullopt); });
    fuss->addWidget(neu);
    fuss->addStretch();
    m_summe = design::text(QString(), TextStil::abschnitt, k);
    m_summe->setObjectName(u"positionenSumme"_s);
    m_summe->setWordWrap(false);
    fuss->addWidget(m_summe);
    k->spalte()->addLayout(fuss);
    zeigePositionen();
    return k;
}

void WartungsvertragDetailSeite::zeigePositionen()
{
    const auto &positionen = m_kopie->vorlagePositionen;
    m_positionen->setzePositionen(positionen);
    m_positionen->setVisible(!positionen.isEmpty());
    m_keinePositionen->setVisible(positionen.isEmpty());
    m_summe->setText(u"Summe netto: "_s + wartungsanzeige::betrag(m_kopie->nettoSummeInCent()));
}

QWidget *WartungsvertragDetailSeite::steuerKarte()
{
    auto *k = karte(u"Steuern"_s, u"calculate"_s);
    m_mwst = FormularTextfeld::benannt(
        k,
        u"detailMwst"_s,
        u"MwSt-Satz (%)"_s,
        {},
        FormularTextfeld::Tastatur::zahl,
        [this](const QString &t) {
            if (const auto satz = zahl::lese(t))
                aendere([s = *satz](WartungsvertragModel &v) { v.mehrwertsteuerProzent = s; });
        });
    // Shown without decimals; the stored rate stays until the field is edited.
    m_mwst->setzeText(QString::number(std::lround(m_kopie->mehrwertsteuerProzent)));
    k->fuegeHinzu(m_mwst);
    const auto schalter = [this, k](const QString &titel,
                                    const QString &unter,
                                    const QString &name,
                                    bool an,
                                    bool WartungsvertragModel::*feld) {
        auto *box = new QCheckBox(design::ohneKuerzel(titel), k);
        box->setObjectName(name);
        box->setChecked(an);
        connect(box, &QCheckBox::toggled, this, [this, feld](bool wert) {
            aendere([feld, wert](WartungsvertragModel &v) { v.*feld = wert; });
        });
        k->fuegeHinzu(box);
        k->fuegeHinzu(design::text(unter, TextStil::hinweis, k));
        return box;
    };
    m_kleinunternehmer = schalter(u"Kleinunternehmer (§19 UStG)"_s,
                                  u"Keine MwSt ausweisen (Pflicht bei § 19-Regelung)"_s,
                                  u"detailKleinunternehmer"_s,
                                  m_kopie->kleinunternehmer,
                                  &WartungsvertragModel::kleinunternehmer);
    m_reverseCharge = schalter(u"Reverse-Charge (§13b UStG)"_s,
                               u"Steuerschuldnerschaft beim Empfänger"_s,
                               u"detailReverseCharge"_s,
                               m_kopie->reverseCharge,
                               &WartungsvertragModel::reverseCharge);
    return k;
}

QWidget *WartungsvertragDetailSeite::notizKarte()
{
    auto *k = karte(u"Interne Notiz"_s, u"notes"_s);
    m_notiz = detailText(u"detailNotiz"_s, detailNotizZeilen, k);
    m_notiz->setPlaceholderText(u"Freitext (intern, nicht auf Rechnung)"_s);
    m_notiz->setPlainText(m_kopie->notiz);
    connect(m_notiz, &QPlainTextEdit::textChanged, this, [this] {
        aendere([t = m_notiz->toPlainText()](WartungsvertragModel &v) { v.notiz = t; });
    });
    k->fuegeHinzu(m_notiz);
    return k;
}

void WartungsvertragDetailSeite::kundeWaehlen()
{
    if (!m_dienste.kunden)
        return;
    auto *dialog = new KundenPickerDialog(m_dienste.kunden->liste(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &KundenPickerDialog::gewaehlt, this, [this](const KundenAuswahlErgebnis &e) {
        if (!m_kopie)
            return;
        m_kunde->setzeText(e.kundenname);
        m_adresse->setPlainText(e.kundenAdresse);
        m_email->setzeText(e.kundenEmail);
        m_telefon->setzeText(e.kundenTelefon);
        // a contract keeps no contact person: its kind stores none
        aendere([e](WartungsvertragModel &v) { belegkopf::setzePartner(v, e.partner()); });
    });
    dialog->open();
}

void WartungsvertragDetailSeite::projektWaehlen()
{
    if (!m_dienste.projekte)
        return;
    QPointer<WartungsvertragDetailSeite> seite(this);
    zeigeProjektPicker(this, *m_dienste.projekte, [seite](const std::optional<ProjektModel> &p) {
        if (!seite || !p || !seite->m_kopie)
            return;
        seite->m_projekt->setzeText(p->id);
        seite->aendere([id = p->id](WartungsvertragModel &v) { v.projektId = id; });
    });
}

void WartungsvertragDetailSeite::positionBearbeiten(std::optional<int> zeile)
{
    if (!m_kopie)
        return;
    std::optional<RechnungPosition> alt;
    if (zeile && *zeile >= 0 && *zeile < m_kopie->vorlagePositionen.size())
        alt = m_kopie->vorlagePositionen[*zeile];
    auto *dialog = new PositionDialog(alt, this);
    connect(dialog, &PositionDialog::uebernommen, this, [this, zeile](const RechnungPosition &p) {
        if (!m_kopie)
            return;
        auto &liste = m_kopie->vorlagePositionen;
        if (zeile && *zeile < liste.size()) {
            // An edited line keeps its number; the others are not renumbered.
            const qint64 nummer = liste[*zeile].positionsNummer;
            liste[*zeile] = p;
            liste[*zeile].positionsNummer = nummer;
        } else {
            liste.append(p);
            rechnungsposition::nummeriere(liste);
        }
        setzeGeaendert(true);
        zeigePositionen();
    });
    dialog->open();
}

void WartungsvertragDetailSeite::positionLoeschen(int zeile)
{
    if (!m_kopie || zeile < 0 || zeile >= m_kopie->vorlagePositionen.size())
        return;
    m_kopie->vorlagePositionen.removeAt(zeile);
    rechnungsposition::nummeriere(m_kopie->vorlagePositionen);
    setzeGeaendert(true);
    zeigePositionen();
}

void WartungsvertragDetailSeite::speichern()
{
    if (!m_kopie || speichert())
        return;
    if (m_kopie->bezeichnung.trimmed().isEmpty() || m_kopie->kundenname.trimmed().isEmpty()) {
        fehler(u"Bezeichnung und Kunde sind Pflicht."_s);
        return;
    }
    // a contract removed meanwhile is not brought back by a save of the old copy
    if (!m_dienste.vertraege.vertrag(m_id) && !m_dienste.vertraege.laedt()) {
        fehler(u"Vertrag nicht gefunden"_s);
        return;
    }
    speichereKopie(Speicherung<WartungsvertragModel> {
        [this, v = *m_kopie] { return m_dienste.vertraege.vertragSpeichern(v); },
        [](const WartungsvertragModel &) { return u"Vertrag gespeichert"_s; },
        u"Fehler: "_s,
        [this](const WartungsvertragModel *gespeichert) {
            zeigeSpeichert();
            if (gespeichert && router())
                router()->pop();
        }});
}
