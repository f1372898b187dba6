/*
 * Shows one project in up to three columns of cards, or a centred message when it cannot be shown.
 * Changes in the project list, rights, luminaires or planner documentation lead to zeigen(), which
 * looks the project up by its id and either calls zeigeMeldung() or lets fuelle() delete the old
 * cards and build new ones. State that must outlast a rebuild, such as the chosen tree node, is
 * therefore kept in the page and not in a card. Handlers that start inside a card queue zeigen()
 * instead of calling it, because the rebuild deletes the widget whose signal is still being
 * delivered.
 */
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/projektseiten/ErgebnisUebersicht.h"
#include "logik/projektseiten/GebaeudeAnlage.h"
#include "logik/projektseiten/ProjektListenLogik.h"
#include "logik/projektseiten/ProjektSeitenTexte.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InhaltsBegrenzung.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/auftraege/BeauftragenDialog.h"
#include "oberflaeche/seiten/firma/EinladenDialog.h"
#include "oberflaeche/seiten/projekte/AngebotAusProjekt.h"
#include "oberflaeche/seiten/projekte/BaumZusaetze.h"
#include "oberflaeche/seiten/projekte/BimBaumAnsicht.h"
#include "oberflaeche/seiten/projekte/ErgebnisUebersichtPanel.h"
#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"
#include "oberflaeche/seiten/projekte/ProjektAusgabe.h"
#include "oberflaeche/seiten/projekte/ProjektCockpit.h"
#include "oberflaeche/seiten/projekte/ProjektSeitenDienste.h"
#include "oberflaeche/seiten/projekte/ProjektSpeedDial.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "oberflaeche/seiten/projekte/RundeTeile.h"
#include "oberflaeche/seiten/projekte/SchnelldokuDialog.h"
#include "oberflaeche/seiten/projekte/StuecklistePanel.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/KonfliktWaechter.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/leuchten/LeuchtenNachlader.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/wartung/WartungsvertragAusProjekt.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFuture>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The width the body `stapel` of `seite` has, or will have once the page is first laid out:
// built before that, the page took its columns from a width of 0 and was built a second time
// for its real width as soon as it was shown (80 ms each for a 30 MB project). Before the
// layout it is the width the page's parent gives, held by the body's limit, less a scroll bar
// and the margins around the body; a guess off across a threshold is put right by the
// rebuild on resize, as before.
int koerperBreite(const QWidget &seite, const QWidget &stapel)
{
    // WA_Resized is set once the stack has been given a size, so from then on its own width is the
    // real one. Without a parent there is nothing to estimate from either.
    if (stapel.testAttribute(Qt::WA_Resized) || !seite.parentWidget())
        return stapel.width();
    int raender = 0;
    // Climbs from the stack towards the page and sums the left and right margins of the layouts it
    // passes, until it meets the widget that limits the width. The margins of that widget's own
    // layout are not part of the sum.
    for (const QWidget *w = stapel.parentWidget(); w && w != &seite; w = w->parentWidget()) {
        if (const auto *begrenzung = dynamic_cast<const InhaltsBegrenzung *>(w)) {
            const int sicht = seite.parentWidget()->width()
                - seite.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &seite);
            // With a parent 1000 wide, a scroll bar of 15, a limit of 1200 and margins of 48 in
            // total this gives min(985, 1200) - 48 = 937. The outer max keeps a very narrow parent
            // from giving a negative width.
            return std::max(0, std::min(sicht, begrenzung->maxBreite()) - raender);
        }
        if (const QLayout *l = w->layout())
            raender += l->contentsMargins().left() + l->contentsMargins().right();
    }
    // No width limit lies between the stack and the page, so the current width has to do.
    return stapel.width();
}

// These buttons carry an icon and no caption, so the tooltip is what tells the user their purpose.
// An icon of 22 in a fixed square of 40 leaves 9 on each side and keeps the row of actions even.
QToolButton *
detailKnopf(const QString &name, const QString &symbolName, const QString &tipp, QWidget *eltern)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setToolTip(tipp);
    k->setAutoRaise(true);
    k->setIcon(symbol::icon(symbolName, QColor::fromRgba(farbe::textAufDunkel), 22));
    k->setIconSize(QSize(22, 22));
    k->setFixedSize(40, 40);
    return k;
}

// A label and a value in one row of a card; nothing when the value is empty.
void detailZeile(QGridLayout *raster, const QString &label, const QString &wert, QWidget *eltern)
{
    if (wert.trimmed().isEmpty())
        return;
    // Qt counts an empty grid as having one row, so the first pair lands in row 1 and row 0 stays
    // empty without taking space. Later calls append below, which makes the order of calls the
    // order on screen.
    const int zeile = raster->rowCount();
    raster->addWidget(design::text(label, TextStil::hinweis, eltern), zeile, 0, Qt::AlignTop);
    raster->addWidget(design::text(wert, TextStil::koerper, eltern), zeile, 1);
}

// One line of the project's header: a symbol and its text; with a scheme ("tel:", "mailto:")
// the text is a link to that address, opened by the desktop.
struct InfoZeile
{
    QString symbolName;
    QString text;
    // Empty for a line that is plain text; otherwise it is put in front of the text to form the
    // link's address.
    QString schema;
    // Object name of the text label, not of the row around it.
    QString name;
};

