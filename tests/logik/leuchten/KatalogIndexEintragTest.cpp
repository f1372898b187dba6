/*
 * Checks how catalogue entries for luminaires are read from JSON, named, enriched, filtered and
 * turned into library luminaires. Index entries and community documents go through separate
 * readers into the same entry type, whose path gives the cache id and whose file name gives the
 * display name. The base article number taken from the file name then links an entry to the extra
 * indexes for UGR and service life, while 3D models are linked by path. The rule tests use fixed
 * times and objects built in memory, so no test depends on the clock or on another test.
 */
#include "logik/leuchten/KatalogIndexEintrag.h"

#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "kern/json/Schema.h"
#include "logik/leuchten/KatalogRegeln.h"
#include "models/leuchte/LeuchteModel.h"

#include <gtest/gtest.h>

namespace katalogindexeintragtest {

using namespace Qt::StringLiterals;

namespace {

// Gives an entry that reads without error, so a test states only what it changes. Keys in mehr are
// written after the base values and therefore win: {"cctK", 4000} adds a key, while
// {"downloadUrl", 5} replaces the good address with a number.
json::Json katalogTestEintrag(json::Json mehr = json::Json::object())
{
    json::Json e = {{"pfad", "leuchten_katalog/ldt/PANEL_4000K_QV.ldt"},
                    {"dateiname", "PANEL_4000K_QV.ldt"},
                    {"downloadUrl", "https://example.invalid/panel"}};
    for (const auto &[k, v] : mehr.items())
        e[k] = v;
    return e;
}

// Local time in January 2026, where the 11th and the 18th are Sundays and the 17th is a Saturday.
// The week tests rely on these weekdays, so changing the month or year here would break their
// expectations.
QDateTime katalogTestZeit(int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(2026, 1, tag), QTime(stunde, minute));
}

} // namespace

// The index's own names: tunable white is DALI without one colour temperature, only
// "rettungszeichen" makes an exit sign, names are matched exactly.
TEST(KatalogIndexEintrag, IndexEintragLesen)
{
    // The 4000 K given here is dropped on purpose: a tunable white entry has no single colour
    // temperature, so cctK must come back empty although the JSON carries a valid number. The flux
    // next to it is kept, and the mounting type, which is not given, stays empty.
    const auto tw = KatalogIndexEintrag::fromJson(
        katalogTestEintrag({{"dimmTyp", "tunable_white"}, {"cctK", 4000}, {"lumenLm", 3200}}));
    EXPECT_EQ(tw.dimmTyp, DimmTyp::dali);
    EXPECT_TRUE(tw.kannTunableWhite);
    EXPECT_EQ(tw.cctK, std::nullopt);
    EXPECT_EQ(tw.lumenLm, 3200);
    EXPECT_EQ(tw.bereich, LeuchtenBereich::innen);
    EXPECT_EQ(tw.montageArt, std::nullopt);

    struct Fall
    {
        json::Json mehr;
        Bauart bauart;
        LeuchteTyp typ;
        LeuchtenBereich bereich;
    };
    // A name the reader does not know is no error. It falls back to unknown for the Bauart and to
    // normal for the type, and null counts like a missing key. Bereich is innen unless the entry
    // says otherwise. The first row shows that several index names can differ from the enum:
    // linear_direkt_indirekt becomes lichtband.
    const Fall faelle[] = {
        {{{"bauart", "linear_direkt_indirekt"}},
         Bauart::lichtband,
         LeuchteTyp::normal,
         LeuchtenBereich::innen},
        {{{"bauart", "LED_PANEL"}}, Bauart::unknown, LeuchteTyp::normal, LeuchtenBereich::innen},
        {{{"bauart", "led_panel"}, {"bereich", "aussen"}},
         Bauart::ledPanel,
         LeuchteTyp::normal,
         LeuchtenBereich::aussen},
        {{{"leuchteTyp", "rettungszeichenleuchte"}, {"bereich", ""}},
         Bauart::unknown,
         LeuchteTyp::normal,
         LeuchtenBereich::innen},
        {{{"leuchteTyp", "rettungszeichen"}, {"bauart", nullptr}},
         Bauart::unknown,
         LeuchteTyp::rettungszeichenleuchte,
         LeuchtenBereich::innen},
        {{{"leuchteTyp", "notleuchte"}, {"bauart", "wandleuchte"}},
         Bauart::unknown,
         LeuchteTyp::notleuchte,
         LeuchtenBereich::innen},
    };
    for (const Fall &f : faelle) {
        // All rows share the same expectations, so the overriding JSON is added to a failure
        // message to tell which row broke.
        SCOPED_TRACE(f.mehr.dump());
        const auto e = KatalogIndexEintrag::fromJson(katalogTestEintrag(f.mehr));
        EXPECT_EQ(e.bauart, f.bauart);
        EXPECT_EQ(e.leuchteTyp, f.typ);
        EXPECT_EQ(e.bereich, f.bereich);
    }

    // The counterpart to the fallbacks above: each optional field holds a known value. The whole
    // number 24 is accepted for the power and read as 24.0, and 3000 K survives because this
    // dimming type is not tunable white.
    const auto voll = KatalogIndexEintrag::fromJson(katalogTestEintrag({{"montageArt", "pendel"},
                                                                        {"dimmTyp", "phase"},
                                                                        {"betriebsdauer", "h3"},
                                                                        {"leistungW", 24},
                                                                        {"cctK", 3000}}));
    EXPECT_EQ(voll.montageArt, MontageArt::pendel);
    EXPECT_EQ(voll.dimmTyp, DimmTyp::phasenanschnitt);
    EXPECT_EQ(voll.betriebsdauer, RzlBetriebsdauer::h3);
    EXPECT_EQ(voll.leistungW, 24.0);
    EXPECT_EQ(voll.cctK, 3000);
}

