#include "provider/arbeitszeit/BewerberStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/EigeneKopie.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>
#include <QPromise>
#include <QTime>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

BewerberStore::BewerberStore(Datenbank &db,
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
             u"bewerber"_s,
             &bewerber::cloudForm,
             [](const Bewerber &b) { return b.id; })
    , m_abgleich(
          db,
          m_sync,
          u"bewerber"_s,
          [this](const QVariantMap &z) { return bewerber::ausZeile(z, m_zone); },
          [this](const Bewerber &b) { zeileSchreiben(b); })
{
    connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
        if (m_kreis.uid() != m_uid || m_kreis.lizenzSchluessel() != m_schluessel
            || m_kreis.hrFreigabe() != m_recht)
            laden();
        else
            emit geaendert();
    });
    laden();
}

BewerberStore::~BewerberStore() = default;

bool BewerberStore::darfSehen() const
{
    return !m_kreis.uid().isEmpty() && !m_kreis.lizenzSchluessel().isEmpty()
        && m_kreis.hrFreigabe();
}

void BewerberStore::laden()
{
    ladeLokal();
    (void)synchronisiere();
}

QFuture<void> BewerberStore::synchronisiere()
{
    if (!darfSehen() || m_ladeFehler || m_kreis.uid() != m_uid
        || m_kreis.lizenzSchluessel() != m_schluessel)
        return hrabgleich::erledigt();
    const QString uid = m_uid;
    const QString schluessel = m_schluessel;
    return hrabgleich::runde(
        this, m_abgleich.anfragen(schluessel), [this, uid, schluessel](const auto &staende) {
            // the account or its company changed meanwhile: the answer is for another list
            if (m_uid != uid || m_schluessel != schluessel || !darfSehen() || m_ladeFehler)
                return;
            if (m_abgleich.nimmAuf(schluessel, staende[0], m_liste))
                ladeLokal();
        });
}

void BewerberStore::ladeLokal()
{
    m_uid = m_kreis.uid();
    m_schluessel = m_kreis.lizenzSchluessel();
    m_recht = m_kreis.hrFreigabe();
    m_liste.clear();
    m_ladeFehler.reset();
    // Only HR's list is read: who may not see applicants does not hold them in memory either.
    if (darfSehen() && m_db.offen()) {
        try {
            for (const QVariantMap &z :
                 m_db.abfrage(u"SELECT * FROM bewerber WHERE lizenz_schluessel = ? "
                              "ORDER BY eingangs_iso DESC"_s,
                              {m_schluessel}))
                m_liste.append(bewerber::ausZeile(z, m_zone));
        } catch (const std::exception &e) {
            m_liste.clear();
            m_ladeFehler = fehlerText(e);
        }
    }
    emit geaendert();
}

QList<Bewerber> BewerberStore::liste() const
{
    return darfSehen() ? m_liste : QList<Bewerber>();
}

void BewerberStore::pruefe() const
{
    if (m_kreis.uid().isEmpty() || m_kreis.uid() != m_uid)
        throw Fehler(u"Nicht angemeldet."_s);
    if (m_schluessel.isEmpty() || m_kreis.lizenzSchluessel() != m_schluessel)
        throw Fehler(u"Bewerber gibt es nur in einer Firma."_s);
    if (!m_kreis.hrFreigabe())
        throw Fehler(u"Keine Berechtigung: Bewerber pflegt nur die Personalabteilung."_s);
}

Bewerber BewerberStore::hinzufuegen(const Eingabe &e)
{
    pruefe();
    if (e.name.trimmed().isEmpty())
        throw Fehler(u"Bitte einen Namen eingeben."_s);
    const Bewerber b = bewerber::neu(e.email,
                                     m_schluessel,
                                     e.name,
                                     e.position,
                                     e.quelle,
                                     e.telefon,
                                     m_uhr.jetzt().toTimeZone(m_zone));
    schreibe(b);
    m_liste.prepend(b);
    emit geaendert();
    return b;
}

template <typename F> void BewerberStore::aendere(const QString &id, F aendern)
{
    const auto alt = std::find_if(
        m_liste.begin(), m_liste.end(), [&id](const Bewerber &b) { return b.id == id; });
    if (alt == m_liste.end())
        return;
    pruefe();
    Bewerber neu = *alt;
    aendern(neu);
    if (neu == *alt)
        return;
    neu.geaendertAm = m_uhr.jetzt().toTimeZone(m_zone);
    schreibe(neu);
    *alt = neu;
    emit geaendert();
}

void BewerberStore::statusSetzen(const QString &id, BewerberStatus status)
{
    aendere(id, [status](Bewerber &b) { b.status = status; });
}

void BewerberStore::terminSetzen(const QString &id, const QDate &tag)
{
    if (!tag.isValid())
        return;
    const QDateTime termin(tag, QTime(0, 0), m_zone);
    aendere(id, [&termin](Bewerber &b) { b.naechsterTermin = termin; });
}

