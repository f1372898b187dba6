#include "provider/wartung/WartungsDatenbank.h"

#include "models/belege/WartungsvertragModel.h"
#include "provider/bereich/BereichsSpalten.h"

using namespace Qt::StringLiterals;

namespace {

// What the contract's schema does not say: the columns files were made with without a default
// (a contract always writes them) and the indexes of the due check.
bereich::SpaltenWahl wartungsWahl()
{
    bereich::SpaltenWahl w;
    for (const QString &name :
         {u"startDatum"_s, u"naechsteFaelligkeit"_s, u"erstelltAm"_s, u"geaendertAm"_s})
        w.definitionen.insert(name, u"TEXT NOT NULL"_s);
    w.indizes = {{u"idx_wartungsvertraege_status"_s, u"status"_s},
                 {u"idx_wartungsvertraege_faelligkeit"_s, u"naechsteFaelligkeit"_s}};
    return w;
}

} // namespace

namespace wartungsdb {

const BereichsTabelle &vertragsTabelle()
{
    // Numbers come from the company's counter, so a unique index may guard them.
    static const BereichsTabelle t {u"wartungsvertraege"_s,
                                    bereich::spaltenVon<WartungsvertragModel>(wartungsWahl()),
                                    u"naechsteFaelligkeit ASC"_s,
                                    u"nummer"_s};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        QMap<int, std::function<void(Datenbank &)>> schritte;
        schritte.insert(2, [](Datenbank &db) {
            if (!db.spalten(u"wartungsvertraege"_s).contains(u"lizenzSchluessel"_s))
                db.ausfuehren(u"ALTER TABLE wartungsvertraege ADD COLUMN lizenzSchluessel TEXT "
                              "NOT NULL DEFAULT ''"_s);
        });
        // Files of earlier builds kept the lines under another column name.
        schritte.insert(3, [](Datenbank &db) {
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
        return bereich::dateiSchema(vertragsTabelle(), wartungsWahl(), version, schritte);
    }();
    return s;
}

} // namespace wartungsdb
