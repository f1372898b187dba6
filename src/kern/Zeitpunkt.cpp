#include "kern/Zeitpunkt.h"

#include "kern/Ortszeit.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>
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
constexpr qint64 msProTag = 86'400'000;
constexpr qint64 julianischerTagDerEpoche = 2'440'588;

qint64 abgerundetGeteilt(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Milliseconds of a wall-clock time since 1970-01-01T00:00 on the same clock.
qint64 uhrMs(const QDate &tag, const QTime &uhr)
{
    return (tag.toJulianDay() - julianischerTagDerEpoche) * msProTag + uhr.msecsSinceStartOfDay();
}

// "yyyy-MM-ddTHH:mm:ss.zzz" of a wall-clock time, as QDateTime::toString writes it, without
// building a QDateTime; nothing for a year outside 1–9999, which Qt writes in its own way.
std::optional<QString> uhrText(qint64 ms)
{
    const qint64 tage = abgerundetGeteilt(ms, msProTag);
    int jahr = 0;
    int monat = 0;
    int tagImMonat = 0;
    QDate::fromJulianDay(tage + julianischerTagDerEpoche).getDate(&jahr, &monat, &tagImMonat);
    if (jahr < erstesJahr || jahr > letztesJahr)
        return std::nullopt;
    const qint64 imTag = ms - tage * msProTag;
    const int teile[] = {int(imTag / 3'600'000), int(imTag / 60'000 % 60), int(imTag / 1000 % 60)};
    std::array<char, 23> t {};
    const auto ziffern = [&t](std::size_t ab, int wert, int stellen) {
        for (int i = stellen - 1; i >= 0; --i, wert /= 10)
            t[ab + std::size_t(i)] = char('0' + wert % 10);
    };
    ziffern(0, jahr, 4);
    t[4] = '-';
    ziffern(5, monat, 2);
    t[7] = '-';
    ziffern(8, tagImMonat, 2);
    t[10] = 'T';
    ziffern(11, teile[0], 2);
    t[13] = ':';
    ziffern(14, teile[1], 2);
    t[16] = ':';
    ziffern(17, teile[2], 2);
    t[19] = '.';
    ziffern(20, int(imTag % 1000), 3);
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

// The forms this build writes ("2026-03-05T14:30:00.123", six fraction digits when there are
// microseconds, "Z" for UTC) read without the pattern, which most of a large read's time went
// to; any other text is left to the pattern.
bool geschriebeneForm(
    const QString &text, QDate &tag, QTime &uhr, qint64 &bruchMikro, QString &zone)
{
    const qsizetype n = text.size();
    const bool utc = n > 0 && text.back() == u'Z';
    const qsizetype bruch = (utc ? n - 1 : n) - 20;
    if ((bruch != 3 && bruch != 6) || text[4] != u'-' || text[7] != u'-' || text[10] != u'T'
        || text[13] != u':' || text[16] != u':' || text[19] != u'.')
        return false;
    bool ziffern = true;
    const auto zahl = [&](qsizetype ab, qsizetype stellen) {
        int wert = 0;
        for (qsizetype i = ab; i < ab + stellen; ++i) {
            const char16_t c = text[i].unicode();
            ziffern = ziffern && c >= u'0' && c <= u'9';
            wert = wert * 10 + int(c - u'0');
        }
        return wert;
    };
    const int jahr = zahl(0, 4);
    const int monat = zahl(5, 2);
    const int tagImMonat = zahl(8, 2);
    const int stunde = zahl(11, 2);
    const int minute = zahl(14, 2);
    const int sekunde = zahl(17, 2);
    const int teil = zahl(20, bruch);
    if (!ziffern)
        return false;
    tag = QDate(jahr, monat, tagImMonat);
    uhr = QTime(stunde, minute, sekunde);
    bruchMikro = bruch == 3 ? qint64(teil) * 1000 : qint64(teil);
    zone = utc ? u"Z"_s : QString();
    return true;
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
    m_form = zeit.timeSpec() == Qt::LocalTime ? Form::lokal : Form::utc;
    // A local time's instant costs Qt a look-up under its zone lock; the kept offset of the day
    // gives the same instant without it.
    if (m_form == Form::lokal) {
        if (const auto utc = ortszeit::utcAusOrtszeit(uhrMs(zeit.date(), zeit.time()))) {
            m_mikrosekunden = *utc * mikroProMilli;
            return;
        }
    }
    m_mikrosekunden = zeit.toMSecsSinceEpoch() * mikroProMilli;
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
    if (m_form == Form::lokal)
        return ortszeit::alsOrtszeit(ms);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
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

Zeitpunkt Zeitpunkt::inUtc() const
{
    return m_gueltig ? ausMikrosekunden(m_mikrosekunden, Form::utc) : Zeitpunkt();
}

QString Zeitpunkt::isoText() const
{
    if (!m_gueltig)
        return {};
    const qint64 ms = abgerundetGeteilt(m_mikrosekunden, mikroProMilli);
    const qint64 uhr = m_form == Form::lokal ? ms + qint64(ortszeit::versatzBeiUtc(ms)) * 1000 : ms;
    QString text = uhrText(uhr).value_or(QString());
    if (text.isEmpty())
        text = alsDatumZeit().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    const qint64 rest = m_mikrosekunden - ms * mikroProMilli;
    if (rest != 0)
        text += u"%1"_s.arg(rest, 3, 10, QChar(u'0'));
    if (m_form == Form::utc)
        text += u'Z';
    return text;
}

std::optional<Zeitpunkt> Zeitpunkt::ausIso(const QString &text)
{
    QDate tag;
    QTime uhr;
    qint64 bruchMikro = 0;
    QString zone;
    if (!geschriebeneForm(text, tag, uhr, bruchMikro, zone)) {
        static const QRegularExpression isoForm(
            u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T "
            u"](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?)?"
            u"(Z|[+-]\\d{2}:?\\d{2})?$"_s);
        const auto m = isoForm.match(text.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        tag = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        uhr = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        bruchMikro = m.captured(7).left(6).leftJustified(6, u'0').toLongLong();
        zone = m.captured(8);
    }
    if (!tag.isValid() || !uhr.isValid())
        return std::nullopt;

    QDateTime sekunde;
    Form form = Form::utc;
    if (zone.isEmpty()) {
        form = Form::lokal;
        // Most local times lie on a day without a change of offset; those need no QDateTime.
        if (const auto utc = ortszeit::utcAusOrtszeit(uhrMs(tag, uhr))) {
            if (tag.year() < erstesJahr || tag.year() > letztesJahr)
                return std::nullopt;
            return ausMikrosekunden(*utc * mikroProMilli + bruchMikro, form);
        }
        sekunde = lokaleZeit(tag, uhr);
    } else if (zone == u"Z"_s) {
        // The part of a second cannot change the year of a UTC wall clock.
        if (tag.year() < erstesJahr || tag.year() > letztesJahr)
            return std::nullopt;
        return ausMikrosekunden(uhrMs(tag, uhr) * mikroProMilli + bruchMikro, form);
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
