#include "logik/planung/ErgebnisStatus.h"

#include "kern/EnumText.h"
#include "kern/Zahl.h"

#include <QStringView>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ergebnisstatus {

namespace {

bool endlich(const std::optional<double> &x)
{
    return x && std::isfinite(*x);
}

QString zielText(double ziel)
{
    // integer targets without decimals: "≥ 1 lx", "≥ 0,5 lx"
    return u"≥ "_s + zahl::anzeige(ziel, ziel == std::round(ziel) ? 0 : 1) + u" lx"_s;
}

} // namespace

QRgb farbe(Status s)
{
    switch (s) {
    case Status::erfuellt:
        return 0xFF2ECC71;
    case Status::verfehlt:
        return 0xFFE74C3C;
    case Status::ohneWert:
        return 0xFF95A5B5;
    case Status::info:
        return 0xFFECF0F1;
    }
    return 0xFF95A5B5;
}

QString zeichen(Status s)
{
    static constexpr std::array<QStringView, 4> zeichen {u" ✓", u" ✗", {}, {}};
    return enumText<Status::info>(zeichen, s, {});
}

// decimals added at most to tell a value short of its target from the target
constexpr int naechsteStellenHoechstens = 3;

IstSoll mindestens(std::optional<double> ist, double soll, int stellen, const QString &einheit)
{
    IstSoll z;
    z.soll = u"≥ "_s + zahl::anzeige(soll, soll == std::round(soll) ? 0 : stellen) + u' ' + einheit;
    if (!endlich(ist))
        return z;
    z.status = *ist >= soll ? Status::erfuellt : Status::verfehlt;
    // a value short of the target never reads as the target: 0.99 lx is "0,99 lx", not "1,0 lx"
    // beside "≥ 1 lx"
    int n = stellen;
    while (z.status == Status::verfehlt && n < stellen + naechsteStellenHoechstens
           && std::round(*ist * std::pow(10.0, n)) >= soll * std::pow(10.0, n))
        ++n;
    z.wert = zahl::anzeige(*ist, n) + u' ' + einheit;
    return z;
}

NotlichtUrteil urteileNotlicht(const NotlichtWerte &w)
{
    NotlichtUrteil u;
    if (endlich(w.emin))
        u.status = *w.emin >= w.ziel ? Status::erfuellt : Status::verfehlt;
    else if (endlich(w.em) && *w.em < w.ziel)
        // the minimum is at most the mean
        u.status = Status::verfehlt;
    u.text = zielText(w.ziel) + u" Emin"_s + zeichen(u.status);

    if (endlich(w.emin) && endlich(w.emax) && *w.emax > 0) {
        if (*w.emin > 0)
            u.verhaeltnis = *w.emax / *w.emin;
        // a point without light beside a lit one is beyond every ratio
        const bool ok = u.verhaeltnis && *u.verhaeltnis <= notlichtHoechstVerhaeltnis;
        u.gleichmaessigkeit = ok ? Status::erfuellt : Status::verfehlt;
        u.gleichmaessigkeitText = u"Emax/Emin "_s
            + (u.verhaeltnis ? zahl::anzeige(*u.verhaeltnis, 1) : u"∞"_s) + u" ≤ 40"_s
            + zeichen(u.gleichmaessigkeit);
    }
    if (u.status == Status::verfehlt || u.gleichmaessigkeit == Status::verfehlt)
        u.gesamt = Status::verfehlt;
    else
        u.gesamt = u.status;
    return u;
}

} // namespace ergebnisstatus
