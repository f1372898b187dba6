#include "provider/arbeitszeit/NotfallkontaktStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString normiert(const QString &email)
{
    return email.trimmed().toLower();
}

} // namespace

NotfallkontaktStore::NotfallkontaktStore(Datenbank &db,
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
             u"notfallkontakte"_s,
             &notfall::cloudForm,
             [](const Notfallkontakt &k) { return k.id; })
    , m_abgleich(
          db,
          m_sync,
          u"notfallkontakte"_s,
          [this](const QVariantMap &z) { return notfall::ausZeile(z, m_zone); },
          [this](const Notfallkontakt &k) { zeileSchreiben(k); })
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

NotfallkontaktStore::~NotfallkontaktStore() = default;

void NotfallkontaktStore::laden()
{
    ladeLokal();
    (void)synchronisiere();
}

QFuture<void> NotfallkontaktStore::synchronisiere()
{
    // in the cloud the company's contacts are HR's alone
    if (m_uid.isEmpty() || m_schluessel.isEmpty() || !m_kreis.hrFreigabe() || m_ladeFehler
        || m_kreis.uid() != m_uid || m_kreis.lizenzSchluessel() != m_schluessel)
        return hrabgleich::erledigt();
    const QString uid = m_uid;
    const QString schluessel = m_schluessel;
    return hrabgleich::runde(
        this, m_abgleich.anfragen(schluessel), [this, uid, schluessel](const auto &staende) {
            // the account or its company changed meanwhile: the answer is for another list
            if (m_uid != uid || m_schluessel != schluessel || !m_kreis.hrFreigabe() || m_ladeFehler)
                return;
            if (m_abgleich.nimmAuf(schluessel, staende[0], m_alle))
                ladeLokal();
        });
}

void NotfallkontaktStore::ladeLokal()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_alle.clear();
    m_ladeFehler.reset();
    // Without a company there is no list and the file is not made to find that out.
    if (!m_uid.isEmpty() && !m_schluessel.isEmpty() && m_db.offen())
        m_ladeFehler = personaldb::sichtbareLesen(
            m_alle,
            m_db,
            u"notfallkontakte"_s,
            u"mitarbeiter_uid"_s,
            m_uid,
            m_schluessel,
            u"prioritaet"_s,
            [this](const QVariantMap &z) { return notfall::ausZeile(z, m_zone); });
    emit geaendert();
}

std::optional<MitgliedsEintrag> NotfallkontaktStore::mitglied(int slotNr) const
{
    return m_kreis.mitgliedMitNummer(slotNr);
}

std::optional<MitgliedsEintrag> NotfallkontaktStore::eigenesMitglied() const
{
    const QString ich = normiert(m_kreis.email());
    if (ich.isEmpty() || m_kreis.lizenzSchluessel().isEmpty())
        return std::nullopt;
    for (const MitgliedsEintrag &m : m_kreis.mitglieder())
        if (normiert(m.email) == ich)
            return m;
    return std::nullopt;
}

bool NotfallkontaktStore::darfSehen(int slotNr) const
{
    if (m_kreis.uid().isEmpty())
        return false;
    const auto m = mitglied(slotNr);
    if (m && !normiert(m_kreis.email()).isEmpty()
        && normiert(m->email) == normiert(m_kreis.email()))
        return true;
    return m_kreis.hrFreigabe();
}

QList<Notfallkontakt> NotfallkontaktStore::liste(int slotNr) const
{
    QList<Notfallkontakt> r;
    if (!darfSehen(slotNr))
        return r;
    for (const Notfallkontakt &k : m_alle)
        if (k.slotNr == slotNr)
            r.append(k);
    std::stable_sort(r.begin(), r.end(), [](const auto &a, const auto &b) {
        return a.prioritaet < b.prioritaet;
    });
    return r;
}

void NotfallkontaktStore::pruefe(int slotNr) const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    if (m_schluessel.isEmpty())
        throw Fehler(u"Notfallkontakte gibt es nur in einer Firma."_s);
    if (!darfSehen(slotNr))
        throw Fehler(u"Keine Berechtigung: fremde Notfallkontakte pflegt nur die "
                     u"Personalabteilung."_s);
}

Notfallkontakt
NotfallkontaktStore::hinzufuegen(int slotNr, const Eingabe &e, const QString &mitarbeiterEmail)
{
    pruefe(slotNr);
    const int prioritaet = static_cast<int>(liste(slotNr).size()) + 1;
    Notfallkontakt k = notfall::neu(e.beziehung,
                                    e.email,
                                    m_schluessel,
                                    mitarbeiterEmail,
                                    e.name,
                                    prioritaet,
                                    slotNr,
                                    e.telefon,
                                    m_uhr.jetzt().toTimeZone(m_zone));
    schreibe(k);
    m_alle.append(k);
    emit geaendert();
    return k;
}

void NotfallkontaktStore::aktualisieren(const Notfallkontakt &kontakt)
{
    auto alt = std::find_if(m_alle.begin(), m_alle.end(), [&kontakt](const Notfallkontakt &k) {
        return k.id == kontakt.id;
    });
    if (alt == m_alle.end())
        return;
    // the stored member decides, so a contact is never moved onto another's list
    pruefe(alt->slotNr);
    Notfallkontakt neu = *alt;
    neu.name = kontakt.name;
    neu.beziehung = kontakt.beziehung;
    neu.telefon = kontakt.telefon;
    neu.email = kontakt.email;
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *alt = neu;
    emit geaendert();
}

void NotfallkontaktStore::entfernen(const QString &id)
{
    const auto alt = std::find_if(
        m_alle.cbegin(), m_alle.cend(), [&id](const Notfallkontakt &k) { return k.id == id; });
    if (alt == m_alle.cend())
        return;
    pruefe(alt->slotNr);
    // Personal data is erased where it was mirrored, not only here.
    m_abgleich.entferne(id, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM notfallkontakte WHERE id = ?"_s, {id});
    });
    m_alle.removeIf([&id](const Notfallkontakt &k) { return k.id == id; });
    emit geaendert();
}

void NotfallkontaktStore::schreibe(const Notfallkontakt &k)
{
    zeileSchreiben(k);
    m_sync.unawaitedPush(k, m_schluessel);
}

void NotfallkontaktStore::zeileSchreiben(const Notfallkontakt &k)
{
    const QVariantMap z = notfall::alsZeile(k);
    m_db.ausfuehren(u"INSERT OR REPLACE INTO notfallkontakte (id, slot_nr, lizenz_schluessel, "
                    "mitarbeiter_uid, name, beziehung, telefon, email, anschrift, prioritaet, "
                    "notiz, erstellt_iso, geaendert_iso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?)"_s,
                    {z[u"id"_s],
                     z[u"slot_nr"_s],
                     z[u"lizenz_schluessel"_s],
                     z[u"mitarbeiter_uid"_s],
                     z[u"name"_s],
                     z[u"beziehung"_s],
                     z[u"telefon"_s],
                     z[u"email"_s],
                     z[u"anschrift"_s],
                     z[u"prioritaet"_s],
                     z[u"notiz"_s],
                     z[u"erstellt_iso"_s],
                     z[u"geaendert_iso"_s]});
}
