#include "kern/Runden.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace runden {
namespace {

// Digits before and after the point of |wert| rounded half away from zero to `stellen`,
// worked on the shortest decimal text that reads back as the same double.
struct Dezimal
{
    bool negativ = false;
    std::string ganz; // at least "0"
    std::string bruch; // exactly `stellen` digits
};

Dezimal dezimal(double wert, int stellen)
{
    std::array<char, 64> puffer {};
    const auto [ende, fehler] = std::to_chars(
        puffer.data(), puffer.data() + puffer.size(), std::abs(wert), std::chars_format::fixed);
    std::string text = fehler == std::errc {} ? std::string(puffer.data(), ende) : std::string("0");
    const auto punkt = text.find('.');
    Dezimal d;
    d.negativ = std::signbit(wert);
    d.ganz = text.substr(0, punkt);
    std::string rest = punkt == std::string::npos ? std::string() : text.substr(punkt + 1);
    const bool aufrunden = static_cast<int>(rest.size()) > stellen && rest[stellen] >= '5';
    rest.resize(static_cast<size_t>(stellen), '0');
    std::string ziffern = d.ganz + rest;
    if (aufrunden) {
        int i = static_cast<int>(ziffern.size()) - 1;
        for (; i >= 0 && ziffern[i] == '9'; --i)
            ziffern[i] = '0';
        if (i < 0)
            ziffern.insert(ziffern.begin(), '1');
        else
            ++ziffern[i];
    }
    d.ganz = ziffern.substr(0, ziffern.size() - static_cast<size_t>(stellen));
    d.bruch = ziffern.substr(ziffern.size() - static_cast<size_t>(stellen));
    if (d.ganz.empty())
        d.ganz = "0";
    // "-0,00" is no amount anybody wants to read.
    if (d.ganz.find_first_not_of('0') == std::string::npos
        && d.bruch.find_first_not_of('0') == std::string::npos)
        d.negativ = false;
    return d;
}

} // namespace

double aufStellen(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return wert;
    const Dezimal d = dezimal(wert, stellen);
    const std::string text = (d.negativ ? "-" : "") + d.ganz + (stellen > 0 ? "." + d.bruch : "");
    double ergebnis = 0;
    std::from_chars(text.data(), text.data() + text.size(), ergebnis);
    return ergebnis;
}

qint64 ganz(double wert)
{
    if (std::isnan(wert))
        return 0;
    constexpr double grenze = 9.2e18;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(aufStellen(wert, 0));
}

QString deutsch(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return u"–"_s;
    const Dezimal d = dezimal(wert, stellen);
    QString ganzTeil;
    const auto n = static_cast<int>(d.ganz.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            ganzTeil += u'.';
        ganzTeil += QLatin1Char(d.ganz[static_cast<size_t>(i)]);
    }
    QString text = d.negativ ? u"-"_s + ganzTeil : ganzTeil;
    if (stellen > 0)
        text += u',' + QString::fromLatin1(d.bruch.data(), static_cast<qsizetype>(d.bruch.size()));
    return text;
}

} // namespace runden
