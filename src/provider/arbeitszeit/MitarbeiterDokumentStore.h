#pragma once

#include "models/arbeitszeit/MitarbeiterDokument.h"
#include "models/firma/MitgliedsEintrag.h"
#include "provider/arbeitszeit/PersonalStore.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <type_traits>

class StorageService;

// the kind's descriptor, for the frame
[[nodiscard]] PersonalArt<MitarbeiterDokument> personalArt(std::type_identity<MitarbeiterDokument>);

// The documents of the company's personnel files, each member's newest first. A document's file
// goes to the company's personnel-file folder of cloud storage when it is added; the staff
// frame mirrors, merges and erases the rows (the uploaded file stays). Only HR with the
// approval right sees and changes the files; an employee reads his released documents.
class MitarbeiterDokumentStore final : public PersonalStore<MitarbeiterDokument>
{
public:
    struct Eingabe
    {
        DokumentTyp typ = DokumentTyp::sonstiges;
        QString titel;
        QString beschreibung;
        QString dateiPfad;
        bool fuerMitarbeiterFreigegeben = false;
        // the e-mail address on the member record, by which the employee finds his own file
        QString mitarbeiterUid;
    };

    MitarbeiterDokumentStore(const PersonalGrundlage &grundlage,
                             StorageService &speicher,
                             QObject *parent = nullptr);

    // The member's documents, newest first; none for whom may not see them.
    [[nodiscard]] QList<MitarbeiterDokument> liste(int slotNr) const;
    [[nodiscard]] bool darfSehen() const { return darfAlle(); }

    // The documents released to the signed-in user, newest first: his company's whose employee
    // is his address (in any case) or his user id, as this computer's staff file holds them
    // together with the copies the cloud gave for him, so a file HR released on another
    // computer shows here too. Once the cloud answered, it decides what is released: a
    // document whose release was withdrawn on another computer is gone, though a row here
    // still holds the release.
    [[nodiscard]] QList<MitarbeiterDokument> eigeneAkte() const;

    // The owner-only folder below which opened documents are kept; without one nothing is
    // fetched.
    void setzeAblage(const QString &ordner) { m_ablage = ordner; }
    // Fetches the file of `dokument` from cloud storage with the signed-in user's rights into
    // the owner-only folder (0700, the file 0600), for the desktop to open: a download address
    // of the embedded cloud opens in no browser. Nothing when the document has no storage
    // address, there is no folder, or the download is refused or fails.
    QFuture<std::optional<QString>> lokaleKopie(const MitarbeiterDokument &dokument);

    // Uploads the file when there is one and the user belongs to a company, then stores the
    // document, with its download address when the upload answered one. Refusals throw at once;
    // a failure of the staff file fails the future.
    QFuture<MitarbeiterDokument> hinzufuegen(int slotNr, const Eingabe &eingabe);
    // The release of `dokument`; everything else stays as stored.
    void aktualisieren(const MitarbeiterDokument &dokument);
    void freigabeUmschalten(const MitarbeiterDokument &dokument);
    void entfernen(const QString &id);

private:
    // the own file is asked for with every round, for everyone of a company
    void vorAbgleich() override { holeEigeneAkte(); }
    void beimLaden() override { m_eigeneWolke.clear(); }
    MitarbeiterDokument speichere(MitarbeiterDokument d);
    void holeEigeneAkte();

    Dokumente &m_dokumente;
    StorageService &m_speicher;
    // the own file's copies from the cloud, for the account and company they were asked for
    QList<MitarbeiterDokument> m_eigeneWolke;
    QString m_eigeneFuer;
    // whether every query of the own file answered
    bool m_eigeneVollstaendig = false;
    QString m_ablage;
    int m_eigeneAnfrage = 0;
    // the latest request whose answer was taken
    int m_eigeneGenommen = 0;
};
