#pragma once

#include "logik/aufgaben/AufgabenEreignisse.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The task history as the list page's archive shows and exports it.
namespace aufgabenarchiv {

inline const QString csvDateiName = QStringLiteral("aufgaben_archiv.csv");

// One day of the history: its events in the order of the list.
struct ArchivTag
{
    QDate tag;
    QList<AufgabenEreignis> ereignisse;

    bool operator==(const ArchivTag &) const = default;
};

// The events whose task title holds `suchbegriff` (letter case aside; all for an empty one),
// by local calendar day, the latest day first.
[[nodiscard]] QList<ArchivTag> nachTagen(const QList<AufgabenEreignis> &ereignisse,
                                         const QString &suchbegriff);
// "05. März 2026"
[[nodiscard]] QString tagUeberschrift(const QDate &tag);
// "Erstellt · Anna · Foto" without the parts an event lacks.
[[nodiscard]] QString zweiteZeile(const AufgabenEreignis &e);

// The semicolon file of the events, UTF-8 without byte-order mark, every line ended by a
// line feed: "Zeitpunkt;Typ;Aufgabe;Nutzer;Details;ProjektId", then one quoted line each.
[[nodiscard]] QByteArray csv(const QList<AufgabenEreignis> &ereignisse);

// Writes the file into `ordner`, replacing one of the same name, all or nothing. The full
// path, or the German reason it failed.
struct Gespeichert
{
    QString pfad;
    QString fehler;
};
[[nodiscard]] Gespeichert speichereCsv(const QString &ordner,
                                       const QList<AufgabenEreignis> &ereignisse);

} // namespace aufgabenarchiv
