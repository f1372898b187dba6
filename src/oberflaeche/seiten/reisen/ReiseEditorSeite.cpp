#include "oberflaeche/seiten/reisen/ReiseEditorSeite.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "logik/belege/DatevExport.h"
#include "logik/reisen/ReiseBeleg.h"
#include "logik/reisen/ReisePauschalen.h"
#include "logik/reisen/ReisePdf.h"
#include "logik/reisen/ReiseUebergabe.h"
#include "oberflaeche/DesktopDrucken.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Rueckfrage.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/reisen/ReisePositionDialog.h"
#include "oberflaeche/seiten/reisen/ReiseTexte.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/rechnungen/EingangsRechnungListeNotifier.h"
#include "provider/reisen/ReiseBelegeHochladen.h"
#include "provider/reisen/ReiseStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QFuture>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int speicherPauseMs = 600;

std::optional<QTime> zeitAus(const QString &text)
{
    const QTime t = QTime::fromString(text.trimmed(), u"H:mm"_s);
    return t.isValid() ? std::optional(t) : std::nullopt;
}

std::optional<QDateTime> mitZeit(const QDate &tag, const std::optional<QTime> &zeit)
{
    if (!zeit)
        return std::nullopt;
    return QDateTime(tag, QTime(zeit->hour(), zeit->minute()));
}

QLineEdit *zeitFeld(const QString &name, const std::optional<QDateTime> &wert, QWidget *eltern)
{
    auto *f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setPlaceholderText(u"—:—"_s);
    f->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"^([01]?[0-9]|2[0-3]):[0-5][0-9]$|^$"_s), f));
    if (wert)
        f->setText(wert->toString(u"HH:mm"_s));
    return f;
}

} // namespace

ReiseEditorSeite::ReiseEditorSeite(Dienste dienste, QString id, Router *router, QWidget *parent)
    : BelegEditor({u"Reise"_s, u"flight"_s, Ton::primaer, 1100, router, u"reise"_s, {}, false},
                  parent)
    , m_d(std::move(dienste))
    , m_id(std::move(id))
    , m_router(router)
{
    setObjectName(u"reiseEditorSeite"_s);
    // trips take no lock (the kind is only a placeholder then)
    m_rahmen = baueKoerper(nullptr, DokumentArt::angebot, {});
    if (!m_d.drucken) {
        m_eigenesDrucken = std::make_unique<DesktopDrucken>();
        m_d.drucken = m_eigenesDrucken.get();
    }
    if (m_id.isEmpty() || m_id == u"neu"_s) {
        m_id.clear();
        try {
            const QDateTime jetzt = m_d.uhr.jetzt();
            m_id = m_d.store.entwurfAnlegen(jetzt, jetzt, {}).id;
        } catch (const std::exception &e) {
            m_fehlerText = fehlerText(e);
        }
    }
    connect(&m_d.store, &ReiseStore::geaendert, this, [this] {
        // a redraw while the user types would take the field from under his fingers; the
        // header's own save changes nothing the page shows elsewhere
        if (!m_speicherWecker && !m_kopfSchreibt && !hatUngespeicherte())
            neuZeichnen();
    });
    connect(&m_d.store, &ReiseStore::positionenGeaendert, this, [this](const QString &reiseId) {
        if (reiseId == m_id)
            neuZeichnen();
    });
    neuZeichnen();
}

ReiseEditorSeite::~ReiseEditorSeite()
{
    kopfJetztSpeichern();
}

void ReiseEditorSeite::hideEvent(QHideEvent *e)
{
    kopfJetztSpeichern();
    SeitenRahmen::hideEvent(e);
}

