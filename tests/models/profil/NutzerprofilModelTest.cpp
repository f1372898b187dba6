#include "models/profil/NutzerprofilModel.h"

#include "hilfen/TestHilfen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Werte = QMap<QString, std::optional<QString>>;

TEST(NutzerprofilModel, NurDerNameGibtLauterStandardwerte)
{
    const NutzerprofilModel p = nutzerprofil::fromPrefsMap({{u"profil_name"_s, u"Anna Licht"_s}});
    EXPECT_EQ(p.name, u"Anna Licht"_s);
    EXPECT_EQ(p.firma, QString());
    EXPECT_EQ(p.themeMode, ThemeMode::dark);
    EXPECT_TRUE(p.onboardingAbgeschlossen);
    EXPECT_EQ(p.berechnungsMethode, BerechnungsMethode::radiosity);
    EXPECT_EQ(p.dreiDQualitaet, DreiDQualitaet::normal);
    EXPECT_EQ(p.rolle, NutzerRolle::sonstiges);
    EXPECT_TRUE(p.angeboteBruttoStandard);
    EXPECT_TRUE(p.stundenAlsPositionen);
    EXPECT_EQ((QList<double> {p.aufschlagLeuchten,
                              p.aufschlagElektro,
                              p.aufschlagKabel,
                              p.aufschlagSteuerung,
                              p.aufschlagMontage}),
              (QList<double> {25, 25, 15, 25, 0}));
    EXPECT_EQ(
        (QList<double> {p.stundensatzMontage, p.stundensatzProgrammierung, p.stundensatzPlanung}),
        (QList<double> {65, 85, 75}));
    EXPECT_EQ((QList<qint64> {p.datevForderungenKonto,
                              p.datevErloesKonto19,
                              p.datevErloesKontoSteuerfrei,
                              p.datevErloesKontoReverseCharge,
                              p.datevMahngebuehrKonto}),
              (QList<qint64> {1400, 8400, 8200, 8336, 2710}));
    EXPECT_EQ((QList<qint64> {p.mahnstufe1NachTagen, p.mahnstufe2NachTagen, p.mahnstufe3NachTagen}),
              (QList<qint64> {14, 30, 45}));
    EXPECT_EQ(p.urlaubsanspruchDefault, 24);
    EXPECT_EQ(p.resturlaubsVerfallDefault, u"verfaellt_31_03"_s);
    EXPECT_EQ(p.resturlaubsVerfallTageDefault, 90);
    EXPECT_EQ(p.verpflegungsmehraufwandKlein, 14);
    EXPECT_EQ(p.verpflegungsmehraufwandGross, 28);
    EXPECT_EQ(p.kmPauschaleReise, 0.3);
    EXPECT_EQ(p.kmPauschaleReiseErhoeht, 0.38);
    EXPECT_EQ(p.arbeitsstundenProTag, 8);
    EXPECT_FALSE(p.qualifikation);
    EXPECT_FALSE(p.unsereFreistellungsBescheinigungBis);
}

