#include "plattform/cloud/ZugriffsregelnSql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zugriffssql {

// A meeting recording of A's in both folders recordings use, attacked in SQL sessions: B's own
// login role deletes it neither through the function nor by hand, the guest not at all, and A's
// own delete removes it, which only the count of A's files can tell afterwards.
TEST(ZugriffsregelnSql, BesprechungsaudioLoeschtNurDerEigentuemer)
{
    QV_PG_TESTSERVER_ODER_UEBERSPRINGEN();
    const ServerWelt w = baueWelt();
    const QString pd = u"permission-denied"_s;
    for (const QString &pfad :
         {u"users/{A}/besprechungen/N1/N1.m4a"_s, u"besprechungen/{A}/aufnahme_1.m4a"_s}) {
        SCOPED_TRACE(pfad.toStdString());
        const QString p = ersetze(pfad, w);
        sitzung(w, w.a).ausfuehren(u"SELECT qv.datei_schreiben($1, 'audio/mp4', '\\x0102')"_s,
                                   {PgWert::text(p)});
        const QString zaehle = u"SELECT count(*) FROM qv.datei_lesen('"_s + p + u"')"_s;
        const QList<RohFall> faelle = {
            {"Fremde Aufnahme über die Funktion löschen",
             w.b,
             {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s},
             pd},
            {"Fremde Aufnahme von Hand löschen",
             w.b,
             {u"DELETE FROM qv.dateien WHERE pfad = '"_s + p + u"'"_s},
             pd},
            {"Fremde Aufnahme von Hand leeren",
             w.b,
             {u"DELETE FROM qv.datei_teile WHERE pfad = '"_s + p + u"'"_s},
             pd},
            {"Fremde Aufnahme lesen", w.b, {zaehle}, pd},
            {"Als Gast löschen", gast, {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s}, pd},
            {"Die Aufnahme ist noch da", w.a, {zaehle}, std::nullopt, u"1"_s},
            {"Eigene Aufnahme löschen",
             w.a,
             {u"SELECT qv.datei_loeschen('"_s + p + u"')"_s, zaehle},
             u"not-found"_s},
        };
        pruefeRoh(w, faelle);
    }
}

} // namespace zugriffssql
