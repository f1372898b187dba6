#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The declaration order is the order of the upload form's choice.
enum class DokumentTyp {
    arbeitsvertrag,
    lohnabrechnung,
    dienstwagenvereinbarung,
    schulungsnachweis,
    bescheinigung,
    krankmeldung,
    sonstiges,
};

// One document of an employee's personnel file, with the file chosen for it: where it lay on
// the computer it was added on and, once uploaded, its download address in the company's
// personnel-file folder. Only the release and the download address change after creation.
struct MitarbeiterDokument
{
    QString id;
    int slotNr = 0;
    QString lizenzSchluessel;
    // the e-mail address on the employee's member record when the document was added
    QString mitarbeiterUid;
    DokumentTyp typ = DokumentTyp::sonstiges;
    QString titel;
    QString beschreibung;
    bool fuerMitarbeiterFreigegeben = false;
    QString dateiPfad;
    QString storageUrl;
    QString dateiname;
    // the user id of who added it, empty when nobody was signed in
    QString hochgeladenVon;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const MitarbeiterDokument &, const MitarbeiterDokument &) = default;
};

namespace dokument {

[[nodiscard]] const QList<DokumentTyp> &typen();
[[nodiscard]] QString name(DokumentTyp typ);
[[nodiscard]] QString label(DokumentTyp typ);
// the Material symbol of the document cards
[[nodiscard]] QString symbol(DokumentTyp typ);
// an unknown or missing text reads as `sonstiges`
[[nodiscard]] DokumentTyp typVon(const QString &text);

// The text after the path's last separator, backslash or slash; the whole text without one.
[[nodiscard]] QString dateinameVon(const QString &pfad);

// A new, unreleased document without download address; an empty title becomes the type's label.
[[nodiscard]] MitarbeiterDokument neu(DokumentTyp typ,
                                      const QString &titel,
                                      const QString &beschreibung,
                                      const QString &dateiPfad,
                                      const QString &hochgeladenVon,
                                      const QString &lizenzSchluessel,
                                      const QString &mitarbeiterUid,
                                      int slotNr,
                                      const QDateTime &jetzt);

} // namespace dokument
