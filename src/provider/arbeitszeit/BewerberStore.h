#pragma once

#include "models/arbeitszeit/Bewerber.h"
#include "provider/arbeitszeit/HrAbgleich.h"
#include "provider/sync/HrCloudSync.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <optional>

class Anmeldung;
class StorageService;
class Datenbank;
class Dokumente;
class Mitarbeiterkreis;
class Uhr;

// The company's job applicants, latest receipt first. Applicants are HR's: without the approval
// right the list is empty and every step is refused. Each step writes the staff file first and
// then the company's mirror without waiting; a removal takes the mirror's copy away too, so an
// applicant's data is erased everywhere it was kept. Loading takes in what HR on other
// computers added, changed or removed. Refusals and failures of the staff file
// throw Fehler with the message the page shows, and leave list and file as they were.
class BewerberStore final : public QObject
{
    Q_OBJECT

public:
    // the two files an applicant sends
    enum class Anhang { anschreiben, lebenslauf };

    struct Eingabe
    {
        QString name;
        QString email;
        QString telefon;
        QString position;
        QString quelle;
    };

    BewerberStore(Datenbank &db,
                  Dokumente &dokumente,
                  const Anmeldung &anmeldung,
                  Mitarbeiterkreis &kreis,
                  Uhr &uhr,
                  QTimeZone zone = QTimeZone::systemTimeZone(),
                  QObject *parent = nullptr);
    ~BewerberStore() override;

    // none for who may not see them
    [[nodiscard]] QList<Bewerber> liste() const;
    [[nodiscard]] const std::optional<QString> &ladeFehler() const { return m_ladeFehler; }
    // HR with the approval right in a company
    [[nodiscard]] bool darfSehen() const;

    Bewerber hinzufuegen(const Eingabe &eingabe);
    // An unknown id changes and writes nothing.
    void statusSetzen(const QString &id, BewerberStatus status);
    // The next appointment on `tag`, at the start of that day; it can be moved, not removed.
    void terminSetzen(const QString &id, const QDate &tag);
    // Removes the applicant with his attached files.
    void entfernen(const QString &id);

    // Cloud storage for the attached files, and the owner-only folder opened files are fetched
    // into; without storage attaching is refused and nothing opens.
    void setzeDateien(StorageService *speicher, const QString &ablage);
    // Uploads the file at `lokalerPfad` as the applicant's cover letter or CV and keeps its
    // storage path (a second upload replaces the first). Refusals throw at once; a missing file
    // or a failed upload fails the future with the message the page shows, and the applicant
    // stays as he was.
    QFuture<Bewerber> anhangSetzen(const QString &id, Anhang art, const QString &lokalerPfad);
    // Fetches the attached file into the owner-only folder for the desktop to open; nothing
    // when none is attached or the download fails.
    QFuture<std::optional<QString>> lokaleKopie(const Bewerber &b, Anhang art);
    // "lizenzen/{K}/personalakte/bewerber/{id}-anschreiben.pdf": HR's part of the staff files
    // in storage; `endung` carries its dot.
    [[nodiscard]] static QString
    anhangPfad(const QString &schluessel, const QString &id, Anhang art, const QString &endung);

    void laden();
    // Takes in the company's copies: the newer change wins, a removal on another computer
    // removes the applicant here, and what is newer here or never went up goes up again. A
    // failed read changes nothing here.
    QFuture<void> synchronisiere();

signals:
    void geaendert();

private:
    void pruefe() const;
    // the stored applicant changed by `aendern`, with a new change time; nothing for an unknown id
    template <typename F> void aendere(const QString &id, F aendern);
    void schreibe(const Bewerber &b);
    void zeileSchreiben(const Bewerber &b);
    void ladeLokal();

    Datenbank &m_db;
    Mitarbeiterkreis &m_kreis;
    Uhr &m_uhr;
    QTimeZone m_zone;
    HrCloudSync<Bewerber> m_sync;
    HrAbgleich<Bewerber> m_abgleich;
    QString m_uid;
    QString m_schluessel;
    bool m_recht = false;
    StorageService *m_speicher = nullptr;
    QString m_ablage;
    QList<Bewerber> m_liste;
    std::optional<QString> m_ladeFehler;
};
