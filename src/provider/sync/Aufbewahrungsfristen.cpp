#include "provider/sync/Aufbewahrungsfristen.h"

using namespace Qt::StringLiterals;

namespace aufbewahrungsfristen {

AufbewahrungsRegel buchungsbelegRegel()
{
    return {10, u"§147 Abs.1 Nr.4 AO"_s, u"Buchungsbeleg / Buchführungs-Aufzeichnung — 10 Jahre"_s};
}

QDateTime aufbewahrungEnde(const QDateTime &datum)
{
    // The year as the date carries it, without converting between local time and UTC.
    const int jahr = datum.date().year() + buchungsbelegRegel().jahre;
    return QDateTime(QDate(jahr, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
}

QString aufbewahrungsHinweis(const QDateTime &datum)
{
    const AufbewahrungsRegel regel = buchungsbelegRegel();
    return u"Aufbewahrungspflicht "_s + QString::number(regel.jahre) + u" Jahre ("_s
        + regel.paragraph + u"). Frist läuft bis "_s
        + aufbewahrungEnde(datum).toString(u"dd.MM.yyyy"_s)
        + u". Statt löschen bitte archivieren oder als storniert kennzeichnen."_s;
}

} // namespace aufbewahrungsfristen
