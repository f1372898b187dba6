#pragma once

#include "models/arbeitszeit/Bewerber.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QDate>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

class StorageService;

// the kind's descriptor, for the frame
[[nodiscard]] PersonalArt<Bewerber> personalArt(std::type_identity<Bewerber>);

// The company's job applicants, latest receipt first. Applicants are HR's: without the approval
// right the list is empty, not even held in memory, and every step is refused. The staff frame
// mirrors and merges them; a removal erases an applicant's data everywhere it was kept, his
// attached files included. Refusals leave list and file as they were.
class BewerberStore final : public SchlichterPersonalStore<Bewerber>
{
public:
    using SchlichterPersonalStore::SchlichterPersonalStore;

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

    // none for who may not see them
    [[nodiscard]] QList<Bewerber> liste() const;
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

private:
    // the stored applicant changed by `aendern`, with a new change time; nothing for an unknown id
    template <typename F> void aendere(const QString &id, F aendern);

    StorageService *m_speicher = nullptr;
    QString m_ablage;
};
