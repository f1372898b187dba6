#pragma once

#include "models/profil/NutzerprofilModel.h"
#include "provider/sync/StorageService.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Anmeldung;
class Dateien;
class Dokumente;
class Einstellungen;
class Geheimnisspeicher;

// Owns the signed-in user's profile: loads it from the preferences (or the cloud copy when the
// device holds none), saves every change locally at once and to the cloud without waiting, moves
// the logo between device and file storage, and clears everything at sign-out.
class NutzerprofilNotifier final : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        Einstellungen &einstellungen;
        Geheimnisspeicher &geheimnisse;
        Anmeldung &anmeldung;
        Dokumente &dokumente;
        Dateien &dateien;
        // the user's documents folder; the logo copy lives in "tvpro_profil" below it
        QString dokumentenOrdner;
    };

    explicit NutzerprofilNotifier(Dienste dienste, QObject *parent = nullptr);

    // The last loaded profile, also while it reloads; none before the first load.
    [[nodiscard]] const std::optional<NutzerprofilModel> &profil() const { return m_profil; }
    [[nodiscard]] bool laedt() const { return m_laedt; }
    // Whether the profile is the signed-in user's (or the empty one of nobody signed in) and no
    // load is running. Between a sign-in and the end of its load the profile still shown is the
    // empty one of the sign-out: read as the user's, it would send him through onboarding.
    [[nodiscard]] bool gilt() const;

    // Loads the profile anew (at start, and by itself whenever another user signs in than the
    // one it was loaded for); `fertig` runs once it is set, also when a later load replaced this
    // one.
    void laden(std::function<void()> fertig = {});
    // Runs `aufruf` now, or once the load in progress has finished (nothing once `kontext` is
    // gone).
    void wennGeladen(QObject *kontext, std::function<void()> aufruf);
    // Writes the preferences and sets the value; the cloud write and the logo upload follow
    // without waiting. Throws Fehler when a preference cannot be written.
    void speichern(const NutzerprofilModel &profil);
    // Takes the cloud copy when the local profile has no name; never fails.
    void firestoreSyncAusfuehren(std::function<void()> fertig = {});
    void dreiDQualitaetSetzen(DreiDQualitaet q);
    void berechnungsMethodeSetzen(BerechnungsMethode m);
    void themeModeAendern(ThemeMode t);
    void onboardingZuruecksetzen();
    // Removes the logo file, every `profil_` preference and the routing key, then reloads.
    void accountDatenLoeschen();
    // Finishes once every cloud write begun so far has ended (either way): a sign-out waits for
    // it, or the change made just before it would go with the account's token.
    [[nodiscard]] QFuture<void> schreibenBeendet();

    static constexpr auto orsSchluessel = u"profil_ors_api_key";

signals:
    void geaendert();

private:
    void setze(const NutzerprofilModel &p);
    void schreibePrefs(const NutzerprofilModel &p);
    void cloudSchreiben(const NutzerprofilModel &p, const QString &uid);
    void logoHochladen(const NutzerprofilModel &p, const QString &uid);
    void logoHerunterladen(const NutzerprofilModel &p);
    void einzeln(const std::function<void(NutzerprofilModel &)> &aendern,
                 const QString &schluessel,
                 const QString &wert);
    // The settings that travel with the account rather than the device (the colour scheme):
    // the profile's cloud form leaves them out, so they have a document of their own. They are
    // read into `p` before it is shown, so a sign-in does not show the device's scheme first.
    void mitReisenden(const QString &uid,
                      NutzerprofilModel p,
                      std::function<void(const NutzerprofilModel &)> weiter);
    void schreibend(QFuture<void> schreiben);
    [[nodiscard]] QString uid() const;
    [[nodiscard]] static QString cloudPfad(const QString &uid);
    [[nodiscard]] static QString reisendePfad(const QString &uid);

    Dienste m_d;
    StorageService m_storage;
    std::optional<NutzerprofilModel> m_profil;
    bool m_laedt = false;
    // the user the running or last load was for; "" for nobody
    QString m_ladeFuer;
    // the user whose profile `m_profil` is
    QString m_geladenFuer;
    // Counts loads and account clearings; late answers of an older one change nothing.
    quint64 m_ladeNummer = 0;
    // counts the user's saves: a load or sync that began before one never puts back the older
    // profile it read
    quint64 m_speicherNummer = 0;
    quint64 m_kontoNummer = 0;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_wartende;
    QList<QFuture<void>> m_schreibend;
};
