#include "oberflaeche/seiten/start/StartBildschirm.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/start/EinladungenDialog.h"
#include "oberflaeche/seiten/start/KachelRaster.h"
#include "oberflaeche/seiten/start/StartPanel.h"
#include "oberflaeche/seiten/start/SyncErgebnisDialog.h"
#include "oberflaeche/seiten/start/SyncIndikator.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/start/StartNachbarn.h"
#include "provider/start/StartRegeln.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int startKopfSymbol = 22;
constexpr int startRasterRand = 16;
constexpr int startSchwebendGroesse = 56;
constexpr int startSchwebendAbstand = 16;
constexpr int syncHinweisMs = 2000;
// what the grid's scroll area needs without the panel
constexpr int startKoerperMin = 64;
// From this width the chat button shows its label; narrower, the header's actions need its room.
constexpr int chatTextAb = 600;

QToolButton *kopfKnopf(const QString &symbolName, const QString &tipp, QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    // The app bar is dark in both themes: its symbols keep to its light foreground.
    k->setIcon(symbol::icon(symbolName, QColor::fromRgba(farbe::textAufDunkel), startKopfSymbol));
    k->setIconSize(QSize(startKopfSymbol, startKopfSymbol));
    k->setFixedSize(40, 40);
    k->setToolTip(tipp);
    k->setAccessibleName(tipp);
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

} // namespace

StartBildschirm::StartBildschirm(const StartSeitenDienste &dienste, Router *router, QWidget *parent)
    : SeitenRahmen({u"Quorvane"_s, 100000, {}, false}, parent)
    , m_dienste(dienste)
    , m_router(router)
{
    setObjectName(u"startBildschirm"_s);
    setFocusPolicy(Qt::StrongFocus);
    baueKopf();
    inhalt()->setContentsMargins(0, 0, 0, 0);
    inhalt()->setSpacing(0);
    // The body fills the height: the grid scrolls inside it, the footer stays at the bottom.
    inhalt()->setAlignment(Qt::Alignment());
    inhalt()->addWidget(baueKoerper(), 1);
    inhalt()->addWidget(baueFuss());
    baueSchwebend();

    // Several lists often change in one go: one redraw for all of them.
    auto *neuZeichnen = new QTimer(this);
    neuZeichnen->setSingleShot(true);
    neuZeichnen->setInterval(0);
    connect(neuZeichnen, &QTimer::timeout, this, &StartBildschirm::zeige);
    const auto planen = [neuZeichnen] { neuZeichnen->start(); };
    connect(&m_dienste.projekte, &ProjektListeNotifier::geaendert, this, planen);
    connect(&m_dienste.kunden, &KundenListeNotifier::geaendert, this, planen);
    connect(&m_dienste.nachbarn, &StartNachbarn::geaendert, this, planen);
    zeige();
    zeigeGruss();
}

StartBildschirm::~StartBildschirm() = default;

