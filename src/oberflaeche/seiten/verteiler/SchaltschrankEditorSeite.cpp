#include "oberflaeche/seiten/verteiler/SchaltschrankEditorSeite.h"

#include "kern/Zahl.h"
#include "logik/elektro/HakKarte.h"
#include "logik/verteiler/Ablage.h"
#include "logik/verteiler/BesteckungLaden.h"
#include "logik/verteiler/ElementTypen.h"
#include "logik/verteiler/VerteilerRechner.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/verteiler/MindestbedarfPanel.h"
#include "oberflaeche/seiten/verteiler/SchrankLeinwand.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/verteiler/SchaltschrankSitzung.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace verteiler;

namespace {

constexpr int typRolle = Qt::UserRole + 1;

QString boardName(const ProjektModel *p, const BoardRef &b)
{
    if (b.istZaehlerkasten())
        return u"Zählerschrank"_s;
    if (p)
        if (const UnterverteilungInstanz *uv = unterverteilung(*p, b.id))
            if (uv->bezeichnung && !uv->bezeichnung->isEmpty())
                return *uv->bezeichnung;
    return u"Unterverteilung"_s;
}

} // namespace

SchaltschrankEditorSeite::SchaltschrankEditorSeite(const ProjektListeNotifier &liste,
                                                   ProjektOperationen *operationen,
                                                   const SchaltschrankEditorParams &params,
                                                   Router *router,
                                                   Uhr *uhr,
                                                   QWidget *parent)
    : PlanungsSeite({.titel = u"Schaltschrank-Editor"_s, .maxBreite = 1400, .scrollen = false},
                    &liste,
                    params.id,
                    router,
                    parent)
    , m_operationen(operationen)
    , m_uhr(uhr)
    , m_params(params)
{
    setObjectName(u"SchaltschrankEditorSeite"_s);
    aufbauen();
}

SchaltschrankEditorSeite::~SchaltschrankEditorSeite() = default;

SchaltschrankNotifier *SchaltschrankEditorSeite::aktuell() const
{
    if (!m_sitzung || !m_folge)
        return nullptr;
    return &m_sitzung->notifier(m_folge->aktuell());
}

