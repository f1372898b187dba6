#include "provider/arbeitszeit/ArbeitszeitStore.h"

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/Zahl.h"
#include "kern/json/Json.h"
#include "logik/arbeitszeit/AutoPause.h"
#include "logik/arbeitszeit/Kommen.h"
#include "logik/arbeitszeit/Soll.h"
#include "logik/arbeitszeit/Stempeln.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/reisen/ReiseZeilen.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/SchreibStapel.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"

#include <QHash>
#include <QPromise>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString hrLogTag = u"HrSync"_s;

QString datumText(const QDate &d)
{
    return d.toString(u"yyyy-MM-dd"_s);
}

QString hrPfad(const QString &schluessel, const QString &art, const QString &id)
{
    return sammlungen::lizenzen + u'/' + schluessel + u'/' + sammlungen::hrPraefix + art + u'/'
        + id;
}

QString textSpalte(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant wert = zeile.value(spalte);
    return wert.isNull() ? QString {} : wert.toString();
}

// A row whose own times do not read is left out rather than shown with invented ones.
std::optional<ArbeitszeitTag> tagAusZeile(const QVariantMap &zeile)
{
    ArbeitszeitTag tag;
    tag.id = textSpalte(zeile, u"id"_s);
    if (tag.id.isEmpty())
        return std::nullopt;
    tag.mitarbeiterUid = textSpalte(zeile, u"mitarbeiter_uid"_s);
    tag.mitarbeiterEmail = textSpalte(zeile, u"mitarbeiter_email"_s);
    tag.lizenzSchluessel = textSpalte(zeile, u"lizenz_schluessel"_s);
    tag.datum = textSpalte(zeile, u"datum"_s);
    tag.zeitzone = textSpalte(zeile, u"zeitzone"_s);
    const QTimeZone zone = arbeitszeitform::zoneVon(tag);
    tag.start = arbeitszeitform::liesZeit(textSpalte(zeile, u"start_iso"_s), zone);
    tag.ende = arbeitszeitform::liesZeit(textSpalte(zeile, u"ende_iso"_s), zone);
    tag.phasen = arbeitszeitform::phasenAus(zeile.value(u"phasen_json"_s).toByteArray(), zone);
    tag.gpsLog = arbeitszeitform::gpsAus(zeile.value(u"gps_log_json"_s).toByteArray(), zone);
    tag.korrekturen =
        arbeitszeitform::korrekturenAus(zeile.value(u"korrekturen_json"_s).toByteArray(), zone);
    tag.abgeschlossen = zeile.value(u"abgeschlossen"_s).toLongLong() == 1;
    tag.notiz = textSpalte(zeile, u"notiz"_s);
    tag.syncStatus = textSpalte(zeile, u"sync_status"_s) == u"synced"_s
        ? ArbeitszeitSyncStatus::synced
        : ArbeitszeitSyncStatus::pending;
    const auto erstellt = arbeitszeitform::liesZeit(textSpalte(zeile, u"erstellt_iso"_s), zone);
    const auto geaendert = arbeitszeitform::liesZeit(textSpalte(zeile, u"geaendert_iso"_s), zone);
    if (!erstellt || !geaendert)
        return std::nullopt;
    tag.erstelltAm = *erstellt;
    tag.geaendertAm = *geaendert;
    return tag;
}

