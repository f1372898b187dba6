#include "provider/arbeitszeit/EinsatzTermineStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalFelder.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace terminstore {

using personalfeld::aufzaehlung;
using personalfeld::liste;
using personalfeld::optionalerText;
using personalfeld::pflichtZeit;
using personalfeld::text;
using E = EinsatzTermin;

// the two lists stand in the row as their JSON text, in the cloud as arrays (`cloudForm`)
const personalfeld::Tabelle<E> &felder()
{
    static const personalfeld::Tabelle<E> f {
        u"Termin"_s,
        {{personalfeld::id<E>(),
          text(&E::lizenzSchluessel, u"lizenz_schluessel"_s, "lizenzSchluessel"),
          text(&E::titel, u"titel"_s, "titel"),
          text(&E::ortText, u"ort_text"_s, "ortText"),
          pflichtZeit(&E::beginn, u"beginn_iso"_s, "beginn"),
          pflichtZeit(&E::ende, u"ende_iso"_s, "ende"),
          personalfeld::schalter(&E::ganztaegig, u"ganztaegig"_s, "ganztaegig"),
          liste(&E::slotIds, u"slot_ids_json"_s, &einsatz::slotIdsJson, &einsatz::slotIdsAus),
          optionalerText(&E::projektId, u"projekt_id"_s, "projektId"),
          text(&E::projektName, u"projekt_name"_s, "projektName"),
          optionalerText(&E::kundeId, u"kunde_id"_s, "kundeId"),
          text(&E::kundeName, u"kunde_name"_s, "kundeName"),
          liste(&E::todoIds, u"todo_ids_json"_s, &einsatz::todoIdsJson, &einsatz::todoIdsAus),
          text(&E::aufgabenText, u"aufgaben_text"_s, "aufgabenText"),
          aufzaehlung(&E::status, u"status"_s, "status", &einsatz::name, &einsatz::statusVon),
          text(&E::farbeHex, u"farbe_hex"_s, "farbeHex"),
          text(&E::erstelltVonUid, u"erstellt_von_uid"_s, "erstelltVonUid"),
          text(&E::notiz, u"notiz"_s, "notiz")},
         personalfeld::stand(&E::erstelltAm, u"erstellt_iso"_s, "erstelltAm")}};
    return f;
}

std::optional<EinsatzTermin> ausKopie(const Dokument &d, const QTimeZone &zone)
{
    const json::Json j = cloud::zuJson(d.daten);
    return personalart::ausKopie<EinsatzTermin>(d, felder().kopieFelder(), [&](QVariantMap z) {
        for (const auto &[feld, spalte] :
             {std::pair {"slotIds", u"slot_ids_json"_s}, std::pair {"todoIds", u"todo_ids_json"_s}})
            if (const auto it = j.find(feld); it != j.end() && it->is_array())
                z.insert(spalte, json::text(it->dump()));
        return felder().lies(z, zone);
    });
}

// The mirror's copy: the row's fields under their cloud names, the two lists as arrays, no sync
// marker. A removed project is written as null: the mirror merges, and a key left out would
// keep the old project there.
json::Json cloudForm(const EinsatzTermin &t)
{
    json::Json j = felder().kopie(t);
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
    return personalfeld::mitFeldern<E>(
        {.art = u"einsatz_termine"_s,
         .tabelle = u"einsatz_termine"_s,
         .eigeneSpalte = u"erstellt_von_uid"_s,
         .ordnung = u"beginn_iso"_s,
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
         .ohneRecht = u"Keine Berechtigung: Termine plant nur, wer im Einsatzplan anlegen darf."_s,
         .vorher = [](const EinsatzTermin &a,
                      const EinsatzTermin &b) { return a.beginn < b.beginn; }},
        felder());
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
    return wo(m_alle, [&zeitraum](const EinsatzTermin &t) {
        return t.status != TerminStatus::abgesagt && t.ueberlappt(zeitraum.von, zeitraum.bis);
    });
}

QList<EinsatzTermin> EinsatzTermineStore::fuerSlot(int slotNr) const
{
    return wo(m_alle, [slotNr](const EinsatzTermin &t) {
        return t.status != TerminStatus::abgesagt && t.betrifftSlot(slotNr);
    });
}

QList<EinsatzTermin> EinsatzTermineStore::heuteFuerSlot(int slotNr) const
{
    return wo(fuerSlot(slotNr),
              [this, tag = heute()](const EinsatzTermin &t) { return t.betrifftTag(tag, m_zone); });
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

EinsatzTermin EinsatzTermineStore::anlegen(const Eingabe &e)
{
    (void)pruefeRecht();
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
    (void)pruefeRecht();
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
    (void)pruefeRecht();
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