void SchaltschrankEditorSeite::aufbauen()
{
    const ProjektModel *p = projektOderZustand();
    if (!p || !m_operationen)
        return;
    // the boards are taken once: the editor keeps its own sessions of them
    m_sitzung = new SchaltschrankSitzung(*m_operationen, projektId(), {}, this);
    // opened without a list (the project's quick actions): every board of the project
    QStringList ids = m_params.uvIds;
    if (ids.isEmpty())
        ids = elektro::editorUvIds(*p);
    m_folge.emplace(ids, m_params.index);

    QWidget *w = inhaltsWidget();
    auto *kopf = new QHBoxLayout;
    m_titel = design::text({}, TextStil::abschnitt, w);
    m_titel->setObjectName(u"boardTitel"_s);
    m_vorherige = design::konturKnopf(u"← Vorherige UV"_s, w);
    m_vorherige->setObjectName(u"vorherigeUv"_s);
    m_weiter = design::konturKnopf(u"Weiter →"_s, w);
    m_weiter->setObjectName(u"weiterUv"_s);
    m_undo = design::konturKnopf(u"Rückgängig"_s, w, u"undo"_s);
    m_undo->setObjectName(u"rueckgaengig"_s);
    m_redo = design::konturKnopf(u"Wiederholen"_s, w, u"redo"_s);
    m_redo->setObjectName(u"wiederholen"_s);
    auto *auto_ = design::konturKnopf(u"Mindestausstattung"_s, w, u"auto_fix_high"_s);
    auto_->setObjectName(u"autoFuellen"_s);
    m_wischen = design::konturKnopf(u"Wisch-Löschen"_s, w, u"auto_delete"_s);
    m_wischen->setObjectName(u"wischLoeschen"_s);
    // which own article each device type stands for in the bill of materials
    auto *artikel = design::konturKnopf(u"Standardartikel"_s, w, u"inventory_2"_s);
    artikel->setObjectName(u"standardArtikel"_s);
    auto *sichern = design::primaerKnopf(u"Speichern"_s, w, u"save"_s);
    sichern->setObjectName(u"speichern"_s);
    kopf->addWidget(m_vorherige);
    kopf->addWidget(m_titel, 1);
    inhalt()->addLayout(kopf);
    // the actions break onto further lines in a narrow window instead of being squeezed
    auto *aktionen = new QWidget(w);
    auto *reihe = new design::UmbruchReihe(abstaende::normal, aktionen);
    for (QPushButton *k : {m_undo, m_redo, m_wischen, auto_, artikel, sichern, m_weiter})
        reihe->addWidget(k);
    inhalt()->addWidget(aktionen);

    auto *mitte = new QHBoxLayout;
    mitte->setSpacing(abstaende::abschnitt);
    m_palette = new QListWidget(w);
    m_palette->setObjectName(u"palette"_s);
    m_palette->setFixedWidth(190);
    m_palette->viewport()->installEventFilter(this);
    mitte->addWidget(m_palette);
    m_leinwand = new SchrankLeinwand(m_uhr, w);
    mitte->addWidget(m_leinwand, 1);
    auto *rechts = new QVBoxLayout;
    m_gehaeuse = design::text({}, TextStil::hinweis, w);
    m_gehaeuse->setObjectName(u"gehaeuseInfo"_s);
    m_gehaeuse->setWordWrap(true);
    rechts->addWidget(m_gehaeuse);
    // a tap on another board's section shows that board; its edits stay in the session
    m_panel = new MindestbedarfPanel(
        *m_sitzung, m_folge->ids(), [this](int i) { zeigeBoard(i); }, w);
    m_panel->setFixedWidth(240);
    rechts->addWidget(m_panel, 1);
    if (liste())
        connect(liste(),
                &ProjektListeNotifier::geaendert,
                m_panel,
                &MindestbedarfPanel::bedarfVergessen);
    m_blattKopf = design::text({}, TextStil::abschnitt, w);
    m_blattKopf->setObjectName(u"platzierungsKopf"_s);
    m_blatt = new QListWidget(w);
    m_blatt->setObjectName(u"platzierungsBlatt"_s);
    m_blatt->setFixedWidth(240);
    rechts->addWidget(m_blattKopf);
    rechts->addWidget(m_blatt, 1);
    feldBlattBauen(w);
    rechts->addWidget(m_feldBlatt);
    mitte->addLayout(rechts);
    inhalt()->addLayout(mitte, 1);

    connect(m_leinwand, &SchrankLeinwand::gedrueckt, this, &SchaltschrankEditorSeite::gedrueckt);
    connect(m_leinwand, &SchrankLeinwand::gezogen, this, &SchaltschrankEditorSeite::gezogen);
    connect(
        m_leinwand, &SchrankLeinwand::losgelassen, this, &SchaltschrankEditorSeite::losgelassen);
    connect(m_vorherige, &QPushButton::clicked, this, [this] { zeigeBoard(m_folge->index() - 1); });
    connect(m_weiter, &QPushButton::clicked, this, [this] {
        if (m_folge->hatNaechste())
            zeigeBoard(m_folge->index() + 1);
        else
            speichern(true);
    });
    connect(m_undo, &QPushButton::clicked, this, [this] { aktuell()->undo(); });
    connect(m_redo, &QPushButton::clicked, this, [this] { aktuell()->redo(); });
    connect(auto_, &QPushButton::clicked, this, [this] {
        tragen(std::nullopt);
        SchaltschrankNotifier *n = aktuell();
        if (!n->vorschlagUebernehmen(n->mindestausstattung()))
            hinweis(u"Keine Mindestausstattung: dieser Verteiler versorgt noch keine Räume."_s,
                    true);
        else
            Hinweisleiste::zeigeMitAktionIn(this,
                                            u"Mindestausstattung übernommen"_s,
                                            Hinweisleiste::Art::erfolg,
                                            u"Rückgängig"_s,
                                            [n = QPointer(n)] {
                                                if (n)
                                                    n->undo();
                                            });
    });
    connect(sichern, &QPushButton::clicked, this, [this] { speichern(false); });
    connect(m_wischen, &QPushButton::clicked, this, &SchaltschrankEditorSeite::wischenUmschalten);
    connect(artikel, &QPushButton::clicked, this, [this] {
        if (router())
            router()->push(u"/schaltschrank-artikel-mapping"_s);
    });
    connect(m_blatt, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (!m_blattZiel)
            return;
        SchaltschrankElement e = SchaltschrankElement::neu(
            static_cast<SchaltschrankElementTyp>(item->data(typRolle).toInt()));
        e.reiheIndex = m_blattZiel->reihe;
        e.slotIndex = m_blattZiel->slot;
        aktuell()->elementPlatzieren(e);
        platzierungZeigen(-1, -1);
    });
    auto *undoKurz = new QShortcut(QKeySequence::Undo, this);
    connect(undoKurz, &QShortcut::activated, this, [this] { aktuell()->undo(); });
    auto *redoKurz = new QShortcut(QKeySequence::Redo, this);
    connect(redoKurz, &QShortcut::activated, this, [this] { aktuell()->redo(); });
    auto *entf = new QShortcut(QKeySequence::Delete, this);
    connect(entf, &QShortcut::activated, this, [this] {
        SchaltschrankNotifier *n = aktuell();
        // a selection can outlive its element (undo, take-over): then nothing happens
        if (const auto id = n->state().ausgewaehltId; id && !n->elementEntfernen(*id))
            n->elementAuswaehlen(std::nullopt);
    });
    zeigeBoard(m_folge->index());
}