// The cloud's copy of a day read as its row would be; none when it does not read or its id is
// not its document's.
std::optional<ArbeitszeitTag> tagAusKopie(const Dokument &d)
{
    static const std::pair<const char *, QString> texte[] = {
        {"id", u"id"_s},
        {"mitarbeiterUid", u"mitarbeiter_uid"_s},
        {"mitarbeiterEmail", u"mitarbeiter_email"_s},
        {"lizenzSchluessel", u"lizenz_schluessel"_s},
        {"datum", u"datum"_s},
        {"zeitzone", u"zeitzone"_s},
        {"start", u"start_iso"_s},
        {"ende", u"ende_iso"_s},
        {"notiz", u"notiz"_s},
        {"erstelltAm", u"erstellt_iso"_s},
        {"geaendertAm", u"geaendert_iso"_s},
    };
    static const std::pair<const char *, QString> listen[] = {
        {"phasen", u"phasen_json"_s},
        {"gpsLog", u"gps_log_json"_s},
        {"korrekturen", u"korrekturen_json"_s},
    };
    const json::Json j = cloud::zuJson(d.daten);
    if (!j.is_object())
        return std::nullopt;
    QVariantMap z;
    for (const auto &[schluessel, spalte] : texte)
        if (const auto it = j.find(schluessel); it != j.end())
            z.insert(spalte, reisezeilen::zelleAusJson(*it));
    for (const auto &[schluessel, spalte] : listen)
        if (const auto it = j.find(schluessel); it != j.end() && it->is_array())
            z.insert(spalte, json::schreibe(*it));
    const auto zu = j.find("abgeschlossen");
    z.insert(u"abgeschlossen"_s, zu != j.end() && zu->is_boolean() && zu->get<bool>() ? 1 : 0);
    z.insert(u"sync_status"_s, u"synced"_s);
    auto tag = tagAusZeile(z);
    if (!tag || tag->id != d.id || tag->datum.isEmpty())
        return std::nullopt;
    return tag;
}

// An empty text is stored as one: Qt binds a null QString as NULL, which the NOT NULL columns
// refuse, and a user without a company has an empty key.
QString alsText(const QString &text)
{
    return text.isNull() ? u""_s : text;
}

QVariant zeitOderNull(const std::optional<QDateTime> &zeit)
{
    return zeit ? QVariant(arbeitszeitform::zeitText(*zeit))
                : QVariant(QMetaType::fromType<QString>());
}

CloudMap kontoForm(const ArbeitszeitKonto &k)
{
    return {{u"id"_s, k.id},
            {u"mitarbeiter_uid"_s, k.mitarbeiterUid},
            {u"lizenz_schluessel"_s, k.lizenzSchluessel},
            {u"saldo_minuten"_s, k.saldoMinuten},
            {u"geaendert_iso"_s, arbeitszeitform::zeitText(k.geaendertAm)}};
}

// The employee's user id travels with the booking, so the rules can tell his own bookings
// without reading the account.
CloudMap buchungForm(const KontoBuchung &b, const QString &mitarbeiterUid)
{
    return {{u"id"_s, b.id},
            {u"konto_id"_s, b.kontoId},
            {u"mitarbeiter_uid"_s, mitarbeiterUid},
            {u"datum_iso"_s, arbeitszeitform::zeitText(b.datum)},
            {u"differenz_minuten"_s, b.differenzMinuten},
            {u"anlass"_s, b.anlass},
            {u"begruendung"_s, b.begruendung},
            {u"quell_id"_s, b.quellId ? CloudWert(*b.quellId) : CloudWert(nullptr)},
            {u"durchgefuehrt_von"_s, b.durchgefuehrtVon},
            {u"erstellt_iso"_s, arbeitszeitform::zeitText(b.erstelltAm)}};
}

} // namespace

ArbeitszeitStore::ArbeitszeitStore(Datenbank &db,
                                   Dokumente &dokumente,
                                   Mitarbeiterkreis &kreis,
                                   Uhr &uhr,
                                   QTimeZone zone,
                                   QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_dokumente(dokumente)
    , m_kreis(kreis)
    , m_uhr(uhr)
    , m_zone(std::move(zone))
{
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
        if (m_kreis.uid() != m_uid)
            laden();
        else
            ladeKonto();
    });
    laden();
}

ArbeitszeitStore::~ArbeitszeitStore() = default;

void ArbeitszeitStore::laden()
{
    m_uid = m_kreis.uid();
    m_tage.clear();
    m_ladeFehler.reset();
    // a staff file nobody clocked into yet is not made just to find it empty
    if (!m_uid.isEmpty() && m_db.offen()) {
        try {
            const auto zeilen = m_db.abfrage(
                u"SELECT * FROM arbeitszeit_tage WHERE mitarbeiter_uid = ? ORDER BY datum DESC"_s,
                {m_uid});
            for (const QVariantMap &zeile : zeilen)
                if (auto tag = tagAusZeile(zeile))
                    m_tage.append(*tag);
        } catch (const std::exception &e) {
            m_ladeFehler = fehlerText(e);
        }
    }
    ladeKonto();
}

