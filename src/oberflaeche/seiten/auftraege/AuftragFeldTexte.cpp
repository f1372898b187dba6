#include "oberflaeche/seiten/auftraege/AuftragFeldTexte.h"

#include "kern/Geld.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace auftragseite {

namespace {

// A quantity as the user typed it: decimal comma, no trailing zeros ("2", "0,5",
// "1,25"); the fields read it back through the same decimal parser.
QString aftOhneNullen(double wert, int stellen)
{
    QString text = zahl::anzeige(wert, stellen);
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

} // namespace

FeldTexte feldTexte(const AuftragPosition &p)
{
    // "3,12": money with two decimals after a comma, and no thousands dot the reader refuses
    const auto euro = [](qint64 c) {
        return c == 0 ? QString() : zahl::anzeige(static_cast<double>(c) / 100.0, 2);
    };
    FeldTexte t;
    t.menge = aftOhneNullen(p.menge, 6);
    t.ek = euro(p.ekProEinheitInCent);
    t.vk = euro(p.vkProEinheitInCent);
    t.porto = euro(p.portoFrachtInCent);
    // whole percent is what a markup is read as; the exact value stays stored until typed over
    t.aufschlag =
        p.aufschlagProzent == 0 ? QString() : QString::number(runden::ganz(p.aufschlagProzent));
    return t;
}

} // namespace auftragseite
