#include "oberflaeche/seiten/start/HilfeSeite.h"

#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/ListenZeile.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A desktop without a mail program, or one that takes the address, recording what it got.
struct HilfeMerkenderOeffner final : UrlOeffner
{
    bool gelingt = true;
    QList<QUrl> adressen;
    bool oeffne(const QUrl &adresse) override
    {
        adressen << adresse;
        return gelingt;
    }
};

struct HilfeUmgebung
{
    SeitenUmgebung u;
    HilfeMerkenderOeffner oeffner;
    QString ordner = u.tmp.filePath(u"berichte"_s);
    HilfeSeite *seite = nullptr;

    HilfeUmgebung()
    {
        seite =
            new HilfeSeite({u.kontext->konto().anmeldeZustand(), oeffner, u.kontext->uhr(), ordner},
                           u.router.get());
        u.zeige(seite, 1000, 800);
    }

    // Fills the report and presses "Senden"; answers with the notice.
    QString melde(const QString &beschreibung)
    {
        QSignalSpy hinweis(seite, &HilfeSeite::berichtUebergeben);
        seite->fehlerMelden();
        auto *dialog = seite->findChild<FehlerMeldenDialog *>();
        EXPECT_TRUE(dialog);
        if (!dialog)
            return {};
        EXPECT_EQ(dialog->kategorie(), u"Sonstiges"_s);
        EXPECT_TRUE(dialog->beschreibung().isEmpty());
        dialog->kategorien()->setCurrentText(u"Normen / Grenzwerte"_s);
        fensterdruck::ersetze(dialog->text(), beschreibung);
        fenstereingabe::klicke(dialog->findChild<QPushButton *>(u"fehlerSenden"_s));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(hinweis.count(), 1);
        return hinweis.isEmpty() ? QString() : hinweis.first().first().toString();
    }
};

} // namespace

// The report goes to the mail program, or without one into a file; the notice says which, and
// never that something was sent.
TEST(HilfeSeite, FehlerberichtSagtWasGeschah)
{
    HilfeUmgebung h;
    const QString perMail = h.melde(u"UGR-Grenze fehlt"_s);
    EXPECT_TRUE(perMail.contains(u"E-Mail-Programm übergeben"_s)) << perMail.toStdString();
    EXPECT_FALSE(perMail.contains(u"gesendet"_s));
    ASSERT_EQ(h.oeffner.adressen.size(), 1);
    EXPECT_EQ(h.oeffner.adressen[0].scheme(), u"mailto"_s);
    EXPECT_FALSE(QDir(h.ordner).exists()) << "nothing written when the mail program took it";

    h.oeffner.gelingt = false;
    const QString alsDatei = h.melde(u"Leuchte ohne LDT"_s);
    EXPECT_TRUE(alsDatei.contains(u"gespeichert unter"_s)) << alsDatei.toStdString();
    EXPECT_FALSE(alsDatei.contains(u"gesendet"_s));
    const QStringList dateien = QDir(h.ordner).entryList(QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    EXPECT_TRUE(alsDatei.contains(dateien[0]));
    delete h.seite;
}

// At most one card is open: opening another closes the first, tapping the open one closes it.
TEST(HilfeSeite, HoechstensEineKarteOffen)
{
    HilfeUmgebung h;
    EXPECT_EQ(h.seite->offeneKarte(), std::nullopt);
    h.seite->tippeKarte(0);
    EXPECT_EQ(h.seite->offeneKarte(), 0);
    h.seite->tippeKarte(1);
    EXPECT_EQ(h.seite->offeneKarte(), 1);
    EXPECT_FALSE(h.seite->findChild<QWidget *>(u"wissensKarte0"_s)
                     ->findChild<QPushButton *>(u"wissensLink"_s)
                     ->isVisibleTo(h.seite));
    h.seite->tippeKarte(1);
    EXPECT_EQ(h.seite->offeneKarte(), std::nullopt);
    // Only the norms card links on.
    EXPECT_TRUE(h.seite->findChild<QWidget *>(u"wissensKarte0"_s)
                    ->findChild<QPushButton *>(u"wissensLink"_s));
    EXPECT_FALSE(h.seite->findChild<QWidget *>(u"wissensKarte1"_s)
                     ->findChild<QPushButton *>(u"wissensLink"_s));
    delete h.seite;
}

// The privacy page takes the help page's place: back leads to the page below it.
TEST(HilfeSeite, DatenschutzErsetztDieHilfe)
{
    SeitenUmgebung u;
    u.router->gehe(u"/"_s);
    u.router->push(u"/hilfe"_s);
    ASSERT_EQ(u.router->aktuelleSeite()->objectName(), u"hilfeSeite"_s);
    u.router->aktuelleSeite()->findChild<ListenZeile *>(u"hilfeDatenschutz"_s)->geklickt();
    EXPECT_EQ(u.router->ort(), u"/datenschutz"_s);
    u.router->pop();
    EXPECT_EQ(u.router->ort(), u"/"_s);
}
