#include "provider/baustelle/MaterialNachtragStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/firma/FirmaDatenbank.h"
#include "provider/sync/AusstehendeZeilen.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

CloudMap materialCloud(const QVariantMap &form)
{
    CloudMap m;
    for (auto it = form.cbegin(); it != form.cend(); ++it)
        m.insert(it.key(),
                 it.value().typeId() == QMetaType::Double ? CloudWert(it.value().toDouble())
                                                          : CloudWert(it.value().toString()));
    return m;
}

class MaterialZeilen final : public AusstehendeZeilen
{
public:
    MaterialZeilen(FirmaDatenbank &db, MaterialNachtragStore *store)
        : m_db(db)
        , m_store(store)
    {}

    QString name() const override { return u"Material"_s; }
    QString sammlung() const override { return sammlungen::materialNachtraege; }

    QList<AusstehendeZeile> offene(int grenze, const QSet<QString> &ausser) override
    {
        QList<AusstehendeZeile> l;
        for (const QVariantMap &z : m_db.firmaDbOeffnen().abfrage(
                 u"SELECT * FROM material_nachtraege WHERE sync_status = 'pending' "
                 "ORDER BY erstellt_iso LIMIT ?"_s,
                 {grenze + static_cast<int>(ausser.size())})) {
            const QString id = z.value(u"id"_s).toString();
            if (ausser.contains(id) || l.size() >= grenze)
                continue;
            AusstehendeZeile a;
            a.id = id;
            a.lizenzSchluessel = z.value(u"firmen_lizenz_schluessel"_s).toString();
            if (const auto m = materialnachtrag::ausZeile(z))
                a.daten = materialCloud(materialnachtrag::cloudForm(*m));
            else
                a.lesefehler = u"Zeile nicht lesbar"_s;
            l.append(a);
        }
        return l;
    }

    void alsHochgeladen(const QString &id) override
    {
        m_db.firmaDbOeffnen().ausfuehren(
            u"UPDATE material_nachtraege SET sync_status = 'synced' WHERE id = ?"_s, {id});
    }

    void neuLaden() override
    {
        if (m_store)
            m_store->laden();
    }

private:
    FirmaDatenbank &m_db;
    QPointer<MaterialNachtragStore> m_store;
};

} // namespace

MaterialNachtragStore::MaterialNachtragStore(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

MaterialNachtragStore::~MaterialNachtragStore() = default;

void MaterialNachtragStore::laden()
{
    QList<MaterialNachtrag> l;
    const QString uid = m_dienste.kreis.uid();
    if (!uid.isEmpty() && !m_dienste.kreis.lizenzSchluessel().isEmpty() && m_dienste.istMonteur())
        for (const QVariantMap &z : m_dienste.datenbank.firmaDbOeffnen().abfrage(
                 u"SELECT * FROM material_nachtraege WHERE monteur_uid = ? "
                 "ORDER BY erstellt_iso DESC"_s,
                 {uid}))
            if (auto m = materialnachtrag::ausZeile(z))
                l.append(*m);
    m_liste = l;
    emit geaendert();
}

QList<MaterialNachtrag> MaterialNachtragStore::heute() const
{
    const QDateTime mitternacht(m_dienste.uhr.jetzt().date(), QTime(0, 0));
    QList<MaterialNachtrag> l;
    for (const MaterialNachtrag &m : m_liste)
        if (m.erstelltAm >= mitternacht)
            l.append(m);
    return l;
}

int MaterialNachtragStore::offeneAnzahl() const
{
    return static_cast<int>(std::count_if(m_liste.cbegin(), m_liste.cend(), [](const auto &m) {
        return m.syncStatus == MaterialSyncStatus::pending;
    }));
}

void MaterialNachtragStore::schreibe(const MaterialNachtrag &m)
{
    const QVariantMap z = materialnachtrag::zeile(m);
    QStringList spalten;
    QStringList platz;
    QVariantList werte;
    for (auto it = z.cbegin(); it != z.cend(); ++it) {
        spalten.append(it.key());
        platz.append(u"?"_s);
        werte.append(it.value());
    }
    m_dienste.datenbank.firmaDbOeffnen().ausfuehren(
        u"INSERT OR REPLACE INTO material_nachtraege ("_s + spalten.join(u", "_s) + u") VALUES ("_s
            + platz.join(u", "_s) + u")"_s,
        werte);
}

std::optional<MaterialNachtrag>
MaterialNachtragStore::hinzufuegen(const QString &artikelNummer,
                                   const QString &bezeichnung,
                                   const QString &einheit,
                                   const QString &notizen,
                                   const std::optional<QString> &projektId,
                                   double menge,
                                   const QString &projektName)
{
    const QString uid = m_dienste.kreis.uid();
    const QString schluessel = m_dienste.kreis.lizenzSchluessel();
    if (uid.isEmpty() || schluessel.isEmpty())
        return std::nullopt;
    if (!std::isfinite(menge) || menge <= 0)
        throw Fehler(u"Menge > 0"_s);
    if (bezeichnung.trimmed().isEmpty())
        throw Fehler(u"Bitte eine Bezeichnung eingeben."_s);
    MaterialNachtrag m;
    m.id = ids::uuid();
    m.monteurUid = uid;
    m.firmenLizenzSchluessel = schluessel;
    m.projektId = projektId;
    m.projektName = projektName;
    m.artikelNummer = artikelNummer;
    m.bezeichnung = bezeichnung.trimmed();
    m.menge = menge;
    m.einheit = einheit.trimmed().isEmpty() ? u"Stk"_s : einheit.trimmed();
    m.notizen = notizen;
    m.erstelltAm = m_dienste.uhr.jetzt();
    schreibe(m);
    m_liste.prepend(m);
    emit geaendert();
    if (m_dienste.syncJetzt)
        m_dienste.syncJetzt();
    return m;
}

void MaterialNachtragStore::aktualisieren(MaterialNachtrag m)
{
    if (!std::isfinite(m.menge) || m.menge <= 0)
        throw Fehler(u"Menge > 0"_s);
    m.syncStatus = MaterialSyncStatus::pending;
    schreibe(m);
    for (MaterialNachtrag &x : m_liste)
        if (x.id == m.id)
            x = m;
    emit geaendert();
    if (m_dienste.syncJetzt)
        m_dienste.syncJetzt();
}

void MaterialNachtragStore::loeschen(const QString &id)
{
    m_dienste.datenbank.firmaDbOeffnen().ausfuehren(
        u"DELETE FROM material_nachtraege WHERE id = ?"_s, {id});
    m_liste.removeIf([&](const MaterialNachtrag &m) { return m.id == id; });
    emit geaendert();
}

std::unique_ptr<AusstehendeZeilen> MaterialNachtragStore::ausstehendeZeilen()
{
    return std::make_unique<MaterialZeilen>(m_dienste.datenbank, this);
}