// A missing required key or a value of the wrong form fails the entry, and one bad entry the
// whole index.
TEST(KatalogIndexEintrag, FalscheFormScheitert)
{
    json::Json ohnePfad = katalogTestEintrag();
    ohnePfad.erase("pfad");
    // Types are checked strictly, without conversion. 4000.0 fails for cctK although its value is
    // whole, because JSON text with a decimal point is a floating point number, and the text "24"
    // is not turned into a power. The last row is not an object at all.
    const json::Json falsche[] = {
        ohnePfad,
        katalogTestEintrag({{"lumenLm", 3200.5}}),
        katalogTestEintrag({{"cctK", 4000.0}}),
        katalogTestEintrag({{"leistungW", "24"}}),
        katalogTestEintrag({{"downloadUrl", 5}}),
        json::Json::array(),
    };
    for (const json::Json &j : falsche) {
        SCOPED_TRACE(j.dump());
        EXPECT_THROW((void)KatalogIndexEintrag::fromJson(j), Fehler);
    }
    // The first entry is good and the second has text as its flux. The call must throw instead of
    // returning a list of one, so a caller never mistakes a partly read index for a complete one.
    const json::Json index = {
        {"leuchten",
         json::Json::array({katalogTestEintrag(), katalogTestEintrag({{"lumenLm", "x"}})})}};
    EXPECT_THROW((void)katalog::parseIndex(QByteArray::fromStdString(index.dump())), Fehler);
    // Text that breaks off in the middle is reported as the same Fehler as a wrong value, so one
    // catch covers both cases.
    EXPECT_THROW((void)katalog::parseIndex("{\"leuchten\": [ {"), Fehler);
    // Keys beside the list, such as version, do not disturb the reading.
    const json::Json gut = {{"leuchten", json::Json::array({katalogTestEintrag()})},
                            {"version", 3}};
    EXPECT_EQ(katalog::parseIndex(QByteArray::fromStdString(gut.dump())).size(), 1);
}

