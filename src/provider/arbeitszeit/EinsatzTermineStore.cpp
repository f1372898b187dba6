#include "provider/arbeitszeit/EinsatzTermineStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace terminstore {

using personaldb::alsText;
using personaldb::optionalSpalte;
using personaldb::textOderNull;
using personaldb::textSpalte;

// A row whose own times do not read fails the load: it is not shown with invented ones.
EinsatzTermin ausZeile(const QVariantMap &z, const QTimeZone &zone)
{
    EinsatzTermin t;
    t.id = textSpalte(z, u"id"_s);
    t.lizenzSchluessel = textSpalte(z, u"lizenz_schluessel"_s);
    t.titel = textSpalte(z, u"titel"_s);
    t.ortText = textSpalte(z, u"ort_text"_s);
    t.ganztaegig = z.value(u"ganztaegig"_s).toLongLong() == 1;
    t.slotIds = einsatz::slotIdsAus(textSpalte(z, u"slot_ids_json"_s));
    t.projektId = optionalSpalte(z, u"projekt_id"_s);
    t.projektName = textSpalte(z, u"projekt_name"_s);
    t.kundeId = optionalSpalte(z, u"kunde_id"_s);
    t.kundeName = textSpalte(z, u"kunde_name"_s);
    t.todoIds = einsatz::todoIdsAus(textSpalte(z, u"todo_ids_json"_s));
    t.aufgabenText = textSpalte(z, u"aufgaben_text"_s);
    t.status = einsatz::statusVon(textSpalte(z, u"status"_s));
    t.farbeHex = textSpalte(z, u"farbe_hex"_s);
    t.erstelltVonUid = textSpalte(z, u"erstellt_von_uid"_s);
    t.notiz = textSpalte(z, u"notiz"_s);
    t.synced = textSpalte(z, u"sync_status"_s) == u"synced"_s;
    const auto beginn = arbeitszeitform::liesZeit(textSpalte(z, u"beginn_iso"_s), zone);
    const auto ende = arbeitszeitform::liesZeit(textSpalte(z, u"ende_iso"_s), zone);
    const auto erstellt = arbeitszeitform::liesZeit(textSpalte(z, u"erstellt_iso"_s), zone);
    const auto geaendert = arbeitszeitform::liesZeit(textSpalte(z, u"geaendert_iso"_s), zone);
    if (t.id.isEmpty() || !beginn || !ende || !erstellt || !geaendert)
        throw Fehler(u"Termin "_s + t.id + u" hat keine lesbare Zeit."_s);
    t.beginn = *beginn;
    t.ende = *ende;
    t.erstelltAm = *erstellt;
    t.geaendertAm = *geaendert;
    return t;
}

// The mirror's copy: keys in a fixed order, no sync marker. A removed project is written as
// null: the mirror merges, and a key left out would keep the old project there.
json::Json cloudForm(const EinsatzTermin &t)
{
    json::Json nummern = json::Json::array();
    for (int s : t.slotIds)
        nummern.push_back(s);
    json::Json todos = json::Json::array();
    for (const QString &id : t.todoIds)
        todos.push_back(json::utf8(id));
    json::Json j = {{"id", json::utf8(t.id)},
                    {"lizenzSchluessel", json::utf8(t.lizenzSchluessel)},
                    {"titel", json::utf8(t.titel)},
                    {"ortText", json::utf8(t.ortText)},
                    {"beginn", json::utf8(arbeitszeitform::zeitText(t.beginn))},
                    {"ende", json::utf8(arbeitszeitform::zeitText(t.ende))},
                    {"ganztaegig", t.ganztaegig},
                    {"slotIds", nummern}};
    j["projektId"] = t.projektId ? json::Json(json::utf8(*t.projektId)) : json::Json(nullptr);
    j["projektName"] = json::utf8(t.projektName);
    if (t.kundeId)
        j["kundeId"] = json::utf8(*t.kundeId);
    j["kundeName"] = json::utf8(t.kundeName);
    j["todoIds"] = todos;
    j["aufgabenText"] = json::utf8(t.aufgabenText);
    j["status"] = json::utf8(einsatz::name(t.status));
    j["farbeHex"] = json::utf8(t.farbeHex);
    j["erstelltVonUid"] = json::utf8(t.erstelltVonUid);
    j["notiz"] = json::utf8(t.notiz);
    j["erstelltAm"] = json::utf8(arbeitszeitform::zeitText(t.erstelltAm));
    j["geaendertAm"] = json::utf8(arbeitszeitform::zeitText(t.geaendertAm));
    return j;
}

