#include "provider/wartung/WartungsDatenbank.h"

using namespace Qt::StringLiterals;

namespace {

QList<Spalte> wartungsvertragSpalten()
{
    const QString text = u"TEXT NOT NULL DEFAULT ''"_s;
    return {
        {u"id"_s, u"TEXT PRIMARY KEY"_s},
        {u"nummer"_s, text},
        {u"bezeichnung"_s, text},
        {u"kundeId"_s, text},
        {u"kundenname"_s, text},
        {u"kundenAdresse"_s, text},
        {u"kundenEmail"_s, text},
        {u"kundenTelefon"_s, text},
        {u"projektId"_s, text},
        {u"status"_s, u"TEXT NOT NULL DEFAULT 'aktiv'"_s},
        {u"intervall"_s, u"TEXT NOT NULL DEFAULT 'jaehrlich'"_s},
        {u"startDatum"_s, u"TEXT NOT NULL"_s},
        {u"endeDatum"_s, u"TEXT"_s},
        {u"naechsteFaelligkeit"_s, u"TEXT NOT NULL"_s},
        {u"letzteGenerierung"_s, u"TEXT"_s},
        {u"generierteRechnungenAnzahl"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"vorlagePositionen"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"mehrwertsteuerProzent"_s, u"REAL NOT NULL DEFAULT 19"_s},
        {u"kleinunternehmer"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"reverseCharge"_s, u"INTEGER NOT NULL DEFAULT 0"_s},
        {u"zahlungszielTage"_s, u"INTEGER NOT NULL DEFAULT 14"_s},
        {u"notiz"_s, text},
        {u"erstelltAm"_s, u"TEXT NOT NULL"_s},
        {u"geaendertAm"_s, u"TEXT NOT NULL"_s},
        {u"eigentuemerId"_s, text},
        {u"lizenzSchluessel"_s, text},
        {u"freigegebeneUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
        {u"vollzugriffUids"_s, u"TEXT NOT NULL DEFAULT '[]'"_s},
    };
}

void legeWartungsIndizesAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_wartungsvertraege_status "
                  "ON wartungsvertraege(status)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_wartungsvertraege_faelligkeit "
                  "ON wartungsvertraege(naechsteFaelligkeit)"_s);
}

} // namespace

namespace wartungsdb {

const BereichsTabelle &vertragsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {u"wartungsvertraege"_s,
                                    wartungsvertragSpalten(),
                                    u"naechsteFaelligkeit ASC"_s,
                                    u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s;
        s.version = version;
        s.anlegen = [](Datenbank &db) {
            db.ausfuehren(bereich::anlegeSql(vertragsTabelle()));
            legeWartungsIndizesAn(db);
            bereich::legeEindeutigenIndexAn(db, vertragsTabelle());
        };
        s.schritte.insert(2, [](Datenbank &db) {
            if (!db.spalten(u"wartungsvertraege"_s).contains(u"lizenzSchluessel"_s))
                db.ausfuehren(u"ALTER TABLE wartungsvertraege ADD COLUMN lizenzSchluessel TEXT "
                              "NOT NULL DEFAULT ''"_s);
        });
        // Files of earlier builds kept the lines under another column name.
        s.schritte.insert(3, [](Datenbank &db) {
            const auto spalten = db.spalten(u"wartungsvertraege"_s);
            if (spalten.contains(u"vorlagePositionenJson"_s)
                && !spalten.contains(u"vorlagePositionen"_s))
                db.ausfuehren(u"ALTER TABLE wartungsvertraege RENAME COLUMN "
                              "vorlagePositionenJson TO vorlagePositionen"_s);
            // Earlier builds counted numbers up locally, so two devices could give one number
            // twice; the later rows are marked, never deleted, before the index guards them.
            db.ausfuehren(u"UPDATE wartungsvertraege SET nummer = nummer || ' (' || rowid || ')' "
                          "WHERE nummer != '' AND rowid NOT IN (SELECT MIN(rowid) FROM "
                          "wartungsvertraege WHERE nummer != '' GROUP BY nummer)"_s);
            bereich::legeEindeutigenIndexAn(db, vertragsTabelle());
        });
        s.grabsteinArten = {u"wartungsvertraege"_s};
        return s;
    }();
    return s;
}

} // namespace wartungsdb
