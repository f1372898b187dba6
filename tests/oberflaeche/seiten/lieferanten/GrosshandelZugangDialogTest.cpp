#include "oberflaeche/seiten/lieferanten/GrosshandelZugangDialog.h"

#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "../daten/FakeDateiWahl.h"
#include "GrosshandelZugangUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/KlappAbschnitt.h"
#include "oberflaeche/design/KnopfKreisel.h"
#include "oberflaeche/seiten/lieferanten/GrosshandelKanaeleBlock.h"
#include "oberflaeche/seiten/lieferanten/GrosshandelKonditionenBlock.h"
#include "oberflaeche/seiten/lieferanten/VerbindungsTestLauf.h"
#include "plattform/HttpPruefer.h"
#include "provider/NeuesKonto.h"
#include "provider/datanorm/DatanormBereich.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenBereich.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace zugangdialogtest {

// The colour a user sees at `punkt` of `teil`, once the dialog is scrolled to it.
QColor gesehen(QWidget *teil, QPoint punkt)
{
    // The walk up the parents stops at the first scroll area that holds a widget, so only the
    // innermost one is scrolled. With no scroll area on the way, the point is read where it
    // already lies.
    QWidget *fenster = teil->window();
    for (QWidget *p = teil->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (auto *rollen = qobject_cast<QScrollArea *>(p); rollen && rollen->widget()) {
            // The point is mapped to the scrolled content, not to the viewport, because
            // ensureVisible() expects content coordinates.
            const QPoint dort = teil->mapTo(rollen->widget(), punkt);
            // No horizontal margin, but 40 pixels above and below, so the pixel does not sit right
            // at the edge of the view.
            rollen->ensureVisible(dort.x(), dort.y(), 0, 40);
            break;
        }
    // Scrolling moves the widgets and may queue layout and paint work. It has to be done before
    // the grab, and the window position of `punkt` is worked out only afterwards, or the pixel
    // would come from the old position.
    QApplication::processEvents();
    return fenster->grab().toImage().pixelColor(teil->mapTo(fenster, punkt));
}

// `oben` laid over `unten` at the cover a style sheet's rgba() gives it
QColor gemischt(QColor unten, QRgb oben, double deckkraft)
{
    // The cover is rounded to one of 255 steps first, as an 8-bit alpha is: 0.12 * 255 = 30.6
    // becomes 31, so the blend uses 31 / 255, about 0.1216, instead of 0.12.
    const double a = qRound(deckkraft * 255) / 255.0;
    const QColor o = QColor::fromRgba(oben);
    // Linear blend for each channel: a cover of 0 gives `unten`, a cover of 1 gives `oben`. The
    // alpha of `oben` itself plays no part, only `deckkraft` does.
    return QColor::fromRgbF(float(unten.redF() + (o.redF() - unten.redF()) * a),
                            float(unten.greenF() + (o.greenF() - unten.greenF()) * a),
                            float(unten.blueF() + (o.blueF() - unten.blueF()) * a));
}

// Largest difference in a single channel, from 0 to 255, with alpha ignored. For (10, 20, 30) and
// (12, 20, 25) the differences are 2, 0 and 5, so the result is 5. A limit on it therefore holds
// for red, green and blue separately.
int abstand(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()),
                     std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

} // namespace zugangdialogtest

using zugangdialogtest::fehler;
using zugangdialogtest::status;
using ZugangUmgebung = zugangdialogtest::Umgebung;
using F = HttpPruefer::Antwort::Fehler;
using M = HttpPruefer::Methode;

