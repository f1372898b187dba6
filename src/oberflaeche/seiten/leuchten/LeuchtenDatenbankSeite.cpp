#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"

#include "logik/eulumdat/LdtParser.h"
#include "logik/leuchten/LdtImport.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchteDatenblattDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenKachel.h"
#include "oberflaeche/seiten/leuchten/LeuchtenListenModell.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int leuchtenSeiteBreite = 1500;
constexpr int leuchtenAktionsSymbol = 22;

QToolButton *
leuchtenAktion(const QString &symbolName, const QString &tipp, const QString &name, QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setToolTip(tipp);
    k->setAccessibleName(tipp);
    k->setAutoRaise(true);
    k->setIcon(symbol::icon(symbolName, QColor(farbe::textAufDunkel)));
    k->setIconSize(QSize(leuchtenAktionsSymbol, leuchtenAktionsSymbol));
    return k;
}

// One chip of the filter row: its key names the widget, `gesetzt` tells whether its group
// holds it, `tippen` sets or clears it.
struct LeuchtenFilterChip
{
    QString schluessel;
    QString label;
    std::function<bool(const LeuchtenFilter &)> gesetzt;
    std::function<void(LeuchtenFilter &)> tippen;
};

template <typename T>
LeuchtenFilterChip leuchtenGruppenChip(const QString &schluessel,
                                       const QString &label,
                                       std::optional<T> LeuchtenFilter::*gruppe,
                                       T wert)
{
    return {schluessel,
            label,
            [gruppe, wert](const LeuchtenFilter &f) { return f.*gruppe == wert; },
            [gruppe, wert](LeuchtenFilter &f) {
                if (f.*gruppe == wert)
                    (f.*gruppe).reset();
                else
                    f.*gruppe = wert;
            }};
}

QList<LeuchtenFilterChip> leuchtenFilterChips()
{
    using F = LeuchtenFilter;
    QList<LeuchtenFilterChip> chips {
        leuchtenGruppenChip(u"ugr_lt16"_s, u"UGR < 16"_s, &F::ugr, UgrFilter::unter16),
        leuchtenGruppenChip(u"ugr_lt19"_s, u"UGR < 19"_s, &F::ugr, UgrFilter::unter19),
        leuchtenGruppenChip(u"ugr_lt22"_s, u"UGR < 22"_s, &F::ugr, UgrFilter::unter22),
        leuchtenGruppenChip(u"ugr_gt22"_s, u"UGR ≥ 22"_s, &F::ugr, UgrFilter::ab22),
        {u"dimmbar"_s,
         u"Dimmbar"_s,
         [](const F &f) { return f.nurDimmbar; },
         [](F &f) { f.nurDimmbar = !f.nurDimmbar; }},
        leuchtenGruppenChip(
            u"warm"_s, u"< 3500K"_s, &F::farbtemperatur, FarbtemperaturFilter::warm),
        leuchtenGruppenChip(
            u"neutral"_s, u"3500–4500K"_s, &F::farbtemperatur, FarbtemperaturFilter::neutral),
        leuchtenGruppenChip(
            u"tageslicht"_s, u"≥ 5000K"_s, &F::farbtemperatur, FarbtemperaturFilter::tageslicht),
        leuchtenGruppenChip(
            u"tw"_s, u"Tunable White"_s, &F::farbtemperatur, FarbtemperaturFilter::tunableWhite),
        leuchtenGruppenChip(u"form_rund"_s, u"Rund"_s, &F::form, LeuchteForm::rund),
        leuchtenGruppenChip(
            u"form_rechteckig"_s, u"Rechteckig"_s, &F::form, LeuchteForm::rechteckig),
    };
    for (const MontageArt art : {MontageArt::anbau,
                                 MontageArt::einbau,
                                 MontageArt::pendel,
                                 MontageArt::wand,
                                 MontageArt::mastaufsatz})
        chips.append(leuchtenGruppenChip(
            u"montage_"_s + namensTabelle(art).name(art), bezeichnung(art), &F::montage, art));
    for (const Bauart b : leuchtentext::alleBauarten())
        if (b != Bauart::unknown)
            chips.append(
                leuchtenGruppenChip(u"bauart_"_s + namensTabelle(b).name(b),
                                    leuchtentext::bauart(b, leuchtentext::BauartForm::filter),
                                    &F::bauart,
                                    b));
    return chips;
}

} // namespace

