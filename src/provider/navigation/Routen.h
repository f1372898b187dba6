#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One route: a path pattern, the page it shows and optional children matched below it. A
// segment beginning with ":" is a path parameter.
struct Route
{
    QString muster;
    // The class name of the page, the key under which the page factory is registered.
    QString seite;
    // Query parameters the page takes; others are ignored.
    QStringList abfrageParameter;
    QList<Route> kinder;
};

// What a location resolved to: the route's full pattern, its page, and the parameters as the
// page receives them.
struct RoutenTreffer
{
    QString muster;
    QString seite;
    QHash<QString, QString> pfadParameter;
    QHash<QString, QString> abfrageParameter;

    // `slotNr` and other integer parameters: 0 when the segment is no integer.
    [[nodiscard]] int ganzzahl(const QString &name) const;
};

namespace navigation {

// The routes of pages still to come, in matching order: each shows the placeholder until its
// page is built. A built page's folder registers its route and factory with the router
// together, so the router's routes are this table plus what the folders brought.
[[nodiscard]] const QList<Route> &routenTabelle();
[[nodiscard]] int anzahlRouten(const QList<Route> &tabelle);

// Matches the path of `ort` ("/kunden/7?tab=2") against the table: top-level routes in order,
// children of a parent tried once the parent's pattern matched the beginning of the path; the
// first full match wins. Nothing when no route matches.
[[nodiscard]] std::optional<RoutenTreffer> finde(const QList<Route> &tabelle, const QString &ort);

// The path part of a location, without query; "/" for an empty path.
[[nodiscard]] QString pfadVon(const QString &ort);
[[nodiscard]] QHash<QString, QString> abfrageVon(const QString &ort);

} // namespace navigation
