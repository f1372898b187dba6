#include "hilfen/SchreibFehler.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/angebote/AngebotDefinition.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/ProtokollDokumente.h"
#include "provider/kunden/KundenDatenbank.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/kunden/KundenTestHilfen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

// One write refused by the file, in each way a file refuses it, must not leave an area's store
// broken: the store keeps what it showed, the next write of the same edits goes through, and a
// fresh start reads what was stored before and after.
namespace schreibfehlertest {

class SchreibFehler : public ::testing::TestWithParam<schreibfehler::Art>
{};

std::string fallName(const ::testing::TestParamInfo<schreibfehler::Art> &info)
{
    return schreibfehler::name(info.param);
}

INSTANTIATE_TEST_SUITE_P(Arten, SchreibFehler, ::testing::ValuesIn(schreibfehler::alle), fallName);

QString fehlerVon(QFuture<void> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

const BereichsNutzer nutzer {u"U1"_s, u"K1"_s, QString()};

struct KundenGeraet
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db =
        Datenbank::oeffne(tmp.filePath(kundendb::dateiName), kundendb::schema());
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    MerkenderBenachrichtiger benachrichtiger;
    KundenListeNotifier kunden {{*db,
                                 dokumente,
                                 uhr,
                                 benachrichtiger,
                                 [] { return nutzer; },
                                 [] { return std::nullopt; },
                                 [] { return std::optional<QString>(u"Anna"_s); },
                                 [](Modul, Recht) {}}};

    KundenGeraet() { kunden.ladeJetzt(); }

    KundeModel neu(const QString &nummer, const QString &firma, const QString &ort)
    {
        KundeModel k = KundeModel::neu(nummer, firma, uhr.jetzt());
        k.ort = ort;
        return k;
    }
    // as the next start reads the file
    QList<KundeModel> frischGelesen() const
    {
        return BereichsStore<KundeModel>::lade(KundenListeNotifier::art(), db->pfad(), nutzer)
            .liste;
    }
};

TEST_P(SchreibFehler, KundeBleibtSpeicherbar)
{
    KundenGeraet g;
    const KundeModel alpha = g.neu(u"K-1"_s, u"Alpha"_s, u"Stade"_s);
    const KundeModel beta = g.neu(u"K-2"_s, u"Beta"_s, u"Hamburg"_s);
    cloudtest::warte(g.kunden.kundeHinzufuegen(alpha));
    cloudtest::warte(g.kunden.kundeHinzufuegen(beta));
    const KundeModel alphaGespeichert = *g.kunden.kunde(alpha.id);
    const auto aendern = [](KundeModel &k) {
        k.ort = u"Stade"_s;
        k.notizen = schreibfehler::fuellText();
    };
    KundeModel gamma = g.neu(u"K-3"_s, u"Gamma"_s, u"Stade"_s);
    gamma.notizen = schreibfehler::fuellText();

    schreibfehler::Sperre sperre(GetParam(), *g.db, u"kunden"_s, u"ort"_s);
    g.dokumente.protokollLeeren();
    EXPECT_FALSE(fehlerVon(g.kunden.kundeAktualisieren(beta.id, aendern)).isEmpty());
    EXPECT_FALSE(fehlerVon(g.kunden.kundeHinzufuegen(gamma)).isEmpty());
    EXPECT_EQ(g.kunden.kunde(beta.id)->ort, u"Hamburg"_s);
    EXPECT_FALSE(g.kunden.kunde(gamma.id));
    // what was not stored leaves no trace: no change-log row, no cloud copy
    EXPECT_TRUE(g.kunden.aenderungenFuerKunde(beta.id).isEmpty());
    EXPECT_TRUE(g.dokumente.protokoll().isEmpty())
        << g.dokumente.protokoll().join(u'\n').toStdString();

    sperre.hebe();
    EXPECT_EQ(fehlerVon(g.kunden.kundeAktualisieren(beta.id, aendern)), QString());
    EXPECT_EQ(fehlerVon(g.kunden.kundeHinzufuegen(gamma)), QString());
    EXPECT_EQ(fehlerVon(g.kunden.kundeAktualisieren(
                  alpha.id, [](KundeModel &k) { k.webseite = u"alpha.de"_s; })),
              QString());

    const QList<KundeModel> gelesen = g.frischGelesen();
    ASSERT_EQ(gelesen.size(), 3);
    KundeModel alphaSoll = alphaGespeichert;
    alphaSoll.webseite = u"alpha.de"_s;
    alphaSoll.geaendertAm = g.kunden.kunde(alpha.id)->geaendertAm;
    EXPECT_EQ(gelesen[0], alphaSoll);
    EXPECT_EQ(gelesen[1].ort, u"Stade"_s);
    EXPECT_EQ(gelesen[1].notizen.size(), schreibfehler::fuellText().size());
    EXPECT_EQ(gelesen[2].id, gamma.id);
    QStringList felder;
    for (const KundeAenderungModel &a : g.kunden.aenderungenFuerKunde(beta.id))
        felder << a.feld;
    felder.sort();
    EXPECT_EQ(felder, (QStringList {u"Notizen"_s, u"Ort"_s}));
}

struct AngebotsGeraet
{
    QTemporaryDir tmp;
    std::unique_ptr<Datenbank> db = Datenbank::oeffne(tmp.filePath(angebot::definition().dateiName),
                                                      angebot::definition().bereich.schema);
    ProtokollDokumente dokumente;
    TestUhr uhr {QDateTime(QDate(2025, 7, 3), QTime(9, 0))};
    BereichsStore<AngebotModel> bereich {angebot::definition().bereich,
                                         {*db, dokumente, uhr, [] { return nutzer; }}};
    Nummernkreis nummern {{*db, dokumente, uhr, [] { return nutzer; }}};
    std::unique_ptr<BelegStore<AngebotModel, AngebotPosition>> belege =
        belegdefinition::store(angebot::definition(), bereich, nummern);