LeuchtenDatenbankSeite::LeuchtenDatenbankSeite(const LeuchtenSeitenDienste &dienste,
                                               Router *router,
                                               QWidget *parent)
    : SeitenRahmen({u"Meine Leuchten"_s,
                    leuchtenSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
{
    setObjectName(u"leuchtenDatenbankSeite"_s);
    setzeSymbol(u"lightbulb"_s, Ton::warnung);
    m_modell = new LeuchtenListenModell(m_dienste.store, this);

    auto *import = leuchtenAktion(
        u"upload_file"_s, u"LDT-Datei importieren"_s, u"leuchtenImportAktion"_s, this);
    connect(import, &QToolButton::clicked, this, &LeuchtenDatenbankSeite::starteLdtImport);
    fuegeAktionHinzu(import);

    inhalt()->addWidget(baueSuche());
    inhalt()->addWidget(baueFilterLeiste());
    inhalt()->addWidget(baueInhalt(), 1);
    auto *importKnopf = design::primaerKnopf(u"LDT importieren"_s, this, u"add"_s);
    importKnopf->setObjectName(u"leuchtenImport"_s);
    connect(importKnopf, &QPushButton::clicked, this, &LeuchtenDatenbankSeite::starteLdtImport);
    inhalt()->addWidget(importKnopf, 0, Qt::AlignRight);

    connect(&m_dienste.store, &LeuchtenStore::geaendert, this, [this] {
        m_modell->aktualisiere();
        aktualisiere();
    });
    aktualisiere();
}

QWidget *LeuchtenDatenbankSeite::baueSuche()
{
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(u"leuchtenSuche"_s);
    m_suche->setPlaceholderText(u"Hersteller, Modell oder Artikelnummer suchen…"_s);
    m_suche->addAction(symbol::icon(u"search"_s, AppDesign::textSekundaer(this)),
                       QLineEdit::LeadingPosition);
    connect(m_suche, &QLineEdit::textChanged, this, [this](const QString &text) {
        LeuchtenFilter f = m_modell->filter();
        f.suche = text;
        m_modell->setzeFilter(f);
        aktualisiere();
    });
    return m_suche;
}

QWidget *LeuchtenDatenbankSeite::baueFilterLeiste()
{
    auto *flaeche = new QScrollArea(this);
    flaeche->setObjectName(u"leuchtenFilterLeiste"_s);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_chips = new QWidget(flaeche);
    m_chips->setObjectName(u"leuchtenChips"_s);
    auto *zeile = new QHBoxLayout(m_chips);
    zeile->setContentsMargins(0, 4, 0, 4);
    zeile->setSpacing(6);
    flaeche->setWidget(m_chips);
    fuelleFilterLeiste();
    flaeche->setFixedHeight(m_chips->sizeHint().height()
                            + flaeche->horizontalScrollBar()->sizeHint().height());
    return flaeche;
}

void LeuchtenDatenbankSeite::fuelleFilterLeiste()
{
    auto *zeile = static_cast<QHBoxLayout *>(m_chips->layout());
    // The tapped chip is among the old ones: they go once its click has been handled.
    while (QLayoutItem *eintrag = zeile->takeAt(0)) {
        if (QWidget *w = eintrag->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete eintrag;
    }
    const LeuchtenFilter filter = m_modell->filter();
    const auto neuerChip = [this, zeile](const QString &schluessel,
                                         const QString &label,
                                         bool gewaehlt,
                                         const QString &symbolName,
                                         std::function<void(LeuchtenFilter &)> tippen) {
        QPushButton *k = gewaehlt ? design::primaerKnopf(label, m_chips, symbolName, Ton::akzent)
                                  : design::konturKnopf(label, m_chips, symbolName);
        k->setObjectName(u"chip_"_s + schluessel);
        k->setCheckable(true);
        k->setChecked(gewaehlt);
        connect(k, &QPushButton::clicked, this, [this, tippen = std::move(tippen)] {
            LeuchtenFilter f = m_modell->filter();
            tippen(f);
            m_modell->setzeFilter(f);
            fuelleFilterLeiste();
            aktualisiere();
        });
        zeile->addWidget(k);
    };
    if (filter.chipGesetzt())
        neuerChip(
            u"zuruecksetzen"_s, u"Filter löschen"_s, false, u"close"_s, [](LeuchtenFilter &f) {
                f.chipsZuruecksetzen();
            });
    for (const LeuchtenFilterChip &c : leuchtenFilterChips())
        neuerChip(c.schluessel, c.label, c.gesetzt(filter), {}, c.tippen);
    zeile->addStretch();
}

QWidget *LeuchtenDatenbankSeite::baueInhalt()
{
    m_inhalt = new QStackedWidget(this);
    m_inhalt->setObjectName(u"leuchtenInhalt"_s);

    m_listenSeite = new QWidget(m_inhalt);
    auto *spalte = new QVBoxLayout(m_listenSeite);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_kopf = design::text({}, TextStil::abschnitt, m_listenSeite);
    m_kopf->setObjectName(u"leuchtenKopf"_s);
    spalte->addWidget(m_kopf);
    m_liste = new QListView(m_listenSeite);
    m_liste->setObjectName(u"leuchtenListe"_s);
    m_liste->setModel(m_modell);
    m_liste->setItemDelegate(new LeuchtenKachel(m_liste));
    m_liste->setUniformItemSizes(true);
    m_liste->setMouseTracking(true);
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->viewport()->setAutoFillBackground(false);
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        const LeuchteModel *l = m_modell->leuchte(i.row());
        if (!l)
            return;
        const QPoint zeiger = m_liste->viewport()->mapFromGlobal(QCursor::pos());
        if (LeuchtenKachel::loeschFeld(m_liste->visualRect(i)).contains(zeiger))
            bestaetigeLoeschen(*l);
        else
            zeigeDatenblatt(*l);
    });
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        if (const LeuchteModel *l = m_modell->leuchte(i.row()))
            zeigeDatenblatt(*l);
    });
    spalte->addWidget(m_liste, 1);
    m_inhalt->addWidget(m_listenSeite);

    m_status = design::text({}, TextStil::koerper, m_inhalt);
    m_status->setObjectName(u"leuchtenStatus"_s);
    m_status->setAlignment(Qt::AlignCenter);
    m_inhalt->addWidget(m_status);

    m_leer = new QWidget(m_inhalt);
    m_leer->setObjectName(u"leuchtenLeer"_s);
    auto *leer = new QVBoxLayout(m_leer);
    leer->addStretch();
    leer->addWidget(
        design::symbolBild(u"lightbulb_outline"_s, Ton::neutral, 64, m_leer), 0, Qt::AlignHCenter);
    auto *titel = design::text(u"Noch keine Leuchten importiert"_s, TextStil::abschnitt, m_leer);
    titel->setAlignment(Qt::AlignCenter);
    leer->addWidget(titel);
    auto *text =
        design::text(u"Tippe auf „LDT importieren\", um eine\nEULUMDAT-Datei vom Gerät zu laden."_s,
                     TextStil::hinweis,
                     m_leer);
    text->setAlignment(Qt::AlignCenter);
    leer->addWidget(text);
    leer->addStretch();
    m_inhalt->addWidget(m_leer);
    return m_inhalt;
}

