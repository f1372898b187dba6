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
#include "provider/arbeitszeit/PersonalFelder.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool neuerAls(const MitarbeiterDokument &a, const MitarbeiterDokument &b)
{
    return a.erstelltAm > b.erstelltAm;
}

} // namespace

PersonalArt<MitarbeiterDokument> personalArt(std::type_identity<MitarbeiterDokument>)
{
    using namespace personalfeld;
    using D = MitarbeiterDokument;
    return akte<D>(
        {.art = u"dokumente"_s,
         .tabelle = u"mitarbeiter_dokumente"_s,
         .eigeneSpalte = u"hochgeladen_von"_s,
         .ordnung = u"erstellt_iso DESC"_s,
         .ohneFirma = u"Personalakten gibt es nur in einer Firma."_s,
         .ohneRecht = u"Keine Berechtigung: Personalakten pflegt nur die Personalabteilung."_s},
        u"Dokument"_s,
        {aufzaehlung(&D::typ, u"typ"_s, nullptr, &dokument::name, &dokument::typVon),
         text(&D::titel, u"titel"_s),
         text(&D::beschreibung, u"beschreibung"_s),
         schalter(&D::fuerMitarbeiterFreigegeben, u"fuer_mitarbeiter_freigegeben"_s),
         text(&D::dateiPfad, u"datei_pfad"_s),
         text(&D::storageUrl, u"storage_url"_s),
         text(&D::dateiname, u"dateiname"_s),
         text(&D::hochgeladenVon, u"hochgeladen_von"_s)});
}

MitarbeiterDokumentStore::MitarbeiterDokumentStore(const PersonalGrundlage &grundlage,
                                                   StorageService &speicher,
                                                   QObject *parent)
    : PersonalStore(personalArt(std::type_identity<MitarbeiterDokument>()), grundlage, parent)
    , m_dokumente(grundlage.dokumente)
    , m_speicher(speicher)
{
    beginne();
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
            // An answer for another account or company, or older than one taken, is stale. A
            // newer request of the same file does not make it so: with rounds coming faster
            // than a slow server answers, every answer would be dropped for the next request
            // and a withdrawn release would never leave the file.
            if (anfrage <= m_eigeneGenommen || uid != m_kreis.uid()
                || schluessel != m_kreis.lizenzSchluessel())
                return;
            m_eigeneGenommen = anfrage;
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
                            m_art.ausZeile(hrabgleich::alsZeile(d.daten), m_zone);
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

QList<MitarbeiterDokument> MitarbeiterDokumentStore::liste(int slotNr) const
{
    return derAkte(slotNr, darfSehen(), &neuerAls);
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
        r.append(m_art.ausZeile(z, m_zone));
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
    std::stable_sort(r.begin(), r.end(), &neuerAls);
    return r;
}

QFuture<std::optional<QString>>
MitarbeiterDokumentStore::lokaleKopie(const MitarbeiterDokument &dokument)
{
    const std::optional<QString> pfad = StorageService::pfadAusDownloadAdresse(dokument.storageUrl);
    if (!pfad)
        return eigenekopie::keine();
    return eigenekopie::ablegen(m_speicher, this, *pfad, m_ablage, dokument.id);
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
                                          jetzt());
    if (e.fuerMitarbeiterFreigegeben) {
        d.fuerMitarbeiterFreigegeben = true;
        d.geaendertAm = jetzt();
    }
    QFuture<std::optional<QString>> hoch = eigenekopie::keine();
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
                d.geaendertAm = jetzt();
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
    const MitarbeiterDokument *alt = finde(dokument.id);
    if (!alt)
        return;
    pruefe();
    MitarbeiterDokument neu = *alt;
    neu.fuerMitarbeiterFreigegeben = dokument.fuerMitarbeiterFreigegeben;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void MitarbeiterDokumentStore::freigabeUmschalten(const MitarbeiterDokument &dokument)
{
    MitarbeiterDokument d = dokument;
    d.fuerMitarbeiterFreigegeben = !d.fuerMitarbeiterFreigegeben;
    aktualisieren(d);
}

void MitarbeiterDokumentStore::entfernen(const QString &id)
{
    if (!finde(id))
        return;
    pruefe();
    entferneSatz(id, m_schluessel);
}