TEST(KatalogIndexEintrag, CommunityDokumentLesen)
{
    // Community documents use other key names (modellbezeichnung, lumen, leistung) and are read
    // more leniently than the index. Fractions are cut off, not rounded: 3200.9 becomes 3200 and
    // 3999.7 becomes 3999. The empty first part of ",einbau,pendel" is skipped, so einbau is
    // taken. The number 7 as dimmTyp gives nein instead of an exception.
    const json::Json daten = {{"modellbezeichnung", "Linea 120/840"},
                              {"lumen", 3200.9},
                              {"leistung", 28},
                              {"leuchteTyp", "rettungszeichenleuchte"},
                              {"montageArten", ",einbau,pendel"},
                              {"bauart", "gibtsNicht"},
                              {"dimmTyp", 7},
                              {"manuellUGR", 18.5},
                              {"cctK", 3999.7},
                              {"bereich", "aussen"}};
    const auto e = KatalogIndexEintrag::ausCommunityDoc(u"doc1"_s, daten);
    EXPECT_EQ(e.pfad, u"community/doc1"_s);
    // The slash in the model name becomes an underscore in the file name, because a file name must
    // not contain a path separator. The display name is derived from the file name and shows the
    // underscore too, while modellName keeps the original spelling.
    EXPECT_EQ(e.dateiname, u"Linea 120_840.ldt"_s);
    EXPECT_EQ(e.anzeigeName(), u"Linea 120_840"_s);
    EXPECT_EQ(e.modellName, u"Linea 120/840"_s);
    EXPECT_EQ(e.downloadUrl, QString());
    EXPECT_EQ(e.lumenLm, 3200);
    EXPECT_EQ(e.leistungW, 28.0);
    // Here the long form rettungszeichenleuchte does make an exit sign, whereas the index reader
    // treats the same text as a normal luminaire.
    EXPECT_EQ(e.leuchteTyp, LeuchteTyp::rettungszeichenleuchte);
    EXPECT_EQ(e.montageArt, MontageArt::einbau);
    EXPECT_EQ(e.bauart, Bauart::unknown);
    EXPECT_EQ(e.dimmTyp, DimmTyp::nein);
    EXPECT_EQ(e.manuellUgr, 18.5);
    EXPECT_EQ(e.cctK, 3999);
    EXPECT_EQ(e.bereich, LeuchtenBereich::aussen);
    EXPECT_EQ(e.cacheId(), u"katalog_community_doc1"_s);

    // Without a model name the document id supplies the file name, so an empty document still
    // gives an entry that can be shown.
    const auto ohneName = KatalogIndexEintrag::ausCommunityDoc(u"doc2"_s, json::Json::object());
    EXPECT_EQ(ohneName.dateiname, u"doc2.ldt"_s);
    // The leniency has a limit: text in place of the power throws, unlike the wrong dimmTyp above.
    EXPECT_THROW((void)KatalogIndexEintrag::ausCommunityDoc(u"d"_s, {{"leistungW", "viel"}}),
                 Fehler);
}

TEST(KatalogIndexEintrag, CacheIdUndAnzeigeName)
{
    KatalogIndexEintrag e;
    // The id is "katalog_" plus the path, with forward slashes and backslashes both turned into
    // underscores. This path mixes the two kinds, and its three separators must all be gone from
    // the result.
    e.pfad = u"leuchten_katalog/hersteller\\a/b.ldt"_s;
    EXPECT_EQ(e.cacheId(), u"katalog_leuchten_katalog_hersteller_a_b.ldt"_s);
    // One .ldt is removed from the end and then a trailing _QV, both regardless of case. _QV in
    // the middle of a name stays, a doubled extension loses only its last part, and a name without
    // extension is returned as it is.
    const std::pair<QString, QString> namen[] = {
        {u"ART123_QV.LDT"_s, u"ART123"_s},
        {u"ART123_qv.ldt"_s, u"ART123"_s},
        {u"ART_QV_123.ldt"_s, u"ART_QV_123"_s},
        {u"ART123.ldt.ldt"_s, u"ART123.ldt"_s},
        {u"ART123"_s, u"ART123"_s},
    };
    for (const auto &[datei, name] : namen) {
        e.dateiname = datei;
        EXPECT_EQ(e.anzeigeName(), name) << datei.toStdString();
    }
}

TEST(KatalogIndexEintrag, BasisArtikelnummer)
{
    // The base number is the key into the UGR and service life indexes, so the variants of one
    // article must all reduce to the same text. The cut is made at the first _QV and takes a
    // colour suffix such as _3000K or _4000k with it. Underscores within the number stay (ART_12),
    // and _K without digits is no colour suffix.
    const std::pair<QString, QString> faelle[] = {
        {u"ART-9_3000K_QV.ldt"_s, u"ART-9"_s},
        {u"ART-9_QV-irgendwas_QV-mehr.ldt"_s, u"ART-9"_s},
        {u"ART-9_4000k.LDT"_s, u"ART-9"_s},
        {u"ART-9_QV.ldt"_s, u"ART-9"_s},
        {u"ART-9.ldt"_s, u"ART-9"_s},
        {u"ART_12_3000K_QV.ldt"_s, u"ART_12"_s},
        {u"ART-9_K.ldt"_s, u"ART-9_K"_s},
    };
    for (const auto &[datei, basis] : faelle)
        EXPECT_EQ(katalog::basisArtNr(datei), basis) << datei.toStdString();
}

