/*
 * Keeps the signed-in user's profile in step between the device's preferences, the secret store
 * and the cloud. Loading starts from the preferences and asks the cloud only when these hold
 * neither name nor company; saving writes locally first and then uploads. As the steps end later,
 * while the user may save, switch or delete, counters for loads, saves and accounts are noted at
 * the start and compared at the end, so that late answers are dropped. Running profile and theme
 * writes are collected, so that a sign-out can wait for them.
 */
#include "provider/profil/NutzerprofilNotifier.h"

#include "kern/Log.h"
#include "plattform/Einstellungen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Geheimnisspeicher.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const auto logoSchluessel = u"profil_logo"_s;
const auto logoUrlSchluessel = u"profil_logo_storage_url"_s;
const auto stimmSchluessel = u"profil_stimm_snippet_pfad"_s;
const auto profilSyncTag = u"NutzerprofilSync"_s;
const auto themeSchluessel = u"profil_theme_mode"_s;
const auto themeFeld = u"themeMode"_s;
// Upper limit in milliseconds, here 5 seconds, for the wait in schreibenBeendet.
constexpr int schreibFristMs = 5000;

} // namespace

NutzerprofilNotifier::NutzerprofilNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_d(std::move(dienste))
    , m_storage(m_d.dateien, m_d.anmeldung)
{
    // The comparison is with the user of the last load started, not finished, so a repeated signal
    // for the same user starts no second load. A sign-out also changes the id, to empty, and loads
    // again.
    connect(&m_d.anmeldung, &Anmeldung::nutzerGeaendert, this, [this] {
        if (uid() != m_ladeFuer)
            laden();
    });
}

// Between a change of user and the end of the new load the old profile may still be held; the
// comparison of the ids keeps it from passing as the new user's.
bool NutzerprofilNotifier::gilt() const
{
    return m_profil && !m_laedt && m_geladenFuer == uid();
}

// An empty id means that nobody is signed in; the callers test for that before they touch the
// cloud.
QString NutzerprofilNotifier::uid() const
{
    const auto n = m_d.anmeldung.nutzer();
    return n ? n->uid : QString();
}

QString NutzerprofilNotifier::cloudPfad(const QString &uid)
{
    return sammlungen::nutzer + u'/' + uid + u'/' + sammlungen::nutzerDaten + u"/profil"_s;
}

QString NutzerprofilNotifier::reisendePfad(const QString &uid)
{
    return sammlungen::nutzer + u'/' + uid + u'/' + sammlungen::nutzerDaten + u"/einstellungen"_s;
}

// Puts the theme from the account's settings document over the one in `p`. A failed read still
// leads on to `weiter`, which is called outside the try block so that its own errors are not
// swallowed as cloud failures.
void NutzerprofilNotifier::mitReisenden(const QString &nutzer,
                                        NutzerprofilModel p,
                                        std::function<void(const NutzerprofilModel &)> weiter)
{
    fortsetzung::wennFertig(
        m_d.dokumente.lies(reisendePfad(nutzer)),
        this,
        [p, weiter = std::move(weiter)](QFuture<Dokument> f) mutable {
            try {
                const Dokument d = f.result();
                if (const auto theme = d.daten.value(themeFeld).text(); d.existiert && theme)
                    p.themeMode = namensTabelle(ThemeMode {}).aus(*theme, p.themeMode);
            } catch (...) {
                // Unreachable cloud: the device keeps its own scheme.
            }
            weiter(p);
        });
}

void NutzerprofilNotifier::schreibend(QFuture<void> schreiben)
{
    // Ended writes are dropped at each new one, so the list does not grow over a long session.
    m_schreibend.removeIf([](const QFuture<void> &f) { return f.isFinished(); });
    m_schreibend.append(std::move(schreiben));
}

QFuture<void> NutzerprofilNotifier::schreibenBeendet()
{
    m_schreibend.removeIf([](const QFuture<void> &f) { return f.isFinished(); });
    if (m_schreibend.isEmpty())
        return QtFuture::makeReadyFuture();
    // A cloud that never answers must not keep the user from signing out: after a few seconds
    // the sign-out goes ahead, as it did before it waited at all.
    auto ende = std::make_shared<QPromise<void>>();
    ende->start();
    // Both the last write and the timer call this, and the first one wins: if the writes end after
    // 800 ms, the timer at 5000 ms finds the promise finished and does nothing. Finishing it
    // without the test would be done twice. The promise is shared because both callbacks have to
    // keep it alive.
    const auto beenden = [ende] {
        if (!ende->future().isFinished())
            ende->finish();
    };
    fortsetzung::wennFertig(QtFuture::whenAll(m_schreibend.begin(), m_schreibend.end()),
                            this,
                            [beenden](const QFuture<QList<QFuture<void>>> &) { beenden(); });
    QTimer::singleShot(schreibFristMs, this, beenden);
    return ende->future();
}

