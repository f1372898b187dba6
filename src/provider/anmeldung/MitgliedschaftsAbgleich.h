#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class MitgliedschaftsQuelle;
class NutzerprofilNotifier;
class PasswortPflichtNotifier;
class Uhr;
struct EigenerMitgliedsEintrag;

// After every sign-in: brings the device in line with the user's member record. An invited
// member becomes active, a member of a craft business becomes a fitter in his profile, and the
// password duty follows the record. A company's owner takes his company's key into his profile
// from the licence made for his address.
class MitgliedschaftsAbgleich final : public QObject
{
    Q_OBJECT

public:
    // One run, owner check included, ends after this long without further effect.
    static constexpr int zeitlimitMs = 10000;

    MitgliedschaftsAbgleich(MitgliedschaftsQuelle &quelle,
                            NutzerprofilNotifier &profil,
                            PasswortPflichtNotifier &pflicht,
                            Uhr &uhr,
                            QObject *parent = nullptr);
    ~MitgliedschaftsAbgleich() override;

    // Starts a run in the background.
    void mitgliedschaftAbgleichen(const QString &email);

signals:
    // A run has ended, with or without effect (for tests and the log).
    void beendet();

private:
    struct Lauf;
    void mitInhaberSchluessel(const std::shared_ptr<Lauf> &lauf, const QString &schluessel);
    void inhaberProfilSyncen(const QString &schluessel);
    void mitEintrag(const std::shared_ptr<Lauf> &lauf, const EigenerMitgliedsEintrag &e);
    void mitBranche(const std::shared_ptr<Lauf> &lauf,
                    const EigenerMitgliedsEintrag &e,
                    const QString &branche);
    void monteurProfilSyncen(const EigenerMitgliedsEintrag &e);
    void ende(const std::shared_ptr<Lauf> &lauf);

    MitgliedschaftsQuelle &m_quelle;
    NutzerprofilNotifier &m_profil;
    PasswortPflichtNotifier &m_pflicht;
    Uhr &m_uhr;
};
