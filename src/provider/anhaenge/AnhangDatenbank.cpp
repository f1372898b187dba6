#include "provider/anhaenge/AnhangDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

QList<Spalte> anhangSpalten()
{
    const QString text = u"TEXT NOT NULL DEFAULT ''"_s;
    return {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {u"belegTyp"_s, u"TEXT NOT NULL"_s},
        {u"belegId"_s, u"TEXT NOT NULL"_s},
        {u"belegPositionId"_s, u"TEXT"_s},
        {u"dateiname"_s, u"TEXT NOT NULL"_s},
        {u"storagePfad"_s, u"TEXT NOT NULL"_s},
        {u"groesseBytes"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"mimeTyp"_s, u"TEXT NOT NULL DEFAULT 'application/octet-stream'"_s},
        {u"kategorie"_s, u"TEXT NOT NULL DEFAULT 'sonstiges'"_s},
        {u"bezugsDatum"_s, u"TEXT"_s},
        {u"notiz"_s, text},
        {u"hochgeladenVonUid"_s, text},
        {u"hochgeladenVonName"_s, text},
        {u"hochgeladenAm"_s, u"TEXT NOT NULL"_s},
        {u"eigentuemerId"_s, text},
        {u"freigegebeneUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"vollzugriffUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"geaendertAm"_s, text},
        {u"lizenzSchluessel"_s, text},
    };
}

} // namespace

namespace anhangdb {

const BereichsTabelle &tabelle()
{
    static const BereichsTabelle t {
        u"beleg_anhaenge"_s, anhangSpalten(), u"hochgeladenAm DESC"_s, {}, true};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = version;
        s.anlegen = [](Datenbank &db) {
            db.ausfuehren(bereich::anlegeSql(tabelle()));
            db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_anhang_beleg "
                          "ON beleg_anhaenge(belegTyp, belegId)"_s);
        };
        s.schritte.insert(2, [](Datenbank &db) {
            const QStringList spalten = db.spalten(u"beleg_anhaenge"_s);
            if (!spalten.contains(u"geaendertAm"_s)) {
                db.ausfuehren(u"ALTER TABLE beleg_anhaenge ADD COLUMN geaendertAm TEXT NOT NULL "
                              "DEFAULT ''"_s);
                db.ausfuehren(u"UPDATE beleg_anhaenge SET geaendertAm = hochgeladenAm"_s);
            }
            if (!spalten.contains(u"lizenzSchluessel"_s))
                db.ausfuehren(u"ALTER TABLE beleg_anhaenge ADD COLUMN lizenzSchluessel TEXT NOT "
                              "NULL DEFAULT ''"_s);
        });
        s.grabsteinArten = {u"beleg_anhaenge"_s};
        return s;
    }();
    return s;
}

} // namespace anhangdb