void StartBildschirm::baueKopf()
{
    setzeSymbol(u"lightbulb"_s, Ton::warnung);
    m_chat = new QToolButton(appBar());
    m_chat->setObjectName(u"startChat"_s);
    m_chat->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_chat->setIcon(
        symbol::icon(u"chat_bubble_outline"_s, QColor::fromRgba(farbe::textAufDunkel), 20));
    m_chat->setToolTip(u"Kontakte & Forum"_s);
    m_chat->setProperty("ziel", u"/kontakte-chat"_s);
    m_chat->setCursor(Qt::PointingHandCursor);
    // its label shows only in wide windows; as the window's minimum it would keep the window wide
    m_chat->setMinimumSize(40, 40);
    connect(m_chat, &QToolButton::clicked, this, [this] { oeffne(u"/kontakte-chat"_s); });
    fuegeAktionHinzu(m_chat);

    m_syncKnopf = kopfKnopf(u"sync"_s, u"Synchronisieren (oder F5)"_s, appBar());
    m_syncKnopf->setObjectName(u"startSync"_s);
    connect(m_syncKnopf, &QToolButton::clicked, this, &StartBildschirm::synchronisieren);
    auto *ring = new QProgressBar(appBar());
    ring->setObjectName(u"startSyncLaeuft"_s);
    ring->setRange(0, 0);
    ring->setTextVisible(false);
    ring->setFixedSize(40, 4);
    ring->hide();
    m_syncRing = ring;
    struct Aktion
    {
        QString symbol;
        QString tipp;
        QString ziel;
    };
    const Aktion aktionen[] = {
        {u"settings"_s, u"Einstellungen"_s, u"/einstellungen"_s},
        {u"backup"_s, u"Backup & Datenaustausch"_s, u"/datenaustausch"_s},
        // the calculators that need no project
        {u"construction"_s, u"Werkzeuge & Rechner"_s, u"/werkzeuge-rechner"_s},
        {u"help_outline"_s, u"Hilfe"_s, u"/hilfe"_s},
    };
    m_breiteAktionen << m_syncKnopf;
    fuegeAktionHinzu(m_syncKnopf);
    fuegeAktionHinzu(m_syncRing);
    for (const Aktion &a : aktionen) {
        auto *k = kopfKnopf(a.symbol, a.tipp, appBar());
        k->setObjectName(u"start_"_s + a.ziel.mid(1));
        k->setProperty("ziel", a.ziel);
        connect(k, &QToolButton::clicked, this, [this, ziel = a.ziel] { oeffne(ziel); });
        m_breiteAktionen << k;
        fuegeAktionHinzu(k);
    }

    // Narrow windows: the same actions in one menu.
    m_menueKnopf = kopfKnopf(u"more_vert"_s, u"Menü"_s, appBar());
    m_menueKnopf->setObjectName(u"startMenue"_s);
    m_menueKnopf->setPopupMode(QToolButton::InstantPopup);
    m_menueKnopf->setStyleSheet(u"QToolButton::menu-indicator { image: none; }"_s);
    auto *menue = new QMenu(m_menueKnopf);
    menue->addAction(u"Synchronisieren"_s, this, &StartBildschirm::synchronisieren)
        ->setData(u"sync"_s);
    for (const Aktion &a : aktionen) {
        QAction *eintrag = menue->addAction(
            design::ohneKuerzel(a.tipp), this, [this, ziel = a.ziel] { oeffne(ziel); });
        eintrag->setProperty("ziel", a.ziel);
    }
    m_menueKnopf->setMenu(menue);
    fuegeAktionHinzu(m_menueKnopf);
}

QWidget *StartBildschirm::baueKoerper()
{
    m_koerper = new QWidget(this);
    m_koerper->setObjectName(u"startKoerper"_s);
    // The panel and the columns follow the body's own width, known once its layout ran.
    m_koerper->installEventFilter(this);
    // The side panel shows only where the body has room for it beside the grid, so its fixed
    // width must not become the window's minimum: a window tiled or set narrow in one step would
    // otherwise keep the wide layout's width and never reach the narrow one.
    m_koerper->setMinimumWidth(startKoerperMin);
    auto *zeile = new QHBoxLayout(m_koerper);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);

    m_rasterFlaeche = design::rollFlaeche(m_koerper);
    m_rasterFlaeche->setObjectName(u"startRasterFlaeche"_s);
    m_rasterFlaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *flaeche = new QWidget(m_rasterFlaeche);
    flaeche->setObjectName(u"startRasterInhalt"_s);
    auto *spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(0, startRasterRand, 0, startRasterRand);
    spalte->addWidget(baueGruss(flaeche));
    const auto oeffnen = [this](const QString &ziel) { oeffne(ziel); };
    m_raster = new KachelRaster(oeffnen, flaeche);
    m_raster->setObjectName(u"startKacheln"_s);
    m_raster->setzeRand(startRasterRand);
    spalte->addWidget(m_raster);
    m_vorschau = new AufgabenVorschau(oeffnen, flaeche);
    m_vorschau->setContentsMargins(startRasterRand, 0, startRasterRand, 0);
    spalte->addWidget(m_vorschau);
    spalte->addStretch();
    m_rasterFlaeche->setWidget(flaeche);
    zeile->addWidget(m_rasterFlaeche, 1);

    m_teiler = new QFrame(m_koerper);
    m_teiler->setObjectName(u"startTeiler"_s);
    m_teiler->setFixedWidth(1);
    design::setzeTon(m_teiler, Ton::neutral);
    zeile->addWidget(m_teiler);
    m_panel = new SeitenPanel(oeffnen, m_koerper);
    connect(m_panel, &SeitenPanel::einladungenGeklickt, this, &StartBildschirm::zeigeEinladungen);
    zeile->addWidget(m_panel);
    return m_koerper;
}