void ReiseEditorSeite::neuZeichnen()
{
    // drawn from the store: what waits for no pause is gone with the old fields
    if (!m_speicherWecker)
        setzeGeaendert(false);
    if (m_koerper) {
        m_rahmen->removeWidget(m_koerper);
        m_koerper->hide();
        m_koerper->deleteLater();
    }
    m_zweck = nullptr;
    m_koerper = new QWidget;
    auto *spalte = design::spalte(m_koerper, {}, abstaende::abschnitt);
    m_rahmen->addWidget(m_koerper);
    const auto reise = m_d.store.reise(m_id);
    // the store reads its file as it is made; a trip not found is told once it has
    if (!koerperDa() && (reise || m_d.store.geladen() || !m_fehlerText.isEmpty())) {
        zeigeKoerper();
        // the number and state stand in the bar, as on every staff page
        statusKopf()->hide();
    }
    if (!reise) {
        setzeTitel(u"Reise"_s);
        auto *text =
            design::text(m_fehlerText.isEmpty() ? u"Reise nicht gefunden."_s : m_fehlerText,
                         TextStil::hinweis,
                         m_koerper);
        text->setObjectName(u"reiseNichtGefunden"_s);
        text->setAlignment(Qt::AlignCenter);
        spalte->addWidget(text);
        return;
    }
    setzeTitel(reise->nummer);
    setzeUntertitel(reisetexte::statusZeile(reise->status));
    const bool gesperrt = m_d.store.gesperrt(*reise);

    auto *kopf = new Karte(m_koerper);
    kopf->setObjectName(u"reiseKopf"_s);
    auto *formWidget = new QWidget(kopf);
    auto *form = design::raster(formWidget, {});
    form->setHorizontalSpacing(abstaende::weit);
    form->setVerticalSpacing(abstaende::eng);
    int zeile = 0;
    const auto beschriftet = [&](const QString &text, QWidget *w, int spalteNr, int breite = 1) {
        form->addWidget(
            design::text(text, TextStil::klein, formWidget), zeile, spalteNr, 1, breite);
        form->addWidget(w, zeile + 1, spalteNr, 1, breite);
    };
    m_zweck = new QLineEdit(reise->zweck, formWidget);
    m_zweck->setObjectName(u"reiseZweck"_s);
    beschriftet(u"Zweck der Reise"_s, m_zweck, 0, 2);
    zeile += 2;
    m_abfahrtsOrt = new QLineEdit(reise->abfahrtsOrt, formWidget);
    m_abfahrtsOrt->setObjectName(u"reiseAbfahrtsOrt"_s);
    m_abfahrtsOrt->setToolTip(u"Pflicht für Verpflegungspauschale (§9 EStG)"_s);
    beschriftet(u"Abfahrtsort (Wohnung / 1. Tätigkeitsstätte)"_s, m_abfahrtsOrt, 0, 2);
    zeile += 2;
    m_zielOrt = new QLineEdit(reise->zielOrt, formWidget);
    m_zielOrt->setObjectName(u"reiseZielOrt"_s);
    m_zielOrt->setToolTip(u"Eine Stadt mit eigenen Pauschalen des BMF (etwa Bern, London, "
                          "New York City) erhält deren Sätze."_s);
    beschriftet(u"Zielort"_s, m_zielOrt, 0);
    m_land = new QComboBox(formWidget);
    m_land->setObjectName(u"reiseLand"_s);
    m_land->addItem(u"DE"_s);
    m_land->setItemData(0, u"Deutschland"_s, Qt::ToolTipRole);
    for (const QString &code : reisepauschalen::erfassteLaender()) {
        m_land->addItem(code);
        m_land->setItemData(m_land->count() - 1, reisepauschalen::landName(code), Qt::ToolTipRole);
    }
    if (m_land->findText(reise->zielLand) < 0)
        m_land->addItem(reise->zielLand);
    m_land->setCurrentText(reise->zielLand);
    // A country without rates of its own is typed by its code and takes Luxembourg's.
    m_land->setEditable(true);
    m_land->setInsertPolicy(QComboBox::NoInsert);
    m_land->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z]{0,2}"_s), m_land));
    m_land->setToolTip(u"Ländercode (ISO); ein Land ohne eigene Pauschalen des BMF erhält die "
                       "Sätze Luxemburgs."_s);
    beschriftet(u"Land"_s, m_land, 1);
    zeile += 2;
    m_von = new QDateEdit(reise->vonDatum.date(), formWidget);
    m_von->setObjectName(u"reiseVon"_s);
    m_bis = new QDateEdit(reise->bisDatum.date(), formWidget);
    m_bis->setObjectName(u"reiseBis"_s);
    for (QDateEdit *d : {m_von, m_bis}) {
        d->setDisplayFormat(u"dd.MM.yyyy"_s);
        d->setCalendarPopup(true);
        d->setMaximumDate(QDate(2099, 1, 1));
    }
    m_von->setMinimumDate(QDate(2020, 1, 1));
    m_bis->setMinimumDate(m_von->date());
    beschriftet(u"Von"_s, m_von, 0);
    beschriftet(u"Bis"_s, m_bis, 1);
    zeile += 2;
    m_abfahrt = zeitFeld(u"reiseAbfahrt"_s, reise->abfahrtsZeit, formWidget);
    m_rueckkehr = zeitFeld(u"reiseRueckkehr"_s, reise->rueckkehrZeit, formWidget);
    beschriftet(u"Abfahrt"_s, m_abfahrt, 0);
    beschriftet(u"Rückkehr"_s, m_rueckkehr, 1);
    zeile += 2;
    auto *hinweis = design::text(u"Zeiten bestimmen den Pauschalsatz: ab 8 h → 14 €, mehr als "
                                 u"24 h → 28 € (§ 9 Abs. 4a EStG)."_s,
                                 TextStil::klein,
                                 formWidget);
    hinweis->setWordWrap(true);
    form->addWidget(hinweis, zeile++, 0, 1, 2);
    m_kunde = new QLineEdit(reise->kundeName, formWidget);
    m_kunde->setObjectName(u"reiseKunde"_s);
    m_kunde->setPlaceholderText(u"Kunde wählen (optional)"_s);
    beschriftet(u"Kunde"_s, m_kunde, 0, 2);
    zeile += 2;
    m_erstattung = new QComboBox(formWidget);
    m_erstattung->setObjectName(u"reiseErstattung"_s);
    m_erstattung->addItem(u"Firmenkreditkarte / Bank (1700)"_s);
    m_erstattung->addItem(u"Mitarbeiter-Auslage / Verrechnung Lohn (1755)"_s);
    m_erstattung->setCurrentIndex(
        reise->erstattungsModus == ReiseErstattungsModus::mitarbeiterVerrechnung ? 1 : 0);
    beschriftet(u"Erstattung über"_s, m_erstattung, 0, 2);
    zeile += 2;
    m_bemerkung = new QPlainTextEdit(reise->bemerkung, formWidget);
    m_bemerkung->setObjectName(u"reiseBemerkung"_s);
    m_bemerkung->setTabChangesFocus(true);
    m_bemerkung->setFixedHeight(60);
    beschriftet(u"Bemerkung (optional)"_s, m_bemerkung, 0, 2);
    kopf->fuegeHinzu(formWidget);
    spalte->addWidget(kopf);

    for (QWidget *w : std::initializer_list<QWidget *> {m_zweck,
                                                        m_abfahrtsOrt,
                                                        m_zielOrt,
                                                        m_land,
                                                        m_von,
                                                        m_bis,
                                                        m_abfahrt,
                                                        m_rueckkehr,
                                                        m_kunde,
                                                        m_erstattung,
                                                        m_bemerkung})
        w->setEnabled(!gesperrt);
    for (QLineEdit *f : {m_zweck, m_abfahrtsOrt, m_zielOrt, m_abfahrt, m_rueckkehr, m_kunde})
        connect(f, &QLineEdit::textEdited, this, &ReiseEditorSeite::kopfGeaendert);
    connect(m_bemerkung, &QPlainTextEdit::textChanged, this, &ReiseEditorSeite::kopfGeaendert);
    for (QComboBox *wahl : {m_land, m_erstattung})
        connect(wahl, &QComboBox::activated, this, [this] {
            kopfGeaendert();
            kopfJetztSpeichern();
        });
    connect(m_land->lineEdit(), &QLineEdit::textEdited, this, &ReiseEditorSeite::kopfGeaendert);
    connect(m_von, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        m_bis->setMinimumDate(d);
        kopfGeaendert();
    });
    connect(m_bis, &QDateEdit::dateChanged, this, &ReiseEditorSeite::kopfGeaendert);

    bauePositionen(spalte, gesperrt);
    if (!reise->ablehnungsBegruendung.isEmpty()) {
        auto *karte = new Karte(
            {u"Ablehnungsbegründung"_s, u"block"_s, Ton::fehler, Karte::Grund::getoent}, m_koerper);
        karte->setObjectName(u"reiseAblehnung"_s);
        karte->fuegeHinzu(design::text(reise->ablehnungsBegruendung, TextStil::koerper, karte));
        spalte->addWidget(karte);
    }
    baueAktionen(spalte);
}

