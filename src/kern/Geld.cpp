#include "kern/Geld.h"

#include "kern/Runden.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace geld {

QString formatiereOhneZeichen(qint64 cent)
{
    const bool negativ = cent < 0;
    // Unsigned, so that the smallest qint64 has a magnitude too.
    const quint64 betrag = negativ ? 0 - static_cast<quint64>(cent) : static_cast<quint64>(cent);
    const QString euro = QString::number(betrag / 100);
    QString gruppiert;
    const auto n = euro.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            gruppiert += u'.';
        gruppiert += euro[i];
    }
    return (negativ ? u"-"_s : QString()) + gruppiert + u','
        + QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0'));
}

QString formatiere(qint64 cent)
{
    return formatiereOhneZeichen(cent) + u" €"_s;
}

qint64 ausEuro(double euro)
{
    return runden::ganz(runden::aufStellen(euro, 2) * 100.0);
}

double inEuro(qint64 cent)
{
    return static_cast<double>(cent) / 100.0;
}

namespace {

// a * b / n rounded half away from zero, without overflow for the magnitudes money takes.
__extension__ using GeldBreit = __int128;

qint64 geldGerundetGeteilt(qint64 a, qint64 b, qint64 n)
{
    const GeldBreit produkt = static_cast<GeldBreit>(a) * b;
    const bool negativ = produkt < 0;
    const GeldBreit betrag = negativ ? -produkt : produkt;
    const GeldBreit q = (betrag + n / 2) / n;
    // A product beyond 64 bits stops at the bound rather than wrapping round into a sum of
    // the other sign; the fields' bounds keep real lines far below it.
    constexpr GeldBreit grenze = std::numeric_limits<qint64>::max();
    const GeldBreit begrenzt = q > grenze ? grenze : q;
    return static_cast<qint64>(negativ ? -begrenzt : begrenzt);
}

// Digits before and after the decimal mark, already without sign and separators.
std::optional<qint64>
geldSkaliere(const QString &ganz, const QString &bruch, bool negativ, int stellen)
{
    // 18 digits in all stay below 2^63 however they are written.
    if (stellen < 0 || stellen > 6 || ganz.size() + stellen > 18)
        return std::nullopt;
    qint64 wert = 0;
    for (QChar c : ganz)
        wert = wert * 10 + c.digitValue();
    for (int i = 0; i < stellen; ++i)
        wert = wert * 10 + (i < bruch.size() ? bruch[i].digitValue() : 0);
    // Half away from zero on the first dropped digit; the rest cannot change a tie upwards.
    if (bruch.size() > stellen && bruch[stellen].digitValue() >= 5)
        ++wert;
    return negativ ? -wert : wert;
}

} // namespace

std::optional<qint64> liesSkaliert(const QString &text, int stellen)
{
    static const QRegularExpression form(u"^([-+]?)(\\d*)(?:[.,](\\d*))?$"_s);
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    return geldSkaliere(m.captured(2), m.captured(3), m.captured(1) == u"-"_s, stellen);
}

std::optional<qint64> lies(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u'€');
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    static const QRegularExpression deutsch(u"^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"_s);
    static const QRegularExpression punkt(u"^(-?)(\\d+)\\.(\\d+)$"_s);
    const auto p = punkt.match(t);
    // One dot followed by other than three digits can only be a decimal point.
    if (p.hasMatch() && p.captured(3).size() != 3)
        return geldSkaliere(p.captured(2), p.captured(3), !p.captured(1).isEmpty(), 2);
    const auto d = deutsch.match(t);
    if (!d.hasMatch())
        return std::nullopt;
    return geldSkaliere(
        QString(d.captured(2)).remove(u'.'), d.captured(3), !d.captured(1).isEmpty(), 2);
}

std::variant<qint64, QString> betrag(const QString &text, bool negativErlaubt)
{
    if (text.trimmed().isEmpty())
        return u"Bitte einen Betrag eingeben."_s;
    const std::optional<qint64> cent = lies(text);
    if (!cent)
        return u"Bitte einen Betrag eingeben, z. B. 1.234,56."_s;
    if (*cent > hoechsterBetragCent || *cent < -hoechsterBetragCent)
        return u"Der Betrag darf höchstens 99.999.999,99 € betragen."_s;
    if (*cent < 0 && !negativErlaubt)
        return u"Der Betrag darf nicht negativ sein."_s;
    return *cent;
}

std::optional<qint64> liesProzentBasispunkte(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u'%');
    return liesSkaliert(t, 2);
}

qint64 abzueglich(qint64 cent, qint64 basispunkte)
{
    constexpr qint64 ganzeBasispunkte = 10000;
    return geldGerundetGeteilt(cent, ganzeBasispunkte - basispunkte, ganzeBasispunkte);
}

qint64 abzueglich(qint64 cent, std::initializer_list<qint64> basispunkte)
{
    for (const qint64 b : basispunkte)
        cent = abzueglich(cent, b);
    return cent;
}

qint64 zeilenSumme(qint64 centProEinheit, qint64 mengeTausendstel)
{
    constexpr qint64 tausendstel = 1000;
    return geldGerundetGeteilt(centProEinheit, mengeTausendstel, tausendstel);
}

namespace {

// Six decimals hold every factor a user can type into a price, quantity or percentage field.
constexpr qint64 faktorMillionstel = 1000000;

qint64 inMillionstel(double wert)
{
    return runden::ganz(wert * static_cast<double>(faktorMillionstel));
}

} // namespace

qint64 mitAufschlag(qint64 cent, double prozent)
{
    constexpr qint64 hundertProzent = 100 * faktorMillionstel;
    return geldGerundetGeteilt(cent, hundertProzent + inMillionstel(prozent), hundertProzent);
}

qint64 anteil(qint64 cent, double prozent)
{
    return geldGerundetGeteilt(cent, inMillionstel(prozent), 100 * faktorMillionstel);
}

qint64 mal(qint64 cent, double menge)
{
    return geldGerundetGeteilt(cent, inMillionstel(menge), faktorMillionstel);
}

} // namespace geld
