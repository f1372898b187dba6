#include "provider/belege/Nummernkreis.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

#include <QPromise>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr int nummernStellen = 7;
// the highest number seven digits carry; the cloud's rules refuse a counter beyond it
constexpr qint64 hoechsterStand = 9'999'999;
const QString nummernTag = u"Nummernkreis"_s;
} // namespace

Nummernkreis::Nummernkreis(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{
    m_dienste.datenbank.sobaldOffen([](Datenbank &db) {
        db.ausfuehren(
            u"CREATE TABLE IF NOT EXISTS nummern_reserve (praefix TEXT NOT NULL, jahr INTEGER "
            "NOT NULL, von INTEGER NOT NULL, bis INTEGER NOT NULL)"_s);
    });
}

QString Nummernkreis::format(const QString &praefix, int jahr, qint64 nummer)
{
    return u"%1-%2-%3"_s.arg(praefix).arg(jahr).arg(nummer, nummernStellen, 10, QLatin1Char('0'));
}

QString Nummernkreis::zaehlerPfad(const BereichsNutzer &nutzer, const QString &praefix, int jahr)
{
    const QString name = u"nummernkreis_%1-%2"_s.arg(praefix).arg(jahr);
    if (!nutzer.firmaId.isEmpty())
        return sammlungen::firmen + u'/' + nutzer.firmaId + u"/nummernkreise/"_s + name;
    return sammlungen::nutzer + u'/' + nutzer.uid + u'/' + sammlungen::nutzerDaten + u'/' + name;
}

std::optional<qint64> Nummernkreis::stand(const CloudWert &wert)
{
    const auto zahl = wert.zahl();
    if (!zahl || *zahl != std::floor(*zahl) || *zahl < 0 || *zahl > double(hoechsterStand))
        return std::nullopt;
    return qint64(*zahl);
}

QFuture<std::pair<qint64, qint64>> Nummernkreis::ziehe(const QString &praefix, int anzahl)
{
    const BereichsNutzer n = m_dienste.nutzer();
    if (n.uid.isEmpty())
        return QtFuture::makeExceptionalFuture<std::pair<qint64, qint64>>(
            std::make_exception_ptr(Fehler(u"Nicht angemeldet"_s)));
    const int jahr = m_dienste.uhr.jetzt().date().year();
    const QString pfad = zaehlerPfad(n, praefix, jahr);
    // The user's own counter goes on beside the company's: the numbers he issued before his
    // company existed are his invoices' still, and leaving the company does not repeat them.
    BereichsNutzer allein = n;
    allein.firmaId.clear();
    const QString eigener = zaehlerPfad(allein, praefix, jahr);
    return m_dienste.dokumente.transaktion<std::pair<qint64, qint64>>(
        [pfad, eigener, anzahl, praefix](Transaktion &t) {
            const auto lies = [&t, &praefix](const QString &p) -> qint64 {
                const Dokument d = t.lies(p);
                if (!d.existiert || !d.daten.contains(u"stand"_s))
                    return 0;
                const auto s = stand(d.daten.value(u"stand"_s));
                if (!s)
                    throw Fehler(u"Der Nummernkreis "_s + praefix
                                 + u" hat einen ungültigen Stand; bitte den Inhaber fragen."_s);
                return *s;
            };
            qint64 bisher = lies(pfad);
            if (eigener != pfad)
                bisher = std::max(bisher, lies(eigener));
            if (bisher + anzahl > hoechsterStand)
                throw Fehler(u"Der Nummernkreis "_s + praefix
                             + u" ist für dieses Jahr erschöpft."_s);
            CloudMap neu;
            neu.insert(u"stand"_s, CloudWert(bisher + anzahl));
            t.setze(pfad, neu, Schreibart::zusammenfuehren);
            if (eigener != pfad)
                t.setze(eigener, neu, Schreibart::zusammenfuehren);
            return std::pair(bisher + 1, bisher + anzahl);
        });
}

QFuture<std::optional<QString>> Nummernkreis::naechste(const QString &praefix)
{
    const int jahr = m_dienste.uhr.jetzt().date().year();
    auto versprechen = std::make_shared<QPromise<std::optional<QString>>>();
    versprechen->start();
    QFuture<std::optional<QString>> zukunft = versprechen->future();
    // The answer comes back through a watcher on this object's thread: the reserve lives in
    // this thread's database connection.
    fortsetzung::frage(
        this,
        nummernTag,
        [this, praefix] { return ziehe(praefix, 1); },
        [versprechen, praefix, jahr](const std::pair<qint64, qint64> &bereich) {
            versprechen->addResult(format(praefix, jahr, bereich.first));
            versprechen->finish();
        },
        [this, versprechen, praefix](const QString &fehler) {
            logbuch::eintrag(nummernTag, u"Zähler nicht erreichbar: "_s + fehler);
            try {
                versprechen->addResult(ausReserve(praefix));
            } catch (...) {
                versprechen->setException(std::current_exception());
            }
            versprechen->finish();
        });
    return zukunft;
}

QFuture<void> Nummernkreis::reserviere(const QString &praefix, int anzahl)
{
    const int jahr = m_dienste.uhr.jetzt().date().year();
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    QFuture<void> zukunft = versprechen->future();
    fortsetzung::frage(
        this,
        nummernTag,
        [this, praefix, anzahl] { return ziehe(praefix, anzahl); },
        [this, versprechen, praefix, jahr](const std::pair<qint64, qint64> &bereich) {
            try {
                m_dienste.datenbank.ausfuehren(
                    u"INSERT INTO nummern_reserve (praefix, jahr, von, bis) VALUES (?, ?, ?, ?)"_s,
                    {praefix, jahr, bereich.first, bereich.second});
            } catch (...) {
                versprechen->setException(std::current_exception());
            }
            versprechen->finish();
        },
        [versprechen](const QString &fehler) {
            versprechen->setException(std::make_exception_ptr(Fehler(fehler)));
            versprechen->finish();
        });
    return zukunft;
}

qint64 Nummernkreis::reserviert(const QString &praefix) const
{
    const auto z = m_dienste.datenbank.eine(
        u"SELECT COALESCE(SUM(bis - von + 1), 0) AS n FROM nummern_reserve WHERE praefix = ? "
        "AND jahr = ?"_s,
        {praefix, m_dienste.uhr.jetzt().date().year()});
    return z ? z->value(u"n"_s).toLongLong() : 0;
}

std::optional<QString> Nummernkreis::ausReserve(const QString &praefix)
{
    const int jahr = m_dienste.uhr.jetzt().date().year();
    std::optional<QString> nummer;
    m_dienste.datenbank.transaktion([&] {
        const auto z = m_dienste.datenbank.eine(
            u"SELECT rowid, von, bis FROM nummern_reserve WHERE praefix = ? AND jahr = ? "
            "ORDER BY von LIMIT 1"_s,
            {praefix, jahr});
        if (!z)
            return;
        const qint64 von = z->value(u"von"_s).toLongLong();
        if (von >= z->value(u"bis"_s).toLongLong())
            m_dienste.datenbank.ausfuehren(u"DELETE FROM nummern_reserve WHERE rowid = ?"_s,
                                           {z->value(u"rowid"_s)});
        else
            m_dienste.datenbank.ausfuehren(
                u"UPDATE nummern_reserve SET von = von + 1 WHERE rowid = ?"_s,
                {z->value(u"rowid"_s)});
        nummer = format(praefix, jahr, von);
    });
    return nummer;
}
