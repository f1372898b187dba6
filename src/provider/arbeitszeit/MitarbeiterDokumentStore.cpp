#include "provider/arbeitszeit/MitarbeiterDokumentStore.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/EigeneKopie.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>
#include <QPromise>

#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QList<MitarbeiterDokument> neuesteZuerst(QList<MitarbeiterDokument> liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
        return a.erstelltAm > b.erstelltAm;
    });
    return liste;
}

QFuture<std::optional<QString>> ohneAdresse()
{
    QPromise<std::optional<QString>> p;
    p.start();
    p.addResult(std::nullopt);
    p.finish();
    return p.future();
}

} // namespace

MitarbeiterDokumentStore::MitarbeiterDokumentStore(Datenbank &db,
                                                   Dokumente &dokumente,
                                                   StorageService &speicher,
                                                   const Anmeldung &anmeldung,
                                                   Mitarbeiterkreis &kreis,
                                                   Uhr &uhr,
                                                   QTimeZone zone,
                                                   QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_db(db)
    , m_speicher(speicher)
    , m_kreis(kreis)
    , m_uhr(uhr)
    , m_zone(std::move(zone))
    , m_sync(dokumente,
             anmeldung,
             u"dokumente"_s,
             &dokument::cloudForm,
             [](const MitarbeiterDokument &d) { return d.id; })
    , m_abgleich(
          db,
          m_sync,
          u"mitarbeiter_dokumente"_s,
          [this](const QVariantMap &z) { return dokument::ausZeile(z, m_zone); },
          [this](const MitarbeiterDokument &d) { zeileSchreiben(d); })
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

MitarbeiterDokumentStore::~MitarbeiterDokumentStore() = default;

void MitarbeiterDokumentStore::laden()
{
    ladeLokal();
    m_eigeneWolke.clear();
    (void)synchronisiere();
}

QFuture<void> MitarbeiterDokumentStore::synchronisiere()
{
    // the own file, for everyone of a company
    holeEigeneAkte();
    if (!darfSehen() || m_schluessel.isEmpty() || m_ladeFehler || m_kreis.uid() != m_uid
        || m_kreis.lizenzSchluessel() != m_schluessel)
        return hrabgleich::erledigt();
    const QString uid = m_uid;
    const QString schluessel = m_schluessel;
    return hrabgleich::runde(
        this, m_abgleich.anfragen(schluessel), [this, uid, schluessel](const auto &staende) {
            // the account or its company changed meanwhile: the answer is for another list
            if (m_uid != uid || m_schluessel != schluessel || !darfSehen() || m_ladeFehler)
                return;
            if (m_abgleich.nimmAuf(schluessel, staende[0], m_alle))
                ladeLokal();
        });
}

void MitarbeiterDokumentStore::ladeLokal()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_alle.clear();
    m_ladeFehler.reset();
    // Without a company there is no file and the staff file is not made to find that out.
    if (!m_uid.isEmpty() && !m_schluessel.isEmpty() && m_db.offen())
        m_ladeFehler = personaldb::sichtbareLesen(
            m_alle,
            m_db,
            u"mitarbeiter_dokumente"_s,
            u"hochgeladen_von"_s,
            m_uid,
            m_schluessel,
            u"erstellt_iso DESC"_s,
            [this](const QVariantMap &z) { return dokument::ausZeile(z, m_zone); });
    emit geaendert();
}

void MitarbeiterDokumentStore::holeEigeneAkte()
{
    const int anfrage = ++m_eigeneAnfrage;
    const QString uid = m_kreis.uid();
    const QString email = m_kreis.email().trimmed().toLower();
    const QString schluessel = m_kreis.lizenzSchluessel();
    if (uid.isEmpty() || schluessel.isEmpty())
        return;
    // The rules let an employee read only his released documents, and a query has to say so:
    // one by his user id, one by his address as the HR page enters it.
    QList<QFuture<QList<Dokument>>> anfragen;
    for (const QString &an : {uid, email})
        if (!an.isEmpty())
            anfragen.append(m_dokumente.abfragen(
                Abfrage::auf(u"lizenzen/"_s + schluessel + u"/hr_dokumente"_s)
                    .wo(u"mitarbeiter_uid"_s, Vergleich::gleich, CloudWert(an))
                    .wo(u"fuer_mitarbeiter_freigegeben"_s, Vergleich::gleich, CloudWert(1))));
    fortsetzung::wennFertig(
        QtFuture::whenAll(anfragen.begin(), anfragen.end()),
        this,
        [this, anfrage, uid, schluessel](const QList<QFuture<QList<Dokument>>> &antworten) {
            // a later account or company asked anew; this answer is for another file
            if (anfrage != m_eigeneAnfrage)
                return;
            QList<MitarbeiterDokument> wolke;
            bool vollstaendig = true;
            for (const QFuture<QList<Dokument>> &a : antworten) {
                // offline or refused: the staff file's own rows are all there is
                std::optional<QList<Dokument>> antwort;
                try {
                    if (a.resultCount() > 0)
                        antwort = a.result();
                } catch (const std::exception &) {}
                vollstaendig = vollstaendig && antwort.has_value();
                const QList<Dokument> kopien = antwort.value_or(QList<Dokument>());
                for (const Dokument &d : kopien) {
                    try {
                        MitarbeiterDokument m =
                            dokument::ausZeile(hrabgleich::alsZeile(d.daten), m_zone);
                        if (m.lizenzSchluessel == schluessel && m.fuerMitarbeiterFreigegeben)
                            wolke.append(m);
                    } catch (const std::exception &) {
                        logbuch::eintrag(u"Personalakte"_s,
                                         u"Cloud-Kopie nicht lesbar: "_s + d.pfad);
                    }
                }
            }
            m_eigeneWolke = wolke;
            m_eigeneFuer = uid + u'\n' + schluessel;
            // a part that did not answer must not withdraw what it would have named
            m_eigeneVollstaendig = vollstaendig;
            emit geaendert();
        });
}