void ArbeitszeitStore::ladeKonto()
{
    m_konto.reset();
    m_buchungen.clear();
    if (!m_uid.isEmpty() && !m_ladeFehler && m_db.offen()) {
        try {
            const auto zeile = m_db.eine(u"SELECT * FROM arbeitszeit_konten "
                                         "WHERE mitarbeiter_uid = ? AND lizenz_schluessel = ?"_s,
                                         {m_uid, alsText(m_kreis.lizenzSchluessel())});
            if (zeile) {
                ArbeitszeitKonto k;
                k.id = textSpalte(*zeile, u"id"_s);
                k.mitarbeiterUid = textSpalte(*zeile, u"mitarbeiter_uid"_s);
                k.lizenzSchluessel = textSpalte(*zeile, u"lizenz_schluessel"_s);
                k.saldoMinuten = zeile->value(u"saldo_minuten"_s).toLongLong();
                k.geaendertAm =
                    arbeitszeitform::liesZeit(textSpalte(*zeile, u"geaendert_iso"_s), m_zone)
                        .value_or(QDateTime());
                m_konto = k;
                const auto buchungen =
                    m_db.abfrage(u"SELECT * FROM arbeitszeit_buchungen WHERE konto_id = ? "
                                 "ORDER BY datum_iso DESC, erstellt_iso DESC"_s,
                                 {k.id});
                for (const QVariantMap &b : buchungen) {
                    KontoBuchung buchung;
                    buchung.id = textSpalte(b, u"id"_s);
                    buchung.kontoId = k.id;
                    buchung.datum = arbeitszeitform::liesZeit(textSpalte(b, u"datum_iso"_s), m_zone)
                                        .value_or(QDateTime());
                    buchung.differenzMinuten = b.value(u"differenz_minuten"_s).toLongLong();
                    buchung.anlass = textSpalte(b, u"anlass"_s);
                    buchung.begruendung = textSpalte(b, u"begruendung"_s);
                    if (!b.value(u"quell_id"_s).isNull())
                        buchung.quellId = textSpalte(b, u"quell_id"_s);
                    buchung.durchgefuehrtVon = textSpalte(b, u"durchgefuehrt_von"_s);
                    buchung.erstelltAm =
                        arbeitszeitform::liesZeit(textSpalte(b, u"erstellt_iso"_s), m_zone)
                            .value_or(QDateTime());
                    m_buchungen.append(buchung);
                }
            }
        } catch (const std::exception &e) {
            m_ladeFehler = fehlerText(e);
        }
    }
    emit geaendert();
}

QDate ArbeitszeitStore::heutigesDatum() const
{
    return m_uhr.jetzt().toTimeZone(m_zone).date();
}

std::optional<ArbeitszeitTag> ArbeitszeitStore::heute() const
{
    return tagVom(heutigesDatum());
}

std::optional<ArbeitszeitTag> ArbeitszeitStore::tagVom(const QDate &datum) const
{
    const QString text = datumText(datum);
    for (const ArbeitszeitTag &t : m_tage)
        if (t.datum == text)
            return t;
    return std::nullopt;
}

QList<ArbeitszeitTag> ArbeitszeitStore::tageZwischen(const QDate &von, const QDate &bis) const
{
    const QString a = datumText(von);
    const QString b = datumText(bis);
    QList<ArbeitszeitTag> ergebnis;
    for (const ArbeitszeitTag &t : m_tage)
        if (t.datum >= a && t.datum <= b)
            ergebnis.prepend(t);
    return ergebnis;
}

std::optional<ArbeitszeitTag> ArbeitszeitStore::aktuell() const
{
    if (auto h = heute())
        return h;
    if (auto gestern = tagVom(heutigesDatum().addDays(-1)); gestern && !gestern->abgeschlossen)
        return gestern;
    return std::nullopt;
}

std::optional<ArbeitszeitTag> ArbeitszeitStore::abzuschliessen() const
{
    const auto tag = aktuell();
    if (tag && tag->ende && !tag->abgeschlossen)
        return tag;
    return std::nullopt;
}

QString ArbeitszeitStore::pruefeAngemeldet() const
{
    const QString uid = m_kreis.uid();
    if (uid.isEmpty() || uid != m_uid)
        throw Fehler(u"Nicht angemeldet — Stempeln nicht möglich."_s);
    return uid;
}

