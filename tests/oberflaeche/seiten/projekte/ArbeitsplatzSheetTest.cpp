#include "oberflaeche/seiten/projekte/ArbeitsplatzSheet.h"

#include "../../FensterDruck.h"
#include "logik/normen/DinNormenDaten.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/projekte/ZonenSheet.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString text(const QWidget &w, const QString &name)
{
    const auto *l = w.findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

bool sichtbar(const QWidget &w, const QString &name)
{
    const auto *k = w.findChild<QWidget *>(name);
    return k && k->isVisibleTo(&w);
}

NormAufgabe
aufgabe(const QString &name, qint64 em, double ebene, NormSystem system, bool empfehlung)
{
    NormAufgabe a;
    a.bezeichnung = name;
    a.emSoll = em;
    a.emUmgebung = em / 2;
    a.emHintergrund = em / 5;
    a.ugrMax = 22;
    a.uoMin = 0.4;
    a.nutzebeneM = ebene;
    a.system = system;
    a.istEmpfehlung = empfehlung;
    return a;
}

// A small table without the desk task: a DIN task, an ASR task and a recommendation that carries
// the ASR system.
struct KleineTabelle
{
    KleineTabelle()
    {
        NormBereich b;
        b.id = u"werk"_s;
        b.bezeichnung = u"Werkstatt"_s;
        b.aufgaben = {aufgabe(u"Montage grob"_s, 300, 0.85, NormSystem::din, false),
                      aufgabe(u"Lager"_s, 100, 0.0, NormSystem::asr, false),
                      aufgabe(u"Hobbyraum"_s, 200, 0.80, NormSystem::asr, true)};
        DinNormenDaten::cloudDatenSetzen({b});
    }
    ~KleineTabelle() { DinNormenDaten::cloudDatenSetzen({}); }
};

void fotos(QWidget &w, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    w.show();
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        w.grab().save(QDir(ordner).filePath(name + (dunkel ? u"_dunkel.png"_s : u"_hell.png"_s)));
    }
}

} // namespace

// With the built-in table the desk task is chosen at once with its targets and its height, and
// placing answers the trimmed name, the task and the height chosen last.
TEST(ArbeitsplatzSheet, VorwahlUndPlatzieren)
{
    std::optional<std::optional<ArbeitsplatzConfig>> antwort;
    ArbeitsplatzSheet s([&](std::optional<ArbeitsplatzConfig> c) { antwort = c; });
    ASSERT_TRUE(s.auswahl());
    EXPECT_EQ(s.auswahl()->aufgabe.bezeichnung, u"Schreiben, Lesen, Datenverarbeitung"_s);
    EXPECT_EQ(text(s, u"arbeitsplatzTaetigkeitText"_s),
              s.auswahl()->bereich.bezeichnung + u" – Schreiben, Lesen, Datenverarbeitung"_s);
    EXPECT_EQ(text(s, u"arbeitsplatzNormWert0"_s), u"500 lx"_s);
    EXPECT_EQ(text(s, u"arbeitsplatzNormWert1"_s), u"19"_s);
    EXPECT_EQ(text(s, u"arbeitsplatzNormWert2"_s), u"0,60"_s);
    EXPECT_EQ(text(s, u"arbeitsplatzZone1"_s), u"Em ≥ 300 lx"_s);
    EXPECT_DOUBLE_EQ(s.messhoehe()->hoeheM(), 0.75);
    EXPECT_EQ(s.messhoehe()->markiert(), std::optional(1));
    EXPECT_TRUE(s.findChild<QPushButton *>(u"arbeitsplatzPlatzieren"_s)->isEnabled());
    fotos(s, u"arbeitsplatz_sheet"_s);

    s.findChild<FormularTextfeld *>(u"arbeitsplatzName"_s)->setzeText(u"  Platz 1 "_s);
    fensterdruck::druecke(s.findChild<QPushButton *>(u"messhoehe_85"_s));
    fensterdruck::druecke(s.findChild<QPushButton *>(u"arbeitsplatzPlatzieren"_s));
    ASSERT_TRUE(antwort && *antwort);
    EXPECT_EQ((*antwort)->bezeichnung, u"Platz 1"_s);
    EXPECT_DOUBLE_EQ((*antwort)->nutzebeneM, 0.85);
    EXPECT_EQ((*antwort)->norm.aufgabe.bezeichnung, u"Schreiben, Lesen, Datenverarbeitung"_s);
}

