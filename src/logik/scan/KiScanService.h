#pragma once

#include <QByteArray>
#include <QDate>
#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The gateway to an outside generative-AI service for reading quotes, nameplates and meeting
// recordings. On this desktop platform no such service is configured: every operation fails
// with a German message the calling page shows, and the scan page falls back to its offline
// reading.
namespace scan {

enum class KiScanModus { pdf, artikel };

// The error of the gateway; pages show `meldung` alone.
class KiScanFehler : public std::runtime_error
{
public:
    explicit KiScanFehler(const QString &meldung);
    [[nodiscard]] const QString &meldung() const { return m_meldung; }
    // "KiScanFehler: " and the message
    [[nodiscard]] QString text() const;

private:
    QString m_meldung;
};

// What is known of a read quote; every field may be missing.
struct PdfAngebotsErgebnis
{
    QString firma;
    QString ansprechpartner;
    QString kundennummer;
    // the subject or commission
    QString kommission;
    // in euros
    std::optional<double> betrag;
    std::optional<QDate> datum;

    [[nodiscard]] bool leer() const
    {
        return firma.isEmpty() && ansprechpartner.isEmpty() && kundennummer.isEmpty()
            && kommission.isEmpty() && !betrag && !datum;
    }
    bool operator==(const PdfAngebotsErgebnis &) const = default;
};

// "1234,50 €": two decimals, a decimal comma, no thousands separator.
[[nodiscard]] QString betragText(double euro);
// "Angebot: " and the company, else the contact, else "Unbekannt"; the amount after a blank.
[[nodiscard]] QString titelText(const PdfAngebotsErgebnis &e);
// The first line, an empty line and one line per known field; trimmed.
[[nodiscard]] QString beschreibungsText(const PdfAngebotsErgebnis &e);

// Never produced here; what the outside service would answer.
struct ArtikelScanErgebnis
{
    QString hersteller;
    QString artikelNummer;
    QString bezeichnung;
};
struct AudioTranskriptionsErgebnis
{
    QStringList sprecher;
    QString text;
};

inline const QString nichtVerfuegbarText =
    QStringLiteral("KI-Scan ist auf diesem Gerät nicht verfügbar.");

class KiScanService
{
public:
    [[nodiscard]] static KiScanService &instanz();

    // Both fail at once with `nichtVerfuegbarText`.
    [[nodiscard]] QFuture<PdfAngebotsErgebnis> analysierePdfAngebot(const QByteArray &pdf) const;
    [[nodiscard]] QFuture<ArtikelScanErgebnis> analysiereArtikelFoto(const QByteArray &foto) const;
    // Checks the file (missing, empty), builds the instruction, then fails: no key is set.
    [[nodiscard]] QFuture<AudioTranskriptionsErgebnis>
    transkribierAudio(const QString &pfad, const QStringList &teilnehmerNamen = {}) const;

    // The German instruction for the outside service; it ends with a line break.
    [[nodiscard]] static QString audioPromptErstellen(const QStringList &teilnehmerNamen);
};

// Whether a scan page should read the file offline instead: the service is away or absent.
[[nodiscard]] bool offlineWeiter(const KiScanFehler &fehler);

} // namespace scan
