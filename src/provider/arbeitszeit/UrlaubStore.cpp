#include "provider/arbeitszeit/UrlaubStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "logik/arbeitszeit/Urlaub.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/ArbeitszeitStore.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace urlaubstore {

using personaldb::alsText;
using personaldb::textOderNull;
using personaldb::textSpalte;
using personaldb::zeitOderNull;

// A row whose own times do not read fails the load: it is not shown with invented ones.
UrlaubsAntrag antragAusZeile(const QVariantMap &z, const QTimeZone &zone)
{
    UrlaubsAntrag a;
    a.id = textSpalte(z, u"id"_s);
    a.mitarbeiterUid = textSpalte(z, u"mitarbeiter_uid"_s);
    a.mitarbeiterEmail = textSpalte(z, u"mitarbeiter_email"_s);
    a.lizenzSchluessel = textSpalte(z, u"lizenz_schluessel"_s);
    a.vonDatum = textSpalte(z, u"von_datum"_s);
    a.bisDatum = textSpalte(z, u"bis_datum"_s);
    a.arbeitstage = z.value(u"arbeitstage"_s).toInt();
    a.art = urlaub::artVon(textSpalte(z, u"art"_s));
    a.bemerkung = textSpalte(z, u"bemerkung"_s);
    a.status = urlaub::statusVon(textSpalte(z, u"status"_s));
    if (!z.value(u"genehmiger_uid"_s).isNull())
        a.genehmigerUid = textSpalte(z, u"genehmiger_uid"_s);
    a.genehmigerName = textSpalte(z, u"genehmiger_name"_s);
    a.genehmigtAm = arbeitszeitform::liesZeit(textSpalte(z, u"genehmigt_iso"_s), zone);
    a.ablehnungsBegruendung = textSpalte(z, u"ablehnungs_begruendung"_s);
    a.synced = textSpalte(z, u"sync_status"_s) == u"synced"_s;
    arbeitszeitform::pflichtZeiten(
        z,
        zone,
        {{u"eingereicht_iso"_s, &a.eingereichtAm}, {u"geaendert_iso"_s, &a.geaendertAm}},
        u"Urlaubsantrag"_s,
        a.id,
        false);
    return a;
}

ResturlaubsKonto kontoAusZeile(const QVariantMap &z, const QTimeZone &zone)
{
    ResturlaubsKonto k;
    k.id = textSpalte(z, u"id"_s);
    k.mitarbeiterUid = textSpalte(z, u"mitarbeiter_uid"_s);
    k.lizenzSchluessel = textSpalte(z, u"lizenz_schluessel"_s);
    k.jahr = z.value(u"jahr"_s).toInt();
    k.anspruchTage = z.value(u"anspruch_tage"_s).toInt();
    k.genommenTage = z.value(u"genommen_tage"_s).toDouble();
    k.uebertragVorjahr = z.value(u"uebertrag_vorjahr"_s).toDouble();
    k.uebertragVerfaelltAm =
        arbeitszeitform::liesZeit(textSpalte(z, u"uebertrag_verfaellt_iso"_s), zone);
    arbeitszeitform::pflichtZeiten(
        z, zone, {{u"geaendert_iso"_s, &k.geaendertAm}}, u"Urlaubskonto"_s, k.id);
    return k;
}

// the cloud's fields and the row's columns they are read into
const personalart::Feld kopieFelder[] = {
    {"id", u"id"_s},
    {"mitarbeiterUid", u"mitarbeiter_uid"_s},
    {"mitarbeiterEmail", u"mitarbeiter_email"_s},
    {"lizenzSchluessel", u"lizenz_schluessel"_s},
    {"vonDatum", u"von_datum"_s},
    {"bisDatum", u"bis_datum"_s},
    {"arbeitstage", u"arbeitstage"_s},
    {"art", u"art"_s},
    {"bemerkung", u"bemerkung"_s},
    {"status", u"status"_s},
    {"genehmigerUid", u"genehmiger_uid"_s},
    {"genehmigerName", u"genehmiger_name"_s},
    {"genehmigtAm", u"genehmigt_iso"_s},
    {"ablehnungsBegruendung", u"ablehnungs_begruendung"_s},
    {"eingereichtAm", u"eingereicht_iso"_s},
    {"geaendertAm", u"geaendert_iso"_s},
};