    AngebotsGeraet() { bereich.ladeJetzt(); }

    // numbered already, so that saving asks no counter
    AngebotModel neu(const QString &nummer, const QString &kommission)
    {
        AngebotModel a = AngebotModel::entwurf(false, false, uhr.jetzt());
        a.nummer = nummer;
        a.kommission = kommission;
        return a;
    }
    QString speichere(const AngebotModel &a)
    {
        try {
            (void)cloudtest::warte(belege->speichern(a));
        } catch (const Fehler &e) {
            return e.meldung();
        }
        return {};
    }
};

TEST_P(SchreibFehler, AngebotBleibtSpeicherbar)
{
    AngebotsGeraet g;
    const QString tabelle = angebot::definition().bereich.tabelle.tabelle;
    ASSERT_TRUE(g.db->spalten(tabelle).contains(u"kommission"_s));
    const AngebotModel erstes = g.neu(u"AN-2025-0000001"_s, u"Halle 1"_s);
    const AngebotModel zweites = g.neu(u"AN-2025-0000002"_s, u"Halle 2"_s);
    ASSERT_EQ(g.speichere(erstes), QString());
    ASSERT_EQ(g.speichere(zweites), QString());
    const AngebotModel erstesGespeichert = *g.bereich.finde(erstes.id);
    AngebotModel geaendert = *g.bereich.finde(zweites.id);
    geaendert.kommission = u"Halle 1"_s;
    geaendert.einleitungsText = schreibfehler::fuellText();
    AngebotModel drittes = g.neu(u"AN-2025-0000003"_s, u"Halle 1"_s);
    drittes.schlussText = schreibfehler::fuellText();

    schreibfehler::Sperre sperre(GetParam(), *g.db, tabelle, u"kommission"_s);
    EXPECT_FALSE(g.speichere(geaendert).isEmpty());
    EXPECT_FALSE(g.speichere(drittes).isEmpty());
    EXPECT_EQ(g.bereich.finde(zweites.id)->kommission, u"Halle 2"_s);
    EXPECT_FALSE(g.bereich.finde(drittes.id));

    sperre.hebe();
    EXPECT_EQ(g.speichere(geaendert), QString());
    EXPECT_EQ(g.speichere(drittes), QString());

    const QList<AngebotModel> gelesen =
        BereichsStore<AngebotModel>::lade(angebot::definition().bereich, g.db->pfad(), nutzer)
            .liste;
    ASSERT_EQ(gelesen.size(), 3);
    for (const AngebotModel &a : gelesen) {
        if (a.id == erstes.id)
            EXPECT_EQ(a, erstesGespeichert);
        else if (a.id == zweites.id)
            EXPECT_EQ(a.einleitungsText.size(), schreibfehler::fuellText().size());
        else
            EXPECT_EQ(a.nummer, u"AN-2025-0000003"_s);
    }
}

} // namespace schreibfehlertest
