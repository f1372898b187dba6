#include "oberflaeche/seiten/leuchten/LeuchtenDatenbankSeite.h"

#include "kern/Fehler.h"
#include "logik/eulumdat/LdtParser.h"
#include "logik/leuchten/KatalogRegeln.h"
#include "logik/leuchten/LdtImport.h"
#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leuchten/KatalogKachel.h"
#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchteDatenblattDialog.h"
#include "oberflaeche/seiten/leuchten/LeuchtenFilterKnopf.h"
#include "oberflaeche/seiten/leuchten/LeuchtenKachel.h"
#include "oberflaeche/seiten/leuchten/LeuchtenListenModell.h"
#include "plattform/Fortsetzung.h"
#include "provider/leuchten/KatalogNotifier.h"
#include "provider/leuchten/KatalogService.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int leuchtenSeiteBreite = 1500;
constexpr int leuchtenAktionsSymbol = 22;
// Room below the last card, so the floating import button covers none.
constexpr int leuchtenListenFuss = 100;

// A thin turning ring while the catalogue loads; it turns only while shown.
class LeuchtenLadeRing final : public QWidget
{
public:
    LeuchtenLadeRing(int groesse, QWidget *parent)
        : QWidget(parent)
        , m_takt(new QTimer(this))
    {
        setFixedSize(groesse, groesse);
        connect(m_takt, &QTimer::timeout, this, [this] {
            m_winkel = (m_winkel + 12) % 360;
            update();
        });
    }

protected:
    void showEvent(QShowEvent *) override { m_takt->start(16); }
    void hideEvent(QHideEvent *) override { m_takt->stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppDesign::tonFarbe(Ton::akzent, AppDesign::istDunkel(window())),
                      2,
                      Qt::SolidLine,
                      Qt::RoundCap));
        p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_winkel * 16, 270 * 16);
    }

private:
    QTimer *m_takt;
    int m_winkel = 0;
};

// Slim scroll bars in the theme's colours instead of the desktop's wide ones.
QString leuchtenBalkenStil(bool waagrecht)
{
    const QString r = waagrecht ? u"horizontal"_s : u"vertical"_s;
    const QString mass = waagrecht ? u"height"_s : u"width"_s;
    const QString laenge = waagrecht ? u"min-width"_s : u"min-height"_s;
    return u"QScrollBar:%1 { %2: 6px; background: transparent; margin: 0; border: none; }"
           u"QScrollBar::handle:%1 { background: palette(mid); border-radius: 3px; %3: 40px; }"
           u"QScrollBar::handle:%1:hover { background: palette(highlight); }"
           u"QScrollBar::add-line:%1, QScrollBar::sub-line:%1 { %2: 0; width: 0; height: 0; }"
           u"QScrollBar::add-page:%1, QScrollBar::sub-page:%1 { background: transparent; }"_s.arg(
               r, mass, laenge);
}

// A list that shows all its rows: the page scrolls, not the list.
void leuchtenListenHoehe(QListView *liste)
{
    const int zeilen = liste->model()->rowCount();
    const int hoehe = zeilen > 0 ? liste->sizeHintForRow(0) * zeilen : 0;
    liste->setFixedHeight(hoehe + 2 * liste->frameWidth());
}