QWidget *infoZeile(const InfoZeile &z, UrlOeffner *oeffner, QWidget *eltern)
{
    constexpr QRgb symbolFarbe = 0xFF00838F;
    constexpr QRgb linkFarbe = 0xFF00ACC1;
    // A scheme alone is not enough: without an opener a click could do nothing, so the line then
    // falls back to plain text and the plain symbol colour.
    const bool link = !z.schema.isEmpty() && oeffner;
    auto *w = new QWidget(eltern);
    auto *l = design::reihe(w, {}, abstaende::normal);
    l->addWidget(
        symbol::label(z.symbolName, QColor::fromRgba(link ? linkFarbe : symbolFarbe), 18, w),
        0,
        Qt::AlignTop);
    auto *text = design::text(QString(), TextStil::koerper, w);
    text->setObjectName(z.name);
    if (link) {
        const QString adresse = z.schema + z.text;
        // The text was typed by a user, so it is escaped both inside the attribute and as visible
        // text: "a<b" becomes "a&lt;b". Passing the three values to one arg() call replaces them
        // in a single pass, so a "%2" within the typed text is not taken for a placeholder.
        text->setText(u"<a href=\"%1\" style=\"color: %2;\">%3</a>"_s.arg(
            adresse.toHtmlEscaped(), QColor::fromRgba(linkFarbe).name(), z.text.toHtmlEscaped()));
        text->setTextFormat(Qt::RichText);
        text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        text->setToolTip(adresse);
        // The opener is captured as a plain pointer and has to outlive the row. With w as context
        // the connection ends together with the row.
        QObject::connect(text, &QLabel::linkActivated, w, [oeffner](const QString &ziel) {
            // an address that does not read opens nothing; no program for it is no error here
            const QUrl url(ziel);
            if (url.isValid())
                (void)oeffner->oeffne(url);
        });
    } else {
        // Set explicitly because a QLabel otherwise guesses the format, and a note that contains
        // something like "<b>" would be rendered as markup.
        text->setTextFormat(Qt::PlainText);
        text->setText(z.text);
    }
    l->addWidget(text, 1);
    return w;
}

// A missing date becomes a dash and not an empty string, so detailZeile() keeps its row and the
// user sees that the date is still open.
QString datumText(const std::optional<QDateTime> &d)
{
    return d ? d->toString(u"dd.MM.yyyy"_s) : u"—"_s;
}

// What the page needs to know about a project's content to decide on its columns, its result cards
// and the entries of the speed dial.
struct Fakten
{
    // True as soon as one floor of the project has a room.
    bool raeume = false;
    // True as soon as one floor has an Unterverteilung or one room has a Schaltgruppe or a
    // Wandauslass.
    bool verteilung = false;
};

// Walks the whole project and only ever switches flags on, so a project without sites, buildings
// or floors leaves both false.
Fakten faktenVon(const ProjektModel &p)
{
    Fakten f;
    for (const auto &g : p.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &e : b.etagen) {
                if (!e.raeume.isEmpty())
                    f.raeume = true;
                if (!e.unterverteilungen.isEmpty())
                    f.verteilung = true;
                // Rooms are checked in their own right: a Schaltgruppe in a room counts even when
                // the floor has no Unterverteilung.
                for (const auto &r : e.raeume)
                    if (!r.schaltgruppen.isEmpty() || !r.wandauslaesse.isEmpty())
                        f.verteilung = true;
            }
    return f;
}

} // namespace