// Each outcome of the channel tests as the user reads it, in its colour, with the requests it
// made: checks that need no request send none, and HEAD falls back to GET.
TEST(GrosshandelZugangDialog, KanalTestsMeldenJedesErgebnis)
{
    // One row of the table below: what to switch on and type, how the server answers, which button
    // to press, and the message, colour and requests expected from it.
    struct Fall
    {
        const char *name;
        // the card's switch, then (field, text) pairs
        QString karte;
        // Typed in list order after the card is switched on. An empty list leaves the fields as
        // the dialog opened them.
        QList<std::pair<QString, QString>> felder;
        // Left empty in the rows that expect no request. A request sent there by mistake would
        // show up in the comparison of `anfragen`.
        std::function<std::optional<HttpPruefer::Antwort>(const QUrl &, M)> antwort;
        QString knopf;
        QString text;
        QRgb farbe;
        // The exact sequence, not a set: {head, get} means HEAD went out first and GET followed.
        QList<M> anfragen;
    };
    // Gives the same answer to HEAD and GET alike. The answer is captured by value because the
    // returned function outlives the call that made it.
    const auto immer = [](HttpPruefer::Antwort a) {
        return [a](const QUrl &, M) { return std::optional(a); };
    };
    // The rows with a status such as 401, 403, 404 or 503 expect both methods: a refused HEAD does
    // not settle the matter, and the GET that follows decides the message. Only 503 among these
    // counts as a failure, since the others prove that a server is there.
    const QList<Fall> faelle {
        {"E-Mail ohne Domain",
         u"uglAktiv"_s,
         {{u"uglEmpfaengerEmail"_s, u"bestellung@grosshandel"_s}},
         {},
         u"uglTest"_s,
         u"Empfänger-E-Mail ist kein gültiges Format."_s,
         farbe::fehler,
         {}},
        {"weder E-Mail noch Upload",
         u"uglAktiv"_s,
         {},
         {},
         u"uglTest"_s,
         u"Weder Empfänger-E-Mail noch Upload-URL hinterlegt."_s,
         farbe::fehler,
         {}},
        {"E-Mail und Version 5.0 ohne Anfrage",
         u"uglAktiv"_s,
         {{u"uglEmpfaengerEmail"_s, u" einkauf@nord.de "_s}, {u"uglVersion"_s, u"5.0"_s}},
         {},
         u"uglTest"_s,
         u"UGL-Konfiguration plausibel.\nEmpfänger: einkauf@nord.de"_s,
         farbe::erfolg,
         {}},
        {"Version 4.0a warnt, ohne die Upload-URL zu fragen",
         u"uglAktiv"_s,
         {{u"uglEmpfaengerEmail"_s, u"einkauf@nord.de"_s},
          {u"uglUploadUrl"_s, u"https://portal.nord.de/upload"_s},
          {u"uglVersion"_s, u"4.0a"_s}},
         {},
         u"uglTest"_s,
         u"UGL-Version \"4.0a\" sieht ungewöhnlich aus (üblich sind 4.0 oder 5.0)."_s,
         farbe::warnung,
         {}},
        {"Upload mit 403 ist erreichbar",
         u"uglAktiv"_s,
         {{u"uglUploadUrl"_s, u"https://portal.nord.de/upload"_s}},
         immer(status(403)),
         u"uglTest"_s,
         u"UGL-Konfiguration plausibel.\nUpload-URL erreichbar."_s,
         farbe::erfolg,
         {M::head, M::get}},
        {"IDS mit 401",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids/connect"_s}},
         immer(status(401)),
         u"idsTest"_s,
         u"Erreichbar: shop.nord.de (HTTP 401) — Login erforderlich, das ist normal."_s,
         farbe::erfolg,
         {M::head, M::get}},
        {"HEAD scheitert, GET 200",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s}},
         [](const QUrl &, M m) {
             // The two methods get different answers here, so the expected HTTP 200 can only come
             // from the GET, and the network error of the HEAD must not reach the user.
             return std::optional(m == M::head ? fehler(F::netzwerk, u"Verbindung beendet"_s)
                                               : status(200));
         },
         u"idsTest"_s,
         u"Erreichbar: shop.nord.de (HTTP 200)"_s,
         farbe::erfolg,
         {M::head, M::get}},
        {"404 zählt als erreichbar",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s}},
         immer(status(404)),
         u"idsTest"_s,
         u"Erreichbar: shop.nord.de (HTTP 404)"_s,
         farbe::erfolg,
         {M::head, M::get}},
        {"Server-Fehler",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s}},
         immer(status(503)),
         u"idsTest"_s,
         u"Server-Fehler 503 (shop.nord.de)."_s,
         farbe::fehler,
         {M::head, M::get}},
        {"Zeitüberschreitung",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s}},
         immer(fehler(F::zeitueberschreitung)),
         u"idsTest"_s,
         u"Timeout — shop.nord.de antwortet nicht (>6s)."_s,
         farbe::fehler,
         {M::head, M::get}},
        {"Netzwerkfehler",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s}},
         immer(fehler(F::netzwerk, u"Host nicht gefunden"_s)),
         u"idsTest"_s,
         u"Netzwerkfehler: Host nicht gefunden"_s,
         farbe::fehler,
         {M::head, M::get}},
        {"Schema ohne Host",
         u"idsAktiv"_s,
         {{u"idsConnectUrl"_s, u"https://"_s}},
         {},
         u"idsTest"_s,
         u"Ungültige URL: https://"_s,
         farbe::fehler,
         {}},
        {"IDS leer",
         u"idsAktiv"_s,
         {},
         {},
         u"idsTest"_s,
         u"IDS-Connect-URL ist leer."_s,
         farbe::fehler,
         {}},
        {"OCI leer",
         u"ociAktiv"_s,
         {{u"ociUrlVorlage"_s, u""_s}},
         {},
         u"ociTest"_s,
         u"OCI Punch-Out-URL ist leer."_s,
         farbe::fehler,
         {}},
    };
    // One environment serves all rows. The dialog is opened anew for each, so switches and texts
    // of the row before do not carry over.
    ZugangUmgebung e;
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        e.oeffne();
        // The record of requests lives in the shared environment and would otherwise still hold
        // those of the previous row.
        e.http.anfragen.clear();
        // Must be set before the button is pressed: the message is read right after the press,
        // with no wait in between.
        e.http.antwort = f.antwort;
        e.kanaeleAuf();
        // A card hides its fields while it is off, so the switch comes before the typing, and the
        // channel section has to be opened before either.
        e.schalte(f.karte);
        // The OCI row types an empty text on purpose: that field comes with a template already in
        // it, which has to be cleared to reach the message about an empty URL.
        for (const auto &[feld, text] : f.felder)
            e.tippe(feld, text);
        fensterdruck::druecke(e.teil<QPushButton>(f.knopf));
        EXPECT_EQ(e.hinweis(), f.text);
        EXPECT_TRUE(e.hinweisIn(f.farbe));
        QList<M> methoden;
        for (const auto &a : std::as_const(e.http.anfragen))
            methoden << a.methode;
        EXPECT_EQ(methoden, f.anfragen);
        // no test changes what the dialog saves
        EXPECT_TRUE(e.dialog->tests()->laufend().isEmpty());
    }
}

