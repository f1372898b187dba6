#include "provider/anhaenge/AnhangDatenbank.h"

#include "models/anhaenge/BelegAnhangModel.h"
#include "provider/bereich/BereichsSpalten.h"

using namespace Qt::StringLiterals;

namespace {

// What the attachment's schema does not say: the columns files were made with without a
// default (an attachment always names its document and file), the change time step 2 added,
// and the index of the look-up by document.
bereich::SpaltenWahl anhangWahl()
{
    bereich::SpaltenWahl w;
    for (const QString &name :
         {u"belegTyp"_s, u"belegId"_s, u"dateiname"_s, u"storagePfad"_s, u"hochgeladenAm"_s})
        w.definitionen.insert(name, u"TEXT NOT NULL"_s);
    w.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL DEFAULT ''"_s);
    w.indizes = {{u"idx_anhang_beleg"_s, u"belegTyp, belegId"_s}};
    return w;
}

} // namespace

namespace anhangdb {

const BereichsTabelle &tabelle()
{
    static const BereichsTabelle t {u"beleg_anhaenge"_s,
                                    bereich::spaltenVon<BelegAnhangModel>(anhangWahl()),
                                    u"hochgeladenAm DESC"_s,
                                    {},
                                    true};
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        QMap<int, std::function<void(Datenbank &)>> schritte;
        schritte.insert(2, [](Datenbank &db) {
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
        return bereich::dateiSchema(tabelle(), anhangWahl(), version, schritte);
    }();
    return s;
}

} // namespace anhangdb
