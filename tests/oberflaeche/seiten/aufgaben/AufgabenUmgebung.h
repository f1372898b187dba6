/*
 * Builds a page-test environment in which a freshly registered account is signed in, its task
 * store has finished loading and the task pages are on the router. The constructor runs these
 * steps in that order, because the pages are handed the store by reference. A test then opens a
 * page by its route and fetches widgets from it by object name.
 */
#pragma once

// The task pages with their store on a signed-in account, as the page tests open them.

#include "../../SeitenUmgebung.h"
#include "../ProbeAufnahme.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeiten.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/start/StartNachbarn.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace aufgabenseitentest {

struct AufgabenUmgebung
{
    SeitenUmgebung u;
    std::shared_ptr<FakeDateiWahl> wahl = std::make_shared<FakeDateiWahl>();
    // Borrowed from the context in `u`, which must outlive its use; set once registration has
    // completed.
    AufgabenStore *store = nullptr;

    // `kamera`: the pages offer "Kamera" for a photo
    explicit AufgabenUmgebung(Kamera *kamera = nullptr)
    {
        using namespace Qt::StringLiterals;
        cloudtest::warte(u.kontext->anmeldung().registrieren(u"anna@licht.de"_s, u"geheim123"_s));
        store = &u.kontext->aufgaben().store();
        // A timeout is recorded but does not stop construction: gtest's ASSERT macros return and
        // cannot be used in a constructor.
        EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return !store->laedt(); }));
        aufgabenseiten::registriereSeiten(*u.router,
                                          AufgabenSeitenDienste {*store,
                                                                 &u.kontext->projekte().liste(),
                                                                 &u.kontext->kunden().liste(),
                                                                 wahl,
                                                                 nullptr,
                                                                 u.kontext->pfade().dokumente,
                                                                 &u.kontext->aufgaben().sammel(),
                                                                 [this] { return rekorder(); },
                                                                 &u.kontext->uhr(),
                                                                 kamera});
    }
    // Handed to each recorder made below, so a test can follow a recording without holding the
    // recorder itself.
    std::shared_ptr<probeaufnahme::RekorderProtokoll> aufnahme =
        std::make_shared<probeaufnahme::RekorderProtokoll>();
    std::unique_ptr<Audiorekorder> rekorder()
    {
        return std::make_unique<probeaufnahme::ProbeRekorder>(aufnahme);
    }
    QWidget *oeffne(const QString &ort) { return u.oeffne(ort, 1280, 900); }
    // Counts through the start page's neighbour interface, not through `store`, so it shows what
    // the start page gets: three tasks with one done give 2.
    int offeneAmStart()
    {
        int n = 0;
        for (const StartAufgabe &a : u.startModul->dienste().nachbarn.aufgaben().oderLeer())
            n += a.erledigt ? 0 : 1;
        return n;
    }
};

// Returns null after recording the failure, so the caller must check before dereferencing.
template <typename T> inline T *teil(QWidget *seite, const QString &name)
{
    T *t = seite->findChild<T *>(name);
    EXPECT_TRUE(t) << name.toStdString();
    return t;
}

} // namespace aufgabenseitentest
