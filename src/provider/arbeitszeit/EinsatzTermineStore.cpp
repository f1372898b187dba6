#include "provider/arbeitszeit/EinsatzTermineStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>
#include <optional>
#include <utility>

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
    arbeitszeitform::pflichtZeiten(z,
                                   zone,
                                   {{u"beginn_iso"_s, &t.beginn},
                                    {u"ende_iso"_s, &t.ende},
                                    {u"erstellt_iso"_s, &t.erstelltAm},
                                    {u"geaendert_iso"_s, &t.geaendertAm}},
                                   u"Termin"_s,
                                   t.id);
    return t;
}

// the cloud's fields and the row's columns they are read into
const personalart::Feld kopieFelder[] = {
    {"id", u"id"_s},
    {"lizenzSchluessel", u"lizenz_schluessel"_s},
    {"titel", u"titel"_s},
    {"ortText", u"ort_text"_s},
    {"beginn", u"beginn_iso"_s},
    {"ende", u"ende_iso"_s},
    {"ganztaegig", u"ganztaegig"_s},
    {"projektId", u"projekt_id"_s},
    {"projektName", u"projekt_name"_s},
    {"kundeId", u"kunde_id"_s},
    {"kundeName", u"kunde_name"_s},
    {"aufgabenText", u"aufgaben_text"_s},
    {"status", u"status"_s},
    {"farbeHex", u"farbe_hex"_s},
    {"erstelltVonUid", u"erstellt_von_uid"_s},
    {"notiz", u"notiz"_s},
    {"erstelltAm", u"erstellt_iso"_s},
    {"geaendertAm", u"geaendert_iso"_s},
};

std::optional<EinsatzTermin> ausKopie(const Dokument &d, const QTimeZone &zone)
{
    const json::Json j = cloud::zuJson(d.daten);
    return personalart::ausKopie<EinsatzTermin>(d, kopieFelder, [&](QVariantMap z) {
        // the two lists stand in the cloud as arrays, in the row as their JSON text
        for (const auto &[feld, spalte] :
             {std::pair {"slotIds", u"slot_ids_json"_s}, std::pair {"todoIds", u"todo_ids_json"_s}})
            if (const auto it = j.find(feld); it != j.end() && it->is_array())
                z.insert(spalte, json::text(it->dump()));
        return ausZeile(z, zone);
    });
}

QVariantMap alsZeile(const EinsatzTermin &t)
{
    return {{u"id"_s, t.id},
            {u"lizenz_schluessel"_s, alsText(t.lizenzSchluessel)},
            {u"titel"_s, alsText(t.titel)},
            {u"ort_text"_s, alsText(t.ortText)},
            {u"beginn_iso"_s, arbeitszeitform::zeitText(t.beginn)},
            {u"ende_iso"_s, arbeitszeitform::zeitText(t.ende)},
            {u"ganztaegig"_s, t.ganztaegig ? 1 : 0},
            {u"slot_ids_json"_s, einsatz::slotIdsJson(t.slotIds)},
            {u"projekt_id"_s, textOderNull(t.projektId)},
            {u"projekt_name"_s, alsText(t.projektName)},
            {u"kunde_id"_s, textOderNull(t.kundeId)},
            {u"kunde_name"_s, alsText(t.kundeName)},
            {u"todo_ids_json"_s, einsatz::todoIdsJson(t.todoIds)},
            {u"aufgaben_text"_s, alsText(t.aufgabenText)},
            {u"status"_s, einsatz::name(t.status)},
            {u"farbe_hex"_s, alsText(t.farbeHex)},
            {u"erstellt_von_uid"_s, alsText(t.erstelltVonUid)},
            {u"notiz"_s, alsText(t.notiz)},
            {u"sync_status"_s, t.synced ? u"synced"_s : u"pending"_s},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(t.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(t.geaendertAm)}};
}

// The mirror's copy: the row's fields under their cloud names, the two lists as arrays, no sync
// marker. A removed project is written as null: the mirror merges, and a key left out would
// keep the old project there.
json::Json cloudForm(const EinsatzTermin &t)
{
    json::Json j = personalart::kopieAusZeile(alsZeile(t), kopieFelder);
    j["ganztaegig"] = t.ganztaegig;
    json::Json nummern = json::Json::array();
    for (int s : t.slotIds)
        nummern.push_back(s);
    j["slotIds"] = nummern;
    json::Json todos = json::Json::array();
    for (const QString &id : t.todoIds)
        todos.push_back(json::utf8(id));
    j["todoIds"] = todos;
    if (!t.projektId)
        j["projektId"] = nullptr;
    return j;
}

