#include "oberflaeche/seiten/projekte/ProjektSpeedDial.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/projekte/RundeTeile.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int hauptGroesse = 56;
constexpr int eintragGroesse = 40;
constexpr int speedDialRand = 24;
// a dimmed step shows its colour faintly
constexpr double gedimmt = 0.38;

} // namespace

ProjektSpeedDial::ProjektSpeedDial(QWidget *seite, QString praefix)
    : QObject(seite)
    , m_seite(seite)
    , m_praefix(std::move(praefix))
{
    m_schleier = new projektseiten::Schleier(seite);
    m_schleier->setObjectName(m_praefix + u"speedDialSchleier"_s);
    m_schleier->installEventFilter(this);
    m_schleier->hide();
    m_spalte = new QWidget(m_schleier);
    m_spalte->setObjectName(m_praefix + u"speedDialSpalte"_s);

    m_haupt = new projektseiten::RunderKnopf(
        QColor::fromRgba(farbe::warnung), u"add"_s, hauptGroesse, seite);
    m_haupt->setObjectName(m_praefix + u"fab_speed_dial"_s);
    m_haupt->setToolTip(u"Planungsschritte"_s);
    connect(m_haupt, &QAbstractButton::clicked, this, &ProjektSpeedDial::umschalten);
    baueEintraege();
    // The page's body ends above the button, so the button covers none of its controls however
    // the body is scrolled; the strip beside it shows the page's own ground.
    if (QLayout *spalte = seite->layout()) {
        QMargins rand = spalte->contentsMargins();
        rand.setBottom(speedDialRand + hauptGroesse);
        spalte->setContentsMargins(rand);
    }
    seite->installEventFilter(this);
    platziere();
}

void ProjektSpeedDial::setzeLage(const SpeedDialLage &lage)
{
    if (lage == m_lage && m_spalte->layout())
        return;
    m_lage = lage;
    baueEintraege();
    platziere();
}

void ProjektSpeedDial::baueEintraege()
{
    qDeleteAll(m_spalte->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    delete m_spalte->layout();
    auto *l = design::spalte(m_spalte, {}, abstaende::normal);
    for (const SpeedDialEintrag &e : projektseiten::speedDialEintraege(m_lage)) {
        auto *zeile = new QWidget(m_spalte);
        auto *z = new QHBoxLayout(zeile);
        z->setContentsMargins(0, 0, e.kopf ? 0 : (hauptGroesse - eintragGroesse) / 2, 0);
        z->setSpacing(abstaende::normal);
        z->addStretch();
        auto *chip = new projektseiten::DunklerChip(e.kopf ? e.text.toUpper() : e.text, zeile);
        if (e.kopf || !e.aktiv)
            chip->setzeFarbe(QColor(255, 255, 255, e.kopf ? 150 : 115));
        if (e.kopf) {
            QFont f = AppDesign::schrift(TextStil::klein, chip->font());
            f.setBold(true);
            f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
            chip->setFont(f);
            z->addWidget(chip, 0, Qt::AlignVCenter);
            l->addWidget(zeile);
            continue;
        }
        z->addWidget(chip, 0, Qt::AlignVCenter);
        QColor farbe = QColor::fromRgba(e.farbe);
        if (!e.aktiv)
            farbe.setAlphaF(gedimmt);
        auto *knopf = new projektseiten::RunderKnopf(farbe, e.symbol, eintragGroesse, zeile);
        knopf->setObjectName(m_praefix + e.schluessel);
        knopf->setToolTip(e.hinweis);
        knopf->setProperty("aktiv", e.aktiv);
        connect(knopf, &QAbstractButton::clicked, this, [this, e] {
            if (!e.aktiv)
                return;
            schliessen();
            emit gewaehlt(e);
        });
        z->addWidget(knopf);
        l->addWidget(zeile);
    }
    m_spalte->adjustSize();
}

void ProjektSpeedDial::umschalten()
{
    m_offen = !m_offen;
    m_schleier->setVisible(m_offen);
    m_haupt->setzeSymbol(m_offen ? u"close"_s : u"add"_s);
    platziere();
    m_haupt->raise();
}

void ProjektSpeedDial::schliessen()
{
    if (m_offen)
        umschalten();
}

QList<QWidget *> ProjektSpeedDial::bedienteile() const
{
    return {m_haupt, m_spalte};
}

void ProjektSpeedDial::platziere()
{
    if (!m_seite)
        return;
    const QRect r = m_seite->rect();
    m_haupt->move(r.right() - speedDialRand - hauptGroesse,
                  r.bottom() - speedDialRand - hauptGroesse);
    m_schleier->setGeometry(r);
    const QSize s = m_spalte->sizeHint();
    // taller than 70 % of the window: the lowest entries, next to the button, stay in sight
    const int frei = r.height() - 2 * speedDialRand - hauptGroesse - 12;
    m_spalte->setGeometry(r.right() - speedDialRand - s.width(),
                          r.bottom() - speedDialRand - hauptGroesse - 12
                              - std::min(s.height(), frei),
                          s.width(),
                          std::min(s.height(), frei) + std::max(0, s.height() - frei));
    if (s.height() > frei)
        m_spalte->move(m_spalte->x(), r.bottom() - speedDialRand - hauptGroesse - 12 - s.height());
    m_haupt->raise();
}

bool ProjektSpeedDial::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_seite && ereignis->type() == QEvent::Resize)
        platziere();
    if (objekt == m_schleier && ereignis->type() == QEvent::MouseButtonRelease) {
        schliessen();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