// The OCI test fills the login but never the password, with the local test hook; the Open
// Masterdata test asks the login address only.
TEST(GrosshandelZugangDialog, OciUndOmdTestFragenOhnePasswort)
{
    ZugangUmgebung e;
    e.oeffne();
    // A 200 to the HEAD settles the test at once, so exactly one request is expected below and no
    // GET.
    e.http.antwort = [](const QUrl &, M) { return std::optional(status(200)); };
    e.tippe(u"customer"_s, u"4711"_s);
    e.tippe(u"username"_s, u"einkauf"_s);
    e.tippe(u"passwort"_s, u"Geheim!9"_s);
    e.kanaeleAuf();
    e.schalte(u"ociAktiv"_s);
    // Holds all four placeholders, so one URL shows what each is replaced with: customer and user
    // name from the access, nothing for the password, and the local address for the hook.
    e.tippe(u"ociUrlVorlage"_s,
            u"https://shop.nord.de/oci?C={customer}&U={username}&P={password}&H={hook_url}"_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"ociTest"_s));
    EXPECT_EQ(e.hinweis(), u"Erreichbar: shop.nord.de (HTTP 200)"_s);
    ASSERT_EQ(e.http.anfragen.size(), 1);
    const QString url = e.http.anfragen[0].url.toString();
    EXPECT_EQ(url, u"https://shop.nord.de/oci?C=4711&U=einkauf&P=&H=http://localhost/oci-test"_s);
    // Looks for the letters only. The full password ends in \"!\", which could appear
    // percent-encoded in a URL and then slip past a search for the whole text.
    EXPECT_FALSE(url.contains(u"Geheim"_s));

    // Drops the OCI request, so the loop at the end of the test sees only what the Open Masterdata
    // test sent.
    e.http.anfragen.clear();
    e.schalte(u"openMasterdataAktiviert"_s);
    e.tippe(u"omdAuthUrl"_s, u""_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"omdTest"_s));
    EXPECT_EQ(e.hinweis(), u"OMD Auth-URL ist leer."_s);
    EXPECT_TRUE(e.hinweisIn(farbe::fehler));
    // Data and login address are on different hosts, which is what lets the host comparison below
    // tell which of the two was asked.
    e.tippe(u"omdHostUrl"_s, u"https://daten.nord.de/open-master-data/v1"_s);
    e.tippe(u"omdAuthUrl"_s, u"https://login.nord.de/oauth/login"_s);
    e.http.antwort = [](const QUrl &, M) { return std::optional(fehler(F::zeitueberschreitung)); };
    fensterdruck::druecke(e.teil<QPushButton>(u"omdTest"_s));
    (void)cloudtest::warteBisHoechstens([&] { return e.hinweis().startsWith(u"Timeout"_s); });
    EXPECT_EQ(e.hinweis(), u"Timeout — login.nord.de antwortet nicht (>6s)."_s);
    for (const auto &a : std::as_const(e.http.anfragen))
        EXPECT_EQ(a.url.host(), u"login.nord.de"_s);
}

// One test at a time: while one waits for its server, its button reads "Teste …" and the other
// buttons start nothing; the result of a dialog closed meanwhile is dropped.
TEST(GrosshandelZugangDialog, NurEinTestZurZeit)
{
    // No answer function is set in this test, so requests stay open until beantworte() releases
    // them. That holds the dialog in the waiting state long enough to look at it.
    ZugangUmgebung e;
    e.oeffne();
    e.kanaeleAuf();
    e.schalte(u"uglAktiv"_s);
    e.schalte(u"idsAktiv"_s);
    e.tippe(u"uglUploadUrl"_s, u"https://portal.nord.de/upload"_s);
    e.tippe(u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"uglTest"_s));
    auto *ugl = e.teil<QPushButton>(u"uglTest"_s);
    EXPECT_EQ(ugl->text(), u"Teste …"_s);
    EXPECT_FALSE(ugl->isEnabled());
    fensterdruck::druecke(e.teil<QPushButton>(u"idsTest"_s));
    // Still the one request of the UGL test: the press on the IDS button sent nothing and was not
    // queued for later either.
    EXPECT_EQ(e.http.anfragen.size(), 1);
    EXPECT_EQ(e.dialog->tests()->laufend(), u"ugl"_s);
    // Answers the HEAD with 200, which ends the test without a GET and hands the button its text
    // back.
    e.http.beantworte(status(200));
    EXPECT_EQ(e.hinweis(), u"UGL-Konfiguration plausibel.\nUpload-URL erreichbar."_s);
    EXPECT_EQ(ugl->text(), u"Verbindung testen"_s);
    EXPECT_TRUE(ugl->isEnabled());

    fensterdruck::druecke(e.teil<QPushButton>(u"idsTest"_s));
    // Makes sure that a request really is pending before the dialog goes away, otherwise the rest
    // would check nothing.
    ASSERT_EQ(e.http.offen.size(), 1);
    fensterdruck::abbrechen(e.dialog);
    // The dialog is destroyed before the answer arrives, so an answer still bound to it would
    // touch freed widgets. There is no expectation after this: the test passes by getting through
    // the late answer without crashing.
    delete e.dialog;
    e.http.beantworte(status(200));
    // Lets deliveries that were only queued run as well, while the test can still catch their
    // effect.
    QApplication::processEvents();
}