// A copy without its dates is none.
std::optional<UrlaubsAntrag> ausKopie(const Dokument &d, const QTimeZone &zone)
{
    std::optional<UrlaubsAntrag> a = personalart::ausKopie<UrlaubsAntrag>(
        d, kopieFelder, [&zone](const QVariantMap &z) { return antragAusZeile(z, zone); });
    if (a && (a->vonDatum.isEmpty() || a->bisDatum.isEmpty()))
        return std::nullopt;
    return a;
}

QString kontoId(const QString &uid, int jahr)
{
    return u"konto_"_s + uid + u'_' + QString::number(jahr);
}

QVariantMap alsZeile(const UrlaubsAntrag &a)
{
    return {{u"id"_s, a.id},
            {u"mitarbeiter_uid"_s, alsText(a.mitarbeiterUid)},
            {u"mitarbeiter_email"_s, alsText(a.mitarbeiterEmail)},
            {u"lizenz_schluessel"_s, alsText(a.lizenzSchluessel)},
            {u"von_datum"_s, alsText(a.vonDatum)},
            {u"bis_datum"_s, alsText(a.bisDatum)},
            {u"arbeitstage"_s, a.arbeitstage},
            {u"art"_s, urlaub::name(a.art)},
            {u"bemerkung"_s, alsText(a.bemerkung)},
            {u"status"_s, urlaub::name(a.status)},
            {u"genehmiger_uid"_s, textOderNull(a.genehmigerUid)},
            {u"genehmiger_name"_s, alsText(a.genehmigerName)},
            {u"genehmigt_iso"_s, zeitOderNull(a.genehmigtAm)},
            {u"ablehnungs_begruendung"_s, alsText(a.ablehnungsBegruendung)},
            {u"sync_status"_s, a.synced ? u"synced"_s : u"pending"_s},
            {u"eingereicht_iso"_s, arbeitszeitform::zeitText(a.eingereichtAm)},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(a.geaendertAm)}};
}

PersonalArt<UrlaubsAntrag> urlaubArt()
{
    return {.art = u"urlaub"_s,
            .tabelle = u"urlaubs_antraege"_s,
            .ordnung = u"eingereicht_iso DESC"_s,
            .ausZeile = &antragAusZeile,
            .alsZeile = &alsZeile,
            // the row's fields under their cloud names, optional ones only when set
            .cloudForm =
                [](const UrlaubsAntrag &a) {
                    return personalart::kopieAusZeile(alsZeile(a), kopieFelder);
                },
            .ausKopie = &ausKopie,
            .recht = [](const Mitarbeiterkreis &kreis) { return kreis.urlaubFreigabe(); },
            .abgleich = PersonalAbgleich::wartendeMarke,
            .nurInFirma = false,
            .ohneRecht = u"Keine Berechtigung: Urlaub und Krankheit gibt nur frei, wer "
                         u"Urlaubsanträge freigeben darf."_s,
            .vorher = [](const UrlaubsAntrag &a,
                         const UrlaubsAntrag &b) { return a.eingereichtAm > b.eingereichtAm; }};
}