std::optional<MitgliedsEintrag> MitarbeiterDokumentStore::mitglied(int slotNr) const
{
    return m_kreis.mitgliedMitNummer(slotNr);
}

bool MitarbeiterDokumentStore::darfSehen() const
{
    return !m_kreis.uid().isEmpty() && m_kreis.hrFreigabe();
}

QList<MitarbeiterDokument> MitarbeiterDokumentStore::liste(int slotNr) const
{
    QList<MitarbeiterDokument> r;
    if (!darfSehen())
        return r;
    for (const MitarbeiterDokument &d : m_alle)
        if (d.slotNr == slotNr)
            r.append(d);
    return neuesteZuerst(r);
}

QList<MitarbeiterDokument> MitarbeiterDokumentStore::eigeneAkte() const
{
    const QString email = m_kreis.email().trimmed().toLower();
    const QString uid = m_kreis.uid();
    const QString schluessel = m_kreis.lizenzSchluessel();
    if ((email.isEmpty() && uid.isEmpty()) || schluessel.isEmpty() || !m_db.offen())
        return {};
    // HR types the member's address as his record spells it; the employee signs in with it in
    // any case, so the address is compared lower-cased. An empty one matches nothing.
    const QList<QVariantMap> zeilen =
        m_db.abfrage(u"SELECT * FROM mitarbeiter_dokumente WHERE lizenz_schluessel = ? AND "
                     "fuer_mitarbeiter_freigegeben = 1 AND ((? <> '' AND "
                     "lower(trim(mitarbeiter_uid)) = ?) OR (? <> '' AND mitarbeiter_uid = ?)) "
                     "ORDER BY erstellt_iso DESC"_s,
                     {schluessel, email, email, uid, uid});
    QList<MitarbeiterDokument> r;
    for (const QVariantMap &z : zeilen)
        r.append(dokument::ausZeile(z, m_zone));
    // Of a document held here and in the cloud the later change counts. When the cloud gave
    // its whole answer, a row released here that it does not name is no longer released to
    // him (HR withdrew it or removed it elsewhere) and goes.
    const bool wolkeGilt = m_eigeneFuer == uid + u'\n' + schluessel;
    if (wolkeGilt && m_eigeneVollstaendig)
        r.removeIf([this](const MitarbeiterDokument &d) {
            return std::none_of(m_eigeneWolke.cbegin(),
                                m_eigeneWolke.cend(),
                                [&d](const MitarbeiterDokument &w) { return w.id == d.id; });
        });
    for (const MitarbeiterDokument &w : wolkeGilt ? m_eigeneWolke : QList<MitarbeiterDokument>()) {
        const auto hier = std::find_if(
            r.begin(), r.end(), [&w](const MitarbeiterDokument &d) { return d.id == w.id; });
        if (hier == r.end())
            r.append(w);
        else if (w.geaendertAm > hier->geaendertAm)
            *hier = w;
    }
    return neuesteZuerst(r);
}

QFuture<std::optional<QString>>
MitarbeiterDokumentStore::lokaleKopie(const MitarbeiterDokument &dokument)
{
    const std::optional<QString> pfad = StorageService::pfadAusDownloadAdresse(dokument.storageUrl);
    if (!pfad)
        return ohneAdresse();
    return eigenekopie::ablegen(m_speicher, this, *pfad, m_ablage, dokument.id);
}

