#include "provider/arbeitszeit/MitarbeitergespraechStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

MitarbeitergespraechStore::MitarbeitergespraechStore(Datenbank &db,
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
    , m_gespraechSync(dokumente,
                      anmeldung,
                      u"gespraeche"_s,
                      &gespraech::cloudForm,
                      [](const Mitarbeitergespraech &g) { return g.id; })
    , m_zielSync(dokumente,
                 anmeldung,
                 u"ziele"_s,
                 &ziel::cloudForm,
                 [](const Zielvereinbarung &z) { return z.id; })
    // in place: a talk's goals hang on its row with a cascading delete
    , m_gespraechAbgleich(
          db,
          m_gespraechSync,
          u"mitarbeiter_gespraeche"_s,
          [this](const QVariantMap &z) { return gespraech::ausZeile(z, m_zone); },
          [this](const Mitarbeitergespraech &g) {
              m_db.schreibeZeile(u"mitarbeiter_gespraeche"_s, gespraech::alsZeile(g));
          })
    , m_zielAbgleich(
          db,
          m_zielSync,
          u"mitarbeiter_ziele"_s,
          [this](const QVariantMap &z) { return ziel::ausZeile(z, m_zone); },
          [this](const Zielvereinbarung &z) {
              m_db.schreibeZeile(u"mitarbeiter_ziele"_s, ziel::alsZeile(z));
          })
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

MitarbeitergespraechStore::~MitarbeitergespraechStore() = default;

void MitarbeitergespraechStore::laden()
{
    ladeLokal();
    (void)synchronisiere();
}

QFuture<void> MitarbeitergespraechStore::synchronisiere()
{
    if (!darfSehen() || m_schluessel.isEmpty() || m_ladeFehler || m_kreis.uid() != m_uid
        || m_kreis.lizenzSchluessel() != m_schluessel)
        return hrabgleich::erledigt();
    const QString uid = m_uid;
    const QString schluessel = m_schluessel;
    return hrabgleich::runde(
        this,
        m_gespraechAbgleich.anfragen(schluessel) + m_zielAbgleich.anfragen(schluessel),
        [this, uid, schluessel](const auto &staende) {
            // the account or its company changed meanwhile: the answer is for another list
            if (m_uid != uid || m_schluessel != schluessel || !darfSehen() || m_ladeFehler)
                return;
            bool geaendert = m_gespraechAbgleich.nimmAuf(schluessel, staende[0], m_gespraeche);
            // a goal's talk must be this company's and stored here: the goal's row refers to it
            const auto talkHier = [this, &schluessel](const Zielvereinbarung &z) {
                return m_db
                    .eine(u"SELECT 1 FROM mitarbeiter_gespraeche WHERE id = ? AND "
                          "lizenz_schluessel = ?"_s,
                          {z.gespraechId, schluessel})
                    .has_value();
            };
            // goals of a talk removed just now went with it
            QList<Zielvereinbarung> ziele = m_ziele;
            ziele.removeIf([&talkHier](const Zielvereinbarung &z) { return !talkHier(z); });
            geaendert =
                m_zielAbgleich.nimmAuf(schluessel, staende[1], ziele, talkHier) || geaendert;
            if (geaendert)
                ladeLokal();
        });
}

void MitarbeitergespraechStore::ladeLokal()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_gespraeche.clear();
    m_ziele.clear();
    m_ladeFehler.reset();
    // Without a company there is no list.
    if (m_uid.isEmpty() || m_schluessel.isEmpty() || !m_db.offen()) {
        emit geaendert();
        return;
    }
    try {
        for (const QVariantMap &z :
             m_db.abfrage(u"SELECT * FROM mitarbeiter_gespraeche WHERE lizenz_schluessel = ?"_s,
                          {m_schluessel}))
            m_gespraeche.append(gespraech::ausZeile(z, m_zone));
        // only the goals of this company's talks
        for (const QVariantMap &z : m_db.abfrage(
                 u"SELECT z.* FROM mitarbeiter_ziele z JOIN mitarbeiter_gespraeche g "
                 "ON g.id = z.gespraech_id WHERE g.lizenz_schluessel = ? ORDER BY z.erstellt_iso"_s,
                 {m_schluessel}))
            m_ziele.append(ziel::ausZeile(z, m_zone));
    } catch (const std::exception &e) {
        m_gespraeche.clear();
        m_ziele.clear();
        m_ladeFehler = fehlerText(e);
    }
    emit geaendert();
}

