#include "logik/belege/AngebotZeile.h"

#include "kern/Geld.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace angebotzeile {

namespace {

QString azNicht(const QString &text, const QString &warum)
{
    return u"„"_s + text + u"“ wird nicht übernommen. "_s + warum;
}

// Money as the fields read it; an emptied field is none at all.
std::variant<qint64, QString> azGeld(const QString &text, bool negativErlaubt)
{
    if (text.isEmpty())
        return qint64 {0};
    return geld::betrag(text, negativErlaubt);
}

} // namespace

QString text(const AngebotPosition &p, Feld feld)
{
    switch (feld) {
    case Feld::menge:
        return p.menge == std::floor(p.menge) ? zahl::anzeige(p.menge, 0)
                                              : zahl::anzeige(p.menge, 2);
    case Feld::ek:
        return geld::formatiereOhneZeichen(p.ekProEinheitInCent);
    case Feld::aufschlag:
        return QString::number(runden::ganz(p.aufschlagProzent));
    case Feld::vk:
        return geld::formatiereOhneZeichen(p.vkProEinheitInCent());
    case Feld::porto:
        return geld::formatiereOhneZeichen(p.portoFrachtInCent);
    case Feld::zeilentext:
        return p.bezeichnung;
    }
    return {};
}

Uebernahme uebernimm(const AngebotPosition &p, Feld feld, const QString &roh)
{
    const QString text = roh.trimmed();
    Uebernahme u {p, {}};
    AngebotPosition &n = u.position;
    switch (feld) {
    case Feld::menge: {
        // an emptied quantity keeps the line's
        if (text.isEmpty())
            break;
        const auto m = zahl::menge(text);
        if (const QString *warum = std::get_if<QString>(&m))
            u.abgelehnt = azNicht(text, *warum);
        else
            n.menge = std::get<double>(m);
        break;
    }
    case Feld::ek: {
        const auto c = azGeld(text, true);
        if (const QString *warum = std::get_if<QString>(&c))
            u.abgelehnt = azNicht(text, *warum);
        else
            // a sale price fixed by hand stays fixed; without one the price follows the new
            // purchase price with the markup
            n.ekProEinheitInCent = std::get<qint64>(c);
        break;
    }
    case Feld::aufschlag: {
        if (text.isEmpty())
            break;
        const auto m = geld::liesSkaliert(QString(text).remove(u'%').trimmed(), 6);
        if (!m) {
            u.abgelehnt =
                u"„"_s + text + u"“ ist kein Aufschlag: bitte Prozent wie 15 oder 12,5 eingeben."_s;
            break;
        }
        const double neu = static_cast<double>(*m) / 1e6;
        if (neu == p.aufschlagProzent)
            break;
        n.aufschlagProzent = neu;
        n.vkProEinheitInCentOverride.reset();
        break;
    }
    case Feld::vk: {
        if (text.isEmpty())
            break;
        const auto c = geld::betrag(text, true);
        if (const QString *warum = std::get_if<QString>(&c)) {
            u.abgelehnt = azNicht(text, *warum);
            break;
        }
        const qint64 vk = std::get<qint64>(c);
        if (vk <= 0) {
            u.abgelehnt = azNicht(
                text, u"Ein Verkaufspreis muss über 0 liegen; das Schloss gibt ihn frei."_s);
            break;
        }
        if (p.ekProEinheitInCent >= 1) {
            const auto ek = static_cast<double>(p.ekProEinheitInCent);
            n.aufschlagProzent = (static_cast<double>(vk) - ek) / ek * 100.0;
        }
        n.vkProEinheitInCentOverride = vk;
        // the same price typed again leaves the line as it stands
        if (p.vkProEinheitInCentOverride == vk)
            n.aufschlagProzent = p.aufschlagProzent;
        break;
    }
    case Feld::porto: {
        const auto c = azGeld(text, false);
        if (const QString *warum = std::get_if<QString>(&c))
            u.abgelehnt = azNicht(text, *warum);
        else
            n.portoFrachtInCent = std::get<qint64>(c);
        break;
    }
    case Feld::zeilentext:
        n.bezeichnung = text;
        break;
    }
    return u;
}

AngebotPosition mitBestellEinheit(AngebotPosition p, BestellEinheit e)
{
    p.bestellEinheit = bestelleinheit::key(e);
    p.einheit = bestelleinheit::kurz(e);
    return p;
}

AngebotPosition mitVkSperre(AngebotPosition p, bool fest)
{
    if (fest)
        p.vkProEinheitInCentOverride = p.vkProEinheitInCent();
    else
        p.vkProEinheitInCentOverride.reset();
    return p;
}

} // namespace angebotzeile