QWidget *StartBildschirm::baueGruss(QWidget *eltern)
{
    auto *gruss = new QWidget(eltern);
    gruss->setObjectName(u"startGrussZeile"_s);
    auto *zeile = new QHBoxLayout(gruss);
    zeile->setContentsMargins(startRasterRand, 0, startRasterRand, abstaende::eng);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(0);
    m_gruss = design::text({}, TextStil::titel, gruss);
    m_gruss->setObjectName(u"startGruss"_s);
    texte->addWidget(m_gruss);
    m_firma = design::text({}, TextStil::hinweis, gruss);
    m_firma->setObjectName(u"startFirma"_s);
    texte->addWidget(m_firma);
    zeile->addLayout(texte, 1);
    auto *abmeldeKnopf = design::textKnopf(u"Abmelden"_s, gruss, design::TextKnopfArt::leise);
    abmeldeKnopf->setObjectName(u"startAbmelden"_s);
    connect(abmeldeKnopf, &QPushButton::clicked, this, [this, abmeldeKnopf] {
        abmelden(abmeldeKnopf);
    });
    auto *profil = design::textKnopf(u"Mein Profil"_s, gruss, design::TextKnopfArt::leise);
    profil->setObjectName(u"startMeinProfil"_s);
    profil->setProperty("ziel", u"/personal/mein-profil"_s);
    connect(profil, &QPushButton::clicked, this, [this] { oeffne(u"/personal/mein-profil"_s); });
    zeile->addWidget(profil, 0, Qt::AlignTop);
    zeile->addWidget(abmeldeKnopf, 0, Qt::AlignTop);
    connect(&m_dienste.konto.nutzerprofil(),
            &NutzerprofilNotifier::geaendert,
            this,
            &StartBildschirm::zeigeGruss);
    return gruss;
}

void StartBildschirm::zeigeGruss()
{
    const auto &p = m_dienste.konto.nutzerprofil().profil();
    const QString name = p ? p->name : QString();
    const int stunde = m_dienste.uhr.jetzt().time().hour();
    const QString gruss = stunde < 11 ? u"Guten Morgen"_s
        : stunde < 18                 ? u"Guten Tag"_s
                                      : u"Guten Abend"_s;
    m_gruss->setText(name.isEmpty() ? gruss : gruss + u", "_s + name);
    QString firma = p ? p->firma : QString();
    if (firma.isEmpty())
        firma = m_dienste.konto.anmeldeZustand().nutzerEmail().value_or(QString());
    m_firma->setText(firma);
    m_firma->setVisible(!firma.isEmpty());
}

void StartBildschirm::abmelden(QPushButton *knopf)
{
    knopf->setEnabled(false);
    QPointer<StartBildschirm> seite(this);
    QPointer<QPushButton> wieder(knopf);
    AuthNotifier &auth = m_dienste.konto.auth();
    // Bound to the long-lived notifier: the guard replaces this page during the sign-out.
    fortsetzung::wennFertig(auth.abmelden(), &auth, [seite, wieder](QFuture<void> f) {
        try {
            f.waitForFinished();
        } catch (...) {
            if (wieder)
                wieder->setEnabled(true);
            if (seite)
                Hinweisleiste::zeigeIn(
                    seite, u"Abmelden fehlgeschlagen."_s, Hinweisleiste::Art::fehler);
            return;
        }
        if (seite && seite->m_router)
            seite->m_router->gehe(u"/login"_s);
    });
}