TEST(KatalogIndexEintrag, ZusatzIndizesLesen)
{
    // A value in ugr_manuell replaces the one in ugr_werte for the same key, so A is 19 and not
    // 22, while B has no manual value and keeps 17.5. A section that is null counts as empty, but
    // a single value given as text throws.
    const auto ugr =
        katalog::parseUgrIndex(R"({"ugr_werte": {"A": 22, "B": 17.5}, "ugr_manuell": {"A": 19}})");
    EXPECT_EQ(ugr.value(u"A"_s), 19.0);
    EXPECT_EQ(ugr.value(u"B"_s), 17.5);
    EXPECT_TRUE(katalog::parseUgrIndex(R"({"ugr_werte": null})").isEmpty());
    EXPECT_THROW((void)katalog::parseUgrIndex(R"({"ugr_werte": {"A": "19"}})"), Fehler);

    // An entry counts only when both numbers are present. B lacks the hours, C is no object and D
    // has null for lxx, so these three are skipped without an error. A remains, and its manual
    // pair 90 and 60000 replaces the computed one as a whole.
    const auto leben = katalog::parseLebensdauerIndex(
        R"({"lebensdauer_werte": {"A": {"lxx": 80.9, "stunden": 50000}, "B": {"lxx": 70},
            "C": 5, "D": {"lxx": null, "stunden": 1}},
            "lebensdauer_manuell": {"A": {"lxx": 90, "stunden": 60000}}})");
    EXPECT_EQ(leben.size(), 1);
    EXPECT_EQ(leben.value(u"A"_s), (katalog::Lebensdauer {90, 60000}));
    // Missing or null parts are skipped, but a number written as text throws, even though this
    // entry has both keys.
    EXPECT_THROW((void)katalog::parseLebensdauerIndex(
                     R"({"lebensdauer_werte": {"A": {"lxx": "80", "stunden": 1}}})"),
                 Fehler);

    // A model path that is not text is converted rather than refused, so 7 becomes "7". A missing
    // modelle section gives an empty result, whereas a list in its place throws.
    const auto modelle =
        katalog::parse3dIndex(R"({"modelle": {"p/a.ldt": "m/a.glb", "p/b.ldt": 7}})");
    EXPECT_EQ(modelle.value(u"p/a.ldt"_s), u"m/a.glb"_s);
    EXPECT_EQ(modelle.value(u"p/b.ldt"_s), u"7"_s);
    EXPECT_TRUE(katalog::parse3dIndex("{}").isEmpty());
    EXPECT_THROW((void)katalog::parse3dIndex(R"({"modelle": []})"), Fehler);
}

// The catalogue index is due at the start of a week even an hour after its download; the extra
// indexes only count hours.
TEST(KatalogRegeln, FrischeUndWoechentlicheAktualisierung)
{
    const QDateTime samstagAbend = katalogTestZeit(17, 23);
    // Midnight at the start of Sunday belongs to the new week, so the function returns that very
    // moment unchanged. One hour earlier it still goes back to Sunday the 11th.
    EXPECT_EQ(katalog::letzteSonntagMitternacht(katalogTestZeit(18, 0)), katalogTestZeit(18, 0));
    EXPECT_EQ(katalog::letzteSonntagMitternacht(katalogTestZeit(17, 23)), katalogTestZeit(11, 0));
    // The last argument switches the weekly rule on. A download from Saturday 23:00 is fresh at
    // 23:59 and stale at 00:00, although only an hour has passed. With false, the same two times
    // still count as fresh.
    EXPECT_TRUE(katalog::istFrisch(samstagAbend, katalogTestZeit(17, 23, 59), true));
    EXPECT_FALSE(katalog::istFrisch(samstagAbend, katalogTestZeit(18, 0), true));
    EXPECT_TRUE(katalog::istRefreshFaellig(samstagAbend, katalogTestZeit(18, 0)));
    EXPECT_TRUE(katalog::istFrisch(samstagAbend, katalogTestZeit(18, 0), false));

    // A download just after the week began, so only its age matters. It is fresh after 23 hours
    // and 59 minutes and stale at exactly 24 hours, which makes the limit exclusive.
    const QDateTime sonntag = katalogTestZeit(18, 0, 30);
    EXPECT_TRUE(katalog::istFrisch(sonntag, katalogTestZeit(19, 0, 29), true));
    EXPECT_FALSE(katalog::istRefreshFaellig(sonntag, katalogTestZeit(19, 0, 29)));
    EXPECT_FALSE(katalog::istFrisch(sonntag, katalogTestZeit(19, 0, 30), true));
    // Without an earlier download a refresh is due at once.
    EXPECT_TRUE(katalog::istRefreshFaellig(std::nullopt, sonntag));

    // The text has no time zone and is read as local time, which is why it equals the value built
    // by the helper. Unreadable and missing text both give no date, so neither can pass for a
    // recent download.
    EXPECT_EQ(katalog::liesDatum(u"2026-01-18T00:30:00.000"_s), sonntag);
    EXPECT_EQ(katalog::liesDatum(u"gestern"_s), std::nullopt);
    EXPECT_EQ(katalog::liesDatum(std::nullopt), std::nullopt);
}