void NutzerprofilNotifier::setze(const NutzerprofilModel &p)
{
    m_profil = p;
    emit geaendert();
}

void NutzerprofilNotifier::schreibePrefs(const NutzerprofilModel &p)
{
    const QMap<QString, QString> form = nutzerprofil::toPrefsMap(p);
    for (auto it = form.begin(); it != form.end(); ++it)
        m_d.einstellungen.setzeText(it.key(), it.value());
    // A value cleared in the profile must not come back from an older key at the next start.
    for (const QString &k : nutzerprofil::prefsSchluessel())
        if (!form.contains(k) && m_d.einstellungen.enthaelt(k))
            m_d.einstellungen.entferne(k);
}

// Each call outdates a load still running. The waiting callbacks belong to no particular load:
// those of an outdated one stay in the list and are served by the newest.
void NutzerprofilNotifier::laden(std::function<void()> fertig)
{
    const quint64 nummer = ++m_ladeNummer;
    m_laedt = true;
    m_ladeFuer = uid();
    if (fertig)
        m_wartende.append({this, std::move(fertig)});
    QMap<QString, std::optional<QString>> werte;
    for (const QString &k : nutzerprofil::prefsSchluessel())
        werte.insert(k, m_d.einstellungen.text(k));
    const NutzerprofilModel lokal = nutzerprofil::fromPrefsMap(werte);

    // Noted before the first asynchronous step, so a save made at any later point of this load is
    // noticed.
    const quint64 gespeichert = m_speicherNummer;
    auto abschliessen = [this, nummer, gespeichert, fuer = m_ladeFuer](const NutzerprofilModel &p) {
        // If load 5 was started while load 4 was waiting for the cloud, 4 ends here without
        // touching the profile or the callbacks.
        if (nummer != m_ladeNummer)
            return;
        // Both fields are set before setze, as it sends the signal and a listener that asks gilt()
        // must already get the answer for the new profile.
        m_laedt = false;
        m_geladenFuer = fuer;
        // saved while loading: what the user saved is newer than what the load read
        setze(gespeichert != m_speicherNummer && m_profil ? *m_profil : p);
        // The list is emptied before the first call, so a callback may start another load or queue
        // itself again without disturbing this loop. Entries whose context is null are skipped.
        for (const auto &[kontext, aufruf] : std::exchange(m_wartende, {}))
            if (kontext)
                aufruf();
    };

    m_d.geheimnisse.lies(
        QString::fromUtf16(orsSchluessel),
        this,
        [this, nummer, gespeichert, lokal, abschliessen](std::optional<QString> wert,
                                                         const QString &) {
            if (nummer != m_ladeNummer)
                return;
            NutzerprofilModel p = lokal;
            const QString schluessel = QString::fromUtf16(orsSchluessel);
            // The secret store has precedence; the plain preferences are looked at only when it
            // has no value.
            if (wert) {
                p.orsApiKey = *wert;
            } else if (const auto alt = m_d.einstellungen.text(schluessel)) {
                // An older build kept the key in the plain preferences: move it.
                p.orsApiKey = *alt;
                m_d.geheimnisse.schreibe(schluessel, *alt, this, [](bool, const QString &) {});
                try {
                    m_d.einstellungen.entferne(schluessel);
                } catch (...) {}
            }
            const QString nutzer = uid();
            // The cloud is asked only for a signed-in user whose local profile has neither name
            // nor company. A profile with just a company counts as filled and stays as it is.
            if (nutzer.isEmpty() || !p.name.isEmpty() || !p.firma.isEmpty()) {
                abschliessen(p);
                return;
            }
            fortsetzung::wennFertig(
                m_d.dokumente.lies(cloudPfad(nutzer)),
                this,
                [this, nummer, gespeichert, p, abschliessen](QFuture<Dokument> f) {
                    if (nummer != m_ladeNummer)
                        return;
                    try {
                        const Dokument d = f.result();
                        // After a save made in the meantime the cloud copy is not taken, as it
                        // would overwrite the preferences the user has just saved.
                        if (d.existiert && !d.daten.isEmpty() && gespeichert == m_speicherNummer) {
                            NutzerprofilModel wolke =
                                nutzerprofil::fromJson(cloud::zuJson(d.daten));
                            // The key is taken from the device, not from the cloud document.
                            wolke.orsApiKey = p.orsApiKey;
                            mitReisenden(uid(),
                                         std::move(wolke),
                                         [this, abschliessen, p](const NutzerprofilModel &w) {
                                             try {
                                                 schreibePrefs(w);
                                             } catch (...) {
                                                 // Unwritable preferences: the local profile
                                                 // stands, as when the cloud is unreachable.
                                                 abschliessen(p);
                                                 return;
                                             }
                                             abschliessen(w);
                                             // Comes after the profile is set, because the
                                             // download enters its path only into a held profile
                                             // with the same logo address.
                                             logoHerunterladen(w);
                                         });
                            // The load now ends in the continuation above; without this return the
                            // local profile would end it at once.
                            return;
                        }
                    } catch (...) {
                        // No cloud copy to take: the local profile stands.
                    }
                    abschliessen(p);
                });
        });
}

