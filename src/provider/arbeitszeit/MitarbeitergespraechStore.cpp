/*
 * Keeps a company's appraisal talks together with the goals agreed in them. Talks run through the
 * inherited frame: a method builds or changes a record and hands it to fuegeHinzu, ersetze or
 * entferneSatz. Goals have their own table, cloud sync and list m_ziele, so the goal methods write
 * the file and the cloud first and the list last. The overrides liesWeitere, weitereAnfragen and
 * nimmWeitereAuf bring the goals into the frame's loading and cloud rounds. Each changing method
 * calls pruefe before it touches anything, and reading without darfSehen yields nothing.
 */
#include "provider/arbeitszeit/MitarbeitergespraechStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/arbeitszeit/PersonalFelder.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// Binds each member to its column. The strings name stored columns, so a member can be renamed
// freely, but a changed string no longer finds the values in existing rows.
PersonalArt<Mitarbeitergespraech> personalArt(std::type_identity<Mitarbeitergespraech>)
{
    using namespace personalfeld;
    using G = Mitarbeitergespraech;
    // The row is written in place, every column at once (the frame's `alsZeile`): a talk's
    // goals hang on it with a cascading delete. Only 1 releases the talk to the employee.
    return akte<G>({.art = u"gespraeche"_s,
                    .tabelle = u"mitarbeiter_gespraeche"_s,
                    .ohneFirma = u"Mitarbeitergespräche gibt es nur in einer Firma."_s,
                    .ohneRecht = u"Keine Berechtigung: Mitarbeitergespräche führt nur die "
                                 u"Personalabteilung."_s},
                   u"Gespräch"_s,
                   {aufzaehlung(&G::typ, u"typ"_s, nullptr, &gespraech::name, &gespraech::typVon),
                    pflichtZeit(&G::datum, u"datum_iso"_s),
                    text(&G::gefuehrtVon, u"gefuehrt_von"_s),
                    text(&G::inhalt, u"inhalt"_s),
                    zeit(&G::naechsteRunde, u"naechste_runde_iso"_s),
                    schalter(&G::fuerMitarbeiterSichtbar, u"fuer_mitarbeiter_sichtbar"_s)});
}

// The members are built in the order the header declares them: m_zielAbgleich is handed
// m_zielSync, so m_zielSync has to stay declared before it. The lambdas capture this and use
// m_zone and m_db of the base, which is complete by then.
MitarbeitergespraechStore::MitarbeitergespraechStore(const PersonalGrundlage &grundlage,
                                                     QObject *parent)
    : PersonalStore(personalArt(std::type_identity<Mitarbeitergespraech>()), grundlage, parent)
    , m_zielSync(grundlage.dokumente,
                 grundlage.anmeldung,
                 u"ziele"_s,
                 &ziel::cloudForm,
                 [](const Zielvereinbarung &z) { return z.id; })
    , m_zielAbgleich(
          grundlage.db,
          m_zielSync,
          u"mitarbeiter_ziele"_s,
          [this](const QVariantMap &z) { return ziel::ausZeile(z, m_zone); },
          [this](const Zielvereinbarung &z) {
              m_db.schreibeZeile(u"mitarbeiter_ziele"_s, ziel::alsZeile(z));
          })
{
    // Called from this body and not from the base constructor, because only here do the goal
    // members exist and virtual calls reach this class's overrides.
    beginne();
}

// Appends without clearing; leereWeitere is what empties m_ziele, so a second read without it
// would hold each goal twice.
void MitarbeitergespraechStore::liesWeitere()
{
    // only the goals of this company's talks
    for (const QVariantMap &z : m_db.abfrage(
             u"SELECT z.* FROM mitarbeiter_ziele z JOIN mitarbeiter_gespraeche g "
             "ON g.id = z.gespraech_id WHERE g.lizenz_schluessel = ? ORDER BY z.erstellt_iso"_s,
             {m_schluessel}))
        m_ziele.append(ziel::ausZeile(z, m_zone));
}

QList<QFuture<QList<Dokument>>>
MitarbeitergespraechStore::weitereAnfragen(const QString &schluessel)
{
    return m_zielAbgleich.anfragen(schluessel);
}

// Takes the cloud's answer for the goals. Only staende[0] is read, so the list must hold at least
// one state, the one belonging to the goal query of weitereAnfragen.
bool MitarbeitergespraechStore::nimmWeitereAuf(const QString &schluessel,
                                               const QList<HrWolkenstand> &staende)
{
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
    // Works on a copy, so m_ziele itself is not changed by this filter. The same test is passed on
    // to nimmAuf for the goals that come from the cloud.
    ziele.removeIf([&talkHier](const Zielvereinbarung &z) { return !talkHier(z); });
    return m_zielAbgleich.nimmAuf(schluessel, staende[0], ziele, talkHier);
}

QList<Mitarbeitergespraech> MitarbeitergespraechStore::liste(int slotNr) const
{
    return derAkte(
        slotNr, darfSehen(), [](const auto &a, const auto &b) { return a.datum > b.datum; });
}

