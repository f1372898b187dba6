#pragma once

#include "../../Bildschirmfotos.h"
#include "../../FensterDruck.h"
#include "../../FensterEingabe.h"
#include "../../SeitenUmgebung.h"
#include "../../TestThema.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"
#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"
#include "oberflaeche/seiten/anfragen/AnfrageSeiten.h"
#include "oberflaeche/seiten/anfragen/AnfrageWizardSeite.h"
#include "plattform/Drucken.h"
#include "plattform/Teilen.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/AnfragenBereich.h"
#include "provider/anfragen/GrosshandelAnbindung.h"
#include "provider/anfragen/StuecklistenQuelle.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/DatanormQuelle.h"
#include "provider/auftraege/FolgebelegAblagen.h"
#include "provider/belege/FolgebelegRegister.h"
#include "provider/belege/FolgebelegSchritte.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/lieferanten/LieferantenBereich.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

// The inquiry pages' tests: a signed-in user, two suppliers, a bill of materials, the mail
// program, the wholesaler link and the supplier-quote store as fakes.
namespace anfrageseitentest {

// Presses an action of a drop-down menu where the user sees it: on the menu's own window.
template <typename Knopf> inline void waehleImMenue(Knopf *knopf, const QString &text)
{
    QTimer::singleShot(0, knopf, [knopf, text] {
        QMenu *menue = knopf->menu();
        if (!menue || !menue->isVisible())
            return;
        for (QAction *a : menue->actions())
            if (a->text() == text) {
                QTest::mouseClick(
                    menue->windowHandle(), Qt::LeftButton, {}, menue->actionGeometry(a).center());
                return;
            }
    });
    fenstereingabe::klicke(knopf);
    QApplication::processEvents();
}

// The entries a drop-down menu offers when the user opens it; a greyed one ends in " (aus)".
inline QStringList menueEintraege(QPushButton *knopf)
{
    QStringList texte;
    QTimer::singleShot(0, knopf, [knopf, &texte] {
        QMenu *menue = knopf->menu();
        if (!menue || !menue->isVisible())
            return;
        for (QAction *a : menue->actions())
            if (!a->isSeparator())
                texte << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (aus)"));
        menue->close();
    });
    fenstereingabe::klicke(knopf);
    QApplication::processEvents();
    return texte;
}

// Hands the dialog of that name to `tun` once it shows, however many steps (a save, a
// worker) come before it; gives up when the test ends first.
inline void beiDialog(const QString &name, std::function<void(QWidget *)> tun)
{
    auto *wache = new QTimer(qApp);
    QObject::connect(wache, &QTimer::timeout, wache, [wache, name, tun] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || d->objectName() != name)
            return;
        wache->stop();
        wache->deleteLater();
        tun(d);
    });
    wache->start(0);
}

// Clicks, in the next modal dialog, the button of that name.
inline void imDialog(const QString &knopf)
{
    QTimer::singleShot(0, qApp, [knopf] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d)
            return;
        if (auto *k = d->findChild<QPushButton *>(knopf))
            fenstereingabe::klicke(k);
    });
}

// Opens the header sheet from the header card, as the user does.
inline AnfrageKopfBogen *oeffneKopf(AnfrageDetailSeite *seite)
{
    using namespace Qt::StringLiterals;
    auto *knopf = seite->findChild<QPushButton *>(u"anfrageGeschaeftKnopf"_s);
    if (!knopf || !knopf->isEnabled())
        return nullptr;
    fenstereingabe::klicke(knopf);
    auto *bogen = seite->findChild<AnfrageKopfBogen *>();
    if (bogen)
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    return bogen;
}

inline LieferantModel stLieferant(const QString &id, const QString &name, const QString &mail)
{
    using namespace Qt::StringLiterals;
    LieferantModel l;
    l.id = id;
    l.name = name;
    l.kontaktEmail = mail;
    l.istGrosshandel = true;
    l.erstelltAm = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
    l.geaendertAm = l.erstelltAm;
    return l;
}

inline StuecklistenZeile stZeile(const QString &artikel,
                                 const QString &text,
                                 double menge,
                                 const QString &einheit,
                                 AnfrageKategorie k,
                                 qint64 ek)
{
    StuecklistenZeile z;
    z.artikelId = artikel;
    z.bezeichnung = text;
    z.menge = menge;
    z.einheit = einheit;
    z.kategorie = k;
    z.ekProEinheitInCent = ek;
    return z;
}

