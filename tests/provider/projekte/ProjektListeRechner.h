/*
 * Gives tests a project list running in a started context, with a way to read back what it stored.
 * The list is created on first use from the context's settings, login, documents, files and clock,
 * so both see the same state. Account changes block until the login call is done and an existing
 * list has stopped loading.
 */
#pragma once

#include "GespeicherteListe.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/Einstellungen.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/sync/TestKontext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Machines with a project list each, on the embedded home; shared by the project list's tests.
namespace projektlisterechner {

using Qt::StringLiterals::operator""_s;

inline const QString passwort = u"geheim123"_s;

// One machine: a context on a temporary folder and its project list.
struct Rechner
{
    // Declared before the context, which is started on this path. Destruction runs in reverse, so
    // the list goes first, then the context it refers to, then the folder.
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    std::unique_ptr<ProjektListeNotifier> store;

    explicit Rechner(const QString &heim = {})
        : kontext(gestarteterKontext(tmp.path(), heim))
    {}

    ProjektListeNotifier &liste()
    {
        // Only the first call builds the list and waits for it to load; a test can therefore
        // register or change settings beforehand.
        if (!store) {
            store = std::make_unique<ProjektListeNotifier>(kontext->einstellungen(),
                                                           kontext->anmeldung(),
                                                           kontext->dokumente(),
                                                           kontext->dateien(),
                                                           kontext->uhr(),
                                                           kontext->pfade().dokumente);
            warteGeladen();
        }
        return *store;
    }
    void warteGeladen()
    {
        // Dereferences the store, so callers outside liste() check for it first.
        cloudtest::warteBis([&] { return !store->zustand().laedt; });
    }
    // The cast is unchecked and holds only while the context was started with a TestUhr.
    TestUhr &uhr() { return static_cast<TestUhr &>(kontext->uhr()); }
    Einstellungen &einstellungen() { return kontext->einstellungen(); }
    [[nodiscard]] QString gespeichert(const QString &uid = {}) const
    {
        // Waiting for writes first keeps the read from returning an older text.
        if (store)
            store->schreibenAbwarten();
        return gespeicherteListe(kontext->einstellungen(), uid);
    }
    [[nodiscard]] QStringList gespeicherteNamen(const QString &uid = {}) const
    {
        QStringList namen;
        // Entries that cannot be read are kept apart by lesen and are missing from these names.
        for (const ProjektModel &p : projekte::lesen(gespeichert(uid)).projekte)
            namen.append(p.name);
        return namen;
    }
    QString registriere(const QString &email)
    {
        const QString uid =
            cloudtest::warte(kontext->anmeldung().registrieren(email, passwort)).uid;
        if (store)
            warteGeladen();
        return uid;
    }
    void melde(const QString &email)
    {
        cloudtest::warte(kontext->anmeldung().anmelden(email, passwort));
        if (store)
            warteGeladen();
    }
    void abmelden()
    {
        cloudtest::warte(kontext->anmeldung().abmelden());
        if (store)
            warteGeladen();
    }
    ProjektModel projekt(const QString &name) { return neuesProjekt(name, uhr().jetzt()); }
};

inline QStringList namen(const QList<ProjektModel> &liste)
{
    QStringList n;
    for (const ProjektModel &p : liste)
        n.append(p.name);
    return n;
}

} // namespace projektlisterechner
