/*
 * Checks how the columns of a table follow from a record's JSON schema and how rows and records
 * turn into each other. Three sample records with schemas of their own serve as material: one for
 * column definitions, file changes and reading, one with many write rules, and one with a
 * hand-written writer. The reading tests hold each faster path against the record built from the
 * row's value tree. The writing tests likewise compare the row made straight from the fields with
 * the row made through the tree, over chosen edge cases, random records and customers. Comparing
 * errors and cell types as well as values is what makes the paths interchangeable.
 */
#include "provider/bereich/BereichsSpalten.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/IsoZeit.h"
#include "kern/json/Json.h"
#include "kern/json/Tolerant.h"
#include "models/kunden/AnsprechpartnerModel.h"
#include "models/kunden/KundeModel.h"
#include "models/kunden/KundenEnums.h"
#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/kunden/KundenDatenbank.h"

#include <QDateTime>
#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// One field of every kind a record keeps, with the defaults that must reach the column.
struct Muster
{
    QString id;
    QString name;
    // Has no default here, only in the schema. A Muster built in code therefore holds an empty
    // land, while the column's default is 'DE'.
    QString land;
    // The quotes are deliberate content: in the column's default each must be doubled, which gives
    // 'Tag ''auch'''.
    QString gruss = QStringLiteral("Tag 'auch'");
    qint64 tage = 14;
    double steuer = 19.0;
    double faktor = 0.8;
    bool aktiv = true;
    QList<QString> tags;
    // The two optionals become columns that allow NULL and have no default, so an unset value
    // stays apart from 0 or an empty text.
    std::optional<int> bis;
    std::optional<QString> ort;
    QString alt;
    json::Rest extras;
    // Compares extras too, so a reading that loses or invents an unknown key counts as a different
    // record.
    bool operator==(const Muster &) const = default;
};

// The unnamed pointer only selects the overload; the sample records further down have a jsonSchema
// of their own. The schema is built once, at the first call, and the order of the feld calls is
// the order of the columns.
const json::Schema<Muster> &jsonSchema(const Muster *)
{
    static const json::Schema<Muster> s = [] {
        json::Schema<Muster> s;
        s.feld("id", &Muster::id).pflicht();
        s.feld("name", &Muster::name);
        s.feld("land", &Muster::land).standard(u"DE"_s);
        s.feld("gruss", &Muster::gruss);
        s.feld("tage", &Muster::tage);
        s.feld("steuer", &Muster::steuer);
        s.feld("faktor", &Muster::faktor);
        s.feld<bool, json::FlagEinsOderWahr>("aktiv", &Muster::aktiv);
        s.feld("tags", &Muster::tags);
        s.feld("bis", &Muster::bis);
        s.feld("ort", &Muster::ort);
        // a key of an older layout: read, never written, so no column
        s.feld("alt", &Muster::alt).nurLesen();
        s.extras(&Muster::extras);
        return s;
    }();
    return s;
}

// Only the choice of columns is used here. Indexes and old names in wahl take effect through
// dateiSchema, so a caller that sets them must hand the same wahl to both.
BereichsTabelle musterTabelle(const bereich::SpaltenWahl &wahl = {})
{
    return {u"muster"_s, bereich::spaltenVon<Muster>(wahl), u"name ASC"_s, {}};
}

} // namespace

TEST(BereichsSpalten, AusDemSchemaMitTypUndStandard)
{
    // Eleven columns for twelve fields, since alt has none. The real default must read 19.0, not
    // 19, and 0.8 must come out in its short form although a double holds it inexactly.
    const QList<Spalte> soll {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {u"name"_s, u"TEXT NOT NULL DEFAULT ''"_s},
        {u"land"_s, u"TEXT NOT NULL DEFAULT 'DE'"_s},
        {u"gruss"_s, u"TEXT NOT NULL DEFAULT 'Tag ''auch'''"_s},
        {u"tage"_s, u"INTEGER NOT NULL DEFAULT 14"_s},
        {u"steuer"_s, u"REAL NOT NULL DEFAULT 19.0"_s},
        {u"faktor"_s, u"REAL NOT NULL DEFAULT 0.8"_s},
        {u"aktiv"_s, u"INTEGER NOT NULL DEFAULT 1"_s},
        {u"tags"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"bis"_s, u"INTEGER"_s},
        {u"ort"_s, u"TEXT"_s},
    };
    const QList<Spalte> ist = bereich::spaltenVon<Muster>({});
    // ASSERT, because the loop indexes both lists by the same i.
    ASSERT_EQ(ist.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(soll[i].name.toStdString());
        EXPECT_EQ(ist[i].name, soll[i].name);
        EXPECT_EQ(ist[i].definition, soll[i].definition);
    }
}

