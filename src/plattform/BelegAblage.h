#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where printed quotes, invoices and reminders are kept: one folder below the user's documents,
// readable only by the user, since every paper names a customer with address and amounts. A
// shared temporary folder would let another account read or replace them.
namespace belegablage {

// "Quorvane" below the documents folder.
[[nodiscard]] QString ordner(const QString &dokumente);

struct Abgelegt
{
    // the written file; empty when writing failed
    QString pfad;
    // the German reason when writing failed
    QString fehler;
};

// Writes the bytes under the sanitised name (".pdf" added unless it ends in ".pdf" or ".xml")
// into `ordner` (created 0700, narrowed to 0700 when it exists), atomically and as 0600; a file
// of the same name is replaced.
[[nodiscard]] Abgelegt lege(const QString &ordner, const QString &name, const QByteArray &daten);

} // namespace belegablage
