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
#include "provider/arbeitszeit/PersonalFelder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace urlaubstore {

using personalfeld::aufzaehlung;
using personalfeld::pflichtZeit;
using personalfeld::text;
using personalfeld::zahlenwert;
using personalfeld::zeit;
using U = UrlaubsAntrag;
using K = ResturlaubsKonto;

// the account's cloud form names its fields by itself (`kontoCloudForm`)
const personalfeld::Tabelle<K> &kontoFelder()
{
    static const personalfeld::Tabelle<K> f {
        u"Urlaubskonto"_s,
        {{personalfeld::id<K>(),
          text(&K::mitarbeiterUid, u"mitarbeiter_uid"_s, nullptr),
          text(&K::lizenzSchluessel, u"lizenz_schluessel"_s, nullptr),
          zahlenwert(&K::jahr, u"jahr"_s, nullptr),
          zahlenwert(&K::anspruchTage, u"anspruch_tage"_s, nullptr),
          zahlenwert(&K::genommenTage, u"genommen_tage"_s, nullptr),
          zahlenwert(&K::uebertragVorjahr, u"uebertrag_vorjahr"_s, nullptr),
          zeit(&K::uebertragVerfaelltAm, u"uebertrag_verfaellt_iso"_s, nullptr),
          pflichtZeit(&K::geaendertAm, u"geaendert_iso"_s, nullptr)}}};
    return f;
}

QString kontoId(const QString &uid, int jahr)
{
    return u"konto_"_s + uid + u'_' + QString::number(jahr);
}

PersonalArt<UrlaubsAntrag> urlaubArt()
{
    return personalfeld::mitFeldern<U>(
        {.art = u"urlaub"_s,
         .tabelle = u"urlaubs_antraege"_s,
         .ordnung = u"eingereicht_iso DESC"_s,
         .recht = [](const Mitarbeiterkreis &kreis) { return kreis.urlaubFreigabe(); },
         .abgleich = PersonalAbgleich::wartendeMarke,
         .nurInFirma = false,
         .ohneRecht = u"Keine Berechtigung: Urlaub und Krankheit gibt nur frei, wer "
                      u"Urlaubsanträge freigeben darf."_s,
         .vorher = [](const UrlaubsAntrag &a,
                      const UrlaubsAntrag &b) { return a.eingereichtAm > b.eingereichtAm; },
         .offen = [](const UrlaubsAntrag &a) { return a.status == UrlaubsStatus::eingereicht; }},
        {u"Urlaubsantrag"_s,
         {personalfeld::antragsteller<U>(),
          {text(&U::vonDatum, u"von_datum"_s, "vonDatum"),
           text(&U::bisDatum, u"bis_datum"_s, "bisDatum"),
           zahlenwert(&U::arbeitstage, u"arbeitstage"_s, "arbeitstage"),
           aufzaehlung(&U::art, u"art"_s, "art", &urlaub::name, &urlaub::artVon),
           text(&U::bemerkung, u"bemerkung"_s, "bemerkung"),
           aufzaehlung(&U::status, u"status"_s, "status", &urlaub::name, &urlaub::statusVon),
           personalfeld::optionalerText(&U::genehmigerUid, u"genehmiger_uid"_s, "genehmigerUid"),
           text(&U::genehmigerName, u"genehmiger_name"_s, "genehmigerName"),
           zeit(&U::genehmigtAm, u"genehmigt_iso"_s, "genehmigtAm"),
           text(&U::ablehnungsBegruendung, u"ablehnungs_begruendung"_s, "ablehnungsBegruendung")},
          personalfeld::stand(&U::eingereichtAm, u"eingereicht_iso"_s, "eingereichtAm")},
         // a request's row without an id still loads; a copy without its dates is none
         {.idPflicht = false,
          .kopieGilt = [](const U &a) { return !a.vonDatum.isEmpty() && !a.bisDatum.isEmpty(); }}});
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
        m_konten.append(urlaubstore::kontoFelder().lies(z, m_zone));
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
    const QDateTime jetzt = this->jetzt();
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
    m_db.ersetzeZeile(u"resturlaubs_konten"_s, urlaubstore::kontoFelder().zeile(k));
    m_kontoSync.unawaitedPush(k, k.lizenzSchluessel);
}

QList<UrlaubsAntrag> UrlaubStore::alle() const
{
    return darfFreigeben() ? m_alle : QList<UrlaubsAntrag> {};
}

QList<UrlaubsAntrag> UrlaubStore::genehmigteDerFirma() const
{
    if (m_kreis.uid().isEmpty() || (!m_kreis.hrFreigabe() && !m_kreis.urlaubFreigabe()))
        return {};
    return wo(m_alle, [](const UrlaubsAntrag &a) { return a.status == UrlaubsStatus::genehmigt; });
}

QList<UrlaubsAntrag> UrlaubStore::eigene() const
{
    return eigeneSaetze();
}

QList<UrlaubsAntrag> UrlaubStore::offene() const
{
    return wo(alle(), m_art.offen);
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
    return urlaub::krankheitsBilanz(m_alle, kennung, jetzt());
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
    const QDateTime jetzt = this->jetzt();
    UrlaubsAntrag a = neuerAntrag(uid);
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
    const UrlaubsAntrag *alt = offenerAntrag(id);
    // only the employee's own request, and only while nobody decided it
    if (!alt || alt->mitarbeiterUid != uid)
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
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void UrlaubStore::zurueckziehen(const QString &id)
{
    const QString uid = pruefeAngemeldet();
    const UrlaubsAntrag *alt = offenerAntrag(id);
    if (!alt || alt->mitarbeiterUid != uid)
        return;
    UrlaubsAntrag neu = *alt;
    neu.status = UrlaubsStatus::zurueckgezogen;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void UrlaubStore::genehmigen(const QString &id, const QString &genehmigerName)
{
    const QString uid = pruefeRecht();
    const UrlaubsAntrag *alt = offenerAntrag(id);
    if (!alt)
        return;
    UrlaubsAntrag neu = *alt;
    const QDateTime jetzt = this->jetzt();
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
    (void)lehneAb(id,
                  begruendung,
                  u"Begründung ist Pflicht bei Ablehnung."_s,
                  [&](UrlaubsAntrag &a, const QString &uid, const QString &grund) {
                      a.status = UrlaubsStatus::abgelehnt;
                      a.genehmigerUid = uid;
                      a.genehmigerName = genehmigerName;
                      a.ablehnungsBegruendung = grund;
                      a.geaendertAm = jetzt();
                  });
}

UrlaubsAntrag UrlaubStore::krankheitEintragen(const QString &name,
                                              const QString &bemerkung,
                                              const QDate &von,
                                              const QDate &bis,
                                              const QString &mitarbeiterEmail)
{
    const QString uid = pruefeRecht();
    if (mitarbeiterEmail.trimmed().isEmpty())
        throw Fehler(u"Bitte einen Mitarbeiter wählen."_s);
    pruefeDaten(von, bis);
    const QDateTime jetzt = this->jetzt();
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