QWidget *StartBildschirm::baueFuss()
{
    auto *fuss = new QWidget(this);
    fuss->setObjectName(u"startFuss"_s);
    auto *zeile = design::reihe(
        fuss,
        {abstaende::abschnitt, abstaende::eng, abstaende::abschnitt, abstaende::normal},
        abstaende::weit);
    zeile->addStretch();
    zeile->addWidget(new SyncIndikator(m_dienste.uhr, m_dienste.synchronAnmelden, fuss));
    const std::pair<QString, QString> verweise[] = {
        {u"Impressum"_s, u"/impressum"_s},
        {u"Datenschutz"_s, u"/datenschutz"_s},
        {u"AGB"_s, u"/agb"_s},
    };
    for (const auto &[text, ziel] : verweise) {
        auto *k = design::textKnopf(text, fuss, design::TextKnopfArt::leise, TextStil::klein);
        k->setObjectName(u"startFuss_"_s + ziel.section(u'/', -1));
        k->setProperty("ziel", ziel);
        connect(k, &QPushButton::clicked, this, [this, ziel] { oeffne(ziel); });
        zeile->addWidget(k);
    }
    zeile->addStretch();
    return fuss;
}

void StartBildschirm::baueSchwebend()
{
    m_neu = design::primaerKnopf({}, this, u"add"_s, Ton::primaer);
    m_neu->setObjectName(u"fab_neu"_s);
    m_neu->setToolTip(u"Neu"_s);
    m_neu->setCheckable(true);

    m_neuMenue = new QWidget(this);
    m_neuMenue->setObjectName(u"startNeuMenue"_s);
    auto *spalte = design::spalte(m_neuMenue, {});
    struct Eintrag
    {
        QString text;
        QString schluessel;
        QString symbol;
        Ton ton;
        QString ziel;
    };
    const Eintrag eintraege[] = {
        {u"Neues Projekt"_s,
         u"btn_neues_projekt"_s,
         u"create_new_folder"_s,
         Ton::primaer,
         u"/projekt-anlage"_s},
        {u"Neue Aufgabe"_s, u"btn_neue_aufgabe"_s, u"add_task"_s, Ton::warnung, u"/todo/neu"_s},
        {u"Neuer Kunde"_s, u"btn_neuer_kunde"_s, u"person_add"_s, Ton::erfolg, u"/kunden"_s},
    };
    for (const Eintrag &e : eintraege) {
        auto *k = design::primaerKnopf(e.text, m_neuMenue, e.symbol, e.ton);
        k->setObjectName(e.schluessel);
        k->setProperty("ziel", e.ziel);
        connect(k, &QPushButton::clicked, this, [this, ziel = e.ziel] {
            m_neu->setChecked(false);
            oeffne(ziel);
        });
        spalte->addWidget(k);
    }
    m_neuMenue->hide();
    connect(m_neu, &QPushButton::toggled, this, [this](bool offen) {
        m_neu->setIcon(symbol::icon(offen ? u"close"_s : u"add"_s, Qt::white, 24));
        m_neuMenue->setVisible(offen);
        m_neuMenue->raise();
    });

    m_sprache = design::primaerKnopf({}, this, u"mic"_s, Ton::warnung);
    m_sprache->setObjectName(u"startSprachbefehl"_s);
    m_sprache->setToolTip(u"Sprachbefehl"_s);
    connect(m_sprache, &QPushButton::clicked, this, [this] {
        Hinweisleiste::zeigeIn(
            this, u"Sprachsteuerung nur auf Mobilgeräten verfügbar."_s, Hinweisleiste::Art::info);
    });
}

void StartBildschirm::resizeEvent(QResizeEvent *ereignis)
{
    SeitenRahmen::resizeEvent(ereignis);
    ordneBreite();
}