void SchaltschrankEditorSeite::zeigeBoard(int index)
{
    if (!m_folge || !m_folge->zu(index))
        return;
    // a carried element belongs to the board it came from
    tragen(std::nullopt);
    platzierungZeigen(-1, -1);
    SchaltschrankNotifier *n = aktuell();
    for (SchaltschrankNotifier *alt : m_sitzung->findChildren<SchaltschrankNotifier *>())
        disconnect(alt, nullptr, this, nullptr);
    connect(n, &SchaltschrankNotifier::geaendert, this, &SchaltschrankEditorSeite::neuZeichnen);
    m_palette->clear();
    for (const ElementTypInfo &t : alleTypen()) {
        const bool passt = info(t.typ).aufSchiene
            || (n->board().istZaehlerkasten() && (istZaehler(t.typ) || istSls(t.typ)));
        if (!passt)
            continue;
        auto *item =
            new QListWidgetItem(SchaltschrankElement::bezeichnungFuerTyp(t.typ), m_palette);
        item->setToolTip(SchaltschrankElement::bezeichnungLang(t.typ));
        item->setData(typRolle, static_cast<int>(t.typ));
    }
    const bool letzte = !m_folge->hatNaechste();
    m_vorherige->setVisible(m_folge->hatVorherige());
    m_weiter->setText(letzte ? u"Fertig"_s : u"Weiter →"_s);
    neuZeichnen();
}

void SchaltschrankEditorSeite::neuZeichnen()
{
    SchaltschrankNotifier *n = aktuell();
    if (!n)
        return;
    const SchaltschrankState &s = n->state();
    MalEingaben e;
    e.besteckung = s.besteckung;
    e.reihenAnzahl = s.reihenAnzahl;
    e.istZaehlerkasten = n->board().istZaehlerkasten();
    e.ausgewaehltId = m_getragen || m_wischLoeschen ? std::nullopt : s.ausgewaehltId;
    e.dragElement = s.dragElement;
    e.dragZiel = s.dragZiel;
    m_leinwand->setzeStand(std::move(e));
    m_titel->setText(boardName(projekt(), n->board()) + (s.istGespeichert ? QString() : u" •"_s));
    m_undo->setEnabled(n->kannRueckgaengig());
    m_redo->setEnabled(n->kannWiederherstellen());
    // a drag's preview moves on every pointer move; the panel follows only the fitting
    if (m_panelBoard != n->board().text() || m_panelStand != s.besteckung) {
        m_panelBoard = n->board().text();
        m_panelStand = s.besteckung;
        panelFuellen();
    }
}

void SchaltschrankEditorSeite::panelFuellen()
{
    SchaltschrankNotifier *n = aktuell();
    const Besteckung &ist = n->state().besteckung;
    m_panel->aktualisieren(n->board());
    if (!n->board().istZaehlerkasten() && projekt()) {
        // the rows named here are the rows drawn: both come from the fitting's housing
        const UvGehaeuse g = uvGehaeuse(ist);
        const int reihen = n->state().reihenAnzahl;
        m_gehaeuse->setText(u"Gehäuse: "_s + QString::number(reihen * teProReihe) + u" TE ("_s
                            + zahl::anzahl(reihen, u"Reihe"_s, u"Reihen"_s) + u")"_s
                            + (g.reihen.zweiteUvNoetig ? u"\n→ 2. UV nötig"_s
                                                       : u"\n"_s
                                       + QString::number(g.ergebnis.teNetto) + u" TE netto · +"_s
                                       + QString::number(g.ergebnis.teReserve) + u" Reserve"_s));
    } else {
        m_gehaeuse->setText(u"Zählerschrank mit "_s
                            + zahl::anzahl(std::max(zaehlerFeldAnzahl(ist), 1),
                                           u"Zählerfeld"_s,
                                           u"Zählerfeldern"_s));
    }
}