QString titelOder(const QString &titel)
{
    const QString t = titel.trimmed();
    return t.isEmpty() ? u"Termin"_s : t;
}

} // namespace terminstore

EinsatzTermineStore::EinsatzTermineStore(Datenbank &db,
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
             u"einsatz_termine"_s,
             &terminstore::cloudForm,
             [](const EinsatzTermin &t) { return t.id; })
{
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
        if (m_kreis.uid() != m_uid || m_kreis.lizenzSchluessel() != m_schluessel)
            laden();
        else
            emit geaendert();
    });
    laden();
}

EinsatzTermineStore::~EinsatzTermineStore() = default;

void EinsatzTermineStore::laden()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_liste.clear();
    m_ladeFehler.reset();
    // a file nobody used is not made to find it empty
    if (!m_uid.isEmpty() && m_db.offen()) {
        m_ladeFehler = personaldb::sichtbareLesen(
            m_liste,
            m_db,
            u"einsatz_termine"_s,
            u"erstellt_von_uid"_s,
            m_uid,
            m_schluessel,
            u"beginn_iso"_s,
            [this](const QVariantMap &z) { return terminstore::ausZeile(z, m_zone); });
    }
    m_liste.removeIf([this](const EinsatzTermin &t) {
        if (!m_geloescht.contains(t.id))
            return false;
        (void)m_sync.loesche(t.id, t.lizenzSchluessel);
        return true;
    });
    sortiere();
    emit geaendert();
}

void EinsatzTermineStore::sortiere()
{
    std::stable_sort(m_liste.begin(), m_liste.end(), [](const auto &a, const auto &b) {
        return a.beginn < b.beginn;
    });
}

QDateTime EinsatzTermineStore::jetzt() const
{
    return m_uhr.jetzt().toTimeZone(m_zone);
}

QList<EinsatzTermin> EinsatzTermineStore::imZeitraum(const TerminZeitraum &zeitraum) const
{
    QList<EinsatzTermin> r;
    for (const EinsatzTermin &t : m_liste)
        if (t.status != TerminStatus::abgesagt && t.ueberlappt(zeitraum.von, zeitraum.bis))
            r.append(t);
    return r;
}

QList<EinsatzTermin> EinsatzTermineStore::fuerSlot(int slotNr) const
{
    QList<EinsatzTermin> r;
    for (const EinsatzTermin &t : m_liste)
        if (t.status != TerminStatus::abgesagt && t.betrifftSlot(slotNr))
            r.append(t);
    return r;
}

QList<EinsatzTermin> EinsatzTermineStore::heuteFuerSlot(int slotNr) const
{
    const QDate heute = jetzt().date();
    QList<EinsatzTermin> r;
    for (const EinsatzTermin &t : fuerSlot(slotNr))
        if (t.betrifftTag(heute, m_zone))
            r.append(t);
    return r;
}

bool EinsatzTermineStore::darfPlanen() const
{
    return !m_kreis.uid().isEmpty() && m_kreis.darf(Modul::personalEinsatzplan, Recht::anlegen);
}

std::optional<int> EinsatzTermineStore::eigenerSlot() const
{
    const auto eintrag = m_kreis.eigenerEintrag();
    return eintrag ? std::optional<int>(eintrag->slotNr) : std::nullopt;
}

void EinsatzTermineStore::pruefePlanen() const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    if (!darfPlanen())
        throw Fehler(u"Keine Berechtigung: Termine plant nur, wer im Einsatzplan anlegen darf."_s);
}

EinsatzTermin EinsatzTermineStore::anlegen(const Eingabe &e)
{
    pruefePlanen();
    const QDateTime jetzt = this->jetzt();
    EinsatzTermin t;
    t.id = ids::uuid();
    t.lizenzSchluessel = m_schluessel;
    t.titel = terminstore::titelOder(e.titel);
    t.ortText = e.ortText;
    t.beginn = e.beginn;
    t.ende = e.ende;
    t.ganztaegig = e.ganztaegig;
    t.slotIds = e.slotIds;
    t.projektId = e.projektId;
    t.projektName = e.projektId ? e.projektName : QString();
    t.aufgabenText = e.aufgabenText;
    t.erstelltVonUid = m_kreis.uid();
    t.notiz = e.notiz;
    t.erstelltAm = jetzt;
    t.geaendertAm = jetzt;
    schreibe(t);
    m_liste.append(t);
    sortiere();
    emit geaendert();
    return t;
}

