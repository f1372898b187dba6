#include "provider/anmeldung/MitgliedschaftsAbgleich.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "models/firma/Rolle.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anmeldung/MitgliedschaftsQuelle.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"
#include "provider/firma/CloudLesen.h"
#include "provider/profil/NutzerprofilNotifier.h"

using namespace Qt::StringLiterals;

struct MitgliedschaftsAbgleich::Lauf
{
    QString email;
    bool offen = true;
    std::unique_ptr<Wecker> zeitlimit;
};

MitgliedschaftsAbgleich::MitgliedschaftsAbgleich(MitgliedschaftsQuelle &quelle,
                                                 NutzerprofilNotifier &profil,
                                                 PasswortPflichtNotifier &pflicht,
                                                 Uhr &uhr,
                                                 QObject *parent)
    : QObject(parent)
    , m_quelle(quelle)
    , m_profil(profil)
    , m_pflicht(pflicht)
    , m_uhr(uhr)
{}

MitgliedschaftsAbgleich::~MitgliedschaftsAbgleich() = default;

void MitgliedschaftsAbgleich::ende(const std::shared_ptr<Lauf> &lauf)
{
    if (!lauf->offen)
        return;
    lauf->offen = false;
    lauf->zeitlimit.reset();
    emit beendet();
}

void MitgliedschaftsAbgleich::mitgliedschaftAbgleichen(const QString &email)
{
    auto lauf = std::make_shared<Lauf>();
    lauf->email = email.trimmed().toLower();
    // The Wecker lives in the run it ends; a weak pointer keeps the two from holding each other.
    std::weak_ptr<Lauf> schwach = lauf;
    lauf->zeitlimit = m_uhr.einmal(zeitlimitMs, [this, schwach] {
        if (auto l = schwach.lock())
            ende(l);
    });
    try {
        fortsetzung::wennFertig(
            m_quelle.inhaberSchluessel(lauf->email),
            this,
            [this, lauf](QFuture<std::optional<QString>> f) {
                try {
                    const auto schluessel = f.result();
                    if (!lauf->offen)
                        return;
                    if (schluessel) {
                        mitInhaberSchluessel(lauf, *schluessel);
                        return;
                    }
                    fortsetzung::wennFertig(
                        m_quelle.eigenerEintrag(lauf->email),
                        this,
                        [this, lauf](QFuture<std::optional<EigenerMitgliedsEintrag>> g) {
                            try {
                                const auto e = g.result();
                                if (!lauf->offen)
                                    return;
                                if (!e || e->lizenzSchluessel.isEmpty()) {
                                    ende(lauf);
                                    return;
                                }
                                mitEintrag(lauf, *e);
                            } catch (...) {
                                ende(lauf);
                            }
                        });
                } catch (...) {
                    ende(lauf);
                }
            });
    } catch (...) {
        ende(lauf);
    }
}

void MitgliedschaftsAbgleich::mitInhaberSchluessel(const std::shared_ptr<Lauf> &lauf,
                                                   const QString &schluessel)
{
    // The key becomes part of cloud paths; one that cannot name a document is not taken.
    if (!firma::istDokumentId(schluessel)) {
        ende(lauf);
        return;
    }
    m_profil.wennGeladen(this, [this, lauf, schluessel] {
        if (!lauf->offen)
            return;
        inhaberProfilSyncen(schluessel);
        ende(lauf);
    });
}

// The owner has no member record to bring the key; his licence does. Without it his records
// would carry no key and stay out of his members' lists.
void MitgliedschaftsAbgleich::inhaberProfilSyncen(const QString &schluessel)
{
    const auto &geladen = m_profil.profil();
    if (!geladen || geladen->firmenLizenzSchluessel == schluessel)
        return;
    NutzerprofilModel neu = *geladen;
    neu.firmenLizenzSchluessel = schluessel;
    try {
        m_profil.speichern(neu);
    } catch (const std::exception &f) {
        logbuch::zeile(u"Firmenschlüssel des Inhabers nicht gespeichert: "_s + fehlerText(f));
    }
}

void MitgliedschaftsAbgleich::mitEintrag(const std::shared_ptr<Lauf> &lauf,
                                         const EigenerMitgliedsEintrag &e)
{
    fortsetzung::wennFertig(m_quelle.branche(e.lizenzSchluessel),
                            this,
                            [this, lauf, e](QFuture<std::optional<QString>> f) {
                                try {
                                    const auto branche = f.result();
                                    if (!lauf->offen)
                                        return;
                                    if (!branche) {
                                        ende(lauf);
                                        return;
                                    }
                                    mitBranche(lauf, e, *branche);
                                } catch (...) {
                                    ende(lauf);
                                }
                            });
}

void MitgliedschaftsAbgleich::mitBranche(const std::shared_ptr<Lauf> &lauf,
                                         const EigenerMitgliedsEintrag &e,
                                         const QString &branche)
{
    try {
        if (e.status == u"eingeladen"_s)
            m_quelle.aktivieren(e.id).onFailed([] {});
    } catch (...) {}
    auto pflicht = [this, lauf, e] {
        if (!lauf->offen)
            return;
        m_pflicht.setzen(!e.passwortGeaendert.value_or(true));
        ende(lauf);
    };
    if (branche != u"handwerksbetrieb"_s) {
        pflicht();
        return;
    }
    // A profile that is just loading (right after the sign-in) is waited for.
    m_profil.wennGeladen(this, [this, lauf, e, pflicht] {
        if (!lauf->offen)
            return;
        monteurProfilSyncen(e);
        pflicht();
    });
}

// Qualification, hourly rate and company key always follow the record. The fitter role only
// follows a record whose role is the fitter's: the guard confines a fitter to the site pages,
// and the office staff of a craft business must keep theirs. A profile that was a fitter's and
// whose record no longer is gets the neutral role.
void MitgliedschaftsAbgleich::monteurProfilSyncen(const EigenerMitgliedsEintrag &e)
{
    const auto &geladen = m_profil.profil();
    if (!geladen)
        return;
    const bool monteur = firma::rolleVonKey(e.rolle) == Rolle::monteur;
    const std::optional<Qualifikation> q =
        e.qualifikation ? std::optional(qualifikationVonString(*e.qualifikation)) : std::nullopt;
    const bool warMonteur = geladen->rolle == NutzerRolle::monteur;
    if (warMonteur == monteur && geladen->qualifikation == q
        && geladen->stundensatzId == e.stundensatzId
        && geladen->firmenLizenzSchluessel == e.lizenzSchluessel)
        return;
    NutzerprofilModel neu = *geladen;
    const QString name =
        (e.vorname.value_or(QString()) + u' ' + e.nachname.value_or(QString())).trimmed();
    if (neu.name.isEmpty() && !name.isEmpty())
        neu.name = name;
    if (monteur)
        neu.rolle = NutzerRolle::monteur;
    else if (warMonteur)
        neu.rolle = NutzerRolle::sonstiges;
    neu.qualifikation = q;
    neu.stundensatzId = e.stundensatzId;
    neu.firmenLizenzSchluessel = e.lizenzSchluessel;
    try {
        m_profil.speichern(neu);
    } catch (const std::exception &f) {
        logbuch::zeile(u"Monteur-Profil-Sync fehlgeschlagen: "_s + fehlerText(f));
    }
}