// An unknown id and a missing right give the same empty answer, so a caller cannot tell them
// apart.
std::optional<Mitarbeitergespraech> MitarbeitergespraechStore::gespraech(const QString &id) const
{
    if (darfSehen())
        for (const Mitarbeitergespraech &g : m_alle)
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
    // The sort is stable: goals created at the same moment keep their order in m_ziele.
    std::stable_sort(r.begin(), r.end(), [](const auto &a, const auto &b) {
        return a.erstelltAm < b.erstelltAm;
    });
    return r;
}

Mitarbeitergespraech MitarbeitergespraechStore::hinzufuegen(int slotNr,
                                                            const QDateTime &datum,
                                                            GespraechsTyp typ,
                                                            const QString &mitarbeiterEmail)
{
    pruefe();
    // An address of blanks only counts as none, so such a talk is recorded by "Admin". The date is
    // moved into the store's zone, which keeps the moment but may change the calendar day.
    const QString ich = m_kreis.email().trimmed();
    const Mitarbeitergespraech g = gespraech::neu(datum.toTimeZone(m_zone),
                                                  ich.isEmpty() ? u"Admin"_s : ich,
                                                  m_schluessel,
                                                  mitarbeiterEmail,
                                                  slotNr,
                                                  typ,
                                                  jetzt());
    return fuegeHinzu(g);
}

// Starts from a copy of the stored talk and takes over just the editable fields, so a stale or
// altered `neu` cannot change the member, type, date or author. An id that is no longer here is
// ignored silently.
void MitarbeitergespraechStore::aktualisieren(const Mitarbeitergespraech &neu)
{
    pruefe();
    Mitarbeitergespraech *alt = finde(neu.id);
    if (!alt)
        return;
    Mitarbeitergespraech g = *alt;
    g.inhalt = neu.inhalt;
    // An empty follow-up date means "leave it": with 1 March stored and none given, 1 March stays.
    if (neu.naechsteRunde)
        g.naechsteRunde = neu.naechsteRunde;
    g.fuerMitarbeiterSichtbar = neu.fuerMitarbeiterSichtbar;
    g.geaendertAm = jetzt();
    ersetze(g);
}

// Two steps are handed to entferneSatz: the first changes the file, the second the cloud and the
// list in memory. They share zielIds by reference, so the second depends on the first having run.
void MitarbeitergespraechStore::entfernen(const QString &id)
{
    pruefe();
    if (!finde(id))
        return;
    QStringList zielIds;
    // the goals' reminders go in the talk's transaction
    entferneSatz(
        id,
        m_schluessel,
        [&] {
            // The ids have to be collected before the delete below, since afterwards the query
            // would find no rows and the goals would get no tombstones.
            for (const QVariantMap &z :
                 m_db.abfrage(u"SELECT id FROM mitarbeiter_ziele WHERE gespraech_id = ?"_s, {id}))
                zielIds << z.value(u"id"_s).toString();
            m_db.ausfuehren(u"DELETE FROM mitarbeiter_ziele WHERE gespraech_id = ?"_s, {id});
            for (const QString &zielId : std::as_const(zielIds))
                m_db.merkeGrabstein(u"ziele"_s, zielId, m_uhr.jetzt());
        },
        [&] {
            for (const QString &zielId : std::as_const(zielIds))
                (void)m_zielSync.loesche(zielId, m_schluessel);
            m_ziele.removeIf([&id](const Zielvereinbarung &z) { return z.gespraechId == id; });
        });
}

Zielvereinbarung
MitarbeitergespraechStore::zielHinzufuegen(const QString &gespraechId,
                                           const QString &titel,
                                           const QString &beschreibung,
                                           const std::optional<QDateTime> &faelligkeit)
{
    // The talk must exist because the goal's row refers to it. Both refusals come before the first
    // write, so a refused goal leaves nothing behind.
    pruefe();
    if (!finde(gespraechId))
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
        // The change is made on a copy and reaches the list only after the row is written; if the
        // write throws, the list still shows the old status.
        Zielvereinbarung neu = z;
        neu.status = status;
        neu.geaendertAm = jetzt();
        m_db.schreibeZeile(u"mitarbeiter_ziele"_s, ziel::alsZeile(neu));
        m_zielSync.unawaitedPush(neu, m_schluessel);
        z = neu;
        // Returning straight after the signal matters: a listener may cause m_ziele to change,
        // which would invalidate the loop's iterator and `z`.
        emit geaendert();
        return;
    }
}

void MitarbeitergespraechStore::zielEntfernen(const QString &zielId)
{
    pruefe();
    // An unknown goal ends here, without a deletion being recorded and without a signal.
    if (std::none_of(m_ziele.cbegin(), m_ziele.cend(), [&zielId](const Zielvereinbarung &z) {
            return z.id == zielId;
        }))
        return;
    // The row's delete is passed in as a step, so entferne receives it together with the id,
    // company and time of the removal. The list follows only once that call has returned.
    m_zielAbgleich.entferne(zielId, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM mitarbeiter_ziele WHERE id = ?"_s, {zielId});
    });
    m_ziele.removeIf([&zielId](const Zielvereinbarung &z) { return z.id == zielId; });
    emit geaendert();
}
