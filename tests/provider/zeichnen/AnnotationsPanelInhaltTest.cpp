#include "provider/zeichnen/AnnotationsPanelInhalt.h"

#include "provider/zeichnen/AnnotationsOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <QObject>

#include <gtest/gtest.h>

namespace annotationspanelinhalttest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

const panel::Steuerung *apSteuerung(const QList<panel::PanelZeile> &zeilen, const QString &name)
{
    for (const auto &z : zeilen)
        for (const auto &s : z.kinder)
            if (s.name == name)
                return &s;
    return nullptr;
}

QStringList apTitel(const QList<panel::PanelZeile> &zeilen)
{
    QStringList t;
    for (const auto &z : zeilen)
        t.append(z.titel);
    return t;
}

struct ApLauf
{
    ZeichenUmgebung u;
    QObject kontext;
    QList<QPair<QString, QString>> dialoge;
    QList<panel::Eintrag> tabelle;

    ApLauf()
    {
        panel::AnnotationsDienste d;
        d.masszahlBearbeiten = [this](const QString &id, const QString &bisher) {
            dialoge.append({id, bisher});
        };
        tabelle = panel::annotationsEintraege(d);
    }

    std::optional<panel::Auswahl> inhalt() { return panel::waehle(tabelle, {u.z()}); }

    void tippe(const QString &name, bool plus = false)
    {
        const auto a = inhalt();
        ASSERT_TRUE(a);
        const panel::Steuerung *s = apSteuerung(a->zeilen, name);
        ASSERT_TRUE(s) << name.toStdString();
        fuehre(plus ? s->plus : s->tippen);
    }

    void fuehre(const panel::Absicht &absicht)
    {
        panel::fuehreAus(absicht, u.n, &kontext, {});
        u.abwarten();
    }
};

} // namespace

// A chain's chip measures first to last point; defaults are marked; a dimension gone elsewhere
// leaves the title with "0,00 m" and the delete button.
TEST(AnnotationsPanelInhalt, BemassungZeigtLaengeMarkierungUndVerschwundenes)
{
    ApLauf l;
    BemassungInstanz b = BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {3, 0}, 1);
    b.stuetzpunkteM = {{0, 0}, {3, 0}, {3, 4}};
    AnnotationsOperationen {l.u.n}.bemassungHinzufuegenUndZuruecksetzen(b);
    EXPECT_FALSE(l.inhalt());
    ObjektAuswahlOperationen {l.u.n}.elementAuswaehlen({ElementArt::bemassung, u"m"_s});

    auto a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, u"bemassung"_s);
    EXPECT_EQ(apTitel(a->zeilen),
              (QStringList {u"Objekt"_s, u"Lage"_s, u"Parameter"_s, u"Aktion"_s}));
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelBemassungLaenge"_s)->label, u"5,00 m"_s);
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelSchrift"_s)->wert, u"2,50 mm"_s);
    EXPECT_TRUE(apSteuerung(a->zeilen, u"panelSeiteRechts"_s)->aktiv);
    EXPECT_FALSE(apSteuerung(a->zeilen, u"panelSeiteLinks"_s)->aktiv);
    EXPECT_TRUE(apSteuerung(a->zeilen, u"panelEndeStrich"_s)->aktiv);
    EXPECT_FALSE(apSteuerung(a->zeilen, u"panelEndePunkt"_s)->aktiv);
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelMasszahl"_s)->label, u"Auto"_s);

    l.u.n.aendere([](ZeichenZustand &z) { z.bemassungenAktuell.clear(); });
    a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(apTitel(a->zeilen), (QStringList {u"Objekt"_s, u"Aktion"_s}));
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelBemassungLaenge"_s)->label, u"0,00 m"_s);
}