// The order of construction matters. zeigen() touches the action bar, the stack, the columns and
// the speed dial, so its first call stands near the end, after these exist and the signals are
// connected.
ProjektDetailSeite::ProjektDetailSeite(const ProjektSeitenDienste &dienste,
                                       QString projektId,
                                       Router *router,
                                       QWidget *parent)
    : SeitenRahmen({u"Projektdetails"_s,
                    InhaltsBegrenzung::breit,
                    zurueckOderNach(router, u"/projekt-liste"_s),
                    true},
                   parent)
    , m_dienste(dienste)
    , m_id(std::move(projektId))
    , m_router(router)
{
    setObjectName(u"projektDetailSeite"_s);
    setzeSymbol(u"apartment"_s, Ton::akzent);

    // One container holds the app bar's actions, so that zeigeMeldung() can hide them together and
    // the lock guard can block them together.
    m_aktionen = new QWidget;
    auto *al = design::reihe(m_aktionen, {}, abstaende::eng);
    auto *ausgabe = detailKnopf(u"btn_ausgabe"_s, u"ios_share"_s, u"Ausgabe"_s, m_aktionen);
    auto *cockpit = detailKnopf(u"btn_cockpit"_s,
                                u"dashboard"_s,
                                u"Projekt-Cockpit (Aufgabe · Belege · Verlauf)"_s,
                                m_aktionen);
    auto *archiv =
        detailKnopf(u"btn_plan_archiv"_s, u"inventory_2"_s, u"Plan-Archiv"_s, m_aktionen);
    auto *nutzung =
        detailKnopf(u"btn_raumnutzung"_s, u"meeting_room"_s, u"Raumnutzungs-Wizard"_s, m_aktionen);
    auto *bearbeiten =
        detailKnopf(u"btn_bearbeiten"_s, u"edit"_s, u"Projekt bearbeiten"_s, m_aktionen);
    for (auto *k : {ausgabe, cockpit, archiv, nutzung, bearbeiten})
        al->addWidget(k);
    if (m_dienste.einladungen) {
        auto *teilen =
            detailKnopf(u"btn_einladen"_s, u"person_add"_s, u"Kollegen einladen"_s, m_aktionen);
        al->addWidget(teilen);
        connect(teilen, &QToolButton::clicked, this, [this] {
            // The project is looked up at the moment of the click, since the list may have changed
            // after the page was built. If the project is gone, the click does nothing.
            if (const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id)) {
                auto *dialog = new EinladenDialog(
                    *m_dienste.einladungen, EinladungTyp::projekt, p->id, p->name, this);
                // open() returns at once, so the dialog cannot live on the stack; this attribute
                // frees it when it closes. The page as parent covers the case that the page goes
                // first.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
            }
        });
    }
    if (m_dienste.auftraege) {
        // Commissioned without a quote, and billed from the newest order of the project.
        m_beauftragen = detailKnopf(
            u"btn_beauftragen"_s, u"assignment_turned_in"_s, u"Auftrag beauftragen"_s, m_aktionen);
        m_rechnung = detailKnopf(u"btn_rechnung"_s, u"receipt_long"_s, u"Rechnung"_s, m_aktionen);
        al->addWidget(m_beauftragen);
        al->addWidget(m_rechnung);
        connect(m_beauftragen, &QToolButton::clicked, this, [this] { beauftragen(); });
        connect(m_rechnung, &QToolButton::clicked, this, [this] {
            if (m_router)
                m_router->push(u"/projekt/"_s + m_id + u"/rechnung"_s);
        });
        connect(m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] {
            zeigeAuftragsKnoepfe();
        });
        // The two order buttons depend on the stored orders and on the user's rights, so a change
        // in either has to evaluate them again.
        connect(&dienste.rechte, &RechteStore::geaendert, this, [this] { zeigeAuftragsKnoepfe(); });
        // The signals report later changes; orders that were loaded before this page existed need
        // this direct call.
        zeigeAuftragsKnoepfe();
    }
    fuegeAktionHinzu(m_aktionen);
    connect(ausgabe, &QToolButton::clicked, this, [this] {
        if (const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id))
            zeigeAusgabe(this, m_dienste, *p);
    });
    connect(cockpit, &QToolButton::clicked, this, [this] {
        if (const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id))
            zeigeProjektCockpit(this, m_dienste, *p, m_router);
    });
    connect(archiv, &QToolButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/projekt/%1/plan-archiv"_s.arg(m_id));
    });
    connect(nutzung, &QToolButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/raumnutzung/"_s + m_id);
    });
    connect(bearbeiten, &QToolButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/projekt-anlage"_s, m_id);
    });
    // A change of rights concerns more than the edit button: zeigen() also checks whether the
    // project module may be seen at all and swaps the page for a message if not.
    connect(&dienste.rechte, &RechteStore::geaendert, this, [this, bearbeiten] {
        bearbeiten->setVisible(m_dienste.rechte.darf(Modul::projekte, Recht::bearbeiten));
        zeigen();
    });
    // Sets the starting state, which the handler above would otherwise set only at the next change
    // of rights.
    bearbeiten->setVisible(m_dienste.rechte.darf(Modul::projekte, Recht::bearbeiten));

    // The stack has two pages, the message and the columns. zeigeMeldung() and zeigen() switch
    // between them, so the columns keep their layout while a message is up.
    m_stapel = new QStackedWidget;
    m_meldung = design::text({}, TextStil::hinweis, m_stapel);
    m_meldung->setAlignment(Qt::AlignCenter);
    m_stapel->addWidget(m_meldung);
    m_inhalt = new QWidget;
    auto *spaltenZeile = design::reihe(m_inhalt, {}, abstaende::abschnitt);
    const auto neueSpalte = [&](const QString &name) {
        auto *w = new QWidget(m_inhalt);
        w->setObjectName(name);
        // the columns share the width by their stretch, not by what their cards would like
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *l = design::spalte(w, {}, abstaende::abschnitt);
        spaltenZeile->addWidget(w, 1, Qt::AlignTop);
        return std::pair {w, l};
    };
    // For the first column just the layout is kept: it is not hidden in any arrangement, and
    // fuelle() reaches its widget through parentWidget(). The other two also need their widget, to
    // be shown and hidden.
    m_spalte = neueSpalte(u"projektSpalteGebaeude"_s).second;
    std::tie(m_mitteSpalte, m_mitte) = neueSpalte(u"projektSpalteErgebnisse"_s);
    std::tie(m_rechteSpalte, m_rechts) = neueSpalte(u"projektSpalteStueckliste"_s);
    m_stapel->addWidget(m_inhalt);
    // Lets eventFilter() see the stack's resize events, from which it decides whether the number
    // of columns still fits.
    m_stapel->installEventFilter(this);
    LockGuard *waechter = nullptr;
    if (KollaborationsBereich *k = m_dienste.kollaboration) {
        // Someone else editing the project blocks the whole page, the app bar's actions too:
        // "Projekt bearbeiten" there would otherwise save over the lock holder.
        waechter = new LockGuard(*k, DokumentArt::projekt, m_id, m_stapel);
        waechter->mitSperren(m_aktionen);
        // From the inside out: the stack was given to the guard, the guard goes to the banner and
        // the banner to the conflict watcher. Only the outermost one is added to the page body.
        inhalt()->addWidget(new KonfliktWaechter(
            *k, m_id, new DokumentLockBanner(*k, DokumentArt::projekt, m_id, waechter)));
    } else
        inhalt()->addWidget(m_stapel);

    // Has to exist before the first zeigen(), because both zeigen() and zeigeMeldung() look its
    // button up by the name "fab_speed_dial" and use it.
    m_speedDial = new ProjektSpeedDial(this, QString());
    // the planning menu floats over the page and leads to the drawing: blocked with it
    if (waechter)
        for (QWidget *teil : m_speedDial->bedienteile())
            waechter->mitSperren(teil);
    connect(m_speedDial, &ProjektSpeedDial::gewaehlt, this, &ProjektDetailSeite::speedDialGewaehlt);
    connect(&dienste.liste, &ProjektListeNotifier::geaendert, this, &ProjektDetailSeite::zeigen);
    // the bill of materials names luminaires from the catalogue
    if (dienste.leuchten)
        connect(dienste.leuchten, &LeuchtenStore::geaendert, this, &ProjektDetailSeite::zeigen);
    // the building list's section of the planner documentation
    if (dienste.planerDoku)
        connect(dienste.planerDoku,
                &PlanerDokuStore::geaendert,
                this,
                [this](const QString &projektId) {
                    if (projektId == m_id)
                        zeigen();
                });
    // Stale marks and anti-panic results live in the open drawing: what changed there while
    // the canvas covered this page shows once the page is shown again.
    if (dienste.zeichnungen) {
        // Handles a drawing that is open already, through the direct call below, as well as one
        // opened later, through the geoeffnet signal. Without a notifier for the project nothing
        // is connected.
        const auto verfolgen = [this](const QString &projektId) {
            if (projektId != m_id || !m_dienste.zeichnungen)
                return;
            if (ZeichenZustandNotifier *n = m_dienste.zeichnungen->notifier(m_id))
                connect(n, &ZeichenZustandNotifier::geaendert, this, [this] {
                    // Just a flag and no rebuild: drawing can change the state many times while
                    // this page is covered, and showEvent() settles them all with one rebuild. It
                    // also makes a second connection to the same notifier harmless.
                    m_zeichnungGeaendert = true;
                });
        };
        connect(dienste.zeichnungen, &ZeichenZustandRegister::geoeffnet, this, verfolgen);
        verfolgen(m_id);
    }
    // Shows what the list already holds, or the loading message, before the sync and the luminaire
    // fetch are started, so the page does not wait for either.
    zeigen();
    (void)m_dienste.liste.einzelnesProjektSyncen(m_id);
    leuchtenNachladen();
}

