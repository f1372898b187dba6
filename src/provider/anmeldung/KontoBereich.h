#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AnmeldeZustand;
class Anmeldung;
class AuthNotifier;
class BenachrichtigungEinstellungenNotifier;
class Dateien;
class Dokumente;
class Einstellungen;
class Geheimnisspeicher;
class MitgliedschaftsAbgleich;
class MitgliedschaftsQuelle;
class NutzerprofilNotifier;
class PasswortPflichtNotifier;
class SyncRegister;
class Uhr;
struct AppDienste;
struct CloudNutzer;

// The account area: sign-in state and actions, the profile, notification settings, the password
// duty and the membership lookup. It settles whose data the device holds.
class KontoBereich final : public QObject
{
public:
    using QuelleFabrik = std::function<std::unique_ptr<MitgliedschaftsQuelle>(Dokumente &)>;

    // `mitgliedschaftsQuelle`: member records for tests; the cloud's documents when empty.
    explicit KontoBereich(const AppDienste &dienste,
                          QuelleFabrik mitgliedschaftsQuelle = {},
                          QObject *parent = nullptr);
    ~KontoBereich() override;

    // Called once every other area is built. Their stores hear of a new account before this
    // area settles whose data the device holds and passes the account on to the sign-in state,
    // which the pages and the triggers follow; then the profile loads, so every area hears it.
    void starten();

    [[nodiscard]] Anmeldung &anmeldung() const { return m_anmeldung; }
    [[nodiscard]] AnmeldeZustand &anmeldeZustand() const { return *m_anmeldeZustand; }
    [[nodiscard]] AuthNotifier &auth() const { return *m_auth; }
    [[nodiscard]] NutzerprofilNotifier &nutzerprofil() const { return *m_nutzerprofil; }
    [[nodiscard]] BenachrichtigungEinstellungenNotifier &benachrichtigungen() const
    {
        return *m_benachrichtigungen;
    }
    [[nodiscard]] PasswortPflichtNotifier &passwortPflicht() const { return *m_passwortPflicht; }
    [[nodiscard]] MitgliedschaftsAbgleich &mitgliedschaft() const { return *m_mitgliedschaft; }

    // The company key of the loaded profile; "" without one.
    [[nodiscard]] QString firmenSchluessel() const;

    // The preference naming the account whose data this device holds.
    static constexpr auto datenBesitzerSchluessel = u"geraet_konto_uid";

private:
    void nutzerGemeldet(const std::optional<CloudNutzer> &nutzer);

    Einstellungen &m_einstellungen;
    Anmeldung &m_anmeldung;
    SyncRegister &m_syncs;
    std::unique_ptr<MitgliedschaftsQuelle> m_mitgliedschaftsQuelle;
    std::unique_ptr<AnmeldeZustand> m_anmeldeZustand;
    std::unique_ptr<NutzerprofilNotifier> m_nutzerprofil;
    std::unique_ptr<BenachrichtigungEinstellungenNotifier> m_benachrichtigungen;
    std::unique_ptr<PasswortPflichtNotifier> m_passwortPflicht;
    std::unique_ptr<MitgliedschaftsAbgleich> m_mitgliedschaft;
    std::unique_ptr<AuthNotifier> m_auth;
};