void EinsatzTermineStore::aktualisieren(const EinsatzTermin &termin)
{
    pruefePlanen();
    auto alt = std::find_if(m_liste.begin(), m_liste.end(), [&termin](const EinsatzTermin &t) {
        return t.id == termin.id;
    });
    if (alt == m_liste.end())
        return;
    EinsatzTermin neu = *alt;
    neu.titel = terminstore::titelOder(termin.titel);
    neu.ortText = termin.ortText;
    neu.beginn = termin.beginn;
    neu.ende = termin.ende;
    neu.ganztaegig = termin.ganztaegig;
    neu.slotIds = termin.slotIds;
    neu.projektId = termin.projektId;
    neu.projektName = termin.projektId ? termin.projektName : QString();
    neu.aufgabenText = termin.aufgabenText;
    neu.status = termin.status;
    neu.notiz = termin.notiz;
    neu.geaendertAm = jetzt();
    schreibe(neu);
    *alt = neu;
    sortiere();
    emit geaendert();
}

void EinsatzTermineStore::loeschen(const QString &id)
{
    pruefePlanen();
    m_geloescht.insert(id);
    m_db.ausfuehren(u"DELETE FROM einsatz_termine WHERE id = ?"_s, {id});
    (void)m_sync.loesche(id, m_schluessel);
    m_liste.removeIf([&id](const EinsatzTermin &t) { return t.id == id; });
    emit geaendert();
}

void EinsatzTermineStore::bestaetigen(const QString &id)
{
    if (m_kreis.uid().isEmpty())
        throw Fehler(u"Nicht angemeldet."_s);
    auto it = std::find_if(
        m_liste.begin(), m_liste.end(), [&id](const EinsatzTermin &t) { return t.id == id; });
    if (it == m_liste.end() || it->status != TerminStatus::geplant)
        return;
    const std::optional<int> slot = eigenerSlot();
    if (!darfPlanen() && !(slot && it->betrifftSlot(*slot)))
        throw Fehler(u"Bestätigen kann nur, wer dem Termin zugewiesen ist."_s);
    EinsatzTermin neu = *it;
    neu.status = TerminStatus::bestaetigt;
    neu.geaendertAm = jetzt();
    schreibe(neu);
    *it = neu;
    emit geaendert();
}

void EinsatzTermineStore::schreibe(const EinsatzTermin &t)
{
    using terminstore::alsText;
    m_db.ausfuehren(
        u"INSERT OR REPLACE INTO einsatz_termine (id, lizenz_schluessel, titel, ort_text, "
        "beginn_iso, ende_iso, ganztaegig, slot_ids_json, projekt_id, projekt_name, kunde_id, "
        "kunde_name, todo_ids_json, aufgaben_text, status, farbe_hex, erstellt_von_uid, notiz, "
        "sync_status, erstellt_iso, geaendert_iso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {t.id,
         alsText(t.lizenzSchluessel),
         alsText(t.titel),
         alsText(t.ortText),
         arbeitszeitform::zeitText(t.beginn),
         arbeitszeitform::zeitText(t.ende),
         t.ganztaegig ? 1 : 0,
         einsatz::slotIdsJson(t.slotIds),
         terminstore::textOderNull(t.projektId),
         alsText(t.projektName),
         terminstore::textOderNull(t.kundeId),
         alsText(t.kundeName),
         einsatz::todoIdsJson(t.todoIds),
         alsText(t.aufgabenText),
         einsatz::name(t.status),
         alsText(t.farbeHex),
         alsText(t.erstelltVonUid),
         alsText(t.notiz),
         t.synced ? u"synced"_s : u"pending"_s,
         arbeitszeitform::zeitText(t.erstelltAm),
         arbeitszeitform::zeitText(t.geaendertAm)});
    m_sync.unawaitedPush(t, t.lizenzSchluessel);
}