ArbeitszeitTag ArbeitszeitStore::kommen(ArbeitszeitPhaseTyp typ)
{
    const QString uid = pruefeAngemeldet();
    if (auto tag = aktuell(); tag && (tag->datum == datumText(heutigesDatum()) || !tag->ende))
        return *tag;
    ArbeitszeitTag tag = kommen::neuerTag(typ, m_kreis.lizenzSchluessel(), uid, m_uhr, m_zone);
    tag.mitarbeiterEmail = m_kreis.email();
    schreibeTag(tag);
    m_tage.prepend(tag);
    pushe(tag, std::nullopt, std::nullopt);
    emit geaendert();
    return tag;
}

int ArbeitszeitStore::gehen()
{
    pruefeAngemeldet();
    const auto tag = aktuell();
    if (!tag || tag->abgeschlossen)
        return 0;
    const autopause::Ergebnis ergebnis = autopause::tagBeenden(*tag, m_uhr);
    uebernimm(ergebnis.tag);
    return ergebnis.minuten;
}

void ArbeitszeitStore::phaseWechseln(ArbeitszeitPhaseTyp typ)
{
    pruefeAngemeldet();
    const auto tag = aktuell();
    // yesterday's day that ended stays ended: work now is today's
    if (!tag || (tag->ende && tag->datum != datumText(heutigesDatum())))
        return;
    const auto neu = stempeln::phaseWechseln(*tag, typ, m_uhr.jetzt().toTimeZone(m_zone));
    if (!neu)
        return;
    uebernimm(*neu);
}

void ArbeitszeitStore::uebernimm(const ArbeitszeitTag &tag)
{
    schreibeTag(tag);
    ersetze(tag);
    pushe(tag, std::nullopt, std::nullopt);
    emit geaendert();
}

void ArbeitszeitStore::pauseUmschalten()
{
    pruefeAngemeldet();
    const auto tag = aktuell();
    if (!tag)
        return;
    const auto neu = stempeln::pauseUmschalten(*tag, m_uhr.jetzt().toTimeZone(m_zone));
    if (!neu)
        return;
    uebernimm(*neu);
}

void ArbeitszeitStore::tagAbschliessen()
{
    pruefeAngemeldet();
    auto tag = aktuell();
    if (!tag || tag->abgeschlossen)
        return;
    if (!tag->ende)
        throw Fehler(u"Tag kann nicht abgeschlossen werden ohne Gehen-Stempel."_s);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    tag->abgeschlossen = true;
    tag->geaendertAm = jetzt;
    const std::optional<QDate> datum = stempeln::datumVon(*tag);
    std::optional<ArbeitszeitKonto> konto;
    std::optional<KontoBuchung> buchung;
    m_db.gesperrteTransaktion([&] {
        schreibeTag(*tag);
        if (!datum)
            return;
        const std::optional<MitgliedsEintrag> eintrag = m_kreis.eigenerEintrag();
        const qint64 netto = stempeln::nettoMinuten(*tag);
        const qint64 sollMinuten =
            soll::sollMinuten(*datum, eintrag ? &*eintrag : nullptr, m_kreis.profilStunden());
        const qint64 differenz = netto - sollMinuten;
        if (differenz == 0)
            return;
        if (auto gebucht = bucheSaldo(m_uid,
                                      u"tag_buchung"_s,
                                      soll::tagBuchungText(netto, sollMinuten),
                                      QDateTime(*datum, QTime(0, 0), m_zone),
                                      differenz,
                                      tag->id,
                                      jetzt)) {
            konto = gebucht->first;
            buchung = gebucht->second;
        }
    });
    ersetze(*tag);
    pushe(*tag, konto, buchung);
    ladeKonto();
}

