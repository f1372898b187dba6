/*
 * Checks the steps around importing an LDT file: accepting the file name, confirming the values,
 * finding duplicates, detecting use in projects and building the photo path. The confirmation
 * starts from text fields filled from the parsed luminaire, which the user may edit, and then
 * merges them back into that luminaire. Each test builds its own data, so they can run in any
 * order.
 */
#include "logik/leuchten/LdtImport.h"

#include "hilfen/TestHilfen.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

#include <gtest/gtest.h>

namespace ldtimporttest {

using namespace Qt::StringLiterals;

namespace {

// Returns a new object on each call, so a later call still gives the untouched values of the file
// for comparison. The efficacy fits the other numbers (4000 / 40 = 100), and review mark, EAN and
// price are set so that a test can see them reset.
LeuchteModel gelesen()
{
    LeuchteModel l;
    l.id = u"panel.ldt"_s;
    l.hersteller = u"Lichtwerk"_s;
    l.modellName = u"Panel"_s;
    l.leistungW = 40;
    l.lichtstromLm = 4000;
    l.effizienzLmW = 100;
    l.cctK = 4000;
    l.cri = 80;
    l.needsReview = true;
    l.parserWarnungen = {u"Hohe Effizienz (260 lm/W)."_s};
    l.ean = u"123"_s;
    l.listenpreisEur = 99;
    return l;
}

} // namespace

// Entries that do not read keep the file's value; the efficacy follows the power in force.
TEST(LdtImport, BestaetigenLiestDieEingaben)
{
    struct Fall
    {
        QString leistung;
        QString lichtstrom;
        double leistungW;
        double effizienz;
    };
    // The expected efficacy is flux divided by power: 5000 / 50 = 100, and 6000 / 40 = 150 where
    // the power of the file stays in force. Blanks around a number are ignored.
    const Fall faelle[] = {
        {u" 50 "_s, u"5000"_s, 50, 100},
        // the field shows a decimal comma, so it must read one back
        {u"40,5"_s, u"6000"_s, 40.5, 6000.0 / 40.5},
        // text that is no number keeps the power of the file
        {u"vierzig"_s, u"6000"_s, 40, 150},
        // a power of 0 keeps the efficacy of the file
        {u"0"_s, u"6000"_s, 0, 100},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.leistung.toStdString());
        // The fields start with the file's own values, so only the two texts of the row differ
        // from it.
        auto a = ldtimport::ausgangswerte(gelesen());
        a.leistung = f.leistung;
        a.lichtstrom = f.lichtstrom;
        const LeuchteModel l = ldtimport::bestaetige(gelesen(), a);
        EXPECT_EQ(l.leistungW, f.leistungW);
        EXPECT_EQ(l.effizienzLmW, f.effizienz);
    }

    // The starting texts show how the fields are filled: power with one decimal and a comma, flux
    // without decimals, and an empty text for a UGR the file does not have.
    auto a = ldtimport::ausgangswerte(gelesen());
    EXPECT_EQ(a.leistung, u"40,0"_s);
    EXPECT_EQ(a.lichtstrom, u"4000"_s);
    EXPECT_EQ(a.manuellUgr, QString());
    a.hersteller = u"  Neu  "_s;
    // The colour temperature must be a whole number, so 3000.5 does not read and the 4000 of the
    // file stays.
    a.cct = u"3000.5"_s;
    a.cri = u" 90 "_s;
    a.manuellUgr = u"16"_s;
    a.bauart = Bauart::downlight;
    a.schienensystem = Schienensystem::regioluxSdt;
    const LeuchteModel l = ldtimport::bestaetige(gelesen(), a);
    EXPECT_EQ(l.hersteller, u"Neu"_s);
    EXPECT_EQ(l.cctK, 4000);
    EXPECT_EQ(l.cri, 90);
    EXPECT_EQ(l.manuellUgr, 16.0);
    // the rail system belongs to light-band inserts only
    EXPECT_EQ(l.schienensystem, std::nullopt);
    // Confirming ends the review but keeps the parser's warnings. EAN and list price are not
    // carried over from the file: the first is removed and the second becomes 0.
    EXPECT_FALSE(l.needsReview);
    EXPECT_EQ(l.parserWarnungen, gelesen().parserWarnungen);
    EXPECT_EQ(l.ean, std::nullopt);
    EXPECT_EQ(l.listenpreisEur, 0);

    // A UGR text of blanks gives no value. The rail system chosen earlier is still in the fields
    // and is now kept, because the Bauart has become a light-band insert.
    a.manuellUgr = u"  "_s;
    a.bauart = Bauart::lichtbandeinsatz;
    const LeuchteModel band = ldtimport::bestaetige(gelesen(), a);
    EXPECT_EQ(band.manuellUgr, std::nullopt);
    EXPECT_EQ(band.schienensystem, Schienensystem::regioluxSdt);
}