void ReiseEditorSeite::bauePositionen(QVBoxLayout *spalte, bool gesperrt)
{
    auto *karte = new Karte(m_koerper);
    karte->setObjectName(u"reisePositionen"_s);
    auto *kopf = new QWidget(karte);
    auto *reihe = design::reihe(kopf, {});
    reihe->addWidget(design::text(u"Positionen"_s, TextStil::abschnitt, kopf), 1);
    if (!gesperrt) {
        QPushButton *neu = design::textKnopf(u"+ Hinzufügen"_s, kopf);
        neu->setObjectName(u"reisePositionHinzufuegen"_s);
        connect(neu, &QPushButton::clicked, this, [this] { positionOeffnen(std::nullopt); });
        reihe->addWidget(neu);
    }
    karte->fuegeHinzu(kopf);
    const QList<ReisePosition> positionen = m_d.store.positionen(m_id);
    if (positionen.isEmpty())
        karte->fuegeHinzu(
            design::text(u"Noch keine Positionen erfasst."_s, TextStil::hinweis, karte));
    qint64 summe = 0;
    for (const ReisePosition &p : positionen) {
        summe += p.betragInCent;
        auto *zeile = new QWidget(karte);
        zeile->setObjectName(u"reisePosition"_s);
        auto *z = design::reihe(zeile, {});
        QString titel = p.bezeichnung;
        if (titel.isEmpty())
            titel = reisetexte::kurzTitel(p.typ);
        auto *texte = new QVBoxLayout;
        QPushButton *oeffnen = design::textKnopf(titel, zeile);
        oeffnen->setObjectName(u"reisePositionOeffnen"_s);
        oeffnen->setEnabled(!gesperrt);
        const QString pid = p.id;
        connect(oeffnen, &QPushButton::clicked, this, [this, pid] { positionOeffnen(pid); });
        texte->addWidget(oeffnen, 0, Qt::AlignLeft);
        texte->addWidget(design::text(p.datum.toString(u"dd.MM.yyyy"_s) + u" · "_s
                                          + reisetexte::menge(p.menge) + u' ' + p.einheit
                                          + (p.belegPfad.isEmpty() ? QString() : u" · 📷"_s),
                                      TextStil::klein,
                                      zeile));
        z->addLayout(texte, 1);
        z->addWidget(design::text(reisetexte::betrag(p.betragInCent), TextStil::abschnitt, zeile));
        if (!gesperrt) {
            auto *weg = new QToolButton(zeile);
            weg->setObjectName(u"reisePositionEntfernen"_s);
            weg->setText(u"✕"_s);
            weg->setToolTip(u"Position entfernen"_s);
            design::setzeTon(weg, Ton::fehler);
            connect(weg, &QToolButton::clicked, this, [this, pid] {
                fuehreAus([this, pid] { m_d.store.positionEntfernen(m_id, pid); });
            });
            z->addWidget(weg);
        }
        karte->fuegeHinzu(zeile);
    }
    if (!positionen.isEmpty()) {
        auto *summenZeile = new QWidget(karte);
        auto *z = design::reihe(summenZeile, {});
        z->addWidget(design::text(u"Gesamt"_s, TextStil::abschnitt, summenZeile), 1);
        auto *wert = design::text(reisetexte::betrag(summe), TextStil::abschnitt, summenZeile);
        wert->setObjectName(u"reiseGesamt"_s);
        design::setzeTon(wert, Ton::erfolg);
        z->addWidget(wert);
        karte->fuegeHinzu(summenZeile);
    }
    spalte->addWidget(karte);
}

