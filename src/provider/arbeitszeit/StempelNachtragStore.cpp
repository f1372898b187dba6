#include "provider/arbeitszeit/StempelNachtragStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/arbeitszeit/Nachtrag.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <QHash>
#include <QPromise>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nachtragstore {

using personaldb::alsText;
using personaldb::textSpalte;
using personaldb::zeitOderNull;

QTimeZone zoneVon(const QString &name, const QTimeZone &ersatz)
{
    const QTimeZone zone(name.toUtf8());
    return zone.isValid() ? zone : ersatz;
}

// A row whose own times do not read fails the load: it is not shown with invented ones.
StempelNachtrag ausZeile(const QVariantMap &z, const QTimeZone &firmenZone)
{
    StempelNachtrag a;
    a.id = textSpalte(z, u"id"_s);
    a.mitarbeiterUid = textSpalte(z, u"mitarbeiter_uid"_s);
    a.mitarbeiterEmail = textSpalte(z, u"mitarbeiter_email"_s);
    a.lizenzSchluessel = textSpalte(z, u"lizenz_schluessel"_s);
    a.datum = textSpalte(z, u"datum"_s);
    a.zeitzone = textSpalte(z, u"zeitzone"_s);
    const QTimeZone zone = zoneVon(a.zeitzone, firmenZone);
    a.phaseTyp = arbeitszeitform::typAus(textSpalte(z, u"phase_typ"_s));
    a.begruendung = textSpalte(z, u"begruendung"_s);
    a.notiz = textSpalte(z, u"notiz"_s);
    a.status = nachtrag::statusVon(textSpalte(z, u"status"_s));
    a.entscheiderUid = textSpalte(z, u"entscheider_uid"_s);
    a.entscheiderName = textSpalte(z, u"entscheider_name"_s);
    a.entschiedenAm = arbeitszeitform::liesZeit(textSpalte(z, u"entschieden_iso"_s), zone);
    a.ablehnungsBegruendung = textSpalte(z, u"ablehnungs_begruendung"_s);
    if (!z.value(u"erzeugter_tag_id"_s).isNull())
        a.erzeugterTagId = textSpalte(z, u"erzeugter_tag_id"_s);
    a.synced = textSpalte(z, u"sync_status"_s) == u"synced"_s;
    arbeitszeitform::pflichtZeiten(z,
                                   zone,
                                   {{u"kommen_iso"_s, &a.kommen},
                                    {u"gehen_iso"_s, &a.gehen},
                                    {u"erstellt_iso"_s, &a.erstelltAm},
                                    {u"geaendert_iso"_s, &a.geaendertAm}},
                                   u"Nachtrag"_s,
                                   a.id);
    return a;
}

// the cloud's fields and the row's columns they are read into
const personalart::Feld kopieFelder[] = {
    {"id", u"id"_s},
    {"mitarbeiterUid", u"mitarbeiter_uid"_s},
    {"mitarbeiterEmail", u"mitarbeiter_email"_s},
    {"lizenzSchluessel", u"lizenz_schluessel"_s},
    {"datum", u"datum"_s},
    {"zeitzone", u"zeitzone"_s},
    {"kommen", u"kommen_iso"_s},
    {"gehen", u"gehen_iso"_s},
    {"phaseTyp", u"phase_typ"_s},
    {"begruendung", u"begruendung"_s},
    {"notiz", u"notiz"_s},
    {"status", u"status"_s},
    {"entscheiderUid", u"entscheider_uid"_s},
    {"entscheiderName", u"entscheider_name"_s},
    {"entschiedenAm", u"entschieden_iso"_s},
    {"ablehnungsBegruendung", u"ablehnungs_begruendung"_s},
    {"erzeugterTagId", u"erzeugter_tag_id"_s},
    {"erstelltAm", u"erstellt_iso"_s},
    {"geaendertAm", u"geaendert_iso"_s},
};

std::optional<StempelNachtrag> ausKopie(const Dokument &d, const QTimeZone &firmenZone)
{
    return personalart::ausKopie<StempelNachtrag>(
        d, kopieFelder, [&firmenZone](const QVariantMap &z) { return ausZeile(z, firmenZone); });
}

