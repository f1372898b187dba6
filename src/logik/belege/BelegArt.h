#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What one kind of business document means commercially: what its number looks like, how its
// states read and which other documents its fields name. Every frame that treats documents
// alike (numbering, store, flow graph and page) reads these. Where its documents lie, who may
// reach them and how long they are kept is its row in `belegsammlung::alle()`
// (plattform/cloud/Belegsammlung.h), named by `sammlung`; a new kind is that row and this
// description, not a copy.
struct BelegStatus
{
    QString name;
    QString label;
    bool operator==(const BelegStatus &) const = default;
};

// How one variant of a kind shows in lists (an invoice may be a credit note or a cancellation).
struct BelegDarstellung
{
    QString label;
    // Material symbol name
    QString symbol;
    // ARGB
    quint32 farbe = 0xFF95A5B5;
    bool operator==(const BelegDarstellung &) const = default;
};

// A variant of a kind by the name its documents carry ("gutschrift").
struct BelegVariante
{
    QString name;
    BelegDarstellung darstellung;
    bool operator==(const BelegVariante &) const = default;
};

// A field of a document that holds the id of another document of kind `zielArt`.
struct BelegReferenz
{
    QString feld;
    QString zielArt;
    bool operator==(const BelegReferenz &) const = default;
};

struct BelegArt
{
    // the kind text the flow graph and the routes use ("Angebot", "Rechnung")
    QString art;
    // "AN" gives AN-2025-0000042
    QString praefix;
    // the kind's row of `belegsammlung::alle()`; empty for kinds kept as staff records (trips)
    QString sammlung;
    QList<BelegStatus> status;
    // the state a cancellation sets
    QString stornoStatus;
    // the state of a document saved without a number, because none could be drawn; empty when
    // the kind has no such state (a contract keeps its own and gets a number at a later save)
    QString entwurfStatus = QStringLiteral("entwurf");
    QList<BelegReferenz> referenzen;
    // the page of one document ("/angebot/:id")
    QString route;
    // the list of its documents ("/angebote"); empty for a kind without one yet
    QString listenRoute = {};
    // how its documents show in the document flow
    BelegDarstellung darstellung;
    QList<BelegVariante> varianten;
    // Documents that belong to a project without a reference between them (trips) never
    // enter the flow graph; the project's flow lists them all.
    bool imGraph = true;
    // Its project names the flow page's head card, in the order of the kinds.
    bool projektKopf = false;

    bool operator==(const BelegArt &) const = default;

    [[nodiscard]] QString statusLabel(const QString &name) const;
    // The look of a document of variant `variante`; the kind's own without one.
    [[nodiscard]] const BelegDarstellung &darstellungFuer(const QString &variante) const;
};