json::Json kontoCloudForm(const ResturlaubsKonto &k)
{
    CloudMap m {{u"id"_s, k.id},
                {u"mitarbeiterUid"_s, k.mitarbeiterUid},
                {u"lizenzSchluessel"_s, k.lizenzSchluessel},
                {u"jahr"_s, k.jahr},
                {u"anspruchTage"_s, k.anspruchTage},
                {u"genommenTage"_s, k.genommenTage},
                {u"uebertragVorjahr"_s, k.uebertragVorjahr},
                {u"geaendertAm"_s, arbeitszeitform::zeitText(k.geaendertAm)}};
    if (k.uebertragVerfaelltAm)
        m.insert(u"uebertragVerfaelltAm"_s, arbeitszeitform::zeitText(*k.uebertragVerfaelltAm));
    return cloud::zuJson(m);
}

} // namespace urlaubstore

UrlaubStore::UrlaubStore(const PersonalGrundlage &grundlage,
                         ArbeitszeitStore &arbeitszeit,
                         QObject *parent)
    // the mirror's service alone decides who may write leave
    : PersonalStore(urlaubstore::urlaubArt(),
                    {grundlage.db,
                     grundlage.dokumente,
                     nullptr,
                     grundlage.kreis,
                     grundlage.uhr,
                     grundlage.zone},
                    parent)
    , m_arbeitszeit(arbeitszeit)
    , m_kontoSync(grundlage.dokumente,
                  nullptr,
                  u"resturlaubs_konten"_s,
                  &urlaubstore::kontoCloudForm,
                  [](const ResturlaubsKonto &k) { return k.id; })
{
    beginne();
}

void UrlaubStore::liesWeitere()
{
    for (const QVariantMap &z : personaldb::sichtbareZeilen(
             m_db, u"resturlaubs_konten"_s, u"mitarbeiter_uid"_s, m_uid, m_schluessel))
        m_konten.append(urlaubstore::kontoAusZeile(z, m_zone));
}

void UrlaubStore::nachLaden()
{
    kontoSichern();
}

bool UrlaubStore::kontoSichern()
{
    // a file nobody used yet is not made for an account, and a failed load writes nothing
    if (m_uid.isEmpty() || m_ladeFehler || !m_db.offen())
        return false;
    // While the member record is not known (loading, or cleared by a sign-out) its absence would
    // read as the profile's default and overwrite what HR set.
    if (!m_kreis.eigenerEintragBekannt())
        return false;
    const auto eintrag = m_kreis.eigenerEintrag();
    const std::optional<int> anspruch = eintrag
        ? std::optional<int>(eintrag->urlaubsanspruchProJahr)
        : m_kreis.profilUrlaubsanspruch();
    // while neither has arrived the entitlement is unknown: nothing is made up
    if (!anspruch)
        return false;
    const int jahr = heute().year();
    const auto finde = [this](int j) -> ResturlaubsKonto * {
        for (ResturlaubsKonto &k : m_konten)
            if (k.mitarbeiterUid == m_uid && k.jahr == j)
                return &k;
        return nullptr;
    };
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    if (ResturlaubsKonto *k = finde(jahr)) {
        if (k->anspruchTage == *anspruch)
            return false;
        ResturlaubsKonto neu = *k;
        neu.anspruchTage = *anspruch;
        neu.geaendertAm = jetzt;
        const QString bisher = neu.id;
        // an account an earlier build made under an id of its own moves to the one id
        neu.id = urlaubstore::kontoId(m_uid, jahr);
        if (bisher != neu.id)
            m_db.ausfuehren(u"DELETE FROM resturlaubs_konten WHERE id = ?"_s, {bisher});
        speichereKonto(neu);
        *finde(jahr) = neu;
        return true;
    }
    ResturlaubsKonto k;
    // One account per person and year, whichever device or sign-in makes it first: every
    // device writes the same cloud record instead of one of its own.
    k.id = urlaubstore::kontoId(m_uid, jahr);
    k.mitarbeiterUid = m_uid;
    k.lizenzSchluessel = m_schluessel;
    k.jahr = jahr;
    k.anspruchTage = *anspruch;
    k.geaendertAm = jetzt;
    if (const ResturlaubsKonto *vorjahr = finde(jahr - 1)) {
        const QString land = bundeslandFuer(m_uid, m_kreis.email());
        const double rest =
            urlaub::saldo(jahr - 1, *vorjahr, vorjahr->anspruchTage, eigene(), land).restTage;
        const urlaub::Uebertrag u = urlaub::uebertrag(
            jahr, rest, eintrag ? eintrag->resturlaubsVerfallTyp : std::optional<QString>());
        k.uebertragVorjahr = u.tage;
        if (u.verfaelltAm)
            k.uebertragVerfaelltAm = QDateTime(*u.verfaelltAm, QTime(0, 0), m_zone);
    }
    speichereKonto(k);
    m_konten.append(k);
    return true;
}

