/*
 * Builds the layout of the customer database twice over: as one create routine for a new file and
 * as numbered steps that bring an older file up to date. Both draw on a single column list derived
 * from the customer model, so a fresh table and an upgraded one get the same declarations. The
 * steps mostly add columns by name, while a few create tables or indexes through the same helpers
 * the create routine uses. schema() ties both paths together with the version number, and the
 * table descriptions it rests on are built once and shared by reference.
 */
#include "provider/kunden/KundenDatenbank.h"

#include "models/kunden/KundeModel.h"
#include "provider/bereich/BereichsSpalten.h"
#include "provider/kunden/PartnerSpalten.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString textLeer = u"TEXT NOT NULL DEFAULT ''"_s;
const QString flag = u"INTEGER NOT NULL DEFAULT 0"_s;

// The columns of `kunden` in create order, with the declaration an upgrade adds them with: the
// customer's schema, but for the columns files were made with otherwise (no default where a
// customer always writes one; numbers an earlier build kept as text).
const QList<Spalte> &kundenSpalten()
{
    // Built at the first call and kept for the life of the program; the create statement, the
    // upgrade steps and the table description all read this one list.
    static const QList<Spalte> s = [] {
        bereich::SpaltenWahl w;
        // These four have no default. SQLite refuses to add such a NOT NULL column to a table that
        // already holds rows, so an upgrade step can't introduce them.
        for (const QString &name :
             {u"kundennummer"_s, u"firma"_s, u"erstelltAm"_s, u"geaendertAm"_s})
            w.definitionen.insert(name, u"TEXT NOT NULL"_s);
        w.definitionen.insert(u"datevDebitorenkonto"_s, textLeer);
        w.definitionen.insert(u"skontoProzent"_s, u"TEXT NOT NULL DEFAULT '0'"_s);
        w.definitionen.insert(u"skontoFristTage"_s, u"TEXT NOT NULL DEFAULT '0'"_s);
        return bereich::spaltenVon<KundeModel>(w);
    }();
    return s;
}

const Spalte hochgeladenSpalte {u"hochgeladen"_s, flag};

// Looks up today's declaration, even for a step that dates from an early version. A name missing
// from the list gives an empty string, and the ALTER would then add a column without type or
// default, so a column renamed in the model must keep matching the names used in the steps.
QString kundenDeklaration(const QString &name)
{
    for (const Spalte &s : kundenSpalten())
        if (s.name == name)
            return s.definition;
    return {};
}

// With `pruefen` a column that exists already is passed over, so the step also works on a table
// that has some of them. Without it nothing is read first, and an existing column makes SQLite
// reject the ALTER as a duplicate. The names go into the SQL as text, because an identifier can't
// be bound as a value.
void fuegeKundenSpaltenHinzu(Datenbank &db, const QStringList &namen, bool pruefen)
{
    const QStringList vorhanden = pruefen ? db.spalten(u"kunden"_s) : QStringList();
    for (const QString &n : namen)
        if (!vorhanden.contains(n))
            db.ausfuehren(u"ALTER TABLE kunden ADD COLUMN "_s + n + u' ' + kundenDeklaration(n));
}

// Meeting bodies beside the customer row: `stand` is the version the customer's note head
// names, `daten` the body as JSON text, `hochgeladen` whether the cloud has this version.
void legeInhaltsTabelleAn(Datenbank &db)
{
    // IF NOT EXISTS lets the create routine and upgrade step 18 share this function.
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS besprechungs_inhalte (id TEXT PRIMARY KEY, "
                  "kundeId TEXT NOT NULL, stand TEXT NOT NULL, daten TEXT NOT NULL, "
                  "hochgeladen INTEGER NOT NULL DEFAULT 0)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_besprechungs_inhalte_kunde "
                  "ON besprechungs_inhalte(kundeId)"_s);
}

// Earlier builds deleted all but the newest row of a duplicated number, leaving their
// activities without a customer. The older rows are kept under a marked number instead.
void markiereDoppelteNummern(Datenbank &db)
{
    // Customers without a number are left out of the grouping, so they are never treated as
    // duplicates of each other.
    const auto doppelt = db.abfrage(u"SELECT kundennummer FROM kunden WHERE kundennummer != '' "
                                    "GROUP BY kundennummer HAVING COUNT(*) > 1"_s);
    for (const QVariantMap &d : doppelt) {
        const QString nummer = d.value(u"kundennummer"_s).toString();
        const auto zeilen = db.abfrage(
            u"SELECT id FROM kunden WHERE kundennummer = ? ORDER BY geaendertAm DESC"_s, {nummer});
        // Starts at 1 because row 0, the most recently changed, keeps the plain number.
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            // With three rows numbered K-7 the second becomes "K-7 (2)" and the third "K-7 (3)".
            // If "K-7 (2)" is taken already, the loop goes on counting: the second row gets "K-7
            // (3)", and the third, which starts at 3, finds that in use and gets "K-7 (4)".
            int n = static_cast<int>(i) + 1;
            QString neu;
            do {
                neu = nummer + u" (%1)"_s.arg(n++);
            } while (db.eine(u"SELECT 1 FROM kunden WHERE kundennummer = ?"_s, {neu}));
            db.ausfuehren(u"UPDATE kunden SET kundennummer = ? WHERE id = ?"_s,
                          {neu, zeilen[i].value(u"id"_s)});
        }
    }
    // Has to come last: a unique index can't be created while duplicates remain.
    bereich::legeEindeutigenIndexAn(db, kundendb::kundenTabelle());
}

