#include "oberflaeche/seiten/belege/DatanormSuche.h"

#include "../../FensterDruck.h"
#include "hilfen/TestHilfen.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/artikel/DatanormQuelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datanormsuchetest {

// The articles it holds, found by a search for their number; the searches asked are kept.
struct Katalog final : DatanormQuelle
{
    QList<DatanormArtikel> artikel;
    mutable QList<std::pair<QString, int>> anfragen;

    QFuture<QList<DatanormArtikel>> sucheArtikel(const QString &text, int grenze) const override
    {
        anfragen.append({text, grenze});
        QList<DatanormArtikel> treffer;
        for (const DatanormArtikel &a : artikel)
            if (text.isEmpty() || a.artikelNummer.contains(text))
                treffer << a;
        return QtFuture::makeReadyFuture(treffer);
    }
    QFuture<AppArtikel> eigenerArtikel(const DatanormArtikel &) override
    {
        return QtFuture::makeReadyFuture(AppArtikel {});
    }
};

struct Fall
{
    DatanormSucheArt art;
    QString titel;
    QString hinweis;
    // the search run on opening with an empty field; none: nothing is searched yet
    std::optional<int> ersteGrenze;
    QString leerOhneText;
    QString leerMitText;
    QString zeile;
};

} // namespace datanormsuchetest

// The quote page and the site-material entry pick as their pages ask: their title and hint,
// a first search on opening with the empty text and their limit, their empty texts (the quote
// page's with the trimmed word and a full stop, the site material's with the field as typed)
// and their rows; the document lines keep their own form.
TEST(DatanormSuche, FormenJeSeite)
{
    using namespace datanormsuchetest;
    DatanormArtikel a;
    a.artikelNummer = u"4711"_s;
    a.kurztext1 = u"NYM-J 3x1,5"_s;
    a.kurztext2 = u"Ring 100 m"_s;
    a.ean = u"4006381333931"_s;
    a.mengenEinheit = u"M"_s;
    a.listenpreisInCent = 8900;
    a.preisEinheit = 100;
    const Fall faelle[] = {
        {DatanormSucheArt::angebot,
         u"DATANORM-Artikel suchen"_s,
         u"Artikelnummer, Bezeichnung, EAN …"_s,
         200,
         u"Tippe zum Suchen oder lasse das Feld leer für eine Übersicht."_s,
         u"Keine Treffer für „0815\"."_s,
         u"NYM-J 3x1,5 – Ring 100 m  ·  Art.-Nr. 4711  ·  EAN 4006381333931  ·  0,89 € je 100 "
         "Stück"_s},
        {DatanormSucheArt::baustelle,
         u"Artikel auswählen"_s,
         u"Suche: Bezeichnung, Artikelnummer, EAN …"_s,
         100,
         u"Noch keine Artikel im Katalog. Erst DATANORM-Datei in den Einstellungen importieren."_s,
         u"Keine Treffer für „ 0815 \""_s,
         u"NYM-J 3x1,5 Ring 100 m  ·  4711  ·  ME: M"_s},
        {DatanormSucheArt::beleg,
         u"Artikel aus DATANORM"_s,
         u"Artikelnr., Bezeichnung, EAN suchen …"_s,
         std::nullopt,
         {},
         u"Keine Treffer."_s,
         u"4711  ·  NYM-J 3x1,5 – Ring 100 m  ·  0,89 €"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        Katalog leer;
        DatanormSuche ohne(leer, QString(), nullptr, f.art);
        EXPECT_EQ(ohne.windowTitle(), f.titel);
        auto *feld = ohne.findChild<QLineEdit *>(u"datanormFeld"_s);
        EXPECT_EQ(feld->placeholderText(), f.hinweis);
        auto *stand = ohne.findChild<QLabel *>(u"datanormStand"_s);
        if (f.ersteGrenze) {
            ASSERT_EQ(leer.anfragen.size(), 1);
            EXPECT_EQ(leer.anfragen[0], (std::pair {QString(), *f.ersteGrenze}));
            cloudtest::warteBis([&] { return stand->text() == f.leerOhneText; });
            EXPECT_EQ(stand->text(), f.leerOhneText);
        } else {
            EXPECT_TRUE(leer.anfragen.isEmpty());
        }
        ohne.show();
        fensterdruck::tippe(feld, u" 0815 "_s);
        fensterdruck::taste(feld, Qt::Key_Return);
        cloudtest::warteBis([&] { return stand->text() == f.leerMitText; });
        EXPECT_EQ(stand->text(), f.leerMitText);

        Katalog eins;
        eins.artikel = {a};
        DatanormSuche mit(eins, u"4711"_s, nullptr, f.art);
        auto *liste = mit.findChild<QListWidget *>(u"datanormTreffer"_s);
        cloudtest::warteBis([&] { return liste->count() == 1; });
        EXPECT_EQ(liste->item(0)->text(), f.zeile);
        EXPECT_EQ(mit.findChild<QLabel *>(u"datanormStand"_s)->text(), u"1 Treffer"_s);
    }
}
