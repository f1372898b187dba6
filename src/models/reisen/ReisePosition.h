#pragma once

#include "kern/NamensTabelle.h"
#include "kern/json/JsonFwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

enum class ReisePositionTyp {
    verpflegungKlein,
    verpflegungGross,
    kmPauschale,
    beleg,
    sonstiges,
};

// Declaration order is the order of the settlement's blocks.
enum class ReiseKategorie {
    fahrt,
    uebernachtung,
    verpflegungPauschale,
    nebenkosten,
    bewirtung,
    bewirtungMitarbeiter,
    kongress,
    sonstiges,
};

[[nodiscard]] const NamensTabelle<ReisePositionTyp> &namensTabelle(ReisePositionTyp);
[[nodiscard]] const NamensTabelle<ReiseKategorie> &namensTabelle(ReiseKategorie);

// One cost of a business trip. Amounts are gross cents; `mwstProzent` is the rate they contain.
struct ReisePosition
{
    QString id;
    QString reiseId;
    ReisePositionTyp typ = ReisePositionTyp::sonstiges;
    QDateTime datum;
    QString bezeichnung;
    double menge = 1;
    QString einheit = QStringLiteral("Stk");
    qint64 betragInCent = 0;
    QString belegPfad;
    QString belegStorageUrl;
    QString notiz;
    ReiseKategorie kategorie = ReiseKategorie::sonstiges;
    double mwstProzent = 19;
    qint64 datevKonto = 0;
    QString bewirtungAnlass;
    QString bewirtungPersonen;
    QString bewirtungOrt;
    qint64 trinkgeldInCent = 0;
    QString uebernachtungsAdresse;
    qint64 bewirtungAnzahlGeschaeftspartner = 0;
    qint64 bewirtungAnzahlMitarbeiter = 0;
    bool inklusiveFruehstueck = false;
    bool inklusiveMittag = false;
    bool inklusiveAbend = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    friend bool operator==(const ReisePosition &, const ReisePosition &) = default;
};

namespace reiseposition {

// Gross less the contained VAT, rounded half away from zero.
[[nodiscard]] qint64 nettoInCent(const ReisePosition &p);
// The item's own account, else the category's standard account.
[[nodiscard]] qint64 effektivesDatevKonto(const ReisePosition &p);

[[nodiscard]] QString anzeigename(ReiseKategorie k);
[[nodiscard]] qint64 standardDatevKonto(ReiseKategorie k);
// The rate an item of the category gets unless told otherwise.
[[nodiscard]] double standardMwst(ReiseKategorie k);
[[nodiscard]] ReiseKategorie kategorieFuer(ReisePositionTyp t);
[[nodiscard]] const QList<ReiseKategorie> &alleKategorien();
[[nodiscard]] QString typName(ReisePositionTyp t);
[[nodiscard]] QString kategorieName(ReiseKategorie k);

[[nodiscard]] QVariantMap zeile(const ReisePosition &p);
// Nothing when the id or one of the required dates does not read.
[[nodiscard]] std::optional<ReisePosition> ausZeile(const QVariantMap &zeile);
[[nodiscard]] json::Json alsJson(const ReisePosition &p);
// The item from its cloud document (the row, column names as keys); nothing when ausZeile
// would refuse it.
[[nodiscard]] std::optional<ReisePosition> ausJson(const json::Json &dokument);

} // namespace reiseposition
