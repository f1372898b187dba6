#include "oberflaeche/seiten/aufgaben/SchnellErinnerungChips.h"

#include "logik/aufgaben/SchnellErinnerung.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/UmbruchReihe.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

SchnellErinnerungChips::SchnellErinnerungChips(std::function<QDateTime()> jetzt,
                                               std::function<void(const QDateTime &)> setze,
                                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"aufgabeSchnellErinnerungen"_s);
    auto *reihe = new design::UmbruchReihe(abstaende::eng, this);
    reihe->setContentsMargins(0, 0, 0, 0);
    int nr = 0;
    for (const schnellerinnerung::Eintrag &e : schnellerinnerung::eintraege()) {
        auto *chip = design::konturKnopf(e.bezeichnung, this, u"alarm"_s);
        chip->setObjectName(u"schnellErinnerung_"_s + QString::number(nr++));
        // the moment of the tap, not of the page's opening
        connect(chip, &QPushButton::clicked, this, [jetzt, setze, art = e.art] {
            setze(schnellerinnerung::moment(art, jetzt()));
        });
        reihe->addWidget(chip);
    }
}
