#include "provider/baustelle/FirmaTabellenZeilen.h"

#include "plattform/Datenbank.h"
#include "provider/firma/FirmaDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

CloudMap cloudAusForm(const QVariantMap &form)
{
    CloudMap m;
    for (auto it = form.cbegin(); it != form.cend(); ++it)
        m.insert(it.key(),
                 it.value().typeId() == QMetaType::Double ? CloudWert(it.value().toDouble())
                                                          : CloudWert(it.value().toString()));
    return m;
}

} // namespace

FirmaTabellenZeilen::FirmaTabellenZeilen(FirmaDatenbank &db,
                                         Art art,
                                         std::function<void()> neuLaden)
    : m_db(db)
    , m_art(std::move(art))
    , m_neuLaden(std::move(neuLaden))
{}

QList<AusstehendeZeile> FirmaTabellenZeilen::offene(int grenze, const QSet<QString> &ausser)
{
    QList<AusstehendeZeile> l;
    const QString sql = u"SELECT * FROM "_s + m_art.tabelle + u" WHERE sync_status = 'pending' "_s
        + m_art.bedingung + u" ORDER BY "_s + m_art.ordnung + u" LIMIT ?"_s;
    for (const QVariantMap &z :
         m_db.firmaDbOeffnen().abfrage(sql, {grenze + static_cast<int>(ausser.size())})) {
        const QString id = z.value(u"id"_s).toString();
        if (ausser.contains(id) || l.size() >= grenze)
            continue;
        AusstehendeZeile a;
        a.id = id;
        a.lizenzSchluessel = z.value(u"firmen_lizenz_schluessel"_s).toString();
        if (const auto form = m_art.cloudForm(z))
            a.daten = cloudAusForm(*form);
        else
            a.lesefehler = u"Zeile nicht lesbar"_s;
        l.append(a);
    }
    return l;
}

void FirmaTabellenZeilen::alsHochgeladen(const QString &id)
{
    m_db.firmaDbOeffnen().ausfuehren(
        u"UPDATE "_s + m_art.tabelle + u" SET sync_status = 'synced' WHERE id = ?"_s, {id});
}

void FirmaTabellenZeilen::neuLaden()
{
    if (m_neuLaden)
        m_neuLaden();
}
