#pragma once

#include "../../SeitenUmgebung.h"
#include "../ProbeAufnahme.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/LoopbackHttp.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "plattform/Drucken.h"
#include "plattform/Einstellungen.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/geo/GeoPosition.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/artikel/ArtikelBereich.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/datanorm/DatanormKatalogQuelle.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/KollaborationsBereich.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenNachlader.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/wartung/WartungBereich.h"

#include <QApplication>
#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The project pages on a fresh application below a temporary folder, signed in with the right
// to create projects; shared by the project page tests.
namespace projektumgebung {

using namespace Qt::StringLiterals;

// Time for what fades in before a picture is taken; without pictures to take, nobody waits.
inline void projektFotoRuhe(int ms)
{
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        QTest::qWait(ms);
}

// A plain map-like tile: light ground, a street grid.
inline QByteArray testKachel()
{
    QImage bild(256, 256, QImage::Format_RGB32);
    bild.fill(QColor(0xF2, 0xEF, 0xE9));
    QPainter p(&bild);
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(0, 80, 256, 100);
    p.drawLine(120, 0, 140, 256);
    p.setPen(QPen(QColor(0xAA, 0xD3, 0xDF), 10));
    p.drawLine(0, 220, 256, 180);
    p.end();
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

// Answers a fetch of missing luminaire types with a set number and remembers what it was asked.
struct ZaehlenderNachlader final : LeuchtenNachlader
{
    QList<QStringList> gefragt;
    int antwort = 0;
    QFuture<int> sicherstelleLeuchtenVorhanden(const QStringList &ids) override
    {
        gefragt.append(ids);
        return QtFuture::makeReadyFuture(antwort);
    }
};

struct ProjektUmgebung : SeitenUmgebung
{
    LoopbackHttp kachelServer {[](const LoopbackHttp::Anfrage &) {
        static const QByteArray kachel = testKachel();
        return LoopbackHttp::Antwort {200, kachel, "image/png"};
    }};
    std::unique_ptr<ProjektSeitenModul> modul;
    FakeDateiWahl dateiWahl;
    // a wholesaler's DATANORM catalogue, empty until a test imports into it (access "z1")
    std::unique_ptr<DatanormKatalog> grosshandel;
    std::unique_ptr<DatanormKatalogQuelle> grosshandelQuelle;
    // what the header's links asked the desktop to open
    struct MerkOeffner final : UrlOeffner
    {
        QList<QUrl> geoeffnet;
        bool oeffne(const QUrl &adresse) override
        {
            geoeffnet.append(adresse);
            return true;
        }
    } oeffner;
    // what went to the print dialog
    struct MerkDrucker final : Drucken
    {
        struct Auftrag
        {
            QString name;
            QByteArray pdf;
        };
        QList<Auftrag> auftraege;
        void drucke(const QString &auftrag, const QByteArray &pdf) override
        {
            auftraege.append({auftrag, pdf});
        }
    } drucker;
    // the luminaire types an opened project asked for
    ZaehlenderNachlader nachlader;
    // what the quick documentation's recorders did
    std::shared_ptr<probeaufnahme::RekorderProtokoll> mikrofon =
        std::make_shared<probeaufnahme::RekorderProtokoll>();
    // what the quick documentation's players did
    std::shared_ptr<probeaufnahme::SpielerProtokoll> lautsprecher =
        std::make_shared<probeaufnahme::SpielerProtokoll>();

    // `mitKunden`: the pages look the projects' customers up in the customer area, as the
    // application's pages do; `mitSperren`: they take and show the projects' edit locks
    explicit ProjektUmgebung(bool mitKunden = false, bool mitSperren = false)
    {
        kontext->einstellungen().setzeText(
            QString::fromLatin1(ProjektSeitenModul::kachelServerSchluessel), kachelServer.basis());
        // nothing may leave the machine in a test
        kontext->einstellungen().setzeText(
            QString::fromLatin1(ProjektSeitenModul::geoBasisSchluessel), kachelServer.basis());
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis(
            [&] { return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen); });
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
        grosshandel = std::make_unique<DatanormKatalog>(tmp.filePath(u"grosshandel.db"_s),
                                                        [] { return QStringList {u"z1"_s}; });
        grosshandelQuelle = std::make_unique<DatanormKatalogQuelle>(
            *grosshandel,
            kontext->artikel(),
            [k = kontext.get()] {
                const auto n = k->anmeldung().nutzer();
                return n ? n->uid : QString();
            },
            [] {
                return QList<DatanormZugang> {{QStringLiteral("z1"), QStringLiteral("Großhandel")}};
            });
        modul = std::make_unique<ProjektSeitenModul>(ProjektSeitenModul::Quellen {
            kontext->projekte(),
            kontext->firma(),
            kontext->konto().nutzerprofil(),
            kontext->einstellungen(),
            kontext->uhr(),
            tmp.filePath(u"kacheln"_s),
            mitKunden ? &kontext->kunden().liste() : nullptr,
            mitSperren ? &kontext->kollaboration() : nullptr,
            &kontext->wartung().ausProjekt(),
            &kontext->leuchten().store(),
            &dateiWahl,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            &oeffner,
            nullptr,
            &kontext->angebote().angebote(),
            tmp.filePath(u"dokumente"_s),
            &kontext->artikel(),
            &drucker,
            &kontext->planerDoku(),
            nullptr,
            grosshandelQuelle.get(),
            nullptr,
            nullptr,
            &nachlader,
            [p = mikrofon] { return std::make_unique<probeaufnahme::ProbeRekorder>(p); },
            [p = lautsprecher] { return std::make_unique<probeaufnahme::ProbeSpieler>(p); }});
        projektseiten::registriereSeiten(*router, modul->dienste());
    }
    ~ProjektUmgebung()
    {
        // the pages go before the services they were built on
        router.reset();
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }

    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    QString projekt(const QString &name,
                    ProjektStatus status = ProjektStatus::inBearbeitung,
                    std::optional<GeoPosition> ort = {})
    {
        ProjektModel p = neuesProjekt(name, kontext->uhr().jetzt());
        p.status = status;
        p.kundenname = u"Stadtwerke Ulm"_s;
        p.strasse = u"Karlstraße 1"_s;
        p.plz = u"89073"_s;
        p.ort = u"Ulm"_s;
        if (ort) {
            p.breitengrad = ort->breitengrad;
            p.laengengrad = ort->laengengrad;
        }
        cloudtest::warte(liste().projektHinzufuegen(p));
        return p.id;
    }

    QWidget *gehe(const QString &ort)
    {
        router->push(ort);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return router->aktuelleSeite();
    }

    void zeigeSeite(const QString &ort, int breite = 1280, int hoehe = 800)
    {
        fenster.resize(breite, hoehe);
        fenster.show();
        gehe(ort);
    }

    // Pictures of the window in each theme; without pictures to take, the themes stay as they
    // are, since nothing else is checked in them. `ruhe` waits for what fades in.
    void fotosInBeidenThemen(const QString &name, const std::function<void()> &ruhe = {})
    {
        if (qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
            return;
        inBeidenThemen(
            name, ruhe ? ruhe : [] {});
    }

    // Runs `pruefen` once in each theme and takes a picture of each.
    void inBeidenThemen(const QString &name, const std::function<void()> &pruefen)
    {
        for (const bool dunkel : {true, false}) {
            AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            pruefen();
            foto(name + (dunkel ? u"_dunkel"_s : u"_hell"_s));
        }
    }
};

} // namespace projektumgebung
