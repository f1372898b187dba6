#pragma once

#include "models/belege/AnfrageModel.h"
#include "models/belege/BestellEinheit.h"
#include "models/belege/LieferantAngebotModel.h"
#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What reading a supplier's UGL answer against an inquiry found: the inquiry with the prices
// put onto its lines, the counts, and what the user should look at.
struct UglImportErgebnis
{
    AnfrageModel anfrage;
    int preiseUebernommen = 0;
    int zeilenGelesen = 0;
    int ohneTreffer = 0;
    // the inquiry's real lines (neither headings, subtotals nor blank lines), for the summary
    int gesamt = 0;
    QStringList warnungen;
    QStringList hinweise;

    bool operator==(const UglImportErgebnis &) const = default;
};

// A supplier quote as the inquiry page hands it to the supplier-quote store, which numbers it.
struct LieferantAngebotEntwurf
{
    QString lieferantId;
    QString lieferantenname;
    QString lieferantenAdresse;
    QString lieferantenKundennummer;
    QString lieferantenAnsprechpartner;
    QString lieferantenEmail;
    QString anfrageId;
    QString anfrageNummer;
    QString projektId;
    double skontoProzent = 0;
    qint64 skontoFristTage = 0;
    QList<LieferantAngebotPosition> positionen;

    bool operator==(const LieferantAngebotEntwurf &) const = default;
};

namespace anfrageugl {

// "UGL-Import erfolgreich" once a price was filled, else "UGL-Import ohne Treffer".
[[nodiscard]] QString importTitel(const UglImportErgebnis &e);
[[nodiscard]] QString zusammenfassung(const UglImportErgebnis &e);
// The hints as the result dialog lists them: the first five, then "… und N weitere".
[[nodiscard]] QStringList gezeigteHinweise(const QStringList &hinweise);
// The file's name: what follows the last separator, a Windows one included.
[[nodiscard]] QString dateiname(const QString &pfad);

// The lines asked for, numbered 10, 20, 30, …, each pointing back to its inquiry line;
// terms of payment from the supplier when it is known.
[[nodiscard]] LieferantAngebotEntwurf lieferantAngebot(const AnfrageModel &a,
                                                       const std::optional<LieferantModel> &l);

} // namespace anfrageugl
