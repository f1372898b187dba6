// A staff kind's field table: the row, the cloud's copy and their reading all come from one
// list, so a column and its cloud name cannot drift apart; a row without its own times fails
// the load instead of showing invented ones; a record's own zone decides how times without an
// offset read.
#include "provider/arbeitszeit/PersonalFelder.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dokumente.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace personalfeldertest {

const QTimeZone berlin("Europe/Berlin");

enum class Stufe { offen, fertig };

QString stufeName(Stufe s)
{
    return s == Stufe::fertig ? u"fertig"_s : u"offen"_s;
}

Stufe stufeVon(const QString &text)
{
    return text == u"fertig"_s ? Stufe::fertig : Stufe::offen;
}

struct Eintrag
{
    QString id;
    QString mitarbeiterUid;
    QString mitarbeiterEmail;
    QString lizenzSchluessel;
    QString zeitzone;
    int anzahl = 0;
    double anteil = 0;
    bool aktiv = false;
    Stufe stufe = Stufe::offen;
    QList<int> nummern;
    std::optional<QString> bezug;
    std::optional<QDateTime> erledigtAm;
    QDateTime beginn;
    bool synced = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    bool operator==(const Eintrag &) const = default;
};

QString nummernText(const QList<int> &n)
{
    QStringList teile;
    for (int i : n)
        teile << QString::number(i);
    return teile.join(u',');
}

QList<int> nummernAus(const QString &text)
{
    QList<int> n;
    for (const QString &t : text.split(u',', Qt::SkipEmptyParts))
        n << t.toInt();
    return n;
}

personalfeld::Tabelle<Eintrag> tabelle(personalfeld::Tabelle<Eintrag>::Regeln regeln = {})
{
    using E = Eintrag;
    using namespace personalfeld;
    return {u"Eintrag"_s,
            {antragsteller<E>(),
             {text(&E::zeitzone, u"zeitzone"_s, "zeitzone"),
              zahlenwert(&E::anzahl, u"anzahl"_s, "anzahl"),
              zahlenwert(&E::anteil, u"anteil"_s, "anteil"),
              schalter(&E::aktiv, u"aktiv"_s, "aktiv"),
              aufzaehlung(&E::stufe, u"stufe"_s, "stufe", &stufeName, &stufeVon),
              liste(&E::nummern, u"nummern_text"_s, &nummernText, &nummernAus),
              optionalerText(&E::bezug, u"bezug_id"_s, "bezugId"),
              zeit(&E::erledigtAm, u"erledigt_iso"_s, "erledigtAm"),
              pflichtZeit(&E::beginn, u"beginn_iso"_s, "beginn")},
             stand(&E::erstelltAm, u"erstellt_iso"_s, "erstelltAm")},
            std::move(regeln)};
}

Eintrag beispiel()
{
    Eintrag e;
    e.id = u"e1"_s;
    e.mitarbeiterUid = u"u1"_s;
    e.mitarbeiterEmail = u"ina@x.de"_s;
    e.lizenzSchluessel = u"K"_s;
    e.zeitzone = u"Europe/Berlin"_s;
    e.anzahl = 3;
    e.anteil = 0.5;
    e.aktiv = true;
    e.stufe = Stufe::fertig;
    e.nummern = {4, 7};
    e.beginn = QDateTime(QDate(2026, 3, 2), QTime(7, 30), berlin);
    e.erstelltAm = QDateTime(QDate(2026, 3, 1), QTime(9, 0), berlin);
    e.geaendertAm = e.erstelltAm.addSecs(60);
    return e;
}

// Every column once, absent optional values as typed NULL (the NOT NULL columns never see a
// null text), and the record read back as written; the cloud's copy holds the same fields
// under their cloud names in the columns' order, leaves out the unset ones and the sync mark,
// and reads back as the record marked as synced.
TEST(PersonalFelder, ZeileUndKopieAusEinerListe)
{
    const auto t = tabelle();
    const Eintrag e = beispiel();
    const QVariantMap z = t.zeile(e);
    EXPECT_EQ(z.keys(),
              (QStringList {u"aktiv"_s,
                            u"anteil"_s,
                            u"anzahl"_s,
                            u"beginn_iso"_s,
                            u"bezug_id"_s,
                            u"erledigt_iso"_s,
                            u"erstellt_iso"_s,
                            u"geaendert_iso"_s,
                            u"id"_s,
                            u"lizenz_schluessel"_s,
                            u"mitarbeiter_email"_s,
                            u"mitarbeiter_uid"_s,
                            u"nummern_text"_s,
                            u"stufe"_s,
                            u"sync_status"_s,
                            u"zeitzone"_s}));
    EXPECT_EQ(z.value(u"aktiv"_s), QVariant(1));
    EXPECT_EQ(z.value(u"stufe"_s), QVariant(u"fertig"_s));
    EXPECT_EQ(z.value(u"nummern_text"_s), QVariant(u"4,7"_s));
    EXPECT_EQ(z.value(u"sync_status"_s), QVariant(u"pending"_s));
    EXPECT_EQ(z.value(u"beginn_iso"_s), QVariant(u"2026-03-02T06:30:00.000Z"_s));
    for (const QString &leer : {u"bezug_id"_s, u"erledigt_iso"_s}) {
        EXPECT_TRUE(z.value(leer).isNull()) << leer.toStdString();
        EXPECT_EQ(z.value(leer).metaType(), QMetaType::fromType<QString>()) << leer.toStdString();
    }
    EXPECT_EQ(t.lies(z, berlin), e);

    Eintrag mitBezug = e;
    mitBezug.bezug = u"b9"_s;
    mitBezug.erledigtAm = e.beginn.addSecs(3600);
    mitBezug.synced = true;
    EXPECT_EQ(t.lies(t.zeile(mitBezug), berlin), mitBezug);

    const json::Json kopie = t.kopie(mitBezug);
    QStringList schluessel;
    for (auto it = kopie.begin(); it != kopie.end(); ++it)
        schluessel << QString::fromStdString(it.key());
    EXPECT_EQ(schluessel,
              (QStringList {u"id"_s,
                            u"mitarbeiterUid"_s,
                            u"mitarbeiterEmail"_s,
                            u"lizenzSchluessel"_s,
                            u"zeitzone"_s,
                            u"anzahl"_s,
                            u"anteil"_s,
                            u"aktiv"_s,
                            u"stufe"_s,
                            u"bezugId"_s,
                            u"erledigtAm"_s,
                            u"beginn"_s,
                            u"erstelltAm"_s,
                            u"geaendertAm"_s}));
    EXPECT_FALSE(t.kopie(e).contains("bezugId")) << "an unset optional field is left out";

    Dokument d;
    d.id = e.id;
    d.daten = cloud::mapAusJson(kopie);
    // the list's cloud form is the kind's own, beside the table's
    Eintrag erwartet = mitBezug;
    erwartet.nummern = {};
    EXPECT_EQ(t.ausKopie(d, berlin), erwartet);
}