void ReiseEditorSeite::baueAktionen(QVBoxLayout *spalte)
{
    const auto reise = m_d.store.reise(m_id);
    if (!reise)
        return;
    const bool eigene = m_d.store.istEigene(*reise);
    const bool freigeber = m_d.store.darfFreigeben();
    const QString id = m_id;
    const auto knopf = [&](const QString &text,
                           const QString &symbol,
                           Ton ton,
                           const QString &name,
                           std::function<void()> aktion) {
        QPushButton *k = design::primaerKnopf(text, m_koerper, symbol, ton);
        k->setObjectName(name);
        k->setMinimumHeight(52);
        connect(k, &QPushButton::clicked, this, std::move(aktion));
        spalte->addWidget(k);
    };
    switch (reise->status) {
    case GeschaeftsreiseStatus::entwurf:
        if (eigene) {
            knopf(u"Reise einreichen"_s, u"send"_s, Ton::warnung, u"reiseEinreichen"_s, [this, id] {
                kopfJetztSpeichern();
                const auto r = m_d.store.reise(id);
                if (r && r->zweck.trimmed().isEmpty()) {
                    Hinweisleiste::zeigeIn(this,
                                           u"Bitte zuerst Zweck der Reise erfassen."_s,
                                           Hinweisleiste::Art::fehler);
                    return;
                }
                fuehreAus([this, id] { m_d.store.einreichen(id); });
            });
            knopf(u"Reise verwerfen (Entwurf)"_s,
                  u"delete"_s,
                  Ton::fehler,
                  u"reiseVerwerfen"_s,
                  [this, id] {
                      bestaetige(u"Reise verwerfen?"_s,
                                 u"Der Entwurf wird inkl. aller Belege/Positionen gelöscht. Diese "
                                 u"Aktion ist nicht rückgängig zu machen.\n\nHinweis: Reisen ab "
                                 u"Status „eingereicht\" können aus Aufbewahrungsgründen (§147 AO, "
                                 u"10 Jahre) nicht mehr gelöscht werden."_s,
                                 [this, id] {
                                     m_speicherWecker.reset();
                                     setzeGeaendert(false);
                                     fuehreAus([this, id] { m_d.store.reiseLoeschen(id); });
                                     if (!m_d.store.reise(id) && m_router)
                                         m_router->pop();
                                 });
                  });
        }
        break;
    case GeschaeftsreiseStatus::eingereicht:
        if (freigeber) {
            knopf(u"Genehmigen"_s, u"check"_s, Ton::erfolg, u"reiseGenehmigen"_s, [this, id] {
                fuehreAus([this, id] { m_d.store.genehmigen(id, m_d.genehmigerName()); });
            });
            knopf(
                u"Ablehnen"_s, u"close"_s, Ton::fehler, u"reiseAblehnen"_s, [this] { ablehnen(); });
        }
        break;
    case GeschaeftsreiseStatus::genehmigt:
        if (freigeber) {
            knopf(u"Zur Abrechnung freigeben"_s,
                  u"task_alt"_s,
                  Ton::erfolg,
                  u"reiseFreigeben"_s,
                  [this, id] {
                      bestaetige(u"Zur Abrechnung freigeben?"_s,
                                 u"Die Buchhaltung erhält die Reise im DATEV-Sammel-Export. Du "
                                 u"kannst sie jederzeit zurück auf „genehmigt\" ziehen, solange "
                                 u"noch nicht exportiert wurde."_s,
                                 [this, id] {
                                     fuehreAus(
                                         [this, id] { m_d.store.zurAbrechnungFreigeben(id); });
                                 });
                  });
            if (m_d.eingang)
                knopf(u"Direkt → Eingangsrechnung (ohne Sammel-Export)"_s,
                      u"account_balance"_s,
                      Ton::primaer,
                      u"reiseUebergeben"_s,
                      [this] {
                          bestaetige(u"Reise einzeln abrechnen?"_s,
                                     u"Dadurch wird eine Eingangsrechnung mit dem Mitarbeiter als "
                                     u"Kreditor angelegt. Diese Reise erscheint nicht mehr im "
                                     u"Sammel-Export."_s,
                                     [this] { uebergeben(); });
                      });
        }
        break;
    case GeschaeftsreiseStatus::abrechnungsbereit:
        if (freigeber)
            knopf(u"Zurück zur Bearbeitung"_s,
                  u"undo"_s,
                  Ton::warnung,
                  u"reiseZurueck"_s,
                  [this, id] {
                      bestaetige(u"Freigabe zurücknehmen?"_s,
                                 u"Reise geht zurück auf Status „genehmigt\" und ist nicht mehr "
                                 u"Teil des nächsten Sammel-Exports. Sie kann dann korrigiert und "
                                 u"neu freigegeben werden."_s,
                                 [this, id] {
                                     fuehreAus([this, id] { m_d.store.zurueckZurBearbeitung(id); });
                                 });
                  });
        break;
    case GeschaeftsreiseStatus::abgelehnt:
    case GeschaeftsreiseStatus::abgerechnet:
        break;
    }
    if (reise->status != GeschaeftsreiseStatus::entwurf)
        knopf(u"Reisekostenabrechnung als PDF"_s,
              u"picture_as_pdf"_s,
              Ton::fehler,
              u"reisePdf"_s,
              [this] { pdf(); });
    const bool gebucht = reise->status == GeschaeftsreiseStatus::genehmigt
        || reise->status == GeschaeftsreiseStatus::abrechnungsbereit
        || reise->status == GeschaeftsreiseStatus::abgerechnet;
    if (gebucht && freigeber)
        knopf(u"CSV einer Reise (Einzel-Prüfung)"_s,
              u"download"_s,
              Ton::neutral,
              u"reiseDatev"_s,
              [this] { datevEinzeln(); });
}