QListView *leuchtenListe(const QString &name, QWidget *eltern)
{
    auto *liste = new QListView(eltern);
    liste->setObjectName(name);
    liste->setUniformItemSizes(true);
    liste->setMouseTracking(true);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->viewport()->setAutoFillBackground(false);
    return liste;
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
    : SeitenRahmen({u"Meine Leuchten"_s, leuchtenSeiteBreite, zurueckPer(router), false}, parent)
    , m_dienste(dienste)
    , m_router(router)
{
    setObjectName(u"leuchtenDatenbankSeite"_s);
    setzeSymbol(u"lightbulb"_s, Ton::warnung);
    m_modell = new LeuchtenListenModell(m_dienste.store, this);

    auto *import = design::leistenKnopf(u"upload_file"_s,
                                        u"LDT-Datei importieren"_s,
                                        u"leuchtenImportAktion"_s,
                                        this,
                                        leuchtenAktionsSymbol);
    connect(import, &QToolButton::clicked, this, &LeuchtenDatenbankSeite::starteLdtImport);
    if (KatalogNotifier *katalog = m_dienste.katalog) {
        auto *neuLaden = design::leistenKnopf(u"sync"_s,
                                              u"Cloud-Katalog neu laden"_s,
                                              u"katalogNeuLadenAktion"_s,
                                              this,
                                              leuchtenAktionsSymbol);
        connect(neuLaden, &QToolButton::clicked, katalog, [katalog] {
            (void)katalog->aktualisieren();
        });
        fuegeAktionHinzu(neuLaden);
    }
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
    connect(&m_dienste.store, &LeuchtenStore::cloudFehler, this, [this](const QString &text) {
        zeigeHinweis(text, true);
    });
    if (m_dienste.katalog) {
        connect(m_dienste.katalog,
                &KatalogNotifier::geaendert,
                this,
                &LeuchtenDatenbankSeite::aktualisiere);
        m_dienste.katalog->beobachten();
    }
    aktualisiere();
}

QWidget *LeuchtenDatenbankSeite::baueSuche()
{
    m_suche = design::suchFeld(
        this, u"leuchtenSuche"_s, u"Hersteller, Modell oder Artikelnummer suchen…"_s, false);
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
    auto *flaeche = design::rollFlaeche(this);
    flaeche->setObjectName(u"leuchtenFilterLeiste"_s);
    flaeche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    flaeche->horizontalScrollBar()->setObjectName(u"leuchtenFilterBalken"_s);
    flaeche->horizontalScrollBar()->setStyleSheet(leuchtenBalkenStil(true));
    m_chips = new QWidget(flaeche);
    m_chips->setObjectName(u"leuchtenChips"_s);
    auto *zeile = new QHBoxLayout(m_chips);
    zeile->setContentsMargins(0, abstaende::eng, 0, abstaende::normal);
    zeile->setSpacing(abstaende::eng);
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
    design::leere(zeile);
    const LeuchtenFilter filter = m_modell->filter();
    const auto neuerChip = [this, zeile](const QString &schluessel,
                                         const QString &label,
                                         bool gewaehlt,
                                         const QString &symbolName,
                                         std::function<void(LeuchtenFilter &)> tippen) {
        // A chip built anew after a tap glides from the look it had before.
        auto *k = new LeuchtenFilterKnopf(
            label, gewaehlt, m_chipZustand.value(schluessel, gewaehlt), m_chips);
        m_chipZustand.insert(schluessel, gewaehlt);
        if (!symbolName.isEmpty()) {
            k->setIcon(symbol::icon(symbolName, AppDesign::textSekundaer(this), 16));
            k->setIconSize(QSize(16, 16));
        }
        k->setObjectName(u"chip_"_s + schluessel);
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

    m_flaeche = design::rollFlaeche(m_inhalt);
    m_flaeche->setObjectName(u"leuchtenFlaeche"_s);
    m_flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_flaeche->verticalScrollBar()->setStyleSheet(leuchtenBalkenStil(false));
    m_listenSeite = new QWidget(m_flaeche);
    m_listenSeite->setObjectName(u"leuchtenListenSeite"_s);
    auto *spalte = new QVBoxLayout(m_listenSeite);
    spalte->setContentsMargins(0, 0, 0, leuchtenListenFuss);
    spalte->setSpacing(abstaende::normal);
    m_kopf = design::text({}, TextStil::abschnitt, m_listenSeite);
    m_kopf->setObjectName(u"leuchtenKopf"_s);
    spalte->addWidget(m_kopf);
    m_liste = leuchtenListe(u"leuchtenListe"_s, m_listenSeite);
    m_liste->setModel(m_modell);
    m_liste->setItemDelegate(leuchtenkachel::delegat(m_liste));
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) {
        const LeuchteModel *l = m_modell->leuchte(i.row());
        if (!l)
            return;
        const QPoint zeiger = m_liste->viewport()->mapFromGlobal(QCursor::pos());
        if (leuchtenkachel::loeschFeld(m_liste->visualRect(i)).contains(zeiger))
            bestaetigeLoeschen(*l);
        else
            zeigeDatenblatt(*l);
    });
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        if (const LeuchteModel *l = m_modell->leuchte(i.row()))
            zeigeDatenblatt(*l);
    });
    spalte->addWidget(m_liste);
    spalte->addWidget(baueKatalogTeil(m_listenSeite));
    spalte->addStretch();
    m_flaeche->setWidget(m_listenSeite);
    m_inhalt->addWidget(m_flaeche);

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
    auto *text = design::text(u"Klicke auf „LDT importieren\", um eine\nEULUMDAT-Datei zu laden."_s,
                              TextStil::hinweis,
                              m_leer);
    text->setAlignment(Qt::AlignCenter);
    leer->addWidget(text);
    leer->addStretch();
    m_inhalt->addWidget(m_leer);
    return m_inhalt;
}

