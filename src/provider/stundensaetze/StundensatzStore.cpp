#include "provider/stundensaetze/StundensatzStore.h"

#include "kern/Datum.h"
#include "kern/Ergebnis.h"
#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/FirmaDatenbank.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString stundensatzTag = u"StundensatzProvider"_s;

QString stundensatzSammlung(const QString &schluessel)
{
    return sammlungen::firmenLizenzen + u'/' + schluessel + u'/' + sammlungen::stundensaetze;
}

// An untimed rate is older than every timed one.
QDateTime stundensatzZeit(const QString &iso)
{
    return datum::ausIso(iso).value_or(QDateTime());
}

bool stundensatzAelter(const QString &a, const QString &b)
{
    const QDateTime za = stundensatzZeit(a);
    const QDateTime zb = stundensatzZeit(b);
    if (!za.isValid())
        return zb.isValid();
    return zb.isValid() && za < zb;
}

QString stundensatzText(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant v = zeile.value(spalte);
    if (v.isNull() || v.typeId() != QMetaType::QString)
        throw Fehler(u"Stundensatz: Spalte "_s + spalte + u" ist kein Text"_s);
    return v.toString();
}

qint64 stundensatzCent(const QVariantMap &zeile, const QString &spalte)
{
    const QVariant v = zeile.value(spalte);
    bool ok = false;
    const double euro = v.toDouble(&ok);
    if (v.isNull() || v.typeId() == QMetaType::QString || !ok)
        throw Fehler(u"Stundensatz: Spalte "_s + spalte + u" ist keine Zahl"_s);
    return geld::ausEuro(euro);
}

} // namespace

namespace stundensaetze {

const QStringList &spalten()
{
    static const QStringList s = {u"id"_s,
                                  u"firmen_lizenz_schluessel"_s,
                                  u"qualifikation"_s,
                                  u"bezeichnung"_s,
                                  u"artikel_nummer"_s,
                                  u"einkaufspreis"_s,
                                  u"verkaufspreis"_s,
                                  u"aktiv"_s};
    return s;
}

QVariantList zeile(const StundensatzModel &s)
{
    return {s.id,
            s.firmenLizenzSchluessel,
            namensTabelle(Qualifikation {}).name(s.qualifikation),
            s.bezeichnung,
            s.artikelNummer,
            geld::inEuro(s.einkaufspreisInCent),
            geld::inEuro(s.verkaufspreisInCent),
            s.aktiv ? 1 : 0};
}

StundensatzModel ausZeile(const QVariantMap &z)
{
    StundensatzModel s;
    s.id = stundensatzText(z, u"id"_s);
    s.firmenLizenzSchluessel = stundensatzText(z, u"firmen_lizenz_schluessel"_s);
    s.qualifikation = qualifikationVonString(z.value(u"qualifikation"_s).toString());
    s.bezeichnung = stundensatzText(z, u"bezeichnung"_s);
    s.artikelNummer = stundensatzText(z, u"artikel_nummer"_s);
    s.einkaufspreisInCent = stundensatzCent(z, u"einkaufspreis"_s);
    s.verkaufspreisInCent = stundensatzCent(z, u"verkaufspreis"_s);
    s.aktiv = z.value(u"aktiv"_s).toLongLong() == 1;
    s.geaendertAm = z.value(u"geaendert_am"_s).toString();
    return s;
}

StundensatzFassung ausCloud(const CloudMap &daten)
{
    StundensatzFassung f;
    Warnungen warnungen;
    f.satz = json::leseNachsichtig<StundensatzModel>(cloud::zuJson(daten), warnungen);
    if (f.satz.id.isEmpty())
        f.satz.id = ids::uuid();
    f.geloescht = daten.value(u"geloescht"_s).flag().value_or(false);
    return f;
}

CloudMap cloud(const StundensatzModel &s)
{
    return cloud::mapAusJson(json::schreibe(s));
}

StundensatzAbgleich gleicheAb(const QList<StundensatzModel> &lokal,
                              const QList<StundensatzFassung> &remote,
                              const QSet<QString> &geloescht)
{
    StundensatzAbgleich ergebnis;
    QHash<QString, const StundensatzModel *> hier;
    for (const StundensatzModel &s : lokal)
        hier.insert(s.id, &s);
    QHash<QString, const StundensatzFassung *> dort;
    for (const StundensatzFassung &f : remote) {
        dort.insert(f.satz.id, &f);
        if (geloescht.contains(f.satz.id))
            continue;
        const StundensatzModel *l = hier.value(f.satz.id);
        if (f.geloescht) {
            if (l && !stundensatzAelter(f.satz.geaendertAm, l->geaendertAm))
                ergebnis.lokalLoeschen << f.satz.id;
        } else if (!l || stundensatzAelter(l->geaendertAm, f.satz.geaendertAm)) {
            ergebnis.lokalSchreiben << f.satz;
        }
    }
    for (const StundensatzModel &s : lokal) {
        const StundensatzFassung *r = dort.value(s.id);
        if (!r || stundensatzAelter(r->satz.geaendertAm, s.geaendertAm))
            ergebnis.hochladen << s;
    }
    return ergebnis;
}

} // namespace stundensaetze

