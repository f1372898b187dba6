#include "provider/lager/BestellAnbindung.h"

#include "kern/Fehler.h"
#include "models/belege/BestellungModel.h"
#include "models/lieferanten/GrosshandelZugangModel.h"
#include "models/lieferanten/LieferantModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bestellanbindungtest {

using namespace Qt::StringLiterals;

namespace {

class Zugaenge final : public GrosshandelZugaenge
{
public:
    QList<GrosshandelZugang> liste;
    QList<GrosshandelZugang> alle() const override { return liste; }
    std::optional<QString> speichere(const GrosshandelZugang &) override { return {}; }
    std::optional<QString> loesche(const QString &) override { return {}; }
    std::optional<QString> importErgebnisSpeichern(const QString &, qint64) override { return {}; }
    void passwortHolen(const QString &,
                       GrosshandelPasswort,
                       QObject *,
                       Geheimnisspeicher::Antwort) override
    {}
    void passwortSetzen(const QString &,
                        GrosshandelPasswort,
                        const std::optional<QString> &,
                        QObject *,
                        Geheimnisspeicher::Erledigt) override
    {}
};

} // namespace

// A purchase order goes out by the channels its supplier's access switches on: without an
// access none is offered, with UGL on the order file lands in the documents folder under the
// order's number, and the EDIFACT message names the order in a file name that stays in its
// folder.
TEST(BestellAnbindung, KanaeleUglDateiUndOrders)
{
    QTemporaryDir ordner;
    Zugaenge zugaenge;
    TestUhr uhr;
    BestellAnbindung anbindung(zugaenge, ordner.path(), uhr);
    LieferantModel lieferant;
    lieferant.id = u"L1"_s;
    lieferant.name = u"Elektro Nord"_s;
    lieferant.kundennummer = u"K-4711"_s;
    EXPECT_FALSE(anbindung.kanaele(lieferant));

    GrosshandelZugang z;
    z.id = u"Z1"_s;
    z.anzeigename = u"Elektro Nord"_s;
    z.uglAktiv = true;
    zugaenge.liste << z;
    lieferant.grosshandelZugangId = u"Z1"_s;
    const auto k = anbindung.kanaele(lieferant);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->zugang.ugl);
    EXPECT_FALSE(k->zugang.oci);

    BestellungModel b = BestellungModel::entwurf(u"L1"_s, u"Elektro Nord"_s, uhr.jetzt());
    b.nummer = u"BE-2027-0000001"_s;
    BestellPositionModel p;
    p.id = u"p1"_s;
    p.positionsNummer = 10;
    p.bezeichnung = u"NYM-J 3x1,5 Ring 100 m"_s;
    p.menge = 3;
    p.ekProEinheitInCent = 4500;
    b.positionen << p;
    NutzerprofilModel profil;
    profil.firma = u"Elektro Kramer GmbH"_s;
    const QString pfad = cloudtest::warte(anbindung.uglSchreiben(b, lieferant, profil));
    EXPECT_TRUE(pfad.startsWith(ordner.path() + u"/bestellungen-ugl/"_s)) << pfad.toStdString();
    EXPECT_TRUE(pfad.endsWith(u"Bestellung_BE-2027-0000001.UGL"_s)) << pfad.toStdString();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // the order record (type 07) carries the number in its ten places: its end, where the
    // numbers of one year differ
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("A 07") && inhalt.contains("27-0000001")) << inhalt.constData();

    const BestellEdifact::Orders o = anbindung.orders(b, lieferant, profil);
    EXPECT_EQ(o.dateiname, u"ORDERS_BE-2027-0000001.EDI"_s);
    EXPECT_TRUE(o.text.contains(u"UNH+"_s) && o.text.contains(u"ORDERS"_s));
    EXPECT_TRUE(o.text.contains(u"BE-2027-0000001"_s));
}

} // namespace bestellanbindungtest
