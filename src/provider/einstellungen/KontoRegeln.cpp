#include "provider/einstellungen/KontoRegeln.h"

#include "kern/Zahl.h"
using namespace Qt::StringLiterals;

namespace konto {

namespace {
constexpr qsizetype mindestLaenge = 6;

qint64 zahlIn(const json::Json &map, const char *schluessel)
{
    const auto it = map.find(schluessel);
    return it != map.end() && it->is_number() ? it->get<qint64>() : 0;
}
} // namespace

std::optional<QString> passwortFehler(const QString &neu, const QString &wiederholt)
{
    if (neu.trimmed().size() < mindestLaenge)
        return u"Mindestens 6 Zeichen erforderlich."_s;
    if (neu.trimmed() != wiederholt.trimmed())
        return u"Passwörter stimmen nicht überein."_s;
    return std::nullopt;
}

bool loeschungBestaetigt(const QString &eingabe)
{
    return eingabe.trimmed() == u"LÖSCHEN"_s;
}

LoeschZaehler zaehlerAus(const json::Json &antwort)
{
    const auto it = antwort.is_object() ? antwort.find("zaehler") : antwort.end();
    if (!antwort.is_object() || it == antwort.end() || !it->is_object())
        return {};
    return {zahlIn(*it, "geloescht"), zahlIn(*it, "anonymisiert"), zahlIn(*it, "markiert")};
}

QString ergebnisText(const LoeschZaehler &z)
{
    return u"Ihr Konto und alle zugehörigen Daten wurden gemäß DSGVO gelöscht.\n\n• "_s
        + QString::number(z.geloescht) + u" Datensätze entfernt\n• "_s
        + QString::number(z.anonymisiert) + u" anonymisiert (Forum-Beiträge)\n• "_s
        + zahl::anzahl(z.markiert, u"Rechnung"_s, u"Rechnungen"_s)
        + u" DSGVO-markiert (10 Jahre Aufbewahrung gem. §257 HGB)"_s;
}

} // namespace konto
