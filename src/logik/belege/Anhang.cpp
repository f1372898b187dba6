#include "logik/belege/Anhang.h"

#include "kern/Zahl.h"

#include <algorithm>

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

bool anhangNeuerZuerst(const BelegAnhangModel &a, const BelegAnhangModel &b)
{
    return a.hochgeladenAm > b.hochgeladenAm;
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
        return zahl::mitEinheit(static_cast<double>(bytes) / mib, 1, u"MB"_s);
    return zahl::mitEinheit(static_cast<double>(bytes) / kib, 0, u"KB"_s);
}

std::optional<QString> zuGross(qint64 bytes)
{
    if (bytes > maxBytes)
        return u"Maximalgröße 20 MB überschritten."_s;
    return std::nullopt;
}

bool istAnhangPfad(const QString &storagePfad)
{
    const QStringList teile = storagePfad.split(u'/');
    if (teile.size() < 3 || teile.first() != u"belege"_s)
        return false;
    return std::all_of(teile.cbegin(), teile.cend(), istAnhangPfadTeil);
}

QString mimeTyp(const QString &dateiname)
{
    const QString name = dateiname.toLower();
    if (name.endsWith(u".pdf"_s))
        return u"application/pdf"_s;
    if (name.endsWith(u".jpg"_s) || name.endsWith(u".jpeg"_s))
        return u"image/jpeg"_s;
    if (name.endsWith(u".png"_s))
        return u"image/png"_s;
    return u"application/octet-stream"_s;
}

QString lokalerName(const QString &anhangId, const QString &dateiname)
{
    QString name = dateiname.section(u'/', -1).section(u'\\', -1);
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u' '))
            c = u'_';
    // A name of dots alone would still climb out of the folder.
    if (name.isEmpty()
        || std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'.'; }))
        name = u"datei"_s;
    QString id = anhangId;
    for (QChar &c : id)
        if (!(c.isLetterOrNumber() || c == u'-'))
            c = u'_';
    return id + u'_' + name;
}

QList<BelegAnhangModel>
fuerBeleg(const QList<BelegAnhangModel> &alle, AnhangBelegTyp typ, const QString &belegId)
{
    QList<BelegAnhangModel> liste;
    for (const BelegAnhangModel &a : alle)
        if (a.belegTyp == typ && a.belegId == belegId)
            liste << a;
    std::stable_sort(liste.begin(), liste.end(), anhangNeuerZuerst);
    return liste;
}

QHash<QString, QDateTime>
bestaetigteLiefertermine(const QList<BelegAnhangModel> &anhaengeEinesBelegs)
{
    QList<BelegAnhangModel> aelterZuerst = anhaengeEinesBelegs;
    std::stable_sort(aelterZuerst.begin(),
                     aelterZuerst.end(),
                     [](const BelegAnhangModel &a, const BelegAnhangModel &b) {
                         return a.hochgeladenAm < b.hochgeladenAm;
                     });
    QHash<QString, QDateTime> termine;
    for (const BelegAnhangModel &a : std::as_const(aelterZuerst))
        if (a.kategorie == AnhangKategorie::auftragsbestaetigung && a.belegPositionId
            && a.bezugsDatum)
            termine.insert(*a.belegPositionId, *a.bezugsDatum);
    return termine;
}

} // namespace anhang