void UrlaubStore::speichereKonto(const ResturlaubsKonto &k)
{
    m_db.ausfuehren(
        u"INSERT OR REPLACE INTO resturlaubs_konten (id, mitarbeiter_uid, lizenz_schluessel, "
        "jahr, anspruch_tage, genommen_tage, uebertrag_vorjahr, uebertrag_verfaellt_iso, "
        "geaendert_iso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {k.id,
         urlaubstore::alsText(k.mitarbeiterUid),
         urlaubstore::alsText(k.lizenzSchluessel),
         k.jahr,
         k.anspruchTage,
         k.genommenTage,
         k.uebertragVorjahr,
         urlaubstore::zeitOderNull(k.uebertragVerfaelltAm),
         arbeitszeitform::zeitText(k.geaendertAm)});
    m_kontoSync.unawaitedPush(k, k.lizenzSchluessel);
}

QDate UrlaubStore::heute() const
{
    return m_uhr.jetzt().toTimeZone(m_zone).date();
}

QList<UrlaubsAntrag> UrlaubStore::alle() const
{
    return darfFreigeben() ? m_alle : QList<UrlaubsAntrag> {};
}

QList<UrlaubsAntrag> UrlaubStore::genehmigteDerFirma() const
{
    QList<UrlaubsAntrag> r;
    if (m_kreis.uid().isEmpty() || (!m_kreis.hrFreigabe() && !m_kreis.urlaubFreigabe()))
        return r;
    for (const UrlaubsAntrag &a : m_alle)
        if (a.status == UrlaubsStatus::genehmigt)
            r.append(a);
    return r;
}

QList<UrlaubsAntrag> UrlaubStore::eigene() const
{
    QList<UrlaubsAntrag> r;
    if (m_uid.isEmpty())
        return r;
    for (const UrlaubsAntrag &a : m_alle)
        if (a.mitarbeiterUid == m_uid)
            r.append(a);
    return r;
}

QList<UrlaubsAntrag> UrlaubStore::offene() const
{
    QList<UrlaubsAntrag> r;
    for (const UrlaubsAntrag &a : alle())
        if (a.status == UrlaubsStatus::eingereicht)
            r.append(a);
    return r;
}

std::optional<UrlaubsAntrag> UrlaubStore::antrag(const QString &id) const
{
    for (const UrlaubsAntrag &a : m_alle)
        if (a.id == id && ((!m_uid.isEmpty() && a.mitarbeiterUid == m_uid) || darfFreigeben()))
            return a;
    return std::nullopt;
}

QString UrlaubStore::bundeslandFuer(const QString &uid, const QString &email) const
{
    const auto m = mitgliedFuer(uid, email);
    return m ? m->bundesland : QString {};
}

int UrlaubStore::arbeitstage(const QDate &von,
                             const QDate &bis,
                             const std::optional<QString> &antragId) const
{
    if (antragId)
        if (const auto a = antrag(*antragId))
            return urlaub::arbeitstageZwischen(
                von, bis, bundeslandFuer(a->mitarbeiterUid, a->mitarbeiterEmail));
    return urlaub::arbeitstageZwischen(von, bis, bundeslandFuer(m_uid, m_kreis.email()));
}

