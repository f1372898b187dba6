#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

class DateiWahl;
class KatalogNotifier;
class LeuchtenStore;
class ProjektListeNotifier;

// What the luminaire page uses.
struct LeuchtenSeitenDienste
{
    LeuchtenStore &store;
    // all projects, for the in-use check before a deletion; none while not built
    const ProjektListeNotifier *projekte = nullptr;
    DateiWahl &dateiWahl;
    // the cloud catalogue; none shows only the own types
    KatalogNotifier *katalog = nullptr;
    // uploads the article photo of a community submission (id, bytes, file name); none offers
    // no photo
    std::function<QFuture<void>(
        const QString &, const QByteArray &, const std::optional<QString> &)>
        fotoHochladen {};
};