std::optional<std::pair<ArbeitszeitKonto, KontoBuchung>>
ArbeitszeitStore::bucheSaldo(const QString &mitarbeiterUid,
                             const QString &anlass,
                             const QString &begruendung,
                             const QDateTime &datum,
                             qint64 differenz,
                             const std::optional<QString> &quellId,
                             const QDateTime &jetzt)
{
    const QString uid = mitarbeiterUid;
    const QString schluessel = m_kreis.lizenzSchluessel();
    // looked up by the account's unique pair, never by a list that may still load
    const auto zeile = m_db.eine(u"SELECT id, saldo_minuten FROM arbeitszeit_konten "
                                 "WHERE mitarbeiter_uid = ? AND lizenz_schluessel = ?"_s,
                                 {alsText(uid), alsText(schluessel)});
    ArbeitszeitKonto k;
    k.mitarbeiterUid = uid;
    k.lizenzSchluessel = schluessel;
    if (zeile) {
        k.id = zeile->value(u"id"_s).toString();
        k.saldoMinuten = zeile->value(u"saldo_minuten"_s).toLongLong();
    } else {
        k.id = ids::uuid();
        m_db.ausfuehren(
            u"INSERT INTO arbeitszeit_konten (id, mitarbeiter_uid, "
            "lizenz_schluessel, saldo_minuten, geaendert_iso) "
            "VALUES (?, ?, ?, 0, ?)"_s,
            {k.id, alsText(uid), alsText(schluessel), arbeitszeitform::zeitText(jetzt)});
    }
    if (quellId
        && m_db.eine(u"SELECT 1 FROM arbeitszeit_buchungen WHERE konto_id = ? "
                     "AND anlass = ? AND quell_id = ?"_s,
                     {k.id, anlass, *quellId})) {
        logbuch::eintrag(u"ArbeitszeitKonto"_s,
                         u"Buchung übersprungen (idempotent): anlass="_s + anlass + u" quellId="_s
                             + *quellId);
        return std::nullopt;
    }
    k.saldoMinuten += differenz;
    k.geaendertAm = jetzt;
    m_db.ausfuehren(u"UPDATE arbeitszeit_konten SET saldo_minuten = saldo_minuten + ?, "
                    "geaendert_iso = ? WHERE id = ?"_s,
                    {differenz, arbeitszeitform::zeitText(jetzt), k.id});
    KontoBuchung b;
    b.id = ids::uuid();
    b.kontoId = k.id;
    b.datum = datum;
    b.differenzMinuten = differenz;
    b.anlass = anlass;
    b.begruendung = begruendung;
    b.quellId = quellId;
    b.durchgefuehrtVon = m_uid.isEmpty() ? u"system"_s : m_uid;
    b.erstelltAm = jetzt;
    m_db.ausfuehren(u"INSERT INTO arbeitszeit_buchungen (id, konto_id, datum_iso, "
                    "differenz_minuten, anlass, begruendung, quell_id, durchgefuehrt_von, "
                    "erstellt_iso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {b.id,
                     b.kontoId,
                     arbeitszeitform::zeitText(b.datum),
                     b.differenzMinuten,
                     b.anlass,
                     alsText(b.begruendung),
                     quellId ? QVariant(*quellId) : QVariant(QMetaType::fromType<QString>()),
                     b.durchgefuehrtVon,
                     arbeitszeitform::zeitText(b.erstelltAm)});
    return std::pair {k, b};
}

void ArbeitszeitStore::auszahlen(const QString &begruendung, qint64 minuten)
{
    pruefeAngemeldet();
    if (minuten < 1)
        throw Fehler(u"Auszahlungs-Menge muss positiv sein."_s);
    if (begruendung.trimmed().isEmpty())
        throw Fehler(u"Begründung ist Pflicht bei Auszahlung."_s);
    if (!m_kreis.hrFreigabe())
        throw Fehler(u"Keine Berechtigung: Auszahlungen gibt nur frei, wer Stempelzeiten freigeben "
                     u"darf."_s);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    std::optional<std::pair<ArbeitszeitKonto, KontoBuchung>> gebucht;
    m_db.gesperrteTransaktion([&] {
        gebucht = bucheSaldo(
            m_uid, u"auszahlung"_s, begruendung.trimmed(), jetzt, -minuten, std::nullopt, jetzt);
    });
    if (gebucht)
        spiegleBuchung(gebucht->first, gebucht->second, m_uid);
    ladeKonto();
}

void ArbeitszeitStore::spiegleBuchung(const ArbeitszeitKonto &konto,
                                      const KontoBuchung &buchung,
                                      const QString &mitarbeiterUid)
{
    if (konto.lizenzSchluessel.isEmpty())
        return;
    SchreibStapel stapel;
    const QString pfad = hrPfad(konto.lizenzSchluessel, u"arbeitszeit_konto"_s, konto.id);
    stapel.setze(pfad, kontoForm(konto), Schreibart::zusammenfuehren);
    stapel.setze(hrPfad(konto.lizenzSchluessel, u"arbeitszeit_buchungen"_s, buchung.id),
                 buchungForm(buchung, mitarbeiterUid),
                 Schreibart::zusammenfuehren);
    sende(stapel, pfad);
}

