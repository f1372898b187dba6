#include "../../FensterDruck.h"
#include "KundeDetailUmgebung.h"
#include "hilfen/SchreibFehler.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/kunden/KundeBearbeitenDialog.h"
#include "plattform/Datenbank.h"
#include "provider/kunden/KundenDatenbank.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A save the file refuses (another program put a trigger on the table) shows its failure and
// keeps the typed edits in the dialog; once the file takes writes again, pressing "Speichern"
// once more stores them, and a fresh start reads them with one change-log entry.
TEST(KundeSpeichernNachFehler, ZweiterVersuchSpeichert)
{
    kundedetailtest::Umgebung e;
    auto *seite = e.oeffne();
    fensterdruck::druecke(kundedetailtest::kind<QWidget>(seite, "kundeBearbeiten"));
    auto *dialog =
        kundedetailtest::warteAufKind<KundeBearbeitenDialog>(seite, u"kundeBearbeitenDialog"_s);
    ASSERT_TRUE(dialog);
    QPointer<KundeBearbeitenDialog> offen(dialog);
    QLineEdit *firma = kundedetailtest::kind<FormularTextfeld>(dialog, "firma")->eingabe();
    fenstereingabe::tippe(firma, u" Nord"_s);
    auto *speichern = kundedetailtest::kind<QPushButton>(dialog, "speichern");
    auto *fehler = kundedetailtest::kind<QLabel>(dialog, "fehlerBox");

    Datenbank &datei = e.u.kontext->kunden().datenbank();
    schreibfehler::Sperre sperre(schreibfehler::Art::ausloeser, datei, u"kunden"_s, {});
    fensterdruck::druecke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return fehler->isVisible(); }));
    EXPECT_TRUE(fehler->text().startsWith(u"Fehler: "_s)) << fehler->text().toStdString();
    EXPECT_TRUE(speichern->isEnabled());
    EXPECT_EQ(firma->text(), u"Bau Nord"_s);
    EXPECT_EQ(e.kunde().firma, u"Bau"_s);

    sperre.hebe();
    fensterdruck::druecke(speichern);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !offen || !offen->isVisible(); }));
    EXPECT_EQ(e.kunde().firma, u"Bau Nord"_s);

    const auto gelesen = BereichsStore<KundeModel>::lade(
        KundenListeNotifier::art(), datei.pfad(), e.u.kontext->kunden().liste().store().nutzer());
    ASSERT_EQ(gelesen.liste.size(), 1);
    EXPECT_EQ(gelesen.liste[0].firma, u"Bau Nord"_s);
    const auto protokoll = e.kunden.aenderungenFuerKunde(e.kundeId);
    ASSERT_EQ(protokoll.size(), 1);
    EXPECT_EQ(protokoll[0].neuerWert, u"Bau Nord"_s);
}