// An active channel's card is tinted in the channel's colour, an inactive one keeps the card's
// surface, in both themes; the test buttons stay outlined in that colour over the tint, and spin
// a ring while their own test runs.
TEST(GrosshandelZugangDialog, KanalKartenUndTestKnoepfeInIhrerFarbe)
{
    using zugangdialogtest::abstand;
    using zugangdialogtest::gemischt;
    using zugangdialogtest::gesehen;
    // `name` is the common start of the object names: \"ugl\" leads to uglKarte, uglAktiv and
    // uglTest. `ton` is the colour expected for both the card's tint and the frame of its test
    // button.
    struct Kanal
    {
        QString name;
        QRgb ton;
    };
    const Kanal kanaele[] = {
        {u"ugl"_s, farbe::erfolg}, {u"oci"_s, farbe::akzent}, {u"ids"_s, farbe::fehler}};
    for (const bool dunkel : {true, false}) {
        SCOPED_TRACE(dunkel ? "dunkel" : "hell");
        // The theme is applied before the dialog is built, so its widgets are created under the
        // theme being checked.
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        ZugangUmgebung e;
        e.oeffne();
        e.kanaeleAuf();
        for (const Kanal &k : kanaele) {
            SCOPED_TRACE(k.name.toStdString());
            auto *karte = e.teil<QFrame>(k.name + u"Karte"_s);
            // a spot in the card's top margin, clear of its switch row, and one in the gap above
            const QPoint innen(karte->width() - 24, 6);
            // The negative y lies outside the card on purpose, half a normal spacing above its top
            // edge. Mapping to the window works for such points too and gives the background the
            // card is laid on.
            const QPoint davor(karte->width() - 24, -abstaende::normal / 2);
            // Has to be read before the switch is pressed: it is the reference for a card that is
            // off, and its colour must match exactly.
            EXPECT_EQ(gesehen(karte, innen).rgb(), AppDesign::karte(dunkel).grund.rgb());
            e.schalte(k.name + u"Aktiv"_s);
            const QColor getoent = gesehen(karte, innen);
            // The tint is compared with 12 % of the channel's colour over the background beside
            // the card, not over the card's usual surface. A difference of up to 2 per channel
            // allows for rounding while painting.
            EXPECT_LE(abstand(getoent, gemischt(gesehen(karte, davor), k.ton, 0.12)), 2)
                << qPrintable(getoent.name());

            auto *knopf = e.teil<QPushButton>(k.name + u"Test"_s);
            const int mitte = knopf->height() / 2;
            // Starts at the largest distance possible and keeps the better of the two outermost
            // pixel columns, so the check does not depend on which of them carries the frame at
            // full strength.
            int rand = 255;
            for (int x = 0; x < 2; ++x)
                rand = std::min(rand, abstand(gesehen(knopf, {x, mitte}), QColor::fromRgba(k.ton)));
            EXPECT_LE(rand, 8) << "Rahmen in der Farbe des Kanals";
            // inside the frame the tinted card shows through: outlined, not filled
            EXPECT_LE(abstand(gesehen(knopf, {6, mitte}), getoent), 2);
        }
        // All three channels are on after the loop. Switching this one off again must bring back
        // the plain surface, while IDS stays on for the ring check that follows.
        e.schalte(u"uglAktiv"_s);
        auto *ugl = e.teil<QFrame>(u"uglKarte"_s);
        EXPECT_EQ(gesehen(ugl, {ugl->width() - 24, 6}).rgb(), AppDesign::karte(dunkel).grund.rgb());

        auto *ids = e.teil<QPushButton>(u"idsTest"_s);
        auto *kreisel = ids->findChild<KnopfKreisel *>();
        ASSERT_TRUE(kreisel);
        // The cache key changes whenever the icon is replaced, so it serves to notice each new
        // picture of the ring, and at the end to prove that the button has its own icon back.
        const qint64 eigenes = ids->icon().cacheKey();
        e.tippe(u"idsConnectUrl"_s, u"https://shop.nord.de/ids"_s);
        // Nothing answers by itself here, so the test stays in its waiting state while the ring is
        // observed.
        fensterdruck::druecke(ids);
        EXPECT_EQ(ids->text(), u"Teste …"_s);
        EXPECT_FALSE(ids->isEnabled());
        EXPECT_TRUE(kreisel->laeuft());
        const qint64 erster = ids->icon().cacheKey();
        EXPECT_NE(erster, eigenes);
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return ids->icon().cacheKey() != erster; }))
            << "der Ring dreht sich";
        // HEAD refused, then GET: the ring turns until the last answer is in
        e.http.beantworte(status(401));
        // The first 401 answered the HEAD and made the GET go out. The second one below answers
        // that GET and ends the test.
        EXPECT_TRUE(kreisel->laeuft());
        e.http.beantworte(status(401));
        EXPECT_EQ(e.hinweis(),
                  u"Erreichbar: shop.nord.de (HTTP 401) — Login erforderlich, das ist normal."_s);
        EXPECT_FALSE(kreisel->laeuft());
        EXPECT_EQ(ids->icon().cacheKey(), eigenes);
        EXPECT_EQ(ids->text(), u"Verbindung testen"_s);
        EXPECT_TRUE(ids->isEnabled());
        // Pictures are written only when the variable names a folder. Unset, it reads as an empty
        // text and the test leaves no files behind.
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (!ordner.isEmpty()) {
            QDir().mkpath(ordner);
            e.dialog->grab().save(ordner + u"/kanalkarten_"_s + (dunkel ? u"dunkel"_s : u"hell"_s)
                                  + u".png"_s);
        }
    }
    // The theme belongs to the whole application, so the usual test theme is restored for tests
    // that run later in the same process.
    testthema::anwenden();
}

