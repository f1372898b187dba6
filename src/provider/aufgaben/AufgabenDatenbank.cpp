#include "provider/aufgaben/AufgabenDatenbank.h"

#include "kern/Datum.h"
#include "models/aufgaben/AufgabeModel.h"
#include "provider/bereich/BereichsSpalten.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

bereich::SpaltenWahl aufgabenWahl()
{
    bereich::SpaltenWahl w;
    w.definitionen.insert(u"titel"_s, u"TEXT NOT NULL DEFAULT ''"_s);
    w.definitionen.insert(u"geaendertAm"_s, u"TEXT NOT NULL DEFAULT ''"_s);
    w.indizes = {{u"idx_aufgaben_projekt"_s, u"projektId"_s},
                 {u"idx_aufgaben_kunde"_s, u"kundeId"_s}};
    return w;
}

void legeEreignisseAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS aufgaben_events (id TEXT PRIMARY KEY, "
                  "aufgabeId TEXT NOT NULL, aufgabeTitel TEXT NOT NULL, projektId TEXT, "
                  "typ TEXT NOT NULL, zeitpunkt TEXT NOT NULL, nutzerUid TEXT, nutzerName TEXT, "
                  "nutzerEmail TEXT, details TEXT, alterWert TEXT, neuerWert TEXT)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_aufgaben_events_projekt ON "
                  "aufgaben_events(projektId, zeitpunkt)"_s);
    db.ausfuehren(u"CREATE INDEX IF NOT EXISTS idx_aufgaben_events_zeit ON "
                  "aufgaben_events(zeitpunkt)"_s);
}

void legeDateienNachLoeschenAn(Datenbank &db)
{
    db.ausfuehren(u"CREATE TABLE IF NOT EXISTS aufgaben_dateien_nach_loeschen (aufgabeId TEXT NOT "
                  "NULL, pfad TEXT NOT NULL, PRIMARY KEY (aufgabeId, pfad))"_s);
}

QVariant zelle(const std::optional<QString> &t)
{
    return t ? QVariant(*t) : QVariant();
}

std::optional<QString> text(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

namespace aufgabendb {

const BereichsTabelle &tabelle()
{
    static const BereichsTabelle t = [] {
        BereichsTabelle t {u"todo_aufgaben"_s,
                           bereich::spaltenVon<AufgabeModel>(aufgabenWahl()),
                           u"erstelltAm DESC"_s,
                           {},
                           false};
        t.mitFreigaben = true;
        return t;
    }();
    return t;
}

const DatenbankSchema &schema()
{
    static const DatenbankSchema s = [] {
        DatenbankSchema s = bereich::dateiSchema(
            tabelle(), aufgabenWahl(), version, {{2, legeDateienNachLoeschenAn}});
        const auto anlegen = s.anlegen;
        s.anlegen = [anlegen](Datenbank &db) {
            anlegen(db);
            legeEreignisseAn(db);
            legeDateienNachLoeschenAn(db);
        };
        return s;
    }();
    return s;
}

void schreibeEreignisse(Datenbank &db, const QList<AufgabenEreignis> &ereignisse)
{
    QList<QVariantList> zeilen;
    for (const AufgabenEreignis &e : ereignisse)
        zeilen << QVariantList {e.id,
                                e.aufgabeId,
                                e.aufgabeTitel,
                                zelle(e.projektId),
                                aufgabenereignis::name(e.typ),
                                datum::isoText(e.zeitpunkt),
                                zelle(e.nutzerUid),
                                zelle(e.nutzerName),
                                zelle(e.nutzerEmail),
                                zelle(e.details),
                                zelle(e.alterWert),
                                zelle(e.neuerWert)};
    if (zeilen.isEmpty())
        return;
    db.stapel(u"INSERT OR REPLACE INTO aufgaben_events (id, aufgabeId, aufgabeTitel, projektId, "
              "typ, zeitpunkt, nutzerUid, nutzerName, nutzerEmail, details, alterWert, neuerWert) "
              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"_s,
              zeilen);
}

QList<AufgabenEreignis>
ladeEreignisse(const Datenbank &db, const std::optional<QString> &projektId, const QString &uid)
{
    QStringList bedingungen;
    QVariantList werte;
    if (projektId) {
        bedingungen << u"projektId = ?"_s;
        werte << *projektId;
    }
    if (!uid.isEmpty()) {
        bedingungen << u"(nutzerUid = ? OR nutzerUid IS NULL)"_s;
        werte << uid;
    }
    const QString wo =
        bedingungen.isEmpty() ? QString() : u" WHERE "_s + bedingungen.join(u" AND "_s);
    QList<AufgabenEreignis> l;
    if (!db.vorhanden())
        return l;
    for (const QVariantMap &z : db.abfrage(
             u"SELECT * FROM aufgaben_events"_s + wo + u" ORDER BY zeitpunkt DESC"_s, werte)) {
        AufgabenEreignis e;
        e.id = z.value(u"id"_s).toString();
        e.aufgabeId = z.value(u"aufgabeId"_s).toString();
        e.aufgabeTitel = z.value(u"aufgabeTitel"_s).toString();
        e.projektId = text(z.value(u"projektId"_s));
        e.typ = aufgabenereignis::vonName(z.value(u"typ"_s).toString());
        e.zeitpunkt = datum::ausIso(z.value(u"zeitpunkt"_s).toString()).value_or(QDateTime());
        e.nutzerUid = text(z.value(u"nutzerUid"_s));
        e.nutzerName = text(z.value(u"nutzerName"_s));
        e.nutzerEmail = text(z.value(u"nutzerEmail"_s));
        e.details = text(z.value(u"details"_s));
        e.alterWert = text(z.value(u"alterWert"_s));
        e.neuerWert = text(z.value(u"neuerWert"_s));
        l << e;
    }
    return l;
}

void merkeDateienNachLoeschen(Datenbank &db, const QString &aufgabeId, const QStringList &pfade)
{
    QList<QVariantList> zeilen;
    for (const QString &p : pfade)
        zeilen << QVariantList {aufgabeId, p};
    if (zeilen.isEmpty())
        return;
    db.stapel(
        u"INSERT OR IGNORE INTO aufgaben_dateien_nach_loeschen (aufgabeId, pfad) VALUES (?, ?)"_s,
        zeilen);
}

QStringList dateienNachLoeschen(const Datenbank &db, const QString &aufgabeId)
{
    QStringList pfade;
    if (!db.vorhanden())
        return pfade;
    for (const QVariantMap &z : db.abfrage(
             u"SELECT pfad FROM aufgaben_dateien_nach_loeschen WHERE aufgabeId = ?"_s, {aufgabeId}))
        pfade << z.value(u"pfad"_s).toString();
    return pfade;
}

void vergissDateienNachLoeschen(Datenbank &db, const QString &aufgabeId)
{
    db.ausfuehren(u"DELETE FROM aufgaben_dateien_nach_loeschen WHERE aufgabeId = ?"_s, {aufgabeId});
}

} // namespace aufgabendb
