#include "logik/belege/Anhang.h"

using namespace Qt::StringLiterals;

namespace {

bool istAnhangPfadTeil(const QString &teil)
{
    return !teil.isEmpty() && !teil.contains(u'/') && !teil.contains(u'\\') && teil != u"."_s
        && teil != u".."_s;
}

bool istAnhangEndung(const QString &endung)
{
    if (endung.size() < 2)
        return false;
    for (qsizetype i = 1; i < endung.size(); ++i)
        if (!endung[i].isLetterOrNumber())
            return false;
    return true;
}

} // namespace

namespace anhang {

std::optional<QString> storagePfad(const QString &firmenSchluessel,
                                   const QString &uid,
                                   const QString &belegTyp,
                                   const QString &belegId,
                                   const QString &anhangId,
                                   const QString &dateiname)
{
    const QString ordner = firmenSchluessel.isEmpty() ? u"u_"_s + uid : firmenSchluessel;
    if ((firmenSchluessel.isEmpty() && !istAnhangPfadTeil(uid)) || !istAnhangPfadTeil(ordner)
        || !istAnhangPfadTeil(belegTyp) || !istAnhangPfadTeil(belegId)
        || !istAnhangPfadTeil(anhangId))
        return std::nullopt;
    const qsizetype punkt = dateiname.lastIndexOf(u'.');
    const QString endung = punkt < 0 ? QString() : dateiname.mid(punkt);
    return u"belege/%1/%2/%3/%4%5"_s.arg(
        ordner, belegTyp, belegId, anhangId, istAnhangEndung(endung) ? endung : QString());
}

QString groesseText(qint64 bytes)
{
    constexpr qint64 kib = 1024;
    constexpr qint64 mib = kib * kib;
    if (bytes < kib)
        return QString::number(bytes) + u" B"_s;
    if (bytes >= mib)
        return QString::number(static_cast<double>(bytes) / mib, 'f', 1) + u" MB"_s;
    return QString::number(static_cast<double>(bytes) / kib, 'f', 0) + u" KB"_s;
}

std::optional<QString> zuGross(qint64 bytes)
{
    if (bytes > maxBytes)
        return u"Maximalgröße 20 MB überschritten."_s;
    return std::nullopt;
}

} // namespace anhang