void ArbeitszeitStore::freizeitausgleichBuchen(const QString &antragId,
                                               int tage,
                                               const QString &mitarbeiterUid,
                                               const std::optional<MitgliedsEintrag> &mitglied,
                                               const QDate &ersterTag)
{
    if (mitarbeiterUid.isEmpty() || tage <= 0)
        return;
    const std::optional<double> profil =
        mitarbeiterUid == m_uid ? m_kreis.profilStunden() : std::optional<double>(8.0);
    const double stunden = soll::stundenProTag(mitglied ? &*mitglied : nullptr, profil);
    const qint64 minutenProTag = std::llround(stunden * 60);
    if (minutenProTag * tage == 0)
        return;
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    const QString text = u"Freizeitausgleich genehmigt: "_s + QString::number(tage) + u" Tage × "_s
        + zahl::fest(minutenProTag / 60.0, 1) + u" h"_s;
    std::optional<std::pair<ArbeitszeitKonto, KontoBuchung>> gebucht;
    m_db.gesperrteTransaktion([&] {
        gebucht = bucheSaldo(mitarbeiterUid,
                             u"freizeitausgleich"_s,
                             text,
                             QDateTime(ersterTag, QTime(0, 0), m_zone),
                             -minutenProTag * tage,
                             antragId,
                             jetzt);
    });
    if (gebucht)
        spiegleBuchung(gebucht->first, gebucht->second, mitarbeiterUid);
    if (mitarbeiterUid == m_uid)
        ladeKonto();
}

bool ArbeitszeitStore::hatTag(const QString &mitarbeiterUid, const QString &datum) const
{
    return m_db.offen()
        && m_db.eine(u"SELECT 1 FROM arbeitszeit_tage WHERE mitarbeiter_uid = ? AND datum = ? "
                     "LIMIT 1"_s,
                     {alsText(mitarbeiterUid), alsText(datum)});
}

void ArbeitszeitStore::tagNachtragen(const ArbeitszeitTag &tag,
                                     const std::optional<MitgliedsEintrag> &mitglied,
                                     const std::function<void()> &imSelbenSchritt)
{
    const std::optional<QDate> datum = stempeln::datumVon(tag);
    const QDateTime jetzt = m_uhr.jetzt().toTimeZone(m_zone);
    std::optional<ArbeitszeitKonto> konto;
    std::optional<KontoBuchung> buchung;
    // the check inside the write lock: two approvals of one day cannot both pass it
    m_db.gesperrteTransaktion([&] {
        if (hatTag(tag.mitarbeiterUid, tag.datum))
            throw Fehler(u"Für "_s + tag.datum
                         + u" existiert bereits ein Arbeitszeit-Tag des Mitarbeiters. Bitte den "
                           u"vorhandenen Tag korrigieren statt einen Nachtrag zu genehmigen, um "
                           u"Datenverlust zu vermeiden."_s);
        schreibeTag(tag);
        if (datum) {
            // an approver's own profile never decides another employee's target
            const std::optional<double> profil =
                tag.mitarbeiterUid == m_uid ? m_kreis.profilStunden() : std::optional<double>();
            const qint64 netto = stempeln::nettoMinuten(tag);
            const qint64 sollMinuten =
                soll::sollMinuten(*datum, mitglied ? &*mitglied : nullptr, profil);
            if (netto != sollMinuten)
                if (auto gebucht = bucheSaldo(tag.mitarbeiterUid,
                                              u"tag_buchung"_s,
                                              soll::tagBuchungText(netto, sollMinuten),
                                              QDateTime(*datum, QTime(0, 0), m_zone),
                                              netto - sollMinuten,
                                              tag.id,
                                              jetzt)) {
                    konto = gebucht->first;
                    buchung = gebucht->second;
                }
        }
        imSelbenSchritt();
    });
    pushe(tag, konto, buchung);
    if (tag.mitarbeiterUid == m_uid)
        laden();
    else
        emit geaendert();
}

