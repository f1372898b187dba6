#include "oberflaeche/seiten/leinwand/ErgebnisOverlay.h"

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/leinwand/ErgebnisMaler.h"
#include "oberflaeche/seiten/leinwand/TageslichtPanel.h"
#include "oberflaeche/seiten/planung/PlanungModusBanner.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using ergebnismaler::cyan;
using ergebnismaler::grau;
using ergebnismaler::innenRand;
using ergebnispanel::Reiter;

constexpr int animationMs = 220;
// cards built in full beyond those asked for: a window's height of them and some
constexpr int vollVorrat = 24;

} // namespace

ErgebnisOverlay::ErgebnisOverlay(const Quellen &quellen, QWidget *fenster)
    : QWidget(fenster)
    , m_quellen(quellen)
    , m_vollAnzahl(vollVorrat)
{
    setObjectName(u"ergebnisOverlay"_s);
    // the clear layer catches presses so that one outside the panel closes it
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(fenster->rect());
    fenster->installEventFilter(this);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"ergebnisPanel"_s);
    m_panel->setStyleSheet(u"QFrame#ergebnisPanel { background: rgba(26, 31, 46, 246);"
                           u" border: 1px solid rgba(0, 131, 143, 77); border-radius: 12px; }"
                           u" QLabel { color: #ECF0F1; background: transparent; border: none; }"_s);
    auto *spalte = new QVBoxLayout(m_panel);
    spalte->setContentsMargins(1, 1, 1, 1);
    spalte->setSpacing(0);
    m_kopf = new QWidget(m_panel);
    m_kopfLayout = new QVBoxLayout(m_kopf);
    m_kopfLayout->setContentsMargins(0, 0, 0, 0);
    m_kopfLayout->setSpacing(0);
    spalte->addWidget(m_kopf);

    m_scroll = design::rollFlaeche(m_panel);
    m_scroll->setObjectName(u"ergebnisScroll"_s);
    m_scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: "
                            u"transparent; }"_s);
    auto *innen = new QWidget;
    auto *innenLayout = new QVBoxLayout(innen);
    innenLayout->setContentsMargins(innenRand, 8, innenRand, 10);
    m_liste = new ErgebnisListe(innen);
    innenLayout->addWidget(m_liste);
    // scrolled to cards not built yet: those and a few more are built after the frame
    connect(m_liste, &ErgebnisListe::kartenGebraucht, this, [this](int anzahl) {
        if (anzahl <= m_vollAnzahl)
            return;
        m_vollAnzahl = std::max(m_vollAnzahl, anzahl + vollVorrat);
        spaeterAktualisieren();
    });
    m_tageslicht = new QWidget(innen);
    m_tageslicht->setObjectName(u"ergebnisTageslicht"_s);
    new QVBoxLayout(m_tageslicht);
    innenLayout->addWidget(m_tageslicht);
    innenLayout->addStretch();
    m_scroll->setWidget(innen);
    spalte->addWidget(m_scroll, 1);

    const auto folgen = [this] { spaeterAktualisieren(); };
    connect(&m_quellen.projekte, &ProjektListeNotifier::geaendert, this, folgen);
    connect(&m_quellen.zeichnung, &ZeichenZustandNotifier::geaendert, this, folgen);

    auto *effekt = new QGraphicsOpacityEffect(m_panel);
    effekt->setOpacity(0);
    m_panel->setGraphicsEffect(effekt);
    m_animation = new QPropertyAnimation(effekt, "opacity", this);
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this](const QVariant &v) {
        // grows from 95 % to its full size while it fades in
        const double t = v.toDouble();
        const QRect ziel = m_panel->property("ziel").toRect();
        if (ziel.isEmpty())
            return;
        const double s = 0.95 + 0.05 * t;
        const QSize g(static_cast<int>(ziel.width() * s), static_cast<int>(ziel.height() * s));
        m_panel->setGeometry(
            QRect(QPoint(0, 0), g).translated(ziel.center() - QRect(QPoint(0, 0), g).center()));
    });
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        if (m_schliesst)
            deleteLater();
    });

    aktualisieren();
    einpassen();
    show();
    raise();
    m_animation->start();
}

