#pragma once

#include "logik/kabel/ProjektKabelmengen.h"
#include "logik/pdf/Block.h"
#include "logik/planblatt/PlanRenderer.h"
#include "logik/planblatt/PlotBlatt.h"
#include "logik/planblatt/Skizzenblatt.h"
#include "logik/projektseiten/Notbeleuchtung.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What one project report is made of: the project as it stood when the report was asked for,
// the chapters the user chose and what the areas the report reads from deliver.
namespace bericht {

// The chapters offered in the report dialog, by the keys of its choices.
struct BerichtOptionen
{
    bool raeume = true;
    bool wartungsplan = false;
    bool energie = false;
    bool daliKnx = false;
    bool hak = false;
    bool kabellaufplan = false;
    bool knxAdressplan = false;
    bool stuecklisteLeuchten = false;
    bool stuecklisteElektro = false;
    bool stuecklisteKabel = false;
    bool kabelwege = false;
    bool planerDoku = false;
    bool besprechungsNotizen = false;
    bool querformat = false;
    // plot sheets behind the report, one per floor and kind
    QList<planblatt::PlanArt> plots;
    plandaten::NormPapierformat plotFormat = plandaten::NormPapierformat::a3;
    // the plan directory in front of the plot sheets
    bool plotVerzeichnis = true;

    bool operator==(const BerichtOptionen &) const = default;
};

// A key missing from `wahl` leaves its chapter out.
[[nodiscard]] BerichtOptionen optionenAus(const QHash<QString, bool> &wahl, bool querformat);

struct StuecklistenPosition
{
    QString bezeichnung;
    double menge = 0;
    QString einheit;

    bool operator==(const StuecklistenPosition &) const = default;
};

// One planner document of the field documentation.
struct DokuEintrag
{
    QString id;
    QString bezeichnung;
    // the hand-over checklist by position (see `dokuCheckliste`); shorter lists leave the rest
    // unticked
    QList<bool> checkliste;
    std::optional<QDate> termin;
    QString beschreibung;
    QString anforderungen;
    QString kundenwuensche;
    QString planerNotizen;
    // attached PDF files by name: listed, not printed
    QStringList pdfAnhaenge;
    // photos on disk, printed in this order; one that cannot be read is left out
    QStringList fotoPfade;
    // at the photo's position the sketch drawn over it; an empty path with a sketch is a sketch
    // on a blank sheet, a sketch without objects leaves the photo plain
    QList<planblatt::FotoSkizze> skizzen;

    bool operator==(const DokuEintrag &) const = default;
};

// The hand-over checklist's items, by position.
inline const QStringList dokuCheckliste {QStringLiteral("Grundriss vorhanden"),
                                         QStringLiteral("Rettungswege dokumentiert"),
                                         QStringLiteral("Fotos vom Bestand vorhanden"),
                                         QStringLiteral("Besondere Anforderungen erfasst"),
                                         QStringLiteral("Kundenwünsche dokumentiert"),
                                         QStringLiteral("Ansprechpartner hinterlegt")};

// The bill of materials as the report prints it. Asked from the report's worker, so an
// implementation reads only the project it is given.
class StuecklistenQuelle
{
public:
    virtual ~StuecklistenQuelle() = default;
    [[nodiscard]] virtual QList<StuecklistenPosition> leuchten(const ProjektModel &p) const = 0;
    [[nodiscard]] virtual QList<StuecklistenPosition> elektro(const ProjektModel &p) const = 0;
};

// The project's cable take-off per floor, the one the project page and the bill of materials
// show.
class KabelmengenQuelle
{
public:
    virtual ~KabelmengenQuelle() = default;
    [[nodiscard]] virtual kabel::ProjektKabelmengen mengen(const ProjektModel &p) const = 0;
};

// The planner documentation of a project, in the order the report prints it. The field work
// area delivers it; until then the report has none and leaves the chapter out.
class FelddokuQuelle
{
public:
    virtual ~FelddokuQuelle() = default;
    [[nodiscard]] virtual QList<DokuEintrag> eintraege(const ProjektModel &p) const = 0;
};

// What the report says while the areas behind these chapters deliver nothing.
class LeereStueckliste final : public StuecklistenQuelle
{
public:
    QList<StuecklistenPosition> leuchten(const ProjektModel &) const override { return {}; }
    QList<StuecklistenPosition> elektro(const ProjektModel &) const override { return {}; }
};

class LeereKabelmengen final : public KabelmengenQuelle
{
public:
    kabel::ProjektKabelmengen mengen(const ProjektModel &) const override { return {}; }
};

class LeereFelddoku final : public FelddokuQuelle
{
public:
    QList<DokuEintrag> eintraege(const ProjektModel &) const override { return {}; }
};

// One line of the grid connection's overview: "Netzform" – "TN-S".
struct HakAngabe
{
    QString bezeichnung;
    QString wert;