QWidget *LeuchtenDatenbankSeite::baueKatalogTeil(QWidget *eltern)
{
    auto *teil = new QWidget(eltern);
    teil->setObjectName(u"katalogTeil"_s);
    auto *spalte = design::spalte(teil, {}, abstaende::normal);

    m_katalogLaedt = new QWidget(teil);
    m_katalogLaedt->setObjectName(u"katalogLaedt"_s);
    auto *laedt = new QHBoxLayout(m_katalogLaedt);
    laedt->setContentsMargins(0, abstaende::abschnitt, 0, abstaende::abschnitt);
    laedt->addStretch();
    laedt->addWidget(new LeuchtenLadeRing(20, m_katalogLaedt));
    laedt->addWidget(
        design::text(u"Cloud-Katalog wird geladen…"_s, TextStil::hinweis, m_katalogLaedt));
    laedt->addStretch();
    spalte->addWidget(m_katalogLaedt);

    // A red-tinted box: the own types stay listed above it.
    auto *banner = new Karte({{}, {}, Ton::fehler, Karte::Grund::getoent}, teil);
    banner->setObjectName(u"katalogBanner"_s);
    auto *bannerInhalt = new QWidget(banner);
    auto *bannerZeile = design::reihe(bannerInhalt, {});
    bannerZeile->addWidget(design::symbolBild(u"cloud_off"_s, Ton::fehler, 22, bannerInhalt));
    auto *bannerText = design::text(
        u"Der Online-Katalog ist gerade nicht erreichbar. Prüfe die Internetverbindung "
        "und lade ihn neu; deine eigenen Leuchten bleiben nutzbar."_s,
        TextStil::koerper,
        bannerInhalt);
    design::setzeTon(bannerText, Ton::fehler);
    bannerZeile->addWidget(bannerText, 1);
    auto *neuLaden = design::textKnopf(u"Neu laden"_s, bannerInhalt);
    neuLaden->setObjectName(u"katalogNeuLaden"_s);
    connect(neuLaden, &QPushButton::clicked, this, [this] {
        if (m_dienste.katalog)
            (void)m_dienste.katalog->aktualisieren();
    });
    bannerZeile->addWidget(neuLaden);
    banner->fuegeHinzu(bannerInhalt);
    m_banner = banner;
    spalte->addWidget(m_banner);

    m_katalogKopfZeile = new QWidget(teil);
    auto *kopf = new QHBoxLayout(m_katalogKopfZeile);
    kopf->setContentsMargins(0, abstaende::normal, 0, 0);
    m_katalogKopf = design::text({}, TextStil::abschnitt, m_katalogKopfZeile);
    m_katalogKopf->setObjectName(u"katalogKopf"_s);
    kopf->addWidget(m_katalogKopf);
    m_katalogRing = new LeuchtenLadeRing(16, m_katalogKopfZeile);
    m_katalogRing->setObjectName(u"katalogRing"_s);
    kopf->addWidget(m_katalogRing);
    kopf->addStretch();
    spalte->addWidget(m_katalogKopfZeile);

    m_katalogModell = new KatalogListenModell(this);
    m_katalogListe = leuchtenListe(u"katalogListe"_s, teil);
    m_katalogListe->setModel(m_katalogModell);
    m_katalogListe->setItemDelegate(katalogkachel::delegat(m_katalogListe));
    connect(m_katalogListe, &QListView::clicked, this, [this](const QModelIndex &i) {
        const KatalogIndexEintrag *e = m_katalogModell->zeile(i.row());
        const QPoint zeiger = m_katalogListe->viewport()->mapFromGlobal(QCursor::pos());
        // The card itself does nothing; only its download symbol does.
        if (e && katalogkachel::ladeFeld(m_katalogListe->visualRect(i)).contains(zeiger))
            ladeKatalogEintrag(*e);
    });
    spalte->addWidget(m_katalogListe);
    return teil;
}

void LeuchtenDatenbankSeite::aktualisiere()
{
    const LeuchtenStore &store = m_dienste.store;
    if (store.laedt() && store.liste().isEmpty()) {
        m_status->setText(u"Leuchten werden geladen …"_s);
        design::setzeTon(m_status, Ton::neutral);
        m_inhalt->setCurrentWidget(m_status);
        return;
    }
    if (store.fehler()) {
        m_status->setText(*store.fehler());
        design::setzeTon(m_status, Ton::fehler);
        m_inhalt->setCurrentWidget(m_status);
        return;
    }
    const KatalogNotifier *angebot = m_dienste.katalog;
    const std::optional<KatalogState> zustand =
        angebot ? angebot->zustand() : std::optional<KatalogState> {};
    const bool katalogLaedt = angebot && angebot->laedt();
    const std::optional<QString> katalogFehler = zustand ? zustand->fehler : std::nullopt;
    m_katalogModell->setze(
        zustand ? katalog::gefiltert(m_modell->filter(), zustand->eintraege, store.liste())
                : QList<KatalogIndexEintrag> {});
    const int eigene = m_modell->rowCount();
    const int angebote = m_katalogModell->rowCount();
    if (eigene == 0 && angebote == 0 && !katalogFehler && !katalogLaedt) {
        m_inhalt->setCurrentWidget(m_leer);
        return;
    }
    m_kopf->setText(u"Importiert ("_s + QString::number(eigene) + u')');
    m_kopf->setVisible(eigene > 0);
    m_liste->setVisible(eigene > 0);
    leuchtenListenHoehe(m_liste);
    m_katalogLaedt->setVisible(katalogLaedt && angebote == 0);
    m_banner->setVisible(katalogFehler.has_value());
    m_katalogKopf->setText(u"Katalog ("_s + QString::number(angebote) + u')');
    m_katalogKopfZeile->setVisible(angebote > 0);
    m_katalogRing->setVisible(katalogLaedt);
    m_katalogListe->setVisible(angebote > 0);
    leuchtenListenHoehe(m_katalogListe);
    m_inhalt->setCurrentWidget(m_flaeche);
}