TEST(KatalogRegeln, ZusatzIndizesErgaenzenEintraege)
{
    KatalogIndexEintrag a = KatalogIndexEintrag::fromJson(katalogTestEintrag());
    KatalogIndexEintrag b = a;
    b.pfad = u"leuchten_katalog/ldt/ANDERE.ldt"_s;
    b.dateiname = u"ANDERE.ldt"_s;
    katalog::ZusatzIndizes z;
    // The two kinds of index use different keys: the model is found by the full path, UGR and
    // service life by the base number, which for PANEL_4000K_QV.ldt is PANEL.
    z.modelle3d.insert(a.pfad, u"leuchten_3d_modelle/panel.glb"_s);
    z.ugr.insert(u"PANEL"_s, 16.0);
    z.lebensdauer.insert(u"PANEL"_s, {90, 60000});
    const auto liste = katalog::mitZusatzIndizes({a, b}, z);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].modell3dUrl, katalog::storagePfadZuUrl(u"leuchten_3d_modelle/panel.glb"_s));
    // The slash inside the storage path must be encoded as %2F, since the service expects the
    // whole object path as one segment of the address.
    EXPECT_TRUE(liste[0].modell3dUrl->endsWith(u"/o/leuchten_3d_modelle%2Fpanel.glb?alt=media"_s));
    EXPECT_EQ(liste[0].manuellUgr, 16.0);
    EXPECT_EQ(liste[0].lebensdauerLxx, 90);
    EXPECT_EQ(liste[0].lebensdauerStunden, 60000);
    // Nothing in the indexes matches ANDERE, so the second entry must come back unchanged and
    // still in second place.
    EXPECT_EQ(liste[1], b);
}

// Only addresses of the public catalogue folders are read by path; anything else must carry
// its own token.
TEST(KatalogRegeln, OeffentlicheAdressen)
{
    // The blank in the name checks that encoding and decoding undo each other, so the path comes
    // back exactly as it went in.
    const QString pfad = u"leuchten_katalog/ldt/A B.ldt"_s;
    EXPECT_EQ(katalog::oeffentlicherPfad(katalog::storagePfadZuUrl(pfad)), pfad);
    // The first path lies outside the public folders. The other two begin with a public folder but
    // contain ".." or an empty segment, so comparing only the beginning of the path would wrongly
    // accept them.
    for (const QString &fremd : {u"users/u1/profil/logo.png"_s,
                                 u"leuchten_katalog/../users/u1/x"_s,
                                 u"leuchten_katalog//x"_s})
        EXPECT_EQ(katalog::oeffentlicherPfad(katalog::storagePfadZuUrl(fremd)), std::nullopt)
            << fremd.toStdString();
    // The same public path is refused once a token is attached, and so is an address on another
    // host, even if it has the /o/ part.
    EXPECT_EQ(katalog::oeffentlicherPfad(katalog::storagePfadZuUrl(pfad) + u"&token=t"_s),
              std::nullopt);
    EXPECT_EQ(katalog::oeffentlicherPfad(u"https://example.invalid/o/x?alt=media"_s), std::nullopt);
}