// The chip counts the active channels and names the preferred one, active or not.
TEST(GrosshandelZugangDialog, KanalChip)
{
    ZugangUmgebung e;
    e.oeffne();
    auto *chip = e.teil<QLabel>(u"kanalChip"_s);
    EXPECT_EQ(chip->text(), u"keiner"_s);
    e.kanaeleAuf();
    e.schalte(u"uglAktiv"_s);
    // PDF is named although nobody chose it: it is the preferred channel of a new access.
    EXPECT_EQ(chip->text(), u"1 aktiv · PDF"_s);
    e.schalte(u"ociAktiv"_s);
    auto *wahl = e.teil<QComboBox>(u"bevorzugterKanal"_s);
    fensterdruck::waehle(wahl, u"IDS Connect"_s);
    // The two are UGL and OCI. The IDS card is off and is still named, since count and preferred
    // channel are independent of each other.
    EXPECT_EQ(chip->text(), u"2 aktiv · IDS"_s);
    fensterdruck::waehle(e.teil<QComboBox>(u"nrStrategie"_s),
                         u"Händler-Artikelnummer (DATANORM)"_s);
    // an inactive card keeps what was typed in it
    e.tippe(u"uglEmpfaengerEmail"_s, u"einkauf@nord.de"_s);
    // Switched off only after the address was typed. The field is then hidden, and the saved
    // access further down must carry the address together with uglAktiv being false.
    e.schalte(u"uglAktiv"_s);
    EXPECT_FALSE(e.teil<QLineEdit>(u"uglEmpfaengerEmail"_s)->isVisible());
    EXPECT_EQ(chip->text(), u"1 aktiv · IDS"_s);
    // Saving also covers the two selection boxes: their visible texts have to arrive as the
    // matching enum values.
    const GrosshandelZugang z = e.speichern();
    EXPECT_FALSE(z.uglAktiv);
    EXPECT_TRUE(z.ociAktiv);
    EXPECT_EQ(z.uglEmpfaengerEmail, u"einkauf@nord.de"_s);
    EXPECT_EQ(z.bevorzugterKanal, BestellKanal::ids);
    EXPECT_EQ(z.nrStrategie, ArtikelnummerStrategie::haendlerArtikelnummer);
}

// An existing access is deleted from its dialog's title row after a confirmation that names it;
// a new one, or a user without the right to delete, is offered no such button.
TEST(GrosshandelZugangDialog, ZugangLoeschen)
{
    ZugangUmgebung e;
    e.oeffne();
    EXPECT_FALSE(e.dialog->findChild<QPushButton *>(u"zugangLoeschen"_s));
    // Saving stores the access and returns it, so the dialog can be opened again on an existing
    // one with an id.
    const GrosshandelZugang z = e.speichern();
    // The right is changed before each opening, and the dialog is opened anew to take it into
    // account.
    e.darfLoeschen = false;
    e.oeffne(z);
    EXPECT_FALSE(e.dialog->findChild<QPushButton *>(u"zugangLoeschen"_s));
    e.darfLoeschen = true;
    e.oeffne(z);
    auto *weg = e.teil<QPushButton>(u"zugangLoeschen"_s);
    EXPECT_EQ(weg->toolTip(), u"Zugang löschen"_s);
    // Presses the delete button and returns the question once it is on screen. It uses EXPECT
    // because the ASSERT macros return without a value and cannot stand in a lambda that returns a
    // pointer. Callers therefore have to check the result for null.
    const auto frage = [&] {
        fensterdruck::druecke(e.teil<QPushButton>(u"zugangLoeschen"_s));
        auto *f = e.dialog->findChild<QMessageBox *>(u"zugangLoeschenFrage"_s);
        EXPECT_TRUE(f && QTest::qWaitForWindowExposed(f));
        return f;
    };
    QMessageBox *f = frage();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), u"Zugang löschen?"_s);
    EXPECT_EQ(f->text(),
              u"Möchten Sie den Zugang „"_s + z.anzeigename
                  + u"\" wirklich entfernen? Das gespeicherte Passwort wird ebenfalls gelöscht."_s);
    // Looked up by its visible label, so a changed caption fails at the assertion below instead of
    // pressing some other button.
    QAbstractButton *abbrechen = nullptr;
    for (QAbstractButton *b : f->buttons())
        if (b->text() == u"Abbrechen"_s)
            abbrechen = b;
    ASSERT_TRUE(abbrechen);
    fensterdruck::druecke(abbrechen);
    // Cancelling must leave both the dialog and the stored access alone. The question is then
    // asked a second time to take the other way out.
    EXPECT_TRUE(e.dialog->isVisible());
    EXPECT_TRUE(e.zugaenge.finde(z.id));
    f = frage();
    ASSERT_TRUE(f);
    fensterdruck::druecke(f->findChild<QPushButton *>(u"bestaetigen"_s));
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !e.dialog->isVisible(); }));
    // Deleting closes the dialog as accepted, not as cancelled, although nothing was saved through
    // it.
    EXPECT_EQ(e.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(e.zugaenge.finde(z.id));
}