void LeuchtenDatenbankSeite::aktualisiere()
{
    const LeuchtenStore &store = m_dienste.store;
    if (store.laedt() && store.liste().isEmpty()) {
        m_status->setText(u"Leuchten werden geladen …"_s);
        design::setzeTon(m_status, Ton::neutral);
        m_inhalt->setCurrentWidget(m_status);
    } else if (store.fehler()) {
        m_status->setText(*store.fehler());
        design::setzeTon(m_status, Ton::fehler);
        m_inhalt->setCurrentWidget(m_status);
    } else if (m_modell->rowCount() == 0) {
        m_inhalt->setCurrentWidget(m_leer);
    } else {
        m_kopf->setText(u"Importiert ("_s + QString::number(m_modell->rowCount()) + u')');
        m_inhalt->setCurrentWidget(m_listenSeite);
    }
}

void LeuchtenDatenbankSeite::zeigeHinweis(const QString &text, bool fehler)
{
    Hinweisleiste::zeigeIn(
        this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info);
}

void LeuchtenDatenbankSeite::zeigeDatenblatt(const LeuchteModel &leuchte)
{
    auto *blatt = new LeuchteDatenblattDialog(leuchte, this);
    blatt->open();
}

void LeuchtenDatenbankSeite::bestaetigeLoeschen(const LeuchteModel &leuchte)
{
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"leuchteLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Leuchte löschen?"_s);
    frage->setText(leuchte.modellName + u" wird unwiderruflich aus der Datenbank entfernt."_s);
    auto *abbrechen = frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    abbrechen->setObjectName(u"leuchteLoeschenAbbrechen"_s);
    auto *loeschen = design::primaerKnopf(u"Löschen"_s, frage, {}, Ton::fehler);
    loeschen->setObjectName(u"leuchteLoeschenJa"_s);
    frage->addButton(loeschen, QMessageBox::DestructiveRole);
    connect(frage, &QMessageBox::finished, this, [this, frage, loeschen, leuchte] {
        if (frage->clickedButton() == loeschen)
            loescheNachPruefung(leuchte);
    });
    frage->open();
}