// With no load running the call happens at once, before this method returns. Otherwise it waits
// until the newest load has ended, so callers must cope with both.
void NutzerprofilNotifier::wennGeladen(QObject *kontext, std::function<void()> aufruf)
{
    if (!m_laedt) {
        aufruf();
        return;
    }
    m_wartende.append({kontext, std::move(aufruf)});
}

void NutzerprofilNotifier::speichern(const NutzerprofilModel &p)
{
    // Raised before anything is written, so a load or sync still under way sees that its data is
    // older than this save.
    ++m_speicherNummer;
    // Stands before the changes to the held profile and the cloud: if the preferences cannot be
    // written, the exception leaves here and neither of them takes over the new values.
    schreibePrefs(p);
    if (!p.stimmSnippetPfad)
        m_d.einstellungen.entferne(stimmSchluessel);
    if (!p.orsApiKey.isEmpty())
        m_d.geheimnisse.schreibe(
            QString::fromUtf16(orsSchluessel), p.orsApiKey, this, [](bool ok, const QString &f) {
                if (!ok)
                    logbuch::zeile(u"[NutzerprofilSync] Schlüssel nicht gespeichert: "_s + f);
            });
    setze(p);
    const QString nutzer = uid();
    if (nutzer.isEmpty())
        return;
    cloudSchreiben(p, nutzer);
    logoHochladen(p, nutzer);
}

void NutzerprofilNotifier::cloudSchreiben(const NutzerprofilModel &p, const QString &nutzer)
{
    json::Json j = nutzerprofil::toJson(p);
    // A path on this computer means nothing on another one; other devices get the logo through its
    // storage address.
    j.erase("logoPfad");
    const QString pfad = cloudPfad(nutzer);
    // A failure is logged and ends there, so the future handed to schreibend is only there to show
    // when the write is over.
    schreibend(m_d.dokumente.setze(pfad, cloud::mapAusJson(j), Schreibart::zusammenfuehren)
                   .onFailed([nutzer](const std::exception &e) {
                       firestoreFehlerLoggen(
                           e, u"Upload"_s, sammlungen::nutzer + u'/' + nutzer, profilSyncTag);
                   }));
}

void NutzerprofilNotifier::logoHochladen(const NutzerprofilModel &p, const QString &nutzer)
{
    if (!p.logoPfad || !QFileInfo::exists(*p.logoPfad))
        return;
    // The account number is noted as well as the user id, since the same user may delete his data
    // and still be signed in when the upload ends.
    const quint64 konto = m_kontoNummer;
    const QString ziel = StorageService::profilLogoPfad(
        nutzer, u"logo"_s + StorageService::dateiendung(*p.logoPfad));
    fortsetzung::wennFertig(
        m_storage.hochladen(*p.logoPfad, ziel),
        this,
        [this, konto, nutzer](QFuture<std::optional<QString>> f) {
            try {
                const auto adresse = f.result();
                // Only into the profile of the same account, and only its address changes.
                if (!adresse || konto != m_kontoNummer || !m_profil || uid() != nutzer)
                    return;
                m_d.einstellungen.setzeText(logoUrlSchluessel, *adresse);
                // Starts from the profile held now, not from the one that was saved, so changes
                // made during the upload survive.
                NutzerprofilModel neu = *m_profil;
                neu.logoStorageUrl = *adresse;
                setze(neu);
                // Writes the document directly: going through speichern would upload the logo
                // again, whose end would save again, without end.
                cloudSchreiben(neu, nutzer);
            } catch (const std::exception &e) {
                logbuch::zeile(u"[NutzerprofilSync] Logo-Upload: "_s + fehlerText(e));
            }
        });
}