// The shop opens only with a password, and with the placeholder hook when none is set.
TEST(GrosshandelZugangDialog, ShopOeffnen)
{
    ZugangUmgebung e;
    e.oeffne();
    e.kanaeleAuf();
    e.schalte(u"ociAktiv"_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"ociShopOeffnen"_s));
    EXPECT_EQ(e.hinweis(), u"Kein Passwort hinterlegt — oben unter Zugangsdaten eintragen."_s);
    EXPECT_TRUE(e.hinweisIn(farbe::fehler));
    EXPECT_TRUE(e.u.oeffner.geoeffnet.isEmpty());
    // The space is there to show the encoding: the value has to arrive as \"a+b\", and the \"&\"
    // searched for behind it shows that nothing else was appended.
    e.tippe(u"passwort"_s, u"a b"_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"ociShopOeffnen"_s));
    ASSERT_EQ(e.u.oeffner.geoeffnet.size(), 1);
    // Read fully encoded, because the default text form of a URL may show some characters decoded
    // and would hide how they were sent.
    const QString url = e.u.oeffner.geoeffnet[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(url.contains(u"Password=a+b&"_s)) << url.toStdString();
    EXPECT_TRUE(url.contains(
        u"HOOK_URL="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(GrosshandelZugangDialog::hookPlatzhalter))))
        << url.toStdString();
    // An address without a scheme is refused with a message. The count of opened addresses staying
    // at 1 shows that no second page was opened.
    e.tippe(u"ociUrlVorlage"_s, u"shop.nord.de/oci"_s);
    fensterdruck::druecke(e.teil<QPushButton>(u"ociShopOeffnen"_s));
    EXPECT_EQ(e.hinweis(), u"OCI Punch-Out-URL muss mit http:// oder https:// beginnen."_s);
    EXPECT_EQ(e.u.oeffner.geoeffnet.size(), 1);
}

// What is typed into the condition fields is what is stored: a decimal comma or point, letters
// as 0, turnovers with thousands points as the amounts they are, and a value read from the
// store shown with every decimal, so saving unchanged keeps it.
TEST(GrosshandelZugangDialog, KonditionenLesenUndSchreiben)
{
    ZugangUmgebung e;
    GrosshandelZugang z = GrosshandelZugang::neu(
        GrosshandelAnbieterTyp::sonepar, u"Sonepar"_s, {}, {}, {}, e.u.kontext->uhr().jetzt());
    // Three decimals in the first discount and zeros at the end: the first would expose rounding
    // to two places, the zeros show how an unset value appears.
    z.globaleKondition = {12.345, 5.0, 0, 0, 0, 0};
    // speichere() returns something that counts as true only on failure, hence the negated check.
    ASSERT_FALSE(e.zugaenge.speichere(z));
    e.oeffne(z);
    e.konditionenAuf();
    EXPECT_EQ(e.teil<QLineEdit>(u"global_rabatt1"_s)->text(), u"12,345"_s);
    EXPECT_EQ(e.teil<QLineEdit>(u"global_rabatt2"_s)->text(), u"5"_s);
    auto *bonus = e.teil<QLineEdit>(u"global_bonus"_s);
    // A zero is shown as an empty field with \"0\" as its placeholder, not as typed text.
    EXPECT_EQ(bonus->text(), QString());
    EXPECT_EQ(bonus->placeholderText(), u"0"_s);
    // Saved without touching a field. Any loss on the way to the text and back, such as 12.345
    // turning into 12.35, would fail here.
    EXPECT_EQ(e.speichern().globaleKondition, z.globaleKondition);

    struct Fall
    {
        QString feld;
        QString text;
        double wert;
    };
    // The same point reads differently by field: \"2.5\" in a discount is 2.5, while \"1.500\" in
    // a turnover is 1500. The rows follow the order of the values collected in `gelesen`, since
    // the two lists are compared by index.
    const QList<Fall> faelle {{u"global_rabatt1"_s, u"2,5"_s, 2.5},
                              {u"global_rabatt2"_s, u"2.5"_s, 2.5},
                              {u"global_bonus"_s, u"abc"_s, 0},
                              {u"global_bonusMindestumsatzEur"_s, u"1.500"_s, 1500},
                              {u"global_versteckterBonus"_s, u""_s, 0},
                              {u"global_versteckterBonusMindestumsatzEur"_s, u"1.500,00"_s, 1500}};
    e.oeffne(z);
    e.konditionenAuf();
    for (const Fall &f : faelle)
        e.tippe(f.feld, f.text);
    const LieferantKondition k = e.speichern().globaleKondition;
    const QList<double> gelesen {k.rabatt1,
                                 k.rabatt2,
                                 k.bonus,
                                 k.bonusMindestumsatzEur,
                                 k.versteckterBonus,
                                 k.versteckterBonusMindestumsatzEur};
    for (qsizetype i = 0; i < faelle.size(); ++i)
        EXPECT_DOUBLE_EQ(gelesen[i], faelle[i].wert) << faelle[i].feld.toStdString();

    // a discount above 100 % would price below zero: the save is refused and says where
    e.oeffne(z);
    e.konditionenAuf();
    e.tippe(u"global_rabatt1"_s, u"150"_s);
    // The button is pressed directly because this save is meant to fail and yields no access to
    // return.
    fensterdruck::druecke(e.dialog->primaerKnopf());
    EXPECT_TRUE(e.dialog->isVisible());
    auto *box = e.teil<QLabel>(u"dialogFehler"_s);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), u"Globale Konditionen: 1. Rabatt % muss zwischen 0 und 100 liegen."_s);
    // 2.5 is what the save before stored. `z` still holds 12.345, so this tells apart a refused
    // save from one that wrote 150 or put back the opened value.
    EXPECT_DOUBLE_EQ(e.zugaenge.finde(z.id)->globaleKondition.rabatt1, 2.5);
}