ResturlaubsSaldo UrlaubStore::saldo() const
{
    if (m_uid.isEmpty())
        return {};
    const int jahr = heute().year();
    std::optional<ResturlaubsKonto> konto;
    for (const ResturlaubsKonto &k : m_konten)
        if (k.mitarbeiterUid == m_uid && k.jahr == jahr) {
            konto = k;
            break;
        }
    // HR's entitlement on the member record comes before the profile's default
    const auto eintrag = m_kreis.eigenerEintrag();
    const int anspruch =
        eintrag ? eintrag->urlaubsanspruchProJahr : m_kreis.profilUrlaubsanspruch().value_or(24);
    return urlaub::saldo(jahr, konto, anspruch, eigene(), bundeslandFuer(m_uid, m_kreis.email()));
}

KrankheitsBilanz UrlaubStore::krankheitsBilanz(const QString &kennung) const
{
    return urlaub::krankheitsBilanz(m_alle, kennung, m_uhr.jetzt().toTimeZone(m_zone));
}

void UrlaubStore::pruefeFreigabe() const
{
    if (!m_kreis.urlaubFreigabe())
        throw Fehler(m_art.ohneRecht);
}

void UrlaubStore::pruefeDaten(const QDate &von, const QDate &bis)
{
    if (!von.isValid() || !bis.isValid())
        throw Fehler(u"Bitte Von- und Bis-Datum wählen."_s);
    if (bis < von)
        throw Fehler(u"Bis-Datum muss nach Von-Datum liegen."_s);
}

UrlaubsAntrag UrlaubStore::einreichen(UrlaubsArt art,
                                      const QString &bemerkung,
                                      const QDate &von,
                                      const QDate &bis)
{
    const QString uid = pruefeAngemeldet();
    pruefeDaten(von, bis);
    if (art == UrlaubsArt::krankheit)
        throw Fehler(u"Krankheitstage trägt die Personalabteilung ein."_s);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    UrlaubsAntrag a;
    a.id = ids::uuid();
    a.mitarbeiterUid = uid;
    a.mitarbeiterEmail = m_kreis.email();
    a.lizenzSchluessel = m_kreis.lizenzSchluessel();
    a.vonDatum = urlaub::datumText(von);
    a.bisDatum = urlaub::datumText(bis);
    a.arbeitstage = urlaub::arbeitstageZwischen(von, bis, bundeslandFuer(uid, a.mitarbeiterEmail));
    a.art = art;
    a.bemerkung = bemerkung.trimmed();
    a.eingereichtAm = jetzt;
    a.geaendertAm = jetzt;
    return fuegeHinzu(a, Stelle::vorne);
}

void UrlaubStore::aktualisieren(
    const QString &id, UrlaubsArt art, const QString &bemerkung, const QDate &von, const QDate &bis)
{
    const QString uid = pruefeAngemeldet();
    UrlaubsAntrag *alt = finde(id);
    // only the employee's own request, and only while nobody decided it
    if (!alt || alt->status != UrlaubsStatus::eingereicht || alt->mitarbeiterUid != uid)
        return;
    pruefeDaten(von, bis);
    if (art == UrlaubsArt::krankheit)
        throw Fehler(u"Krankheitstage trägt die Personalabteilung ein."_s);
    UrlaubsAntrag neu = *alt;
    neu.vonDatum = urlaub::datumText(von);
    neu.bisDatum = urlaub::datumText(bis);
    neu.arbeitstage = urlaub::arbeitstageZwischen(
        von, bis, bundeslandFuer(neu.mitarbeiterUid, neu.mitarbeiterEmail));
    neu.art = art;
    neu.bemerkung = bemerkung.trimmed();
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *finde(id) = neu;
    emit geaendert();
}

