#pragma once

#include "kern/Fehler.h"
#include "kern/Id.h"
#include "kern/Log.h"
#include "models/arbeitszeit/ArbeitszeitForm.h"
#include "models/firma/MitgliedsEintrag.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalArt.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/sync/HrCloudSync.h"

#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class Anmeldung;

// What every staff store builds on: the staff file, the company's cloud, the sign-in (none:
// the mirror's service alone decides who may write), who works here, the clock and the zone
// the records' times are read in.
struct PersonalGrundlage
{
    Datenbank &db;
    Dokumente &dokumente;
    const Anmeldung *anmeldung;
    Mitarbeiterkreis &kreis;
    Uhr &uhr;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// What every staff store signals, whatever its kind: its lists changed.
class PersonalStoreBasis : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void geaendert();
};

// The frame of a kind of staff record (`PersonalArt`): it loads the rows the signed-in user
// sees, writes a row to the staff file first and then the company's mirror without waiting,
// takes in what other devices wrote by the kind's rule, erases a removed record where it was
// mirrored, and follows the account, the company and the kind's right. Refusals and failures
// of the staff file throw Fehler with the message the page shows. The kind's store keeps only
// its own steps, and calls `beginne` at the end of its constructor.
template <typename T> class PersonalStore : public PersonalStoreBasis
{
public:
    ~PersonalStore() override = default;

    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    [[nodiscard]] const QTimeZone &zone() const { return m_zone; }
    // the clock's time in the store's zone
    [[nodiscard]] QDateTime jetzt() const { return m_uhr.jetzt().toTimeZone(m_zone); }
    // the calendar day of that time
    [[nodiscard]] QDate heute() const { return jetzt().date(); }
    // the first of the company's member records with this number; none while they load
    [[nodiscard]] std::optional<MitgliedsEintrag> mitglied(int slotNr) const
    {
        return m_kreis.mitgliedMitNummer(slotNr);
    }

    void laden()
    {
        ladeLokal();
        beimLaden();
        (void)synchronisiere();
    }

    // Takes in what other devices wrote, by the kind's rule; what is newer here or never went
    // up goes up again. A failed read changes nothing here and fails the round.
    QFuture<void> synchronisiere()
    {
        vorAbgleich();
        switch (m_art.abgleich) {
        case PersonalAbgleich::grabsteinSiegt:
            return mitGrabsteinen();
        case PersonalAbgleich::wartendeMarke:
            if constexpr (requires(T t) {
                              t.synced;
                              t.mitarbeiterUid;
                          })
                return mitWartemarke();
            else
                break;
        case PersonalAbgleich::nurHoch:
            break;
        }
        return hrabgleich::erledigt();
    }

protected:
    PersonalStore(PersonalArt<T> art, const PersonalGrundlage &grundlage, QObject *parent)
        : PersonalStoreBasis(parent)
        , m_art(std::move(art))
        , m_db(grundlage.db)
        , m_kreis(grundlage.kreis)
        , m_uhr(grundlage.uhr)
        , m_zone(grundlage.zone)
        , m_sync(grundlage.dokumente,
                 grundlage.anmeldung,
                 m_art.art,
                 m_art.cloudForm,
                 [](const T &satz) { return satz.id; })
        , m_abgleich(
              grundlage.db,
              m_sync,
              m_art.tabelle,
              [this](const QVariantMap &z) { return m_art.ausZeile(z, m_zone); },
              [this](const T &satz) { zeileSchreiben(satz); },
              m_art.ausKopie ? typename HrAbgleich<T>::KopieLeser(
                  [this](const Dokument &d) { return ausKopie(d); })
                             : typename HrAbgleich<T>::KopieLeser())
    {}

    // Follows the circle and loads; the kind's store calls it once its own members stand.
    void beginne()
    {
        connect(&m_kreis, &Mitarbeiterkreis::geaendert, this, [this] {
            const bool recht = darfAlle();
            if (m_kreis.uid() != m_uid || m_kreis.lizenzSchluessel() != m_schluessel
                || (m_art.nurMitRecht && recht != m_recht)) {
                laden();
                return;
            }
            // the right came after the account: what other computers wrote comes in now
            if (recht && !m_recht)
                (void)synchronisiere();
            m_recht = recht;
            kreisBleibt();
            emit geaendert();
        });
        laden();
    }

    // signed in with the kind's right
    [[nodiscard]] bool darfAlle() const { return !m_kreis.uid().isEmpty() && m_art.recht(m_kreis); }
    // signed in with the right to take in the company's copies
    [[nodiscard]] bool darfAbgleichen() const
    {
        return !m_kreis.uid().isEmpty()
            && (m_art.abgleichRecht ? m_art.abgleichRecht(m_kreis) : m_art.recht(m_kreis));
    }

    // The signed-in user's id, as loaded; a refusal when nobody or another user is signed in.
    QString pruefeAngemeldet() const
    {
        const QString uid = m_kreis.uid();
        if (uid.isEmpty() || uid != m_uid)
            throw Fehler(QStringLiteral("Nicht angemeldet."));
        return uid;
    }
    // The signed-in user's id where he has the kind's right; a refusal otherwise.
    QString pruefeRecht() const
    {
        const QString uid = pruefeAngemeldet();
        if (!darfAlle())
            throw Fehler(m_art.ohneRecht);
        return uid;
    }
    // signed in, in the company loaded, with the kind's right (`erlaubt` none: `darfAlle`)
    void pruefe(std::optional<bool> erlaubt = std::nullopt) const
    {
        (void)pruefeAngemeldet();
        // a row without a company key would never be loaded again
        if (m_schluessel.isEmpty() || m_kreis.lizenzSchluessel() != m_schluessel)
            throw Fehler(m_art.ohneFirma);
        if (!erlaubt.value_or(darfAlle()))
            throw Fehler(m_art.ohneRecht);
    }

    // The member record of a person of the company named by user id or address: the user's
    // own for himself, else the first whose address is either; none without a company.
    [[nodiscard]] std::optional<MitgliedsEintrag> mitgliedFuer(const QString &uid,
                                                               const QString &email) const
    {
        if (m_kreis.lizenzSchluessel().isEmpty())
            return std::nullopt;
        if (!uid.isEmpty() && uid == m_kreis.uid())
            if (auto eigener = m_kreis.eigenerEintrag())
                return eigener;
        const auto gleich = [](const QString &a, const QString &b) {
            const QString x = a.trimmed().toLower();
            return !x.isEmpty() && x == b.trimmed().toLower();
        };
        for (const MitgliedsEintrag &m : m_kreis.mitglieder())
            if (gleich(m.email, email) || gleich(m.email, uid))
                return m;
        return std::nullopt;
    }

    // A new request of the signed-in user `uid`: a new id, his address and his company's key.
    [[nodiscard]] T neuerAntrag(const QString &uid) const
    {
        T a;
        a.id = ids::uuid();
        a.mitarbeiterUid = uid;
        a.mitarbeiterEmail = m_kreis.email();
        a.lizenzSchluessel = m_kreis.lizenzSchluessel();
        return a;
    }

    // the row alone, replaced in place
    void zeileSchreiben(const T &satz) { m_db.schreibeZeile(m_art.tabelle, m_art.alsZeile(satz)); }
    // the row, then the mirror without waiting
    void schreibe(const T &satz)
    {
        zeileSchreiben(satz);
        hochladen(satz, satz.lizenzSchluessel);
    }
    // Writes the record up; of a kind with a waiting mark, once the cloud accepted it as it is
    // now it no longer waits.
    void hochladen(const T &satz, const QString &schluessel)
    {
        if constexpr (requires(T t) { t.synced; }) {
            if (m_art.abgleich == PersonalAbgleich::wartendeMarke) {
                m_sync.pushDann(satz, schluessel, this, [this, id = satz.id, g = satz.geaendertAm] {
                    markiereHochgeladen(id, g);
                });
                return;
            }
        }
        m_sync.unawaitedPush(satz, schluessel);
    }
    // where a new record goes in the list before the kind's order is applied: in front for a
    // list whose newest come first
    enum class Stelle { hinten, vorne };
    // `satz`, new, written and mirrored, then in the list
    T fuegeHinzu(const T &satz, Stelle stelle = Stelle::hinten)
    {
        schreibe(satz);
        if (stelle == Stelle::vorne)
            m_alle.prepend(satz);
        else
            m_alle.append(satz);
        sortiere();
        emit geaendert();
        return satz;
    }
    // `satz` written and mirrored, then in the list in place of its stored self
    void ersetze(const T &satz)
    {
        schreibe(satz);
        if (T *alt = finde(satz.id))
            *alt = satz;
        sortiere();
        emit geaendert();
    }

    // the records of `liste` that `passt` takes, in their order
    template <typename Passt>
    [[nodiscard]] static QList<T> wo(const QList<T> &liste, const Passt &passt)
    {
        QList<T> r;
        for (const T &s : liste)
            if (passt(s))
                r.append(s);
        return r;
    }
    // the loaded user's own records, those `passt` takes where given; none without a user
    [[nodiscard]] QList<T> eigeneSaetze(const std::function<bool(const T &)> &passt = {}) const
    {
        if (m_uid.isEmpty())
            return {};
        return wo(m_alle,
                  [&](const T &s) { return s.mitarbeiterUid == m_uid && (!passt || passt(s)); });
    }

    // The records of member `slotNr`'s file, those `vorher` puts first first; none where the
    // user may not see them (`sehen`).
    template <typename Vorher>
    [[nodiscard]] QList<T> derAkte(int slotNr, bool sehen, const Vorher &vorher) const
    {
        if (!sehen)
            return {};
        QList<T> r = wo(m_alle, [slotNr](const T &s) { return s.slotNr == slotNr; });
        std::stable_sort(r.begin(), r.end(), vorher);
        return r;
    }

    [[nodiscard]] T *finde(const QString &id)
    {
        const auto it =
            std::find_if(m_alle.begin(), m_alle.end(), [&id](const T &s) { return s.id == id; });
        return it == m_alle.end() ? nullptr : &*it;
    }
    // the request `id` while nobody decided it (`PersonalArt::offen`)
    [[nodiscard]] const T *offenerAntrag(const QString &id)
    {
        const T *s = finde(id);
        return s && m_art.offen(*s) ? s : nullptr;
    }
    // The open request `id` rejected by the signed-in user with the kind's right: `ablehnung`
    // records on it who rejected it, when, and why (`grund`, trimmed). A rejection without a
    // reason is refused with `ohneGrund`; false where the request is no longer open.
    bool
    lehneAb(const QString &id,
            const QString &grund,
            const QString &ohneGrund,
            const std::function<void(T &, const QString &uid, const QString &grund)> &ablehnung)
    {
        const QString uid = pruefeRecht();
        if (grund.trimmed().isEmpty())
            throw Fehler(ohneGrund);
        const T *alt = offenerAntrag(id);
        if (!alt)
            return false;
        T neu = *alt;
        ablehnung(neu, uid, grund.trimmed());
        ersetze(neu);
        return true;
    }

    // Deletes the record here and where it was mirrored, with a tombstone; `weitere` deletes
    // what hangs on it in the same transaction, `danach` the rest once it is gone here. Of a
    // kind that keeps tombstones the file remembers the deletion until the cloud holds its
    // own, so personal data is erased where it was mirrored, not only here.
    void entferneSatz(const QString &id,
                      const QString &schluessel,
                      const std::function<void()> &weitere = {},
                      const std::function<void()> &danach = {})
    {
        const auto zeileLoeschen = [&] {
            if (weitere)
                weitere();
            m_db.ausfuehren(QStringLiteral("DELETE FROM ") + m_art.tabelle
                                + QStringLiteral(" WHERE id = ?"),
                            {id});
        };
        m_entfernt.insert(id);
        if (behaeltGrabsteine()) {
            m_abgleich.entferne(id, schluessel, m_uhr.jetzt(), zeileLoeschen);
        } else {
            m_db.transaktion(zeileLoeschen);
            (void)m_sync.loesche(id, schluessel);
        }
        m_alle.removeIf([&id](const T &s) { return s.id == id; });
        if (danach)
            danach();
        emit geaendert();
    }

    // the kind's own lists beside its rows: emptied, then read with the rows (a throw fails the
    // load)
    virtual void leereWeitere() {}
    virtual void liesWeitere() {}
    // after every load, failed or not
    virtual void nachLaden() {}
    // after a reload, before its round
    virtual void beimLaden() {}
    // before every round
    virtual void vorAbgleich() {}
    // the circle changed, but not the account or the company
    virtual void kreisBleibt() {}
    // what the kind reads beside its own copies in a round with tombstones, and takes in after
    // them (`staende` holds only those); true when a row of the file changed
    virtual QList<QFuture<QList<Dokument>>> weitereAnfragen(const QString &schluessel)
    {
        (void)schluessel;
        return {};
    }
    virtual bool nimmWeitereAuf(const QString &schluessel, const QList<HrWolkenstand> &staende)
    {
        (void)schluessel;
        (void)staende;
        return false;
    }
    // the list in the kind's order, where it has one
    void sortiere()
    {
        if (m_art.vorher)
            std::stable_sort(m_alle.begin(), m_alle.end(), m_art.vorher);
    }

    const PersonalArt<T> m_art;
    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<T> m_sync;
    HrAbgleich<T> m_abgleich;
    // the account and company the list was loaded for, and whether it had the kind's right
    QString m_uid;
    QString m_schluessel;
    bool m_recht = false;
    QList<T> m_alle;
    std::optional<QString> m_ladeFehler;
    // removed in this run
    QSet<QString> m_entfernt;

private:
    // A kind removed with tombstones keeps a removal in the file until the cloud holds its
    // own, so a copy a failed delete left behind never brings the record back.
    [[nodiscard]] bool behaeltGrabsteine() const
    {
        return m_art.abgleich == PersonalAbgleich::grabsteinSiegt
            || (m_art.abgleich == PersonalAbgleich::wartendeMarke && m_art.wegMitGrabstein);
    }

    void ladeLokal()
    {
        m_uid = m_kreis.uid();
        m_schluessel = m_kreis.lizenzSchluessel();
        m_recht = darfAlle();
        m_alle.clear();
        leereWeitere();
        m_ladeFehler.reset();
        // Without a company (or the right) there is no list, and a file nobody used is not
        // made to find that out.
        const bool lesen = !m_uid.isEmpty() && (!m_art.nurInFirma || !m_schluessel.isEmpty())
            && (!m_art.nurMitRecht || (m_recht && !m_schluessel.isEmpty())) && m_db.offen();
        if (lesen) {
            try {
                for (const QVariantMap &z : personaldb::sichtbareZeilen(m_db,
                                                                        m_art.tabelle,
                                                                        m_art.eigeneSpalte,
                                                                        m_uid,
                                                                        m_schluessel,
                                                                        m_art.ordnung))
                    m_alle.append(m_art.ausZeile(z, m_zone));
                liesWeitere();
            } catch (const std::exception &e) {
                m_alle.clear();
                leereWeitere();
                m_ladeFehler = fehlerText(e);
            }
        }
        // what was removed in this run stays gone, and a copy that came back is deleted again
        m_alle.removeIf([this](const T &s) {
            if (!m_entfernt.contains(s.id))
                return false;
            (void)m_sync.loesche(s.id, m_schluessel);
            return true;
        });
        sortiere();
        nachLaden();
        emit geaendert();
    }

    QFuture<void> mitGrabsteinen()
    {
        if (!darfAbgleichen() || m_schluessel.isEmpty() || m_ladeFehler || m_kreis.uid() != m_uid
            || m_kreis.lizenzSchluessel() != m_schluessel)
            return hrabgleich::erledigt();
        const QString uid = m_uid;
        const QString schluessel = m_schluessel;
        return hrabgleich::runde(
            this,
            m_abgleich.anfragen(schluessel) + weitereAnfragen(schluessel),
            [this, uid, schluessel](const QList<HrWolkenstand> &staende) {
                // the account or its company changed meanwhile: the answer is for another list
                if (m_uid != uid || m_schluessel != schluessel || !darfAbgleichen() || m_ladeFehler)
                    return;
                bool geaendert = m_abgleich.nimmAuf(schluessel, staende[0], m_alle);
                geaendert = nimmWeitereAuf(schluessel, staende.mid(1)) || geaendert;
                if (geaendert)
                    ladeLokal();
            });
    }

    QFuture<void> mitWartemarke()
    {
        const QString uid = m_kreis.uid();
        const QString schluessel = m_kreis.lizenzSchluessel();
        if (uid.isEmpty() || schluessel.isEmpty())
            return hrabgleich::erledigt();
        // who may not see all reads only his own, and a query has to say so
        const bool alle = darfAlle();
        QList<QFuture<QList<Dokument>>> anfragen = {
            alle ? m_sync.hole(schluessel)
                 : m_sync.holeMit(schluessel, QStringLiteral("mitarbeiterUid"), uid)};
        if (alle && m_art.wegMitGrabstein)
            anfragen.append(m_sync.holeGrabsteine(schluessel));
        return fortsetzung::wennFertig(
            QtFuture::whenAll(anfragen.begin(), anfragen.end()),
            this,
            [this, uid, schluessel, alle](const QList<QFuture<QList<Dokument>>> &antworten) {
                // a refused or failed read fails the round here; nothing local changes
                QList<Dokument> kopien;
                QSet<QString> graeber;
                try {
                    kopien = antworten[0].result();
                    if (antworten.size() > 1)
                        for (const Dokument &d : antworten[1].result())
                            graeber.insert(d.id);
                } catch (const std::exception &e) {
                    logbuch::zeile(logbuch::fehlschlag(QStringLiteral("HrSync"),
                                                       QStringLiteral("pull:") + m_art.art,
                                                       schluessel,
                                                       fehlerText(e)));
                    throw;
                }
                // the account or its company changed meanwhile: the answer is for another list
                // (a staff file not made yet is made only for copies to keep)
                if (m_kreis.lizenzSchluessel() != schluessel || m_kreis.uid() != uid || uid != m_uid
                    || (!m_db.offen() && kopien.isEmpty()))
                    return;
                if (nimmNeuereAuf(schluessel, kopien, graeber, alle))
                    ladeLokal();
            });
    }

    bool nimmNeuereAuf(const QString &schluessel,
                       const QList<Dokument> &kopien,
                       const QSet<QString> &graeber,
                       bool alle)
    {
        QSet<QString> hierGeloescht;
        if (behaeltGrabsteine() && m_db.offen())
            for (const QString &id : m_db.grabsteine(m_art.art).keys())
                hierGeloescht.insert(id);
        const auto beide = hrabgleich::liesBeide<T>(
            m_db,
            m_art.tabelle,
            schluessel,
            kopien,
            QStringLiteral("HrSync"),
            [this](const Dokument &d) { return ausKopie(d); },
            [this](const QVariantMap &z) { return m_art.ausZeile(z, m_zone); },
            [this, alle](const T &s) { return alle || s.mitarbeiterUid == m_uid; });
        const auto ergebnis = hrabgleich::nimmNeuere<T>(
            m_db,
            schluessel,
            beide,
            [this](const T &s) { zeileSchreiben(s); },
            [this, &hierGeloescht](const T &kopie) {
                return m_entfernt.contains(kopie.id) || hierGeloescht.contains(kopie.id);
            },
            [this, &graeber](const T &hier) {
                if (!m_art.wegMitGrabstein || !graeber.contains(hier.id)
                    || !m_art.wegMitGrabstein(hier))
                    return false;
                m_db.ausfuehren(QStringLiteral("DELETE FROM ") + m_art.tabelle
                                    + QStringLiteral(" WHERE id = ?"),
                                {hier.id});
                return true;
            });
        for (const T &s : ergebnis.hoch)
            hochladen(s, schluessel);
        // A removal whose copy is still there is erased again. The file forgets it once a
        // round that read all of the company's copies no longer finds it: one that read only
        // the user's own cannot tell another's withdrawal on this computer from a finished one.
        QSet<QString> inDerWolke;
        for (const Dokument &d : kopien)
            inDerWolke.insert(d.id);
        for (const QString &id : std::as_const(hierGeloescht)) {
            if (inDerWolke.contains(id))
                (void)m_sync.loesche(id, schluessel);
            else if (alle)
                m_db.entferneGrabstein(m_art.art, id);
        }
        return ergebnis.geaendert;
    }

    std::optional<T> ausKopie(const Dokument &d) const
    {
        if (m_art.ausKopie)
            return m_art.ausKopie(d, m_zone);
        try {
            return m_art.ausZeile(hrabgleich::alsZeile(d.daten), m_zone);
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }

    void markiereHochgeladen(const QString &id, const QDateTime &geaendertAm)
    {
        // a record changed again meanwhile keeps waiting for its own upload
        if (!m_db.offen())
            return;
        m_db.ausfuehren(QStringLiteral("UPDATE ") + m_art.tabelle
                            + QStringLiteral(" SET sync_status = 'synced' WHERE id = ? AND "
                                             "geaendert_iso = ?"),
                        {id, arbeitszeitform::zeitText(geaendertAm)});
        if constexpr (requires(T t) { t.synced; })
            for (T &s : m_alle)
                if (s.id == id && s.geaendertAm == geaendertAm)
                    s.synced = true;
    }
};

// The frame of a kind with no steps of its own at loading or in a round: its descriptor is
// `personalArt(std::type_identity<T>)`, declared beside its store, and the store takes the
// frame's constructor (`using SchlichterPersonalStore::SchlichterPersonalStore;`). The hooks
// are closed here, so a kind that needs one keeps its own constructor on `PersonalStore`.
template <typename T> class SchlichterPersonalStore : public PersonalStore<T>
{
public:
    explicit SchlichterPersonalStore(const PersonalGrundlage &grundlage, QObject *parent = nullptr)
        : PersonalStore<T>(personalArt(std::type_identity<T>()), grundlage, parent)
    {
        this->beginne();
    }

private:
    void leereWeitere() final {}
    void liesWeitere() final {}
    void nachLaden() final {}
    void beimLaden() final {}
    void vorAbgleich() final {}
    void kreisBleibt() final {}
    QList<QFuture<QList<Dokument>>> weitereAnfragen(const QString &schluessel) final
    {
        return PersonalStore<T>::weitereAnfragen(schluessel);
    }
    bool nimmWeitereAuf(const QString &schluessel, const QList<HrWolkenstand> &staende) final
    {
        return PersonalStore<T>::nimmWeitereAuf(schluessel, staende);
    }
};
