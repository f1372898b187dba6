#include "provider/navigation/Waechter.h"

#include "provider/navigation/Routen.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace navigation {

bool istOeffentlich(const QString &ort)
{
    static const QStringList praefixe {
        u"/login"_s, u"/agb"_s, u"/impressum"_s, u"/datenschutz"_s, u"/onboarding"_s};
    for (const QString &p : praefixe)
        if (ort.startsWith(p))
            return true;
    return false;
}

bool fuerMonteure(const QString &ort)
{
    const QString pfad = ort.section(u'?', 0, 0);
    if (pfad == u"/personal/stempeln"_s || pfad == u"/personal/konto"_s || pfad == u"/urlaub"_s
        || pfad == u"/personal/nachtraege"_s || pfad == u"/personal/meine-termine"_s
        || pfad == u"/personal/akte"_s)
        return true;
    // his own leave requests: one plain segment below, never a way out of it
    if (!pfad.startsWith(u"/urlaub/"_s))
        return false;
    const QString rest = pfad.mid(QStringView(u"/urlaub/").size());
    return !rest.isEmpty() && !rest.contains(u'/') && rest != u"."_s && rest != u".."_s;
}

std::optional<QString> umleitung(const WaechterEingaben &e)
{
    static const QString passwortSeite = u"/passwort-festlegen"_s;
    if (!e.angemeldet)
        return istOeffentlich(e.ort) ? std::nullopt : std::optional(u"/login"_s);
    if (e.passwortPflicht && e.ort != passwortSeite)
        return passwortSeite;
    if (e.ort == u"/"_s && e.profil && e.profil->name.isEmpty() && e.profil->firma.isEmpty())
        return u"/onboarding"_s;
    // Only the bare "/login" is sent home; a query (freiwillig=true) keeps the sign-in page.
    if (e.ort == u"/login"_s && abfrageVon(e.ort).value(u"freiwillig"_s) != u"true"_s)
        return u"/"_s;
    if (e.profil && e.profil->istMonteur && !e.ort.startsWith(u"/baustelle"_s)
        && !fuerMonteure(e.ort) && !istOeffentlich(e.ort) && e.ort != passwortSeite)
        return u"/baustelle"_s;
    return std::nullopt;
}

} // namespace navigation
