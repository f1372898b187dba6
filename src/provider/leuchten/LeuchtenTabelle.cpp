#include "provider/leuchten/LeuchtenTabelle.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "kern/json/Schema.h"
#include "provider/bereich/BereichsCodec.h"

#include <QDate>
#include <QFuture>
#include <QSet>
#include <QTime>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <numeric>

using namespace Qt::StringLiterals;

namespace leuchten {

namespace {

// The table's columns in creation order, with the declaration each one has in a new file and
// in every ALTER TABLE that adds it.
const QList<Spalte> &leuchtenSpalten()
{
    static const QList<Spalte> s {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {u"hersteller"_s, u"TEXT NOT NULL"_s},
        {u"modellName"_s, u"TEXT NOT NULL"_s},
        {u"artikelNummer"_s, u"TEXT NOT NULL"_s},
        {u"isStandard"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"needsReview"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"montageArten"_s, u"TEXT NOT NULL DEFAULT ''"_s},
        {u"bauart"_s, u"TEXT NOT NULL DEFAULT 'unknown'"_s},
        {u"leistungW"_s, u"REAL NOT NULL"_s},
        {u"effizienzLmW"_s, u"REAL NOT NULL"_s},
        {u"dimmTyp"_s, u"TEXT NOT NULL"_s},
        {u"lichtstromLm"_s, u"REAL NOT NULL"_s},
        {u"cctK"_s, u"INTEGER NOT NULL"_s},
        {u"cri"_s, u"INTEGER NOT NULL"_s},
        {u"lorl"_s, u"REAL NOT NULL"_s},
        {u"wartungsfaktor"_s, u"REAL NOT NULL"_s},
        {u"form"_s, u"TEXT NOT NULL"_s},
        {u"laengeM"_s, u"REAL NOT NULL"_s},
        {u"breiteM"_s, u"REAL NOT NULL"_s},
        {u"hoeheM"_s, u"REAL NOT NULL"_s},
        {u"durchmesserM"_s, u"REAL NOT NULL"_s},
        {u"lichtaustrittLaengeM"_s, u"REAL NOT NULL"_s},
        {u"lichtaustrittBreiteM"_s, u"REAL NOT NULL"_s},
        {u"isym"_s, u"INTEGER NOT NULL"_s},
        {u"cAngles"_s, u"TEXT NOT NULL"_s},
        {u"gAngles"_s, u"TEXT NOT NULL"_s},
        {u"candelaMatrix"_s, u"TEXT NOT NULL"_s},
        {u"ugrTabelle"_s, u"TEXT"_s},
        {u"manuellUgr"_s, u"REAL"_s},
        {u"ugrKategorie"_s, u"TEXT NOT NULL"_s},
        {u"importiertAm"_s, u"TEXT NOT NULL"_s},
        {u"parserWarnungen"_s, u"TEXT NOT NULL"_s},
        {u"leuchteTyp"_s, u"TEXT NOT NULL DEFAULT 'normal'"_s},
        {u"lichtKanalTyp"_s, u"TEXT NOT NULL DEFAULT 'singleChannel'"_s},
        {u"twPartnerLeuchteId"_s, u"TEXT"_s},
        {u"schienensystem"_s, u"TEXT"_s},
        {u"ean"_s, u"TEXT"_s},
        {u"listenpreisEur"_s, u"REAL NOT NULL DEFAULT 0"_s},
        {u"preisAbfragedatum"_s, u"TEXT"_s},
        {u"ldtStorageRef"_s, u"TEXT"_s},
        {u"lichtstromProMeterLm"_s, u"REAL NOT NULL DEFAULT 0"_s},
        {u"cct3000Faktor"_s, u"REAL NOT NULL DEFAULT 0.92"_s},
        {u"kannTunableWhite"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"kannRgbw"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"stripeAbstrahlwinkelGrad"_s, u"REAL NOT NULL DEFAULT 110.0"_s},
        {u"lebensdauerLxx"_s, u"INTEGER NOT NULL DEFAULT 80"_s},
        {u"lebensdauerStunden"_s, u"INTEGER NOT NULL DEFAULT 50000"_s},
        {u"bereich"_s, u"TEXT NOT NULL DEFAULT 'innen'"_s},
        {u"eigentuemerId"_s, u"TEXT NOT NULL DEFAULT ''"_s},
        // The luminous heights of an EULUMDAT file enter the glare rating; without a column of
        // their own an imported type rated otherwise after the next start.
        {u"leuchtendeHoeheC0M"_s, u"REAL NOT NULL DEFAULT 0"_s},
        {u"leuchtendeHoeheC90M"_s, u"REAL NOT NULL DEFAULT 0"_s},
        {u"leuchtendeHoeheC180M"_s, u"REAL NOT NULL DEFAULT 0"_s},
        {u"leuchtendeHoeheC270M"_s, u"REAL NOT NULL DEFAULT 0"_s},
        // the chosen product photo as Base64 JPEG; NULL for none
        {u"produktfoto"_s, u"TEXT"_s},
    };
    return s;
}

const QStringList &spaltenNamen()
{
    static const QStringList namen = [] {
        QStringList n;
        for (const Spalte &s : leuchtenSpalten())
            n.append(s.name);
        return n;
    }();
    return namen;
}

Spalte spalteNamens(const QString &name)
{
    for (const Spalte &s : leuchtenSpalten())
        if (s.name == name)
            return s;
    Q_ASSERT_X(false, "leuchten::spalteNamens", "unbekannte Spalte");
    return {};
}

TabellenSpalten spaltenListe(const QStringList &namen)
{
    TabellenSpalten t {u"leuchten"_s, {}};
    for (const QString &n : namen)
        t.spalten.append(spalteNamens(n));
    return t;
}

void fuegeSpalteHinzu(Datenbank &db, const QString &name)
{
    const Spalte s = spalteNamens(name);
    db.ausfuehren(u"ALTER TABLE leuchten ADD COLUMN %1 %2"_s.arg(s.name, s.definition));
}

// Older builds ran some statements twice or dropped columns that may never have existed.
void ohneFehler(Datenbank &db, const QString &sql)
{
    try {
        db.ausfuehren(sql);
    } catch (const Fehler &) {}
}

void fuegeHinzu(Datenbank &db, std::initializer_list<const char16_t *> namen)
{
    for (const char16_t *n : namen)
        fuegeSpalteHinzu(db, QString::fromUtf16(n));
}

void legeAn(Datenbank &db)
{
    QStringList spalten;
    for (const Spalte &s : leuchtenSpalten())
        spalten.append(s.name + u' ' + s.definition);
    db.ausfuehren(u"CREATE TABLE leuchten (%1)"_s.arg(spalten.join(u", "_s)));
}

// Whatever the version says, these columns must exist: files of some earlier builds reached a
// version without them.
const QStringList nachzuruestendeSpalten {
    u"ean"_s,
    u"listenpreisEur"_s,
    u"preisAbfragedatum"_s,
    u"schienensystem"_s,
    u"leuchteTyp"_s,
    u"manuellUgr"_s,
    u"lichtKanalTyp"_s,
    u"twPartnerLeuchteId"_s,
    u"ldtStorageRef"_s,
    u"lichtstromProMeterLm"_s,
    u"cct3000Faktor"_s,
    u"kannTunableWhite"_s,
    u"kannRgbw"_s,
    u"stripeAbstrahlwinkelGrad"_s,
    u"lebensdauerLxx"_s,
    u"lebensdauerStunden"_s,
    u"bereich"_s,
    u"eigentuemerId"_s,
    u"leuchtendeHoeheC0M"_s,
    u"leuchtendeHoeheC90M"_s,
    u"leuchtendeHoeheC180M"_s,
    u"leuchtendeHoeheC270M"_s,
    u"produktfoto"_s,
};

// What a save that meets a missing column may add; the strip columns are not among them, as
// they never went missing without the rest of a broken file.
const QStringList speicherReparaturSpalten {
    u"schienensystem"_s,
    u"leuchteTyp"_s,
    u"ean"_s,
    u"listenpreisEur"_s,
    u"preisAbfragedatum"_s,
    u"manuellUgr"_s,
    u"lichtKanalTyp"_s,
    u"twPartnerLeuchteId"_s,
    u"ldtStorageRef"_s,
    u"lebensdauerLxx"_s,
    u"lebensdauerStunden"_s,
    u"bereich"_s,
    u"eigentuemerId"_s,
    u"produktfoto"_s,
};

const QSet<QString> jsonSpalten {
    u"cAngles"_s, u"gAngles"_s, u"candelaMatrix"_s, u"ugrTabelle"_s, u"parserWarnungen"_s};
// The intensity columns hold nearly all of a library's bytes; they are read by the number
// reader below rather than through a JSON tree, which made a large library slow to open.
const QSet<QString> strukturiertBeimLesen {u"ugrTabelle"_s, u"parserWarnungen"_s};

// Reads a JSON array of numbers as written by the record's codec. None for anything else
// (null, nested values, a stray character), which then goes the general way and is judged
// by the codec.
struct ZahlenLeser
{
    const char *p;
    const char *ende;