void NutzerprofilNotifier::logoHerunterladen(const NutzerprofilModel &p)
{
    // Nothing to fetch without an address, or when the logo file is already on this device.
    if (!p.logoStorageUrl || (p.logoPfad && QFileInfo::exists(*p.logoPfad)))
        return;
    const QString adresse = *p.logoStorageUrl;
    // Only the path part is used, so a query behind the name does not get into the extension: of
    // `logo.png?x=1` just `logo.png` is looked at.
    const QString endung = StorageService::dateiendung(QUrl(adresse).path());
    const QString lokal = QDir(m_d.dokumentenOrdner).filePath(u"tvpro_profil/logo"_s + endung);
    const quint64 konto = m_kontoNummer;
    fortsetzung::wennFertig(m_storage.herunterladenViaUrl(adresse, lokal),
                            this,
                            [this, konto, adresse](QFuture<std::optional<QString>> f) {
                                try {
                                    const auto pfad = f.result();
                                    // If the profile has got another logo address since the start,
                                    // the path of the old picture is not entered.
                                    if (!pfad || konto != m_kontoNummer || !m_profil
                                        || m_profil->logoStorageUrl != adresse)
                                        return;
                                    m_d.einstellungen.setzeText(logoSchluessel, *pfad);
                                    NutzerprofilModel neu = *m_profil;
                                    neu.logoPfad = *pfad;
                                    // No cloud write follows, as only the local path has changed
                                    // and that is left out of the document.
                                    setze(neu);
                                } catch (...) {
                                    // Tried again the next time the cloud copy is taken.
                                }
                            });
}

// Takes over the cloud profile only while the held one has no name; unlike in laden, a company
// alone does not prevent it. `fertig` is called when nobody is signed in, when the copy was
// refused and when it was taken, so a caller can wait for it without knowing the outcome.
void NutzerprofilNotifier::firestoreSyncAusfuehren(std::function<void()> fertig)
{
    const QString nutzer = uid();
    if (nutzer.isEmpty()) {
        if (fertig)
            fertig();
        return;
    }
    const quint64 konto = m_kontoNummer;
    const quint64 gespeichert = m_speicherNummer;
    fortsetzung::wennFertig(
        m_d.dokumente.lies(cloudPfad(nutzer)),
        this,
        [this, konto, gespeichert, nutzer, fertig](QFuture<Dokument> f) {
            try {
                const Dokument d = f.result();
                if (d.existiert && konto == m_kontoNummer && uid() == nutzer
                    && gespeichert == m_speicherNummer
                    && !(m_profil && !m_profil->name.isEmpty())) {
                    NutzerprofilModel wolke = nutzerprofil::fromJson(cloud::zuJson(d.daten));
                    wolke.orsApiKey = m_profil ? m_profil->orsApiKey : QString();
                    mitReisenden(
                        nutzer,
                        std::move(wolke),
                        [this, konto, gespeichert, nutzer, fertig](const NutzerprofilModel &w) {
                            try {
                                // Checked a second time because reading the theme was another trip
                                // to the cloud: a user who saved or signed out during it must not
                                // have his profile replaced now.
                                if (konto == m_kontoNummer && uid() == nutzer
                                    && gespeichert == m_speicherNummer) {
                                    schreibePrefs(w);
                                    setze(w);
                                    logoHerunterladen(w);
                                }
                            } catch (...) {
                                // Unwritable preferences: the profile stays.
                            }
                            if (fertig)
                                fertig();
                        });
                    // `fertig` is left to the continuation above; falling through would call it a
                    // second time, and the first time too early.
                    return;
                }
            } catch (...) {
                // Unreachable cloud, no data or a value of the wrong type: the
                // profile stays.
            }
            if (fertig)
                fertig();
        });
}