PersonalArt<EinsatzTermin> terminArt()
{
    return {.art = u"einsatz_termine"_s,
            .tabelle = u"einsatz_termine"_s,
            .eigeneSpalte = u"erstellt_von_uid"_s,
            .ordnung = u"beginn_iso"_s,
            .ausZeile = &ausZeile,
            .alsZeile = &alsZeile,
            .cloudForm = &cloudForm,
            .ausKopie = &ausKopie,
            .recht =
                [](const Mitarbeiterkreis &kreis) {
                    return kreis.darf(Modul::personalEinsatzplan, Recht::anlegen);
                },
            // the fitters an appointment sends read the company's plan: it reaches them
            .abgleichRecht =
                [](const Mitarbeiterkreis &kreis) {
                    return kreis.darf(Modul::personalEinsatzplan, Recht::ansehen);
                },
            .abgleich = PersonalAbgleich::grabsteinSiegt,
            .nurInFirma = false,
            .ohneRecht =
                u"Keine Berechtigung: Termine plant nur, wer im Einsatzplan anlegen darf."_s,
            .vorher = [](const EinsatzTermin &a,
                         const EinsatzTermin &b) { return a.beginn < b.beginn; }};
}

QString titelOder(const QString &titel)
{
    const QString t = titel.trimmed();
    return t.isEmpty() ? u"Termin"_s : t;
}

// What the planner sets, from a new appointment's input or a changed appointment alike; a
// project's name stays only with its project.
template <typename Geplant> void uebernimmGeplantes(EinsatzTermin &t, const Geplant &q)
{
    t.titel = titelOder(q.titel);
    t.ortText = q.ortText;
    t.beginn = q.beginn;
    t.ende = q.ende;
    t.ganztaegig = q.ganztaegig;
    t.slotIds = q.slotIds;
    t.projektId = q.projektId;
    t.projektName = q.projektId ? q.projektName : QString();
    t.aufgabenText = q.aufgabenText;
    t.notiz = q.notiz;
}

} // namespace terminstore

EinsatzTermineStore::EinsatzTermineStore(const PersonalGrundlage &grundlage, QObject *parent)
    : PersonalStore(terminstore::terminArt(), grundlage, parent)
{
    beginne();
}

QList<EinsatzTermin> EinsatzTermineStore::imZeitraum(const TerminZeitraum &zeitraum) const
{
    QList<EinsatzTermin> r;
    for (const EinsatzTermin &t : m_alle)
        if (t.status != TerminStatus::abgesagt && t.ueberlappt(zeitraum.von, zeitraum.bis))
            r.append(t);
    return r;
}

QList<EinsatzTermin> EinsatzTermineStore::fuerSlot(int slotNr) const
{
    QList<EinsatzTermin> r;
    for (const EinsatzTermin &t : m_alle)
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
    return darfAlle();
}

std::optional<int> EinsatzTermineStore::eigenerSlot() const
{
    const auto eintrag = m_kreis.eigenerEintrag();
    return eintrag ? std::optional<int>(eintrag->slotNr) : std::nullopt;
}

void EinsatzTermineStore::pruefePlanen() const
{
    (void)pruefeAngemeldet();
    if (!darfPlanen())
        throw Fehler(m_art.ohneRecht);
}

EinsatzTermin EinsatzTermineStore::anlegen(const Eingabe &e)
{
    pruefePlanen();
    const QDateTime jetzt = this->jetzt();
    EinsatzTermin t;
    t.id = ids::uuid();
    t.lizenzSchluessel = m_schluessel;
    terminstore::uebernimmGeplantes(t, e);
    t.erstelltVonUid = m_kreis.uid();
    t.erstelltAm = jetzt;
    t.geaendertAm = jetzt;
    return fuegeHinzu(t);
}

void EinsatzTermineStore::aktualisieren(const EinsatzTermin &termin)
{
    pruefePlanen();
    EinsatzTermin *alt = finde(termin.id);
    if (!alt)
        return;
    EinsatzTermin neu = *alt;
    terminstore::uebernimmGeplantes(neu, termin);
    neu.status = termin.status;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void EinsatzTermineStore::loeschen(const QString &id)
{
    pruefePlanen();
    entferneSatz(id, m_schluessel);
}

void EinsatzTermineStore::bestaetigen(const QString &id)
{
    if (m_kreis.uid().isEmpty())
        throw Fehler(u"Nicht angemeldet."_s);
    const EinsatzTermin *it = finde(id);
    if (!it || it->status != TerminStatus::geplant)
        return;
    const std::optional<int> slot = eigenerSlot();
    if (!darfPlanen() && !(slot && it->betrifftSlot(*slot)))
        throw Fehler(u"Bestätigen kann nur, wer dem Termin zugewiesen ist."_s);
    EinsatzTermin neu = *it;
    neu.status = TerminStatus::bestaetigt;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}