// Called once, from the constructor. Fetches the luminaires the project refers to; a failure goes
// to the log alone, and the page stays usable without them.
void ProjektDetailSeite::leuchtenNachladen()
{
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p || !m_dienste.leuchtenNachlader)
        return;
    // The ids are a list of their own, so the pointer into the project list is no longer needed
    // once the fetch has started.
    const QStringList ids = austausch::verwendeteLeuchtenIds(*p);
    if (ids.isEmpty())
        return;
    QFuture<int> geholt;
    // There are two ways to fail: the call itself may throw before it returns a future, which is
    // caught here, or the future may fail later, which beiFehler() below handles. Both write the
    // same log entry.
    try {
        geholt = m_dienste.leuchtenNachlader->sicherstelleLeuchtenVorhanden(ids);
    } catch (const std::exception &e) {
        logbuch::eintrag(u"Projekt"_s, u"Leuchten nicht nachgeladen: "_s + fehlerText(e));
        return;
    }
    (void)fortsetzung::beiFehler(
        fortsetzung::wennFertig(geholt,
                                this,
                                [this](int anzahl) {
                                    // The note appears only when something was fetched: 1 gives "1
                                    // Leuchte aus Cloud nachgeladen", 3 gives "3 Leuchten aus
                                    // Cloud nachgeladen", 0 stays silent.
                                    if (anzahl <= 0)
                                        return;
                                    Hinweisleiste::zeigeIn(
                                        this,
                                        QString::number(anzahl)
                                            + (anzahl == 1 ? u" Leuchte"_s : u" Leuchten"_s)
                                            + u" aus Cloud nachgeladen"_s,
                                        Hinweisleiste::Art::info,
                                        3000);
                                }),
        this,
        [](const std::exception &e) {
            logbuch::eintrag(u"Projekt"_s, u"Leuchten nicht nachgeladen: "_s + fehlerText(e));
        });
}

void ProjektDetailSeite::showEvent(QShowEvent *ereignis)
{
    SeitenRahmen::showEvent(ereignis);
    // Reads and clears the flag in one step, so the page is rebuilt once for however many changes
    // came before. Being shown again without a change in the drawing costs no rebuild here.
    if (std::exchange(m_zeichnungGeaendert, false))
        zeigen();
}

ProjektDetailSeite::~ProjektDetailSeite()
{
    // Leaving the page is the moment at which the list is told to sync this project, so the list
    // has to outlive the page.
    m_dienste.liste.firestoreSyncAusfuehrenFuerProjekt(m_id);
}

// Acts only while the columns are in view, as a message has none to rearrange; a width changed
// behind a message is picked up by the next fuelle().
bool ProjektDetailSeite::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // a window made wider or narrower across a threshold gets its columns anew, once the
    // resize has been laid out: rebuilding inside it would leave the scroll area's content at
    // its old size
    if (objekt == m_stapel && ereignis->type() == QEvent::Resize
        && m_stapel->currentWidget() == m_inhalt
        && projektseiten::seitenSpalten(m_stapel->width()) != m_spaltenNachBreite
        && !m_spaltenFaellig) {
        // Dragging a window edge sends many resize events; the flag lets no more than one rebuild
        // wait in the queue.
        m_spaltenFaellig = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_spaltenFaellig = false;
                // The width may have crossed back over the threshold before the queued call ran,
                // and then the present columns are still right.
                if (projektseiten::seitenSpalten(m_stapel->width()) != m_spaltenNachBreite)
                    zeigen();
            },
            Qt::QueuedConnection);
    }
    // The filter only watches: the event goes on to the base class whether or not a rebuild was
    // queued.
    return SeitenRahmen::eventFilter(objekt, ereignis);
}