    void leer()
    {
        while (p != ende && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r'))
            ++p;
    }
    bool zeichen(char c)
    {
        leer();
        if (p == ende || *p != c)
            return false;
        ++p;
        return true;
    }
    bool liste(QList<double> &ziel)
    {
        if (!zeichen('['))
            return false;
        if (zeichen(']'))
            return true;
        do {
            leer();
            double wert = 0;
            const auto [weiter, fehler] = std::from_chars(p, ende, wert);
            if (fehler != std::errc())
                return false;
            p = weiter;
            ziel.append(wert);
        } while (zeichen(','));
        return zeichen(']');
    }
    bool matrix(QList<QList<double>> &ziel)
    {
        if (!zeichen('['))
            return false;
        if (zeichen(']'))
            return true;
        do {
            QList<double> zeile;
            if (!liste(zeile))
                return false;
            ziel.append(std::move(zeile));
        } while (zeichen(','));
        return zeichen(']');
    }
    bool amEnde()
    {
        leer();
        return p == ende;
    }
};

template <typename T, typename Lies> std::optional<T> ausText(const json::Json &zelle, Lies lies)
{
    if (!zelle.is_string())
        return std::nullopt;
    const std::string &text = zelle.get_ref<const std::string &>();
    ZahlenLeser leser {text.data(), text.data() + text.size()};
    T wert;
    if (!(leser.*lies)(wert) || !leser.amEnde())
        return std::nullopt;
    return wert;
}

// The intensity columns taken out of the row before the codec reads it.
struct Photometrie
{
    std::optional<QList<double>> cAngles;
    std::optional<QList<double>> gAngles;
    std::optional<QList<QList<double>>> candelaMatrix;
};

Photometrie nimmPhotometrie(json::Json &j)
{
    Photometrie ph;
    const auto nimm = [&](const char *name, auto &ziel, auto lies) {
        auto it = j.find(name);
        if (it == j.end())
            return;
        using T = typename std::remove_reference_t<decltype(ziel)>::value_type;
        ziel = ausText<T>(*it, lies);
        if (ziel)
            *it = json::Json::array();
        else if (it->is_string()) {
            json::Json gelesen =
                json::Json::parse(it->get_ref<const std::string &>(), nullptr, false);
            if (!gelesen.is_discarded())
                *it = std::move(gelesen);
        }
    };
    nimm("cAngles", ph.cAngles, &ZahlenLeser::liste);
    nimm("gAngles", ph.gAngles, &ZahlenLeser::liste);
    nimm("candelaMatrix", ph.candelaMatrix, &ZahlenLeser::matrix);
    return ph;
}
constexpr const char *flaggenSpalten[] = {
    "isStandard", "needsReview", "kannTunableWhite", "kannRgbw"};
constexpr const char *ganzzahlSpalten[] = {
    "cctK", "cri", "isym", "lebensdauerLxx", "lebensdauerStunden"};
// Read leniently: an empty or unknown name stands for the default.
constexpr const char *nachsichtigeSpalten[] = {"lichtKanalTyp", "schienensystem", "bereich"};

QDateTime ersatzImportZeit()
{
    return QDateTime(QDate(2024, 1, 1), QTime(0, 0));
}

// Turns a row as the engine holds it into the record's map form: flags from 0/1, counts cut
// to whole numbers, NULL left to the record's default.
void richteZeileAus(json::Json &j)
{
    for (const char *name : flaggenSpalten) {
        auto it = j.find(name);
        if (it != j.end())
            *it = it->is_number() && it->get<double>() == 1.0;
    }
    for (const char *name : ganzzahlSpalten) {
        auto it = j.find(name);
        if (it != j.end() && it->is_number_float())
            *it = static_cast<qint64>(std::trunc(it->get<double>()));
    }
    for (const char *name : nachsichtigeSpalten) {
        auto it = j.find(name);
        if (it != j.end() && it->is_string() && it->get_ref<const std::string &>().empty())
            *it = nullptr;
    }
    if (auto it = j.find("dimmTyp"); it != j.end() && it->is_null())
        *it = "nein";
    if (auto it = j.find("form"); it != j.end() && it->is_null())
        *it = "rechteckig";
    auto zeit = j.find("importiertAm");
    if (zeit != j.end()) {
        const QString text = zeit->is_string() ? json::text(zeit->get<std::string>()) : QString();
        QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!t.isValid())
            *zeit = json::utf8(ersatzImportZeit().toString(Qt::ISODateWithMs));
    }
    j.erase("eigentuemerId");
    auto &felder = j.get_ref<json::Json::object_t &>();
    for (auto it = felder.begin(); it != felder.end();) {
        if (it->second.is_null())
            it = felder.erase(it);
        else
            ++it;
    }
}

QVariantList zeileVon(const LeuchteModel &leuchte, const QString &nutzerId)
{
    static const bereich::SpaltenIndex index = bereich::spaltenIndex(spaltenNamen());
    json::Json j = json::schreibe(leuchte);
    // The store keeps local times without a zone, as the column was always written.
    j["importiertAm"] = json::utf8(leuchte.importiertAm.toLocalTime().toString(Qt::ISODateWithMs));
    if (leuchte.preisAbfragedatum)
        j["preisAbfragedatum"] =
            json::utf8(leuchte.preisAbfragedatum->toLocalTime().toString(Qt::ISODateWithMs));
    j["eigentuemerId"] = json::utf8(leuchte.isStandard ? QString() : nutzerId);
    QVariantList werte = bereich::zeileAus(j, index);
    // Required text columns that the record left out of its map still need a value.
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const QString &name = spaltenNamen()[i];
        if (werte[i].isNull() && (name == u"ugrKategorie" || name == u"artikelNummer"))
            werte[i] = QString();
        if (werte[i].isNull() && jsonSpalten.contains(name) && name != u"ugrTabelle")
            werte[i] = u"[]"_s;
    }
    return werte;
}

QString einfuegeSql()
{
    QStringList platzhalter;
    for (qsizetype i = 0; i < spaltenNamen().size(); ++i)
        platzhalter.append(u"?"_s);
    return u"INSERT OR REPLACE INTO leuchten (%1) VALUES (%2)"_s.arg(spaltenNamen().join(u", "_s),
                                                                     platzhalter.join(u", "_s));
}

void repariereSpalten(Datenbank &db)
{
    const QStringList vorhanden = db.spalten(u"leuchten"_s);
    for (const QString &name : speicherReparaturSpalten)
        if (!vorhanden.contains(name))
            fuegeSpalteHinzu(db, name);
}

LeuchteModel stripeLeuchte(const QString &id, const QString &name, double lmProM, double wProM)
{
    LeuchteModel l;
    l.id = id;
    l.hersteller = u"Standard"_s;
    l.modellName = name;
    l.artikelNummer = QString(id).replace(u"std_led_stripe_"_s, u"STRIPE-"_s);
    l.isStandard = true;
    l.montageArten = {MontageArt::anbau};
    l.bauart = Bauart::ledStripe;
    l.leistungW = wProM;
    l.effizienzLmW = lmProM / wProM;
    l.dimmTyp = DimmTyp::einsZehnV;
    l.lichtstromLm = lmProM;
    l.lichtstromProMeterLm = lmProM;
    l.cctK = 4000;
    l.cri = 90;
    l.lorl = 1.0;
    l.wartungsfaktor = 0.9;
    l.laengeM = 1.0;
    l.breiteM = 0.012;
    l.hoeheM = 0.005;
    l.lichtaustrittLaengeM = 1.0;
    l.lichtaustrittBreiteM = 0.012;
    l.isym = 1;
    l.ugrKategorie = u"Dekorativ"_s;
    l.importiertAm = QDateTime(QDate(2026, 5, 5), QTime(0, 0));
    return l;
}

LeuchteModel rzlLeuchte()
{
    LeuchteModel l;
    l.id = u"std_rzl_200x200_anbau"_s;
    l.hersteller = u"Standard"_s;
    l.modellName = u"RZL 200×200"_s;
    l.artikelNummer = u"200200"_s;
    l.isStandard = true;
    l.montageArten = {MontageArt::anbau, MontageArt::pendel, MontageArt::wand};
    l.leistungW = 3.5;
    l.dimmTyp = DimmTyp::nein;
    l.cctK = 6500;
    l.cri = 80;
    l.lorl = 1.0;
    l.wartungsfaktor = 1.0;
    l.laengeM = 0.2;
    l.breiteM = 0.04;
    l.hoeheM = 0.2;
    l.lichtaustrittLaengeM = 0.2;
    l.lichtaustrittBreiteM = 0.2;
    l.isym = 0;
    l.ugrKategorie = u"Rettungszeichen"_s;
    l.importiertAm = ersatzImportZeit();
    l.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;
    return l;
}

// An emergency luminaire that is there without any download, so the emergency tool places
// something offline and the route check has a light to judge. Its distribution is Lambert's, as
// of a flat opal diffuser: I(γ) = I0 · cos γ below the plane, nothing above; with Φ = π · I0,
// I0 is 1000 / π cd per 1000 lm.
LeuchteModel notLeuchte()
{
    LeuchteModel l;
    l.id = u"std_notleuchte_anbau"_s;
    l.hersteller = u"Standard"_s;
    l.modellName = u"Notleuchte 200 lm"_s;
    l.artikelNummer = u"NL-200"_s;
    l.isStandard = true;
    l.montageArten = {MontageArt::anbau, MontageArt::einbau, MontageArt::wand};
    l.leistungW = 3.0;
    l.lichtstromLm = 200;
    l.effizienzLmW = 200 / 3.0;
    l.dimmTyp = DimmTyp::nein;
    l.cctK = 6000;
    l.cri = 80;
    l.lorl = 1.0;
    l.wartungsfaktor = 1.0;
    l.laengeM = 0.3;
    l.breiteM = 0.1;
    l.hoeheM = 0.05;
    l.lichtaustrittLaengeM = 0.28;
    l.lichtaustrittBreiteM = 0.08;
    l.isym = 1;
    l.cAngles = {0};
    QList<double> reihe;
    for (int g = 0; g <= 180; g += 5) {
        l.gAngles.append(g);
        reihe.append(g < 90 ? 1000 / std::numbers::pi * std::cos(g * std::numbers::pi / 180) : 0);
    }
    l.candelaMatrix = {reihe};
    l.ugrKategorie = u"Notbeleuchtung"_s;
    // a day after the exit sign: the two keep their order in the newest-first list
    l.importiertAm = ersatzImportZeit().addDays(1);
    l.leuchteTyp = LeuchteTyp::notleuchte;
    return l;
}

} // namespace

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = 15;
        s.anlegen = legeAn;
        s.schritte[2] = [](Datenbank &db) { fuegeHinzu(db, {u"montageArten"}); };
        s.schritte[3] = [](Datenbank &db) {
            ohneFehler(db,
                       u"ALTER TABLE leuchten ADD COLUMN montageArten TEXT NOT NULL DEFAULT ''"_s);
            fuegeHinzu(db, {u"bauart"});
        };
        s.schritte[4] = [](Datenbank &db) { fuegeHinzu(db, {u"leuchteTyp"}); };
        s.schritte[5] = [](Datenbank &db) {
            fuegeHinzu(db, {u"ugrTabelle"});
            ohneFehler(db, u"ALTER TABLE leuchten DROP COLUMN referenzUgr"_s);
            ohneFehler(db, u"ALTER TABLE leuchten DROP COLUMN isBapTauglich"_s);
        };
        s.schritte[6] = [](Datenbank &db) { fuegeHinzu(db, {u"schienensystem"}); };
        s.schritte[7] = [](Datenbank &db) {
            fuegeHinzu(db, {u"ean", u"listenpreisEur", u"preisAbfragedatum"});
        };
        s.schritte[9] = [](Datenbank &db) {
            fuegeHinzu(db, {u"manuellUgr", u"lichtKanalTyp", u"twPartnerLeuchteId"});
        };
        s.schritte[10] = [](Datenbank &db) { fuegeHinzu(db, {u"ldtStorageRef"}); };
        s.schritte[11] = [](Datenbank &db) {
            fuegeHinzu(
                db, {u"lichtstromProMeterLm", u"cct3000Faktor", u"kannTunableWhite", u"kannRgbw"});
        };
        s.schritte[12] = [](Datenbank &db) { fuegeHinzu(db, {u"stripeAbstrahlwinkelGrad"}); };
        s.schritte[13] = [](Datenbank &db) {
            fuegeHinzu(db, {u"lebensdauerLxx", u"lebensdauerStunden"});
        };
        s.schritte[14] = [](Datenbank &db) { fuegeHinzu(db, {u"bereich"}); };
        s.schritte[15] = [](Datenbank &db) { fuegeHinzu(db, {u"eigentuemerId"}); };
        s.pflichtSpalten = {spaltenListe(nachzuruestendeSpalten)};
        return s;
    }();
    return s;
}

