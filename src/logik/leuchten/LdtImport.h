#pragma once

#include "models/leuchte/LeuchteEnums.h"

#include <QList>
#include <QString>

#include <optional>

struct LeuchteModel;
struct ProjektModel;

// The rules of importing an EULUMDAT file through the review dialog, apart from its widgets.
namespace ldtimport {

// What the review dialog lets the user change: the texts as typed and the choices.
struct Auswahl
{
    QString hersteller;
    QString modell;
    QString artikelNummer;
    QString leistung;
    QString lichtstrom;
    QString cct;
    QString cri;
    QString manuellUgr;
    QString lebensdauerLxx;
    QString lebensdauerStunden;
    DimmTyp dimmTyp = DimmTyp::nein;
    QList<MontageArt> montageArten;
    Bauart bauart = Bauart::unknown;
    // kept only for a light-band insert
    std::optional<Schienensystem> schienensystem;
    LeuchteTyp leuchteTyp = LeuchteTyp::normal;
    LeuchtenBereich bereich = LeuchtenBereich::innen;

    bool operator==(const Auswahl &) const = default;
};

// The dialog's fields as the file filled them: power with one decimal, flux without.
[[nodiscard]] Auswahl ausgangswerte(const LeuchteModel &gelesen);

// The record to store. Entries that do not read (a decimal comma included) keep the value of
// the file; an unreadable or empty UGR entry leaves no manual UGR. Trade data the dialog does
// not show start empty, and the record no longer needs review: the user has looked at it.
[[nodiscard]] LeuchteModel bestaetige(const LeuchteModel &gelesen, const Auswahl &auswahl);

// The community question is only worth asking for a type named and with a power.
[[nodiscard]] bool communityFrage(const LeuchteModel &leuchte);

// The largest .ldt file read into memory; real photometry files are a few hundred kilobytes.
inline constexpr qint64 hoechstGroesseBytes = 5 * 1024 * 1024;

// An .ldt file by its name, in any case.
[[nodiscard]] bool istLdtDatei(const QString &dateiname);

// A type of the same model name, or of the same non-empty article number, is in the library
// already: the import goes on with a hint.
[[nodiscard]] bool gleicheVorhanden(const QList<LeuchteModel> &liste, const LeuchteModel &neue);

// The type is placed somewhere: in a room of any floor, or outdoors on a site.
[[nodiscard]] bool inVerwendung(const QList<ProjektModel> &projekte, const QString &leuchtenId);

// Where the article photo of a community submission is stored and as what.
[[nodiscard]] QString fotoPfad(const QString &leuchtenId, const std::optional<QString> &dateiname);
[[nodiscard]] QString fotoInhaltsart(const QString &pfad);

} // namespace ldtimport