// The mail program as a recording fake: every hand-over is sent.
struct AsTeilen final : Teilen
{
    QStringList dateien;
    QStringList betreffe;
    Ausgang teile(const QString &datei, const QString &betreff, const QString &) override
    {
        dateien << datei;
        betreffe << betreff;
        return Ausgang::geteilt;
    }
    void inZwischenablage(const QString &) override {}
};

// The wholesaler link as a fake: the accesses it is given, the files it is asked to write,
// and an answer file holding the prices set here.
struct AsGrosshandel final : GrosshandelAnbindung
{
    std::optional<GrosshandelKanaele> zugang;
    QList<AnfrageModel> geschrieben;
    QList<anfragen::AntwortPreis> antwort;
    std::optional<GrosshandelKanaele> kanaele(const LieferantModel &) const override
    {
        return zugang;
    }
    QFuture<QString> uglSchreiben(const AnfrageModel &a,
                                  const LieferantModel &,
                                  const std::optional<NutzerprofilModel> &) override
    {
        using namespace Qt::StringLiterals;
        geschrieben << a;
        return QtFuture::makeReadyFuture(u"C:\\UGL\\Anfrage_X.UGL"_s);
    }
    QFuture<UglImportErgebnis> uglLesen(const QString &, const AnfrageModel &a) override
    {
        const anfragen::AntwortErgebnis r = anfragen::antwortAnwenden(a, antwort);
        UglImportErgebnis e;
        e.anfrage = r.anfrage;
        e.preiseUebernommen = r.uebernommen;
        e.warnungen = r.warnungen;
        e.zeilenGelesen = static_cast<int>(antwort.size());
        return QtFuture::makeReadyFuture(e);
    }
};

struct AsAblage final : LieferantAngebotAblage
{
    QList<LieferantAngebotEntwurf> angelegt;
    QFuture<QString> angebotAnlegen(const LieferantAngebotEntwurf &a) override
    {
        using namespace Qt::StringLiterals;
        angelegt << a;
        return QtFuture::makeReadyFuture(u"LA-1"_s);
    }
};

// The print dialog as a recording fake.
struct AsDrucken final : Drucken
{
    QStringList auftraege;
    QList<QByteArray> pdfs;
    void drucke(const QString &auftrag, const QByteArray &pdf) override
    {
        auftraege << auftrag;
        pdfs << pdf;
    }
};

// The purchase-order store as a fake: the inquiries it was handed, answered with "B-1".
struct AsBestellungen final : BestellungAblage
{
    QList<AnfrageModel> anfragen;
    QFuture<int> erzeugeAusAuftrag(const BestellAuftrag &) override
    {
        return QtFuture::makeReadyFuture(0);
    }
    QFuture<QString> erzeugeAusAnfrage(const AnfrageModel &a) override
    {
        using namespace Qt::StringLiterals;
        anfragen << a;
        return QtFuture::makeReadyFuture(u"B-1"_s);
    }
};

// A wholesaler catalogue as a fake: every article whose texts hold the search text.
struct AsDatanorm final : DatanormQuelle
{
    QList<DatanormArtikel> artikel;
    mutable QStringList suchen;
    QFuture<QList<DatanormArtikel>> sucheArtikel(const QString &text, int grenze) const override
    {
        suchen << text;
        QList<DatanormArtikel> treffer;
        for (const DatanormArtikel &a : std::as_const(artikel))
            if (treffer.size() < grenze
                && (a.bezeichnungVoll().contains(text, Qt::CaseInsensitive)
                    || a.artikelNummer.contains(text) || a.ean.contains(text)))
                treffer << a;
        return QtFuture::makeReadyFuture(treffer);
    }
    QFuture<AppArtikel> eigenerArtikel(const DatanormArtikel &) override
    {
        return QtFuture::makeReadyFuture(AppArtikel {});
    }
};

