#pragma once

#include "provider/start/StartDaten.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

struct NutzerprofilModel;

// What the start screen and the hub pages read of the business areas that are not built yet:
// tasks, counts of quotes, orders, stock, purchasing and chat, pending invitations and the
// planner documents' pull. Each area fills its part when it is built.
class StartNachbarn : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual Ladestand<StartAufgabe> aufgaben() const = 0;
    [[nodiscard]] virtual BereichsZahlen zahlen() const = 0;
    // The invitations addressed to the user that wait for an answer.
    [[nodiscard]] virtual QList<Einladung> einladungen() const = 0;
    // Nothing on success, else the German text of the failure.
    [[nodiscard]] virtual QFuture<std::optional<QString>> annehmen(const Einladung &e) = 0;
    [[nodiscard]] virtual QFuture<std::optional<QString>> ablehnen(const Einladung &e) = 0;
    // Pulls the planner documents of one project; swallows its own cloud errors.
    [[nodiscard]] virtual QFuture<void> planerDokusSyncen(const QString &projektId) = 0;

signals:
    void geaendert();
};

// No neighbouring area is there yet: no tasks, nothing counted, nothing to answer.
class KeineNachbarn : public StartNachbarn
{
public:
    using StartNachbarn::StartNachbarn;

    [[nodiscard]] Ladestand<StartAufgabe> aufgaben() const override;
    [[nodiscard]] BereichsZahlen zahlen() const override { return {}; }
    [[nodiscard]] QList<Einladung> einladungen() const override { return {}; }
    [[nodiscard]] QFuture<std::optional<QString>> annehmen(const Einladung &e) override;
    [[nodiscard]] QFuture<std::optional<QString>> ablehnen(const Einladung &e) override;
    [[nodiscard]] QFuture<void> planerDokusSyncen(const QString &projektId) override;
};

// The daily check of invoices that have become due for a dunning level; it waits for the
// invoice list itself and notifies the user once a day.
class MahnPruefung
{
public:
    virtual ~MahnPruefung() = default;
    [[nodiscard]] virtual QFuture<void>
    pruefeUndBenachrichtige(const std::optional<NutzerprofilModel> &profil) = 0;
};
