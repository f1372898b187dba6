#include "oberflaeche/seiten/DebugEinstellungenSeite.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "provider/DebugFlags.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *debugHinweisKarte()
{
    auto *karte = new Karte(
        {u"Entwickler-Logging"_s, u"info_outline"_s, Ton::warnung, Karte::Grund::getoent});
    karte->setObjectName(u"debugHinweis"_s);
    karte->fuegeHinzu(design::text(
        u"Die Schalter aktivieren die Debug-Ausgaben im Log der jeweiligen Bereiche. Die Werte "
        u"bleiben über App-Neustarts erhalten. Wirken sich nur auf das eigene Gerät aus."_s,
        TextStil::hinweis));
    return karte;
}

} // namespace

DebugEinstellungenSeite::DebugEinstellungenSeite(DebugFlags &flags,
                                                 std::function<void()> zurueck,
                                                 QWidget *parent)
    : SeitenRahmen({u"Debug-Logging"_s, 1100, std::move(zurueck), true}, parent)
    , m_flags(flags)
{
    setObjectName(u"debugEinstellungenSeite"_s);
    inhalt()->addWidget(debugHinweisKarte());
    for (const DebugFlagDef &def : DebugFlags::definitionen())
        inhalt()->addWidget(baueSchalterZeile(def));
    m_alleAus =
        design::konturKnopf(u"Alle Debug-Schalter ausschalten"_s, this, u"power_settings_new"_s);
    m_alleAus->setObjectName(u"alleAus"_s);
    connect(m_alleAus, &QPushButton::clicked, this, [this] {
        for (const DebugFlagDef &def : DebugFlags::definitionen())
            m_flags.setze(def.schluessel, false);
    });
    inhalt()->addWidget(m_alleAus, 0, Qt::AlignHCenter);

    connect(&m_flags, &DebugFlags::geaendert, this, &DebugEinstellungenSeite::aktualisiere);
    aktualisiere();
}

QWidget *DebugEinstellungenSeite::baueSchalterZeile(const DebugFlagDef &def)
{
    constexpr int balkenBreite = 4;
    auto *karte = new Karte;
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(abstaende::weit);
    auto *balken = new QFrame(karte);
    balken->setObjectName(u"balken_"_s + def.schluessel);
    balken->setFixedWidth(balkenBreite);
    zeile->addWidget(balken);
    auto *texte = new QVBoxLayout;
    texte->setSpacing(abstaende::eng);
    texte->addWidget(design::text(def.titel, TextStil::abschnitt, karte));
    texte->addWidget(design::text(def.beschreibung, TextStil::klein, karte));
    zeile->addLayout(texte, 1);
    auto *schalter = new QCheckBox(karte);
    schalter->setObjectName(u"schalter_"_s + def.schluessel);
    design::setzeTon(schalter, Ton::warnung);
    schalter->setAccessibleName(def.titel);
    connect(schalter, &QCheckBox::toggled, this, [this, schluessel = def.schluessel](bool an) {
        m_flags.setze(schluessel, an);
    });
    zeile->addWidget(schalter);
    karte->spalte()->addLayout(zeile);
    return karte;
}

void DebugEinstellungenSeite::aktualisiere()
{
    bool eines = false;
    for (const DebugFlagDef &def : DebugFlags::definitionen()) {
        const bool an = m_flags.wert(def.schluessel);
        eines = eines || an;
        if (auto *schalter = findChild<QCheckBox *>(u"schalter_"_s + def.schluessel)) {
            const QSignalBlocker sperre(schalter);
            schalter->setChecked(an);
        }
        if (auto *balken = findChild<QFrame *>(u"balken_"_s + def.schluessel))
            design::setzeTon(balken, an ? Ton::erfolg : Ton::neutral);
    }
    m_alleAus->setEnabled(eines);
}