// Discount groups: added by name once, trimmed, in order; while one exists the global fields
// are disabled but keep their values; removing the last enables them again.
TEST(GrosshandelZugangDialog, Rabattgruppen)
{
    ZugangUmgebung e;
    e.oeffne();
    e.konditionenAuf();
    // Has to be typed before the first group exists, because the field is disabled from then on.
    e.tippe(u"global_rabatt1"_s, u"10"_s);
    // Adds one group through the name dialog. Its ASSERTs leave only this lambda, not the test, so
    // a failed step shows up again in the group count checked afterwards.
    const auto neueGruppe = [&](const QString &name) {
        fensterdruck::druecke(e.teil<QPushButton>(u"gruppeHinzufuegen"_s));
        // Set by the waiting lambda through its reference capture, so after the wait it points to
        // the dialog that has become visible.
        QWidget *d = nullptr;
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] {
            d = e.dialog->findChild<QWidget *>(u"rabattgruppeDialog"_s);
            return d && d->isVisible();
        }));
        auto *feld = d->findChild<QLineEdit *>(u"rabattgruppeName"_s);
        fenstereingabe::tippe(feld, name);
        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
        // Waits until the name dialog is gone as an object, not just hidden. Otherwise the next
        // call could find the old one by the same object name.
        ASSERT_TRUE(cloudtest::warteBisHoechstens(
            [&] { return !e.dialog->findChild<QWidget *>(u"rabattgruppeDialog"_s); }));
    };
    neueGruppe(u"RG-A"_s);
    // The repeated name closes the dialog as usual but adds nothing, which is why three calls lead
    // to two groups.
    neueGruppe(u"RG-A"_s);
    neueGruppe(u"  RG-B "_s);
    GrosshandelKonditionenBlock *block = e.dialog->konditionen();
    ASSERT_EQ(block->gruppen().size(), 2);
    EXPECT_EQ(block->gruppen()[0].first, u"RG-A"_s);
    EXPECT_EQ(block->gruppen()[1].first, u"RG-B"_s);
    EXPECT_FALSE(e.teil<QLineEdit>(u"global_rabatt1"_s)->isEnabled());
    EXPECT_TRUE(e.teil<QWidget>(u"globalDeaktiviert"_s)->isVisible());

    // The object name is built from the group's name after trimming, so \"  RG-B \" is found as
    // gruppe_RG-B.
    auto *rgA = e.teil<KlappAbschnitt>(u"gruppe_RG-A"_s);
    auto *summe = rgA->findChild<QLabel *>(u"gruppeZusammenfassung"_s);
    EXPECT_EQ(summe->text(), u"noch keine Werte"_s);
    e.aufklappen(rgA);
    auto *umsatz = rgA->findChild<QLineEdit *>(u"bonusMindestumsatzEur"_s);
    // A minimum turnover alone already counts as a value: the summary leaves \"noch keine Werte\"
    // and lists the four percentages, all still blank. The amount itself does not appear in it.
    e.tippe(umsatz, u"500"_s);
    EXPECT_EQ(summe->text(), u"1.R %· 2.R %· Bon %· vBon %"_s);
    // Typed with a point and shown with a comma. In a percentage the point is a decimal sign even
    // with three digits behind it, so this is 12.345 and not 12345.
    e.tippe(rgA->findChild<QLineEdit *>(u"rabatt1"_s), u"12.345"_s);
    EXPECT_EQ(summe->text(), u"1.R 12,345%· 2.R %· Bon %· vBon %"_s);

    fensterdruck::druecke(
        e.teil<KlappAbschnitt>(u"gruppe_RG-B"_s)->findChild<QPushButton *>(u"gruppeEntfernen"_s));
    ASSERT_EQ(block->gruppen().size(), 1);
    // One group is left, and a single one is enough to keep the global fields disabled.
    EXPECT_FALSE(e.teil<QLineEdit>(u"global_rabatt1"_s)->isEnabled());
    const GrosshandelZugang z = e.speichern();
    ASSERT_EQ(z.rabattGruppen.size(), 1);
    EXPECT_EQ(z.rabattGruppen[0].first, u"RG-A"_s);
    EXPECT_DOUBLE_EQ(z.rabattGruppen[0].second.rabatt1, 12.345);
    EXPECT_DOUBLE_EQ(z.rabattGruppen[0].second.bonusMindestumsatzEur, 500);
    // disabled, the global fields were stored all the same
    EXPECT_DOUBLE_EQ(z.globaleKondition.rabatt1, 10);

    e.oeffne(z);
    e.konditionenAuf();
    EXPECT_EQ(
        e.teil<KlappAbschnitt>(u"gruppe_RG-A"_s)->findChild<QLineEdit *>(u"rabatt1"_s)->text(),
        u"12,345"_s);
    // Now the last group goes, and the global field must come back enabled with the 10 that was
    // stored while it was disabled.
    fensterdruck::druecke(
        e.teil<KlappAbschnitt>(u"gruppe_RG-A"_s)->findChild<QPushButton *>(u"gruppeEntfernen"_s));
    EXPECT_TRUE(e.teil<QLineEdit>(u"global_rabatt1"_s)->isEnabled());
    EXPECT_EQ(e.teil<QLineEdit>(u"global_rabatt1"_s)->text(), u"10"_s);
    // removed only once saved
    EXPECT_EQ(e.zugaenge.finde(z.id)->rabattGruppen.size(), 1);
    EXPECT_TRUE(e.speichern().rabattGruppen.isEmpty());
}