// Covers the columns without deleting their cards, and takes away the actions and the speed dial,
// which need a project to work on. zeigen() brings both back once the project is found.
void ProjektDetailSeite::zeigeMeldung(const QString &titel, const QString &text)
{
    if (auto *t = appBar()->findChild<QLabel *>(u"seitenTitel"_s))
        t->setText(titel);
    m_meldung->setText(text);
    m_stapel->setCurrentWidget(m_meldung);
    m_aktionen->hide();
    // Closed before its button is hidden, so that no opened menu is left floating over the
    // message.
    m_speedDial->schliessen();
    findChild<QWidget *>(u"fab_speed_dial"_s)->hide();
}

// Needs the order service and both buttons, which is why the constructor calls and connects it
// only in the branch where they were created.
void ProjektDetailSeite::zeigeAuftragsKnoepfe()
{
    const bool hatAuftrag = !m_dienste.auftraege->fuerProjekt(m_id).isEmpty();
    m_beauftragen->setVisible(m_dienste.rechte.darf(Modul::auftraege, Recht::anlegen));
    // An invoice needs an order and one of two rights: with an order, permission to view is
    // enough; without one the button stays hidden even for a user who may create invoices.
    m_rechnung->setVisible(hatAuftrag
                           && (m_dienste.rechte.darf(Modul::rechnungen, Recht::anlegen)
                               || m_dienste.rechte.darf(Modul::rechnungen, Recht::ansehen)));
}