void ReiseEditorSeite::kopfGeaendert()
{
    setzeGeaendert(true);
    m_speicherWecker = m_d.uhr.einmal(speicherPauseMs, [this] { kopfJetztSpeichern(); });
}

void ReiseEditorSeite::kopfJetztSpeichern()
{
    if (!m_speicherWecker)
        return;
    m_speicherWecker.reset();
    speichern();
}

bool ReiseEditorSeite::hatUngespeicherte() const
{
    return geaendert() && !m_speicherWecker;
}

void ReiseEditorSeite::speichern()
{
    if (!m_zweck || !geaendert())
        return;
    const QString zweck = m_zweck->text().trimmed();
    const QString abfahrtsOrt = m_abfahrtsOrt->text().trimmed();
    const QString zielOrt = m_zielOrt->text().trimmed();
    const QString getippt = m_land->currentText().trimmed().toUpper();
    const QString land = getippt.isEmpty() ? u"DE"_s : getippt;
    const QDate von = m_von->date();
    const QDate bis = std::max(m_bis->date(), von);
    const auto abfahrt = zeitAus(m_abfahrt->text());
    const auto rueckkehr = zeitAus(m_rueckkehr->text());
    const QString kunde = m_kunde->text().trimmed();
    const auto modus = m_erstattung->currentIndex() == 1
        ? ReiseErstattungsModus::mitarbeiterVerrechnung
        : ReiseErstattungsModus::bank;
    const QString bemerkung = m_bemerkung->toPlainText().trimmed();
    const auto aenderung = [=](Geschaeftsreise &r) {
        r.zweck = zweck;
        r.abfahrtsOrt = abfahrtsOrt;
        r.zielOrt = zielOrt;
        r.zielLand = land;
        r.vonDatum = QDateTime(von, r.vonDatum.time());
        r.bisDatum = QDateTime(bis, r.bisDatum.time());
        r.abfahrtsZeit = mitZeit(von, abfahrt);
        r.rueckkehrZeit = mitZeit(bis, rueckkehr);
        if (kunde != r.kundeName) {
            // a name typed by hand names no stored customer
            r.kundeName = kunde;
            r.kundeId.reset();
        }
        r.erstattungsModus = modus;
        r.bemerkung = bemerkung;
    };
    // the store writes at once: the header is stored before any step that follows it
    const auto schreibe = [this, aenderung] {
        m_kopfSchreibt = true;
        try {
            m_d.store.kopfAendern(m_id, aenderung);
        } catch (const std::exception &e) {
            m_kopfSchreibt = false;
            return QtFuture::makeExceptionalFuture(
                std::make_exception_ptr(std::runtime_error(fehlerText(e).toStdString())));
        }
        m_kopfSchreibt = false;
        // stored now: the steps that follow the save see the page as saved
        setzeGeaendert(false);
        return QtFuture::makeReadyFuture();
    };
    speichereKopie(Speicherung<void> {schreibe, {}, QString()});
}

