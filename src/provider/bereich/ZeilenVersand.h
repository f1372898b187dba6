#pragma once

#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/SchreibStapel.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>

class Datenbank;
class Dokumente;

// Rows kept beside an area's records that go to the cloud below their record (a customer's
// meeting bodies, a supplier's journal), each with a mark in its table whether the cloud holds
// it. A row goes when it is made and again with every sync until the cloud took it, so one
// written offline or lost on the way arrives late, never not at all. A row the cloud refuses
// (no right to write there) is left out for the rest of this run: it stays unsent in the file,
// and a later start, whose rights or rules may have changed, offers it once more.
class ZeilenVersand : public QObject
{
public:
    // One document of a row.
    struct Dokument
    {
        QString pfad;
        CloudMap daten;
        Schreibart art = Schreibart::zusammenfuehren;
    };

    // A row: its documents, all of which the cloud must hold before it counts as sent, and the
    // statement with its values that marks it so ("UPDATE t SET hochgeladen = 1 WHERE id = ?").
    struct Zeile
    {
        QList<Dokument> dokumente;
        QString markierung;
        QVariantList werte;
    };

    // `tag` and `was` name the failures in the log ("KundenSync", "Besprechungsinhalt-Upload").
    ZeilenVersand(Datenbank &datenbank,
                  Dokumente &dokumente,
                  QString tag,
                  QString was,
                  QObject *parent = nullptr);

    // Writes the row's documents one by one without waiting; marks the row once all are in.
    void sende(const Zeile &zeile);
    // Writes the rows in batches of `jeStapel`, each batch marked in one transaction once the
    // cloud has it. A refused batch is tried row by row, so one refused row holds back no other.
    void sende(const QList<Zeile> &zeilen, qsizetype jeStapel);
    // Whether the cloud refused the row in this run.
    [[nodiscard]] bool abgelehnt(const Zeile &zeile) const;
    // Another account: what the cloud refused the previous one may go for this one.
    void vergiss();

private:
    void markiere(const QList<Zeile> &zeilen);
    [[nodiscard]] static QString schluessel(const Zeile &zeile);

    Datenbank &m_datenbank;
    Dokumente &m_dokumente;
    QString m_tag;
    QString m_was;
    QSet<QString> m_abgelehnt;
};