void LeuchtenDatenbankSeite::loescheNachPruefung(const LeuchteModel &leuchte)
{
    const QList<ProjektModel> projekte =
        m_dienste.projekte ? m_dienste.projekte->liste() : QList<ProjektModel> {};
    if (ldtimport::inVerwendung(projekte, leuchte.id)) {
        zeigeHinweis(leuchte.modellName
                         + u" wird in Projekten verwendet und kann nicht gelöscht werden."_s,
                     true);
        return;
    }
    // A failure shows as the store's error in place of the list.
    (void)m_dienste.store.loeschen(leuchte.id);
}

void LeuchtenDatenbankSeite::starteLdtImport()
{
    m_dienste.dateiWahl.oeffnen(
        this,
        u"LDT-Datei importieren"_s,
        u"EULUMDAT (*.ldt *.LDT);;Alle Dateien (*)"_s,
        [seite = QPointer<LeuchtenDatenbankSeite>(this)](const std::optional<QString> &pfad) {
            if (seite && pfad && !pfad->isEmpty())
                seite->importiereDatei(*pfad);
        });
}

void LeuchtenDatenbankSeite::importiereDatei(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    if (!ldtimport::istLdtDatei(name)) {
        zeigeHinweis(u"Bitte eine .ldt-Datei auswählen."_s, true);
        return;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        zeigeHinweis(u"Datei konnte nicht gelesen werden."_s, true);
        return;
    }
    const QByteArray bytes = datei.readAll();
    const LdtParseErgebnis ergebnis = eulumdat::parse(bytes, name, name);
    // A file the reader refuses stores nothing: the store is not reached.
    if (!ergebnis.ok()) {
        zeigeHinweis(u"Parser-Fehler: "_s + ergebnis.fehlertext.value_or(QString()), true);
        return;
    }
    if (ldtimport::gleicheVorhanden(m_dienste.store.liste(), *ergebnis.leuchte))
        zeigeHinweis(u"Hinweis: Eine Leuchte mit gleichem Namen/Artikelnummer ist bereits "
                     u"vorhanden."_s);

    auto *dialog = new LdtImportDialog(ergebnis, name, this);
    connect(dialog, &LdtImportDialog::importiert, this, [this, bytes](const LeuchteModel &l) {
        if (m_dienste.store.hinzufuegen(l, bytes))
            Hinweisleiste::zeigeIn(
                this, l.modellName + u" erfolgreich importiert."_s, Hinweisleiste::Art::erfolg);
    });
    dialog->open();
}
