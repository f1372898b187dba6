#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ebenenleiste {

const QList<EbenenZeile> &tabelle()
{
    using E = ZeichenEbene;
    static const QList<EbenenZeile> t {
        {E::gelaende, u"Gelände"_s, u"terrain"_s, 0xFF2ECC71},
        {E::gebaeude, u"Gebäude"_s, u"apartment"_s, 0xFF00838F},
        {E::raum, u"Räume"_s, u"meeting_room"_s, 0xFFF39C12},
        {E::zone, u"Zonen"_s, u"grid_view"_s, 0xFFE74C3C},
        {E::arbeitsplatz, u"Arbeitsplätze"_s, u"desk"_s, 0xFFE74C3C},
        {E::leuchten, u"Leuchten"_s, u"lightbulb_outline"_s, 0xFFF39C12},
        {E::rettungsweg, u"Rettungswege"_s, u"emergency"_s, 0xFF2ECC71},
        {E::notleuchten, u"Notleuchten"_s, u"emergency"_s, 0xFF2ECC71},
        {E::heatmap, u"Heatmap"_s, u"gradient"_s, 0xFF1565C0},
        {E::lvkDraufsicht, u"LVK-Draufsicht"_s, u"wb_twilight"_s, 0xFF00ACC1},
        {E::wandauslass, u"Wandauslässe"_s, u"power"_s, 0xFF00838F, false},
        {E::unterverteilung, u"Unterverteilung"_s, u"electrical_services"_s, 0xFF00838F, false},
        {E::heizkreisverteiler, u"Heizkreisverteiler"_s, u"thermostat"_s, 0xFFE74C3C},
        {E::sensor, u"Sensoren"_s, u"sensors"_s, 0xFFE74C3C},
        {E::kabelstrang, u"Kabelstränge"_s, u"cable"_s, 0xFF00ACC1, false},
        {E::hintergrundBild, u"Hintergrund-Bild"_s, u"image"_s, 0xFF27AE60},
    };
    return t;
}

QList<EbenenZeile> gelistet(bool installationsModus)
{
    QList<EbenenZeile> l;
    for (const EbenenZeile &z : tabelle())
        if (installationsModus || z.immer)
            l.append(z);
    return l;
}

bool alleSichtbar(const ZeichenZustand &z)
{
    return std::ranges::all_of(gelistet(z.installationsModus),
                               [&z](const EbenenZeile &e) { return z.ebeneIstSichtbar(e.ebene); });
}

QList<ZeichenEbene> umzuschalten(const ZeichenZustand &z)
{
    const bool alle = alleSichtbar(z);
    QList<ZeichenEbene> l;
    for (const EbenenZeile &e : gelistet(z.installationsModus))
        if (z.ebeneIstSichtbar(e.ebene) == alle)
            l.append(e.ebene);
    return l;
}

} // namespace ebenenleiste

namespace {

constexpr QRgb cyan = 0xFF00ACC1;
constexpr QRgb grau = 0xFF95A5B5;
constexpr QRgb hell = 0xFFECF0F1;
constexpr QRgb orange = 0xFFF39C12;

QColor mit(QRgb farbe, double deckkraft)
{
    QColor c = QColor::fromRgba(farbe);
    c.setAlphaF(static_cast<float>(deckkraft));
    return c;
}

QString rgba(QRgb farbe, double deckkraft)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(qRed(farbe))
        .arg(qGreen(farbe))
        .arg(qBlue(farbe))
        .arg(static_cast<int>(deckkraft * 255));
}

QString farbe(QRgb f)
{
    return QColor::fromRgba(f).name();
}

// A flyout row: a tick box icon, an optional layer icon and the label, all one press target.
class FlyoutZeile final : public QPushButton
{
public:
    FlyoutZeile(const QString &name, QWidget *parent)
        : QPushButton(parent)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        setStyleSheet(u"QPushButton { text-align: left; border: none; padding: 4px 6px;"
                      u" background: transparent; font-size: 13px; border-radius: 6px; }"
                      u" QPushButton:hover { background: rgba(255, 255, 255, 15); }"_s);
    }
};