void ErgebnisOverlay::einpassen()
{
    const QWidget *f = parentWidget();
    if (!f)
        return;
    setGeometry(f->rect());
    const int w = ergebnispanel::panelBreite(f->width());
    const QRect ziel((f->width() - w) / 2,
                     static_cast<int>(0.09 * f->height()),
                     w,
                     static_cast<int>(0.82 * f->height()));
    m_panel->setProperty("ziel", ziel);
    if (!m_animation || m_animation->state() != QAbstractAnimation::Running)
        m_panel->setGeometry(ziel);
}

bool ErgebnisOverlay::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == parentWidget() && ereignis->type() == QEvent::Resize)
        einpassen();
    return QWidget::eventFilter(objekt, ereignis);
}

void ErgebnisOverlay::mousePressEvent(QMouseEvent *ereignis)
{
    if (!m_panel->geometry().contains(ereignis->position().toPoint()))
        schliessen();
    ereignis->accept();
}

void ErgebnisOverlay::schliessen()
{
    if (m_schliesst)
        return;
    m_schliesst = true;
    emit geschlossen();
    // presses during the fade-out reach the page again
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->stop();
    m_animation->setDirection(QAbstractAnimation::Backward);
    m_animation->start();
}

void ErgebnisOverlay::waehle(Reiter reiter)
{
    if (m_reiter == reiter)
        return;
    m_reiter = reiter;
    m_scroll->verticalScrollBar()->setValue(0);
    aktualisieren();
}

void ErgebnisOverlay::spaeterAktualisieren()
{
    m_spaeter.anfordern();
}