void BewerberStore::entfernen(const QString &id)
{
    const auto gefunden = std::find_if(
        m_liste.cbegin(), m_liste.cend(), [&id](const Bewerber &b) { return b.id == id; });
    if (gefunden == m_liste.cend())
        return;
    pruefe();
    const Bewerber alt = *gefunden;
    // An applicant's data is erased where it was mirrored, not only here.
    m_abgleich.entferne(id, m_schluessel, m_uhr.jetzt(), [&] {
        m_db.ausfuehren(u"DELETE FROM bewerber WHERE id = ?"_s, {id});
    });
    // his files are his data too; a failure is logged and leaves the file in storage
    if (m_speicher)
        for (const QString &pfad : {alt.anschreibenPfad, alt.lebenslaufPfad})
            if (!pfad.isEmpty())
                (void)m_speicher->loeschen(pfad);
    m_liste.removeIf([&id](const Bewerber &b) { return b.id == id; });
    emit geaendert();
}

void BewerberStore::setzeDateien(StorageService *speicher, const QString &ablage)
{
    m_speicher = speicher;
    m_ablage = ablage;
}

QString BewerberStore::anhangPfad(const QString &schluessel,
                                  const QString &id,
                                  Anhang art,
                                  const QString &endung)
{
    return u"lizenzen/"_s + schluessel + u"/personalakte/bewerber/"_s + id
        + (art == Anhang::anschreiben ? u"-anschreiben"_s : u"-lebenslauf"_s) + endung.toLower();
}

QFuture<Bewerber>
BewerberStore::anhangSetzen(const QString &id, Anhang art, const QString &lokalerPfad)
{
    pruefe();
    if (std::none_of(
            m_liste.cbegin(), m_liste.cend(), [&id](const Bewerber &b) { return b.id == id; }))
        throw Fehler(u"Den Bewerber gibt es nicht mehr."_s);
    if (!m_speicher)
        throw Fehler(u"Anhänge lassen sich hier nicht hochladen."_s);
    if (lokalerPfad.isEmpty() || !QFileInfo(lokalerPfad).isFile())
        throw Fehler(u"Die gewählte Datei gibt es nicht."_s);
    const QString ziel =
        anhangPfad(m_schluessel, id, art, StorageService::dateiendung(lokalerPfad));
    return fortsetzung::wennFertig(
        m_speicher->hochladen(lokalerPfad, ziel),
        this,
        [this, id, art, ziel](const QFuture<std::optional<QString>> &f) {
            // the upload logged its own failure
            if (!fortsetzung::wertOder(f, std::optional<QString>()))
                throw Fehler(u"Die Datei wurde nicht hochgeladen. Bitte später erneut "
                             u"versuchen."_s);
            QString vorher;
            aendere(id, [art, &ziel, &vorher](Bewerber &b) {
                QString &pfad = art == Anhang::anschreiben ? b.anschreibenPfad : b.lebenslaufPfad;
                vorher = pfad;
                pfad = ziel;
            });
            // a file of another extension replaced: the old one is not left behind
            if (!vorher.isEmpty() && vorher != ziel && m_speicher)
                (void)m_speicher->loeschen(vorher);
            for (const Bewerber &b : std::as_const(m_liste))
                if (b.id == id)
                    return b;
            throw Fehler(u"Den Bewerber gibt es nicht mehr."_s);
        });
}

QFuture<std::optional<QString>> BewerberStore::lokaleKopie(const Bewerber &b, Anhang art)
{
    const QString &pfad = art == Anhang::anschreiben ? b.anschreibenPfad : b.lebenslaufPfad;
    if (!m_speicher || pfad.isEmpty() || !darfSehen()) {
        QPromise<std::optional<QString>> p;
        p.start();
        p.addResult(std::nullopt);
        p.finish();
        return p.future();
    }
    return eigenekopie::ablegen(
        *m_speicher,
        this,
        pfad,
        m_ablage,
        b.id + (art == Anhang::anschreiben ? u"-anschreiben"_s : u"-lebenslauf"_s));
}

void BewerberStore::schreibe(const Bewerber &b)
{
    zeileSchreiben(b);
    m_sync.unawaitedPush(b, m_schluessel);
}

void BewerberStore::zeileSchreiben(const Bewerber &b)
{
    const QVariantMap z = bewerber::alsZeile(b);
    m_db.ausfuehren(u"INSERT OR REPLACE INTO bewerber (id, lizenz_schluessel, name, email, "
                    "telefon, position, status, eingangs_iso, naechster_termin_iso, quelle, notiz, "
                    "anschreiben_pfad, lebenslauf_pfad, erstellt_iso, geaendert_iso) VALUES (?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {z[u"id"_s],
                     z[u"lizenz_schluessel"_s],
                     z[u"name"_s],
                     z[u"email"_s],
                     z[u"telefon"_s],
                     z[u"position"_s],
                     z[u"status"_s],
                     z[u"eingangs_iso"_s],
                     z[u"naechster_termin_iso"_s],
                     z[u"quelle"_s],
                     z[u"notiz"_s],
                     z[u"anschreiben_pfad"_s],
                     z[u"lebenslauf_pfad"_s],
                     z[u"erstellt_iso"_s],
                     z[u"geaendert_iso"_s]});
}
