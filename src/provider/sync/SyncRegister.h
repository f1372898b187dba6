#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Where an area sync stands in the order in which a trigger starts them.
namespace syncRang {
inline constexpr int rechte = 5;
inline constexpr int projekte = 10;
inline constexpr int kunden = 20;
inline constexpr int lieferanten = 25;
inline constexpr int leuchten = 30;
inline constexpr int profil = 40;
inline constexpr int aufgaben = 50;
inline constexpr int reisen = 55;
inline constexpr int planerDoku = 60;
inline constexpr int chat = 70;
} // namespace syncRang

// The display names of the full sync's modules in the order its result lists them.
[[nodiscard]] const QStringList &vollSyncModule();

// The area syncs the triggers start and the account data cleared on the device. Each area
// registers its own when it is built; the triggers and the account area only run them.
class SyncRegister
{
public:
    // Each sync is given the company key of the loaded profile ("" without one).
    using SyncFunktion = std::function<void(const QString &firmenLizenzSchluessel)>;

    // `firmenSchluessel` reads the company key at the moment a trigger fires.
    explicit SyncRegister(std::function<QString()> firmenSchluessel);

    // The short sync of the timer and the resume. `rang` (see syncRang) sets the order in which
    // one trigger starts them; equal ranks keep the order of registration. None is waited for.
    void registriereKurzSync(int rang, const QString &name, SyncFunktion sync);
    // The sync after a different user has signed in.
    void registriereAnmeldeSync(int rang, const QString &name, SyncFunktion sync);
    // An area's part of the full sync that only the start screen starts: it answers when the
    // area is done. `modul` is its display name in the result, one of vollSyncModule().
    using VollSyncFunktion = std::function<QFuture<void>()>;
    void registriereVollSync(const QString &modul, VollSyncFunktion sync);
    // The areas of the full sync, in the order of vollSyncModule(); names not in it last.
    [[nodiscard]] QList<std::pair<QString, VollSyncFunktion>> vollSyncs() const;
    // Clears a store's data of the account on the device: at sign-out and when another account
    // signs in on this device.
    void registriereKontoLeeren(const QString &name, std::function<void()> leeren);
    // Removes a store's data of the signed-in account that stays on the device across
    // sign-outs: run once the cloud has deleted the account, before it is signed out.
    void registriereKontoGeloescht(const QString &name, std::function<void()> entfernen);

    // A list that syncs as a whole: its `synchronisiere()` is its short, sign-in and full
    // sync. `liste` outlives the register's use of it (the area that owns both).
    template <typename L> void registriereListe(int rang, const QString &name, L *liste)
    {
        const auto sync = [liste](const QString &) { (void)liste->synchronisiere(); };
        registriereKurzSync(rang, name, sync);
        registriereAnmeldeSync(rang, name, sync);
        registriereVollSync(name, [liste] { return liste->synchronisiere(); });
    }
    // The same for a list of the account's data, which its `leeren()` clears with the account.
    template <typename L> void registriereKontoListe(int rang, const QString &name, L *liste)
    {
        registriereListe(rang, name, liste);
        registriereKontoLeeren(name, [liste] { liste->leeren(); });
    }

    // A failing sync or clearing is logged and the next one still runs.
    void kurzSyncAusfuehren() const;
    void anmeldeSyncAusfuehren() const;
    void kontoDatenLeeren() const;
    void kontoGeloescht() const;

    // The names in the order they run, so that start-up can be checked.
    [[nodiscard]] QStringList kurzSyncNamen() const;
    [[nodiscard]] QStringList anmeldeSyncNamen() const;
    [[nodiscard]] QStringList kontoLeerenNamen() const;

private:
    struct Eintrag
    {
        int rang;
        QString name;
        SyncFunktion sync;
    };
    static void einreihen(QList<Eintrag> &liste, Eintrag eintrag);
    [[nodiscard]] static QStringList namen(const QList<Eintrag> &syncs);
    void starte(const QList<Eintrag> &syncs) const;

    std::function<QString()> m_firmenSchluessel;
    QList<Eintrag> m_kurzSyncs;
    QList<Eintrag> m_anmeldeSyncs;
    QList<std::pair<QString, std::function<void()>>> m_kontoLeeren;
    QList<std::pair<QString, std::function<void()>>> m_kontoGeloescht;
    QList<std::pair<QString, VollSyncFunktion>> m_vollSyncs;
};