// What fails the load and what does not: a row is refused where a time it cannot do without
// does not read, or where it has no id and the kind needs one; an optional time that does not
// read is just absent.
TEST(PersonalFelder, ZeilenOhnePflichtZeitOderIdScheitern)
{
    const Eintrag e = beispiel();
    struct Fall
    {
        const char *name;
        QString spalte;
        QVariant wert;
        bool idPflicht;
        std::optional<QString> fehler;
    };
    const Fall faelle[] = {
        {"Beginn fehlt",
         u"beginn_iso"_s,
         QVariant(),
         true,
         u"Eintrag e1 hat keine lesbare Zeit."_s},
        {"Änderung unlesbar",
         u"geaendert_iso"_s,
         u"gestern"_s,
         true,
         u"Eintrag e1 hat keine lesbare Zeit."_s},
        {"ohne Id", u"id"_s, QVariant(), true, u"Eintrag  hat keine lesbare Zeit."_s},
        {"ohne Id, wo keine nötig ist", u"id"_s, QVariant(), false, std::nullopt},
        {"Erledigt unlesbar", u"erledigt_iso"_s, u"bald"_s, true, std::nullopt},
    };
    for (const Fall &f : faelle) {
        const auto t = tabelle({.idPflicht = f.idPflicht});
        QVariantMap z = t.zeile(e);
        z.insert(f.spalte, f.wert);
        if (f.fehler) {
            try {
                (void)t.lies(z, berlin);
                ADD_FAILURE() << f.name << ": read";
            } catch (const Fehler &fehler) {
                EXPECT_EQ(fehler.meldung(), *f.fehler) << f.name;
            }
        } else {
            EXPECT_NO_THROW((void)t.lies(z, berlin)) << f.name;
        }
    }
    const auto ohneIdPflicht = tabelle({.idPflicht = false});
    QVariantMap z = ohneIdPflicht.zeile(e);
    z.insert(u"erledigt_iso"_s, u"bald"_s);
    EXPECT_FALSE(ohneIdPflicht.lies(z, berlin).erledigtAm);
}

// A time written without offset is a wall-clock time: of the zone the record names where the
// kind keeps one and this machine knows it, else of the store's zone.
TEST(PersonalFelder, EigeneZoneDesSatzes)
{
    const QTimeZone newYork("America/New_York");
    const auto mitZone = tabelle({.zoneSpalte = u"zeitzone"_s});
    const auto ohneZone = tabelle();
    QVariantMap z = ohneZone.zeile(beispiel());
    z.insert(u"beginn_iso"_s, u"2026-03-02T07:30:00"_s);
    const QDateTime wand(QDate(2026, 3, 2), QTime(7, 30), newYork);

    z.insert(u"zeitzone"_s, u"America/New_York"_s);
    EXPECT_EQ(mitZone.lies(z, berlin).beginn, wand);
    EXPECT_EQ(ohneZone.lies(z, berlin).beginn, QDateTime(wand.date(), wand.time(), berlin))
        << "a kind without a zone column reads in the store's zone";
    for (const QString &unbekannt : {u"Mars/Olympus"_s, u""_s}) {
        z.insert(u"zeitzone"_s, unbekannt);
        EXPECT_EQ(mitZone.lies(z, berlin).beginn, QDateTime(wand.date(), wand.time(), berlin))
            << unbekannt.toStdString();
    }
}

// The cloud's copy is taken only as the kind's rule allows, and only for its own document.
TEST(PersonalFelder, KopieNurNachDerRegelDerArt)
{
    const auto t = tabelle({.kopieGilt = [](const Eintrag &e) { return e.anzahl > 0; }});
    Eintrag e = beispiel();
    Dokument d;
    d.id = e.id;
    d.daten = cloud::mapAusJson(t.kopie(e));
    EXPECT_TRUE(t.ausKopie(d, berlin));

    e.anzahl = 0;
    d.daten = cloud::mapAusJson(t.kopie(e));
    EXPECT_FALSE(t.ausKopie(d, berlin)) << "the rule refuses it";

    d.daten = cloud::mapAusJson(t.kopie(beispiel()));
    d.id = u"anderes"_s;
    EXPECT_FALSE(t.ausKopie(d, berlin)) << "a copy naming another record is none";
}

} // namespace personalfeldertest
