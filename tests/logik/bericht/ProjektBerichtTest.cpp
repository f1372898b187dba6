#include "logik/bericht/ProjektBericht.h"

#include "logik/bericht/BerichtKontext.h"
#include "logik/knx/KnxAdressplan.h"
#include "logik/knx/KnxDaliWelt.h"
#include "models/projekt/ProjektModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace projektberichttest {

// With QV_BILDSCHIRMFOTOS set, the report lands in that folder to be looked at.
void behalte(const QByteArray &pdf, const QString &name)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QFile f(QDir(ordner).filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
}

// pdftotext's pages, split at its form feeds; none when the reader is missing.
std::optional<QStringList> seitenText(const QByteArray &pdf)
{
    const QString programm = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (programm.isEmpty())
        return std::nullopt;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"bericht.pdf"_s);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return std::nullopt;
    f.close();
    QProcess prozess;
    prozess.start(programm, {u"-layout"_s, datei, u"-"_s});
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
        return std::nullopt;
    QStringList seiten = QString::fromUtf8(prozess.readAllStandardOutput()).split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The table line that begins with `anfang`; empty when none does.
QString zeileAb(const QStringList &seiten, const QString &anfang)
{
    for (const QString &seite : seiten)
        for (const QString &zeile : seite.split(u'\n'))
            if (zeile.trimmed().startsWith(anfang))
                return zeile;
    return {};
}

// qpdf's structural check of the file; none when qpdf is missing.
std::optional<int> qpdfPruefung(const QByteArray &pdf)
{
    const QString programm = QStandardPaths::findExecutable(u"qpdf"_s);
    if (programm.isEmpty())
        return std::nullopt;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"bericht.pdf"_s);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return std::nullopt;
    f.close();
    QProcess prozess;
    prozess.start(programm, {u"--check"_s, datei});
    prozess.waitForFinished(60000);
    return prozess.exitCode();
}

// The line that names `was`; empty when none does.
QString zeileMit(const QStringList &seiten, const QString &was)
{
    for (const QString &seite : seiten)
        for (const QString &zeile : seite.split(u'\n'))
            if (zeile.contains(was))
                return zeile;
    return {};
}

RettungswegModel weg(const QString &name, double emin, double emax)
{
    RettungswegModel w;
    w.id = name;
    w.bezeichnung = name;
    w.emMinimum = emin;
    w.emMaximum = emax;
    w.emMittelwert = (emin + emax) / 2;
    return w;
}

ProjektModel projektMit(const QList<EtageModel> &etagen)
{
    GebaeudeModel g;
    g.id = u"geb"_s;
    g.bezeichnung = u"Haus A"_s;
    g.etagen = etagen;
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    gs.gebaeude = {g};
    ProjektModel p;
    p.id = u"p1"_s;
    p.name = u"Bürohaus Nord"_s;
    p.grundstuecke = {gs};
    return p;
}

bericht::BerichtKontext kontextFuer(const ProjektModel &p)
{
    bericht::BerichtKontext k;
    k.projekt = p;
    k.erstelltAm = QDateTime(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);
    k.firma = u"Elektro Muster GmbH"_s;
    return k;
}

// Every footer reads "Seite n / m" with its own position and the real count.
void pruefeFusszeilen(const QStringList &seiten)
{
    static const QRegularExpression muster(u"Seite (\\d+) / (\\d+)"_s);
    for (qsizetype n = 0; n < seiten.size(); ++n) {
        SCOPED_TRACE(n + 1);
        const auto treffer = muster.match(seiten[n]);
        ASSERT_TRUE(treffer.hasMatch());
        EXPECT_EQ(treffer.captured(1).toInt(), n + 1);
        EXPECT_EQ(treffer.captured(2).toInt(), seiten.size());
    }
}

// The page (from 1) after the contents that holds `kopf`; 0 for none.
int seiteVon(const QStringList &seiten, const QString &kopf)
{
    for (qsizetype n = 2; n < seiten.size(); ++n)
        if (seiten[n].contains(kopf))
            return int(n + 1);
    return 0;
}

