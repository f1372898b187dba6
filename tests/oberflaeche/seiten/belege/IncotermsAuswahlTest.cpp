#include "oberflaeche/seiten/belege/IncotermsAuswahl.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "logik/belege/Incoterms.h"
#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Empty or blank shows "keine Auswahl" without an other choice; an exact code selects it; any
// other text (a code in small letters, terms with a place) stays visible as "Sonstige: …",
// re-choosing it hands nothing on, and a code or "keine Auswahl" is handed on as it is.
TEST(IncotermsAuswahl, ZeigtUndGibtWeiter)
{
    SeitenUmgebung u;
    QStringList gewaehlt;
    auto *auswahl =
        new IncotermsAuswahl(u"FCA Hamburg"_s, [&](const QString &w) { gewaehlt << w; });
    u.zeige(auswahl, 600, 80);
    QComboBox *feld = auswahl->feld();
    ASSERT_EQ(feld->count(), 13);
    EXPECT_EQ(feld->itemText(0), u"— keine Auswahl —"_s);
    EXPECT_EQ(feld->itemText(9),
              u"FOB – See/Binnenschiff: Verkäufer verlädt aufs Schiff, danach "
              u"Käuferrisiko"_s);
    EXPECT_EQ(feld->currentText(), u"Sonstige: FCA Hamburg"_s);

    fensterdruck::waehle(feld, 12);
    EXPECT_TRUE(gewaehlt.isEmpty());
    fensterdruck::waehle(feld, 5);
    EXPECT_EQ(feld->count(), 12) << "no other text is offered once a rule was chosen";
    fensterdruck::waehle(feld, 0);
    EXPECT_EQ(gewaehlt, (QStringList {u"DAP"_s, QString()}));

    auswahl->setzeWert(u"FOB"_s);
    EXPECT_EQ(feld->count(), 12);
    EXPECT_EQ(feld->currentData().toString(), u"FOB"_s);
    for (const QString &wert : {QString(), u"   "_s}) {
        auswahl->setzeWert(wert);
        EXPECT_EQ(feld->count(), 12);
        EXPECT_EQ(feld->currentIndex(), 0);
    }
    auswahl->setzeWert(u"fob"_s);
    EXPECT_EQ(feld->currentText(), u"Sonstige: fob"_s);
}

// The help button explains the eleven rules; exactly the four sea rules say so.
TEST(IncotermsAuswahl, ErklaerungDerElfRegeln)
{
    SeitenUmgebung u;
    auto *auswahl = new IncotermsAuswahl({}, {});
    u.zeige(auswahl, 600, 80);
    fensterdruck::druecke(auswahl->findChild<QToolButton *>(u"incotermsHilfe"_s));
    QDialog *erklaerung = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"incotermsErklaerung"_s && w->isVisible())
            erklaerung = qobject_cast<QDialog *>(w);
    ASSERT_TRUE(erklaerung);
    QStringList see;
    int regeln = 0;
    for (QWidget *zeile : erklaerung->findChildren<QWidget *>()) {
        if (!zeile->objectName().startsWith(u"incoterms_"_s))
            continue;
        ++regeln;
        if (zeile->findChild<QLabel *>(u"incotermsNurSee"_s))
            see << zeile->objectName().mid(10);
    }
    EXPECT_EQ(regeln, 11);
    EXPECT_EQ(see, (QStringList {u"FAS"_s, u"FOB"_s, u"CFR"_s, u"CIF"_s}));
    erklaerung->reject();
}

// The inquiry's and the order's head sheets offer the same control: a stored other text is
// shown and survives an edit of another field; a chosen rule replaces it in the record.
TEST(IncotermsAuswahl, KopfBoegenBehaltenAnderenText)
{
    SeitenUmgebung u;
    struct Fall
    {
        const char *name;
        std::function<QDialog *(const QString &, std::function<void(const QString &)>)> baue;
    };
    const Fall faelle[] = {
        {"Anfrage",
         [](const QString &wert, std::function<void(const QString &)> meldet) -> QDialog * {
             AnfrageModel a;
             a.incoterms = wert;
             return new AnfrageKopfBogen(
                 a, true, [meldet](const AnfrageModel &k) { meldet(k.incoterms); });
         }},
        {"Auftrag",
         [](const QString &wert, std::function<void(const QString &)> meldet) -> QDialog * {
             AuftragModel a;
             a.incoterms = wert;
             return new AuftragKopfBogen(a,
                                         [meldet](const AuftragModel &k) { meldet(k.incoterms); });
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QStringList gemeldet;
        QDialog *bogen = fall.baue(u"FCA Hamburg"_s, [&](const QString &w) { gemeldet << w; });
        bogen->setAttribute(Qt::WA_DeleteOnClose);
        bogen->show();
        QApplication::processEvents();
        auto *feld = bogen->findChild<QComboBox *>(u"incoterms"_s);
        ASSERT_TRUE(feld);
        EXPECT_EQ(feld->currentText(), u"Sonstige: FCA Hamburg"_s);
        ASSERT_TRUE(bogen->findChild<QLineEdit *>(u"versandArt"_s));
        fensterdruck::tippe(bogen->findChild<QLineEdit *>(u"versandArt"_s), u"Spedition"_s);
        ASSERT_FALSE(gemeldet.isEmpty());
        EXPECT_EQ(gemeldet.last(), u"FCA Hamburg"_s);
        fensterdruck::waehle(feld, feld->findData(u"DAP"_s));
        EXPECT_EQ(gemeldet.last(), u"DAP"_s);
        EXPECT_EQ(feld->findData(incoterms::sonstigeMarke), -1);
        fensterdruck::waehle(feld, 0);
        EXPECT_EQ(gemeldet.last(), QString());
        bogen->close();
    }
}

// The wheel that scrolls a head sheet past the field leaves the terms alone: only a field the
// user went into takes the wheel, so the order keeps the terms it had.
TEST(IncotermsAuswahl, RadUeberDemFeldBlaettertDenBogen)
{
    SeitenUmgebung u;
    AuftragModel a;
    a.incoterms = u"DAP"_s;
    QStringList gemeldet;
    auto *bogen = new AuftragKopfBogen(a, [&](const AuftragModel &k) { gemeldet << k.incoterms; });
    bogen->setAttribute(Qt::WA_DeleteOnClose);
    bogen->resize(640, 600);
    bogen->show();
    QApplication::processEvents();
    auto *feld = bogen->findChild<QComboBox *>(u"incoterms"_s);
    ASSERT_TRUE(feld);
    QScrollArea *flaeche = nullptr;
    for (QWidget *p = feld->parentWidget(); p && !flaeche; p = p->parentWidget())
        flaeche = qobject_cast<QScrollArea *>(p);
    ASSERT_TRUE(flaeche);
    flaeche->ensureWidgetVisible(feld, 0, 80);
    QApplication::processEvents();
    const int stand = flaeche->verticalScrollBar()->value();
    ASSERT_GT(stand, 0) << "the sheet is taller than its window";
    ASSERT_FALSE(feld->hasFocus());

    fensterdruck::rad(feld, 1);
    EXPECT_EQ(feld->currentData().toString(), u"DAP"_s);
    EXPECT_TRUE(gemeldet.isEmpty()) << gemeldet.join(u", "_s).toStdString();
    EXPECT_LT(flaeche->verticalScrollBar()->value(), stand) << "the sheet scrolls instead";
    fensterdruck::rad(feld, -1);
    EXPECT_EQ(feld->currentData().toString(), u"DAP"_s);
    EXPECT_TRUE(gemeldet.isEmpty()) << gemeldet.join(u", "_s).toStdString();
    bogen->close();
}
