#include "oberflaeche/HauptFenster.h"

#include "provider/AppKontext.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The dark theme is in force while no user profile is loaded.
constexpr auto seitenHintergrund = "#1A1F2E";
constexpr auto flaeche = "#242B3E";
constexpr auto primaer = "#00838F";
constexpr auto textPrimaer = "#ECF0F1";
constexpr auto textSekundaer = "#95A5B5";

} // namespace

HauptFenster::HauptFenster(AppKontext &kontext, QWidget *parent)
    : QMainWindow(parent)
    , m_kontext(kontext)
{
    setObjectName(u"hauptFenster"_s);
    setWindowTitle(u"Quorvane"_s);
    resize(1280, 800);
    setMinimumSize(800, 560);

    auto *seite = new QWidget(this);
    seite->setObjectName(u"startSeite"_s);
    seite->setStyleSheet(u"QWidget#startSeite { background: %1; }"
                         "QFrame#startKarte { background: %2; border-radius: 12px; }"
                         "QLabel { color: %3; background: transparent; }"
                         "QLabel#startUntertitel { color: %4; }"
                         "QFrame#startAkzent { background: %5; border-radius: 2px; }"_s.arg(
                             QLatin1StringView(seitenHintergrund),
                             QLatin1StringView(flaeche),
                             QLatin1StringView(textPrimaer),
                             QLatin1StringView(textSekundaer),
                             QLatin1StringView(primaer)));

    auto *karte = new QFrame(seite);
    karte->setObjectName(u"startKarte"_s);
    karte->setFixedWidth(520);
    auto *akzent = new QFrame(karte);
    akzent->setObjectName(u"startAkzent"_s);
    akzent->setFixedHeight(4);

    auto *titel = new QLabel(u"Quorvane"_s, karte);
    titel->setObjectName(u"startTitel"_s);
    QFont f = titel->font();
    f.setPointSize(28);
    f.setBold(true);
    titel->setFont(f);
    auto *untertitel =
        new QLabel(u"Lichtplanung, Elektroplanung und Büro in einer Anwendung"_s, karte);
    untertitel->setObjectName(u"startUntertitel"_s);
    untertitel->setWordWrap(true);

    auto *kartenLayout = new QVBoxLayout(karte);
    kartenLayout->setContentsMargins(32, 28, 32, 32);
    kartenLayout->setSpacing(12);
    kartenLayout->addWidget(akzent);
    kartenLayout->addSpacing(8);
    kartenLayout->addWidget(titel);
    kartenLayout->addWidget(untertitel);

    auto *layout = new QVBoxLayout(seite);
    layout->addStretch();
    layout->addWidget(karte, 0, Qt::AlignHCenter);
    layout->addStretch();
    setCentralWidget(seite);
}