void SchaltschrankEditorSeite::hinweis(const QString &text, bool fehler)
{
    Hinweisleiste::zeigeIn(this,
                           text,
                           fehler ? Hinweisleiste::Art::fehler : Hinweisleiste::Art::erfolg,
                           fehler ? 4000 : 2000);
}

void SchaltschrankEditorSeite::tragen(std::optional<SchaltschrankElement> e)
{
    m_getragen = std::move(e);
    m_verschoben = false;
    if (SchaltschrankNotifier *n = aktuell()) {
        if (m_getragen)
            n->dragStarten(*m_getragen);
        else if (n->state().dragElement)
            n->dragAbbrechen();
    }
}

void SchaltschrankEditorSeite::ablegenBei(const SchaltschrankElement &e, QPointF p)
{
    const AblageErgebnis a = ablegen(m_leinwand->stand(), e, p);
    tragen(std::nullopt);
    if (!a.element) {
        hinweis(a.meldung, true);
        return;
    }
    aktuell()->elementPlatzieren(*a.element);
    aktuell()->elementAuswaehlen(a.element->id);
}

void SchaltschrankEditorSeite::wischenUmschalten()
{
    // a carried device goes back where it came from: it was never taken out of the fitting
    tragen(std::nullopt);
    platzierungZeigen(-1, -1);
    m_wischLoeschen = !m_wischLoeschen;
    m_wischen->setText(m_wischLoeschen ? u"Wisch-Löschen aktiv – tippen zum Deaktivieren"_s
                                       : u"Wisch-Löschen"_s);
    design::setzeTon(m_wischen, m_wischLoeschen ? Ton::fehler : Ton::neutral);
    m_leinwand->setzeWischModus(m_wischLoeschen);
    if (m_wischLoeschen)
        aktuell()->elementAuswaehlen(std::nullopt);
    neuZeichnen();
}

std::optional<SchaltschrankElement> SchaltschrankEditorSeite::elementAn(QPointF p) const
{
    const SchrankGeometrie g(m_leinwand->stand());
    for (const SchaltschrankElement &e : aktuell()->state().besteckung) {
        std::optional<QRectF> r;
        if (e.reiheIndex >= 0 && e.slotIndex >= 0)
            r = g.modulRechteck(e.reiheIndex, e.slotIndex, e.teGroesse);
        else if (e.reiheIndex == reiheZaehler && e.slotIndex >= 0)
            r = g.zaehlerBox(e.slotIndex, e.typ == Typ::zaehlerPlatz3P);
        if (r && r->contains(p))
            return e;
    }
    return std::nullopt;
}

void SchaltschrankEditorSeite::gedrueckt(QPointF p)
{
    SchaltschrankNotifier *n = aktuell();
    if (m_wischLoeschen) {
        // each device is taken off as its own step, so each can be brought back
        if (const auto e = elementAn(p))
            n->elementEntfernen(e->id);
        return;
    }
    if (m_getragen) {
        // a carried element from the palette lands where the board is tapped
        ablegenBei(*m_getragen, p);
        return;
    }
    if (const auto e = elementAn(p)) {
        n->elementAuswaehlen(e->id);
        tragen(*e);
        return;
    }
    const SchrankGeometrie g(m_leinwand->stand());
    n->elementAuswaehlen(std::nullopt);
    if (const auto z = g.zoneAnPosition(p); z && z->art == ZonenTreffer::Art::leermodul) {
        platzierungZeigen(-1, -1);
        m_feldBlatt->show();
        return;
    }
    if (const auto ziel = g.positionZuReiheSlot(p))
        platzierungZeigen(ziel->reihe, ziel->slot);
}