bool StartBildschirm::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_koerper && ereignis->type() == QEvent::Resize)
        ordneBreite();
    return SeitenRahmen::eventFilter(objekt, ereignis);
}

void StartBildschirm::showEvent(QShowEvent *ereignis)
{
    SeitenRahmen::showEvent(ereignis);
    ordneBreite();
    setFocus();
    if (m_pruefungenGelaufen)
        return;
    m_pruefungenGelaufen = true;
    // After the first frame, so the window is up before the checks read files.
    QTimer::singleShot(0, this, &StartBildschirm::startPruefungen);
}

void StartBildschirm::ordneBreite()
{
    const bool kompakt = width() < start::kompakterKopfUnter;
    for (QWidget *w : std::as_const(m_breiteAktionen))
        w->setVisible(!kompakt && (w != m_syncKnopf || !m_syncLaeuft));
    m_syncRing->setVisible(m_syncLaeuft);
    m_menueKnopf->setVisible(kompakt);
    const int ungelesen = m_dienste.nachbarn.zahlen().ungeleseneNachrichten;
    // before it is shown its width is a default, which must not hold the window wide
    QString chat = !isVisible() || width() < chatTextAb
        ? QString()
        : design::ohneKuerzel(u"Kontakte & Forum"_s);
    if (ungelesen > 0)
        chat = (chat.isEmpty() ? QString() : chat + u"  "_s) + u"(%1)"_s.arg(ungelesen);
    m_chat->setText(chat);
    m_chat->setToolButtonStyle(chat.isEmpty() ? Qt::ToolButtonIconOnly
                                              : Qt::ToolButtonTextBesideIcon);

    const int breite = m_koerper->width();
    const bool panel = breite >= start::seitenPanelAbBreite;
    m_panel->setVisible(panel);
    m_teiler->setVisible(panel);
    m_vorschau->setVisible(!panel);
    if (panel)
        m_panel->setFixedWidth(start::seitenPanelBreite(breite));

    const QPoint unten(0, height() - startSchwebendAbstand - startSchwebendGroesse - 36);
    // The round buttons are at least as large as their style's padding needs.
    const QSize rund(startSchwebendGroesse, startSchwebendGroesse);
    m_neu->setFixedSize(m_neu->minimumSizeHint().expandedTo(rund));
    m_sprache->setFixedSize(m_sprache->minimumSizeHint().expandedTo(rund));
    m_neu->move(width() - startSchwebendAbstand - m_neu->width() - (panel ? m_panel->width() : 0),
                unten.y());
    m_sprache->move(startSchwebendAbstand, unten.y());
    m_neuMenue->adjustSize();
    m_neuMenue->move(m_neu->x() + m_neu->width() - m_neuMenue->width(),
                     m_neu->y() - m_neuMenue->height() - 8);
    m_neu->raise();
    m_sprache->raise();
}

bool StartBildschirm::seitenPanelSichtbar() const
{
    return m_panel->isVisibleTo(this);
}

int StartBildschirm::seitenPanelBreite() const
{
    return m_panel->width();
}

void StartBildschirm::zeige()
{
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    const Ladestand<StartAufgabe> aufgaben = m_dienste.nachbarn.aufgaben();
    const QList<ProjektModel> &projekte = m_dienste.projekte.liste();
    const QList<KundeModel> &kunden = m_dienste.kunden.liste();
    const start::StartZahlen zahlen =
        start::zaehle(projekte, kunden, aufgaben.oderLeer(), m_dienste.nachbarn.zahlen(), jetzt);
    m_raster->setze(start::startKacheln(zahlen));

    SeitenPanel::Inhalt inhalt;
    inhalt.aufgaben = aufgaben;
    inhalt.termine = startpanel::terminZeilen(projekte, jetzt);
    if (!m_dienste.kunden.laedt())
        inhalt.geburtstage = startpanel::geburtstagsZeilen(kunden, jetzt);
    inhalt.kundenFehler = m_dienste.kunden.ladeFehler();
    inhalt.einladungen = static_cast<int>(m_dienste.nachbarn.einladungen().size());
    m_panel->setze(inhalt, jetzt);
    m_vorschau->setze(aufgaben, jetzt);
    ordneBreite();
}