QList<ArbeitszeitTag> ArbeitszeitStore::firmenTage(const QString &jahrMonat) const
{
    if (!m_kreis.hrFreigabe())
        throw Fehler(u"Diese Seite ist nur für HR / Geschäftsführung sichtbar."_s);
    const QString schluessel = m_kreis.lizenzSchluessel();
    QList<ArbeitszeitTag> tage;
    // without a company the user's own days are all there is
    if (schluessel.isEmpty()) {
        for (const ArbeitszeitTag &t : m_tage)
            if (t.datum.startsWith(jahrMonat + u'-'))
                tage.append(t);
        return tage;
    }
    if (!m_db.offen())
        return tage;
    // the month's range on the index of company and day, never the company's whole history
    const auto zeilen = m_db.abfrage(u"SELECT * FROM arbeitszeit_tage WHERE lizenz_schluessel = ? "
                                     "AND datum >= ? AND datum < ? ORDER BY datum DESC"_s,
                                     {schluessel, jahrMonat + u"-00"_s, jahrMonat + u"-99"_s});
    for (const QVariantMap &zeile : zeilen)
        if (auto tag = tagAusZeile(zeile))
            tage.append(*tag);
    return tage;
}

QFuture<void> ArbeitszeitStore::synchronisiere()
{
    const QString uid = m_kreis.uid();
    const QString schluessel = m_kreis.lizenzSchluessel();
    if (uid.isEmpty() || schluessel.isEmpty())
        return hrabgleich::erledigt();
    // an employee may read only his own days, and a query has to say so
    const bool alle = m_kreis.hrFreigabe();
    return hrabgleich::eigeneOderAlle(this,
                                      m_dokumente,
                                      schluessel,
                                      uid,
                                      u"arbeitszeit"_s,
                                      alle,
                                      hrLogTag,
                                      [this, uid, schluessel, alle](const QList<Dokument> &kopien) {
                                          if (m_kreis.lizenzSchluessel() != schluessel
                                              || m_kreis.uid() != uid || uid != m_uid
                                              || (!m_db.offen() && kopien.isEmpty()))
                                              return;
                                          if (nimmAuf(schluessel, kopien, alle))
                                              laden();
                                      });
}

bool ArbeitszeitStore::nimmAuf(const QString &schluessel, const QList<Dokument> &kopien, bool alle)
{
    QHash<QString, QDateTime> lokal;
    QSet<QString> wartend;
    for (const QVariantMap &z :
         m_db.abfrage(u"SELECT id, geaendert_iso, sync_status FROM arbeitszeit_tage "
                      "WHERE lizenz_schluessel = ?"_s,
                      {schluessel}))
        if (const auto geaendert =
                arbeitszeitform::liesZeit(textSpalte(z, u"geaendert_iso"_s), QTimeZone::utc())) {
            lokal.insert(textSpalte(z, u"id"_s), *geaendert);
            if (textSpalte(z, u"sync_status"_s) != u"synced"_s)
                wartend.insert(textSpalte(z, u"id"_s));
        }
    bool geaendert = false;
    m_db.transaktion([&] {
        for (const Dokument &d : kopien) {
            auto tag = tagAusKopie(d);
            if (!tag) {
                logbuch::eintrag(u"Arbeitszeit"_s, u"Cloud-Kopie nicht lesbar: "_s + d.pfad);
                continue;
            }
            if (!alle && tag->mitarbeiterUid != m_uid)
                continue;
            // what this machine holds as new or newer stays; a day of its own goes up by itself,
            // and the same one as the cloud's is no longer waiting
            const auto hier = lokal.constFind(tag->id);
            if (hier != lokal.cend() && *hier == tag->geaendertAm && wartend.contains(tag->id))
                markiereHochgeladen(tag->id, *hier);
            if (hier != lokal.cend() && *hier >= tag->geaendertAm)
                continue;
            tag->lizenzSchluessel = schluessel;
            schreibeTag(*tag);
            geaendert = true;
        }
    });
    return geaendert;
}

std::optional<QString> ArbeitszeitStore::uebernachtAuswaerts() const
{
    const auto tag = heute();
    if (!tag)
        return std::nullopt;
    return stempeln::uebernachtAuswaerts(*tag, m_tage);
}

