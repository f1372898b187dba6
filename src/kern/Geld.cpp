#include "kern/Geld.h"

#include "kern/Runden.h"

#include <QRegularExpression>

#include <cmath>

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

std::optional<qint64> lies(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u'€');
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    static const QRegularExpression form(u"^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"_s);
    static const QRegularExpression englisch(u"^-?\\d+(\\.\\d+)?$"_s);
    QString zahl;
    if (englisch.match(t).hasMatch() && t.count(u'.') == 1 && t.section(u'.', 1).size() != 3)
        zahl = t;
    else if (form.match(t).hasMatch())
        zahl = QString(t).remove(u'.').replace(u',', u'.');
    else
        return std::nullopt;
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return ausEuro(wert);
}

} // namespace geld
