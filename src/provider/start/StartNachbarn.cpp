#include "provider/start/StartNachbarn.h"

#include "models/profil/NutzerprofilModel.h"

#include <QFuture>

Ladestand<StartAufgabe> KeineNachbarn::aufgaben() const
{
    return {QList<StartAufgabe> {}, std::nullopt};
}

QFuture<std::optional<QString>> KeineNachbarn::annehmen(const Einladung &)
{
    return QtFuture::makeReadyFuture(std::optional<QString> {});
}

QFuture<std::optional<QString>> KeineNachbarn::ablehnen(const Einladung &)
{
    return QtFuture::makeReadyFuture(std::optional<QString> {});
}

QFuture<void> KeineNachbarn::planerDokusSyncen(const QString &)
{
    return QtFuture::makeReadyFuture();
}