QVariantMap alsZeile(const StempelNachtrag &a)
{
    return {{u"id"_s, a.id},
            {u"mitarbeiter_uid"_s, alsText(a.mitarbeiterUid)},
            {u"mitarbeiter_email"_s, alsText(a.mitarbeiterEmail)},
            {u"lizenz_schluessel"_s, alsText(a.lizenzSchluessel)},
            {u"datum"_s, alsText(a.datum)},
            {u"zeitzone"_s, alsText(a.zeitzone)},
            {u"kommen_iso"_s, arbeitszeitform::zeitText(a.kommen)},
            {u"gehen_iso"_s, arbeitszeitform::zeitText(a.gehen)},
            {u"phase_typ"_s, arbeitszeitform::typText(a.phaseTyp)},
            {u"begruendung"_s, alsText(a.begruendung)},
            {u"notiz"_s, alsText(a.notiz)},
            {u"status"_s, nachtrag::name(a.status)},
            {u"entscheider_uid"_s, alsText(a.entscheiderUid)},
            {u"entscheider_name"_s, alsText(a.entscheiderName)},
            {u"entschieden_iso"_s, zeitOderNull(a.entschiedenAm)},
            {u"ablehnungs_begruendung"_s, alsText(a.ablehnungsBegruendung)},
            {u"erzeugter_tag_id"_s,
             a.erzeugterTagId ? QVariant(alsText(*a.erzeugterTagId))
                              : QVariant(QMetaType::fromType<QString>())},
            {u"sync_status"_s, a.synced ? u"synced"_s : u"pending"_s},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(a.erstelltAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(a.geaendertAm)}};
}

// The mirror's copy: the row's fields under their cloud names, optional ones only when set, no
// sync marker.
json::Json cloudForm(const StempelNachtrag &a)
{
    return personalart::kopieAusZeile(alsZeile(a), kopieFelder);
}

PersonalArt<StempelNachtrag> nachtragArt()
{
    return {.art = u"stempel_nachtraege"_s,
            .tabelle = u"stempel_nachtraege"_s,
            .ordnung = u"erstellt_iso DESC"_s,
            .ausZeile = &ausZeile,
            .alsZeile = &alsZeile,
            .cloudForm = &cloudForm,
            .ausKopie = &ausKopie,
            .abgleich = PersonalAbgleich::wartendeMarke,
            .nurInFirma = false,
            .ohneRecht = u"Keine Berechtigung: Nachträge entscheidet nur, wer Stempelzeiten "
                         u"freigeben darf."_s,
            // withdrawn on the employee's device while it still waited
            .wegMitGrabstein =
                [](const StempelNachtrag &hier) {
                    return hier.status == StempelNachtragStatus::eingereicht;
                },
            .vorher = [](const StempelNachtrag &a,
                         const StempelNachtrag &b) { return a.erstelltAm > b.erstelltAm; }};
}

// `a` decided by `uid`, named `name`, at `jetzt`
StempelNachtrag entschieden(StempelNachtrag a,
                            StempelNachtragStatus status,
                            const QString &uid,
                            const QString &name,
                            const QDateTime &jetzt)
{
    a.status = status;
    a.entscheiderUid = uid;
    a.entscheiderName = name;
    a.entschiedenAm = jetzt;
    a.geaendertAm = jetzt;
    return a;
}

} // namespace nachtragstore

StempelNachtragStore::StempelNachtragStore(const PersonalGrundlage &grundlage,
                                           ArbeitszeitStore &arbeitszeit,
                                           QObject *parent)
    : PersonalStore(nachtragstore::nachtragArt(), grundlage, parent)
    , m_arbeitszeit(arbeitszeit)
{
    beginne();
}

QDate StempelNachtragStore::heute() const
{
    return m_uhr.jetzt().toTimeZone(m_zone).date();
}

QList<StempelNachtrag> StempelNachtragStore::sichtbare() const
{
    if (darfEntscheiden())
        return m_alle;
    QList<StempelNachtrag> r;
    if (m_uid.isEmpty())
        return r;
    for (const StempelNachtrag &a : m_alle)
        if (a.mitarbeiterUid == m_uid)
            r.append(a);
    return r;
}

QList<StempelNachtrag> StempelNachtragStore::eigeneOffene() const
{
    QList<StempelNachtrag> r;
    if (m_uid.isEmpty())
        return r;
    for (const StempelNachtrag &a : m_alle)
        if (a.mitarbeiterUid == m_uid && a.status == StempelNachtragStatus::eingereicht)
            r.append(a);
    return r;
}

QList<StempelNachtrag> StempelNachtragStore::offene() const
{
    QList<StempelNachtrag> r;
    for (const StempelNachtrag &a : sichtbare())
        if (a.status == StempelNachtragStatus::eingereicht)
            r.append(a);
    return r;
}

void StempelNachtragStore::pruefeEntscheiden() const
{
    if (!darfEntscheiden())
        throw Fehler(m_art.ohneRecht);
}

