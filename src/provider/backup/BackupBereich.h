#pragma once

#include "provider/backup/BackupCloudService.h"
#include "provider/backup/BackupService.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Einstellungen;
class Geheimnisspeicher;
class LeuchtenNachlader;
class Uhr;

// What a restore added, list by list, and where it stopped.
// How the notice after a restore counts an area's records: "1 Kunde", "2 Kunden".
struct BackupBenennung
{
    QString einzahl;
    QString mehrzahl;
};

struct WiederherstellErgebnis
{
    int projekte = 0;
    int leuchten = 0;
    // luminaire types the restored projects use that were fetched into the library
    int nachgeladen = 0;
    struct Teil
    {
        QString schluessel;
        BackupBenennung bezeichnung;
        int anzahl = 0;
    };
    // per area list, in the order of the restore
    QList<Teil> teile;
    std::optional<QString> fehler;

    [[nodiscard]] int anzahl(const QString &schluessel) const;
};

// Where a backup's projects, luminaires and profile come from and where restored ones go. A
// missing function: the area is not built, its list is empty and nothing of it is restored.
struct BackupQuellen
{
    std::function<QList<ProjektModel>()> projekte;
    std::function<QFuture<void>(const ProjektModel &)> projektHinzufuegen;
    // many at once, as one after the other with `projektHinzufuegen`: answers how many were
    // added and fails with the first refusal, keeping those before it; none: one at a time
    std::function<QFuture<int>(const QList<ProjektModel> &)> projekteHinzufuegen;
    // the user's own luminaires (not the built-in ones)
    std::function<QList<LeuchteModel>()> eigeneLeuchten;
    std::function<QFuture<void>(const LeuchteModel &)> leuchteHinzufuegen;
    std::function<std::optional<NutzerprofilModel>()> profil;
};

// One area's list in the backups, in one entry: saved with every backup, added back by a restore
// (records the area does not hold yet, one after the other; the first refusal ends the restore)
// and, where the area keeps local data the device reset removes, emptied by the reset.
struct BackupEintrag
{
    BackupTeil teil;
    // "Kunde" / "Kunden", for the notice after a restore
    BackupBenennung bezeichnung;
    // adds the list's missing records and answers how many; none: nothing of it is restored.
    // The list is shared and never changed: steps and workers pass it on without copying a
    // tree of thousands of records on the UI thread.
    std::function<QFuture<int>(std::shared_ptr<const json::Json> liste)> hinzufuegen;
    // none: the reset leaves the area's records
    std::function<QFuture<void>()> leeren;
};

// Local data on the device that a reset removes, besides the preferences.
struct BackupZuruecksetzer
{
    QString name;
    std::function<QFuture<void>()> leeren;
};

// The backup area: the archive service and its remote copy, what every backup collects (a
// manual and an automatic one hold the same), the restore that only adds, and the reset.
class BackupBereich final : public QObject
{
public:
    BackupBereich(Einstellungen &einstellungen,
                  Geheimnisspeicher &geheimnisse,
                  Uhr &uhr,
                  const QString &dokumentenOrdner,
                  QObject *parent = nullptr);
    ~BackupBereich() override;

    [[nodiscard]] BackupService &dienst() const { return *m_dienst; }
    [[nodiscard]] BackupCloudService &cloud() const { return *m_cloud; }

    void setzeQuellen(BackupQuellen quellen) { m_quellen = std::move(quellen); }
    // The project list's share, which the projects area enters itself.
    void setzeProjektQuellen(
        std::function<QList<ProjektModel>()> projekte,
        std::function<QFuture<void>(const ProjektModel &)> hinzufuegen,
        std::function<QFuture<int>(const QList<ProjektModel> &)> alleHinzufuegen = {})
    {
        m_quellen.projekte = std::move(projekte);
        m_quellen.projektHinzufuegen = std::move(hinzufuegen);
        m_quellen.projekteHinzufuegen = std::move(alleHinzufuegen);
    }
    // The profile's share, which the account area enters itself.
    void setzeProfilQuelle(std::function<std::optional<NutzerprofilModel>()> profil)
    {
        m_quellen.profil = std::move(profil);
    }
    // The luminaire store's share alone, for an area built after the other sources were set.
    void setzeLeuchtenQuellen(std::function<QList<LeuchteModel>()> eigene,
                              std::function<QFuture<void>(const LeuchteModel &)> hinzufuegen)
    {
        m_quellen.eigeneLeuchten = std::move(eigene);
        m_quellen.leuchteHinzufuegen = std::move(hinzufuegen);
    }
    // An area's list; an entry under a key already registered replaces it.
    void registriere(BackupEintrag eintrag);
    // Local data besides the area lists, such as the projects and the luminaire library.
    void registriereZuruecksetzer(BackupZuruecksetzer zuruecksetzer);
    // Fetches the luminaire types restored projects use and the library lacks; none: nothing
    // is fetched. Not owned.
    void setzeLeuchtenNachlader(LeuchtenNachlader *nachlader) { m_nachlader = nachlader; }
    [[nodiscard]] const BackupQuellen &quellen() const { return m_quellen; }