void SchaltschrankEditorSeite::gezogen(QPointF p)
{
    if (m_wischLoeschen) {
        if (const auto e = elementAn(p))
            aktuell()->elementEntfernen(e->id);
        return;
    }
    if (!m_getragen)
        return;
    m_verschoben = true;
    const AblageErgebnis a = ablegen(m_leinwand->stand(), *m_getragen, p);
    // a row the board grows by only on the drop is not drawn yet, so it has no preview
    const bool neueReihe = !m_leinwand->stand().istZaehlerkasten && a.element
        && a.element->reiheIndex >= SchrankGeometrie(m_leinwand->stand()).boardReihen();
    if (a.element && a.element->reiheIndex >= 0 && !neueReihe)
        aktuell()->dragAktualisieren(a.element->reiheIndex, a.element->slotIndex);
}

void SchaltschrankEditorSeite::losgelassen(QPointF p)
{
    if (!m_getragen)
        return;
    if (!m_verschoben) {
        // a tap on an element selects it and leaves it where it is
        tragen(std::nullopt);
        return;
    }
    ablegenBei(*m_getragen, p);
}

bool SchaltschrankEditorSeite::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (m_palette && objekt == m_palette->viewport()) {
        auto *maus = dynamic_cast<QMouseEvent *>(ereignis);
        if (maus && ereignis->type() == QEvent::MouseButtonPress
            && maus->button() == Qt::LeftButton) {
            // while wiping nothing new is taken from the palette
            if (QListWidgetItem *item = m_palette->itemAt(maus->position().toPoint());
                item && !m_wischLoeschen) {
                platzierungZeigen(-1, -1);
                tragen(SchaltschrankElement::neu(
                    static_cast<SchaltschrankElementTyp>(item->data(typRolle).toInt())));
            }
            return true;
        }
        if (maus && m_getragen && ereignis->type() == QEvent::MouseMove) {
            // held at the canvas's edge, the cabinet turns to the next field
            m_leinwand->randScrollPruefen(maus->globalPosition().toPoint());
            const QPoint aufLeinwand = m_leinwand->mapFromGlobal(maus->globalPosition().toPoint());
            if (m_leinwand->rect().contains(aufLeinwand))
                gezogen(m_leinwand->zuMaler(aufLeinwand));
            return true;
        }
        if (maus && m_getragen && ereignis->type() == QEvent::MouseButtonRelease) {
            m_leinwand->randScrollAbbrechen();
            const QPoint aufLeinwand = m_leinwand->mapFromGlobal(maus->globalPosition().toPoint());
            // released over the palette: the element stays carried for a tap on the board
            if (m_leinwand->rect().contains(aufLeinwand))
                ablegenBei(*m_getragen, m_leinwand->zuMaler(aufLeinwand));
            return true;
        }
    }
    return PlanungsSeite::eventFilter(objekt, ereignis);
}

void SchaltschrankEditorSeite::feldBlattBauen(QWidget *w)
{
    m_feldBlatt = new QFrame(w);
    m_feldBlatt->setObjectName(u"feldHinzufuegenBlatt"_s);
    m_feldBlatt->setFixedWidth(240);
    m_feldBlatt->setStyleSheet(u"#feldHinzufuegenBlatt { background: #242B3E; "
                               u"border-top-left-radius: 16px; border-top-right-radius: 16px; }"_s);
    auto *spalte = new QVBoxLayout(m_feldBlatt);
    auto *titel = new QLabel(u"Feld hinzufügen"_s, m_feldBlatt);
    titel->setStyleSheet(u"color: #ECF0F1; font-weight: 600;"_s);
    spalte->addWidget(titel);
    auto *raster = new QGridLayout;
    raster->setSpacing(abstaende::normal);
    struct Art
    {
        const char16_t *name;
        QString titel;
        QString unter;
        QRgb farbe;
        std::function<void(SchaltschrankNotifier &)> tun;
    };
    const QList<Art> arten {
        {u"feldVerteiler",
         u"Verteilerfeld"_s,
         u"+5 Reihen + APZ"_s,
         0xFF00838F,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::verteilerFeld); }},
        {u"feldVerteilerOhneApz",
         u"Verteilerfeld o. APZ"_s,
         u"+8 Reihen, kein APZ"_s,
         0xFF00ACC1,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::verteilerFeldOhneApz); }},
        {u"feldZaehler",
         u"Zählerfeld"_s,
         u"+2 Zählerplätze"_s,
         0xFFF39C12,
         [](SchaltschrankNotifier &n) { n.zaehlerFeldHinzufuegen(); }},
        {u"feldMedien",
         u"Medienverteiler"_s,
         u"Lochplatte, ganz rechts"_s,
         0xFFE74C3C,
         [](SchaltschrankNotifier &n) { n.feldMarkerHinzufuegen(Typ::medienverteiler); }},
    };
    for (qsizetype i = 0; i < arten.size(); ++i) {
        const Art &a = arten[i];
        auto *k = new QPushButton(a.titel + u'\n' + a.unter, m_feldBlatt);
        k->setObjectName(QString::fromUtf16(a.name));
        const QColor c = QColor::fromRgba(a.farbe);
        const auto rgba = [&c](double alpha) {
            return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha);
        };
        k->setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %3; "
                         u"border-radius: 8px; padding: 6px; text-align: left; }"_s.arg(
                             c.name(), rgba(0.1), rgba(0.5)));
        k->setMinimumHeight(48);
        raster->addWidget(k, static_cast<int>(i / 2), static_cast<int>(i % 2));
        // the sheet closes first, then the field is added as one step to undo
        connect(k, &QPushButton::clicked, this, [this, tun = a.tun] {
            m_feldBlatt->hide();
            if (SchaltschrankNotifier *n = aktuell())
                tun(*n);
        });
    }
    spalte->addLayout(raster);
    m_feldBlatt->hide();
}