QLabel *leer(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setStyleSheet(u"background: transparent;"_s);
    return l;
}

QFrame *linie(QWidget *parent)
{
    auto *t = new QFrame(parent);
    t->setFixedHeight(1);
    t->setStyleSheet(u"background: rgba(255, 255, 255, 31); border: none;"_s);
    return t;
}

// A button's symbol and look as the state asks for them. Set again, an icon lays the bar out
// anew and a style sheet polishes the button anew, even when they are the same as before: the
// state changes with every step on the plan, so each is set only when it differs.
void ebenenKnopfZeigen(
    QToolButton *k, const QString &name, const QColor &farbe, int groesse, const QString &stil)
{
    const QString schluessel =
        name + u'|' + QString::number(farbe.rgba(), 16) + u'|' + QString::number(groesse);
    if (k->property("symbolSchluessel").toString() != schluessel) {
        k->setIcon(symbol::icon(name, farbe, groesse));
        k->setProperty("symbolSchluessel", schluessel);
    }
    k->setIconSize({groesse, groesse});
    if (k->styleSheet() != stil)
        k->setStyleSheet(stil);
}

} // namespace

// ---------------------------------------------------------------------------------------------

EbenenFlyout::EbenenFlyout(QWidget *knopf, int breite, bool mitHoehenGrenze)
    : QFrame(knopf->window())
    , m_knopf(knopf)
    , m_breite(breite)
    , m_mitHoehenGrenze(mitHoehenGrenze)
{
    setObjectName(u"ebenenFlyout"_s);
    setStyleSheet(u"QFrame#ebenenFlyout { background: rgba(0, 0, 0, 235); border: 1px solid "_s
                  + rgba(cyan, 0.35)
                  + u"; border-radius: 10px; }"
                    u" QLabel { background: transparent; border: none; }"_s);
    auto *rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(
        abstaende::normal, abstaende::normal, abstaende::normal, abstaende::normal);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: "
                          u"transparent; }"_s);
    auto *innen = new QWidget;
    m_inhalt = new QVBoxLayout(innen);
    m_inhalt->setContentsMargins(0, 0, 0, 0);
    m_inhalt->setSpacing(1);
    scroll->setWidget(innen);
    rahmen->addWidget(scroll);
    // presses anywhere in the application: one outside closes, and is not swallowed
    qApp->installEventFilter(this);
}