// Open Masterdata off hides its fields and keeps their values; a new access has no import
// block, an existing one shows its articles and imports picked files at once.
TEST(GrosshandelZugangDialog, OpenMasterdataUndImport)
{
    ZugangUmgebung e;
    e.oeffne();
    EXPECT_FALSE(e.dialog->findChild<QWidget *>(u"importBlock"_s));
    e.schalte(u"openMasterdataAktiviert"_s);
    e.tippe(u"omdHostUrl"_s, u"https://daten.nord.de/omd"_s);
    // The second press on the same switch turns Open Masterdata off again, after the address was
    // typed.
    e.schalte(u"openMasterdataAktiviert"_s);
    EXPECT_FALSE(e.teil<QWidget>(u"omdFelder"_s)->isVisible());
    GrosshandelZugang z = e.speichern();
    EXPECT_FALSE(z.openMasterdataAktiviert);
    EXPECT_EQ(z.omdHostUrl, u"https://daten.nord.de/omd"_s);

    e.oeffne(z);
    // Within this test the name hides the status() helper that builds HTTP answers. The label is
    // kept and read again after the import, which updates it in place.
    auto *status = e.teil<QLabel>(u"importStatus"_s);
    EXPECT_EQ(status->text(),
              u"Noch kein Import. Schritt 1: Stammdaten (datanorm.001) — Schritt 2: Konditionen "
              "(datpreis.001)."_s);
    // the first step is outlined in orange, not filled with it
    AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    auto *stamm = e.teil<QPushButton>(u"importStammdaten"_s);
    const int mitte = stamm->height() / 2;
    const QColor orange = QColor::fromRgba(farbe::warnung);
    // As with the channel buttons, the closer of the two outermost columns counts as the frame.
    // Six pixels in, the colour must differ clearly from it, or the button would be filled.
    EXPECT_LE(
        std::min(zugangdialogtest::abstand(zugangdialogtest::gesehen(stamm, {0, mitte}), orange),
                 zugangdialogtest::abstand(zugangdialogtest::gesehen(stamm, {1, mitte}), orange)),
        8);
    EXPECT_GT(zugangdialogtest::abstand(zugangdialogtest::gesehen(stamm, {6, mitte}), orange), 60);
    // cancelling the file dialog starts nothing
    e.wahl.mehrereAntwort = QStringList {};
    fensterdruck::druecke(e.teil<QPushButton>(u"importStammdaten"_s));
    EXPECT_TRUE(e.teil<QPushButton>(u"importStammdaten"_s)->isVisible());

    // The sample is copied to a temporary folder under the name datanorm.001, so the import works
    // on a copy and not on the shared test data.
    QFile probe(testDatei(u"datanorm/v4_with_texts.001"_s));
    ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
    const QString pfad = e.u.tmp.filePath(u"datanorm.001"_s);
    QFile ziel(pfad);
    ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
    ziel.write(probe.readAll());
    // Closing writes out buffered data. Without it the import could read an incomplete file.
    ziel.close();
    // The file choice has to be set before the press, because the button asks for it right away.
    e.wahl.mehrereAntwort = QStringList {pfad};
    fensterdruck::druecke(e.teil<QPushButton>(u"importPreise"_s));
    EXPECT_EQ(e.wahl.letzterTitel, u"DATANORM-Datei(en) wählen"_s);
    // The import finishes some time after the press, so the test waits for the label to change
    // instead of reading it at once.
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return status->text().startsWith(u"2 Artikel importiert"_s); }));
    // The date comes from the environment's clock, converted to local time as the label shows it.
    EXPECT_EQ(status->text(),
              u"2 Artikel importiert · Stand "_s
                  + e.u.kontext->uhr().jetzt().toLocalTime().toString(u"dd.MM.yyyy"_s));
    EXPECT_TRUE(e.hinweis().startsWith(u"✓ 2 Artikel importiert ("_s)) << e.hinweis().toStdString();
    // Read from the store before the dialog is saved: the import records its count by itself.
    EXPECT_EQ(e.zugaenge.finde(z.id)->letzterImportArtikelAnzahl, 2);
    // a save after the import keeps its date and count
    EXPECT_EQ(e.speichern().letzterImportArtikelAnzahl, 2);
}
