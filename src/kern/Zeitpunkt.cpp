#include "kern/Zeitpunkt.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 mikroProMilli = 1000;
constexpr qint64 mikroProSekunde = 1'000'000;
// The widest offsets in use (Kiribati, +14:00; Baker Island, -12:00); a wider one is no zone
// Qt can hold, and the time would be written as nothing.
constexpr int groessterVersatzSekunden = 14 * 3600;
// Four-digit years are what the ISO form and every reader of it take.
constexpr int erstesJahr = 1;
constexpr int letztesJahr = 9999;

qint64 abgerundetGeteilt(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A local wall-clock time that the change to summer time skips is read as the instant the
// same wall-clock time had with the offset before the change; written back it shows the later
// time, which reads again.
QDateTime lokaleZeit(const QDate &tag, const QTime &uhr)
{
    QDateTime zeit(tag, uhr);
    if (zeit.isValid())
        return zeit;
    const int versatzVorher = QDateTime(tag.addDays(-1), uhr).offsetFromUtc();
    return QDateTime(tag, uhr, QTimeZone::utc()).addSecs(-versatzVorher).toLocalTime();
}

} // namespace

Zeitpunkt::Zeitpunkt(const QDateTime &zeit)
{
    if (!zeit.isValid())
        return;
    m_gueltig = true;
    m_mikrosekunden = zeit.toMSecsSinceEpoch() * mikroProMilli;
    m_form = zeit.timeSpec() == Qt::LocalTime ? Form::lokal : Form::utc;
}

Zeitpunkt Zeitpunkt::ausMikrosekunden(qint64 mikrosekunden, Form form)
{
    Zeitpunkt z;
    z.m_gueltig = true;
    z.m_mikrosekunden = mikrosekunden;
    z.m_form = form;
    return z;
}

QDateTime Zeitpunkt::alsDatumZeit() const
{
    if (!m_gueltig)
        return {};
    const qint64 ms = abgerundetGeteilt(m_mikrosekunden, mikroProMilli);
    return QDateTime::fromMSecsSinceEpoch(ms, m_form == Form::lokal ? Qt::LocalTime : Qt::UTC);
}

Zeitpunkt Zeitpunkt::plusMikrosekunden(qint64 mikrosekunden) const
{
    if (!m_gueltig)
        return {};
    return ausMikrosekunden(m_mikrosekunden + mikrosekunden, m_form);
}

Zeitpunkt Zeitpunkt::plusSekunden(qint64 sekunden) const
{
    return plusMikrosekunden(sekunden * mikroProSekunde);
}

QString Zeitpunkt::isoText() const
{
    if (!m_gueltig)
        return {};
    QString text = alsDatumZeit().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    const qint64 rest = m_mikrosekunden - abgerundetGeteilt(m_mikrosekunden, mikroProMilli) * 1000;
    if (rest != 0)
        text += u"%1"_s.arg(rest, 3, 10, QChar(u'0'));
    if (m_form == Form::utc)
        text += u'Z';
    return text;
}

std::optional<Zeitpunkt> Zeitpunkt::ausIso(const QString &text)
{
    static const QRegularExpression isoForm(
        u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?"
        u"(Z|[+-]\\d{2}:?\\d{2})?$"_s);
    const auto m = isoForm.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tag(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime uhr(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!tag.isValid() || !uhr.isValid())
        return std::nullopt;
    const qint64 bruchMikro = m.captured(7).left(6).leftJustified(6, u'0').toLongLong();

    const QString zone = m.captured(8);
    QDateTime sekunde;
    Form form = Form::utc;
    if (zone.isEmpty()) {
        sekunde = lokaleZeit(tag, uhr);
        form = Form::lokal;
    } else if (zone == u"Z"_s) {
        sekunde = QDateTime(tag, uhr, QTimeZone::utc());
    } else {
        const QString ziffern = QString(zone).remove(u':');
        const int minuten = ziffern.mid(1, 2).toInt() * 60 + ziffern.mid(3, 2).toInt();
        const int versatz = (ziffern.startsWith(u'-') ? -minuten : minuten) * 60;
        if (std::abs(versatz) > groessterVersatzSekunden)
            return std::nullopt;
        sekunde = QDateTime(tag, uhr, QTimeZone::utc()).addSecs(-versatz);
    }
    if (!sekunde.isValid())
        return std::nullopt;
    Zeitpunkt z = ausMikrosekunden(sekunde.toMSecsSinceEpoch() * mikroProMilli + bruchMikro, form);
    // A local time's year is its wall clock's, which the part of a second does not change;
    // asking the zone again for it cost a conversion under Qt's lock for every time read.
    const int jahr = form == Form::lokal ? sekunde.date().year() : z.alsDatumZeit().date().year();
    if (jahr < erstesJahr || jahr > letztesJahr)
        return std::nullopt;
    return z;
}