QList<LeuchteModel> ladeAlle(const Datenbank &db, const QString &nutzerId)
{
    static const bereich::ZeilenForm form =
        bereich::zeilenForm(spaltenNamen(), strukturiertBeimLesen);
    static const auto zeitSpalte =
        static_cast<std::size_t>(spaltenNamen().indexOf(u"importiertAm"_s));
    const QString sql = u"SELECT %1 FROM leuchten WHERE isStandard = 1 OR eigentuemerId = '' "
                        u"OR eigentuemerId = ?"_s.arg(spaltenNamen().join(u", "_s));

    // Reading the intensity tables is nearly all of the work: fixed blocks of rows are read
    // into records on the thread pool while SQLite hands over the next rows. Each row keeps its
    // import time and its error, so order and the error reported do not depend on the cores.
    struct Block
    {
        QList<LeuchteModel> leuchten;
        QList<QString> zeiten;
        QList<std::optional<QString>> fehler;
    };
    const auto liesBlock = [](const bereich::ZeilenStapel &stapel) {
        Block b;
        b.leuchten.resize(stapel.groesse());
        b.zeiten.resize(stapel.groesse());
        b.fehler.resize(stapel.groesse());
        for (qsizetype i = 0; i < stapel.groesse(); ++i) {
            b.zeiten[i] = stapel.text(i, zeitSpalte);
            try {
                json::Json j = stapel.json(i, form);
                const Photometrie ph = nimmPhotometrie(j);
                richteZeileAus(j);
                try {
                    LeuchteModel l = json::lese<LeuchteModel>(j);
                    if (ph.cAngles)
                        l.cAngles = *ph.cAngles;
                    if (ph.gAngles)
                        l.gAngles = *ph.gAngles;
                    if (ph.candelaMatrix)
                        l.candelaMatrix = *ph.candelaMatrix;
                    b.leuchten[i] = std::move(l);
                } catch (const std::exception &e) {
                    b.fehler[i] =
                        u"Leuchte \"%1\" nicht lesbar: %2"_s.arg(stapel.text(i, 0), fehlerText(e));
                }
            } catch (const std::exception &e) {
                b.fehler[i] = fehlerText(e);
            }
        }
        return b;
    };
    // A block waited for that no pool thread has started yet runs on the waiting thread, so
    // two stores loading at once on a small pool never wait for each other.
    constexpr qsizetype blockGroesse = 64;
    QList<QFuture<Block>> teile;
    bereich::ZeilenStapel stapel(blockGroesse);
    const auto gibAb = [&] {
        teile.append(QtConcurrent::run(
            [liesBlock, zeilen = std::exchange(stapel, bereich::ZeilenStapel(blockGroesse))] {
                return liesBlock(zeilen);
            }));
    };
    db.durchlaufe(sql, {nutzerId}, [&](const ZeilenSicht &z) {
        stapel.nimm(z);
        if (stapel.groesse() == blockGroesse)
            gibAb();
    });
    if (stapel.groesse() > 0)
        gibAb();

    QList<LeuchteModel> leuchten;
    QList<QString> zeiten;
    QList<std::optional<QString>> fehler;
    for (QFuture<Block> &teil : teile) {
        Block b = teil.takeResult();
        leuchten.append(std::move(b.leuchten));
        zeiten.append(std::move(b.zeiten));
        fehler.append(std::move(b.fehler));
    }

    // Newest import first, sorted here rather than by the query: SQLite's sorter copies every
    // row with its intensity tables, which cost more than reading them. The ISO texts are
    // ASCII, so their order is SQLite's text order; rows of one time keep the table's order,
    // rows without a time come last.
    QList<qsizetype> reihenfolge(leuchten.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&zeiten](qsizetype a, qsizetype b) {
        return zeiten.at(a) > zeiten.at(b);
    });
    QList<LeuchteModel> liste;
    liste.reserve(leuchten.size());
    for (const qsizetype i : reihenfolge) {
        if (fehler.at(i))
            throw Fehler(*fehler.at(i));
        liste.append(std::move(leuchten[i]));
    }
    return liste;
}

