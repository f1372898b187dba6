#include "../../FensterDruck.h"
#include "ReklamationUmgebung.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// the list of the page the router shows, with its tiles as the list draws them
struct ListenBlick
{
    QWidget *seite;
    QListView *liste;
    const BelegListenModell *kacheln;
};

ListenBlick blick(SeitenUmgebung &u, const QString &name)
{
    QWidget *seite = u.stapel->currentWidget();
    EXPECT_EQ(seite->objectName(), name + u"ListeSeite"_s);
    auto *liste = seite->findChild<QListView *>(name + u"Liste"_s);
    return {
        seite, liste, liste ? dynamic_cast<const BelegListenModell *>(liste->model()) : nullptr};
}

QStringList leerTexte(QWidget *seite, const QString &name)
{
    QStringList texte;
    if (QWidget *leer = seite->findChild<QWidget *>(name + u"Leer"_s))
        for (const QLabel *l : leer->findChildren<QLabel *>())
            if (l->isVisible())
                texte << l->text();
    return texte;
}

} // namespace

// The complaint list: a tile per complaint with its number, state, customer ("— ohne Kunde —"
// without one), lines, reason and references; the chips narrow it by state and say when none
// is left, the search finds the customer, and "Neue Reklamation" stands below the list. The
// return list likewise, with the supplier, the credit expected and the purchase order.
TEST(ReklamationSeiten, ListenKachelnFilterUndSuche)
{
    using namespace reklamationseitentest;
    SeitenUmgebung u;
    cloudtest::warte(u.kontext->anmeldung().registrieren(u"rl@licht.de"_s, u"geheim123"_s));
    cloudtest::warteBis([&] { return bereit(*u.kontext); });
    ReklamationListeNotifier &rek = u.kontext->reklamationen().reklamationen();
    ReklamationModel mit;
    mit.kundenname = u"Huber GmbH"_s;
    mit.bezugAuftragsnummer = u"AB-2026-0000007"_s;
    mit.hauptgrund = ReklamationGrund::falschlieferung;
    mit.positionen << ReklamationPosition::neu(u"Downlight"_s)
                   << ReklamationPosition::neu(u"Trafo"_s);
    const ReklamationModel a = cloudtest::warte(rek.erstellen(mit));
    const ReklamationModel b = cloudtest::warte(rek.erstellen(ReklamationModel {}));
    RetoureModel ret;
    ret.bezugBestellnummer = u"BE-2026-0000003"_s;
    RetourePosition p = RetourePosition::neu(u"Leuchte"_s);
    p.menge = 2;
    p.ekProEinheitInCent = 1250;
    ret.positionen << p;
    const RetoureModel r = cloudtest::warte(u.kontext->reklamationen().retouren().erstellen(ret));

    registriere(u);
    u.fenster.resize(1000, 1200);
    u.fenster.show();
    u.router->gehe(u"/reklamationen"_s);
    QApplication::processEvents();
    ListenBlick l = blick(u, u"reklamationen"_s);
    ASSERT_TRUE(l.liste && l.kacheln);
    ASSERT_EQ(l.liste->model()->rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const BelegListenModell::Kachel k = l.kacheln->kachel(i);
        EXPECT_EQ(k.status, u"Eingegangen"_s);
        if (k.nummer == a.nummer) {
            EXPECT_EQ(k.partner, u"Huber GmbH"_s);
            EXPECT_EQ(k.betrag, u"2 Pos."_s);
            EXPECT_EQ(k.angaben, (QStringList {u"Falschlieferung"_s, u"AB: AB-2026-0000007"_s}));
        } else {
            EXPECT_EQ(k.nummer, b.nummer);
            EXPECT_EQ(k.partner, u"— ohne Kunde —"_s);
            EXPECT_EQ(k.betrag, QString()) << "no lines, no count";
        }
    }
    auto *neu = l.seite->findChild<QPushButton *>(u"neueReklamation"_s);
    ASSERT_TRUE(neu);
    EXPECT_TRUE(neu->isVisible() && neu->isEnabled());

    fensterdruck::druecke(l.seite->findChild<QPushButton *>(u"filter_erledigt"_s));
    EXPECT_EQ(l.liste->model()->rowCount(), 0);
    EXPECT_TRUE(leerTexte(l.seite, u"reklamationen"_s)
                    .contains(u"Keine Reklamationen mit diesem Filter."_s));
    fensterdruck::druecke(l.seite->findChild<QPushButton *>(u"filter_eingegangen"_s));
    EXPECT_EQ(l.liste->model()->rowCount(), 2);
    fensterdruck::druecke(l.seite->findChild<QPushButton *>(u"filter_alle"_s));
    fensterdruck::tippe(l.seite->findChild<QLineEdit *>(u"reklamationenSuche"_s), u"huber"_s);
    ASSERT_EQ(l.liste->model()->rowCount(), 1);
    EXPECT_EQ(l.kacheln->kachel(0).nummer, a.nummer);

    u.router->gehe(u"/retouren"_s);
    QApplication::processEvents();
    l = blick(u, u"retouren"_s);
    ASSERT_TRUE(l.liste && l.kacheln);
    ASSERT_EQ(l.liste->model()->rowCount(), 1);
    const BelegListenModell::Kachel k = l.kacheln->kachel(0);
    EXPECT_EQ(k.nummer, r.nummer);
    EXPECT_EQ(k.status, u"Entwurf"_s);
    EXPECT_EQ(k.partner, u"— ohne Lieferant —"_s);
    EXPECT_EQ(k.betrag, u"1 Pos."_s);
    // 2 × 12,50 € at the purchase price
    EXPECT_EQ(k.betragZusatz, u"25,00 € erwartet"_s);
    EXPECT_EQ(k.angaben, QStringList {u"BE: BE-2026-0000003"_s});
    auto *neueRetoure = l.seite->findChild<QPushButton *>(u"neueRetoure"_s);
    ASSERT_TRUE(neueRetoure);
    EXPECT_TRUE(neueRetoure->isVisible() && neueRetoure->isEnabled());
    fensterdruck::druecke(l.seite->findChild<QPushButton *>(u"filter_versendet"_s));
    EXPECT_TRUE(leerTexte(l.seite, u"retouren"_s).contains(u"Keine Retouren mit diesem Filter."_s));
}

// The supplier of a new return is taken with one click on his row, as the sheet offers no button
// to confirm a marked row; whether the style activates a row on one click does not matter.
TEST(ReklamationSeiten, RetoureLieferantMitEinemKlick)
{
    QList<LieferantModel> lieferanten;
    for (const auto &[id, name] :
         {std::pair {u"l1"_s, u"Elektro Nord"_s}, std::pair {u"l2"_s, u"Elektro Süd"_s}}) {
        LieferantModel l;
        l.id = id;
        l.name = name;
        lieferanten << l;
    }
    RetoureLieferantDialog d(lieferanten, u"Lieferant für Retoure auswählen"_s);
    d.show();
    auto *liste = d.findChild<QListWidget *>(u"retoureLieferantListe"_s);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->count(), 2);
    fensterdruck::drueckeZeile(liste, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    ASSERT_TRUE(d.gewaehlt());
    EXPECT_EQ(d.gewaehlt()->id, u"l2"_s);
}
