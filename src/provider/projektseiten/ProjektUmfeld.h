#pragma once

#include "logik/projektseiten/ProjektAufgabe.h"
#include "logik/projektseiten/ProjektZeitstrahl.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// What the project pages need of the areas around a project: customers, tasks and business
// documents. Each area fills its part when it is built; until then the pages run without it.

struct KundenKontakt
{
    QString name;
    QString email;
    QString telefon;
    QString mobil;

    bool operator==(const KundenKontakt &) const = default;
};

struct KundeKurz
{
    QString id;
    QString kundennummer;
    QString firma;
    bool archiviert = false;
    // the first is the main contact
    QList<KundenKontakt> kontakte;

    bool operator==(const KundeKurz &) const = default;
};

class KundenDienst
{
public:
    virtual ~KundenDienst() = default;

    [[nodiscard]] virtual QList<KundeKurz> kunden() const = 0;
    // Pulls the cloud's customers into `kunden()`; fails when the cloud cannot be asked.
    [[nodiscard]] virtual QFuture<void> nachladen() = 0;
    // Letter case does not matter; archived customers are never found.
    [[nodiscard]] virtual QFuture<std::optional<KundeKurz>>
    findeNachKundennummer(const QString &nummer) = 0;
    // The stored customer with its id.
    [[nodiscard]] virtual QFuture<KundeKurz> kundeHinzufuegen(const KundeKurz &kunde) = 0;
    // Gives a stored customer who has no number yet `nummer`; one who has a number keeps it.
    [[nodiscard]] virtual QFuture<void> kundennummerGeben(const KundeKurz &kunde,
                                                          const QString &nummer) = 0;
    [[nodiscard]] virtual QFuture<void> kundeAktualisierenAusProjekt(const KundeKurz &kunde,
                                                                     const QString &email,
                                                                     const QString &firma,
                                                                     const QString &telefon,
                                                                     const QString &kontakt) = 0;
};

class AufgabenDienst
{
public:
    virtual ~AufgabenDienst() = default;

    // False while the task list loads: it then holds none, which is not "no task".
    [[nodiscard]] virtual bool geladen() const = 0;
    [[nodiscard]] virtual QList<TodoAufgabe> aufgaben() const = 0;
    // The stored task with its id.
    [[nodiscard]] virtual QFuture<TodoAufgabe> aufgabeHinzufuegen(const TodoAufgabe &aufgabe) = 0;
    [[nodiscard]] virtual QFuture<void> aufgabeAktualisieren(const TodoAufgabe &aufgabe) = 0;
    [[nodiscard]] virtual QFuture<void> aufgabeLoeschen(const QString &aufgabeId) = 0;
    [[nodiscard]] virtual QFuture<void> unterpunktHinzufuegen(const TodoUnterpunkt &unterpunkt) = 0;
    [[nodiscard]] virtual QFuture<void>
    unterpunktAktualisieren(const TodoUnterpunkt &unterpunkt) = 0;
    [[nodiscard]] virtual QFuture<void> unterpunktLoeschen(const QString &aufgabeId,
                                                           const QString &unterpunktId) = 0;
    [[nodiscard]] virtual QFuture<void>
    unterpunktBenachrichtigungPlanen(const TodoUnterpunkt &unterpunkt) = 0;
};

// The documents and task events that name a project; `geaendert` whenever one of them changes.
class BelegQuelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual QList<ProjektBeleg> belege(const QString &projektId) const = 0;
    [[nodiscard]] virtual QList<AufgabenEvent> aufgabenEvents(const QString &projektId) const = 0;
    [[nodiscard]] virtual bool hatAuftrag(const QString &projektId) const = 0;

signals:
    void geaendert();
};

// No document area is there yet: no documents, no events.
class KeineBelege final : public BelegQuelle
{
public:
    using BelegQuelle::BelegQuelle;

    [[nodiscard]] QList<ProjektBeleg> belege(const QString &) const override { return {}; }
    [[nodiscard]] QList<AufgabenEvent> aufgabenEvents(const QString &) const override { return {}; }
    [[nodiscard]] bool hatAuftrag(const QString &) const override { return false; }
};
