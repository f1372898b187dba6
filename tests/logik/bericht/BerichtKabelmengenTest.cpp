#include "hilfen/TestHilfen.h"
#include "kern/Zahl.h"
#include "kern/json/Schema.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/PdfLesen.h"
#include "logik/bericht/PlanungsAnlagen.h"
#include "logik/bericht/ProjektBericht.h"
#include "logik/kabel/KabellaengeUebersicht.h"
#include "logik/kabel/ProjektKabelmengen.h"
#include "logik/stueckliste/BerichtStueckliste.h"
#include "models/projekt/ProjektModel.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace berichtkabelmengentest {

ProjektModel kabelBuero()
{
    QFile f(testDatei(u"bericht/referenzbuero.json"_s));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: referenzbuero.json");
    return json::lese<ProjektModel>(json::lies(f.readAll()));
}

// The lines of `text` from the one that begins with `von` up to the next that begins with any
// of `bis`, whitespace squeezed.
QStringList kabelAbschnitt(const QString &text, const QString &von, const QStringList &bis)
{
    QStringList zeilen;
    bool drin = false;
    for (const QString &roh : text.split(u'\n')) {
        const QString z = roh.simplified();
        if (drin && std::ranges::any_of(bis, [&](const QString &b) { return z.startsWith(b); }))
            break;
        if (z.startsWith(von))
            drin = true;
        else if (drin && !z.isEmpty())
            zeilen.append(z);
    }
    return zeilen;
}

QStringList koepfeVon(const kabel::ProjektKabelmengen &mengen)
{
    QStringList koepfe;
    for (const kabel::EtagenKabelmengen &e : mengen.etagen)
        koepfe << e.label + u" ("_s + kabel::herkunftText(e) + u")"_s;
    return koepfe;
}

} // namespace berichtkabelmengentest

using namespace berichtkabelmengentest;

// The reference office's report with the cable chapters, read back by pdftotext: each floor's
// metres per designation are the project's one take-off and what the project's cable-length
// page shows for that floor, the project sum follows them, and the line on the allowance
// stands under the figures and under the cable plan's header.
TEST(BerichtKabelmengen, JeEtageWieDieProjektseiteUndDasAufmass)
{
    bericht::BerichtKontext k;
    k.projekt = kabelBuero();
    LeuchteModel panel;
    panel.id = u"panel-36"_s;
    panel.leistungW = 36;
    k.katalog = {panel};
    k.erstelltAm = QDateTime(QDate(2025, 3, 7), QTime(9, 0), Qt::UTC);
    k.optionen.raeume = false;
    k.optionen.kabelwege = true;
    k.optionen.kabellaufplan = true;
    k.quellen.anlagen = std::make_shared<bericht::PlanungsAnlagen>();
    k.quellen.kabel = std::make_shared<stueckliste::BerichtStueckliste>(k.katalog);

    const kabel::ProjektKabelmengen aufmass = kabel::projektKabelmengen(k.projekt);
    const kabel::KabellaengeUebersicht seite = kabel::kabellaengeUebersicht(k.projekt);
    ASSERT_EQ(aufmass.etagen.size(), 2) << "both floors of the office carry cables";

    const Ergebnis<QByteArray> pdf = bericht::erstelleBericht(k);
    ASSERT_TRUE(pdf.ok()) << pdf.fehler.toStdString();
    const auto seiten = pdflesen::seiten(*pdf.wert);
    if (!seiten)
        GTEST_SKIP() << "pdftotext fehlt";
    // behind the cover and the contents, which lists the floors' heads as well
    const QString text = seiten->mid(2).join(u'\n');
    EXPECT_TRUE((*seiten)[1].contains(koepfeVon(aufmass).first()));

    const QStringList koepfe = koepfeVon(aufmass) << u"Gesamtmengen (alle Etagen)"_s;
    const QStringList ende {u"Alle Längen inkl."_s, u"07.03.2025"_s};
    for (qsizetype i = 0; i < aufmass.etagen.size(); ++i) {
        const kabel::EtagenKabelmengen &e = aufmass.etagen[i];
        const auto karte = std::ranges::find_if(
            seite.etagen, [&](const kabel::EtagenKabelKarte &c) { return c.etageId == e.etageId; });
        ASSERT_NE(karte, seite.etagen.end()) << e.label.toStdString();
        EXPECT_EQ(karte->ergebnis.gesamt, e.mengen.gesamt) << e.label.toStdString();

        const QStringList zeilen =
            kabelAbschnitt(text, koepfe[i], QStringList {koepfe[i + 1]} + ende);
        ASSERT_FALSE(zeilen.isEmpty()) << koepfe[i].toStdString() << "\n" << text.toStdString();
        qsizetype n = 0;
        for (const auto &[bezeichnung, meter] : karte->ergebnis.gesamt.eintraege) {
            const QString erwartet = bezeichnung + u" "_s + zahl::fest(meter, 1, u',') + u" m"_s;
            EXPECT_TRUE(zeilen.contains(erwartet)) << erwartet.toStdString() << "\n"
                                                   << zeilen.join(u'\n').toStdString();
            ++n;
        }
        // the head row and one row per designation, nothing else
        EXPECT_EQ(zeilen.size(), n + 1) << zeilen.join(u'\n').toStdString();
    }
    // the project's sums with the allowance and without it
    const QStringList gesamt = kabelAbschnitt(text, u"Gesamtmengen (alle Etagen)"_s, ende);
    ASSERT_FALSE(gesamt.isEmpty());
    EXPECT_EQ(gesamt.first(), u"Kabeltyp Gesamtlänge (inkl. +15%) Netto (/ 1,15)"_s);
    for (const auto &[bezeichnung, meter] : aufmass.gesamt.eintraege) {
        double etagen = 0;
        for (const kabel::EtagenKabelmengen &e : aufmass.etagen)
            etagen += e.mengen.gesamt.wert(bezeichnung);
        EXPECT_NEAR(meter, etagen, 1e-9) << bezeichnung.toStdString();
        const QString zeile = bezeichnung + u" "_s + zahl::fest(meter, 1, u',') + u" m "_s
            + zahl::fest(meter / 1.15, 1, u',') + u" m"_s;
        EXPECT_TRUE(gesamt.contains(zeile)) << zeile.toStdString() << "\n"
                                            << gesamt.join(u'\n').toStdString();
    }

    const QString hinweis = kabel::zuschlagHinweis(aufmass);
    EXPECT_TRUE(hinweis.contains(u"15 % Zuschlag"_s));
    const QString flach = text.simplified();
    // once under the figures and on each cable plan sheet of the office's one building
    EXPECT_GE(flach.count(hinweis), 2) << hinweis.toStdString();
}