// Each key is the version its step leads to; 6 has none. A new column needs a step under the next
// number and a raised kundendb::version, because the create routine only reaches new files.
QMap<int, std::function<void(Datenbank &)>> schritte()
{
    // The names are captured by value, since the returned step runs long after this call has
    // ended.
    const auto ohnePruefung = [](QStringList namen) {
        return [namen](Datenbank &db) { fuegeKundenSpaltenHinzu(db, namen, false); };
    };
    const auto mitPruefung = [](QStringList namen) {
        return [namen](Datenbank &db) { fuegeKundenSpaltenHinzu(db, namen, true); };
    };
    QMap<int, std::function<void(Datenbank &)>> s;
    s.insert(2, ohnePruefung({u"archiviert"_s, u"archivierungsgrund"_s}));
    s.insert(3, [](Datenbank &db) {
        fuegeKundenSpaltenHinzu(db,
                                {u"branche"_s,
                                 u"webseite"_s,
                                 u"umsatzsteuerId"_s,
                                 u"steuernummer"_s,
                                 u"zahlungszielTage"_s,
                                 u"kundenSeit"_s,
                                 u"bewertung"_s,
                                 u"tags"_s,
                                 u"naechsterKontakt"_s},
                                false);
        partnerspalten::legeKindTabellenAn(db, kundendb::kindTabellen(), false);
    });
    // Looks first, so that a table which already has the column doesn't make the step fail.
    s.insert(4, [](Datenbank &db) {
        if (!db.spalten(u"aktivitaeten"_s).contains(u"anhaenge"_s))
            db.ausfuehren(
                u"ALTER TABLE aktivitaeten ADD COLUMN anhaenge TEXT NOT NULL DEFAULT '[]'"_s);
    });
    s.insert(5, ohnePruefung({u"eigentuemerId"_s, u"freigegebeneUids"_s, u"vollzugriffUids"_s}));
    s.insert(7, ohnePruefung({u"kreditlimit"_s}));
    s.insert(8, markiereDoppelteNummern);
    s.insert(9,
             mitPruefung(partnerspalten::stammUndBank() + QStringList {u"sapKreditorNummer"_s}
                         + partnerspalten::erpAbgleich()
                         + QStringList {u"lieferungssperre"_s, u"mahnsperre"_s}
                         + partnerspalten::sperreUndHerkunft()));
    s.insert(10, mitPruefung({u"lieferadressen"_s}));
    s.insert(11, mitPruefung({u"dsgvoHinweisVersendetAm"_s, u"dsgvoHinweisAnEmail"_s}));
    s.insert(12, mitPruefung({u"datevDebitorenkonto"_s, u"leitwegId"_s}));
    s.insert(13, mitPruefung({u"skontoProzent"_s, u"skontoFristTage"_s}));
    s.insert(14, mitPruefung({u"hrAbteilung"_s}));
    s.insert(
        15, mitPruefung({u"bauleistungsEmpfaenger"_s, u"freistellungsBescheinigungVorliegtBis"_s}));
    s.insert(16, mitPruefung({u"glnNummer"_s}));
    s.insert(17, mitPruefung({u"lizenzSchluessel"_s}));
    s.insert(18, legeInhaltsTabelleAn);
    s.insert(19, [](Datenbank &db) { bereich::legeListenIndexAn(db, kundendb::kundenTabelle()); });
    return s;
}

} // namespace

namespace kundendb {

const BereichsTabelle &kundenTabelle()
{
    // The order given here must agree with the comparison the customer store uses for its list in
    // memory, which also sorts by `firma`.
    static const BereichsTabelle t {
        u"kunden"_s, kundenSpalten(), u"firma ASC"_s, u"kundennummer"_s};
    return t;
}

// `hochgeladen` marks rows already sent, so a sync sends only new ones, and only the author's.
const partnerspalten::KindTabellen &kindTabellen()
{
    static const partnerspalten::KindTabellen t =
        partnerspalten::kindTabellen(u"kundeId"_s,
                                     textLeer,
                                     {u"aktivitaeten"_s, u"idx_aktivitaeten_kunde"_s},
                                     {u"kunde_aenderungen"_s, u"idx_aenderungen_kunde"_s});
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = version;
        s.anlegen = [](Datenbank &db) {
            // Tables come before the indexes, which need them to exist.
            db.ausfuehren(bereich::anlegeSql(kundenTabelle()));
            partnerspalten::legeKindTabellenAn(db, kindTabellen());
            legeInhaltsTabelleAn(db);
            bereich::legeEindeutigenIndexAn(db, kundenTabelle());
            bereich::legeListenIndexAn(db, kundenTabelle());
        };
        s.schritte = schritte();
        s.pflichtSpalten = {{u"aktivitaeten"_s, {hochgeladenSpalte}},
                            {u"kunde_aenderungen"_s, {hochgeladenSpalte}}};
        return s;
    }();
    return s;
}

} // namespace kundendb