void ArbeitszeitStore::schreibeTag(const ArbeitszeitTag &tag)
{
    m_db.ausfuehren(
        u"INSERT OR REPLACE INTO arbeitszeit_tage (id, mitarbeiter_uid, mitarbeiter_email, "
        "lizenz_schluessel, datum, zeitzone, start_iso, ende_iso, phasen_json, gps_log_json, "
        "korrekturen_json, abgeschlossen, notiz, sync_status, erstellt_iso, geaendert_iso) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {tag.id,
         alsText(tag.mitarbeiterUid),
         alsText(tag.mitarbeiterEmail),
         alsText(tag.lizenzSchluessel),
         alsText(tag.datum),
         alsText(tag.zeitzone),
         zeitOderNull(tag.start),
         zeitOderNull(tag.ende),
         QString::fromUtf8(json::schreibe(arbeitszeitform::phasenJson(tag.phasen))),
         QString::fromUtf8(json::schreibe(arbeitszeitform::gpsJson(tag.gpsLog))),
         QString::fromUtf8(json::schreibe(arbeitszeitform::korrekturenJson(tag.korrekturen))),
         tag.abgeschlossen ? 1 : 0,
         alsText(tag.notiz),
         tag.syncStatus == ArbeitszeitSyncStatus::synced ? u"synced"_s : u"pending"_s,
         arbeitszeitform::zeitText(tag.erstelltAm),
         arbeitszeitform::zeitText(tag.geaendertAm)});
}

void ArbeitszeitStore::ersetze(const ArbeitszeitTag &tag)
{
    for (ArbeitszeitTag &t : m_tage)
        if (t.id == tag.id) {
            t = tag;
            return;
        }
    m_tage.prepend(tag);
}

void ArbeitszeitStore::pushe(const ArbeitszeitTag &tag,
                             const std::optional<ArbeitszeitKonto> &konto,
                             const std::optional<KontoBuchung> &buchung)
{
    const QString schluessel = tag.lizenzSchluessel;
    if (schluessel.isEmpty())
        return;
    SchreibStapel stapel;
    const QString pfad = hrPfad(schluessel, u"arbeitszeit"_s, tag.id);
    stapel.setze(
        pfad, cloud::mapAusJson(arbeitszeitform::cloudForm(tag)), Schreibart::zusammenfuehren);
    // the booking before the account: the cloud checks the balance against the bookings
    if (buchung)
        stapel.setze(hrPfad(schluessel, u"arbeitszeit_buchungen"_s, buchung->id),
                     buchungForm(*buchung, tag.mitarbeiterUid),
                     Schreibart::zusammenfuehren);
    if (konto)
        stapel.setze(hrPfad(schluessel, u"arbeitszeit_konto"_s, konto->id),
                     kontoForm(*konto),
                     Schreibart::zusammenfuehren);
    sende(stapel, pfad, tag.id, tag.geaendertAm);
}

void ArbeitszeitStore::markiereHochgeladen(const QString &id, const QDateTime &geaendertAm)
{
    if (!m_db.offen())
        return;
    m_db.ausfuehren(u"UPDATE arbeitszeit_tage SET sync_status = 'synced' "
                    "WHERE id = ? AND geaendert_iso = ?"_s,
                    {id, arbeitszeitform::zeitText(geaendertAm)});
    for (ArbeitszeitTag &t : m_tage)
        if (t.id == id && t.geaendertAm == geaendertAm)
            t.syncStatus = ArbeitszeitSyncStatus::synced;
}

void ArbeitszeitStore::sende(const SchreibStapel &stapel,
                             const QString &pfad,
                             const QString &id,
                             const QDateTime &geaendertAm)
{
    (void)fortsetzung::wennFertig(m_dokumente.schreibe(stapel), this, [=, this](QFuture<void> f) {
        try {
            f.waitForFinished();
            if (!id.isEmpty())
                markiereHochgeladen(id, geaendertAm);
        } catch (const CloudFehler &e) {
            logbuch::zeile(
                e.code() == u"permission-denied"_s
                    ? logbuch::regelBlockiert(hrLogTag, u"push:arbeitszeit"_s, pfad, e.text())
                    : logbuch::fehlschlag(hrLogTag, u"push:arbeitszeit"_s, pfad, e.text()));
        } catch (const std::exception &e) {
            logbuch::zeile(
                logbuch::fehlschlag(hrLogTag, u"push:arbeitszeit"_s, pfad, fehlerText(e)));
        }
    });
}
