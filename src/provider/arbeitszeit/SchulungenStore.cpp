#include "provider/arbeitszeit/SchulungenStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SchulungenStore::SchulungenStore(Datenbank &db,
                                 Dokumente &dokumente,
                                 const Anmeldung &anmeldung,
                                 Mitarbeiterkreis &kreis,
                                 Uhr &uhr,
                                 QTimeZone zone,
                                 QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_kreis(kreis)
    , m_uhr(uhr)
    , m_zone(std::move(zone))
    , m_sync(dokumente,
             anmeldung,
             u"schulungen"_s,
             &schulung::cloudForm,
             [](const Schulung &s) { return s.id; })
    , m_abgleich(
          db,
          m_sync,
          u"schulungen"_s,
          [this](const QVariantMap &z) { return schulung::ausZeile(z, m_zone); },
          [this](const Schulung &s) { zeileSchreiben(s); })
{
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
        const bool recht = m_kreis.hrFreigabe();
        if (m_kreis.uid() != m_uid || m_kreis.lizenzSchluessel() != m_schluessel) {
            laden();
        } else {
            // the HR right came after the account: what other computers wrote comes in now
            if (recht && !m_hrRecht)
                (void)synchronisiere();
            emit geaendert();
        }
        m_hrRecht = recht;
    });
    laden();
}

SchulungenStore::~SchulungenStore() = default;

void SchulungenStore::laden()
{
    ladeLokal();
    (void)synchronisiere();
}

QFuture<void> SchulungenStore::synchronisiere()
{
    if (!darfSehen() || m_schluessel.isEmpty() || m_ladeFehler || m_kreis.uid() != m_uid
        || m_kreis.lizenzSchluessel() != m_schluessel)
        return hrabgleich::erledigt();
    const QString uid = m_uid;
    const QString schluessel = m_schluessel;
    return hrabgleich::runde(
        this, m_abgleich.anfragen(schluessel), [this, uid, schluessel](const auto &staende) {
            // the account or its company changed meanwhile: the answer is for another list
            if (m_uid != uid || m_schluessel != schluessel || !darfSehen() || m_ladeFehler)
                return;
            if (m_abgleich.nimmAuf(schluessel, staende[0], m_alle))
                ladeLokal();
        });
}

void SchulungenStore::ladeLokal()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_alle.clear();
    m_ladeFehler.reset();
    // Without a company there is no list.
    if (!m_uid.isEmpty() && !m_schluessel.isEmpty() && m_db.offen())
        m_ladeFehler = personaldb::sichtbareLesen(
            m_alle,
            m_db,
            u"schulungen"_s,
            u"mitarbeiter_uid"_s,
            m_uid,
            m_schluessel,
            u"absolviert_iso DESC"_s,
            [this](const QVariantMap &z) { return schulung::ausZeile(z, m_zone); });
    emit geaendert();
}

std::optional<MitgliedsEintrag> SchulungenStore::mitglied(int slotNr) const
{
    return m_kreis.mitgliedMitNummer(slotNr);
}

bool SchulungenStore::darfSehen() const
{
    return !m_kreis.uid().isEmpty() && m_kreis.hrFreigabe();
}

QDateTime SchulungenStore::jetzt() const
{
    return m_uhr.jetzt().toTimeZone(m_zone);
}

QList<Schulung> SchulungenStore::liste(int slotNr) const
{
    QList<Schulung> r;
    if (!darfSehen())
        return r;
    for (const Schulung &s : m_alle)
        if (s.slotNr == slotNr)
            r.append(s);
    std::stable_sort(r.begin(), r.end(), [](const Schulung &a, const Schulung &b) {
        return a.absolviertAm > b.absolviertAm;
    });
    return r;
}

QList<Schulung> SchulungenStore::ablaufende() const
{
    QList<Schulung> r;
    if (!darfSehen())
        return r;
    const QDateTime nun = jetzt();
    for (const Schulung &s : m_alle)
        if (schulung::istAbgelaufen(s, nun) || schulung::laeuftBaldAb(s, nun))
            r.append(s);
    std::stable_sort(r.begin(), r.end(), [](const Schulung &a, const Schulung &b) {
        return *a.gueltigBis < *b.gueltigBis;
    });
    return r;
}

void SchulungenStore::pruefe() const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    // a row without a company key would never be loaded again
    if (m_schluessel.isEmpty())
        throw Fehler(u"Schulungen gibt es nur in einer Firma."_s);
    if (!darfSehen())
        throw Fehler(u"Keine Berechtigung: Schulungen pflegt nur die Personalabteilung."_s);
}

Schulung SchulungenStore::hinzufuegen(int slotNr, const Eingabe &e, const QString &mitarbeiterEmail)
{
    pruefe();
    const Schulung s = schulung::neu(e.absolviertAm.toTimeZone(m_zone),
                                     e.anbieter,
                                     e.gueltigBis,
                                     m_schluessel,
                                     mitarbeiterEmail,
                                     slotNr,
                                     e.titel,
                                     e.typ,
                                     jetzt(),
                                     m_zone);
    zeileSchreiben(s);
    m_sync.unawaitedPush(s, m_schluessel);
    m_alle.append(s);
    emit geaendert();
    return s;
}

void SchulungenStore::zeileSchreiben(const Schulung &s)
{
    const QVariantMap z = schulung::alsZeile(s);
    m_db.ausfuehren(u"INSERT OR REPLACE INTO schulungen (id, slot_nr, lizenz_schluessel, "
                    "mitarbeiter_uid, typ, titel, absolviert_iso, gueltig_bis_iso, "
                    "zertifikat_dokument_id, anbieter, notiz, erstellt_iso, geaendert_iso) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {z[u"id"_s],
                     z[u"slot_nr"_s],
                     z[u"lizenz_schluessel"_s],
                     z[u"mitarbeiter_uid"_s],
                     z[u"typ"_s],
                     z[u"titel"_s],
                     z[u"absolviert_iso"_s],
                     z[u"gueltig_bis_iso"_s],
                     z[u"zertifikat_dokument_id"_s],
                     z[u"anbieter"_s],
                     z[u"notiz"_s],
                     z[u"erstellt_iso"_s],
                     z[u"geaendert_iso"_s]});
}

void SchulungenStore::entfernen(const QString &id)
{
    pruefe();
    if (std::none_of(
            m_alle.cbegin(), m_alle.cend(), [&id](const Schulung &s) { return s.id == id; }))
        return;
    // Personal data is erased where it was mirrored, not only here.
    m_abgleich.entferne(id, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM schulungen WHERE id = ?"_s, {id});
    });
    m_alle.removeIf([&id](const Schulung &s) { return s.id == id; });
    emit geaendert();
}
