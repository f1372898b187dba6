#include "kern/Datum.h"

#include <QRegularExpression>
#include <QTimeZone>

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
    static const QRegularExpression form(
        u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?"
        u"(Z|[+-]\\d{2}:?\\d{2})?$"_s);
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tag(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!tag.isValid())
        return std::nullopt;
    const QString bruch = m.captured(7).left(3).leftJustified(3, u'0');
    const QTime uhr(m.captured(4).toInt(),
                    m.captured(5).toInt(),
                    m.captured(6).toInt(),
                    m.captured(7).isEmpty() ? 0 : bruch.toInt());
    if (!uhr.isValid())
        return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(tag, uhr);
    if (zone == u"Z"_s)
        return QDateTime(tag, uhr, QTimeZone::utc());
    const QString ohne = QString(zone).remove(u':');
    const int sekunden = (ohne.mid(1, 2).toInt() * 60 + ohne.mid(3, 2).toInt()) * 60;
    return QDateTime(tag, uhr, QTimeZone(ohne.startsWith(u'-') ? -sekunden : sekunden));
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