TEST(LdtImport, DateinameCommunityUndDoppelte)
{
    // The part after the last dot decides, regardless of case. A name without a dot is taken as a
    // whole, so "ldt" passes and "panel" does not.
    EXPECT_TRUE(ldtimport::istLdtDatei(u"panel.LDT"_s));
    EXPECT_TRUE(ldtimport::istLdtDatei(u"a.b.ldt"_s));
    EXPECT_FALSE(ldtimport::istLdtDatei(u"panel.ies"_s));
    EXPECT_FALSE(ldtimport::istLdtDatei(u"panel"_s));
    EXPECT_TRUE(ldtimport::istLdtDatei(u"ldt"_s));

    // The question is asked only when there is both a power and a manufacturer. Each is taken away
    // once, with the other still in place.
    LeuchteModel l = gelesen();
    EXPECT_TRUE(ldtimport::communityFrage(l));
    l.leistungW = 0;
    EXPECT_FALSE(ldtimport::communityFrage(l));
    l = gelesen();
    l.hersteller.clear();
    EXPECT_FALSE(ldtimport::communityFrage(l));

    // The manufacturer is the same throughout, so either an equal article number or an equal model
    // name is enough for a match. One empty number against "A-1" does not match.
    LeuchteModel vorhanden = gelesen();
    vorhanden.modellName = u"Anders"_s;
    vorhanden.artikelNummer = u"A-1"_s;
    LeuchteModel neu = gelesen();
    EXPECT_FALSE(ldtimport::gleicheVorhanden({vorhanden}, neu));
    neu.artikelNummer = u"A-1"_s;
    EXPECT_TRUE(ldtimport::gleicheVorhanden({vorhanden}, neu));
    // two types without article number are not the same for that
    vorhanden.artikelNummer.clear();
    neu.artikelNummer.clear();
    EXPECT_FALSE(ldtimport::gleicheVorhanden({vorhanden}, neu));
    neu.modellName = u"Anders"_s;
    EXPECT_TRUE(ldtimport::gleicheVorhanden({vorhanden}, neu));
}

// A type placed in a room or outdoors on a site is in use; a type nobody placed is not.
TEST(LdtImport, InVerwendungAuchAussen)
{
    // The project is built from the inside out, because each list takes the object as it is at
    // that moment. A luminaire added to the room after the room was put into the storey would be
    // missing.
    LeuchtenInstanz innen;
    innen.leuchtenId = u"innen.ldt"_s;
    LeuchtenInstanz aussen;
    aussen.leuchtenId = u"mast.ldt"_s;
    RaumModel raum;
    raum.leuchten = {innen};
    EtageModel etage;
    etage.raeume = {raum};
    GebaeudeModel gebaeude;
    gebaeude.etagen = {etage};
    GrundstueckModel grundstueck;
    grundstueck.gebaeude = {gebaeude};
    grundstueck.leuchten = {aussen};
    ProjektModel leer;
    ProjektModel projekt;
    projekt.grundstuecke = {grundstueck};

    // The empty project comes first to show that the search goes on to the next one.
    EXPECT_TRUE(ldtimport::inVerwendung({leer, projekt}, u"innen.ldt"_s));
    EXPECT_TRUE(ldtimport::inVerwendung({leer, projekt}, u"mast.ldt"_s));
    EXPECT_FALSE(ldtimport::inVerwendung({leer, projekt}, u"frei.ldt"_s));
    EXPECT_FALSE(ldtimport::inVerwendung({}, u"innen.ldt"_s));
}

TEST(LdtImport, FotoPfadBleibtImOrdner)
{
    // The extension is taken from the name in lower case. Without a name or a usable extension it
    // is jpg: in "a./../b" the text after the last dot is "/b", which contains a separator. In the
    // id, ".." as a whole becomes "_" and a slash becomes an underscore, so the photo stays one
    // level below community_leuchten.
    const struct
    {
        QString id;
        std::optional<QString> name;
        QString pfad;
        QString art;
    } faelle[] = {
        {u"p.ldt"_s, u"foto.PNG"_s, u"community_leuchten/p.ldt/foto.png"_s, u"image/png"_s},
        {u"p"_s, u"bild.webp"_s, u"community_leuchten/p/foto.webp"_s, u"image/jpeg"_s},
        {u"p"_s, std::nullopt, u"community_leuchten/p/foto.jpg"_s, u"image/jpeg"_s},
        {u"p"_s, u"ohne"_s, u"community_leuchten/p/foto.jpg"_s, u"image/jpeg"_s},
        {u".."_s, u"a.png"_s, u"community_leuchten/_/foto.png"_s, u"image/png"_s},
        {u"../x"_s, u"a./../b"_s, u"community_leuchten/.._x/foto.jpg"_s, u"image/jpeg"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const QString pfad = ldtimport::fotoPfad(f.id, f.name);
        EXPECT_EQ(pfad, f.pfad);
        // The content type is read from the finished path, so it follows the extension actually
        // stored and not the name the user chose.
        EXPECT_EQ(ldtimport::fotoInhaltsart(pfad), f.art);
    }
}

} // namespace ldtimporttest
