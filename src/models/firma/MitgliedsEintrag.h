#pragma once

#include "kern/json/LeseKontext.h"
#include "kern/json/Rest.h"
#include "models/firma/RechteMatrix.h"
#include "models/firma/Rolle.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// One member of a company: who it is, its role and rights, and its staff master data.
// Stored as the cloud document "mitgliedsEintraege/<lizenzSchluessel>_<slotNr>"; dates arrive
// from the cloud as timestamps; the birth, entry and leaving dates are held as the days they
// mean, whatever zone the reader is in.
struct MitgliedsEintrag
{
    // the document id, company key + "_" + member number; not a stored field
    QString id;
    int slotNr = 0;
    QString lizenzSchluessel;
    // stored in lower case
    QString email;
    // "eingeladen" or "aktiv"; nothing for neither
    std::optional<QString> status;
    std::optional<QDateTime> eingeladenAm;
    std::optional<QDateTime> aktiviertAm;
    QString vorname;
    QString nachname;
    // key of the profile's qualification
    std::optional<QString> qualifikation;
    std::optional<QString> stundensatzId;
    Rolle rolle = Rolle::eigene;
    RechteMatrix rechte;
    std::optional<QDate> eintrittsDatum;
    int urlaubsanspruchProJahr = 24;
    std::optional<QString> resturlaubsVerfallTyp;
    std::optional<int> resturlaubsVerfallTage;
    std::optional<int> vorgesetzterSlotNr;
    std::optional<double> sollStundenProTag;
    std::optional<QDate> geburtsdatum;
    QString geburtsort;
    QString strasse;
    QString plz;
    QString ort;
    QString land = QStringLiteral("DE");
    QString telefonPrivat;
    QString steuerId;
    std::optional<int> steuerklasse;
    QString konfession = QStringLiteral("keine");
    QString svNummer;
    QString krankenkasse;
    std::optional<double> krankenkasseZusatzProzent;
    std::optional<int> behinderungsgradProzent;
    QString staatsangehoerigkeit = QStringLiteral("DE");
    QString versicherungsstatusKv = QStringLiteral("gesetzlich");
    bool rentenversicherungsPflichtig = true;
    bool pflegeversicherungZuschlagKinderlos = false;
    QString kostenstelle;
    std::optional<double> lohnsteuerFreibetragJahr;
    QString iban;
    QString bic;
    QString kontoinhaber;
    QString personalnummer;
    QString beschaeftigungsart = QStringLiteral("vollzeit");
    std::optional<QDate> austrittsdatum;
    double wochenArbeitstage = 5;
    std::optional<double> monatsgehaltBrutto;
    std::optional<double> stundenlohnLohnabrechnung;
    std::optional<int> anzahlKinderfreibetraege;
    bool kindergeldBerechtigt = false;
    QString bundesland;
    // field key to requested value
    QMap<QString, json::Json> stammdatenAenderungsAntrag;
    // checklist item key to done flag
    QMap<QString, json::Json> onboardingPunkte;
    // weekday key to target hours; a weekday without hours is absent
    QMap<QString, json::Json> schichtPlan;
    // keys of the document this record does not hold (passwortGeaendert, docId ...)
    json::Rest extras;

    // First and last name, trimmed; else the e-mail before its first "@"; else the whole e-mail.
    [[nodiscard]] QString anzeigeName() const;
    // The stored rights of `modul`; five false flags when none are stored.
    [[nodiscard]] RechteSet rechteFuer(Modul modul) const;
    // The rights every rights question uses; the stored ones.
    [[nodiscard]] RechteSet effektiveRechte(Modul modul) const;

    bool operator==(const MitgliedsEintrag &) const = default;
};

[[nodiscard]] const json::Schema<MitgliedsEintrag> &jsonSchema(const MitgliedsEintrag *);

namespace firma {

// The status a removed member's record keeps: neither invited nor active, and what a record
// without a stored status reads as.
[[nodiscard]] QString entferntStatus();
// The master-data fields a member may ask to change about himself. Role, rights, address,
// status, wage and the company's own staff fields are not among them, so an accepted request
// can never widen what the member may do.
[[nodiscard]] const QSet<QString> &antragsFelder();

} // namespace firma