// Without the desk task the sheet starts empty and cannot place; the dialog's filter counts a
// recommendation as such whatever its own system; cancelling keeps the choice, picking one
// brings its height over a tile tapped before; closing the sheet answers none.
TEST(ArbeitsplatzSheet, OhneVorwahlFilterUndAbbrechen)
{
    KleineTabelle tabelle;
    std::optional<std::optional<ArbeitsplatzConfig>> antwort;
    auto *s = new ArbeitsplatzSheet([&](std::optional<ArbeitsplatzConfig> c) { antwort = c; });
    s->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_FALSE(s->auswahl());
    EXPECT_TRUE(sichtbar(*s, u"arbeitsplatzTaetigkeitLeer"_s));
    EXPECT_FALSE(sichtbar(*s, u"arbeitsplatzNormWerte"_s));
    EXPECT_EQ(text(*s, u"arbeitsplatzZone0"_s), u"Em ≥ 500 lx"_s);
    EXPECT_EQ(text(*s, u"arbeitsplatzZone1"_s), u"Em ≥ 300 lx"_s);
    EXPECT_EQ(text(*s, u"arbeitsplatzZone2"_s), u"Em ≥ 100 lx"_s);
    EXPECT_DOUBLE_EQ(s->messhoehe()->hoeheM(), 0.75);
    EXPECT_FALSE(s->findChild<QPushButton *>(u"arbeitsplatzPlatzieren"_s)->isEnabled());

    NormAuswahlDialog *d = s->taetigkeitWaehlen();
    const auto namen = [d] {
        QStringList n;
        for (const NormEintrag &e : d->treffer())
            n << e.aufgabe.bezeichnung;
        return n;
    };
    EXPECT_EQ(namen(), (QStringList {u"Montage grob"_s, u"Lager"_s, u"Hobbyraum"_s}));
    d->filterSetzen(NormSystem::empfehlung);
    EXPECT_EQ(namen(), QStringList {u"Hobbyraum"_s});
    EXPECT_TRUE(d->findChild<QPushButton *>(u"normChip3"_s)->isChecked());
    d->filterSetzen(NormSystem::asr);
    EXPECT_EQ(namen(), QStringList {u"Lager"_s});
    fensterdruck::druecke(d->findChild<QPushButton *>(u"normChip0"_s));
    d->suchtextSetzen(u"   "_s);
    EXPECT_EQ(namen().size(), 3);
    d->suchtextSetzen(u"MONTAGE"_s);
    EXPECT_EQ(namen(), QStringList {u"Montage grob"_s});
    d->reject();

    EXPECT_FALSE(s->auswahl());
    fensterdruck::druecke(s->findChild<QPushButton *>(u"messhoehe_0"_s));
    d = s->taetigkeitWaehlen();
    d->filterSetzen(NormSystem::empfehlung);
    fotos(*d, u"norm_auswahl"_s);
    d->waehlen(0);
    ASSERT_TRUE(s->auswahl());
    EXPECT_EQ(s->auswahl()->aufgabe.bezeichnung, u"Hobbyraum"_s);
    EXPECT_DOUBLE_EQ(s->messhoehe()->hoeheM(), 0.80);
    EXPECT_EQ(s->messhoehe()->markiert(), std::nullopt);
    EXPECT_EQ(text(*s, u"arbeitsplatzTaetigkeitText"_s), u"Werkstatt – Hobbyraum"_s);
    EXPECT_EQ(text(*s, u"arbeitsplatzZone2"_s), u"Em ≥ 40 lx"_s);
    EXPECT_TRUE(s->findChild<QPushButton *>(u"arbeitsplatzPlatzieren"_s)->isEnabled());

    s->reject();
    ASSERT_TRUE(antwort);
    EXPECT_FALSE(*antwort);
}
