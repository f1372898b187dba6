#include "provider/arbeitszeit/StempelNachtragStore.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "logik/arbeitszeit/Nachtrag.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalFelder.h"

#include <QHash>
#include <QPromise>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nachtragstore {

using personalfeld::aufzaehlung;
using personalfeld::pflichtZeit;
using personalfeld::text;
using N = StempelNachtrag;

// not decided yet
bool wartet(const StempelNachtrag &a)
{
    return a.status == StempelNachtragStatus::eingereicht;
}

PersonalArt<StempelNachtrag> nachtragArt()
{
    return personalfeld::mitFeldern<N>(
        {.art = u"stempel_nachtraege"_s,
         .tabelle = u"stempel_nachtraege"_s,
         .ordnung = u"erstellt_iso DESC"_s,
         .abgleich = PersonalAbgleich::wartendeMarke,
         .nurInFirma = false,
         .ohneRecht = u"Keine Berechtigung: Nachträge entscheidet nur, wer Stempelzeiten "
                      u"freigeben darf."_s,
         // withdrawn on the employee's device while it still waited
         .wegMitGrabstein = &wartet,
         .vorher = [](const StempelNachtrag &a,
                      const StempelNachtrag &b) { return a.erstelltAm > b.erstelltAm; },
         .offen = &wartet},
        {u"Nachtrag"_s,
         {personalfeld::antragsteller<N>(),
          {text(&N::datum, u"datum"_s, "datum"),
           text(&N::zeitzone, u"zeitzone"_s, "zeitzone"),
           pflichtZeit(&N::kommen, u"kommen_iso"_s, "kommen"),
           pflichtZeit(&N::gehen, u"gehen_iso"_s, "gehen"),
           aufzaehlung(&N::phaseTyp,
                       u"phase_typ"_s,
                       "phaseTyp",
                       &arbeitszeitform::typText,
                       &arbeitszeitform::typAus),
           text(&N::begruendung, u"begruendung"_s, "begruendung"),
           text(&N::notiz, u"notiz"_s, "notiz"),
           aufzaehlung(&N::status, u"status"_s, "status", &nachtrag::name, &nachtrag::statusVon),
           text(&N::entscheiderUid, u"entscheider_uid"_s, "entscheiderUid"),
           text(&N::entscheiderName, u"entscheider_name"_s, "entscheiderName"),
           personalfeld::zeit(&N::entschiedenAm, u"entschieden_iso"_s, "entschiedenAm"),
           text(&N::ablehnungsBegruendung, u"ablehnungs_begruendung"_s, "ablehnungsBegruendung"),
           personalfeld::optionalerText(
               &N::erzeugterTagId, u"erzeugter_tag_id"_s, "erzeugterTagId")},
          personalfeld::stand(&N::erstelltAm, u"erstellt_iso"_s, "erstelltAm")},
         // its times in the zone it names
         {.zoneSpalte = u"zeitzone"_s}});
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

QList<StempelNachtrag> StempelNachtragStore::sichtbare() const
{
    return darfEntscheiden() ? m_alle : eigeneSaetze();
}

QList<StempelNachtrag> StempelNachtragStore::eigeneOffene() const
{
    return eigeneSaetze(&nachtragstore::wartet);
}

QList<StempelNachtrag> StempelNachtragStore::offene() const
{
    return wo(sichtbare(), &nachtragstore::wartet);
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
    const QDateTime jetzt = this->jetzt();
    StempelNachtrag a = neuerAntrag(uid);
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
    const QString uid = pruefeRecht();
    const StempelNachtrag *alt = offenerAntrag(id);
    if (!alt)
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
    return lehneAb(id,
                   begruendung,
                   u"Ablehnungs-Begründung ist Pflicht."_s,
                   [&](StempelNachtrag &a, const QString &uid, const QString &grund) {
                       a = nachtragstore::entschieden(
                           a, StempelNachtragStatus::abgelehnt, uid, entscheiderName, jetzt());
                       a.ablehnungsBegruendung = grund;
                   });
}

void StempelNachtragStore::zurueckziehen(const QString &id)
{
    const QString uid = pruefeAngemeldet();
    const StempelNachtrag *alt = offenerAntrag(id);
    // only his own, and only while nobody decided it
    if (!alt || alt->mitarbeiterUid != uid)
        return;
    entferneSatz(id, alt->lizenzSchluessel);
}