void ErgebnisOverlay::hinweisZeigen()
{
    auto *box = new QMessageBox(QMessageBox::Information,
                                u"Hinweis zur Berechnung"_s,
                                u"Die Lichtberechnung erfolgt nach DIN EN 12464-1 OHNE "
                                u"Möbel-Einfluss. Em, Emin, Emax, Uo, UGR und die Heatmap zeigen "
                                u"die Werte des leeren Raums.\n\nMöbel sind reine "
                                u"3D-Visualisierung und beeinflussen ausschließlich den "
                                u"Decken-/Wand-Bounce in der 3D-Ansicht (z.B. ein heller Tisch "
                                u"reflektiert sichtbar zur Decke)."_s,
                                QMessageBox::Ok,
                                this);
    box->setObjectName(u"ergebnisHinweis"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ErgebnisOverlay::aktualisieren()
{
    const QList<ProjektModel> &liste = m_quellen.projekte.liste();
    const ProjektModel *projekt = projekte::findeProjekt(liste, m_quellen.projektId);
    const QList<LeuchteModel> katalog =
        m_quellen.katalog ? m_quellen.katalog() : QList<LeuchteModel>();
    const ergebnispanel::Inhalt in = ergebnispanel::inhalt(
        projekt, &m_quellen.zeichnung.zustand(), katalog, m_reiter, &m_karten, m_vollAnzahl);

    // the head: banner, title and tabs, rebuilt whole (a handful of widgets) only when what it
    // shows changed; styling them again would cost more than the cards
    const KopfSchluessel schluessel {in.keineEtage, in.einzelraum, in.etage, m_reiter};
    const bool kopfNeu = m_kopfSchluessel != schluessel;
    if (kopfNeu) {
        m_kopfSchluessel = schluessel;
        while (QLayoutItem *item = m_kopfLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    m_panel->setVisible(!in.leer);
    if (in.keineEtage) {
        if (kopfNeu) {
            auto *leer = new QLabel(u"Keine Etage aktiv"_s, m_kopf);
            leer->setObjectName(u"ergebnisKeineEtage"_s);
            leer->setAlignment(Qt::AlignCenter);
            leer->setStyleSheet(u"color: #95A5B5; font-size: 14px; padding: 24px;"_s);
            m_kopfLayout->addWidget(leer);
        }
        m_scroll->hide();
        const QRect ziel = m_panel->property("ziel").toRect();
        if (!ziel.isEmpty())
            m_panel->setProperty("ziel",
                                 QRect(ziel.x() + (ziel.width() - 360) / 2, ziel.y(), 360, 120));
        m_panel->setGeometry(m_panel->property("ziel").toRect());
        return;
    }
    m_scroll->show();
    einpassen();
    if (kopfNeu)
        kopfBauen(in);
    tageslichtBauen(in);
    m_liste->setzeInhalt(in);
}

void ErgebnisOverlay::kopfBauen(const ergebnispanel::Inhalt &in)
{
    auto *banner = in.einzelraum
        ? new PlanungModusBanner(u"Schnellplanung · Einzelraum"_s,
                                 PlanungModusBanner::schnellFarbe,
                                 u"flash_on"_s,
                                 m_kopf)
        : new PlanungModusBanner(
            u"Detaillierte Planung"_s, PlanungModusBanner::detailFarbe, u"account_tree"_s, m_kopf);
    banner->setObjectName(u"ergebnisBanner"_s);
    m_kopfLayout->addWidget(banner);

    auto *titel = new QFrame(m_kopf);
    titel->setObjectName(u"ergebnisTitel"_s);
    titel->setStyleSheet(u"QFrame#ergebnisTitel { background: rgba(0, 131, 143, 38); }"_s);
    auto *zeile = new QHBoxLayout(titel);
    zeile->setContentsMargins(innenRand + 2, 8, innenRand, 8);
    zeile->addWidget(symbol::label(u"bar_chart"_s, QColor::fromRgba(cyan), 18, titel));
    auto *name = new QLabel(in.etage + u"  ·  Ergebnisse"_s, titel);
    name->setObjectName(u"ergebnisEtage"_s);
    name->setStyleSheet(u"color: #00ACC1; font-size: 14px; font-weight: 600;"_s);
    zeile->addWidget(name, 1);
    auto *info = new QToolButton(titel);
    info->setObjectName(u"ergebnisInfo"_s);
    info->setAutoRaise(true);
    info->setToolTip(u"Hinweis zur Berechnung"_s);
    info->setIcon(symbol::icon(u"info_outline"_s, QColor::fromRgba(cyan), 18));
    connect(info, &QToolButton::clicked, this, &ErgebnisOverlay::hinweisZeigen);
    zeile->addWidget(info);
    m_kopfLayout->addWidget(titel);

    auto *tabs = new QWidget(m_kopf);
    auto *tabZeile = design::reihe(
        tabs, {abstaende::eng, abstaende::eng, abstaende::eng, abstaende::eng}, abstaende::eng);
    struct Tab
    {
        Reiter reiter;
        QString text;
        QString icon;
    };
    for (const Tab &t : {Tab {Reiter::allgemein, u"Allgemein"_s, u"lightbulb"_s},
                         Tab {Reiter::notbeleuchtung, u"Notbeleuchtung"_s, u"emergency"_s},
                         Tab {Reiter::tageslicht, u"Tageslicht"_s, u"wb_sunny"_s}}) {
        const bool gewaehlt = t.reiter == m_reiter;
        auto *knopf = new QPushButton(t.text, tabs);
        knopf->setObjectName(u"ergebnisReiter_"_s + ergebnispanel::schluessel(t.reiter));
        knopf->setCheckable(true);
        knopf->setChecked(gewaehlt);
        knopf->setCursor(Qt::PointingHandCursor);
        knopf->setIcon(symbol::icon(t.icon, QColor::fromRgba(gewaehlt ? cyan : grau), 16));
        knopf->setStyleSheet(
            gewaehlt ? u"QPushButton { color: #00ACC1; font-weight: 600; background: rgba(0, 172, "
                       u"193, 40); border: 1px solid rgba(0, 172, 193, 90); border-radius: 8px;"
                       u" padding: 5px 8px; }"_s
                     : u"QPushButton { color: #95A5B5; background: transparent; border: 1px solid"
                       u" transparent; border-radius: 8px; padding: 5px 8px; }"
                       u" QPushButton:hover { background: rgba(255, 255, 255, 15); }"_s);
        connect(knopf, &QPushButton::clicked, this, [this, r = t.reiter] { waehle(r); });
        tabZeile->addWidget(knopf, 1);
    }
    m_kopfLayout->addWidget(tabs);
}

void ErgebnisOverlay::tageslichtBauen(const ergebnispanel::Inhalt &in)
{
    // the daylight tab keeps the rooms' own daylight panels
    QLayout *tl = m_tageslicht->layout();
    while (QLayoutItem *item = tl->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_tageslicht->setVisible(in.reiter == Reiter::tageslicht);
    m_liste->setVisible(in.reiter != Reiter::tageslicht);
    if (in.reiter == Reiter::tageslicht) {
        if (in.tageslichtRaeume.isEmpty()) {
            auto *leer = new QLabel(u"Keine Fenster erfasst"_s, m_tageslicht);
            leer->setStyleSheet(u"color: #95A5B5; font-size: 13px;"_s);
            tl->addWidget(leer);
        }
        for (const RaumModel &r : in.tageslichtRaeume) {
            auto *kopf = new QLabel(r.bezeichnung, m_tageslicht);
            kopf->setStyleSheet(u"color: #ECF0F1; font-size: 13px; font-weight: 600;"_s);
            tl->addWidget(kopf);
            tl->addWidget(new TageslichtPanelWidget(r, m_tageslicht));
        }
    }
}

// ---------------------------------------------------------------------------------------------

ErgebnisPanelButton::ErgebnisPanelButton(const ErgebnisOverlay::Quellen &quellen, QWidget *parent)
    : QToolButton(parent)
    , m_quellen(quellen)
{
    setObjectName(u"ergebnisPanelButton"_s);
    setFixedSize(36, 36);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Lichtberechnungs-Ergebnisse"_s);
    connect(this, &QToolButton::clicked, this, &ErgebnisPanelButton::umschalten);
    aussehen();
}

ErgebnisPanelButton::~ErgebnisPanelButton()
{
    // the panel lives in the window's layer; it goes with its button at once
    delete m_overlay.data();
}

void ErgebnisPanelButton::umschalten()
{
    if (m_offen) {
        m_offen = false;
        if (m_overlay)
            m_overlay->schliessen();
        m_overlay.clear();
    } else if (QWidget *fenster = window()) {
        m_offen = true;
        m_overlay = new ErgebnisOverlay(m_quellen, fenster);
        connect(m_overlay, &ErgebnisOverlay::geschlossen, this, [this] {
            m_offen = false;
            m_overlay.clear();
            aussehen();
        });
    }
    aussehen();
}

void ErgebnisPanelButton::hideEvent(QHideEvent *ereignis)
{
    QToolButton::hideEvent(ereignis);
    // a minimised window hides everything by itself
    if (m_overlay && !ereignis->spontaneous())
        m_overlay->hide();
}

void ErgebnisPanelButton::showEvent(QShowEvent *ereignis)
{
    QToolButton::showEvent(ereignis);
    if (m_overlay && m_offen && m_overlay->isHidden()) {
        m_overlay->show();
        m_overlay->raise();
    }
}

void ErgebnisPanelButton::aussehen()
{
    setIcon(m_offen ? symbol::icon(u"chevron_right"_s, QColor::fromRgba(cyan), 18)
                    : symbol::icon(u"bar_chart"_s, QColor::fromRgba(grau), 18));
    setIconSize({18, 18});
    setStyleSheet(m_offen ? u"QToolButton { background: rgba(0, 131, 143, 64); border: none;"
                            u" border-radius: 8px; }"_s
                          : u"QToolButton { background: transparent; border: none;"
                            u" border-radius: 8px; } QToolButton:hover { background: rgba(255,"
                            u" 255, 255, 15); }"_s);
}