std::optional<QString> StempelNachtragStore::hindernis(const QDate &datum) const
{
    if (m_uid.isEmpty() || !datum.isValid())
        return std::nullopt;
    const QString text = datum.toString(u"yyyy-MM-dd"_s);
    // a rejected request leaves the day free to be asked for again
    for (const StempelNachtrag &a : m_alle) {
        if (a.mitarbeiterUid != m_uid || a.datum != text)
            continue;
        if (a.status == StempelNachtragStatus::eingereicht)
            return u"Für diesen Tag wartet bereits ein Nachtrag."_s;
        // its day may not have reached this device yet
        if (a.status == StempelNachtragStatus::genehmigt)
            return u"Für diesen Tag wurde bereits ein Nachtrag genehmigt. Ein zweiter würde die "
                   u"Stunden doppelt zählen. Bitte HR um eine Korrektur des vorhandenen Tages."_s;
    }
    if (m_arbeitszeit.hatTag(m_uid, text))
        return u"Für diesen Tag gibt es bereits gestempelte Zeiten. Ein Nachtrag würde sie doppelt "
               u"zählen. Bitte HR um eine Korrektur des vorhandenen Tages."_s;
    return std::nullopt;
}

StempelNachtrag StempelNachtragStore::einreichen(const QString &begruendung,
                                                 const QDate &datum,
                                                 const QTime &kommen,
                                                 const QTime &gehen,
                                                 const QString &notiz,
                                                 ArbeitszeitPhaseTyp typ)
{
    const QString uid = pruefeAngemeldet();
    if (begruendung.trimmed().isEmpty())
        throw Fehler(u"Begründung ist Pflicht."_s);
    if (!datum.isValid() || !kommen.isValid() || !gehen.isValid())
        throw Fehler(u"Bitte Datum, Kommen- und Gehen-Zeit wählen."_s);
    const QDateTime von(datum, kommen, m_zone);
    const QDateTime bis(datum, gehen, m_zone);
    if (bis < von)
        throw Fehler(u"Gehen-Zeit muss nach Kommen-Zeit liegen."_s);
    if (const auto grund = hindernis(datum))
        throw Fehler(*grund);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    StempelNachtrag a;
    a.id = ids::uuid();
    a.mitarbeiterUid = uid;
    a.mitarbeiterEmail = m_kreis.email();
    a.lizenzSchluessel = m_kreis.lizenzSchluessel();
    a.datum = datum.toString(u"yyyy-MM-dd"_s);
    a.zeitzone = QString::fromUtf8(m_zone.id());
    a.kommen = von;
    a.gehen = bis;
    a.phaseTyp = typ;
    a.begruendung = begruendung.trimmed();
    a.notiz = notiz.trimmed();
    a.erstelltAm = jetzt;
    a.geaendertAm = jetzt;
    return fuegeHinzu(a, Stelle::vorne);
}

std::optional<QString> StempelNachtragStore::genehmigen(const QString &id,
                                                        const QString &entscheiderName)
{
    const QString uid = pruefeAngemeldet();
    pruefeEntscheiden();
    StempelNachtrag *alt = finde(id);
    if (!alt || alt->status != StempelNachtragStatus::eingereicht)
        return std::nullopt;
    const ArbeitszeitTag tag = nachtrag::tagAusAntrag(*alt, uid, entscheiderName, m_uhr);
    StempelNachtrag neu = nachtragstore::entschieden(
        *alt, StempelNachtragStatus::genehmigt, uid, entscheiderName, jetzt());
    neu.erzeugterTagId = tag.id;
    // the day, its booking and the decision stand or fall together
    m_arbeitszeit.tagNachtragen(
        tag, mitgliedFuer(neu.mitarbeiterUid, neu.mitarbeiterEmail), [&] { zeileSchreiben(neu); });
    hochladen(neu, neu.lizenzSchluessel);
    if (StempelNachtrag *ziel = finde(id))
        *ziel = neu;
    sortiere();
    emit geaendert();
    return tag.id;
}

bool StempelNachtragStore::ablehnen(const QString &id,
                                    const QString &begruendung,
                                    const QString &entscheiderName)
{
    const QString uid = pruefeAngemeldet();
    pruefeEntscheiden();
    if (begruendung.trimmed().isEmpty())
        throw Fehler(u"Ablehnungs-Begründung ist Pflicht."_s);
    StempelNachtrag *alt = finde(id);
    if (!alt || alt->status != StempelNachtragStatus::eingereicht)
        return false;
    StempelNachtrag neu = nachtragstore::entschieden(
        *alt, StempelNachtragStatus::abgelehnt, uid, entscheiderName, jetzt());
    neu.ablehnungsBegruendung = begruendung.trimmed();
    ersetze(neu);
    return true;
}

void StempelNachtragStore::zurueckziehen(const QString &id)
{
    const QString uid = pruefeAngemeldet();
    const StempelNachtrag *alt = finde(id);
    // only his own, and only while nobody decided it
    if (!alt || alt->status != StempelNachtragStatus::eingereicht || alt->mitarbeiterUid != uid)
        return;
    entferneSatz(id, alt->lizenzSchluessel);
}