// Changes one field without the full save: a copy is altered, its single preference written, and
// only then the copy becomes the held profile, so a failed write leaves the old value in place.
// Without a held profile nothing happens.
void NutzerprofilNotifier::einzeln(const std::function<void(NutzerprofilModel &)> &aendern,
                                   const QString &schluessel,
                                   const QString &wert)
{
    if (!m_profil)
        return;
    NutzerprofilModel neu = *m_profil;
    aendern(neu);
    m_d.einstellungen.setzeText(schluessel, wert);
    setze(neu);
}

// Stays on this device: neither this setting nor the calculation method below starts a cloud write
// of its own.
void NutzerprofilNotifier::dreiDQualitaetSetzen(DreiDQualitaet q)
{
    einzeln([q](NutzerprofilModel &p) { p.dreiDQualitaet = q; },
            u"profil_drei_d_qualitaet"_s,
            namensTabelle(q).name(q));
}

void NutzerprofilNotifier::berechnungsMethodeSetzen(BerechnungsMethode m)
{
    einzeln([m](NutzerprofilModel &p) { p.berechnungsMethode = m; },
            u"profil_berechnungs_methode"_s,
            namensTabelle(m).name(m));
}

void NutzerprofilNotifier::themeModeAendern(ThemeMode t)
{
    // Tested here as well, since einzeln returns silently without a profile and the theme would
    // otherwise still go to the cloud.
    if (!m_profil)
        return;
    einzeln(
        [t](NutzerprofilModel &p) { p.themeMode = t; }, themeSchluessel, namensTabelle(t).name(t));
    // The scheme goes with the account, so a sign-in elsewhere or after a sign-out finds it.
    const QString nutzer = uid();
    if (nutzer.isEmpty())
        return;
    // Merged into the settings document as its one field, which mitReisenden reads back. It is
    // tracked like a profile write, so a sign-out right after the change waits for it.
    schreibend(m_d.dokumente
                   .setze(reisendePfad(nutzer),
                          CloudMap {{themeFeld, CloudWert(namensTabelle(t).name(t))}},
                          Schreibart::zusammenfuehren)
                   .onFailed([nutzer](const std::exception &e) {
                       firestoreFehlerLoggen(
                           e, u"Upload"_s, sammlungen::nutzer + u'/' + nutzer, profilSyncTag);
                   }));
}

// The preference is text, so the switch is stored as the word and not as a boolean.
void NutzerprofilNotifier::onboardingZuruecksetzen()
{
    einzeln([](NutzerprofilModel &p) { p.onboardingAbgeschlossen = false; },
            u"profil_onboarding"_s,
            u"false"_s);
}

void NutzerprofilNotifier::accountDatenLoeschen()
{
    // Comes first, so logo transfers and syncs still under way drop their results instead of
    // writing them into the cleared preferences.
    ++m_kontoNummer;
    try {
        // Only the application's own copy goes; a file the user picked elsewhere stays his.
        const QString eigenerOrdner =
            QDir(QDir(m_d.dokumentenOrdner).filePath(u"tvpro_profil"_s)).canonicalPath();
        // For a file, canonicalPath gives its folder with links and `..` resolved, so both sides
        // are compared in the same form; a logo in a subfolder does not match and stays. The test
        // for empty is needed because a folder that does not exist also resolves to an empty path.
        if (const auto logo = m_d.einstellungen.text(logoSchluessel); logo && !logo->isEmpty()
            && QFileInfo(*logo).isFile() && !eigenerOrdner.isEmpty()
            && QFileInfo(*logo).canonicalPath() == eigenerOrdner)
            QFile::remove(*logo);
        // Follows the removal of the file, as the path of the logo is itself stored under one of
        // these keys.
        for (const QString &k : m_d.einstellungen.schluessel(u"profil_"_s))
            m_d.einstellungen.entferne(k);
        m_d.geheimnisse.entferne(
            QString::fromUtf16(orsSchluessel), this, [](bool, const QString &) {});
    } catch (const std::exception &e) {
        logbuch::zeile(u"[NutzerprofilSync] Löschen unvollständig: "_s + fehlerText(e));
    }
    // Nothing of the cleared profile stays visible while the empty one loads.
    m_profil.reset();
    emit geaendert();
    // Also outdates a load that was still running, whose callbacks are then served by this one.
    laden();
}
