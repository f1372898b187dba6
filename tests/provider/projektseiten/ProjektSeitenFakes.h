#pragma once

#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektAufgaben.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>

// A task list in memory; `scheitertBeim` makes the named call fail once.
class FakeAufgaben final : public AufgabenDienst
{
public:
    QList<TodoAufgabe> liste;
    bool istGeladen = true;
    QString scheitertBeim;
    QStringList aufrufe;

    bool geladen() const override { return istGeladen; }
    QList<TodoAufgabe> aufgaben() const override { return liste; }
    QFuture<TodoAufgabe> aufgabeHinzufuegen(const TodoAufgabe &a) override
    {
        pruefe(QStringLiteral("aufgabeHinzufuegen"));
        TodoAufgabe neu = a;
        neu.id = QStringLiteral("t%1").arg(liste.size() + 1);
        liste.append(neu);
        return QtFuture::makeReadyFuture(neu);
    }
    QFuture<void> aufgabeAktualisieren(const TodoAufgabe &a) override
    {
        pruefe(QStringLiteral("aufgabeAktualisieren"));
        for (TodoAufgabe &t : liste)
            if (t.id == a.id) {
                const auto unterpunkte = t.unterpunkte;
                t = a;
                t.unterpunkte = unterpunkte;
            }
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> aufgabeLoeschen(const QString &id) override
    {
        pruefe(QStringLiteral("aufgabeLoeschen"));
        liste.removeIf([&](const TodoAufgabe &t) { return t.id == id; });
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> unterpunktHinzufuegen(const TodoUnterpunkt &u) override
    {
        pruefe(QStringLiteral("unterpunktHinzufuegen"));
        aufgabe(u.aufgabeId).unterpunkte.append(u);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> unterpunktAktualisieren(const TodoUnterpunkt &u) override
    {
        pruefe(QStringLiteral("unterpunktAktualisieren"));
        for (TodoUnterpunkt &x : aufgabe(u.aufgabeId).unterpunkte)
            if (x.id == u.id)
                x = u;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> unterpunktLoeschen(const QString &aufgabeId, const QString &id) override
    {
        pruefe(QStringLiteral("unterpunktLoeschen"));
        aufgabe(aufgabeId).unterpunkte.removeIf([&](const auto &u) { return u.id == id; });
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> unterpunktBenachrichtigungPlanen(const TodoUnterpunkt &) override
    {
        return QtFuture::makeReadyFuture();
    }

private:
    void pruefe(const QString &name)
    {
        aufrufe << name;
        if (scheitertBeim == name) {
            scheitertBeim.clear();
            throw Fehler(QStringLiteral("Aufgaben nicht erreichbar"));
        }
    }
    TodoAufgabe &aufgabe(const QString &id)
    {
        for (TodoAufgabe &t : liste)
            if (t.id == id)
                return t;
        throw Fehler(QStringLiteral("keine Aufgabe"));
    }
};

class FakeKunden final : public KundenDienst
{
public:
    QList<KundeKurz> liste;
    // what the cloud holds beyond `liste`; a pull brings it
    QList<KundeKurz> inDerCloud;
    bool cloudErreichbar = true;
    int nachgeladen = 0;

    QList<KundeKurz> kunden() const override { return liste; }
    QFuture<void> nachladen() override
    {
        ++nachgeladen;
        if (!cloudErreichbar)
            return QtFuture::makeExceptionalFuture(
                std::make_exception_ptr(Fehler(QStringLiteral("Cloud nicht erreichbar"))));
        liste += std::exchange(inDerCloud, {});
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::optional<KundeKurz>> findeNachKundennummer(const QString &nummer) override
    {
        for (const KundeKurz &k : liste)
            if (!k.archiviert && k.kundennummer.compare(nummer, Qt::CaseInsensitive) == 0)
                return QtFuture::makeReadyFuture(std::optional(k));
        return QtFuture::makeReadyFuture(std::optional<KundeKurz>());
    }
    QFuture<KundeKurz> kundeHinzufuegen(const KundeKurz &k) override
    {
        KundeKurz neu = k;
        neu.id = QStringLiteral("k%1").arg(liste.size() + 1);
        liste.append(neu);
        return QtFuture::makeReadyFuture(neu);
    }
    QFuture<void> kundennummerGeben(const KundeKurz &kunde, const QString &nummer) override
    {
        for (KundeKurz &k : liste)
            if (k.id == kunde.id && k.kundennummer.isEmpty())
                k.kundennummer = nummer;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> kundeAktualisierenAusProjekt(const KundeKurz &,
                                               const QString &,
                                               const QString &,
                                               const QString &,
                                               const QString &) override
    {
        return QtFuture::makeReadyFuture();
    }
};

// Records which projects had their tasks closed or reopened.
class FakeProjektAufgaben final : public ProjektAufgaben
{
public:
    QStringList erledigt;
    QStringList wiedergeoeffnet;

    QFuture<void> aufgabenFuerProjektErledigen(const QString &id) override
    {
        erledigt << id;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> aufgabenFuerProjektWiederoeffnen(const QString &id) override
    {
        wiedergeoeffnet << id;
        return QtFuture::makeReadyFuture();
    }
};

// A context on a temporary folder with its project list loaded.
struct ProjektKontext
{
    QTemporaryDir tmp;
    TestUhr *uhr = nullptr;
    std::unique_ptr<AppKontext> kontext;

    ProjektKontext()
    {
        auto eigeneUhr = std::make_unique<TestUhr>();
        uhr = eigeneUhr.get();
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(tmp.filePath(QStringLiteral("a")), std::move(eigeneUhr)));
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
    }
    ~ProjektKontext() { liste().schreibenAbwarten(); }

    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }
    ProjektOperationen &operationen() const { return kontext->projekte().operationen(); }
};