// Runs in two stages: a modal dialog collects the order, then the save continues in the background
// and its continuation marks the project and opens the new order.
void ProjektDetailSeite::beauftragen()
{
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p || !m_dienste.auftraege)
        return;
    // A copy, because exec() runs an event loop of its own in which the list may change and leave
    // p dangling.
    const ProjektModel projekt = *p;
    BeauftragenDialog dialog(projekt, m_dienste.auftraege->liste(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Without a loaded profile the order is created with an empty default here.
    const QString incoterms =
        m_dienste.profil.profil() ? m_dienste.profil.profil()->incotermsStandard : QString();
    // The save finishes later, by which time the router may be gone; the QPointer is null then and
    // the order is just not opened.
    QPointer<Router> router = m_router;
    ProjektListeNotifier *liste = &m_dienste.liste;
    const QString projektId = projekt.id;
    fortsetzung::wennFertig(
        m_dienste.auftraege->auftragSpeichern(dialog.auftrag(m_dienste.uhr.jetzt(), incoterms)),
        this,
        [this, router, liste, projektId](const QFuture<AuftragModel> &f) {
            try {
                // result() rethrows the failure of a failed save. Control then jumps to the catch
                // block, and neither the project is marked nor the order opened.
                const AuftragModel a = f.result();
                // the order stays stored even when marking the project fails
                (void)liste->projektStatusBeauftragt(projektId);
                Hinweisleiste::zeigeIn(this,
                                       u"Auftrag "_s
                                           + (a.nummer.isEmpty() ? u"(ohne Nummer)"_s : a.nummer)
                                           + u" angelegt"_s,
                                       Hinweisleiste::Art::erfolg);
                if (router)
                    router->push(u"/auftrag/"_s + a.id);
            } catch (...) {
                Hinweisleiste::zeigeIn(this,
                                       u"Fehler: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
            }
        });
}

// The checks run from the strongest reason to the weakest: without the right to the module not
// even the project's existence is revealed. Every path ends in one call, either zeigeMeldung() or
// fuelle().
void ProjektDetailSeite::zeigen()
{
    if (!m_dienste.rechte.modulSichtbar(Modul::projekte)) {
        zeigeMeldung(u"Projekt"_s, u"Kein Zugriff auf das Projektmodul."_s);
        return;
    }
    const ProjektModel *p = projekte::findeProjekt(m_dienste.liste.liste(), m_id);
    if (!p) {
        // A missing project has three readings. With no list held it is an error if one is
        // recorded, else still loading; with a list held it really is not in there, and a recorded
        // error does not change that. A project that was found is shown even if the last load
        // failed.
        const ProjektListeZustand &z = m_dienste.liste.zustand();
        if (!m_dienste.liste.listeGehalten() && z.fehler)
            zeigeMeldung(u"Fehler"_s, *z.fehler);
        else if (!m_dienste.liste.listeGehalten())
            zeigeMeldung(u"Projektdetails"_s, u"Projekt wird geladen …"_s);
        else
            zeigeMeldung(u"Nicht gefunden"_s, u"Projekt nicht gefunden."_s);
        return;
    }
    m_aktionen->show();
    findChild<QWidget *>(u"fab_speed_dial"_s)->show();
    // Filled before the stack switches over, so the user does not see the old or empty columns
    // first.
    fuelle(*p);
    m_stapel->setCurrentWidget(m_inhalt);
}

void ProjektDetailSeite::fuelle(const ProjektModel &p)
{
    if (auto *t = appBar()->findChild<QLabel *>(u"seitenTitel"_s))
        t->setText(u"Projektdetails · "_s + p.name);
    // takeAt() hands the item over to the caller, so the widget and the item both have to be
    // deleted here. The stretch at the end of each column has no widget, and deleting its null
    // pointer does nothing.
    for (QVBoxLayout *spalte : {m_spalte, m_mitte, m_rechts})
        while (QLayoutItem *alt = spalte->takeAt(0)) {
            delete alt->widget();
            delete alt;
        }
    // without rooms there are no results and no bill of materials to put beside the tree
    m_spaltenNachBreite = projektseiten::seitenSpalten(koerperBreite(*this, *m_stapel));
    // Two values are kept: what the width allows and what is shown. A project without rooms in a
    // window wide enough for three columns has three in the first and one in the second.
    // eventFilter() compares the first; with the second it would queue a rebuild at every resize
    // of such a window.
    m_spaltenArt = faktenVon(p).raeume ? m_spaltenNachBreite : projektseiten::SeitenSpalten::eine;
    using projektseiten::SeitenSpalten;
    auto *zeile = qobject_cast<QHBoxLayout *>(m_inhalt->layout());
    // the tree, three levels deep with four buttons a row, is where the user works: it gets
    // the widest share, or a floor's name shrinks to "…"
    const int stretchMitte = m_spaltenArt == SeitenSpalten::eine ? 0 : 2;
    const int stretchRechts = m_spaltenArt == SeitenSpalten::drei ? 2 : 0;
    zeile->setStretch(0, m_spaltenArt == SeitenSpalten::eine ? 1 : 3);
    zeile->setStretch(1, stretchMitte);
    zeile->setStretch(2, stretchRechts);
    // one column keeps the width its cards need; side by side they share it by their stretch
    m_spalte->parentWidget()->setSizePolicy(
        m_spaltenArt == SeitenSpalten::eine ? QSizePolicy::Preferred : QSizePolicy::Ignored,
        QSizePolicy::Preferred);
    // A stretch of 0 alone would still leave a column its place and spacing, so unused columns are
    // hidden as well.
    m_mitteSpalte->setVisible(stretchMitte > 0);
    m_rechteSpalte->setVisible(stretchRechts > 0);
    // Results go below the tree in one column and into the middle otherwise. The bill of materials
    // has its own column only with three; with two it follows the results in the middle.
    QVBoxLayout *ergebnisSpalte = m_spaltenArt == SeitenSpalten::eine ? m_spalte : m_mitte;
    QVBoxLayout *stuecklistenSpalte =
        m_spaltenArt == SeitenSpalten::drei ? m_rechts : ergebnisSpalte;

    // Cards are created without a parent; adding them to a column's layout makes them children of
    // that column's widget.
    auto *kopf = new Karte;
    kopf->setObjectName(u"projektKopf"_s);
    auto *kopfZeile = new QHBoxLayout;
    auto *name = design::text(p.name, TextStil::titel, kopf);
    name->setObjectName(u"projektName"_s);
    kopfZeile->addWidget(name, 1);
    auto *status = new projektseiten::FarbigerText(
        statusBezeichnung(p.status), QColor::fromRgba(statusFarbe(p.status)), kopf);
    status->setObjectName(u"projektStatus"_s);
    status->setFont(AppDesign::schrift(TextStil::abschnitt, status->font()));
    kopfZeile->addWidget(status, 0, Qt::AlignTop);
    kopf->spalte()->addLayout(kopfZeile);
    // A project without a valid creation time gets no line at all, unlike the phases below, which
    // show a dash.
    if (p.erstelltAm.istGueltig()) {
        auto *angelegt =
            design::text(u"Angelegt am "_s + p.erstelltAm.alsDatumZeit().toString(u"dd.MM.yyyy"_s),
                         TextStil::klein,
                         kopf);
        angelegt->setObjectName(u"projektAngelegt"_s);
        kopf->fuegeHinzu(angelegt);
    }
    // The rows of customer and person in charge; numbers and addresses are links as typed.
    const auto abschnitt = [&](const QList<InfoZeile> &zeilen) {
        // The separator is added with the first line that has text. A customer with only a name
        // and an e-mail address gives one separator and two rows; a group with nothing filled in
        // adds nothing, not even the separator.
        bool erste = true;
        for (const InfoZeile &z : zeilen) {
            if (z.text.isEmpty())
                continue;
            if (erste)
                kopf->fuegeHinzu(design::trenner(kopf));
            erste = false;
            kopf->fuegeHinzu(infoZeile(z, m_dienste.urlOeffner, kopf));
        }
    };
    abschnitt({{u"location_on"_s, adresseKurz(p), {}, u"projektAdresse"_s},
               {u"business"_s, p.kundenname, {}, u"projektKunde"_s},
               {u"person"_s, p.kundenAnsprechpartner, {}, u"projektAnsprechpartner"_s},
               {u"phone"_s, p.kundenTelefon, u"tel:"_s, u"projektKundeTelefon"_s},
               {u"email"_s, p.kundenEmail, u"mailto:"_s, u"projektKundeEmail"_s}});
    // without a name the company and contact of the person in charge mean nothing
    if (!p.bearbeiterName.isEmpty())
        abschnitt({{u"engineering"_s,
                    p.bearbeiterFirma.isEmpty() ? p.bearbeiterName
                                                : p.bearbeiterName + u", "_s + p.bearbeiterFirma,
                    {},
                    u"projektBearbeiter"_s},
                   {u"phone"_s, p.bearbeiterTelefon, u"tel:"_s, u"projektBearbeiterTelefon"_s},
                   {u"email"_s, p.bearbeiterEmail, u"mailto:"_s, u"projektBearbeiterEmail"_s}});
    abschnitt({{u"notes"_s, p.notizen, {}, u"projektNotizen"_s}});
    m_spalte->addWidget(kopf);

    auto *phasen = new Karte({u"Projektphasen"_s, u"flag"_s, Ton::warnung, Karte::Grund::flaeche});
    phasen->setObjectName(u"projektPhasen"_s);
    auto *pr = new QGridLayout;
    pr->setHorizontalSpacing(abstaende::seite);
    pr->setColumnStretch(1, 1);
    const QPair<QString, std::optional<QDateTime>> daten[] = {
        {u"Planungsabschluss"_s, p.planungsAbschluss},
        {u"Angebotsabgabe"_s, p.angebotsAbgabe},
        {u"Vergabedatum"_s, p.vergabeDatum}};
    for (const auto &[label, datum] : daten)
        detailZeile(pr, label, datumText(datum), phasen);
    phasen->spalte()->addLayout(pr);
    m_spalte->addWidget(phasen);

    auto *gebaeude =
        new Karte({u"Gebäude und Etagen"_s, u"apartment"_s, Ton::primaer, Karte::Grund::flaeche});
    gebaeude->setObjectName(u"projektGebaeude"_s);
    // Site, building and floor as levels of a tree: a floor opens its drawing, and each level
    // offers to add the one below it. Beside the results the tree also chooses what they show.
    const bool mitAuswahl = m_spaltenArt != SeitenSpalten::eine;
    // The fifth argument asks for the width alone, not for the arrangement shown: a project
    // without rooms in a wide window passes false here although it has one column. The last
    // argument hands over the chosen room, so that the new tree can mark it again.
    auto *baum = new BimBaumAnsicht(
        m_dienste,
        p,
        m_baum,
        mitAuswahl,
        m_spaltenNachBreite == SeitenSpalten::eine,
        this,
        [this] {
            // The page is the receiver, so a rebuild still waiting in the queue when the page is
            // destroyed is dropped with it.
            QMetaObject::invokeMethod(this, &ProjektDetailSeite::zeigen, Qt::QueuedConnection);
        },
        gebaeude,
        mitAuswahl && m_auswahl && m_auswahl->ebene == BimBaumAnsicht::Ebene::raum ? m_auswahl->id
                                                                                   : QString());
    connect(baum, &BimBaumAnsicht::etageOeffnen, this, [this](const QString &etageId) {
        if (m_router)
            m_router->push(u"/projekt/%1?etage=%2"_s.arg(m_id, etageId));
    });
    connect(baum, &BimBaumAnsicht::raumOeffnen, this, [this](const QString &raumId) {
        // The room id is part of the path, so it is encoded: "a/b" becomes "a%2Fb" and does not
        // split into two segments. Both values go into one arg() call, since a second call would
        // take the "%2" of the encoded id for a placeholder.
        if (m_router)
            m_router->push(u"/projekt/%1/raum/%2"_s.arg(
                m_id, QString::fromLatin1(QUrl::toPercentEncoding(raumId))));
    });
    connect(baum,
            &BimBaumAnsicht::gewaehlt,
            this,
            [this](BimBaumAnsicht::Ebene ebene, const QString &id) {
                // The choice is stored first and the rebuild queued after it, so that fuelle()
                // already finds the new node when it fills the results.
                m_auswahl = Auswahl {ebene, id};
                QMetaObject::invokeMethod(this, &ProjektDetailSeite::zeigen, Qt::QueuedConnection);
            });
    gebaeude->fuegeHinzu(baum);
    m_spalte->addWidget(gebaeude);
    // Filled by position, so the order has to match the struct. In one column the callback for
    // choosing a room is an empty function, as there are no results beside the tree; the callback
    // before it, which opens the room's page, is present in both cases.
    const projektbaum::Zusaetze zusaetze {
        m_dienste,
        m_router,
        m_zusatzOffen,
        [this] {
            QMetaObject::invokeMethod(this, &ProjektDetailSeite::zeigen, Qt::QueuedConnection);
        },
        [this](const QString &raumId) {
            if (m_router)
                m_router->push(u"/projekt/%1/raum/%2"_s.arg(
                    m_id, QString::fromLatin1(QUrl::toPercentEncoding(raumId))));
        },
        this,
        mitAuswahl ? std::function<void(const QString &)>([this](const QString &raumId) {
            // Writes the same member as a choice in the tree, so both ways of picking a room lead
            // to the same panel.
            m_auswahl = Auswahl {BimBaumAnsicht::Ebene::raum, raumId};
            QMetaObject::invokeMethod(this, &ProjektDetailSeite::zeigen, Qt::QueuedConnection);
        })
                   : std::function<void(const QString &)> {},
        mitAuswahl && m_auswahl && m_auswahl->ebene == BimBaumAnsicht::Ebene::raum ? m_auswahl->id
                                                                                   : QString()};
    for (QWidget *abschnitt : projektbaum::abschnitte(zusaetze, p))
        gebaeude->fuegeHinzu(abschnitt);
    if (faktenVon(p).raeume) {
        ergebnisSpalte->addWidget(ergebnisseDerAuswahl(p, mitAuswahl));
        // Without a luminaire store the panel gets an empty list instead of being left out.
        stuecklistenSpalte->addWidget(new StuecklistePanel(
            p, m_dienste.leuchten ? m_dienste.leuchten->liste() : QList<LeuchteModel> {}));
        stuecklistenSpalte->addWidget(stuecklisteKnopf(m_router, m_id, this));
    }
    m_spalte->addWidget(projektbaum::schnellzugriff(
        zusaetze, p, m_dienste.leuchten ? m_dienste.leuchten->liste() : QList<LeuchteModel> {}));
    // Kept in the page, so the offer to restore comes back after every rebuild for as long as
    // something is held.
    if (m_entfernt) {
        auto *zurueck =
            new ListenZeile({u"restore"_s,
                             u"Installation wiederherstellen"_s,
                             u"Holt zurück, was „Neu starten“ von der Etage entfernt hat"_s,
                             Ton::warnung});
        zurueck->setObjectName(u"installationWiederherstellen"_s);
        connect(zurueck,
                &ListenZeile::geklickt,
                this,
                &ProjektDetailSeite::installationWiederherstellen);
        m_spalte->addWidget(zurueck);
    }
    // Pushes the cards to the top of each column. It has to follow the last card, as anything
    // added later would land below the stretch.
    for (QVBoxLayout *spalte : {m_spalte, m_mitte, m_rechts})
        spalte->addStretch();

    const Fakten f = faktenVon(p);
    // Filled by position too. A project with rooms but nothing distributed, with a quote service
    // and no maintenance service, gives true, false, true, true, false. The last entry needs
    // rooms, the maintenance service and the right to create contracts together.
    m_speedDial->setzeLage(
        {f.raeume,
         f.verteilung,
         f.raeume,
         m_dienste.angebote != nullptr,
         f.raeume && m_dienste.wartung
             && m_dienste.rechte.darf(Modul::wartungsvertraege, Recht::anlegen)});
}

// Returns one of three things: the row of a chosen room, the results of a chosen site, building or
// floor, or those of the whole project. The last also serves when the chosen node is no longer
// found, so a deleted floor does not leave an empty column.
QWidget *ProjektDetailSeite::ergebnisseDerAuswahl(const ProjektModel &p, bool mitAuswahl)
{
    // the node chosen in the tree, looked up anew: it may have gone since
    std::optional<QList<projektseiten::ErgebnisZeile>> zeilen;
    QString titel;
    QString schluessel;
    // An unset list means that no node matched, while an empty list means a node was found that
    // has no results to show. The level is compared along with the id, so a building and a floor
    // sharing an id are not confused.
    if (mitAuswahl && m_auswahl)
        for (const GrundstueckModel &g : p.grundstuecke) {
            if (m_auswahl->ebene == BimBaumAnsicht::Ebene::grundstueck && g.id == m_auswahl->id) {
                zeilen = projektseiten::ergebnisZeilen(g);
                titel = g.bezeichnung;
                // The prefix keeps the panel's object name distinct for each level: site 7 becomes
                // "ergebnisAuswahl_gs_7", floor 7 "ergebnisAuswahl_et_7".
                schluessel = u"gs_"_s + g.id;
            }
            for (const GebaeudeModel &b : g.gebaeude) {
                if (m_auswahl->ebene == BimBaumAnsicht::Ebene::gebaeude && b.id == m_auswahl->id) {
                    zeilen = projektseiten::ergebnisZeilen(b);
                    titel = b.bezeichnung;
                    schluessel = u"geb_"_s + b.id;
                }
                for (const EtageModel &e : b.etagen)
                    if (m_auswahl->ebene == BimBaumAnsicht::Ebene::etage && e.id == m_auswahl->id) {
                        zeilen = projektseiten::ergebnisZeilen(b, e);
                        titel = b.bezeichnung + u" · "_s + e.bezeichnung;
                        schluessel = u"et_"_s + e.id;
                    }
            }
            if (zeilen)
                break;
        }
    // a chosen room shows its row in full, with its results against the targets
    const RaumModel *raum = nullptr;
    const EtageModel *raumEtage = nullptr;
    if (mitAuswahl && m_auswahl && m_auswahl->ebene == BimBaumAnsicht::Ebene::raum)
        for (const GrundstueckModel &g : p.grundstuecke)
            for (const GebaeudeModel &b : g.gebaeude)
                for (const EtageModel &e : b.etagen)
                    for (const RaumModel &r : e.raeume)
                        if (!raum && r.id == m_auswahl->id) {
                            // The first match wins. Room and floor are set together, so the floor
                            // can be dereferenced below wherever a room was found.
                            raum = &r;
                            raumEtage = &e;
                        }
    if (!zeilen && !raum) {
        // The calculation takes the project by value, because it may run in the background after
        // the list has replaced its own copy.
        auto *panel = new ErgebnisUebersichtPanel(u"Ergebnisse"_s);
        // a page on screen built again keeps its height, and so the place the user scrolled to
        panel->berechne(
            projektseiten::raumAnzahl(p),
            [p] { return projektseiten::uebersicht(p); },
            isVisible() ? ErgebnisUebersichtPanel::Weg::sofort
                        : ErgebnisUebersichtPanel::Weg::imHintergrundWennViele);
        return panel;
    }
    // The wrapper holds the chosen node's results and, below them, the button that leads back to
    // the whole project.
    auto *huelle = new QWidget;
    auto *l = design::spalte(huelle, {});
    if (raum) {
        auto *panel = new QWidget(huelle);
        panel->setObjectName(u"raumDetailPanel"_s);
        auto *pl = design::spalte(panel, {});
        // the row only shows here: it leads nowhere
        RaumErgebnisZeile *zeile =
            projektbaum::raumZeile(m_dienste, p.id, *raumEtage, *raum, panel);
        zeile->setCursor(Qt::ArrowCursor);
        pl->addWidget(zeile);
        l->addWidget(panel);
    } else {
        // The list is certain to be set here: the case of neither room nor list returned above,
        // and the room has its own branch.
        auto *panel = new ErgebnisUebersichtPanel(*zeilen, titel, huelle);
        panel->setObjectName(u"ergebnisAuswahl_"_s + schluessel);
        l->addWidget(panel);
    }
    QPushButton *ganz = design::textKnopf(u"Ergebnisse des ganzen Projekts"_s, huelle);
    ganz->setObjectName(u"ergebnisseGanzesProjekt"_s);
    connect(ganz, &QPushButton::clicked, this, [this] {
        // With the choice cleared, the queued rebuild takes the branch for the whole project, and
        // the tree is built without a marked room.
        m_auswahl.reset();
        QMetaObject::invokeMethod(this, &ProjektDetailSeite::zeigen, Qt::QueuedConnection);
    });
    l->addWidget(ganz, 0, Qt::AlignLeft);
    return huelle;
}