void LeuchtenDatenbankSeite::changeEvent(QEvent *ereignis)
{
    SeitenRahmen::changeEvent(ereignis);
    // The chips take their colours from the theme in force.
    if (ereignis->type() == QEvent::PaletteChange && m_chips)
        fuelleFilterLeiste();
}

void LeuchtenDatenbankSeite::zeigeHinweis(const QString &text, bool fehler)
{
    Hinweisleiste::zeigeIn(
        this, text, fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::info);
}

void LeuchtenDatenbankSeite::zeigeDatenblatt(const LeuchteModel &leuchte)
{
    auto *blatt = new LeuchteDatenblattDialog(leuchte, this);
    blatt->erlaubeFoto(m_dienste.dateiWahl, [store = &m_dienste.store](const LeuchteModel &l) {
        return store->hinzufuegen(l);
    });
    blatt->open();
}

void LeuchtenDatenbankSeite::ladeKatalogEintrag(const KatalogIndexEintrag &eintrag)
{
    KatalogNotifier *katalog = m_dienste.katalog;
    if (!katalog)
        return;
    zeigeHinweis(u"Lade "_s + eintrag.anzeigeName() + u" …"_s);
    // The library and the catalogue take the download also when the page has gone meanwhile;
    // only its notices go with the page.
    QPointer<LeuchtenDatenbankSeite> seite(this);
    LeuchtenStore *store = &m_dienste.store;
    (void)fortsetzung::wennFertig(
        katalog->service().leuchteHolen(eintrag),
        katalog,
        [seite, store, katalog, cacheId = eintrag.cacheId()](
            const QFuture<std::optional<LeuchteModel>> &f) {
            try {
                const auto leuchte = QFuture<std::optional<LeuchteModel>>(f).result();
                if (!leuchte) {
                    if (seite)
                        seite->zeigeHinweis(u"Download fehlgeschlagen (Parse-Fehler)."_s, true);
                    return;
                }
                store->leuchteInState(*leuchte);
                katalog->alsGecachtMarkieren(cacheId);
                if (seite)
                    Hinweisleiste::zeigeIn(
                        seite, leuchte->modellName + u" importiert."_s, Hinweisleiste::Art::erfolg);
            } catch (const std::exception &e) {
                if (seite)
                    seite->zeigeHinweis(u"Download fehlgeschlagen: "_s + fehlerText(e), true);
            }
        });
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
    if (datei.size() > ldtimport::hoechstGroesseBytes) {
        zeigeHinweis(u"Die Datei ist größer als 5 MB und wird nicht importiert."_s, true);
        return;
    }
    const QByteArray bytes = datei.read(ldtimport::hoechstGroesseBytes);
    const LdtParseErgebnis ergebnis = eulumdat::parse(bytes, name, name);
    // A file the reader refuses stores nothing: the store is not reached.
    if (!ergebnis.ok()) {
        zeigeHinweis(
            u"Die LDT-Datei ist nicht lesbar: "_s + ergebnis.fehlertext.value_or(QString()), true);
        return;
    }
    if (ldtimport::gleicheVorhanden(m_dienste.store.liste(), *ergebnis.leuchte))
        zeigeHinweis(u"Hinweis: Eine Leuchte mit gleichem Namen/Artikelnummer ist bereits "
                     u"vorhanden."_s);

    auto *dialog = new LdtImportDialog(ergebnis, name, this);
    dialog->setzeFoto(&m_dienste.dateiWahl, m_dienste.fotoHochladen);
    connect(dialog, &LdtImportDialog::importiert, this, [this, bytes](const LeuchteModel &l) {
        if (m_dienste.store.hinzufuegen(l, bytes))
            Hinweisleiste::zeigeIn(
                this, l.modellName + u" erfolgreich importiert."_s, Hinweisleiste::Art::erfolg);
    });
    dialog->open();
}