void EbenenFlyout::anlegen()
{
    QWidget *fenster = parentWidget();
    if (!m_knopf || !fenster || !m_knopf->isVisible())
        return;
    const QPoint oben = m_knopf->mapTo(fenster, QPoint(0, 0));
    // as high as its rows, as wide as the widest of them. Rows rebuilt while the flyout is open
    // are shown by Qt only on the next event loop turn, and a layout skips hidden widgets: show
    // them now, or the flyout is measured without its rows.
    QWidget *zeilen = m_inhalt->parentWidget();
    for (QWidget *w : zeilen->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    zeilen->adjustSize();
    int hoehe = zeilen->sizeHint().height() + 2 * 8 + 2;
    const int breite = std::max(m_breite, zeilen->sizeHint().width() + 2 * 8 + 2);
    if (m_mitHoehenGrenze) {
        // in a window lower than 260 px the lower bound wins: the flyout scrolls
        const int grenze =
            std::max(180, std::min(fenster->height() - oben.y() - 24, fenster->height() - 80));
        hoehe = std::min(hoehe, grenze);
    }
    setFixedWidth(breite);
    setGeometry(oben.x() - 4 - breite, oben.y(), breite, hoehe);
    show();
    raise();
}

bool EbenenFlyout::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(objekt);
        const auto *m = static_cast<QMouseEvent *>(ereignis);
        const QPoint global = m->globalPosition().toPoint();
        const bool innen = rect().contains(mapFromGlobal(global));
        const bool aufKnopf = m_knopf && m_knopf->rect().contains(m_knopf->mapFromGlobal(global));
        if (w && !w->isWindow() && !innen && !aufKnopf && isVisible()) {
            hide();
            emit geschlossen();
            deleteLater();
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

ZeichenEbenenLeiste::ZeichenEbenenLeiste(ZeichenZustandNotifier &notifier,
                                         const ErgebnisOverlay::Quellen &ergebnisse,
                                         QWidget *parent)
    : QFrame(parent)
    , m_n(notifier)
{
    setObjectName(u"zeichenEbenenLeiste"_s);
    setFixedWidth(52);
    setStyleSheet(u"QFrame#zeichenEbenenLeiste { background: rgba(0, 0, 0, 191);"
                  u" border-top-left-radius: 12px; border-bottom-left-radius: 12px; }"_s);
    auto *rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: "
                          u"transparent; }"_s);
    m_innen = new QWidget;
    m_spalte = new QVBoxLayout(m_innen);
    m_spalte->setContentsMargins(0, abstaende::normal, 0, abstaende::normal);
    m_spalte->setSpacing(0);
    scroll->setWidget(m_innen);
    rahmen->addWidget(scroll);

    auto *kopf = new QLabel(u"E"_s, m_innen);
    kopf->setObjectName(u"ebenenLeisteKopf"_s);
    kopf->setAlignment(Qt::AlignCenter);
    kopf->setStyleSheet(u"color: #95A5B5; font-weight: bold; background: transparent;"_s);
    m_spalte->addWidget(kopf);

    const auto knopf = [this](const QString &name, const QString &tipp) {
        auto *k = new QToolButton(m_innen);
        k->setObjectName(name);
        k->setToolTip(tipp);
        k->setCursor(Qt::PointingHandCursor);
        k->setAutoRaise(true);
        return k;
    };
    m_ebenenKnopf = knopf(u"ebenenKnopf"_s, u"Ebenen ein-/ausblenden"_s);
    connect(
        m_ebenenKnopf, &QToolButton::clicked, this, &ZeichenEbenenLeiste::ebenenFlyoutUmschalten);
    m_spalte->addWidget(m_ebenenKnopf, 0, Qt::AlignHCenter);
    m_spalte->addWidget(linie(m_innen));
    m_labelKnopf = knopf(u"labelKnopf"_s, u"Bezeichnungen"_s);
    m_labelKnopf->setFixedSize(36, 36);
    connect(m_labelKnopf, &QToolButton::clicked, this, &ZeichenEbenenLeiste::labelFlyoutUmschalten);
    m_spalte->addWidget(m_labelKnopf, 0, Qt::AlignHCenter);
    m_spalte->addSpacing(abstaende::eng);
    m_spalte->addWidget(linie(m_innen));
    m_snap = knopf(u"snapKnopf"_s, {});
    connect(m_snap, &QToolButton::clicked, this, [this] {
        WerkzeugOperationen {m_n}.snapAktivUmschalten();
    });
    m_spalte->addWidget(m_snap, 0, Qt::AlignHCenter);
    m_ergebnis = new ErgebnisPanelButton(ergebnisse, m_innen);
    m_spalte->addWidget(m_ergebnis, 0, Qt::AlignHCenter);
    m_haken = new QVBoxLayout;
    m_haken->setSpacing(abstaende::haar);
    m_spalte->addLayout(m_haken);
    m_spalte->addStretch();

    connect(&m_n, &ZeichenZustandNotifier::geaendert, this, &ZeichenEbenenLeiste::zeigen);
    masseSetzen();
    zeigen();
}

void ZeichenEbenenLeiste::fuegeHinzu(QWidget *knopf)
{
    knopf->setParent(m_innen);
    m_haken->addWidget(knopf, 0, Qt::AlignHCenter);
}

void ZeichenEbenenLeiste::resizeEvent(QResizeEvent *ereignis)
{
    QFrame::resizeEvent(ereignis);
    const bool kompakt = height() < ebenenleiste::kompaktUnter;
    if (kompakt != m_kompakt) {
        m_kompakt = kompakt;
        masseSetzen();
    }
}

void ZeichenEbenenLeiste::masseSetzen()
{
    const int seite = m_kompakt ? 30 : 36;
    const int abstand = m_kompakt ? 1 : 2;
    const int luecke = m_kompakt ? 4 : 8;
    m_spalte->setContentsMargins(0, luecke, 0, luecke);
    for (QToolButton *k : {m_ebenenKnopf, m_snap}) {
        k->setFixedSize(seite, seite);
        k->setContentsMargins(0, abstand, 0, abstand);
    }
    auto *kopf = m_innen->findChild<QLabel *>(u"ebenenLeisteKopf"_s);
    kopf->setStyleSheet(u"color: #95A5B5; font-weight: bold; background: transparent;"
                        u" font-size: %1px; padding-bottom: %2px;"_s.arg(m_kompakt ? 11 : 12)
                            .arg(m_kompakt ? 2 : 4));
    zeigen();
}

void ZeichenEbenenLeiste::zeigen()
{
    const ZeichenZustand &z = m_n.zustand();
    const bool ebenenOffen = !m_ebenenFlyout.isNull();
    ebenenKnopfZeigen(m_ebenenKnopf,
                      u"layers"_s,
                      QColor::fromRgba(ebenenOffen ? cyan : grau),
                      18,
                      u"QToolButton { border: none; border-radius: 6px; background: %1; }"_s.arg(
                          ebenenOffen ? rgba(cyan, 0.18) : rgba(0xFFFFFFFF, 0.06)));

    const bool labels = z.bezeichnungenSichtbar || z.zonenLabels || z.leuchtenLabels;
    ebenenKnopfZeigen(m_labelKnopf,
                      labels ? u"label"_s : u"label_off"_s,
                      mit(0xFFFFFFFF, labels ? 0.7 : 0.3),
                      18,
                      u"QToolButton { border: none; border-radius: 8px; background: %1; }"_s.arg(
                          labels ? rgba(0xFFFFFFFF, 0.08) : u"transparent"_s));

    const bool snap = z.snapEingeschaltet;
    m_snap->setToolTip(snap ? u"Snap deaktivieren"_s : u"Snap aktivieren"_s);
    ebenenKnopfZeigen(m_snap,
                      snap ? u"grid_on"_s : u"grid_off"_s,
                      snap ? QColor::fromRgba(cyan) : mit(grau, 0.3),
                      m_kompakt ? 14 : 16,
                      u"QToolButton { border: none; border-radius: 6px; background: %1; }"_s.arg(
                          snap ? rgba(cyan, 0.15) : u"transparent"_s));

    // an open flyout follows the state after the frame, so a row's own press has ended
    if (m_ebenenFlyout)
        QTimer::singleShot(0, this, &ZeichenEbenenLeiste::ebenenZeilen);
    if (m_labelFlyout)
        QTimer::singleShot(0, this, &ZeichenEbenenLeiste::labelZeilen);
}

void ZeichenEbenenLeiste::ebenenFlyoutUmschalten()
{
    if (m_ebenenFlyout) {
        m_ebenenFlyout->hide();
        m_ebenenFlyout->deleteLater();
        m_ebenenFlyout.clear();
        zeigen();
        return;
    }
    if (!m_ebenenKnopf->isVisible())
        return;
    m_ebenenFlyout = new EbenenFlyout(m_ebenenKnopf, 240, true);
    connect(m_ebenenFlyout, &EbenenFlyout::geschlossen, this, [this] {
        m_ebenenFlyout.clear();
        zeigen();
    });
    ebenenZeilen();
    m_ebenenFlyout->anlegen();
    zeigen();
}

void ZeichenEbenenLeiste::labelFlyoutUmschalten()
{
    if (m_labelFlyout) {
        m_labelFlyout->hide();
        m_labelFlyout->deleteLater();
        m_labelFlyout.clear();
        return;
    }
    if (!m_labelKnopf->isVisible())
        return;
    m_labelFlyout = new EbenenFlyout(m_labelKnopf, 160, false);
    m_labelFlyout->setObjectName(u"labelFlyout"_s);
    m_labelFlyout->setStyleSheet(
        m_labelFlyout->styleSheet().replace(u"#ebenenFlyout"_s, u"#labelFlyout"_s));
    connect(m_labelFlyout, &EbenenFlyout::geschlossen, this, [this] { m_labelFlyout.clear(); });
    labelZeilen();
    m_labelFlyout->anlegen();
}

namespace {

void leeren(QLayout *l)
{
    while (QLayoutItem *item = l->takeAt(0)) {
        // a row is a layout of its own: its widgets go first, then the row, which is the item
        if (QLayout *innen = item->layout())
            leeren(innen);
        delete item->widget();
        delete item;
    }
}

} // namespace

void ZeichenEbenenLeiste::ebenenZeilen()
{
    if (!m_ebenenFlyout)
        return;
    QVBoxLayout *l = m_ebenenFlyout->inhalt();
    leeren(l);
    QWidget *innen = l->parentWidget();
    const ZeichenZustand &z = m_n.zustand();

    auto *kopf = new QHBoxLayout;
    auto *titel = new QLabel(u"EBENEN"_s, innen);
    titel->setStyleSheet(u"color: #95A5B5; font-size: 11px; font-weight: bold;"
                         u" letter-spacing: 0.5px;"_s);
    kopf->addWidget(titel);
    kopf->addStretch();
    const bool alle = ebenenleiste::alleSichtbar(z);
    auto *alleKnopf = new QPushButton(alle ? u"Alle aus"_s : u"Alle an"_s, innen);
    alleKnopf->setObjectName(u"ebenenAlle"_s);
    alleKnopf->setFlat(true);
    alleKnopf->setCursor(Qt::PointingHandCursor);
    alleKnopf->setIcon(
        symbol::icon(alle ? u"visibility_off"_s : u"visibility"_s, QColor::fromRgba(grau), 14));
    alleKnopf->setStyleSheet(u"QPushButton { color: #95A5B5; font-size: 12px; border: none;"
                             u" background: transparent; padding: 2px 4px; }"_s);
    connect(alleKnopf, &QPushButton::clicked, this, [this] {
        for (const ZeichenEbene e : ebenenleiste::umzuschalten(m_n.zustand()))
            WerkzeugOperationen {m_n}.ebeneToggle(e);
    });
    kopf->addWidget(alleKnopf);
    l->addLayout(kopf);
    l->addWidget(linie(innen));

    for (const ebenenleiste::EbenenZeile &e : ebenenleiste::gelistet(z.installationsModus)) {
        const bool sichtbar = z.ebeneIstSichtbar(e.ebene);
        auto *zeile = new QHBoxLayout;
        zeile->setSpacing(0);
        auto *knopf = new FlyoutZeile(u"ebene_"_s + e.label, innen);
        knopf->setText(e.label);
        knopf->setCheckable(true);
        knopf->setChecked(sichtbar);
        knopf->setIcon(symbol::icon(sichtbar ? u"check_box"_s : u"check_box_outline_blank"_s,
                                    QColor::fromRgba(sichtbar ? e.farbe : grau),
                                    16));
        knopf->setStyleSheet(knopf->styleSheet()
                             + u" QPushButton { color: %1; }"_s.arg(farbe(sichtbar ? hell : grau)));
        connect(knopf, &QPushButton::clicked, this, [this, ebene = e.ebene] {
            WerkzeugOperationen {m_n}.ebeneToggle(ebene);
        });
        auto *symbolBild = leer(innen);
        symbolBild->setPixmap(
            symbol::bild(e.icon, sichtbar ? QColor::fromRgba(e.farbe) : mit(grau, 0.6), 15));
        symbolBild->setFixedWidth(20);
        zeile->addWidget(symbolBild);
        zeile->addWidget(knopf, 1);
        if (e.ebene == ZeichenEbene::hintergrundBild && z.hintergrundBild) {
            const bool frei = z.auswahl.hat(ElementArt::hintergrundBild);
            auto *schloss = new QToolButton(innen);
            schloss->setObjectName(u"hintergrundSchloss"_s);
            schloss->setAutoRaise(true);
            schloss->setMinimumSize(36, 36);
            schloss->setIcon(symbol::icon(
                frei ? u"lock_open"_s : u"lock"_s, QColor::fromRgba(frei ? orange : grau), 18));
            schloss->setToolTip(frei ? u"Plan-Bearbeitung aktiv — tap zum Sperren"_s
                                     : u"Plan zur Bearbeitung freigeben (verschieben)"_s);
            connect(schloss, &QToolButton::clicked, this, [this, frei] {
                // unlocked, the image is selected for moving as an element is
                if (frei)
                    ObjektAuswahlOperationen {m_n}.elementAbwaehlen(ElementArt::hintergrundBild);
                else
                    ObjektAuswahlOperationen {m_n}.elementAuswaehlen(
                        {ElementArt::hintergrundBild, {}});
            });
            zeile->addWidget(schloss);
        }
        l->addLayout(zeile);
    }
    m_ebenenFlyout->adjustSize();
    m_ebenenFlyout->anlegen();
}

void ZeichenEbenenLeiste::labelZeilen()
{
    if (!m_labelFlyout)
        return;
    QVBoxLayout *l = m_labelFlyout->inhalt();
    leeren(l);
    QWidget *innen = l->parentWidget();
    const ZeichenZustand &z = m_n.zustand();
    auto *titel = new QLabel(u"BEZEICHNUNGEN"_s, innen);
    titel->setStyleSheet(u"color: #95A5B5; font-size: 11px; font-weight: 600;"
                         u" letter-spacing: 0.5px;"_s);
    l->addWidget(titel);
    struct Flag
    {
        QString label;
        bool an;
        void (WerkzeugOperationen::*umschalten)();
    };
    for (const Flag &f :
         {Flag {u"Raumbezeichnungen"_s,
                z.bezeichnungenSichtbar,
                &WerkzeugOperationen::bezeichnungenToggle},
          Flag {u"Zonenbezeichnungen"_s, z.zonenLabels, &WerkzeugOperationen::zonenLabelsToggle},
          Flag {u"Leuchten (Art.-Nr.)"_s,
                z.leuchtenLabels,
                &WerkzeugOperationen::leuchtenLabelsToggle}}) {
        auto *knopf = new FlyoutZeile(u"label_"_s + f.label, innen);
        knopf->setText(f.label);
        knopf->setCheckable(true);
        knopf->setChecked(f.an);
        knopf->setIcon(symbol::icon(f.an ? u"check_box"_s : u"check_box_outline_blank"_s,
                                    QColor::fromRgba(f.an ? cyan : grau),
                                    15));
        knopf->setStyleSheet(knopf->styleSheet()
                             + u" QPushButton { color: %1; }"_s.arg(farbe(f.an ? hell : grau)));
        connect(knopf, &QPushButton::clicked, this, [this, u = f.umschalten] {
            (WerkzeugOperationen {m_n}.*u)();
        });
        l->addWidget(knopf);
    }
    m_labelFlyout->adjustSize();
    m_labelFlyout->anlegen();
}