TEST(KatalogRegeln, HeruntergeladeneLeuchte)
{
    // Stands for what was parsed from the downloaded file. The name, the UGR text and the shared
    // flag are set so that the test can see them being replaced, while manufacturer, colour
    // temperature and lorl must survive.
    LeuchteModel gelesen;
    gelesen.hersteller = u"Lichtwerk"_s;
    gelesen.modellName = u"aus der Datei"_s;
    gelesen.cctK = 3000;
    gelesen.leistungW = 30;
    gelesen.lorl = 0.9;
    gelesen.ugrKategorie = u"UGR < 25"_s;
    gelesen.gemeinschaftGeteilt = true;
    const QDateTime jetzt = katalogTestZeit(15, 9);

    KatalogIndexEintrag e = KatalogIndexEintrag::fromJson(
        katalogTestEintrag({{"montageArt", "einbau"}, {"bereich", "aussen"}}));
    e.manuellUgr = 16.0;
    // The entry decides id, name, mounting and Bereich, and the file fills what the entry leaves
    // open, here the manufacturer and 3000 K. A UGR of exactly 16 gives "UGR < 16". With no
    // service life in the entry, the result is 80 and 50000.
    LeuchteModel l = katalog::alsLeuchte(e, gelesen, jetzt);
    EXPECT_EQ(l.id, e.cacheId());
    EXPECT_EQ(l.modellName, u"PANEL_4000K"_s);
    EXPECT_EQ(l.artikelNummer, u"PANEL_4000K"_s);
    EXPECT_EQ(l.hersteller, u"Lichtwerk"_s);
    EXPECT_TRUE(l.isStandard);
    EXPECT_FALSE(l.gemeinschaftGeteilt);
    EXPECT_EQ(l.montageArten, QList<MontageArt> {MontageArt::einbau});
    EXPECT_EQ(l.bereich, LeuchtenBereich::aussen);
    EXPECT_EQ(l.ugrKategorie, u"UGR < 16"_s);
    EXPECT_EQ(l.cctK, 3000);
    EXPECT_EQ(l.lichtKanalTyp, LichtKanalTyp::singleChannel);
    EXPECT_EQ(l.lebensdauerLxx, 80);
    EXPECT_EQ(l.lebensdauerStunden, 50000);
    EXPECT_EQ(l.importiertAm, jetzt);
    EXPECT_EQ(l.lorl, 0.9);

    // 22.5 lies above the 22 step and lands in "UGR < 25". Tunable white sets the colour
    // temperature to 0, overriding the 3000 K of the file, and is recorded in the channel type,
    // while the luminaire's own kannTunableWhite stays false.
    e.manuellUgr = 22.5;
    e.kannTunableWhite = true;
    e.lebensdauerLxx = 90;
    e.lebensdauerStunden = 70000;
    l = katalog::alsLeuchte(e, gelesen, jetzt);
    EXPECT_EQ(l.ugrKategorie, u"UGR < 25"_s);
    EXPECT_EQ(l.cctK, 0);
    EXPECT_EQ(l.lichtKanalTyp, LichtKanalTyp::tunableWhite);
    EXPECT_FALSE(l.kannTunableWhite);
    EXPECT_EQ(l.lebensdauerLxx, 90);
    EXPECT_EQ(l.lebensdauerStunden, 70000);
}

// A community document lacking the light data gets defaults; power, flux and dimming are not
// made up, so a document without power is no luminaire.
TEST(KatalogRegeln, CommunityDatenVervollstaendigen)
{
    const json::Json daten = {{"modellbezeichnung", "Spot"},
                              {"hersteller", "Lux"},
                              {"leistungW", 8},
                              {"lichtstromLm", 700},
                              {"dimmTyp", "dali"},
                              {"manuellUGR", 15},
                              {"verifiziert", true}};
    // The completed JSON is read by the ordinary model reader, so the defaults must satisfy that
    // reader's demands. The id starts with community_ plus the document id, unlike the cache id of
    // a catalogue entry.
    const LeuchteModel l = json::lese<LeuchteModel>(
        katalog::communityLeuchtenDaten(u"c7"_s, daten, katalogTestZeit(15, 9)));
    EXPECT_EQ(l.id, u"community_c7"_s);
    EXPECT_EQ(l.modellName, u"Spot"_s);
    EXPECT_EQ(l.lorl, 1.0);
    EXPECT_EQ(l.manuellUgr, 15.0);
    EXPECT_TRUE(l.isStandard);
    EXPECT_EQ(l.hoeheM, 0.1);
    EXPECT_EQ(l.cctK, 0);

    // Only the power is removed from data that was just read successfully, so the exception can
    // have no other cause. Its type is left open.
    json::Json ohneLeistung = daten;
    ohneLeistung.erase("leistungW");
    EXPECT_ANY_THROW((void)json::lese<LeuchteModel>(
        katalog::communityLeuchtenDaten(u"c8"_s, ohneLeistung, katalogTestZeit(15, 9))));
}

