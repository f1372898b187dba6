#pragma once

#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenDatenbank.h"
#include "provider/aufgaben/AufgabenStore.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/sync/StorageService.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <exception>
#include <gtest/gtest.h>
#include <memory>

namespace aufgabengeraet {

// A device's context on the given root, its cloud started against the shared home.
inline std::unique_ptr<AppKontext> kontextUnter(const QString &wurzel, const QString &heim)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>(), heim));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit; }));
    return kontext;
}

inline bool dateiDa(AppKontext &k, const QString &pfad)
{
    try {
        (void)cloudtest::warte(k.dateien().herunterladen(pfad));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// One account's task store on a file of its own, reaching the cloud through what the test
// puts between, so that the device can lose its connection and be started again.
struct Geraet
{
    std::unique_ptr<Datenbank> db;
    std::unique_ptr<BereichsStore<AufgabeModel>> bereich;
    std::unique_ptr<AufgabenStore> store;

    static Geraet starte(const QString &dbPfad,
                         Dokumente &dokumente,
                         Uhr &uhr,
                         StorageService &dateien,
                         const QString &uid)
    {
        Geraet g;
        g.db = Datenbank::oeffne(dbPfad, aufgabendb::schema());
        g.bereich = std::make_unique<BereichsStore<AufgabeModel>>(
            AufgabenStore::art(),
            BereichsStore<AufgabeModel>::Dienste {*g.db, dokumente, uhr, [uid] {
                                                      return BereichsNutzer {uid, {}, {}};
                                                  }});
        g.store = std::make_unique<AufgabenStore>(AufgabenStore::Dienste {
            *g.bereich, *g.db, dokumente, uhr, dateien, nullptr, [uid] {
                return AufgabenAkteur {
                    uid, QStringLiteral("Anna"), QStringLiteral("anna@licht.de")};
            }});
        g.bereich->ladeJetzt();
        return g;
    }
};

// Cloud file storage behind a switch: while `getrennt`, an upload fails as on a lost
// connection.
class TrennbareDateien final : public Dateien
{
public:
    explicit TrennbareDateien(Dateien &echt)
        : m_echt(echt)
    {}
    bool getrennt = false;

    QFuture<QString>
    hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad) override
    {
        if (getrennt)
            return QtFuture::makeExceptionalFuture<QString>(std::make_exception_ptr(
                CloudFehler(QStringLiteral("unavailable"), QStringLiteral("offline"))));
        return m_echt.hochladen(bytes, inhaltstyp, pfad);
    }
    QFuture<QByteArray> herunterladen(const QString &pfad) override
    {
        return m_echt.herunterladen(pfad);
    }
    QFuture<QByteArray> herunterladenViaAdresse(const QString &adresse) override
    {
        return m_echt.herunterladenViaAdresse(adresse);
    }
    QFuture<void> loeschen(const QString &pfad) override { return m_echt.loeschen(pfad); }

private:
    Dateien &m_echt;
};

} // namespace aufgabengeraet