void SchaltschrankEditorSeite::platzierungZeigen(int reihe, int slot)
{
    if (m_feldBlatt)
        m_feldBlatt->hide();
    m_blatt->clear();
    if (reihe < 0) {
        m_blattZiel.reset();
        m_blattKopf->clear();
        return;
    }
    const Besteckung &b = aktuell()->state().besteckung;
    const int frei = freieTeBisNaechstesElement(b, reihe, slot);
    m_blattZiel = ReiheSlot {reihe, slot};
    m_blattKopf->setText(u"R"_s + QString::number(reihe + 1) + u" / Slot "_s
                         + QString::number(slot + 1) + u" · "_s + QString::number(frei)
                         + u" TE frei"_s);
    for (const ElementTypInfo &t : alleTypen()) {
        // only what the rails draw, and only what fits up to the next device
        if (!t.aufSchiene || SchaltschrankElement::standardTeGroesse(t.typ) > frei)
            continue;
        auto *item = new QListWidgetItem(SchaltschrankElement::bezeichnungLang(t.typ), m_blatt);
        item->setData(typRolle, static_cast<int>(t.typ));
    }
}

void SchaltschrankEditorSeite::speichern(bool danachSchliessen)
{
    tragen(std::nullopt);
    QPointer<SchaltschrankEditorSeite> selbst(this);
    fortsetzung::wennFertig(m_sitzung->alleSpeichern(),
                            m_sitzung,
                            [selbst, danachSchliessen](const BesteckungsSpeicherung &e) {
                                if (!selbst)
                                    return;
                                switch (e.ausgang) {
                                case BesteckungsAusgang::geschrieben:
                                    selbst->hinweis(u"Bestückung gespeichert"_s, false);
                                    break;
                                case BesteckungsAusgang::uebersprungen:
                                    selbst->hinweis(u"Keine Änderungen zu speichern"_s, false);
                                    break;
                                case BesteckungsAusgang::fehlgeschlagen:
                                    selbst->hinweis(u"Nicht gespeichert: "_s + e.fehler, true);
                                    return;
                                }
                                selbst->neuZeichnen();
                                if (danachSchliessen)
                                    selbst->schliessen();
                            });
}

std::optional<PlanungsSeite::VerwerfenFrage> SchaltschrankEditorSeite::verwerfenFrage() const
{
    if (!m_sitzung || !m_sitzung->hatUngespeicherte())
        return std::nullopt;
    return VerwerfenFrage {u"bestueckungVerwerfen"_s,
                           u"Ungespeicherte Bestückung"_s,
                           u"Mindestens ein Verteiler hat ungespeicherte Änderungen."_s,
                           u"Verwerfen"_s,
                           u"Alle speichern"_s};
}

void SchaltschrankEditorSeite::uebernehmenUndSchliessen()
{
    speichern(true);
}