// Entries already in the own library are not offered again; the chips that make sense for
// catalogue entries narrow them, shape and "Dimmbar" do not.
TEST(KatalogRegeln, KatalogFilter)
{
    // Path and file name are set last so that they replace those of the base entry. Without that,
    // all entries would share one cache id, and a single own luminaire would hide them all.
    const auto eintrag = [](const char *pfad, json::Json mehr) {
        json::Json j = katalogTestEintrag(std::move(mehr));
        j["pfad"] = pfad;
        j["dateiname"] = std::string(pfad) + ".ldt";
        return KatalogIndexEintrag::fromJson(j);
    };
    KatalogIndexEintrag ugr22 = eintrag("k/a", {{"hersteller", "lichtwerk"}, {"cctK", 4700}});
    ugr22.manuellUgr = 22;
    const KatalogIndexEintrag tw =
        eintrag("k/b", {{"dimmTyp", "tunable_white"}, {"montageArt", "wand"}});
    const KatalogIndexEintrag ohneUgr = eintrag("k/c", {{"bauart", "downlight"}, {"cctK", 3000}});
    LeuchteModel eigene;
    // An own luminaire is recognised by its id matching the entry's cache id, not by name or
    // manufacturer.
    eigene.id = ohneUgr.cacheId();
    const QList<KatalogIndexEintrag> alle = {ugr22, tw, ohneUgr};

    // Joins the paths of the hits in the order returned, so each comparison also checks that
    // filtering keeps the order of the list.
    const auto namen = [&](const LeuchtenFilter &f, const QList<LeuchteModel> &own) {
        QStringList n;
        for (const auto &e : katalog::gefiltert(f, alle, own))
            n << e.pfad;
        return n.join(u',');
    };
    LeuchtenFilter f;
    EXPECT_EQ(namen(f, {eigene}), u"k/a,k/b"_s);
    EXPECT_EQ(namen(f, {}), u"k/a,k/b,k/c"_s);
    f.suche = u"LICHTWERK"_s;
    EXPECT_EQ(namen(f, {}), u"k/a"_s);
    f.suche = u"k/c "_s;
    EXPECT_EQ(namen(f, {}), QString());
    f = {};
    // The value 22 belongs to unter22 and not to ab22, so the two chips never both show it. The
    // entries without a UGR appear under neither.
    f.ugr = UgrFilter::unter22;
    EXPECT_EQ(namen(f, {}), u"k/a"_s);
    f.ugr = UgrFilter::ab22;
    EXPECT_EQ(namen(f, {}), QString());
    f = {};
    // The tunable white entry matches each colour chosen here. 4700 K is no longer neutral, and
    // 3000 K counts as warm.
    f.farbtemperatur = FarbtemperaturFilter::neutral;
    EXPECT_EQ(namen(f, {}), u"k/b"_s);
    f.farbtemperatur = FarbtemperaturFilter::warm;
    EXPECT_EQ(namen(f, {}), u"k/b,k/c"_s);
    f = {};
    f.form = LeuchteForm::rund;
    f.nurDimmbar = true;
    EXPECT_EQ(namen(f, {}), u"k/a,k/b,k/c"_s);
    // Added to the two settings above, which have no effect here, so the mounting type alone
    // reduces the list to k/b.
    f.montage = MontageArt::wand;
    EXPECT_EQ(namen(f, {}), u"k/b"_s);
    f = {};
    f.bauart = Bauart::downlight;
    EXPECT_EQ(namen(f, {}), u"k/c"_s);
}

} // namespace katalogindexeintragtest