// Damaged or foreign stored texts fall back to their defaults; none of them stops the reading.
TEST(NutzerprofilModel, PraeferenzLeserFaelltZurueck)
{
    struct Fall
    {
        QString schluessel;
        QString text;
        std::function<bool(const NutzerprofilModel &)> pruefe;
    };
    const QList<Fall> faelle = {
        {u"profil_onboarding"_s, u"FALSE"_s, [](auto &p) { return p.onboardingAbgeschlossen; }},
        {u"profil_onboarding"_s, u"false"_s, [](auto &p) { return !p.onboardingAbgeschlossen; }},
        {u"profil_theme_mode"_s,
         u"Dark Mode"_s,
         [](auto &p) { return p.themeMode == ThemeMode::dark; }},
        {u"profil_theme_mode"_s,
         u"light"_s,
         [](auto &p) { return p.themeMode == ThemeMode::light; }},
        {u"profil_berechnungs_methode"_s,
         u"ueberschlag"_s,
         [](auto &p) { return p.berechnungsMethode == BerechnungsMethode::radiosity; }},
        {u"profil_berechnungs_methode"_s,
         u"raytracing"_s,
         [](auto &p) { return p.berechnungsMethode == BerechnungsMethode::raytracing; }},
        {u"profil_angebote_brutto"_s, u"ja"_s, [](auto &p) { return !p.angeboteBruttoStandard; }},
        {u"profil_aufschlag_kabel"_s, u"15,5"_s, [](auto &p) { return p.aufschlagKabel == 15; }},
        {u"profil_aufschlag_kabel"_s,
         u" 15.5 "_s,
         [](auto &p) { return p.aufschlagKabel == 15.5; }},
        {u"profil_aufschlag_kabel"_s, u"nan"_s, [](auto &p) { return p.aufschlagKabel == 15; }},
        {u"profil_datev_forderungen_konto"_s,
         u"14OO"_s,
         [](auto &p) { return p.datevForderungenKonto == 1400; }},
        {u"profil_datev_forderungen_konto"_s,
         u"1410.5"_s,
         [](auto &p) { return p.datevForderungenKonto == 1400; }},
        {u"profil_rolle"_s,
         u"Monteur"_s,
         [](auto &p) { return p.rolle == NutzerRolle::sonstiges; }},
        {u"profil_rolle"_s, u"monteur"_s, [](auto &p) { return p.rolle == NutzerRolle::monteur; }},
        {u"profil_qualifikation"_s,
         u"Obermeister"_s,
         [](auto &p) { return p.qualifikation == Qualifikation::sonstige; }},
        {u"profil_drei_d_qualitaet"_s,
         u"ultra"_s,
         [](auto &p) { return p.dreiDQualitaet == DreiDQualitaet::normal; }},
        {u"profil_fb_bis"_s, u""_s, [](auto &p) { return !p.unsereFreistellungsBescheinigungBis; }},
        {u"profil_fb_bis"_s,
         u"31.12.2026"_s,
         [](auto &p) { return !p.unsereFreistellungsBescheinigungBis; }},
        {u"profil_fb_bis"_s,
         u"2026-12-31T00:00:00.000Z"_s,
         [](auto &p) {
             return p.unsereFreistellungsBescheinigungBis
                 && p.unsereFreistellungsBescheinigungBis->date() == QDate(2026, 12, 31);
         }},
        {u"profil_zuschlaege"_s,
         uR"([{"id":"z1","bezeichnung":"Nacht","prozentsatz":25},3])"_s,
         [](auto &p) { return p.zuschlaege.isEmpty(); }},
        {u"profil_zuschlaege"_s, u"[{"_s, [](auto &p) { return p.zuschlaege.isEmpty(); }},
        {u"profil_schaltschrank_artikel_mapping"_s,
         uR"({"fi":"A1","ls":12})"_s,
         [](auto &p) {
             return p.schaltschrankArtikelMapping
                 == QMap<QString, QString> {{u"fi"_s, u"A1"_s}, {u"ls"_s, u"12"_s}};
         }},
        {u"profil_schaltschrank_artikel_mapping"_s,
         u"[1,2]"_s,
         [](auto &p) { return p.schaltschrankArtikelMapping.isEmpty(); }},
    };
    for (const Fall &f : faelle) {
        const NutzerprofilModel p = nutzerprofil::fromPrefsMap({{f.schluessel, f.text}});
        EXPECT_TRUE(f.pruefe(p)) << f.schluessel.toStdString() << " = " << f.text.toStdString();
    }
}

namespace {

NutzerprofilModel vollesProfil()
{
    NutzerprofilModel p;
    p.name = u"Anna Licht"_s;
    p.firma = u"Licht GmbH"_s;
    p.logoPfad = u"/tmp/logo.png"_s;
    p.logoStorageUrl = u"https://speicher/logo.png"_s;
    p.stimmSnippetPfad = u"/tmp/stimme.m4a"_s;
    p.themeMode = ThemeMode::light;
    p.onboardingAbgeschlossen = false;
    p.berechnungsMethode = BerechnungsMethode::raytracing;
    p.dreiDQualitaet = DreiDQualitaet::hoch;
    p.rolle = NutzerRolle::monteur;
    p.aufschlagKabel = 15.5;
    p.kmPauschaleReiseErhoeht = 0.38;
    p.zuschlaege = {json::Json {{"id", "z1"}, {"bezeichnung", "Nacht"}, {"prozentsatz", 25.0}}};
    p.schaltschrankArtikelMapping = {{u"fi"_s, u"A1"_s}};
    p.unsereFreistellungsBescheinigungBis =
        QDateTime(QDate(2026, 12, 31), QTime(0, 0), QTimeZone::utc());
    p.qualifikation = Qualifikation::geselle;
    p.stundensatzId = u"S1"_s;
    p.firmenLizenzSchluessel = u"K1"_s;
    p.datevForderungenKonto = 1410;
    p.orsApiKey = u"geheim"_s;
    return p;
}

} // namespace