void ReiseEditorSeite::positionOeffnen(const std::optional<QString> &positionId)
{
    kopfJetztSpeichern();
    const auto reise = m_d.store.reise(m_id);
    if (!reise || m_d.store.gesperrt(*reise))
        return;
    std::optional<ReisePosition> bestehend;
    if (positionId)
        for (const ReisePosition &p : m_d.store.positionen(m_id))
            if (p.id == *positionId)
                bestehend = p;
    ReisePositionDialog::Umfeld u;
    u.reiseId = m_id;
    u.zielLand = reise->zielLand;
    u.zielOrt = reise->zielOrt;
    if (reise->vonDatum.isValid())
        u.jahr = reise->vonDatum.date().year();
    u.saetze = m_d.saetze ? m_d.saetze() : reisevorgaben::Saetze {};
    u.dienstwagen = m_d.dienstwagen ? m_d.dienstwagen() : std::nullopt;
    u.jetzt = m_d.uhr.jetzt();
    if (reise->abfahrtsZeit && reise->rueckkehrZeit) {
        const auto t = reisepauschalen::verpflegungsTage(*reise->abfahrtsZeit,
                                                         *reise->rueckkehrZeit,
                                                         reise->abfahrtsZeit->date()
                                                             != reise->rueckkehrZeit->date());
        u.tage = std::pair(t.klein, t.gross);
    }
    const bool neu = !bestehend;
    u.speichern = [this, neu](const ReisePosition &p) -> std::optional<QString> {
        try {
            if (neu)
                (void)m_d.store.positionHinzufuegen(p);
            else
                m_d.store.positionAendern(p);
            return std::nullopt;
        } catch (const std::exception &e) {
            return fehlerText(e);
        }
    };
    if (m_d.dateiWahl) {
        // The desktop has no camera of its own: both ways pick a picture file, which is kept
        // as a scaled copy in the app's documents, so the item never points at the original.
        u.belegWaehlen = [wahl = m_d.dateiWahl, ordner = m_d.dokumentenOrdner](
                             QWidget *eltern, bool kamera, auto antwort) {
            wahl->oeffnen(eltern,
                          kamera ? u"Beleg fotografieren"_s : u"Beleg aus Galerie"_s,
                          u"Bilder (*.jpg *.jpeg *.png *.webp *.bmp)"_s,
                          [ordner, antwort](const std::optional<QString> &pfad) {
                              if (!pfad)
                                  return;
                              const auto kopie = reisebeleg::legeAb(
                                  *pfad, QDir(ordner).filePath(u"reise_belege"_s), ids::uuid());
                              antwort(kopie, kopie ? QString() : u"Kein lesbares Bild: "_s + *pfad);
                          });
        };
    }
    auto *dialog = new ReisePositionDialog(u, bestehend, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void ReiseEditorSeite::fuehreAus(const std::function<void()> &schritt)
{
    Hinweisleiste::versuche(this, schritt);
}

void ReiseEditorSeite::bestaetige(const QString &titel,
                                  const QString &text,
                                  std::function<void()> ja)
{
    design::frage(this,
                  {.name = u"reiseFrage"_s,
                   .titel = titel,
                   .text = text,
                   .ja = u"Bestätigen"_s,
                   .jaName = u"reiseBestaetigen"_s,
                   .jaRolle = QMessageBox::AcceptRole,
                   .jaTon = Ton::primaer},
                  std::move(ja));
}

void ReiseEditorSeite::ablehnen()
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(u"reiseAblehnenDialog"_s);
    dialog->setWindowTitle(u"Reise ablehnen"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *spalte = design::spalte(dialog, abstaende::dialogRand);
    spalte->addWidget(design::text(u"Reise ablehnen"_s, TextStil::untertitel, dialog));
    spalte->addWidget(design::text(u"Begründung (Pflicht)"_s, TextStil::klein, dialog));
    auto *grund = new QPlainTextEdit(dialog);
    grund->setObjectName(u"reiseAblehnenGrund"_s);
    grund->setTabChangesFocus(true);
    grund->setFixedHeight(72);
    spalte->addWidget(grund);
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    QPushButton *abbrechen = design::textKnopf(u"Abbrechen"_s, dialog);
    connect(abbrechen, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton *ok = design::primaerKnopf(u"Ablehnen"_s, dialog, u"close"_s, Ton::fehler);
    ok->setObjectName(u"reiseAblehnenOk"_s);
    connect(ok, &QPushButton::clicked, dialog, [this, dialog, grund] {
        const QString text = grund->toPlainText().trimmed();
        if (text.isEmpty())
            return;
        dialog->accept();
        fuehreAus([this, text] { m_d.store.ablehnen(m_id, text, m_d.genehmigerName()); });
    });
    reihe->addWidget(abbrechen);
    reihe->addWidget(ok);
    spalte->addLayout(reihe);
    dialog->open();
    grund->setFocus();
}

void ReiseEditorSeite::pdf()
{
    kopfJetztSpeichern();
    const auto reise = m_d.store.reise(m_id);
    if (!reise)
        return;
    const auto ergebnis =
        reisepdf::erstelle(*reise, m_d.store.positionen(m_id), m_d.store.reisenderName(*reise));
    if (!ergebnis.ok()) {
        Hinweisleiste::zeigeIn(
            this, u"PDF-Fehler: "_s + ergebnis.fehler, Hinweisleiste::Art::fehler);
        return;
    }
    m_d.drucken->drucke(reisepdf::auftragsName(*reise), *ergebnis.wert);
}

// The trip's booking file, for the accountant to check before the collective run; the trip's
// status stays as it is.
void ReiseEditorSeite::datevEinzeln()
{
    const auto reise = m_d.store.reise(m_id);
    if (!reise)
        return;
    const QList<datev::ReiseBuchung> buchung {{*reise, m_d.store.positionen(m_id)}};
    if (const auto problem = datev::reiseZeitraumProblem(buchung)) {
        Hinweisleiste::zeigeIn(this, *problem, Hinweisleiste::Art::fehler);
        return;
    }
    const NutzerprofilModel *profil = m_d.profil ? m_d.profil() : nullptr;
    const datev::Stapel stapel = datev::stapelAus(profil, m_d.uhr.jetzt());
    if (const auto problem = datev::stapelProblem(stapel)) {
        Hinweisleiste::zeigeIn(this, *problem, Hinweisleiste::Art::fehler);
        return;
    }
    const QByteArray csv = datev::reiseJournal(buchung, datev::kontenAus(profil), stapel);
    const QString pfad = QDir(m_d.dokumentenOrdner).filePath(datev::reiseDateiname(reise->nummer));
    const QString fehler = m_d.dokumentenOrdner.isEmpty() || !QDir().mkpath(m_d.dokumentenOrdner)
        ? pfad
        : belegablage::schreibe(pfad, csv).fehler;
    if (!fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"DATEV-Export fehlgeschlagen: "_s + fehler, Hinweisleiste::Art::fehler);
        return;
    }
    Hinweisleiste::zeigeIn(this,
                           u"DATEV-Buchungsstapel Reise "_s + reise->nummer + u" gespeichert: "_s
                               + pfad,
                           Hinweisleiste::Art::erfolg);
}

void ReiseEditorSeite::uebergeben()
{
    if (m_uebergabeLaeuft || !m_d.eingang)
        return;
    const auto reise = m_d.store.reise(m_id);
    if (!reise || reise->status != GeschaeftsreiseStatus::genehmigt)
        return;
    // An invoice already made for this trip (an earlier run whose status change failed) is
    // settled against instead of a second one.
    for (const EingangsRechnungModel &r : m_d.eingang->rechnungen())
        if (r.lieferantenRechnungsnummer == reise->nummer
            && r.lieferantId == u"mitarbeiter:"_s + reise->mitarbeiterUid) {
            fuehreAus([this, &r] { m_d.store.abrechnen(m_id, r.id); });
            return;
        }
    m_uebergabeLaeuft = true;
    // the receipts go up first, so the invoice's note and accounting see their addresses
    const auto anlegen = [this] {
        const auto reise = m_d.store.reise(m_id);
        if (!reise) {
            m_uebergabeLaeuft = false;
            return;
        }
        const EingangsRechnungModel entwurf = reiseuebergabe::eingangsRechnung(
            *reise, m_d.store.positionen(m_id), ids::uuid(), m_d.uhr.jetzt());
        const qint64 auszahlbar = entwurf.bruttoSummeInCent;
        EingangsRechnungListeNotifier *eingang = m_d.eingang;
        fortsetzung::frage(
            this,
            u"Reisen"_s,
            [eingang, entwurf] { return eingang->rechnungAnlegen(entwurf); },
            [this, auszahlbar](const EingangsRechnungModel &gespeichert) {
                m_uebergabeLaeuft = false;
                fuehreAus([this, &gespeichert] { m_d.store.abrechnen(m_id, gespeichert.id); });
                Hinweisleiste::zeigeIn(this,
                                       u"Eingangsrechnung "_s + gespeichert.nummer
                                           + u" angelegt ("_s + reisetexte::betrag(auszahlbar)
                                           + u")"_s,
                                       Hinweisleiste::Art::erfolg);
            },
            [this](const QString &fehler) {
                m_uebergabeLaeuft = false;
                Hinweisleiste::zeigeIn(this, fehler, Hinweisleiste::Art::fehler);
            });
    };
    if (m_d.speicher)
        reisebelege::hochladen(this, *m_d.speicher, m_d.store, m_id, anlegen);
    else
        anlegen();
}
