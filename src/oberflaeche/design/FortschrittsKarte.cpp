#include "oberflaeche/design/FortschrittsKarte.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int karteMinBreite = 260;
constexpr int karteMaxBreite = 320;
// what lies behind stays visible, but quiet
constexpr QRgb abdunklung = 0x8C000000;

} // namespace

FortschrittsKarte::FortschrittsKarte(const Texte &texte, QWidget *parent)
    : QWidget(parent)
    , m_schritt(texte.schritt)
{
    setObjectName(u"fortschrittsKarte"_s);
    auto *aussen = new QVBoxLayout(this);
    aussen->setAlignment(Qt::AlignCenter);
    auto *karte = new Karte(this);
    karte->setMinimumWidth(karteMinBreite);
    karte->setMaximumWidth(karteMaxBreite);
    aussen->addWidget(karte, 0, Qt::AlignCenter);
    m_balken = new QProgressBar(karte);
    m_balken->setObjectName(u"fortschrittsBalken"_s);
    m_balken->setTextVisible(false);
    m_balken->setRange(0, 0);
    karte->fuegeHinzu(m_balken);
    m_zaehler = design::text({}, TextStil::abschnitt, karte);
    m_zaehler->setObjectName(u"fortschrittsZaehler"_s);
    m_zaehler->setAlignment(Qt::AlignCenter);
    karte->fuegeHinzu(m_zaehler);
    m_raum = design::text({}, TextStil::hinweis, karte);
    m_raum->setObjectName(u"fortschrittsName"_s);
    m_raum->setAlignment(Qt::AlignCenter);
    karte->fuegeHinzu(m_raum);
    auto *titel = design::text(texte.titel, TextStil::koerper, karte);
    titel->setAlignment(Qt::AlignCenter);
    karte->fuegeHinzu(titel);
    auto *warten = design::text(u"Bitte warten"_s, TextStil::klein, karte);
    warten->setAlignment(Qt::AlignCenter);
    karte->fuegeHinzu(warten);
    m_abbrechen = design::textKnopf(u"Abbrechen"_s, karte);
    m_abbrechen->setObjectName(u"fortschrittAbbrechen"_s);
    karte->spalte()->addWidget(m_abbrechen, 0, Qt::AlignCenter);
    connect(m_abbrechen, &QPushButton::clicked, this, [this, abbrechend = texte.abbrechend] {
        m_abbrechen->setEnabled(false);
        m_raum->setText(abbrechend);
        emit abbrechen();
    });
    if (parent)
        parent->installEventFilter(this);
    hide();
}

void FortschrittsKarte::setzeFortschritt(int fertig, int gesamt, const QString &name)
{
    if (gesamt < 1) {
        m_balken->setRange(0, 0);
        m_zaehler->clear();
    } else {
        m_balken->setRange(0, gesamt);
        m_balken->setValue(fertig);
        m_zaehler->setText(u"%1 %2 / %3"_s.arg(m_schritt).arg(fertig).arg(gesamt));
    }
    if (m_abbrechen->isEnabled())
        m_raum->setText(name);
}

void FortschrittsKarte::zeige()
{
    setzeFortschritt(0, 0, {});
    m_abbrechen->setEnabled(true);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool FortschrittsKarte::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == parentWidget() && ereignis->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objekt, ereignis);
}

void FortschrittsKarte::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(abdunklung));
}
