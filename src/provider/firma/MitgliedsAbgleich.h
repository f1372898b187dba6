#pragma once

#include "models/firma/MitgliedsEintrag.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Dokumente;
class Uhr;
struct Dokument;
struct FirmenDokument;
class Wecker;

// What the sign-in sync reads and may change of the user profile.
struct MonteurProfil
{
    // the profile's role is the fitter's, which keeps the user on the construction-site pages
    bool monteur = false;
    QString name;
    // key of the profile's qualification ("meister" ... "sonstige")
    std::optional<QString> qualifikation;
    std::optional<QString> stundensatzId;
    std::optional<QString> firmenLizenzSchluessel;

    bool operator==(const MonteurProfil &) const = default;
};

namespace firma {

// The profile of a member of a craft business brought in line with the member record:
// qualification, hourly rate and company key as the record has them, the record's name when the
// profile has none, and the fitter role exactly when the record's role is `monteur`: office
// staff of a craft business keep their pages. Nothing when there is nothing to save.
[[nodiscard]] std::optional<MonteurProfil> angeglichenesProfil(const MonteurProfil &profil,
                                                               const MitgliedsEintrag &eintrag);

} // namespace firma

// Brings this device in line with the signed-in user's member record, in the background,
// after every sign-in: an invited member becomes active, a member of a craft business gets
// the profile of the record, and a member still using the first password gets the password
// duty. The company's owner is left alone. One run takes at most 10 seconds; a new run ends the
// one still going.
class MitgliedsAbgleich : public QObject
{
    Q_OBJECT

public:
    // The user profile as the sign-in sync sees it.
    struct Profilzugang
    {
        // The loaded profile; nothing while none is loaded.
        std::function<std::optional<MonteurProfil>()> laden;
        // Saves the profile with these values and keeps every other; throws on failure. A
        // profile whose `monteur` turns false gets the neutral role `sonstiges`.
        std::function<void(const MonteurProfil &)> speichern;
    };

    static constexpr int zeitlimitMs = 10 * 1000;

    MitgliedsAbgleich(Dokumente &dokumente,
                      Uhr &uhr,
                      Profilzugang profil,
                      QObject *parent = nullptr);
    ~MitgliedsAbgleich() override;

    void abgleichen(const QString &email);

signals:
    // Whether the user must set an own password before working on.
    void passwortPflicht(bool noetig);

private:
    void mitgliedSuchen(quint64 lauf, const QString &email);
    void anwenden(quint64 lauf, const Dokument &eintragDokument, const FirmenDokument &firma);
    void beende(quint64 lauf, const QString &fehler);

    Dokumente &m_dokumente;
    Uhr &m_uhr;
    Profilzugang m_profil;
    quint64 m_lauf = 0;
    std::unique_ptr<Wecker> m_zeitlimit;
};