std::optional<MitgliedsEintrag> MitarbeitergespraechStore::mitglied(int slotNr) const
{
    return m_kreis.mitgliedMitNummer(slotNr);
}

bool MitarbeitergespraechStore::darfSehen() const
{
    return !m_kreis.uid().isEmpty() && m_kreis.hrFreigabe();
}

QDateTime MitarbeitergespraechStore::jetzt() const
{
    return m_uhr.jetzt().toTimeZone(m_zone);
}

QList<Mitarbeitergespraech> MitarbeitergespraechStore::liste(int slotNr) const
{
    QList<Mitarbeitergespraech> r;
    if (!darfSehen())
        return r;
    for (const Mitarbeitergespraech &g : m_gespraeche)
        if (g.slotNr == slotNr)
            r.append(g);
    std::stable_sort(
        r.begin(), r.end(), [](const auto &a, const auto &b) { return a.datum > b.datum; });
    return r;
}

std::optional<Mitarbeitergespraech> MitarbeitergespraechStore::gespraech(const QString &id) const
{
    if (darfSehen())
        for (const Mitarbeitergespraech &g : m_gespraeche)
            if (g.id == id)
                return g;
    return std::nullopt;
}

QList<Zielvereinbarung> MitarbeitergespraechStore::ziele(const QString &gespraechId) const
{
    QList<Zielvereinbarung> r;
    if (!darfSehen())
        return r;
    for (const Zielvereinbarung &z : m_ziele)
        if (z.gespraechId == gespraechId)
            r.append(z);
    std::stable_sort(r.begin(), r.end(), [](const auto &a, const auto &b) {
        return a.erstelltAm < b.erstelltAm;
    });
    return r;
}

void MitarbeitergespraechStore::pruefe() const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    // a row without a company key would never be loaded again
    if (m_schluessel.isEmpty())
        throw Fehler(u"Mitarbeitergespräche gibt es nur in einer Firma."_s);
    if (!darfSehen())
        throw Fehler(u"Keine Berechtigung: Mitarbeitergespräche führt nur die "
                     u"Personalabteilung."_s);
}

Mitarbeitergespraech *MitarbeitergespraechStore::gespeichert(const QString &id)
{
    for (Mitarbeitergespraech &g : m_gespraeche)
        if (g.id == id)
            return &g;
    return nullptr;
}

Mitarbeitergespraech MitarbeitergespraechStore::hinzufuegen(int slotNr,
                                                            const QDateTime &datum,
                                                            GespraechsTyp typ,
                                                            const QString &mitarbeiterEmail)
{
    pruefe();
    const QString ich = m_kreis.email().trimmed();
    const Mitarbeitergespraech g = gespraech::neu(datum.toTimeZone(m_zone),
                                                  ich.isEmpty() ? u"Admin"_s : ich,
                                                  m_schluessel,
                                                  mitarbeiterEmail,
                                                  slotNr,
                                                  typ,
                                                  jetzt());
    m_db.schreibeZeile(u"mitarbeiter_gespraeche"_s, gespraech::alsZeile(g));
    m_gespraechSync.unawaitedPush(g, m_schluessel);
    m_gespraeche.append(g);
    emit geaendert();
    return g;
}