    [[nodiscard]] int projektAnzahl() const;
    [[nodiscard]] int eigeneLeuchtenAnzahl() const;
    // What the next backup holds (the folder from the preferences).
    [[nodiscard]] BackupDaten sammle() const;

    // With `frage` the user chooses the file; otherwise into the backup folder.
    [[nodiscard]] QFuture<BackupErgebnis> sichern(const BackupService::ZielFrage &frage = {}) const;
    // The start-up check: writes a backup into the backup folder when one is due and a profile
    // is loaded. A stored time of the last backup that cannot be read counts as due, so that it
    // never stops the automatic backups; the new backup replaces it. None: nothing was written.
    [[nodiscard]] QFuture<std::optional<BackupErgebnis>> automatischSichern() const;
    // Adds the backup's projects, luminaires and area lists that are not held yet, in this
    // order, each awaited; the profile stays aside. Stops at the first refusal, keeping what
    // was added before. Then fetches the luminaire types the backup's rooms use, also those of
    // projects held already, that the library lacks; a failure there counts as none fetched.
    // `fortschritt` hears after each step how many of how many are done; once `abbrechen` is
    // set, no further step starts and the restore ends with "Abgebrochen", keeping the data
    // held before it whole and what it added so far.
    [[nodiscard]] QFuture<WiederherstellErgebnis>
    wiederherstellen(const BackupInhalt &inhalt,
                     std::function<void(int erledigt, int gesamt)> fortschritt = {},
                     std::shared_ptr<std::atomic_bool> abbrechen = {});
    // The newest backup of the folder to the remote folder.
    [[nodiscard]] QFuture<BackupCloudErgebnis> letztesHochladen();

    // Empties the projects, then clears the preferences and every other registered local
    // store. Fails before anything is removed when the projects have registered no reset or
    // their reset fails.
    [[nodiscard]] QFuture<void> zuruecksetzen();

    // "2.5 KB  (10 Einträge)": the characters of all stored preference values.
    [[nodiscard]] QString speicherZeile() const;

private:
    Einstellungen &m_einstellungen;
    std::unique_ptr<BackupService> m_dienst;
    std::unique_ptr<BackupCloudService> m_cloud;
    BackupQuellen m_quellen;
    QList<BackupEintrag> m_eintraege;
    QList<BackupZuruecksetzer> m_zuruecksetzer;
    LeuchtenNachlader *m_nachlader = nullptr;
};

namespace backup {

// The notice after a restore: "1 Projekt, 0 Leuchten, 2 Kunden und 0 Aufgaben importiert.",
// followed by " 3 Leuchten aus Cloud-Katalog nachgeladen." when any came.
[[nodiscard]] QString wiederherstellText(const WiederherstellErgebnis &ergebnis);

using Schritt = std::function<QFuture<void>()>;
// Runs the steps one after another on `kontext`'s thread; the first failure ends the run with
// its text, the steps after it are not started.
[[nodiscard]] QFuture<std::optional<QString>> nacheinander(QObject *kontext,
                                                           QList<Schritt> schritte);

// One record of a backup's area list: its id and how the area adds it.
struct Datensatz
{
    QString id;
    Schritt hinzufuegen;
};
// Adds the records whose id is not in `vorhanden` one after the other and answers how many; the
// first refusal fails the future with its text.
[[nodiscard]] QFuture<int>
fuegeFehlendeHinzu(QObject *kontext, const QList<Datensatz> &datensaetze, QSet<QString> vorhanden);

} // namespace backup