void UrlaubStore::zurueckziehen(const QString &id)
{
    const QString uid = pruefeAngemeldet();
    UrlaubsAntrag *alt = finde(id);
    if (!alt || alt->status != UrlaubsStatus::eingereicht || alt->mitarbeiterUid != uid)
        return;
    UrlaubsAntrag neu = *alt;
    neu.status = UrlaubsStatus::zurueckgezogen;
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *finde(id) = neu;
    emit geaendert();
}

void UrlaubStore::genehmigen(const QString &id, const QString &genehmigerName)
{
    const QString uid = pruefeAngemeldet();
    pruefeFreigabe();
    UrlaubsAntrag *alt = finde(id);
    if (!alt || alt->status != UrlaubsStatus::eingereicht)
        return;
    UrlaubsAntrag neu = *alt;
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    neu.status = UrlaubsStatus::genehmigt;
    neu.genehmigerUid = uid;
    neu.genehmigerName = genehmigerName;
    neu.genehmigtAm = jetzt;
    neu.geaendertAm = jetzt;
    schreibe(neu);
    *finde(id) = neu;
    if (neu.art == UrlaubsArt::freizeitausgleich) {
        // the approval stands whatever the booking meets; the booking logs its own failure
        try {
            m_arbeitszeit.freizeitausgleichBuchen(
                neu.id,
                neu.arbeitstage,
                neu.mitarbeiterUid,
                mitgliedFuer(neu.mitarbeiterUid, neu.mitarbeiterEmail),
                urlaub::datumVon(neu.vonDatum).value_or(jetzt.date()));
        } catch (const std::exception &e) {
            logbuch::eintrag(u"Urlaub"_s,
                             u"Freizeitausgleich nicht gebucht: "_s + neu.id + u": "_s
                                 + fehlerText(e));
        }
    }
    emit geaendert();
}

void UrlaubStore::ablehnen(const QString &id,
                           const QString &begruendung,
                           const QString &genehmigerName)
{
    const QString uid = pruefeAngemeldet();
    pruefeFreigabe();
    if (begruendung.trimmed().isEmpty())
        throw Fehler(u"Begründung ist Pflicht bei Ablehnung."_s);
    UrlaubsAntrag *alt = finde(id);
    if (!alt || alt->status != UrlaubsStatus::eingereicht)
        return;
    UrlaubsAntrag neu = *alt;
    neu.status = UrlaubsStatus::abgelehnt;
    neu.genehmigerUid = uid;
    neu.genehmigerName = genehmigerName;
    neu.ablehnungsBegruendung = begruendung.trimmed();
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *finde(id) = neu;
    emit geaendert();
}

UrlaubsAntrag UrlaubStore::krankheitEintragen(const QString &name,
                                              const QString &bemerkung,
                                              const QDate &von,
                                              const QDate &bis,
                                              const QString &mitarbeiterEmail)
{
    const QString uid = pruefeAngemeldet();
    pruefeFreigabe();
    if (mitarbeiterEmail.trimmed().isEmpty())
        throw Fehler(u"Bitte einen Mitarbeiter wählen."_s);
    pruefeDaten(von, bis);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    UrlaubsAntrag a;
    a.id = ids::zeitId(u"k_"_s);
    a.mitarbeiterUid = mitarbeiterEmail;
    a.mitarbeiterEmail = mitarbeiterEmail.trimmed().toLower();
    a.lizenzSchluessel = m_kreis.lizenzSchluessel();
    a.vonDatum = urlaub::datumText(von);
    a.bisDatum = urlaub::datumText(bis);
    a.arbeitstage =
        urlaub::arbeitstageZwischen(von, bis, bundeslandFuer(QString {}, mitarbeiterEmail));
    a.art = UrlaubsArt::krankheit;
    a.bemerkung = bemerkung.trimmed();
    a.status = UrlaubsStatus::genehmigt;
    a.genehmigerUid = uid;
    a.genehmigerName = name;
    a.genehmigtAm = jetzt;
    a.eingereichtAm = jetzt;
    a.geaendertAm = jetzt;
    return fuegeHinzu(a, Stelle::vorne);
}