void MitarbeitergespraechStore::aktualisieren(const Mitarbeitergespraech &neu)
{
    pruefe();
    Mitarbeitergespraech *alt = gespeichert(neu.id);
    if (!alt)
        return;
    Mitarbeitergespraech g = *alt;
    g.inhalt = neu.inhalt;
    if (neu.naechsteRunde)
        g.naechsteRunde = neu.naechsteRunde;
    g.fuerMitarbeiterSichtbar = neu.fuerMitarbeiterSichtbar;
    g.geaendertAm = jetzt();
    // in place: the talk's goals hang on its row with a cascading delete
    m_db.schreibeZeile(u"mitarbeiter_gespraeche"_s, gespraech::alsZeile(g));
    m_gespraechSync.unawaitedPush(g, m_schluessel);
    *alt = g;
    emit geaendert();
}

void MitarbeitergespraechStore::entfernen(const QString &id)
{
    pruefe();
    if (!gespeichert(id))
        return;
    QStringList zielIds;
    // Personal data is erased where it was mirrored, not only here; the goals' reminders go
    // in the talk's transaction.
    m_gespraechAbgleich.entferne(id, m_schluessel, m_uhr.jetzt(), [&] {
        for (const QVariantMap &z :
             m_db.abfrage(u"SELECT id FROM mitarbeiter_ziele WHERE gespraech_id = ?"_s, {id}))
            zielIds << z.value(u"id"_s).toString();
        m_db.ausfuehren(u"DELETE FROM mitarbeiter_ziele WHERE gespraech_id = ?"_s, {id});
        m_db.ausfuehren(u"DELETE FROM mitarbeiter_gespraeche WHERE id = ?"_s, {id});
        for (const QString &zielId : std::as_const(zielIds))
            m_db.merkeGrabstein(u"ziele"_s, zielId, m_uhr.jetzt());
    });
    for (const QString &zielId : std::as_const(zielIds))
        (void)m_zielSync.loesche(zielId, m_schluessel);
    m_gespraeche.removeIf([&id](const Mitarbeitergespraech &g) { return g.id == id; });
    m_ziele.removeIf([&id](const Zielvereinbarung &z) { return z.gespraechId == id; });
    emit geaendert();
}

Zielvereinbarung
MitarbeitergespraechStore::zielHinzufuegen(const QString &gespraechId,
                                           const QString &titel,
                                           const QString &beschreibung,
                                           const std::optional<QDateTime> &faelligkeit)
{
    pruefe();
    if (!gespeichert(gespraechId))
        throw Fehler(u"Das Gespräch gibt es nicht mehr."_s);
    if (titel.trimmed().isEmpty())
        throw Fehler(u"Ein Ziel braucht einen Titel."_s);
    const Zielvereinbarung z =
        ziel::neu(beschreibung.trimmed(),
                  faelligkeit ? faelligkeit->toTimeZone(m_zone) : faelligkeit,
                  gespraechId,
                  titel.trimmed(),
                  jetzt());
    m_db.schreibeZeile(u"mitarbeiter_ziele"_s, ziel::alsZeile(z));
    m_zielSync.unawaitedPush(z, m_schluessel);
    m_ziele.append(z);
    emit geaendert();
    return z;
}

void MitarbeitergespraechStore::zielStatusSetzen(const QString &zielId, ZielStatus status)
{
    pruefe();
    for (Zielvereinbarung &z : m_ziele) {
        if (z.id != zielId)
            continue;
        Zielvereinbarung neu = z;
        neu.status = status;
        neu.geaendertAm = jetzt();
        m_db.schreibeZeile(u"mitarbeiter_ziele"_s, ziel::alsZeile(neu));
        m_zielSync.unawaitedPush(neu, m_schluessel);
        z = neu;
        emit geaendert();
        return;
    }
}

void MitarbeitergespraechStore::zielEntfernen(const QString &zielId)
{
    pruefe();
    if (std::none_of(m_ziele.cbegin(), m_ziele.cend(), [&zielId](const Zielvereinbarung &z) {
            return z.id == zielId;
        }))
        return;
    m_zielAbgleich.entferne(zielId, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM mitarbeiter_ziele WHERE id = ?"_s, {zielId});
    });
    m_ziele.removeIf([&zielId](const Zielvereinbarung &z) { return z.id == zielId; });
    emit geaendert();
}