void speichere(Datenbank &db, const LeuchteModel &leuchte, const QString &nutzerId)
{
    static const QString sql = einfuegeSql();
    try {
        db.ausfuehren(sql, zeileVon(leuchte, nutzerId));
    } catch (const Fehler &f) {
        if (!f.meldung().contains(u"no column named"_s))
            throw;
        repariereSpalten(db);
        db.ausfuehren(sql, zeileVon(leuchte, nutzerId));
    }
}

void loesche(Datenbank &db, const QString &id)
{
    db.ausfuehren(u"DELETE FROM leuchten WHERE id = ?"_s, {id});
}

bool vorhanden(const Datenbank &db, const QString &id)
{
    return db.eine(u"SELECT 1 FROM leuchten WHERE id = ?"_s, {id}).has_value();
}

void loescheNichtStandard(Datenbank &db)
{
    db.ausfuehren(u"DELETE FROM leuchten WHERE isStandard = 0"_s);
}

QList<LeuchteModel> standardleuchten()
{
    struct Stripe
    {
        const char16_t *id;
        const char16_t *name;
        double lmProM;
        double wProM;
    };
    static const Stripe stripes[] = {
        {u"std_led_stripe_300", u"LED-Stripe 300 lm/m", 300, 4.5},
        {u"std_led_stripe_600", u"LED-Stripe 600 lm/m", 600, 9.5},
        {u"std_led_stripe_900", u"LED-Stripe 900 lm/m", 900, 14.0},
        {u"std_led_stripe_1200", u"LED-Stripe 1200 lm/m HO", 1200, 19.0},
    };
    QList<LeuchteModel> liste {rzlLeuchte()};
    for (const Stripe &s : stripes)
        liste.append(
            stripeLeuchte(QString::fromUtf16(s.id), QString::fromUtf16(s.name), s.lmProM, s.wProM));
    liste.append(notLeuchte());
    return liste;
}

void seedStandardleuchten(Datenbank &db)
{
    for (const LeuchteModel &l : standardleuchten()) {
        if (vorhanden(db, l.id))
            continue;
        try {
            speichere(db, l, {});
        } catch (const Fehler &) {
            // One standard type that cannot be written must not keep the others out.
        }
    }
}

} // namespace leuchten
