#include "oberflaeche/seiten/DebugEinstellungenSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Symbol.h"
#include "provider/DebugFlags.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFrame *hinweisKarte(QWidget *eltern)
{
    auto *karte = new QFrame(eltern);
    karte->setObjectName(u"debugHinweis"_s);
    karte->setStyleSheet(
        u"QFrame#debugHinweis { background: %1; border: 1px solid %2; border-radius: 12px; }"_s.arg(
            farbe::css(farbe::warnung, 0.1), farbe::css(farbe::warnung, 0.5)));
    auto *zeile = new QHBoxLayout(karte);
    zeile->setContentsMargins(16, 14, 16, 14);
    zeile->setSpacing(12);
    zeile->addWidget(symbol::label(u"info_outline"_s, QColor::fromRgba(farbe::warnung), 22, karte),
                     0,
                     Qt::AlignTop);
    auto *text = new QLabel(karte);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setStyleSheet(u"background: transparent; border: none;"_s);
    text->setText(u"<b style=\"color: %1\">Entwickler-Logging</b><br>Die Schalter aktivieren die "
                  u"Debug-Ausgaben "
                  "im Log der jeweiligen Bereiche. Die Werte bleiben über App-Neustarts erhalten. "
                  "Wirken sich "
                  "nur auf das eigene Gerät aus."_s.arg(farbe::css(farbe::warnung)));
    zeile->addWidget(text, 1);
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
    inhalt()->addWidget(hinweisKarte(this));

    for (const DebugFlagDef &def : DebugFlags::definitionen()) {
        auto *karte = new QFrame;
        karte->setProperty("karte", true);
        auto *zeile = new QHBoxLayout(karte);
        zeile->setContentsMargins(0, 12, 16, 12);
        zeile->setSpacing(12);
        auto *balken = new QFrame(karte);
        balken->setObjectName(u"balken_"_s + def.schluessel);
        balken->setFixedWidth(4);
        zeile->addWidget(balken);
        auto *texte = new QVBoxLayout;
        auto *titel = new QLabel(def.titel, karte);
        QFont f = titel->font();
        f.setWeight(QFont::DemiBold);
        titel->setFont(f);
        titel->setStyleSheet(u"border: none;"_s);
        auto *beschreibung = new QLabel(def.beschreibung, karte);
        beschreibung->setWordWrap(true);
        beschreibung->setStyleSheet(u"font-size: 12px; color: %1; border: none;"_s.arg(
            farbe::css(farbe::textSekundaerAufDunkel)));
        texte->addWidget(titel);
        texte->addWidget(beschreibung);
        zeile->addLayout(texte, 1);
        auto *schalter = new QCheckBox(karte);
        schalter->setObjectName(u"schalter_"_s + def.schluessel);
        schalter->setStyleSheet(
            u"QCheckBox::indicator:checked { background: %1; border-radius: 4px; }"_s.arg(
                farbe::css(farbe::warnung)));
        connect(schalter, &QCheckBox::toggled, this, [this, schluessel = def.schluessel](bool an) {
            m_flags.setze(schluessel, an);
        });
        zeile->addWidget(schalter);
        inhalt()->addWidget(karte);
    }

    m_alleAus =
        new QPushButton(symbol::icon(u"power_settings_new"_s, QColor::fromRgba(farbe::akzent), 18),
                        u"Alle Debug-Schalter ausschalten"_s);
    m_alleAus->setObjectName(u"alleAus"_s);
    m_alleAus->setProperty("kontur", true);
    connect(m_alleAus, &QPushButton::clicked, this, [this] {
        for (const DebugFlagDef &def : DebugFlags::definitionen())
            m_flags.setze(def.schluessel, false);
    });
    inhalt()->addWidget(m_alleAus, 0, Qt::AlignHCenter);

    connect(&m_flags, &DebugFlags::geaendert, this, &DebugEinstellungenSeite::aktualisiere);
    aktualisiere();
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
            balken->setStyleSheet(u"background: %1; border-radius: 2px; border: none;"_s.arg(
                an ? farbe::css(farbe::erfolg) : farbe::css(farbe::weiss, 0.15)));
    }
    m_alleAus->setEnabled(eines);
}