// Offset, side and the manual measure, which the drawing state alone would lose with the next
// load of the floor, reach the stored floor; the steppers stop at their limits.
TEST(AnnotationsPanelInhalt, BemassungsAenderungenErreichenDieEtage)
{
    ApLauf l;
    BemassungInstanz b = BemassungInstanz::zweiPunkte(u"m"_s, true, {0, 0}, {2, 0}, 1);
    b.offsetM = 1.9;
    AnnotationsOperationen {l.u.n}.bemassungHinzufuegenUndZuruecksetzen(b);
    ObjektAuswahlOperationen {l.u.n}.elementAuswaehlen({ElementArt::bemassung, u"m"_s});

    l.tippe(u"panelAbstand"_s, true);
    l.tippe(u"panelAbstand"_s, true);
    EXPECT_DOUBLE_EQ(l.u.z().bemassungenAktuell[0].offsetM, 2.0);
    l.tippe(u"panelSeiteLinks"_s);
    ASSERT_EQ(l.u.etage().bemassungen.size(), 1);
    EXPECT_DOUBLE_EQ(l.u.etage().bemassungen[0].offsetM, 2.0);
    EXPECT_EQ(l.u.etage().bemassungen[0].seite, MasskettenSeite::links);

    for (int i = 0; i < 20; ++i)
        l.tippe(u"panelSchrift"_s);
    EXPECT_DOUBLE_EQ(l.u.etage().bemassungen[0].textgroesseMm, 1.5);

    // the dialog opens with the stored text, its answer is written
    l.tippe(u"panelMasszahl"_s);
    ASSERT_EQ(l.dialoge.size(), 1);
    EXPECT_EQ(l.dialoge[0], (QPair<QString, QString> {u"m"_s, QString()}));
    l.fuehre(panel::masszahlSetzen(u"m"_s, panel::manuelleMasszahl(u"  ca. 2 m "_s)));
    EXPECT_EQ(l.u.etage().bemassungen[0].manuelleMasszahlen,
              (QMap<int, QString> {{0, u"ca. 2 m"_s}}));
    EXPECT_EQ(apSteuerung(l.inhalt()->zeilen, u"panelMasszahl"_s)->label, u"Manuell"_s);
    l.tippe(u"panelMasszahl"_s);
    EXPECT_EQ(l.dialoge.last().second, u"ca. 2 m"_s);
    // "OK" on blanks gives the measure back and leaves no empty map behind
    l.fuehre(panel::masszahlSetzen(u"m"_s, panel::manuelleMasszahl(u"   "_s)));
    EXPECT_FALSE(l.u.etage().bemassungen[0].manuelleMasszahlen);
    EXPECT_EQ(apSteuerung(l.inhalt()->zeilen, u"panelMasszahl"_s)->label, u"Auto"_s);

    l.tippe(u"panelBemassungLoeschen"_s);
    EXPECT_TRUE(l.u.z().bemassungenAktuell.isEmpty());
    EXPECT_TRUE(l.u.etage().bemassungen.isEmpty());
    EXPECT_FALSE(l.inhalt());
}

// Defaults are marked; the chevrons move x alone and the move is stored; stroke stops at its
// limits; a line gone elsewhere shows "– m".
TEST(AnnotationsPanelInhalt, PfeilLinieVerschiebenDickeFarbe)
{
    ApLauf l;
    AnnotationsOperationen {l.u.n}.pfeilLinieVorschauIstPfeilSetzen(false);
    AnnotationsOperationen {l.u.n}.pfeilLinieStartSetzen({1, 2});
    AnnotationsOperationen {l.u.n}.pfeilLinieEndSetzenUndHinzufuegen({4, 6});
    const QString id = l.u.z().pfeilLinienAktuell[0].id;
    l.u.n.aendere([](ZeichenZustand &z) { z.pfeilLinienAktuell[0].dickeMm = 1; });
    ObjektAuswahlOperationen {l.u.n}.elementAuswaehlen({ElementArt::pfeilLinie, id});

    auto a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, u"pfeilLinie"_s);
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelPfeilLinieLaenge"_s)->label, u"5,00 m"_s);
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelDicke"_s)->wert, u"1,0 mm"_s);
    EXPECT_TRUE(apSteuerung(a->zeilen, u"panelIstLinie"_s)->aktiv);
    EXPECT_FALSE(apSteuerung(a->zeilen, u"panelIstPfeil"_s)->aktiv);
    EXPECT_TRUE(apSteuerung(a->zeilen, u"panelLinienFarbe0"_s)->aktiv);
    EXPECT_FALSE(apSteuerung(a->zeilen, u"panelLinienFarbe1"_s)->aktiv);

    l.tippe(u"panelLinieLinks"_s);
    l.tippe(u"panelLinieLinks"_s);
    l.tippe(u"panelLinienFarbe2"_s);
    ASSERT_EQ(l.u.etage().pfeilLinien.size(), 1);
    const PfeilLinieInstanz &s = l.u.etage().pfeilLinien[0];
    EXPECT_NEAR(s.startM.x(), 0.8, 1e-9);
    EXPECT_NEAR(s.endM.x(), 3.8, 1e-9);
    EXPECT_EQ(s.startM.y(), 2);
    EXPECT_EQ(s.endM.y(), 6);
    EXPECT_EQ(s.farbeArgb, qint64(panel::linienFarben[2]));

    l.tippe(u"panelDicke"_s);
    l.tippe(u"panelDicke"_s);
    EXPECT_DOUBLE_EQ(l.u.etage().pfeilLinien[0].dickeMm, 0.5);
    for (int i = 0; i < 30; ++i)
        l.tippe(u"panelDicke"_s, true);
    EXPECT_DOUBLE_EQ(l.u.etage().pfeilLinien[0].dickeMm, 12.0);

    l.u.n.aendere([](ZeichenZustand &z) { z.pfeilLinienAktuell.clear(); });
    a = l.inhalt();
    ASSERT_TRUE(a);
    EXPECT_EQ(apTitel(a->zeilen), (QStringList {u"Objekt"_s, u"Aktion"_s}));
    EXPECT_EQ(apSteuerung(a->zeilen, u"panelPfeilLinieLaenge"_s)->label, u"– m"_s);
}

} // namespace annotationspanelinhalttest
