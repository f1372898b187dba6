#include "oberflaeche/baustelle/BaustelleTexte.h"

#include "kern/Zahl.h"
#include "models/profil/NutzerprofilModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace baustelle {

QString formatStunden(double stunden)
{
    const qint64 minuten = std::llround(std::max(0.0, stunden) * 60);
    return QString::number(minuten / 60) + u':'
        + QString::number(minuten % 60).rightJustified(2, u'0') + u" h"_s;
}

QString laufzeit(qint64 sekunden)
{
    const qint64 s = std::max<qint64>(0, sekunden);
    return QString::number(s / 3600) + u':' + QString::number(s / 60 % 60).rightJustified(2, u'0')
        + u':' + QString::number(s % 60).rightJustified(2, u'0');
}

QString tagKurz(const QDate &tag)
{
    static const QString namen[] = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s};
    return namen[(tag.dayOfWeek() + 6) % 7] + u' ' + tag.toString(u"dd.MM."_s);
}

QString uhr(const QTime &zeit)
{
    return zeit.toString(u"HH:mm"_s);
}

QString termineTitel(int heute, int woche)
{
    const auto termine = [](int n) {
        return QString::number(n) + (n == 1 ? u" Termin"_s : u" Termine"_s);
    };
    return heute >= 1 ? u"Heute: "_s + termine(heute) : u"Diese Woche: "_s + termine(woche);
}

QString qualifikationText(Qualifikation q)
{
    switch (q) {
    case Qualifikation::meister:
        return u"Meister"_s;
    case Qualifikation::techniker:
        return u"Techniker"_s;
    case Qualifikation::geselle:
        return u"Geselle"_s;
    case Qualifikation::lehrling:
        return u"Lehrling"_s;
    case Qualifikation::helfer:
        return u"Helfer"_s;
    case Qualifikation::sonstige:
        break;
    }
    return u"Mitarbeiter"_s;
}

QString mengeText(double menge)
{
    return zahl::anzeigeKurz(menge);
}

std::optional<double> leseMenge(const QString &text)
{
    const auto wert = zahl::lese(text);
    if (!wert || *wert <= 0)
        return std::nullopt;
    return wert;
}

} // namespace baustelle