    bool operator==(const HakAngabe &) const = default;
};

struct Stromkreis
{
    QString verteiler;
    QString bezeichnung;
    QString raum;
    // the breaker's rated current
    int absicherungA = 0;
    bool dreiphasig = false;
    // "NYM-J 3×2,5"
    QString kabel;
    // the device fitted where it is more than the breaker ("AFDD+LS B16")
    QString geraet;

    bool operator==(const Stromkreis &) const = default;
};

struct AfddPflicht
{
    QString raum;
    // a duty; else a recommendation
    bool erforderlich = false;
    QString begruendung;
    QString gebaeude;
    QString etage;

    bool operator==(const AfddPflicht &) const = default;
};

// The grid connection, the circuits and the arc-fault duty as the electrical planning works
// them out.
class AnlagenQuelle
{
public:
    virtual ~AnlagenQuelle() = default;
    [[nodiscard]] virtual QList<HakAngabe> hak(const ProjektModel &p) const = 0;
    [[nodiscard]] virtual QList<Stromkreis> stromkreise(const ProjektModel &p) const = 0;
    [[nodiscard]] virtual QList<AfddPflicht> afdd(const ProjektModel &p) const = 0;
    // Whether the answers are the planning's own: an empty one then means "none", not "not
    // known in this version".
    [[nodiscard]] virtual bool ausDerPlanung() const { return false; }
};

class LeereAnlagen final : public AnlagenQuelle
{
public:
    QList<HakAngabe> hak(const ProjektModel &) const override { return {}; }
    QList<Stromkreis> stromkreise(const ProjektModel &) const override { return {}; }
    QList<AfddPflicht> afdd(const ProjektModel &) const override { return {}; }
};

struct BerichtQuellen
{
    std::shared_ptr<const AnlagenQuelle> anlagen = std::make_shared<LeereAnlagen>();
    std::shared_ptr<const StuecklistenQuelle> stueckliste = std::make_shared<LeereStueckliste>();
    std::shared_ptr<const KabelmengenQuelle> kabel = std::make_shared<LeereKabelmengen>();
    std::shared_ptr<const FelddokuQuelle> felddoku = std::make_shared<LeereFelddoku>();
};

struct BerichtKontext
{
    ProjektModel projekt;
    QList<LeuchteModel> katalog;
    BerichtOptionen optionen;
    // the report's date and time in every footer
    QDateTime erstelltAm;
    // shown on the cover; none: left out
    QString firma;
    // the signed-in planner's title and name, blanks trimmed; empty: the project's
    // `bearbeiterName` signs as author
    QString verfasser;
    // the profile's logo file, read by the worker; a picture that does not decode is left out
    // and the company name stands in its place
    QString logoPfad;
    // Anti-panic results live in the drawing, not in the project: by room id, for the rooms
    // whose drawing was calculated.
    QHash<QString, projektseiten::AntipanikWerte> antipanik;
    // A floor's plan pictures by floor id and plan key ("beleuchtung", "elektroinstallation",
    // "sensor"), as encoded PNG; none: the report draws them itself in its worker.
    std::optional<QHash<QString, QHash<QString, pdf::Bild>>> planBilder;
    BerichtQuellen quellen;
};

} // namespace bericht
