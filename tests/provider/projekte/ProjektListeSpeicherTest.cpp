#include "provider/projekte/ProjektListeSpeicher.h"

#include "hilfen/TestHilfen.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SpeicherUmgebung
{
    QTemporaryDir tmp;
    Einstellungen einstellungen {tmp.filePath(u"einstellungen.db"_s)};
    TestUhr uhr;

    [[nodiscard]] QStringList gespeicherteNamen(const QString &uid) const
    {
        QStringList namen;
        const auto text = einstellungen.text(projekte::projektListeKey(uid));
        for (const ProjektModel &p : projekte::lesen(text.value_or(u"[]"_s)).projekte)
            namen.append(p.name);
        return namen;
    }
    [[nodiscard]] QList<ProjektModel> liste(const QStringList &namen) const
    {
        QList<ProjektModel> l;
        for (const QString &name : namen)
            l.append(neuesProjekt(name, uhr.jetzt()));
        return l;
    }
};

} // namespace

// The application may end within 300 ms of an edit: the newest pending list is written then,
// and the timer of the gone store does not write again.
TEST(ProjektListeSpeicher, AusstehendesWirdBeimEndeGeschrieben)
{
    SpeicherUmgebung u;
    {
        ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
        speicher.nutzerSetzen(u"u1"_s);
        ASSERT_TRUE(speicher.laden().isEmpty());
        speicher.spaeterSpeichern(u.liste({u"A"_s}));
        speicher.spaeterSpeichern(u.liste({u"B"_s}));
        u.uhr.vorspulen(299);
        EXPECT_FALSE(u.einstellungen.enthaelt(projekte::projektListeKey(u"u1"_s)));
    }
    EXPECT_EQ(u.gespeicherteNamen(u"u1"_s), QStringList {u"B"_s});
    EXPECT_EQ(u.uhr.aktiveWecker(), 0);
}

// A save pending at a change of user goes to the user it was made for, with his unreadable
// entries, not the next user's.
TEST(ProjektListeSpeicher, NutzerwechselSchreibtMitDenUnlesbarenDesNutzers)
{
    SpeicherUmgebung u;
    const QString kaputtA = u"{\"id\":\"ka\",\"name\":\"Kaputt A\",\"erstelltAm\":17}"_s;
    const QString kaputtB = u"{\"id\":\"kb\",\"name\":\"Kaputt B\",\"erstelltAm\":17}"_s;
    u.einstellungen.setzeText(projekte::projektListeKey(u"a"_s), u"["_s + kaputtA + u"]"_s);
    u.einstellungen.setzeText(projekte::projektListeKey(u"b"_s), u"["_s + kaputtB + u"]"_s);

    ProjektListeSpeicher speicher(u.einstellungen, u.uhr);
    speicher.nutzerSetzen(u"a"_s);
    EXPECT_TRUE(speicher.laden().isEmpty());
    ASSERT_EQ(speicher.unlesbar().size(), 1);
    speicher.spaeterSpeichern(u.liste({u"Von A"_s}));

    speicher.nutzerSetzen(u"b"_s);
    EXPECT_TRUE(speicher.laden().isEmpty());
    ASSERT_EQ(speicher.unlesbar().size(), 1);
    EXPECT_EQ(speicher.unlesbar()[0].id, u"kb"_s);
    u.uhr.vorspulen(1000);

    const auto a = projekte::lesen(*u.einstellungen.text(projekte::projektListeKey(u"a"_s)));
    EXPECT_EQ(u.gespeicherteNamen(u"a"_s), QStringList {u"Von A"_s});
    ASSERT_EQ(a.unlesbar.size(), 1);
    EXPECT_EQ(a.unlesbar[0].id, u"ka"_s);
    EXPECT_EQ(*u.einstellungen.text(projekte::projektListeKey(u"b"_s)), u"["_s + kaputtB + u"]"_s);
}
