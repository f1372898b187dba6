#include "kern/Log.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace logbuch {
namespace {

QMutex &sperre()
{
    static QMutex m;
    return m;
}

Senke &aktuelleSenke()
{
    static Senke senke;
    return senke;
}

void aufKonsole(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

void zeile(const QString &text)
{
    Senke senke;
    {
        QMutexLocker lock(&sperre());
        senke = aktuelleSenke();
    }
    if (senke)
        senke(text);
    else
        aufKonsole(text);
}

void eintrag(const QString &tag, const QString &text)
{
    zeile(u"["_s + tag + u"] "_s + text);
}

QString
fehlschlag(const QString &tag, const QString &operation, const QString &pfad, const QString &fehler)
{
    return u"["_s + tag + u"] ✗ "_s + operation + u' ' + pfad + u": "_s + fehler;
}

QString regelBlockiert(const QString &tag,
                       const QString &operation,
                       const QString &pfad,
                       const QString &meldung)
{
    return u"["_s + tag + u"] 🚫 RULES BLOCKIEREN "_s + operation + u" → "_s + pfad + u" — "_s
        + meldung;
}

QStringList fehlerBlock(const QString &wort, const QString &fehler, const QString &stapel)
{
    constexpr int vorn = 7;
    const QChar strich(0x2550);
    QString kopf = QString(vorn, strich) + u' ' + wort + u' ';
    if (kopf.size() < blockBreite)
        kopf += QString(blockBreite - kopf.size(), strich);
    return {kopf, fehler, stapel, QString(blockBreite, strich)};
}

void block(const QString &wort, const QString &fehler, const QString &stapel)
{
    const QStringList zeilen = fehlerBlock(wort, fehler, stapel);
    for (const QString &z : zeilen)
        zeile(z);
}

struct Mitschnitt::Daten
{
    mutable QMutex mutex;
    QStringList zeilen;
};

Mitschnitt::Mitschnitt()
    : m_daten(std::make_shared<Daten>())
{
    std::weak_ptr<Daten> schwach = m_daten;
    m_vorher = setzeSenke([schwach](const QString &text) {
        if (auto daten = schwach.lock()) {
            QMutexLocker lock(&daten->mutex);
            daten->zeilen << text;
        }
    });
}

Mitschnitt::~Mitschnitt()
{
    setzeSenke(m_vorher);
}

QStringList Mitschnitt::zeilen() const
{
    QMutexLocker lock(&m_daten->mutex);
    return m_daten->zeilen;
}

bool Mitschnitt::enthaelt(const QString &teil) const
{
    const QStringList alle = zeilen();
    return std::any_of(
        alle.cbegin(), alle.cend(), [&](const QString &z) { return z.contains(teil); });
}

Senke setzeSenke(Senke senke)
{
    QMutexLocker lock(&sperre());
    Senke vorher = std::move(aktuelleSenke());
    aktuelleSenke() = std::move(senke);
    return vorher;
}

} // namespace logbuch