TEST(BereichsSpalten, WahlUeberschreibtLaesstAusUndErgaenzt)
{
    bereich::SpaltenWahl wahl;
    // Replaces the whole definition, so the DEFAULT '' that the schema would give is gone as well.
    wahl.definitionen.insert(u"name"_s, u"TEXT NOT NULL"_s);
    wahl.ohne = {u"tags"_s};
    wahl.zusaetzlich = {{u"hochgeladen"_s, u"INTEGER NOT NULL DEFAULT 0"_s}};
    const QList<Spalte> ist = bereich::spaltenVon<Muster>(wahl);
    QStringList namen;
    for (const Spalte &s : ist)
        namen << s.name;
    EXPECT_FALSE(namen.contains(u"tags"_s));
    // Additional columns come after those of the schema, so the extra one is last.
    EXPECT_EQ(namen.last(), u"hochgeladen"_s);
    // Index 1 is still name: it is the second field, and the column left out stands behind it.
    EXPECT_EQ(ist[1].definition, u"TEXT NOT NULL"_s);
}

// A file an earlier build wrote: a column under its old name, columns it did not have yet.
// Opening renames and adds them; the stored row keeps its values and reads as a record, and a
// new record is written beside it.
TEST(BereichsSpalten, AlteDateiBehaeltWerteUnterNeuemNamen)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(u"muster.db"_s);
    {
        // Builds the earlier file by hand with four columns and one row. Its values AT and 30
        // differ from the defaults DE and 14, so a column that was added afresh instead of renamed
        // would be noticed.
        DatenbankSchema alt;
        alt.anlegen = [](Datenbank &db) {
            db.ausfuehren(
                u"CREATE TABLE muster (id TEXT PRIMARY KEY, name TEXT NOT NULL, "
                "landIso TEXT NOT NULL DEFAULT 'DE', tage INTEGER NOT NULL DEFAULT 14)"_s);
            db.ausfuehren(
                u"INSERT INTO muster (id, name, landIso, tage) VALUES ('m1', 'Kranz', 'AT', 30)"_s);
        };
        (void)Datenbank::oeffne(pfad, alt);
    }
    bereich::SpaltenWahl wahl;
    // The key is the name the schema uses now, the value the name in the file. The index below is
    // on the new name, so it can be made only once the column is called that.
    wahl.alteNamen.insert(u"land"_s, u"landIso"_s);
    wahl.indizes = {{u"idx_muster_land"_s, u"land"_s}};
    const BereichsTabelle tabelle = musterTabelle(wahl);
    const DatenbankSchema schema = bereich::dateiSchema(tabelle, wahl, 1);

    // Columns added to an existing table stand behind the old ones, so the file's order differs
    // from the schema's and only the sets of names are compared.
    const auto sortiert = [](QStringList namen) {
        namen.sort();
        return namen;
    };
    auto db = Datenbank::oeffne(pfad, schema);
    EXPECT_EQ(sortiert(db->spalten(u"muster"_s)), sortiert(tabelle.spaltenNamen()));
    const BereichsCodec<Muster> codec(tabelle.spaltenNamen());
    const auto zeile = db->eine(u"SELECT * FROM muster WHERE id = 'm1'"_s);
    ASSERT_TRUE(zeile);
    const Muster alt = codec.ausZeile(*zeile);
    EXPECT_EQ(alt.land, u"AT"_s);
    EXPECT_EQ(alt.tage, 30);
    // added columns take the record's defaults for the rows already there
    EXPECT_EQ(alt.gruss, u"Tag 'auch'"_s);
    EXPECT_TRUE(alt.aktiv);
    // A column without a default gives NULL for the old row, which reads as an unset optional.
    EXPECT_EQ(alt.bis, std::nullopt);

    // land is left empty on purpose of the comparison below: it must come back as an empty text,
    // not as the column's default 'DE'.
    Muster neu;
    neu.id = u"m2"_s;
    neu.name = u"Licht"_s;
    neu.tags = {u"A"_s};
    neu.bis = 3;
    bereich::schreibe(*db, tabelle, codec.zeile(neu));
    const auto gelesen = db->eine(u"SELECT * FROM muster WHERE id = 'm2'"_s);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(codec.ausZeile(*gelesen), neu);

    // a second opening finds nothing to change
    db.reset();
    db = Datenbank::oeffne(pfad, schema);
    EXPECT_EQ(sortiert(db->spalten(u"muster"_s)), sortiert(tabelle.spaltenNamen()));
}