TEST(NutzerprofilModel, BeideFormenGebenDasProfilZurueck)
{
    const NutzerprofilModel p = vollesProfil();
    const QMap<QString, QString> form = nutzerprofil::toPrefsMap(p);
    EXPECT_EQ(form.value(u"profil_aufschlag_leuchten"_s), u"25.0"_s);
    EXPECT_EQ(form.value(u"profil_km_pauschale_reise_erhoeht"_s), u"0.38"_s);
    EXPECT_EQ(form.value(u"profil_fb_bis"_s), u"2026-12-31T00:00:00.000Z"_s);
    EXPECT_FALSE(form.contains(u"profil_ors_api_key"_s));
    Werte werte;
    for (auto it = form.begin(); it != form.end(); ++it)
        werte.insert(it.key(), it.value());
    NutzerprofilModel erwartet = p;
    erwartet.orsApiKey.clear();
    EXPECT_EQ(nutzerprofil::fromPrefsMap(werte), erwartet);

    const json::Json j = nutzerprofil::toJson(p);
    EXPECT_EQ(j.begin().key(), "name");
    EXPECT_FALSE(j.contains("themeMode"));
    EXPECT_FALSE(j.contains("stimmSnippetPfad"));
    EXPECT_FALSE(j.contains("orsApiKey"));
    EXPECT_EQ(j.at("unsereFreistellungsBescheinigungBis"), "2026-12-31T00:00:00.000Z");
    NutzerprofilModel ausJson = p;
    ausJson.logoPfad.reset();
    ausJson.stimmSnippetPfad.reset();
    ausJson.themeMode = ThemeMode::dark;
    ausJson.onboardingAbgeschlossen = true;
    ausJson.dreiDQualitaet = DreiDQualitaet::normal;
    ausJson.orsApiKey.clear();
    EXPECT_EQ(nutzerprofil::fromJson(j), ausJson);
}

TEST(NutzerprofilModel, LeereListenWerdenNichtGeschrieben)
{
    NutzerprofilModel p;
    const auto form = nutzerprofil::toPrefsMap(p);
    EXPECT_FALSE(form.contains(u"profil_zuschlaege"_s));
    EXPECT_FALSE(form.contains(u"profil_schaltschrank_artikel_mapping"_s));
    EXPECT_FALSE(form.contains(u"profil_qualifikation"_s));
    const json::Json j = nutzerprofil::toJson(p);
    EXPECT_FALSE(j.contains("zuschlaege"));
    EXPECT_FALSE(j.contains("logoStorageUrl"));
}

TEST(NutzerprofilModel, LetzteZuordnungEntferntUeberschreibtDieWolke)
{
    // the cloud merges keys: an omitted map would bring the removed mapping back
    NutzerprofilModel p;
    p.schaltschrankArtikelMapping = {{u"fi4pol"_s, u"A1"_s}};
    p.schaltschrankArtikelMapping.clear();
    const json::Json j = nutzerprofil::toJson(p);
    ASSERT_TRUE(j.contains("schaltschrankArtikelMapping"));
    EXPECT_TRUE(j.at("schaltschrankArtikelMapping").empty());
    EXPECT_TRUE(nutzerprofil::fromJson(j).schaltschrankArtikelMapping.isEmpty());
}

TEST(NutzerprofilModel, JsonLeserIstStrengBeiDenArten)
{
    EXPECT_THROW((void)nutzerprofil::fromJson({{"name", "A"}, {"datevForderungenKonto", 1400.5}}),
                 json::LeseFehler);
    EXPECT_THROW((void)nutzerprofil::fromJson({{"name", "A"}, {"aufschlagLeuchten", "30"}}),
                 json::LeseFehler);
    EXPECT_THROW((void)nutzerprofil::fromJson({{"rolle", 3}}), json::LeseFehler);
    const NutzerprofilModel p =
        nutzerprofil::fromJson({{"aufschlagLeuchten", 30},
                                {"rolle", "chef"},
                                {"qualifikation", "meister"},
                                {"logoPfad", "/fremd/logo.png"},
                                {"telefon", nullptr},
                                {"unsereFreistellungsBescheinigungBis", "bald"}});
    EXPECT_EQ(p.aufschlagLeuchten, 30.0);
    EXPECT_EQ(p.rolle, NutzerRolle::sonstiges);
    EXPECT_EQ(p.qualifikation, Qualifikation::meister);
    EXPECT_FALSE(p.logoPfad);
    EXPECT_EQ(p.telefon, QString());
    EXPECT_FALSE(p.unsereFreistellungsBescheinigungBis);
}

TEST(NutzerprofilModel, QualifikationVonString)
{
    EXPECT_EQ(qualifikationVonString(u"helfer"_s), Qualifikation::helfer);
    EXPECT_EQ(qualifikationVonString(u"Meister"_s), Qualifikation::sonstige);
    EXPECT_EQ(qualifikationVonString({}), Qualifikation::sonstige);
}
