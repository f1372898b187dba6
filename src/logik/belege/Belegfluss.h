#pragma once

#include "logik/belege/BelegArt.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A document as the flow sees it: its kind, id and the values of its reference fields, and
// what its row shows. The area that keeps the document fills it (its date is the one the row
// shows, its amount 0 where the kind shows none).
struct BelegKnoten
{
    QString art;
    QString id;
    QHash<QString, QString> referenzen;
    // Initialised, so that a document given only by kind, id and references is complete.
    QString nummer {};
    QString partner {};
    QDateTime datum {};
    // the stored name of its state
    QString status {};
    qint64 betragInCent = 0;
    QString projektId {};
    // the variant of its kind ("gutschrift"); empty for the kind's own look
    QString variante {};
    bool operator==(const BelegKnoten &) const = default;
};

// The document flow: the documents linked to one document through reference fields, in either
// direction, directly or over others. The edges come from the descriptors' reference fields
// only; a field a descriptor does not name links nothing. A reference to a document that is
// not there (deleted, not loaded, a kind without a list) still links the documents naming it.
namespace belegfluss {

struct Start
{
    QString art;
    QString id;
};

// Every document connected with one of `start`, the start documents first, then in the order
// reached; documents not among `belege` are never returned.
[[nodiscard]] QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                              const QList<BelegKnoten> &belege,
                                              const QList<Start> &start);
[[nodiscard]] QList<BelegKnoten> zusammenhang(const QList<BelegArt> &arten,
                                              const QList<BelegKnoten> &belege,
                                              const QString &startArt,
                                              const QString &startId);

// One row of the flow page.
struct Zeile
{
    QDateTime datum;
    BelegDarstellung darstellung;
    QString nummer;
    // "—" without one
    QString partner;
    QString status;
    // 0 and below show no amount
    qint64 betragInCent = 0;
    // the document's page ("/bestellung/B1")
    QString route;
    // the kind label is shown where it differs from the row above
    bool mitArt = true;
    bool operator==(const Zeile &) const = default;
};

struct Projekt
{
    QString id;
    QString name;
    bool operator==(const Projekt &) const = default;
};

// What the flow page shows: one document's flow (`belegArt` and `belegId` given), or one
// project's documents with everything linked to them, and the project's other documents
// outside the graph (trips).
struct Ansicht
{
    // the project's name, "Verknüpfte Belege" or "Projekt"
    QString untertitel;
    std::optional<Projekt> projekt;
    // newest first
    QList<Zeile> zeilen;
    bool operator==(const Ansicht &) const = default;
};

struct Auswahl
{
    QString belegArt;
    QString belegId;
    QString projektId;
};

[[nodiscard]] Ansicht ansicht(const QList<BelegArt> &arten,
                              const QList<BelegKnoten> &belege,
                              const QHash<QString, QString> &projektNamen,
                              const Auswahl &auswahl);

// "1.234,45 €", as every amount the user reads.
[[nodiscard]] QString betragText(qint64 cent);

} // namespace belegfluss
