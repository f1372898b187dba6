#include "BerichtKapitelHilfen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace berichtkapiteltest;

// Characters the embedded fonts hold print as typed; the rest never reach the PDF as boxes.
TEST(BerichtText, BehaeltDruckbaresUndErsetztDenRest)
{
    const struct
    {
        QString ein;
        QString aus;
    } faelle[] = {
        {u"Küche, Maß 5 µm, 20 °C, § 3"_s, u"Küche, Maß 5 µm, 20 °C, § 3"_s},
        {u"12 m² für 3 €"_s, u"12 m² für 3 €"_s},
        {u"Hoch (≥5 %) → Treppe"_s, u"Hoch (≥5 %) → Treppe"_s},
        {u"Licht 💡 an"_s, u"Licht ? an"_s},
        {u"Raum 会议室"_s, u"Raum ???"_s},
        {u"a"_s + QChar(0xD83D) + u"b"_s, u"a?b"_s},
        {QString(), QString()},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(bericht::bereinigt(f.ein), f.aus) << f.ein.toStdString();
}

// The first report of a session is set on a worker that ends later; the reports after it keep
// their symbols. Run in a child process, so its first question about the fonts is asked there.
TEST(BerichtText, SymboleUeberlebenDenErstenFaden)
{
    if (qEnvironmentVariableIsSet("QV_SYMBOLKIND")) {
        QString imFaden;
        QThread *faden = QThread::create([&imFaden] { imFaden = bericht::bereinigt(u"≥ ✗ U₀"_s); });
        faden->start();
        faden->wait();
        delete faden;
        QString danach;
        QThread *zweiter = QThread::create([&danach] { danach = bericht::bereinigt(u"≥ ✗ U₀"_s); });
        zweiter->start();
        zweiter->wait();
        delete zweiter;
        EXPECT_EQ(imFaden, u"≥ ✗ U₀"_s);
        EXPECT_EQ(danach, u"≥ ✗ U₀"_s);
        EXPECT_EQ(bericht::bereinigt(u"≥ ✗ U₀"_s), u"≥ ✗ U₀"_s);
        return;
    }
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"QV_SYMBOLKIND"_s, u"1"_s);
    umgebung.remove(u"GTEST_TOTAL_SHARDS"_s);
    umgebung.remove(u"GTEST_SHARD_INDEX"_s);
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(),
               {u"--gtest_filter=BerichtText.SymboleUeberlebenDenErstenFaden"_s});
    ASSERT_TRUE(kind.waitForStarted());
    ASSERT_TRUE(kind.waitForFinished(60'000));
    const QByteArray ausgabe = kind.readAll();
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}

// The report of three floors read back by independent tools: every room on its page and in
// the glare table that runs over several pages, the contents pointing at the pages its
// entries are on, every footer counting right, the file sound and its fonts embedded.
TEST(ProjektBerichtGesamt, DreiEtagenVollstaendigUndRichtigGezaehlt)
{
    bericht::BerichtKontext k = kontextAlles(dreiEtagen());
    // a logo that is no picture costs the cover its logo, not the report
    QTemporaryDir ordner;
    k.logoPfad = ordner.filePath(u"logo.png"_s);
    {
        QFile logo(k.logoPfad);
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write("\x89PNG\r\n\x1a\n kaputt");
    }
    QList<int> schritte;
    const Ergebnis<QByteArray> pdf =
        bericht::erstelleBericht(k, {}, [&](int erledigt, int gesamt, const QString &) {
            EXPECT_LE(erledigt, gesamt);
            schritte.append(erledigt);
        });
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    kapitelBehalte(*pdf.wert, u"bericht_drei_etagen.pdf"_s);
    EXPECT_TRUE(std::is_sorted(schritte.begin(), schritte.end()));
    EXPECT_GE(schritte.size(), 10);

    if (const auto pruefung = pdflesen::qpdfCheck(*pdf.wert)) {
        EXPECT_EQ(*pruefung, 0);
    }
    if (const auto schriften = pdflesen::schriften(*pdf.wert)) {
        ASSERT_FALSE(schriften->isEmpty());
        // pdffonts columns: name type encoding emb sub uni object ID
        static const QRegularExpression spalten(
            u"\\s+(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"_s);
        for (const QString &zeile : *schriften) {
            const auto t = spalten.match(zeile);
            ASSERT_TRUE(t.hasMatch()) << zeile.toStdString();
            EXPECT_EQ(t.captured(1), u"yes"_s) << zeile.toStdString();
        }
    }
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const QString alles = seiten->join(u"\n=====\n"_s);

    static const QRegularExpression fuss(u"Seite (\\d+) / (\\d+)"_s);
    for (qsizetype n = 0; n < seiten->size(); ++n) {
        const auto t = fuss.match(seiten->at(n));
        ASSERT_TRUE(t.hasMatch()) << n;
        EXPECT_EQ(t.captured(1).toInt(), n + 1);
        EXPECT_EQ(t.captured(2).toInt(), seiten->size());
    }

    EXPECT_TRUE(seiten->first().contains(u"Elektro Muster GmbH"_s));
    EXPECT_TRUE(seiten->first().contains(u"Verwaltung Süd"_s));

    const auto inhalt = inhaltsZeilen(*seiten);
    ASSERT_GE(inhalt.size(), 12) << alles.toStdString();
    for (const auto &[titel, seite] : inhalt) {
        SCOPED_TRACE(titel.toStdString());
        ASSERT_GE(seite, 2);
        ASSERT_LE(seite, seiten->size());
        // a plot sheet's line is "P-EG-001 Beleuchtungsplan"; the sheet prints its number
        const QString gesucht = titel.startsWith(u"P-"_s) ? titel.section(u' ', 0, 0) : titel;
        EXPECT_TRUE(seiten->at(seite - 1).contains(gesucht));
    }
    // the plan directory and a sheet per floor and chosen kind stand in front of the imprint,
    // which closes the report
    const auto blaetter = std::count_if(
        inhalt.begin(), inhalt.end(), [](const auto &z) { return z.first.startsWith(u"P-"_s); });
    EXPECT_EQ(blaetter, 2 * etagenAnzahl);
    EXPECT_TRUE(seiten->at(seiten->size() - 2).contains(u"P-2OG-006"_s));
    EXPECT_TRUE(seiten->last().contains(u"Impressum & Unterschrift"_s));
    EXPECT_EQ(inhalt.last().first, u"Impressum & Unterschrift"_s);
    for (const QString &kapitel : {u"Plan-Verzeichnis"_s,
                                   u"Projektübersicht"_s,
                                   u"Berechnungsgrundlagen"_s,
                                   u"Haus A -EG"_s,
                                   u"Elektroinstallationsplan: Haus A - EG"_s,
                                   u"Wartungsplan"_s,
                                   u"UGR-Bewertung (DIN EN 12464-1 / CIE 117)"_s,
                                   u"DALI / KNX Busversorgung"_s,
                                   u"HAK & Zählerplatz-Übersicht"_s,
                                   u"Stromkreise"_s,
                                   u"Impressum & Unterschrift"_s}) {
        const bool gefunden = std::any_of(
            inhalt.begin(), inhalt.end(), [&](const auto &z) { return z.first == kapitel; });
        EXPECT_TRUE(gefunden) << kapitel.toStdString();
    }

    // every room: on its room page, in the result table and in the glare table, judged there
    // by its own verdict; the statistics box counts the same rows
    QStringList ugrSeiten;
    for (const QString &seite : *seiten)
        // the head repeats on every page of the table; "UGR ber." may break over two lines there
        if (seite.contains(u"Norm-Bereich"_s) && seite.contains(u"Limit"_s))
            ugrSeiten.append(seite);
    ASSERT_FALSE(ugrSeiten.isEmpty());
    const QStringList statistik = [&] {
        const QStringList z = ugrSeiten.first().split(u'\n');
        for (qsizetype n = 0; n + 1 < z.size(); ++n)
            if (z[n].contains(u"Räume gesamt"_s) && z[n].contains(u"Nicht bewertet"_s))
                for (qsizetype m = n + 1; m < z.size(); ++m)
                    if (!z[m].trimmed().isEmpty())
                        return z[m].simplified().split(u' ');
        return QStringList();
    }();
    const int raeume = etagenAnzahl * raeumeJeEtage;
    const int ueber = etagenAnzahl * (raeumeJeEtage / 10);
    EXPECT_EQ(statistik,
              QStringList({QString::number(raeume),
                           QString::number(raeume - ueber),
                           QString::number(ueber),
                           u"0"_s}))
        << ugrSeiten.first().toStdString();
    for (int e = 0; e < etagenAnzahl; ++e)
        for (int i = 1; i <= raeumeJeEtage; ++i) {
            const QString name = raumName(e, i);
            EXPECT_GE(alles.count(name + u" "_s) + alles.count(name + u"\n"_s), 3)
                << name.toStdString();
            const QString ugrZeile = [&] {
                for (const QString &seite : ugrSeiten)
                    for (const QString &z : seite.split(u'\n'))
                        if (z.contains(u" "_s + name + u" "_s))
                            return z.simplified();
                return QString();
            }();
            ASSERT_FALSE(ugrZeile.isEmpty()) << name.toStdString() << "\n"
                                             << ugrSeiten.join(u"\n--\n"_s).toStdString();
            // no tabular value: the computed one is shown and judged against the office's 19
            const QString erwartet = i % 10 == 0 ? u"– 21,3 19 verletzt"_s : u"– 17,8 19 OK"_s;
            EXPECT_TRUE(ugrZeile.endsWith(erwartet)) << ugrZeile.toStdString();
        }
    // the bus rows of every floor, not the first floor's alone
    for (const QString &etage : {u"Haus A – EG"_s, u"Haus A – 1. OG"_s, u"Haus A – 2. OG"_s}) {
        bool busZeile = false;
        for (const QString &seite : *seiten)
            if (seite.contains(u"DALI-Bus"_s))
                busZeile = busZeile || seite.contains(etage);
        EXPECT_TRUE(busZeile) << etage.toStdString();
    }
    // the areas not built yet say so on their pages and in the closing note
    EXPECT_GE(alles.count(u"Keine Daten vorhanden"_s), 2);
    EXPECT_TRUE(alles.contains(u"Keine HAK-Konfiguration hinterlegt."_s));
    const QString schluss = kapitelZeileMit(*seiten, u"Ohne Daten in diesem Bericht:"_s);
    // the luminaire bill of materials counts the placed luminaires itself: 270 panels of 28 W,
    // the overview's 7,56 kW
    const QString panel = kapitelZeileMit(*seiten, u"Nicht dimmbar"_s).simplified();
    EXPECT_TRUE(panel.startsWith(u"Lichtwerk Panel 600"_s) && panel.endsWith(u"270 0 270"_s))
        << panel.toStdString();
    EXPECT_FALSE(kapitelZeileMit(*seiten, u"7,56 kW"_s).isEmpty());
    for (const QString &fehlt : {u"Hausanschluss"_s, u"Stromkreise"_s, u"Kabelmengen"_s})
        EXPECT_TRUE(alles.section(u"Ohne Daten in diesem Bericht:"_s, 1)
                        .left(400)
                        .simplified()
                        .contains(fehlt))
            << schluss.toStdString();
}

// Circuits the electrical planning delivers are printed, a cable too thin for its breaker in
// the verdict's red words.
TEST(ProjektBerichtGesamt, StromkreiseAusDerElektroplanung)
{
    bericht::BerichtKontext k = kontextAlles(knxwelt::projektMit({}));
    k.quellen.anlagen = std::make_shared<Anlagen>();
    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const QString kreis = kapitelZeileMit(*seiten, u"Garage Wallbox"_s);
    EXPECT_TRUE(kreis.contains(u"zu klein für 32 A"_s)) << kreis.toStdString();
    EXPECT_FALSE(kapitelZeileMit(*seiten, u"TN-C-S"_s).isEmpty());
    EXPECT_TRUE(kapitelZeileMit(*seiten, u"Schlafen"_s).contains(u"Pflicht"_s));
    EXPECT_TRUE(
        kapitelZeileMit(*seiten, u"Räume mit AFDD-Pflicht"_s).simplified().endsWith(u" 1"_s));
    EXPECT_TRUE(
        kapitelZeileMit(*seiten, u"Räume mit AFDD-Empfehlung"_s).simplified().endsWith(u" 0"_s));
    EXPECT_FALSE(
        kapitelZeileMit(*seiten, u"Ohne Daten in diesem Bericht:"_s).contains(u"Stromkreise"_s));
}

// Cancelling while the chapters are built ends without a result, whatever step it hits.
TEST(ProjektBerichtGesamt, AbbruchInJedemSchritt)
{
    const bericht::BerichtKontext k = kontextAlles(dreiEtagen());
    for (int nach : {1, 5, 12}) {
        int gefragt = 0;
        const Ergebnis<QByteArray> pdf =
            bericht::erstelleBericht(k, [&] { return ++gefragt > nach; });
        EXPECT_FALSE(pdf.ok()) << nach;
        EXPECT_EQ(pdf.fehler, bericht::abgebrochenText);
    }
}

// A logo that decodes is on the cover at print size, not at the size it was scanned at.
TEST(ProjektBerichtGesamt, LogoAufDemDeckblattInDruckgroesse)
{
    QTemporaryDir ordner;
    bericht::BerichtKontext k = kontextAlles(knxwelt::projektMit({}));
    k.logoPfad = ordner.filePath(u"logo.png"_s);
    QImage logo(3000, 1000, QImage::Format_RGB32);
    logo.fill(QColor(0x00, 0x83, 0x8F));
    ASSERT_TRUE(logo.save(k.logoPfad));
    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto bilder = pdflesen::lauf(
        u"pdfimages"_s, {u"-list"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s}, {}, *pdf.wert);
    if (!bilder)
        GTEST_SKIP() << "pdfimages fehlt";
    // head, rule, then one row per image: page num type width height …
    const QStringList zeilen = bilder->text.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(zeilen.size(), 1) << bilder->text.toStdString();
    const QStringList spalten = zeilen[0].simplified().split(u' ');
    ASSERT_GE(spalten.size(), 5);
    EXPECT_LE(spalten[3].toInt(), 600);
    EXPECT_GT(spalten[3].toInt(), 0);
    // the company name stands beside the cover's facts, not in the logo's place
    const auto seiten = pdflesen::seiten(*pdf.wert);
    ASSERT_TRUE(seiten);
    EXPECT_FALSE(seiten->first().trimmed().startsWith(u"Elektro Muster GmbH"_s));
}

// The planning's own arc-fault duty: one bedroom of a house is a recommendation, so the page
// counts no duty and one recommendation; a project of offices gets no page at all.
TEST(ProjektBerichtGesamt, AfddAusDerPlanung)
{
    ProjektModel p;
    p.id = u"p-afdd"_s;
    p.name = u"Haus Sommer"_s;
    RaumModel schlafen;
    schlafen.id = u"r-schlaf"_s;
    schlafen.bezeichnung = u"Schlafzimmer"_s;
    RaumModel bad;
    bad.id = u"r-bad"_s;
    bad.bezeichnung = u"Bad"_s;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"OG"_s;
    og.raeume = {schlafen, bad};
    GebaeudeModel haus;
    haus.id = u"h"_s;
    haus.bezeichnung = u"Wohnhaus"_s;
    haus.nutzungstyp = GebaeudeNutzungstyp::efh;
    haus.etagen = {og};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {haus};
    p.grundstuecke = {g};

    bericht::BerichtKontext k = kontextAlles(p);
    k.quellen.anlagen = std::make_shared<bericht::PlanungsAnlagen>();
    const QList<bericht::AfddPflicht> pflichten = k.quellen.anlagen->afdd(p);
    ASSERT_EQ(pflichten.size(), 1);
    EXPECT_EQ(pflichten[0].gebaeude, u"Wohnhaus"_s);
    EXPECT_EQ(pflichten[0].etage, u"OG"_s);
    EXPECT_FALSE(pflichten[0].erforderlich);
    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    EXPECT_TRUE(
        kapitelZeileMit(*seiten, u"Räume mit AFDD-Pflicht"_s).simplified().endsWith(u" 0"_s));
    EXPECT_TRUE(
        kapitelZeileMit(*seiten, u"Räume mit AFDD-Empfehlung"_s).simplified().endsWith(u" 1"_s));
    const QString zeile = kapitelZeileMit(*seiten, u"Empfohlen"_s).simplified();
    EXPECT_TRUE(zeile.startsWith(u"Wohnhaus OG Schlafzimmer Empfohlen"_s)) << zeile.toStdString();

    bad.bezeichnung = u"Büro"_s;
    schlafen.bezeichnung = u"Besprechung"_s;
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume = {schlafen, bad};
    k.projekt = p;
    EXPECT_TRUE(k.quellen.anlagen->afdd(p).isEmpty());
    const Ergebnis<QByteArray> ohne = bericht::erstelleBericht(k);
    ASSERT_TRUE(ohne.ok());
    const auto ohneSeiten = pdflesen::seiten(*ohne.wert);
    ASSERT_TRUE(ohneSeiten);
    EXPECT_TRUE(kapitelZeileMit(*ohneSeiten, u"Brandschutzschalter-Nachweis"_s).isEmpty());
}

// The audit's two rooms: "Büro 0.02" with a tabular UGR of 18,6 and a point value of 19,6 is
// judged by the tabular one and meets 19 on the project page and in the report alike; the
// "Besprechung" misses its ceiling target (92 lx against 100 lx) and the report says so with
// the wall, ceiling and cylindrical values it was judged on.
TEST(ProjektBerichtGesamt, RaumseiteUrteiltWieDieApp)
{
    // the first task of 500 lx with a glare limit of 19 and a ceiling target of 100 lx
    QString aufgabe;
    for (const NormBereich &b : DinNormenDaten::alleBereiche())
        for (const NormAufgabe &a : b.aufgaben)
            if (aufgabe.isEmpty() && a.emSoll == 500 && a.ugrMax == 19 && a.uoMin == 0.6
                && a.raMin == 80 && a.emDecke() == 100)
                aufgabe = normen::label(b, a);
    ASSERT_FALSE(aufgabe.isEmpty());
    RaumModel bueroRaum = knxwelt::raum(u"Büro 0.02"_s);
    bueroRaum.id = u"b"_s;
    bueroRaum.normBereich = aufgabe;
    bueroRaum.emMittelwert = 540;
    bueroRaum.uniformitaet = 0.64;
    bueroRaum.ugr = 18.6;
    bueroRaum.ugrBerechnet = 19.6;
    bueroRaum.leuchten = {knxwelt::leuchte(u"typ1"_s)};
    bueroRaum.reinigungsintervallMonate = 12;
    RaumModel besprechung = bueroRaum;
    besprechung.id = u"m"_s;
    besprechung.bezeichnung = u"Besprechung"_s;
    besprechung.wandEmMittel = 210;
    besprechung.deckenEmMittel = 92;
    besprechung.zylindrischEm = 175;
    EtageModel eg = knxwelt::etage(u"EG"_s, {bueroRaum, besprechung});
    ProjektModel p = knxwelt::projektMit({{knxwelt::gebaeude(u"Haus A"_s, {eg})}});
    p.name = u"Verwaltung Süd"_s;
    // the project page's verdict of each
    EXPECT_TRUE(projektseiten::raumErgebnis(bueroRaum, false).normOk);
    EXPECT_FALSE(projektseiten::raumErgebnis(besprechung, false).normOk);

    bericht::BerichtKontext k = kontextAlles(p);
    const auto pdf = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    kapitelBehalte(*pdf.wert, u"bericht_urteil.pdf"_s);
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const QString alles = seiten->join(u"\n"_s);
    // past the separator page's table of the floor, whose rows name both rooms too
    const QString raumseiten =
        alles.section(u"Räume in dieser Etage"_s, -1).section(u"Besprechung"_s, 1);
    const QString buero = raumseiten.section(u"Büro 0.02"_s, 1).section(u"Besprechung"_s, 0, 0);
    const QString bespr = raumseiten.section(u"Besprechung"_s, 1).left(1600);
    EXPECT_TRUE(buero.contains(u"Norm erfüllt"_s)) << buero.toStdString();
    EXPECT_TRUE(kapitelZeileMit({buero}, u"UGR (Tabelle)"_s).contains(u"18,6"_s));
    EXPECT_FALSE(buero.contains(u"19,6"_s)) << "one UGR per room";
    EXPECT_TRUE(bespr.contains(u"Norm nicht erfüllt"_s)) << bespr.toStdString();
    const QString decke = kapitelZeileMit({bespr}, u"Decke"_s);
    EXPECT_TRUE(decke.contains(u"92 lx"_s) && decke.contains(u"≥ 100 lx"_s)
                && decke.trimmed().endsWith(u"nicht erfüllt"_s))
        << decke.toStdString();
    EXPECT_TRUE(kapitelZeileMit({bespr}, u"Wand"_s).trimmed().endsWith(u"erfüllt"_s));
    EXPECT_TRUE(kapitelZeileMit({bespr}, u"Zylindrisch"_s).contains(u"175 lx"_s));
    const QString em = kapitelZeileMit({bespr}, u"Em (Wartungswert)"_s);
    EXPECT_TRUE(em.trimmed().endsWith(u"erfüllt"_s) && !em.contains(u"nicht"_s))
        << em.toStdString();
    // the maintenance plan dates the first cleaning from the report's day
    const QString wartung = alles.section(u"Wartungsfaktor nach DIN EN 12464-1"_s, 1);
    EXPECT_TRUE(kapitelZeileMit({wartung}, u"Büro 0.02"_s).contains(u"12 Monate"_s));
    EXPECT_TRUE(kapitelZeileMit({wartung}, u"Büro 0.02"_s).contains(u"07.03.2026"_s))
        << wartung.toStdString();
    // the glare table shows both values and judges the tabular one, as the room page does
    const QString ugr = alles.section(u"UGR-Bewertung (DIN EN 12464-1 / CIE 117)"_s, -1);
    EXPECT_TRUE(kapitelZeileMit({ugr}, u"Büro 0.02"_s).simplified().endsWith(u"18,6 19,6 19 OK"_s))
        << ugr.toStdString();
}

// Meeting notes ticked in the dialog reach the report: a typed note's text, a recording's
// transcript with times and speakers; unticked they are left out.
TEST(ProjektBerichtGesamt, BesprechungsnotizenWennGewaehlt)
{
    EXPECT_EQ(bericht::notizDauer(0), QString());
    EXPECT_EQ(bericht::notizDauer(125), u"02:05 min"_s);
    EXPECT_EQ(bericht::notizDauer(6000), u"100:00 min"_s);
    EXPECT_EQ(bericht::notizZeit(3725000), u"62:05"_s);
    BesprechungsNotizenModel text =
        BesprechungsNotizenModel::neu(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
    text.titel = u"Baubesprechung"_s;
    text.istTextNotiz = true;
    text.textInhalt = u"Leuchten im Flur tauschen."_s;
    BesprechungsNotizenModel aufnahme =
        BesprechungsNotizenModel::neu(QDateTime(QDate(2026, 3, 6), QTime(14, 0)));
    aufnahme.titel = u"Abnahme"_s;
    aufnahme.dauerSekunden = 125;
    aufnahme.audioStorageUrl = u"https://speicher/aufnahme.m4a"_s;
    aufnahme.sprecher = {{u"s1"_s, QString()}, {u"s2"_s, u"Anna"_s}};
    aufnahme.segmente = {{u"g1"_s, 3725000, 3726000, u"s2"_s, u"Alles abgenommen."_s},
                         {u"g2"_s, 3727000, 3728000, u"xx"_s, u"Danke."_s}};
    // a dictated quick note: its text without times
    BesprechungsNotizenModel diktat =
        BesprechungsNotizenModel::neu(QDateTime(QDate(2026, 3, 7), QTime(8, 0)));
    diktat.titel = u"Schnellnotiz"_s;
    diktat.segmente = {{u"d1"_s, 0, 0, QString(), u"Kabel im Flur nachziehen."_s}};
    ProjektModel p = dreiEtagen();
    p.besprechungsNotizen = json::Json::array();
    p.besprechungsNotizen.push_back(text.zuJson());
    p.besprechungsNotizen.push_back(aufnahme.zuJson());
    p.besprechungsNotizen.push_back(diktat.zuJson());
    bericht::BerichtKontext k = kontextAlles(p);
    k.optionen.besprechungsNotizen = true;
    const auto pdf = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    kapitelBehalte(*pdf.wert, u"bericht_notizen.pdf"_s);
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const QString alles = seiten->join(u"\n"_s);
    EXPECT_TRUE(alles.contains(u"Besprechungsnotizen / Schnelldokumentation"_s));
    EXPECT_TRUE(alles.contains(u"Leuchten im Flur tauschen."_s));
    // pdftotext's layout spaces the head's two parts by the page's text, so the gap varies
    static const QRegularExpression kopf(u"06\\.03\\.2026 14:00\\s+02:05 min"_s);
    EXPECT_TRUE(alles.section(u"Abnahme"_s, 0, 0).right(200).contains(kopf))
        << "date and duration in the note's head";
    EXPECT_TRUE(alles.contains(u"Teilnehmer: Anna"_s));
    EXPECT_TRUE(kapitelZeileMit(*seiten, u"Alles abgenommen."_s).contains(u"[62:05] Anna:"_s));
    EXPECT_TRUE(kapitelZeileMit(*seiten, u"Danke."_s).contains(u"—:"_s));
    EXPECT_TRUE(kapitelZeileMit(*seiten, u"Kabel im Flur nachziehen."_s).contains(u"—:"_s));
    EXPECT_FALSE(kapitelZeileMit(*seiten, u"Kabel im Flur nachziehen."_s).contains(u"[00:00]"_s));
    EXPECT_TRUE(alles.contains(u"[Audio] Aufnahme vorhanden"_s));
    const auto inhalt = inhaltsZeilen(*seiten);
    EXPECT_TRUE(std::ranges::any_of(inhalt, [](const auto &z) {
        return z.first == u"Besprechungsnotizen / Schnelldokumentation"_s;
    }));

    k.optionen.besprechungsNotizen = false;
    const auto ohne = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(ohne.ok());
    const auto ohneSeiten = pdflesen::seiten(*ohne.wert);
    ASSERT_TRUE(ohneSeiten);
    EXPECT_FALSE(ohneSeiten->join(u"\n"_s).contains(u"Leuchten im Flur tauschen."_s));
}

// The closing page's two signature blocks: the planner signs as "Aufgestellt" with the report's
// date, the customer's contact acknowledges with the date left to fill in; without a signed-in
// name the project's editor stands in.
TEST(ProjektBerichtGesamt, UnterschriftenAufgestelltUndZurKenntnis)
{
    ProjektModel p = dreiEtagen();
    p.bearbeiterName = u"Jana Licht"_s;
    p.kundenAnsprechpartner = u"Herr Sommer"_s;
    p.ort = u"Musterstadt"_s;
    bericht::BerichtKontext k = kontextAlles(p);
    const auto pdf = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const QString schluss = seiten->join(u"\n"_s).section(u"Impressum & Unterschrift"_s, -1);
    EXPECT_TRUE(kapitelZeileMit({schluss}, u"Aufgestellt"_s).contains(u"Zur Kenntnis genommen"_s));
    EXPECT_TRUE(kapitelZeileMit({schluss}, u"Jana Licht"_s).contains(u"Herr Sommer"_s));
    const QString ortZeile = kapitelZeileMit({schluss}, u"Musterstadt, 07.03.2025"_s);
    EXPECT_TRUE(ortZeile.contains(u"Musterstadt, ______.____.______"_s)) << schluss.toStdString();

    k.verfasser = u"Dipl.-Ing. Max Plan"_s;
    const auto mitName = bericht::erstelleBericht(k, {}, {});
    ASSERT_TRUE(mitName.ok());
    const auto zweite = pdflesen::seiten(*mitName.wert);
    ASSERT_TRUE(zweite);
    EXPECT_TRUE(kapitelZeileMit(*zweite, u"Dipl.-Ing. Max Plan"_s).contains(u"Herr Sommer"_s));
}

// The maintenance plan: after the overview a page per room with luminaires, with the figures
// the room's page in the app shows (the same engine): the new value is the maintained one over
// the maintenance factor, the target is the task's; a type without data-sheet life is marked as
// assumed; a room without result is not judged; a room without luminaires has no page.
TEST(ProjektBerichtGesamt, WartungsplanJeRaumMitLeuchten)
{
    ProjektModel p = dreiEtagen();
    EtageModel &eg = p.grundstuecke[0].gebaeude[0].etagen[0];
    eg.raeume = eg.raeume.mid(0, 3);
    eg.raeume[0].bezeichnung = u"Büro Nord"_s;
    eg.raeume[0].wartungsfaktor = 0.8;
    eg.raeume[1].bezeichnung = u"Büro Süd"_s;
    eg.raeume[1].emMittelwert.reset();
    eg.raeume[2].bezeichnung = u"Abstellraum"_s;
    eg.raeume[2].leuchten.clear();
    p.grundstuecke[0].gebaeude[0].etagen = {eg};
    bericht::BerichtKontext k = kontextAlles(p);
    k.optionen.plots.clear();
    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    const auto seite = [&](const QString &kopf) {
        for (const QString &s : *seiten)
            if (s.contains(kopf) && s.contains(u"Leuchten-Lebensdauer"_s))
                return s;
        return QString();
    };
    const auto zeile = [](const QString &s, const QString &anfang) {
        for (const QString &z : s.split(u'\n'))
            if (z.simplified().startsWith(anfang))
                return z.simplified();
        return QString();
    };
    const QString nord = seite(u"Wartungsplan – Büro Nord"_s);
    ASSERT_FALSE(nord.isEmpty());
    EXPECT_TRUE(nord.contains(u"Lichtstromerhalt"_s) && nord.contains(u"L80"_s));
    EXPECT_EQ(zeile(nord, u"Anfangswert"_s), u"Anfangswert (neu, sauber) 650 lx"_s);
    EXPECT_TRUE(zeile(nord, u"Wartungswert am Periodenende"_s)
                    .startsWith(u"Wartungswert am Periodenende 520 lx"_s));
    int soll = 0;
    for (const NormBereich &b : DinNormenDaten::alleBereiche())
        for (const NormAufgabe &a : b.aufgaben)
            if (normen::label(b, a) == buero())
                soll = int(a.emSoll);
    ASSERT_GT(soll, 0);
    EXPECT_EQ(zeile(nord, u"Soll (DIN EN 12464-1)"_s), u"Soll (DIN EN 12464-1) %1 lx"_s.arg(soll));
    EXPECT_EQ(zeile(nord, u"Norm am Periodenende"_s), u"Norm am Periodenende erfüllt: OK"_s);
    EXPECT_TRUE(
        zeile(nord, u"Lichtwerk Panel 600 *"_s).startsWith(u"Lichtwerk Panel 600 * 2 L80"_s))
        << nord.toStdString();
    EXPECT_TRUE(nord.contains(u"* Annahme: keine Hersteller-Lebensdauer"_s));
    EXPECT_TRUE(nord.contains(u"Sicht- und Funktionsprüfung"_s));

    const QString sued = seite(u"Wartungsplan – Büro Süd"_s);
    ASSERT_FALSE(sued.isEmpty());
    EXPECT_TRUE(sued.contains(u"nicht bewertet (keine Berechnung)"_s));
    EXPECT_TRUE(seite(u"Wartungsplan – Abstellraum"_s).isEmpty());
    // each room's page is in the contents under the chapter
    const auto inhalt = inhaltsZeilen(*seiten);
    EXPECT_TRUE(std::ranges::any_of(
        inhalt, [](const auto &z) { return z.first == u"Wartungsplan – Büro Nord"_s; }));
}