void StartBildschirm::oeffne(const QString &ziel)
{
    if (m_router)
        m_router->push(ziel);
}

void StartBildschirm::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_F5 && ereignis->modifiers() == Qt::NoModifier) {
        synchronisieren();
        return;
    }
    SeitenRahmen::keyPressEvent(ereignis);
}

void StartBildschirm::setzeSyncLaeuft(bool laeuft)
{
    m_syncLaeuft = laeuft;
    ordneBreite();
}

void StartBildschirm::synchronisieren()
{
    if (!m_dienste.konto.anmeldeZustand().istAngemeldet()) {
        Hinweisleiste::zeigeIn(
            this, u"Anmelden um zu synchronisieren."_s, Hinweisleiste::Art::info, syncHinweisMs);
        return;
    }
    if (m_syncLaeuft)
        return;
    setzeSyncLaeuft(true);
    const auto fehlgeschlagen = [this](const QString &text) {
        Hinweisleiste::zeigeIn(this, u"Sync-Fehler: "_s + text, Hinweisleiste::Art::fehler);
        setzeSyncLaeuft(false);
    };
    QFuture<SyncErgebnis> lauf;
    try {
        lauf = m_dienste.vollSync();
    } catch (const std::exception &e) {
        fehlgeschlagen(QString::fromUtf8(e.what()));
        return;
    }
    fortsetzung::wennFertig(lauf, this, [this, fehlgeschlagen](QFuture<SyncErgebnis> beendet) {
        try {
            const SyncErgebnis ergebnis = beendet.result();
            QStringList ids;
            for (const ProjektModel &p : m_dienste.projekte.liste())
                ids << p.id;
            planerDokusNacheinander(ergebnis, ids);
        } catch (const std::exception &e) {
            fehlgeschlagen(QString::fromUtf8(e.what()));
        }
    });
}

void StartBildschirm::planerDokusNacheinander(const SyncErgebnis &ergebnis, QStringList projekte)
{
    if (projekte.isEmpty()) {
        zeigeErgebnis(ergebnis);
        return;
    }
    const QString id = projekte.takeFirst();
    QFuture<void> pull;
    try {
        pull = m_dienste.nachbarn.planerDokusSyncen(id);
    } catch (const std::exception &e) {
        Hinweisleiste::zeigeIn(
            this, u"Sync-Fehler: "_s + QString::fromUtf8(e.what()), Hinweisleiste::Art::fehler);
        setzeSyncLaeuft(false);
        return;
    }
    fortsetzung::wennFertig(pull, this, [this, ergebnis, projekte](QFuture<void> beendet) {
        try {
            beendet.waitForFinished();
        } catch (const std::exception &e) {
            Hinweisleiste::zeigeIn(
                this, u"Sync-Fehler: "_s + QString::fromUtf8(e.what()), Hinweisleiste::Art::fehler);
            setzeSyncLaeuft(false);
            return;
        }
        planerDokusNacheinander(ergebnis, projekte);
    });
}

void StartBildschirm::zeigeErgebnis(const SyncErgebnis &ergebnis)
{
    auto *dialog = new SyncErgebnisDialog(ergebnis, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this] { setzeSyncLaeuft(false); });
    dialog->open();
    emit syncErgebnisGezeigt(ergebnis);
}

void StartBildschirm::startPruefungen()
{
    if (m_dienste.automatischesBackup)
        m_dienste.automatischesBackup();
    const std::optional<NutzerprofilModel> &profil = m_dienste.konto.nutzerprofil().profil();
    try {
        (void)m_dienste.mahnPruefung.pruefeUndBenachrichtige(profil);
    } catch (...) {
        // The dunning check's failures never concern the start screen.
    }
}

void StartBildschirm::zeigeEinladungen()
{
    auto *dialog = new EinladungenDialog(m_dienste.nachbarn, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