StundensatzStore::StundensatzStore(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

QList<StundensatzModel> StundensatzStore::aktive() const
{
    QList<StundensatzModel> a;
    for (const StundensatzModel &s : m_liste)
        if (s.aktiv)
            a << s;
    return a;
}

std::optional<StundensatzModel> StundensatzStore::nachId(const QString &id) const
{
    for (const StundensatzModel &s : m_liste)
        if (s.id == id)
            return s;
    return std::nullopt;
}

void StundensatzStore::laden()
{
    m_schluessel = m_dienste.firmenSchluessel();
    m_liste.clear();
    m_ladeFehler.clear();
    if (!m_schluessel.isEmpty()) {
        try {
            const auto zeilen = db().abfrage(
                u"SELECT s.*, z.geaendert_am FROM stundensaetze s "
                "LEFT JOIN stundensaetze_zeiten z ON z.id = s.id "
                "WHERE s.firmen_lizenz_schluessel = ? ORDER BY s.qualifikation, s.bezeichnung"_s,
                {m_schluessel});
            for (const QVariantMap &z : zeilen)
                m_liste << stundensaetze::ausZeile(z);
        } catch (const std::exception &e) {
            m_liste.clear();
            m_ladeFehler = fehlerText(e);
        }
    }
    emit geaendert();
}

Datenbank &StundensatzStore::db()
{
    Datenbank &d = m_dienste.firma.firmaDbOeffnen();
    // The company file's rate table has no change time; the merge keeps it beside the rows.
    if (!m_zeitenBereit) {
        d.ausfuehren(u"CREATE TABLE IF NOT EXISTS stundensaetze_zeiten "
                     "(id TEXT PRIMARY KEY, geaendert_am TEXT NOT NULL)"_s);
        m_zeitenBereit = true;
    }
    return d;
}

void StundensatzStore::schreibe(const StundensatzModel &satz)
{
    const QStringList &s = stundensaetze::spalten();
    QStringList fragen, setzen;
    for (const QString &n : s) {
        fragen << u"?"_s;
        if (n != u"id"_s)
            setzen << n + u" = excluded."_s + n;
    }
    Datenbank &d = db();
    d.ausfuehren(
        u"INSERT INTO stundensaetze (%1) VALUES (%2) ON CONFLICT(id) DO UPDATE SET %3"_s.arg(
            s.join(u", "_s), fragen.join(u", "_s), setzen.join(u", "_s)),
        stundensaetze::zeile(satz));
    d.ausfuehren(u"INSERT OR REPLACE INTO stundensaetze_zeiten (id, geaendert_am) VALUES (?, ?)"_s,
                 {satz.id, satz.geaendertAm});
}

void StundensatzStore::pushe(const StundensatzModel &satz) const
{
    const QString pfad = stundensatzSammlung(satz.firmenLizenzSchluessel) + u'/' + satz.id;
    m_dienste.dokumente.setze(pfad, stundensaetze::cloud(satz), Schreibart::ersetzen)
        .onFailed([](const std::exception &e) {
            logbuch::eintrag(stundensatzTag,
                             u"StundensatzProvider Push-Fehler: "_s + fehlerText(e));
        });
}

void StundensatzStore::hinzufuegen(StundensatzModel satz)
{
    if (m_schluessel.isEmpty())
        return;
    satz.geaendertAm = datum::isoText(m_dienste.uhr.jetzt());
    db().transaktion([&] { schreibe(satz); });
    m_liste.append(satz);
    emit geaendert();
    pushe(satz);
}

void StundensatzStore::aktualisieren(StundensatzModel satz)
{
    if (m_schluessel.isEmpty())
        return;
    satz.geaendertAm = datum::isoText(m_dienste.uhr.jetzt());
    db().transaktion([&] { schreibe(satz); });
    for (StundensatzModel &s : m_liste)
        if (s.id == satz.id)
            s = satz;
    emit geaendert();
    pushe(satz);
}

void StundensatzStore::loeschen(const QString &id)
{
    if (m_schluessel.isEmpty())
        return;
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    Datenbank &d = db();
    d.transaktion([&] {
        d.ausfuehren(u"DELETE FROM stundensaetze WHERE id = ?"_s, {id});
        d.ausfuehren(u"DELETE FROM stundensaetze_zeiten WHERE id = ?"_s, {id});
        d.merkeGrabstein(u"stundensaetze"_s, id, jetzt);
    });
    m_liste.erase(std::remove_if(m_liste.begin(),
                                 m_liste.end(),
                                 [&](const StundensatzModel &s) { return s.id == id; }),
                  m_liste.end());
    emit geaendert();
    meldeGrabstein(id, datum::isoText(jetzt));
}

// The cloud keeps a tombstone instead of nothing, so that the other devices delete their
// copy at their next sync; the local one goes once the cloud has it.
void StundensatzStore::meldeGrabstein(const QString &id, const QString &geloeschtAm)
{
    CloudMap daten;
    daten.insert(u"id"_s, CloudWert(id));
    daten.insert(u"firmenLizenzSchluessel"_s, CloudWert(m_schluessel));
    daten.insert(u"geloescht"_s, CloudWert(true));
    daten.insert(u"geaendertAm"_s, CloudWert(geloeschtAm));
    const QString pfad = stundensatzSammlung(m_schluessel) + u'/' + id;
    fortsetzung::frage(
        this,
        stundensatzTag,
        [this, pfad, daten] {
            return m_dienste.dokumente.setze(pfad, daten, Schreibart::ersetzen).then([] {
                return true;
            });
        },
        [this, id](bool) {
            try {
                db().entferneGrabstein(u"stundensaetze"_s, id);
            } catch (const std::exception &e) {
                logbuch::eintrag(stundensatzTag, fehlerText(e));
            }
        },
        [](const QString &fehler) {
            logbuch::eintrag(stundensatzTag, u"StundensatzProvider Delete-Fehler: "_s + fehler);
        });
}

void StundensatzStore::setzeAktiv(const QString &id, bool aktiv)
{
    if (auto s = nachId(id)) {
        s->aktiv = aktiv;
        aktualisieren(*s);
    }
}

void StundensatzStore::standardVorlagenEinfuegen()
{
    if (m_schluessel.isEmpty())
        return;
    for (const StundensatzModel &s : StundensatzModel::standardVorlagen(m_schluessel))
        hinzufuegen(s);
}

QFuture<void> StundensatzStore::synchronisiere()
{
    const QString schluessel = m_dienste.firmenSchluessel();
    if (schluessel.isEmpty())
        return QtFuture::makeReadyFuture();
    auto versprechen = std::make_shared<QPromise<void>>();
    versprechen->start();
    QFuture<void> fertig = versprechen->future();
    fortsetzung::frage(
        this,
        stundensatzTag,
        [this, schluessel] {
            return m_dienste.dokumente.abfragen(Abfrage::auf(stundensatzSammlung(schluessel)));
        },
        [this, schluessel, versprechen](const QList<Dokument> &dokumente) {
            try {
                QList<StundensatzFassung> remote;
                for (const Dokument &d : dokumente) {
                    StundensatzFassung f = stundensaetze::ausCloud(d.daten);
                    if (f.satz.firmenLizenzSchluessel.isEmpty())
                        f.satz.firmenLizenzSchluessel = schluessel;
                    remote << f;
                }
                if (m_schluessel != schluessel)
                    laden();
                const QHash<QString, QString> grab = db().grabsteine(u"stundensaetze"_s);
                QSet<QString> geloescht;
                for (auto it = grab.cbegin(); it != grab.cend(); ++it)
                    geloescht.insert(it.key());
                wendeAn(stundensaetze::gleicheAb(m_liste, remote, geloescht), schluessel);
                for (auto it = grab.cbegin(); it != grab.cend(); ++it)
                    meldeGrabstein(it.key(), it.value());
            } catch (const std::exception &e) {
                logbuch::eintrag(stundensatzTag,
                                 u"StundensatzProvider Sync-Fehler: "_s + fehlerText(e));
            }
            versprechen->finish();
        },
        [versprechen](const QString &fehler) {
            logbuch::eintrag(stundensatzTag, u"StundensatzProvider Sync-Fehler: "_s + fehler);
            versprechen->finish();
        });
    return fertig;
}

void StundensatzStore::wendeAn(const StundensatzAbgleich &abgleich, const QString &schluessel)
{
    if (!abgleich.lokalSchreiben.isEmpty() || !abgleich.lokalLoeschen.isEmpty()) {
        Datenbank &d = db();
        // One transaction: a failure leaves the table as it was.
        d.transaktion([&] {
            for (const StundensatzModel &s : abgleich.lokalSchreiben)
                schreibe(s);
            for (const QString &id : abgleich.lokalLoeschen) {
                d.ausfuehren(u"DELETE FROM stundensaetze WHERE id = ?"_s, {id});
                d.ausfuehren(u"DELETE FROM stundensaetze_zeiten WHERE id = ?"_s, {id});
            }
        });
    }
    for (const StundensatzModel &s : abgleich.hochladen)
        if (s.firmenLizenzSchluessel == schluessel)
            pushe(s);
    if (!abgleich.lokalSchreiben.isEmpty() || !abgleich.lokalLoeschen.isEmpty())
        laden();
}