void MitarbeiterDokumentStore::pruefe() const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    if (m_schluessel.isEmpty())
        throw Fehler(u"Personalakten gibt es nur in einer Firma."_s);
    if (!darfSehen())
        throw Fehler(u"Keine Berechtigung: Personalakten pflegt nur die Personalabteilung."_s);
}

QFuture<MitarbeiterDokument> MitarbeiterDokumentStore::hinzufuegen(int slotNr, const Eingabe &e)
{
    pruefe();
    MitarbeiterDokument d = dokument::neu(e.typ,
                                          e.titel,
                                          e.beschreibung,
                                          e.dateiPfad,
                                          m_uid,
                                          m_schluessel,
                                          e.mitarbeiterUid,
                                          slotNr,
                                          m_uhr.jetzt().toTimeZone(m_zone));
    if (e.fuerMitarbeiterFreigegeben) {
        d.fuerMitarbeiterFreigegeben = true;
        d.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    }
    QFuture<std::optional<QString>> hoch = ohneAdresse();
    if (!e.dateiPfad.isEmpty() && QFileInfo(e.dateiPfad).isFile()) {
        const QString ziel = StorageService::personalaktePfad(
            m_schluessel, slotNr, d.id, StorageService::dateiendung(e.dateiPfad));
        hoch = m_speicher.hochladen(e.dateiPfad, ziel);
    }
    return fortsetzung::wennFertig(
        hoch, this, [this, d](const QFuture<std::optional<QString>> &f) mutable {
            // The upload logs its own failure; the document is kept without the address.
            const std::optional<QString> adresse = fortsetzung::wertOder(f, {});
            if (adresse) {
                d.storageUrl = *adresse;
                d.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
            }
            return speichere(d);
        });
}

MitarbeiterDokument MitarbeiterDokumentStore::speichere(MitarbeiterDokument d)
{
    schreibe(d);
    // The account or company may have changed while the file went up: the document stays with
    // the company it was made for and is listed only there.
    if (d.lizenzSchluessel == m_schluessel) {
        m_alle.prepend(d);
        emit geaendert();
    }
    return d;
}

void MitarbeiterDokumentStore::aktualisieren(const MitarbeiterDokument &dokument)
{
    auto alt = std::find_if(
        m_alle.begin(), m_alle.end(), [&dokument](const auto &d) { return d.id == dokument.id; });
    if (alt == m_alle.end())
        return;
    pruefe();
    MitarbeiterDokument neu = *alt;
    neu.fuerMitarbeiterFreigegeben = dokument.fuerMitarbeiterFreigegeben;
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *alt = neu;
    emit geaendert();
}

void MitarbeiterDokumentStore::freigabeUmschalten(const MitarbeiterDokument &dokument)
{
    MitarbeiterDokument d = dokument;
    d.fuerMitarbeiterFreigegeben = !d.fuerMitarbeiterFreigegeben;
    aktualisieren(d);
}

void MitarbeiterDokumentStore::entfernen(const QString &id)
{
    const auto alt = std::find_if(
        m_alle.cbegin(), m_alle.cend(), [&id](const MitarbeiterDokument &d) { return d.id == id; });
    if (alt == m_alle.cend())
        return;
    pruefe();
    m_abgleich.entferne(id, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM mitarbeiter_dokumente WHERE id = ?"_s, {id});
    });
    m_alle.removeIf([&id](const MitarbeiterDokument &d) { return d.id == id; });
    emit geaendert();
}

void MitarbeiterDokumentStore::schreibe(const MitarbeiterDokument &d)
{
    zeileSchreiben(d);
    m_sync.unawaitedPush(d, d.lizenzSchluessel);
}

void MitarbeiterDokumentStore::zeileSchreiben(const MitarbeiterDokument &d)
{
    const QVariantMap z = dokument::alsZeile(d);
    m_db.ausfuehren(u"INSERT OR REPLACE INTO mitarbeiter_dokumente (id, slot_nr, "
                    "lizenz_schluessel, mitarbeiter_uid, typ, titel, beschreibung, "
                    "fuer_mitarbeiter_freigegeben, datei_pfad, storage_url, dateiname, "
                    "hochgeladen_von, erstellt_iso, geaendert_iso) VALUES (?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?)"_s,
                    {z[u"id"_s],
                     z[u"slot_nr"_s],
                     z[u"lizenz_schluessel"_s],
                     z[u"mitarbeiter_uid"_s],
                     z[u"typ"_s],
                     z[u"titel"_s],
                     z[u"beschreibung"_s],
                     z[u"fuer_mitarbeiter_freigegeben"_s],
                     z[u"datei_pfad"_s],
                     z[u"storage_url"_s],
                     z[u"dateiname"_s],
                     z[u"hochgeladen_von"_s],
                     z[u"erstellt_iso"_s],
                     z[u"geaendert_iso"_s]});
}
