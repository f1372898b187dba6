#pragma once

#include "logik/aufgaben/AufgabenEreignisse.h"
#include "models/aufgaben/AufgabeModel.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/bereich/BereichsArt.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class Benachrichtiger;
class Datenbank;
class Dokumente;
class StorageService;
class Uhr;
template <typename T> class BereichsStore;

// The tasks of the signed-in user and those shared with him: the list as stored, its
// operations and the history beside it. Every change goes through the area store on the task
// as stored when it runs and is mirrored at once, so a change made meanwhile on another device
// merges by change time instead of being lost. Sharing names the other account on the task's
// full-access (change) or read list; the cloud's rules let only those and the owner see it.
class AufgabenStore : public QObject
{
    Q_OBJECT

public:
    struct Dienste
    {
        BereichsStore<AufgabeModel> &store;
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        StorageService &dateien;
        // the reminder of a task that has become due
        Benachrichtiger *benachrichtiger = nullptr;
        std::function<AufgabenAkteur()> akteur;
        // the signed-in user's company's member records as far as loaded; none without one
        std::function<QList<MitgliedsEintrag>()> mitglieder = {};
    };

    explicit AufgabenStore(Dienste dienste, QObject *parent = nullptr);
    ~AufgabenStore() override;

    [[nodiscard]] static const BereichsArt<AufgabeModel> &art();

    [[nodiscard]] const QList<AufgabeModel> &liste() const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] QString ladeFehler() const;
    [[nodiscard]] std::optional<AufgabeModel> finde(const QString &id) const;
    [[nodiscard]] AufgabenAkteur akteur() const;
    [[nodiscard]] QDateTime jetzt() const;

    // Stores a new task as the signed-in user's (creator stamped where missing) with its
    // "Erstellt" event. The files of its photos and voice memos are uploaded first; when one
    // cannot be read or uploaded, nothing is stored and the German reason fails the future.
    QFuture<void> hinzufuegen(AufgabeModel aufgabe);
    // Takes over what the editor changes (title, description, due moment, priority, recurrence,
    // project, customer, attachments and sub-items) onto the task as stored, with its events.
    // The attachments become exactly the editor's list: files of new photos and memos are
    // uploaded first (as for a new task), the cloud copies of those taken out are deleted once
    // no task names them; the local files stay.
    QFuture<void> speichern(const AufgabeModel &aufgabe);
    // Done becomes open and open done; a repeating task that becomes done brings its next one,
    // once however often it is completed.
    QFuture<void> erledigenUmschalten(const QString &id);
    // Removes the task with a tombstone; the files only it named go once the cloud has taken
    // the deletion (offline: when it goes through; refused: never, the task comes back).
    QFuture<void> loeschen(const QString &id);
    // The same for many, with one sync after the last; tasks the user may only read stay.
    QFuture<void> loeschenAlle(const QStringList &ids);

    // Shares the task with the account of `email` (letter case and blanks do not matter):
    // `aendern` lets him change it, else he only reads it. The answer is none, or the German
    // reason it failed; nothing is stored then.
    QFuture<std::optional<QString>> teilen(const QString &id, const QString &email, bool aendern);
    // Takes the task back from that account.
    QFuture<void> freigabeEntziehen(const QString &id, const QString &uid);

    // A sub-item added or changed (by id) on the task as stored.
    QFuture<void> unterpunktSpeichern(const QString &aufgabeId, const UnterpunktModel &u);
    QFuture<void> unterpunktUmschalten(const QString &aufgabeId, const QString &unterpunktId);
    QFuture<void> unterpunktLoeschen(const QString &aufgabeId, const QString &unterpunktId);

    // Uploads the file (when `bytes` holds one) under the task's folder in cloud storage and
    // adds the attachment to the task or to one of its sub-items. Fails with a German message
    // when the upload fails; nothing is added then.
    QFuture<void> anhangHinzufuegen(const QString &aufgabeId,
                                    const std::optional<QString> &unterpunktId,
                                    AufgabenAnhangModel anhang,
                                    const QByteArray &bytes,
                                    const QString &mimeTyp);
    QFuture<void> anhangEntfernen(const QString &aufgabeId, const QString &anhangId);
    // The file of an attachment kept in cloud storage; none when it cannot be fetched.
    QFuture<std::optional<QByteArray>> anhangLaden(const AufgabenAnhangModel &anhang);

    // Enters the signed-in account in the directory by his address, so colleagues can share
    // tasks with him.
    QFuture<void> verzeichnisEintragen();
    // Pulls and pushes; a task no longer shared with the user leaves this device.
    QFuture<void> synchronisiere();

    // The history of one project's tasks, or of all for none; newest first.
    [[nodiscard]] QList<AufgabenEreignis> ereignisse(const std::optional<QString> &projektId) const;

    // Shows each open task once when its due moment has come (a timer asks every minute).
    void erinnere();

    // "aufgaben_dateien/{task}/{attachment}{extension}"
    [[nodiscard]] static QString dateiPfad(const QString &aufgabeId,
                                           const AufgabenAnhangModel &anhang,
                                           const QString &dateiname);

signals:
    void geaendert();
    // A change made here lost against a newer one from elsewhere: what the user is told.
    void fassungUebernommen(const QString &meldung);
    // The cloud refused a change made here; it stays here and is sent again with the next
    // sync: what the user is told.
    void hochladenAbgelehnt(const QString &meldung);

private:
    QFuture<void> fuegeEin(AufgabeModel aufgabe);
    // `weiter` with the task whose new photo and memo files (those `bisher` does not name) are
    // uploaded first
    QFuture<void> mitDateien(const AufgabeModel &aufgabe,
                             const QList<AufgabenAnhangModel> &bisher,
                             std::function<QFuture<void>(AufgabeModel)> weiter);
    // uploads the photo and memo files that are still only here, then names their cloud paths
    QFuture<void> dateienNachholen();
    QFuture<void> uebernimm(const AufgabeModel &aufgabe);
    // whether a task or sub-item here still names that cloud file
    [[nodiscard]] bool dateiGenannt(const QString &storagePfad) const;
    QFuture<void> aendere(const QString &id, std::function<void(AufgabeModel &)> aenderung);
    void entferneNichtMehrGeteilte();
    void merkeDateien(const AufgabeModel &weg);
    void loescheDateienNachLoeschen(const QString &id);

    Dienste m_dienste;
    QTimer m_erinnerung;
    QSet<QString> m_erinnert;
};

namespace aufgabenteilen {

// The address as the directory of accounts holds it: without blanks around, in lower case.
[[nodiscard]] QString normalisiert(const QString &email);
// Why a task is not shared with the member of the company at `adresse`: his role does not open
// tasks (the fitter's pages are the site's and his own staff pages). Nothing for anyone else.
[[nodiscard]] std::optional<QString> gesperrtFuer(const QList<MitgliedsEintrag> &mitglieder,
                                                  const QString &adresse);

} // namespace aufgabenteilen
