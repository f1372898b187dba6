#pragma once

#include "oberflaeche/StillerOeffner.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/AllgemeineSeiten.h"
#include "oberflaeche/seiten/start/StartSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/QtAudiorekorder.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QStackedWidget>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// A window with the notice area, a started context on a temporary folder and a router whose
// guard lets every place through, as for a signed-in user with a profile; every page of the
// shell registered. The application's theme is put back afterwards.
struct SeitenUmgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    StillerOeffner oeffner;
    QMainWindow fenster;
    QStackedWidget *stapel = new QStackedWidget;
    std::unique_ptr<Router> router;
    // the microphone the pages get; unset: the desktop's, which finds none in a test
    std::function<std::unique_ptr<Audiorekorder>()> rekorder;

    // page services that run the follow-up steps as the application does
    template <typename D> [[nodiscard]] D mitFolgebelegen(D dienste) const
    {
        dienste.folgebelege = &kontext->folgebelege();
        return dienste;
    }
    std::unique_ptr<StartSeitenModul> startModul;
    QPalette altePalette = QApplication::palette();
    QString altesBlatt = qApp->styleSheet();

    SeitenUmgebung()
    {
        using namespace Qt::StringLiterals;
        auto testUhr = std::make_unique<TestUhr>();
        Uhr *uhr = testUhr.get();
        AppKontextOptionen optionen = AppKontextOptionen::unter(
            tmp.filePath(u"a"_s), std::move(testUhr), tmp.filePath(u"heim"_s));
        optionen.audiorekorder = [this, uhr]() -> std::unique_ptr<Audiorekorder> {
            if (rekorder)
                return rekorder();
            return std::make_unique<QtAudiorekorder>(*uhr);
        };
        kontext = std::make_unique<AppKontext>(std::move(optionen));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        cloudtest::warteBis([&] { return !kontext->konto().nutzerprofil().laedt(); });
        fenster.setCentralWidget(stapel);
        new Hinweisleiste(&fenster);
        router = std::make_unique<Router>(stapel, [](const QString &ort) {
            return WaechterEingaben {
                ort, true, false, WaechterProfil {u"Anna"_s, u"Licht GmbH"_s, false}};
        });
        AppKontext *k = kontext.get();
        konto::registriereSeiten(
            *router, kontext->konto(), {kontext->uhr(), kontext->pfade().dokumente, [k] {
                                            return k->neuerAudiorekorder();
                                        }});
        seiten::registriereSeiten(*router, kontext->debugFlags(), oeffner);
        startModul = std::make_unique<StartSeitenModul>(*kontext, oeffner, nullptr);
        startseiten::registriereSeiten(*router, startModul->dienste());
    }
    ~SeitenUmgebung()
    {
        router.reset();
        startModul.reset();
        // The pages go before the look is put back: restyling polishes every page shown, and a
        // page's stores, declared after this environment in a test's own struct, are gone by now.
        while (stapel->count() > 0)
            delete stapel->widget(0);
        QApplication::setPalette(altePalette);
        qApp->setStyleSheet(altesBlatt);
    }

    void zeige(QWidget *seite, int breite, int hoehe)
    {
        stapel->addWidget(seite);
        stapel->setCurrentWidget(seite);
        fenster.resize(breite, hoehe);
        fenster.show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // the page at `ort` as the router builds it, shown in a window of `breite` × `hoehe`
    QWidget *oeffne(const QString &ort, int breite, int hoehe)
    {
        router->gehe(ort);
        QWidget *seite = router->aktuelleSeite();
        zeige(seite, breite, hoehe);
        return seite;
    }

    // Saves a picture of the window when the developer asks for pictures.
    void foto(const QString &name)
    {
        const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        fenster.grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
    }
    // The same in the dark and the light theme; the environment puts the look it found back.
    void fotoInBeidenThemen(const QString &name)
    {
        if (qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            return;
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            foto(name + (dunkel ? QStringLiteral("-dunkel") : QStringLiteral("-hell")));
        }
    }
};
