#include "kern/Datum.h"

#include "kern/Zeitpunkt.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace datum {

QString isoText(const QDateTime &zeit)
{
    if (!zeit.isValid())
        return {};
    // Times with a zone or offset are written in UTC; local times as they are, without a zone.
    if (zeit.timeSpec() != Qt::LocalTime)
        return zeit.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'Z';
    return zeit.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

QString isoText(const QDate &tag)
{
    return tag.isValid() ? tag.toString(u"yyyy-MM-dd"_s) : QString();
}

std::optional<QDateTime> ausIso(const QString &text)
{
    const auto zeit = Zeitpunkt::ausIso(text);
    if (!zeit)
        return std::nullopt;
    return zeit->alsDatumZeit();
}

std::optional<QDate> tagAusIso(const QString &text)
{
    const auto zeit = ausIso(text);
    if (!zeit)
        return std::nullopt;
    return zeit->date();
}

QString anzeige(const QDate &tag)
{
    return tag.isValid() ? tag.toString(u"dd.MM.yyyy"_s) : QString();
}

QString anzeige(const QDateTime &zeit)
{
    return zeit.isValid() ? anzeige(zeit.toLocalTime().date()) : QString();
}

QString anzeigeMitUhrzeit(const QDateTime &zeit)
{
    return zeit.isValid() ? zeit.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s) : QString();
}

std::optional<QDate> ausAnzeige(const QString &text)
{
    static const QRegularExpression form(u"^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"_s);
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tag(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!tag.isValid())
        return std::nullopt;
    return tag;
}

QString kuerzel(const QDate &tag)
{
    return tag.toString(u"yyyyMMdd"_s);
}

} // namespace datum