struct AnfrageUmgebung : SeitenUmgebung
{
    FesteStueckliste stueckliste;
    AsTeilen teilen;
    AsGrosshandel grosshandel;
    AsAblage ablage;
    FakeDateiWahl dateiWahl;
    AsDrucken drucken;
    AsBestellungen bestellungen;
    AsDatanorm datanorm;
    // the application's follow-up steps, with the purchase orders of the fake above
    FolgebelegRegister folgebelege;
    // the papers "PDF öffnen" saved and handed to the viewer
    QList<QByteArray> geoeffnet;

    // without the wholesaler link the pages run as the application does today
    explicit AnfrageUmgebung(bool mitGrosshandel = true)
    {
        using namespace Qt::StringLiterals;
        cloudtest::warte(kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        (void)cloudtest::warteBisHoechstens([&] {
            return kontext->firma().rechte().darf(Modul::anfragen, Recht::anlegen)
                && !kontext->anfragen().liste().laedt();
        });
        LieferantenStore &l = kontext->lieferanten().liste();
        cloudtest::warte(l.hinzufuegen(stLieferant(u"L1"_s, u"Elektro Nord"_s, u"nord@x.de"_s)));
        cloudtest::warte(l.hinzufuegen(stLieferant(u"L2"_s, u"Licht Süd"_s, {})));
        // the planned project the bill of materials belongs to; without a name, so the
        // inquiries made from it start without a commission
        ProjektModel projekt;
        projekt.id = u"P1"_s;
        cloudtest::warte(kontext->projekte().liste().projektHinzufuegen(projekt));
        StuecklistenZeile kopf;
        kopf.bezeichnung = u"Leuchten"_s;
        kopf.ueberschrift = true;
        stueckliste.setze(
            u"P1"_s,
            {kopf,
             stZeile(
                 u"QV-1"_s, u"Panel LED 60x60"_s, 12, u"Stk"_s, AnfrageKategorie::leuchten, 8900),
             stZeile({}, u"NYM-J 3x1,5"_s, 250, u"m"_s, AnfrageKategorie::kabel, 0)});
        AnfrageSeitenDienste d {kontext->anfragen().liste(),
                                kontext->lieferanten().liste(),
                                stueckliste,
                                kontext->uhr()};
        d.rechte = &kontext->firma().rechte();
        d.kollaboration = &kontext->kollaboration();
        d.teilen = &teilen;
        d.belegOrdner = tmp.filePath(u"belege"_s);
        d.kunden = &kontext->kunden().liste();
        d.angebote = &kontext->angebote().angebote();
        d.projekte = &kontext->projekte().liste();
        d.drucken = &drucken;
        d.pdfOeffnen = [this](const QByteArray &pdf, const QString &name) {
            geoeffnet << pdf;
            return PdfAblage {tmp.filePath(name), true};
        };
        if (mitGrosshandel) {
            d.grosshandel = &grosshandel;
            d.lieferantAngebote = &ablage;
            d.dateiWahl = &dateiWahl;
            d.bestellungen = &bestellungen;
            d.datanorm = &datanorm;
        }
        FolgebelegQuellen quellen {kontext->uhr()};
        quellen.anfragen = &kontext->anfragen().liste();
        quellen.angebote = &kontext->angebote().angebote();
        if (mitGrosshandel)
            quellen.bestellungen = &bestellungen;
        folgebelegschritte::trageEin(folgebelege, quellen);
        d.folgebelege = &folgebelege;
        anfrageseiten::registriereSeiten(*router, d);
    }

    void fotos(const QString &name)
    {
        using namespace Qt::StringLiterals;
        if (bildschirmfotos::gewuenscht())
            for (const bool dunkel : {false, true}) {
                AppDesign::anwenden(*qApp,
                                    dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
                QApplication::processEvents();
                foto(name + (dunkel ? u"-dunkel"_s : u"-hell"_s));
            }
        testthema::anwenden();
    }

    // a dialog's own picture, in both themes
    void fotosVon(QWidget *dialog, const QString &name)
    {
        using namespace Qt::StringLiterals;
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        for (const bool dunkel : {false, true}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            QApplication::processEvents();
            dialog->grab().save(
                QDir(ordner).filePath(name + (dunkel ? u"-dunkel.png"_s : u"-hell.png"_s)));
        }
        testthema::anwenden();
    }
};

} // namespace anfrageseitentest