TEST(BereichsSpalten, NeueDateiMitIndizesUndGrabsteinen)
{
    QTemporaryDir tmp;
    bereich::SpaltenWahl wahl;
    wahl.indizes = {{u"idx_muster_land"_s, u"land"_s}, {u"idx_muster_zwei"_s, u"land, tage"_s}};
    BereichsTabelle tabelle = musterTabelle(wahl);
    // Set on the table, not in wahl; idx_muster_name in the expected list belongs to this column.
    tabelle.eindeutig = u"name"_s;
    const auto db =
        Datenbank::oeffne(tmp.filePath(u"muster.db"_s), bereich::dateiSchema(tabelle, wahl, 2));
    EXPECT_EQ(db->version(), 2);
    QStringList indizes;
    // SQLite keeps no SQL text for the indexes it makes itself, such as the one behind the TEXT
    // PRIMARY KEY. The condition leaves those out and keeps the ones the schema created.
    for (const QVariantMap &z :
         db->abfrage(u"SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                     "ORDER BY name"_s))
        indizes << z.value(u"name"_s).toString();
    EXPECT_EQ(indizes,
              (QStringList {u"idx_muster_land"_s,
                            u"idx_muster_liste"_s,
                            u"idx_muster_name"_s,
                            u"idx_muster_zwei"_s}));
    // Nothing in wahl asks for this table; it comes with the schema of the file.
    EXPECT_TRUE(db->hatTabelle(u"muster_tombstones"_s));
}

// A row read from its JSON text, and one read from its cells (in a batch and as the engine holds
// it), gives the record or the error the tree of the row gives, for cells of every kind, a column
// the record does not know, and list cells that are no JSON, more than one value, or a value the
// tape parser leaves to the tree; such rows are read through the tree.
TEST(BereichsSpalten, ZeileAusTextWieAusDemBaum)
{
    QTemporaryDir tmp;
    // "fremd": a column of a newer build, kept with the record
    const QStringList namen = musterTabelle().spaltenNamen() + QStringList {u"fremd"_s};
    DatenbankSchema schema;
    // Columns without types, so that each cell keeps the kind it is given.
    schema.anlegen = [namen](Datenbank &db) {
        db.ausfuehren(u"CREATE TABLE muster (%1)"_s.arg(namen.join(u", "_s)));
    };
    auto db = Datenbank::oeffne(tmp.filePath(u"muster.db"_s), schema);
    const qsizetype tagsSpalte = namen.indexOf(u"tags"_s);
    const qsizetype nameSpalte = namen.indexOf(u"name"_s);
    int zeilenNummer = 0;
    // Makes one row in the order of namen, with the tags and name cells given by the case. Columns
    // without a value here, such as land or bis, are NULL.
    const auto zeile = [&](const QVariant &tags, const QVariant &name = u"Kranz"_s) {
        QVariantList werte;
        // The number in the id is the count of cells so far. As id is the first column, each row
        // gets m0, which the table accepts because it has no primary key.
        for (const QString &n : namen)
            werte << (n == u"id"_s           ? QVariant(u"m%1"_s.arg(werte.size()))
                          : n == u"tage"_s   ? QVariant(qint64(30))
                          : n == u"steuer"_s ? QVariant(7.5)
                          : n == u"aktiv"_s  ? QVariant(qint64(1))
                                             : QVariant());
        werte[tagsSpalte] = tags;
        werte[nameSpalte] = name;
        // The unknown column changes from row to row: NULL for row 0, [1] for row 1, NULL for row
        // 2. The last check of this test relies on row 1 having it.
        werte.last() = zeilenNummer++ % 2 ? QVariant(u"[1]"_s) : QVariant();
        return werte;
    };
    struct Fall
    {
        QVariantList werte;
        // Whether the reader can take the row as text. It says nothing about success: a row read
        // as text may still end in an error, as long as the tree gives the same one.
        bool ausText;
    };
    // Balanced and valid JSON, 300 arrays deep, and still expected to go through the tree.
    const QString tief = QString(300, u'[') + QString(300, u']');
    // Cells such as ["a"],"name":"fremd" matter most. Pasted into the text of the row as they
    // stand, they would close the list early and bring in a second name or id, so they must be
    // recognised as more than one value. By contrast "LED" and {} are no lists but each a single
    // value, so they stay with the text. The length 7 of the name with a NUL is given because the
    // text would otherwise end at the NUL.
    QList<Fall> faelle = {
        {zeile(u"[\"LED\",\"Büro\"]"_s), true},
        {zeile(u"[]"_s), true},
        {zeile(u"  [\"a\"]\n"_s), true},
        {zeile(u"[\"x\\\"y\\u00e4\"]"_s), true},
        {zeile(u"[1]"_s), true},
        {zeile(u"\"LED\""_s), true},
        {zeile(u""_s), true},
        {zeile(u"kein JSON"_s), false},
        {zeile(u"[\"a\"],\"name\":\"fremd\""_s), false},
        {zeile(u"[\"a\"],\"id\":\"fremd\""_s), false},
        {zeile(u"[\"a\"]]"_s), false},
        {zeile(u"\uFEFF[\"a\"]"_s), true},
        {zeile(u"[\"a\",\uFEFF\"b\"]"_s), false},
        {zeile(tief), false},
        {zeile(u"[\"a\"]"_s, u"Zeichen \" \\ \x01 und \t"_s), true},
        {zeile(u"[\"a\"]"_s, QString::fromUtf8("mit\0NUL", 7)), true},
        {zeile(u"[\"a\"]"_s, QByteArray("\xff\xfe kein UTF-8")), false},
        {zeile(u"[\"a\"]"_s, qint64(5)), true},
        {zeile(u"[\"a\"]"_s, QVariant()), true},
        {zeile(u"[\"a\"] [\"b\"]"_s), false},
        {zeile(u"{}"_s), true},
        {zeile(u"{\"a\":1}"_s), true},
        {zeile(u"[]"_s, u"Grüße ü 💡"_s), true},
    };
    // reals and integers where the record has the other, and a missing id
    const qsizetype tage = namen.indexOf(u"tage"_s);
    const qsizetype steuer = namen.indexOf(u"steuer"_s);
    const qsizetype faktor = namen.indexOf(u"faktor"_s);
    // Reals in the integer column: a whole one, a fraction, negative zero and one far beyond 64
    // bits. Whatever the tree makes of them, record or error, the other paths must make too.
    for (const QVariant &w : {QVariant(14.0), QVariant(14.5), QVariant(-0.0), QVariant(1e300)}) {
        faelle.append({zeile(u"[]"_s), true});
        faelle.last().werte[tage] = w;
    }
    // The integer 19 where reals are kept, the smallest double above zero, and 0.1, which has no
    // exact binary form.
    for (const QVariant &w : {QVariant(qint64(19)), QVariant(5e-324), QVariant(0.1)}) {
        faelle.append({zeile(u"[]"_s), true});
        faelle.last().werte[steuer] = w;
        faelle.last().werte[faktor] = w;
    }
    // no JSON text stands for it: read through the tree
    faelle.append({zeile(u"[]"_s), false});
    faelle.last().werte[steuer] = std::numeric_limits<double>::infinity();
    // The missing id does not stop the text from being parsed; the required field is missed only
    // when the record is built.
    faelle.append({zeile(u"[]"_s), true});
    faelle.last().werte[namen.indexOf(u"id"_s)] = QVariant();
    QStringList fragen;
    for (qsizetype i = 0; i < namen.size(); ++i)
        fragen << u"?"_s;
    // Inserted in the order of the list and read back by rowid, so row i belongs to faelle[i].
    for (const Fall &f : std::as_const(faelle))
        db->ausfuehren(u"INSERT INTO muster VALUES (%1)"_s.arg(fragen.join(u", "_s)), f.werte);

    const BereichsCodec<Muster> codec(namen);
    // The structured columns are determined from a default Muster written as JSON, where tags
    // appears as an empty list.
    const bereich::ZeilenForm form =
        bereich::zeilenForm(namen, bereich::strukturierteSpalten(json::schreibe(Muster {}), namen));
    // Turns a reading into a value that can be compared: the record, or the path and text of its
    // error. The return type is spelled out because the two returns have different types. Other
    // exceptions pass through and fail the test.
    const auto ergebnis = [](const auto &lesen) -> std::variant<Muster, QString> {
        try {
            return lesen();
        } catch (const json::LeseFehler &e) {
            return e.pfad() + u": "_s + fehlerText(e);
        }
    };
    bereich::ZeilenStapel stapel;
    bereich::ZeilenLeser leser;
    QList<std::variant<Muster, QString>> direkt;
    db->durchlaufe(u"SELECT %1 FROM muster ORDER BY rowid"_s.arg(namen.join(u", "_s)),
                   {},
                   [&](const ZeilenSicht &z) {
                       // The row is taken into the batch and also read at once from the engine's
                       // view, so both forms of the same cells are at hand for the loop below.
                       stapel.nimm(z);
                       direkt << ergebnis([&] { return codec.ausZeile(z, leser); });
                   });
    ASSERT_EQ(stapel.groesse(), faelle.size());
    for (qsizetype i = 0; i < stapel.groesse(); ++i) {
        SCOPED_TRACE(i);
        // A null pointer means the row is left to the tree. The result is not owned here and is
        // used up before leser gets its next row.
        const json::Knoten *band = leser.lies(stapel, i, form);
        EXPECT_EQ(band != nullptr, faelle[i].ausText);
        const auto baum = ergebnis([&] { return codec.ausStapel(stapel, i); });
        // For a row left to the tree this repeats the reading of baum, so the two comparisons with
        // leser below carry the weight there.
        const auto text = ergebnis([&] {
            return band ? json::detail::mitForm<json::Art<Muster>>(*band, {})
                        : codec.ausStapel(stapel, i);
        });
        EXPECT_EQ(baum, text);
        EXPECT_EQ(baum, ergebnis([&] { return codec.ausStapel(stapel, i, leser); }));
        EXPECT_EQ(baum, direkt[i]);
    }
    // the column the record does not know is kept where it was given
    ASSERT_TRUE(std::holds_alternative<Muster>(direkt[1]));
    // Row 1 has [1] in the column fremd, which must end up in extras.
    EXPECT_FALSE(std::get<Muster>(direkt[1]).extras.leer());
}

// One reader takes rows of several queries in turn: the same columns in another order, fewer of
// them, and a query it read before. Each row gives the record its value tree gives, though the
// reader keeps the last row's keys (and where each field found its key) for the next row.
TEST(BereichsSpalten, EinLeserFuerZeilenVerschiedenerSpalten)
{
    QTemporaryDir tmp;
    const BereichsTabelle tabelle = musterTabelle();
    auto db = Datenbank::oeffne(tmp.filePath(u"muster.db"_s), bereich::dateiSchema(tabelle, {}, 1));
    const QStringList namen = tabelle.spaltenNamen();
    {
        const BereichsCodec<Muster> codec(namen);
        QList<QVariantList> zeilen;
        // The rows differ in each field that is set, apart from land, and the last has no ort. A
        // value kept over from the row before, or taken from the neighbouring column, would
        // therefore show.
        for (int i = 0; i < 3; ++i) {
            Muster m;
            m.id = u"m%1"_s.arg(i);
            m.name = u"Name %1"_s.arg(i);
            m.land = i == 1 ? u"DE"_s : u"AT"_s;
            m.tage = 10 + i;
            m.tags = {u"t%1"_s.arg(i)};
            m.ort = i == 2 ? std::optional<QString>() : u"Ort %1"_s.arg(i);
            zeilen << codec.zeile(m);
        }
        // The cells must stand in the column order of the table, which holds because the codec was
        // built from the same names.
        db->stapel(bereich::upsertSql(tabelle), zeilen);
    }
    QStringList umgekehrt = namen;
    std::reverse(umgekehrt.begin(), umgekehrt.end());
    // the id first, so that every form reads a record
    umgekehrt.move(umgekehrt.indexOf(u"id"_s), 0);
    // Fields without a column here take what the record has by default, in both paths alike.
    const QStringList wenige = {u"id"_s, u"tage"_s, u"name"_s};
    bereich::ZeilenLeser leser;
    int gelesen = 0;
    // The full list comes back in fourth place and the short one in fifth, so the reader meets
    // forms it has already seen after others came between.
    for (const QStringList &spalten : {namen, umgekehrt, wenige, namen, wenige}) {
        SCOPED_TRACE(spalten.join(u',').toStdString());
        // The codec belongs to one list of columns and is made anew for each query, while leser
        // lives through all of them.
        const BereichsCodec<Muster> codec(spalten);
        db->durchlaufe(u"SELECT %1 FROM muster ORDER BY rowid"_s.arg(spalten.join(u", "_s)),
                       {},
                       [&](const ZeilenSicht &z) {
                           // A fresh batch per row, so the row is at index 0.
                           bereich::ZeilenStapel eine;
                           eine.nimm(z);
                           const Muster baum = codec.ausStapel(eine, 0);
                           EXPECT_EQ(codec.ausZeile(z, leser), baum);
                           // Reading into an existing record must give the same as returning a new
                           // one.
                           Muster ziel;
                           codec.ausZeileIn(z, leser, ziel);
                           EXPECT_EQ(ziel, baum);
                           ++gelesen;
                       });
    }
    // Five queries of three rows each. Without the count, a query that delivered nothing would
    // pass unnoticed.
    EXPECT_EQ(gelesen, 15);
}

TEST(BereichsSpalten, ZeileHaeltJedeArtWieIhreSpalte)
{
    const QStringList namen = musterTabelle().spaltenNamen();
    const BereichsCodec<Muster> codec(namen);
    // All defaults apart from the id. Its land is written as an empty text, since a cell that is
    // given overrides the column's default.
    Muster leer;
    leer.id = u"m1"_s;
    Muster voll = leer;
    voll.name = u"Zeichen \" \\ \x01 ä 💡"_s;
    voll.tags = {u"LED"_s, u"Büro"_s};
    voll.aktiv = false;
    voll.tage = -3;
    voll.steuer = 7.5;
    voll.bis = 12;
    // Empty but set: the cell must be an empty text, while the unset ort of leer must be NULL.
    voll.ort = u""_s;
    // A list with one empty text must become [""] and not be confused with the empty list [].
    Muster eins = leer;
    eins.tags = {u""_s};
    struct Fall
    {
        Muster satz;
        // Holds only the cells worth naming; the others are covered by reading the whole row back.
        QHash<QString, QVariant> erwartet;
    };
    const QList<Fall> faelle = {
        {leer,
         {{u"id"_s, u"m1"_s},
          {u"name"_s, u""_s},
          {u"land"_s, u""_s},
          {u"tage"_s, qlonglong(14)},
          {u"steuer"_s, 19.0},
          {u"aktiv"_s, 1},
          {u"tags"_s, u"[]"_s},
          {u"bis"_s, QVariant()},
          {u"ort"_s, QVariant()}}},
        {voll,
         {{u"name"_s, voll.name},
          {u"tage"_s, qlonglong(-3)},
          {u"steuer"_s, 7.5},
          {u"aktiv"_s, 0},
          {u"tags"_s, u"[\"LED\",\"Büro\"]"_s},
          {u"bis"_s, qlonglong(12)},
          {u"ort"_s, u""_s}}},
        {eins, {{u"tags"_s, u"[\"\"]"_s}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.satz.name.toStdString());
        const QVariantList zeile = codec.zeile(f.satz);
        ASSERT_EQ(zeile.size(), namen.size());
        for (auto it = f.erwartet.cbegin(); it != f.erwartet.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QVariant &w = zeile[namen.indexOf(it.key())];
            EXPECT_EQ(w, it.value());
            // Equality alone is too weak, since QVariant compares numbers across types: an int 1
            // equals a qlonglong 1. The flag must be an int, the other whole numbers a qlonglong.
            EXPECT_EQ(w.typeId(), it.value().typeId());
        }
        // the row reads back as the record it was written from
        QVariantMap spalten;
        for (qsizetype i = 0; i < namen.size(); ++i)
            spalten.insert(namen[i], zeile[i]);
        EXPECT_EQ(codec.ausZeile(spalten), f.satz);
    }
}

namespace {

// Every write rule and form a record field takes, for the row written straight from the fields.
struct Vielfalt
{
    QString id;
    QString text;
    // The schema writes this field only if it differs from 14.
    qint64 zahl = 14;
    quint64 gross = 0;
    int klein = 3;
    double real = 0.5;
    std::optional<double> vielleicht;
    bool flag = false;
    bool nurWahr = false;
    std::optional<QString> nurDa;
    QString anders = QStringLiteral("x");
    QList<int> zahlen;
    QList<QString> worte;
    std::optional<KundenBranche> branche;
    KundenBranche art = KundenBranche::elektriker;
    QDateTime zeit;
    std::optional<QDateTime> wann;
    qint64 cent = 0;
    json::Json objekt = json::Json::object();
    QList<Muster> muster;
    QString alt;
    json::Rest extras;
    bool operator==(const Vielfalt &) const = default;
};

const json::Schema<Vielfalt> &jsonSchema(const Vielfalt *)
{
    static const json::Schema<Vielfalt> s = [] {
        using V = Vielfalt;
        json::Schema<V> s;
        s.feld("id", &V::id).pflicht();
        s.feld("text", &V::text);
        // At 14 the key is left out, which leaves room for a key of the same name in extras.
        s.feld("zahl", &V::zahl).nurWennAnders();
        s.feld("gross", &V::gross);
        s.feld<int, json::NurGanzzahl<int>>("klein", &V::klein);
        s.feld<double, json::RealTolerant>("real", &V::real);
        s.feld("vielleicht", &V::vielleicht);
        s.feld<bool, json::FlagEinsOderWahr>("flag", &V::flag);
        s.feld("nurWahr", &V::nurWahr).nurWennWahr();
        s.feld("nurDa", &V::nurDa).nurWennVorhanden();
        // A text of "-" suppresses the key, so both the random texts and the chosen cases include
        // it.
        s.feld("anders", &V::anders).nurWenn([](const QString &t) { return t != u"-"_s; });
        s.feld("zahlen", &V::zahlen);
        s.feld<QList<QString>, json::TextListeTolerant>("worte", &V::worte);
        s.feld("branche", &V::branche);
        s.feld("art", &V::art).sonst(KundenBranche::sonstiges);
        s.feld<QDateTime, json::IsoZeit>("zeit", &V::zeit);
        s.feld<std::optional<QDateTime>, json::OptionaleIsoZeit<json::isoUngueltigBeiFehler>>(
            "wann", &V::wann);
        s.feld<qint64, json::EuroAlsCent>("cent", &V::cent);
        s.feld<json::Json, json::Objekt>("objekt", &V::objekt);
        s.feld<QList<Muster>, json::AusText<QList<Muster>>>("muster", &V::muster);
        s.feld("alt", &V::alt).nurLesen();
        s.extras(&V::extras);
        return s;
    }();
    return s;
}

// The same cells: kind, value, bits of a real and a null text told from an empty one, as the
// driver binds a null text as NULL.
void erwarteGleicheZeile(const QVariantList &direkt, const QVariantList &baum)
{
    ASSERT_EQ(direkt.size(), baum.size());
    for (qsizetype i = 0; i < direkt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(direkt[i].typeId(), baum[i].typeId());
        EXPECT_EQ(direkt[i].isNull(), baum[i].isNull());
        EXPECT_EQ(direkt[i], baum[i]);
        // 0.0 and -0.0 compare equal, so the bits are compared as well.
        if (direkt[i].typeId() == QMetaType::Double && baum[i].typeId() == QMetaType::Double) {
            EXPECT_EQ(std::bit_cast<quint64>(direkt[i].toDouble()),
                      std::bit_cast<quint64>(baum[i].toDouble()));
        }
        // A null QString equals an empty one, so this too needs a check of its own.
        if (direkt[i].typeId() == QMetaType::QString && baum[i].typeId() == QMetaType::QString) {
            EXPECT_EQ(direkt[i].toString().isNull(), baum[i].toString().isNull());
        }
    }
}

// Builds a record from the state of the generator passed in, which moves on with each draw. The
// same seed and the same sequence of calls therefore give the same records.
Vielfalt zufaelligeVielfalt(std::mt19937 &zufall)
{
    // Gives 0 to n - 1, so n must be above zero. Used as a condition, wuerfel(2) holds in about
    // half the cases and wuerfel(3) in about two of three.
    const auto wuerfel = [&zufall](int n) { return static_cast<int>(zufall() % unsigned(n)); };
    // Includes a null text beside the empty one, surrogates without their partner, which have no
    // valid UTF-8 form, and a text made of a single NUL.
    const QList<QString> texte {QString(),
                                u""_s,
                                u"x"_s,
                                u"-"_s,
                                u"Zeichen \" \\ \x01 ä 💡"_s,
                                QString(QChar(0xD800)) + u"a"_s,
                                u"a"_s + QChar(0xDFFF),
                                QString(QChar(0))};
    const auto text = [&] { return texte[wuerfel(int(texte.size()))]; };
    // Not a number and infinity have no JSON form, so both writers must agree on what the cell
    // holds instead.
    const QList<double> reale {0.0,
                               -0.0,
                               0.1,
                               1e300,
                               5e-324,
                               -7.25,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()};
    const auto real = [&] { return reale[wuerfel(int(reale.size()))]; };
    Vielfalt v;
    v.id = u"v%1"_s.arg(zufall());
    v.text = text();
    // Two times in three the default, so the key is left out. Otherwise the value lies between
    // -2,000,000,000 and 2,294,967,295 and also covers numbers beyond 32 bits.
    v.zahl = wuerfel(3) ? 14 : qint64(zufall()) - 2'000'000'000;
    // Half of the values lie just below the largest unsigned number and so do not fit a signed
    // 64-bit cell.
    v.gross = wuerfel(2) ? std::numeric_limits<quint64>::max() - zufall() : zufall();
    v.klein = wuerfel(3) ? 3 : std::numeric_limits<int>::min();
    v.real = real();
    if (wuerfel(2))
        v.vielleicht = real();
    v.flag = wuerfel(2);
    v.nurWahr = wuerfel(2);
    if (wuerfel(2))
        v.nurDa = text();
    v.anders = text();
    for (int i = wuerfel(4); i > 0; --i)
        v.zahlen << int(zufall());
    for (int i = wuerfel(3); i > 0; --i)
        v.worte << text();
    if (wuerfel(2))
        v.branche = wuerfel(2) ? KundenBranche::architekt : KundenBranche::handel;
    v.art = wuerfel(2) ? KundenBranche::lichtplaner : KundenBranche::elektriker;
    if (wuerfel(3))
        v.zeit = QDateTime::fromMSecsSinceEpoch(qint64(zufall()) * 1000, QTimeZone::utc());
    // Three states: unset, set to a time with milliseconds, and set but invalid.
    if (wuerfel(2))
        v.wann = wuerfel(4) ? QDateTime::fromMSecsSinceEpoch(qint64(zufall()), QTimeZone::utc())
                            : QDateTime();
    v.cent = qint64(zufall() % 100'000) - 50'000;
    if (wuerfel(2))
        v.objekt = {{"a", 1}, {"b", {true, nullptr, "c"}}};
    for (int i = wuerfel(3); i > 0; --i) {
        Muster m;
        m.id = u"m%1"_s.arg(i);
        m.name = text();
        m.bis = i;
        v.muster << m;
    }
    // Read but never written, so its content must not show up in the row of either writer.
    v.alt = text();
    // kept keys: one with a column of its own, one without, one named as a field that is not
    // written for this record, one named as a field that is
    json::Json rest = json::Json::object();
    if (wuerfel(2))
        rest["frei"] = wuerfel(2) ? json::Json("kept") : json::Json({1, 2});
    if (wuerfel(2))
        rest["ohneSpalte"] = 1;
    if (wuerfel(2))
        rest["nurDa"] = wuerfel(2) ? json::Json("aus dem Rest") : json::Json(nullptr);
    if (wuerfel(2))
        rest["text"] = "nie";
    // zahl is often at its default at the same time. The value 99 then meets a key the field
    // leaves free, and in the other cases one that the field writes.
    if (wuerfel(3) == 0)
        rest["zahl"] = 99;
    v.extras = json::Rest(rest);
    return v;
}

} // namespace

TEST(BereichsSpalten, ZeileOhneBaumWieUeberDenBaum)
{
    bereich::SpaltenWahl wahl;
    wahl.zusaetzlich = {{u"frei"_s, u"TEXT"_s}};
    QStringList namen;
    for (const Spalte &s : bereich::spaltenVon<Vielfalt>(wahl))
        namen << s.name;
    // a table that lacks a column for one of the record's keys
    namen.removeOne(u"klein"_s);
    const BereichsCodec<Vielfalt> codec(namen);

    Vielfalt leer;
    leer.id = u"v0"_s;
    // Both write rules say no: zahl is 14 and anders is "-". The keys 7 and "rest" from extras
    // thus meet no written field, and frei has a column of its own.
    Vielfalt ausgelassen = leer;
    ausgelassen.zahl = 14;
    ausgelassen.anders = u"-"_s;
    ausgelassen.extras = json::Rest(json::Json {{"zahl", 7}, {"anders", "rest"}, {"frei", "f"}});
    Vielfalt nichtEndlich = leer;
    nichtEndlich.real = std::numeric_limits<double>::infinity();
    nichtEndlich.vielleicht = std::numeric_limits<double>::quiet_NaN();
    // 18446744073709551615, above the largest signed 64-bit number.
    nichtEndlich.gross = std::numeric_limits<quint64>::max();
    Vielfalt gesetzt = leer;
    // The optional is set and holds a null text, so the field counts as present. The extras of
    // this record carry the names of two fields that are written, which is the collision to settle
    // alike.
    gesetzt.nurDa = QString();
    gesetzt.nurWahr = true;
    gesetzt.branche = KundenBranche::handel;
    gesetzt.extras = json::Rest(json::Json {{"nurDa", "rest"}, {"nurWahr", false}});
    Vielfalt ungueltigeZeit = leer;
    // A set optional with an invalid time is not the same as an unset one.
    ungueltigeZeit.wann = QDateTime();
    Vielfalt surrogat = leer;
    // Half of a surrogate pair on its own. The list below has the other half, and beside it a
    // complete pair for comparison.
    surrogat.text = QString(QChar(0xDBFF));
    surrogat.worte = {QString(QChar(0xDC00)), u"🙂"_s};
    for (const Vielfalt &v : {leer, ausgelassen, nichtEndlich, gesetzt, ungueltigeZeit, surrogat}) {
        SCOPED_TRACE(json::schreibe(v).dump());
        erwarteGleicheZeile(codec.zeile(v), codec.zeileUeberBaum(v));
    }

    // A fixed seed, so a failing index can be reproduced. The customers below draw from the same
    // generator.
    std::mt19937 zufall(46);
    for (int i = 0; i < 2000; ++i) {
        const Vielfalt v = zufaelligeVielfalt(zufall);
        SCOPED_TRACE(i);
        erwarteGleicheZeile(codec.zeile(v), codec.zeileUeberBaum(v));
        // Stops after the first failing record instead of reporting up to 2000 of them.
        if (HasFailure())
            break;
    }

    // customers as the store writes them, with their own columns
    const QStringList kundenSpalten = kundendb::kundenTabelle().spaltenNamen();
    const BereichsCodec<KundeModel> kunden(kundenSpalten);
    // The differing divisors mix set and unset fields. For i = 0 there is no name, tag, trade or
    // contact, but the customer is archived and has both optional dates and extra keys; i = 1 is
    // nearly the reverse.
    for (int i = 0; i < 300; ++i) {
        KundeModel k = KundeModel::neu(
            u"K-%1"_s.arg(i),
            i % 7 ? u"Firma %1"_s.arg(i) : QString(),
            QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + qint64(zufall() % 1'000'000'000),
                                           QTimeZone::utc()));
        k.tags = i % 3 ? QList<QString> {u"LED"_s, u"Büro"_s} : QList<QString> {};
        k.branche = i % 4 ? std::optional(KundenBranche::elektriker) : std::nullopt;
        if (i % 2)
            k.ansprechpartner = {AnsprechpartnerModel::neu(
                u"Anna %1"_s.arg(i), u"anna%1@licht.de"_s.arg(i), u"030 %1"_s.arg(i))};
        if (i % 5 == 0)
            k.kundenSeit = k.erstelltAm;
        if (i % 6 == 0)
            k.freistellungsBescheinigungVorliegtBis = k.geaendertAm.addDays(30);
        k.skontoProzent = i % 3 ? 2.5 : 0.0;
        // Runs through 0, 12345, 24690 and 37035.
        k.kreditlimitCent = (i % 4) * 12'345;
        k.archiviert = i % 9 == 0;
        if (i % 8 == 0)
            k.extras = json::Rest(json::Json {{"neuesFeld", i}, {"nochEins", "x"}});
        SCOPED_TRACE(i);
        erwarteGleicheZeile(kunden.zeile(k), kunden.zeileUeberBaum(k));
    }
}

namespace {

// A hand-written writer may write a field's key over: its rows are taken from the tree.
struct VonHand
{
    QString id;
    QString name;
    bool operator==(const VonHand &) const = default;
};

const json::Schema<VonHand> &jsonSchema(const VonHand *)
{
    static const json::Schema<VonHand> s = [] {
        json::Schema<VonHand> s;
        s.feld("id", &VonHand::id);
        s.feld("name", &VonHand::name);
        // Runs on the finished object and replaces the value the field name has put there. A row
        // made from the fields alone would keep the lower-case text.
        s.eigen({"name"}, {}, [](const VonHand &v, json::Json &objekt) {
            objekt["name"] = json::utf8(v.name.toUpper());
        });
        return s;
    }();
    return s;
}

} // namespace

TEST(BereichsSpalten, ZeileEinesEigenenSchreibersAusDemBaum)
{
    const BereichsCodec<VonHand> codec({u"id"_s, u"name"_s});
    const QVariantList zeile = codec.zeile(VonHand {u"h1"_s, u"klein"_s});
    erwarteGleicheZeile(zeile, codec.zeileUeberBaum(VonHand {u"h1"_s, u"klein"_s}));
    // The comparison above would also pass if both ways ignored the writer, so the upper-case
    // value is checked itself.
    EXPECT_EQ(zeile.value(1), QVariant(u"KLEIN"_s));
}
