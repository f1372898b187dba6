#pragma once

#include "kern/NamensTabelle.h"

#include <QList>
#include <QString>

// The enumerations of business partners (customers and suppliers), each stored by its name.

enum class Anrede { keine, herr, frau, divers };
enum class BpKategorie { organisation, person, gruppe };
enum class BpRolle { kunde, interessent, lieferant, mitarbeiter };
// The role lists of new records, viewed by their default lists instead of copied: a default
// customer allocated its list, and every stored one is built as a default first.
namespace bprolle {
inline constexpr BpRolle nurKunde[] = {BpRolle::kunde};
inline constexpr BpRolle nurLieferant[] = {BpRolle::lieferant};
} // namespace bprolle
enum class UmsatzsteuerStatus { regelbesteuert, kleinunternehmer, reverseCharge13b, befreit };
enum class KontaktWeg { email, post, telefon, fax };
// The state of the exchange with an external ERP system; not the sync indicator's state.
enum class SyncStatus { lokal, synchronisiert, konflikt, fehler };
enum class KundenBranche {
    architekt,
    elektriker,
    lichtplaner,
    bautraeger,
    handel,
    industrie,
    oeffentlich,
    gastgewerbe,
    gesundheit,
    bildung,
    sonstiges
};
enum class AktivitaetTyp { anruf, email, treffen, angebot, begehung, aufgabe, notiz, sonstiges };

const NamensTabelle<Anrede> &namensTabelle(Anrede);
const NamensTabelle<BpKategorie> &namensTabelle(BpKategorie);
const NamensTabelle<BpRolle> &namensTabelle(BpRolle);
const NamensTabelle<UmsatzsteuerStatus> &namensTabelle(UmsatzsteuerStatus);
const NamensTabelle<KontaktWeg> &namensTabelle(KontaktWeg);
const NamensTabelle<SyncStatus> &namensTabelle(SyncStatus);
const NamensTabelle<KundenBranche> &namensTabelle(KundenBranche);
const NamensTabelle<AktivitaetTyp> &namensTabelle(AktivitaetTyp);

// The labels pages, lists and the change log show.
[[nodiscard]] QString bezeichnung(Anrede wert);
[[nodiscard]] QString bezeichnung(BpKategorie wert);
[[nodiscard]] QString bezeichnung(BpRolle wert);
[[nodiscard]] QString bezeichnung(UmsatzsteuerStatus wert);
[[nodiscard]] QString bezeichnung(KontaktWeg wert);
[[nodiscard]] QString bezeichnung(SyncStatus wert);
[[nodiscard]] QString bezeichnung(KundenBranche wert);
[[nodiscard]] QString bezeichnung(AktivitaetTyp wert);

namespace kunden {
[[nodiscard]] const QList<KundenBranche> &alleBranchen();
[[nodiscard]] const QList<AktivitaetTyp> &alleAktivitaetTypen();
} // namespace kunden