struct NotlichtFall
{
    QString bereich;
    double emin;
    double emax;
    bool antipanik;
    QString urteil;
};

} // namespace projektberichttest

using namespace projektberichttest;

// The boundaries of DIN EN 1838 as the printed escape-route table states them, read back by
// poppler: at least 1 lx on a route's centre line, at most 40:1 between its brightest and
// darkest point, at least 0.5 lx in an anti-panic area.
TEST(ProjektBericht, FluchtwegTabelleNachEn1838)
{
    const NotlichtFall faelle[] = {
        {u"Flur Emin knapp darunter"_s, 0.99, 10, false, u"nicht erfüllt (Emin)"_s},
        {u"Flur Emin genau"_s, 1.00, 10, false, u"erfüllt"_s},
        {u"Treppe Verhältnis 40"_s, 1.00, 40, false, u"erfüllt"_s},
        {u"Treppe Verhältnis 41"_s, 1.00, 41, false, u"nicht erfüllt (Emax:Emin)"_s},
        {u"Halle unter"_s, 0.49, 5, true, u"nicht erfüllt (Emin)"_s},
        {u"Halle genau"_s, 0.50, 5, true, u"erfüllt"_s},
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    bericht::BerichtKontext k = kontextFuer({});
    for (const NotlichtFall &f : faelle) {
        if (!f.antipanik) {
            eg.rettungswege.append(weg(f.bereich, f.emin, f.emax));
            continue;
        }
        RaumModel r;
        r.id = f.bereich;
        r.bezeichnung = f.bereich;
        r.hatAntipanikBereich = true;
        eg.raeume.append(r);
        k.antipanik.insert(r.id, {(f.emin + f.emax) / 2, f.emin, f.emax});
    }
    k.projekt = projektMit({eg});

    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    behalte(*pdf.wert, u"bericht_notlicht.pdf"_s);
    const auto seiten = seitenText(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt: scripts/install-deps.sh installiert poppler-utils";
    for (const NotlichtFall &f : faelle) {
        SCOPED_TRACE(f.bereich.toStdString());
        // the room table names the anti-panic rooms too
        const QString zeile =
            zeileMit(*seiten, (f.antipanik ? u"Antipanik-Bereich · "_s : QString()) + f.bereich);
        ASSERT_FALSE(zeile.isEmpty()) << seiten->join(u"\n=====\n"_s).toStdString();
        // "erfüllt" is the tail of "nicht erfüllt": the verdict is the line's last column
        EXPECT_TRUE(zeile.trimmed().endsWith(f.urteil)) << zeile.toStdString();
        EXPECT_EQ(zeile.contains(u"nicht erfüllt"_s), f.urteil.startsWith(u"nicht"_s));
    }
    EXPECT_TRUE(zeileMit(*seiten, u"Treppe Verhältnis 41"_s).contains(u"41,0 : 1"_s));
    pruefeFusszeilen(*seiten);
    const int kapitelSeite = seiteVon(*seiten, u"Rettungswege und Antipanik-Bereiche"_s);
    ASSERT_GT(kapitelSeite, 0);
    EXPECT_TRUE(seiten->at(kapitelSeite - 1).contains(u"Notbeleuchtung"_s));
    // the contents points at the page the chapter is on
    const QString eintrag = zeileMit({seiten->at(1)}, u"Notbeleuchtung & Rettungszeichen"_s);
    EXPECT_TRUE(eintrag.trimmed().endsWith(QString::number(kapitelSeite))) << eintrag.toStdString();
}

// Every emergency luminaire and exit sign stands in the inventory with its own number, room,
// type, route, height and – for a sign – its viewing distance; general lighting does not.
TEST(ProjektBericht, NotlichtInventarJeLeuchte)
{
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    RettungswegModel w = weg(u"Flur Nord"_s, 1.2, 8);
    w.id = u"w1"_s;
    eg.rettungswege = {w};
    RaumModel flur;
    flur.id = u"flur"_s;
    flur.bezeichnung = u"Flur"_s;
    LeuchtenInstanz notleuchte;
    notleuchte.leuchtenId = u"nl"_s;
    notleuchte.kontext = LeuchtenKontext::notbeleuchtung;
    notleuchte.rettungswegId = u"w1"_s;
    notleuchte.montagehoeheM = 2.5;
    LeuchtenInstanz zeichen = notleuchte;
    zeichen.kontext = LeuchtenKontext::rettungszeichen;
    zeichen.erkennungsweiteM = 25;
    zeichen.rettungswegId.reset();
    LeuchtenInstanz allgemein;
    allgemein.leuchtenId = u"nl"_s;
    flur.leuchten = {notleuchte, allgemein, zeichen, notleuchte};
    eg.raeume = {flur};
    bericht::BerichtKontext k = kontextFuer({});
    LeuchteModel typ;
    typ.id = u"nl"_s;
    typ.hersteller = u"Safe"_s;
    typ.modellName = u"Exit 1"_s;
    k.katalog = {typ};
    k.projekt = projektMit({eg});

    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = seitenText(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt: scripts/install-deps.sh installiert poppler-utils";
    const int seite = seiteVon(*seiten, u"Leuchteninventar"_s);
    ASSERT_GT(seite, 0);
    const QStringList inventar {seiten->at(seite - 1)};
    EXPECT_EQ(zeileMit(inventar, u"NL-01"_s).simplified(),
              u"NL-01 EG Flur Notleuchte Safe Exit 1 Flur Nord 2,50 m –"_s);
    EXPECT_EQ(zeileMit(inventar, u"RZ-01"_s).simplified(),
              u"RZ-01 EG Flur Rettungszeichen Safe Exit 1 – 2,50 m 25 m"_s);
    EXPECT_FALSE(zeileMit(inventar, u"NL-02"_s).isEmpty());
    EXPECT_TRUE(zeileMit(inventar, u"NL-03"_s).isEmpty()) << "general lighting is no inventory";
}

// A table longer than a page continues with its head row on every page, drops no row, and
// the footers and contents count the pages it really took.
TEST(ProjektBericht, LangeTabelleWiederholtIhrenKopf)
{
    constexpr int raumAnzahl = 150;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"1. OG"_s;
    for (int i = 1; i <= raumAnzahl; ++i) {
        RaumModel r;
        r.id = u"r%1"_s.arg(i);
        r.bezeichnung = u"R-%1"_s.arg(i, 3, 10, QChar(u'0'));
        r.flaeche = 12.5;
        r.emMittelwert = 512;
        og.raeume.append(r);
    }
    bericht::BerichtKontext k = kontextFuer(projektMit({og}));
    k.optionen.knxAdressplan = true;
    k.optionen.stuecklisteLeuchten = true;

    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    behalte(*pdf.wert, u"bericht_lang.pdf"_s);
    const auto seiten = seitenText(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    pruefeFusszeilen(*seiten);

    int seitenMitRaeumen = 0;
    for (const QString &seite : *seiten) {
        // a room's name, not the "UGR-" of a method's name
        static const QRegularExpression raumName(u"R-\\d{3}"_s);
        if (!seite.contains(raumName) || !seite.contains(u"Lichtberechnung"_s))
            continue;
        ++seitenMitRaeumen;
        EXPECT_TRUE(seite.contains(u"Fläche m²"_s) && seite.contains(u"Emin lx"_s));
    }
    EXPECT_GE(seitenMitRaeumen, 3);
    for (int i = 1; i <= raumAnzahl; ++i)
        EXPECT_FALSE(zeileMit(*seiten, u"R-%1 "_s.arg(i, 3, 10, QChar(u'0'))).isEmpty()) << i;

    // chapters after the long one point at their real pages
    for (const QString &kopf : {u"KNX-Adressplan"_s, u"Stückliste Leuchten"_s}) {
        SCOPED_TRACE(kopf.toStdString());
        const int seite = seiteVon(*seiten, kopf);
        ASSERT_GT(seite, 3);
        const QString eintrag = zeileMit({seiten->at(1)}, kopf);
        EXPECT_TRUE(eintrag.trimmed().endsWith(QString::number(seite))) << eintrag.toStdString();
    }
    // chapters whose areas deliver nothing say so, and the closing note names them
    EXPECT_FALSE(zeileMit(*seiten, u"Kein KNX-Adressplan erstellt."_s).isEmpty());
    EXPECT_FALSE(
        zeileMit(*seiten, u"Ohne Daten in diesem Bericht: Stückliste Leuchten"_s).isEmpty());
}

TEST(ProjektBericht, AbbruchSchreibtNichts)
{
    int gefragt = 0;
    const Ergebnis<QByteArray> pdf =
        bericht::erstelleBericht(kontextFuer(projektMit({})), [&gefragt] { return ++gefragt > 1; });
    EXPECT_FALSE(pdf.ok());
    EXPECT_EQ(pdf.fehler, bericht::abgebrochenText);
}

// The address plan prints one section per main group, each on a page of its own, a long one
// continuing with its head row; no address is lost and the contents finds each section.
TEST(ProjektBericht, KnxAdressplanJeHauptgruppe)
{
    constexpr int raumAnzahl = 70;
    QList<RaumModel> raeume;
    for (int i = 1; i <= raumAnzahl; ++i)
        raeume.append(knxwelt::raum(u"Büro %1"_s.arg(i),
                                    {knxwelt::gruppe(SteuerungsArt::knxSchaltkanal, u"Decke"_s)}));
    WandOeffnung fenster;
    fenster.hatElektrischeJalousie = true;
    fenster.jalousieMitKnx = true;
    raeume.first().oeffnungen = {fenster};
    bericht::BerichtKontext k = kontextFuer(
        knxwelt::projektMit({{knxwelt::gebaeude(u"A"_s, {knxwelt::etage(u"EG"_s, raeume)})}}));
    k.optionen.raeume = false;
    k.optionen.knxAdressplan = true;
    const auto plan = knx::adressplan(k.projekt);
    const auto belegung = plan.belegungJeHauptgruppe();
    ASSERT_EQ(belegung.value(0), 2 * raumAnzahl);
    ASSERT_GT(belegung.value(2), 0);

    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    behalte(*pdf.wert, u"bericht_knx.pdf"_s);
    if (const auto pruefung = qpdfPruefung(*pdf.wert)) {
        EXPECT_EQ(*pruefung, 0);
    }
    const auto seiten = seitenText(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    pruefeFusszeilen(*seiten);
    for (const auto &a : plan.adressen) {
        SCOPED_TRACE(a.adresse().toStdString());
        EXPECT_TRUE(zeileAb(*seiten, a.adresse() + u" "_s).contains(a.raumName));
    }
    static const QRegularExpression hg0(u"^\\s*0/0/"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression hg2(u"^\\s*2/0/"_s, QRegularExpression::MultilineOption);
    int licht = 0;
    for (const QString &seite : *seiten)
        if (seite.contains(hg0)) {
            ++licht;
            EXPECT_TRUE(seite.contains(u"Datentyp"_s) && seite.contains(u"KNX-Adressplan"_s));
            EXPECT_FALSE(seite.contains(hg2)) << "HG 2 beginnt auf einer eigenen Seite";
        }
    EXPECT_GE(licht, 2);
    for (const QString &kopf : {u"HG 0: Licht"_s, u"HG 2: Jalousie"_s}) {
        SCOPED_TRACE(kopf.toStdString());
        const int seite = seiteVon(*seiten, kopf);
        ASSERT_GT(seite, 2);
        const QString eintrag = zeileMit({seiten->at(1)}, kopf);
        EXPECT_TRUE(eintrag.trimmed().endsWith(QString::number(seite))) << eintrag.toStdString();
    }
}
