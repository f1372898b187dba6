#pragma once

#include "plattform/cloud/CloudWert.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dateien;
class Dokumente;
class QObject;
struct CloudNutzer;

// One submission to a community collection, whatever it offers: its files uploaded one after
// another under "<collection>/<new id>/<name>", then one document with the kind's own keys and
// the submitter's. A failed upload writes no document.
namespace einreichung {

struct LaufDatei
{
    QString name;
    QByteArray daten;
    QString inhaltstyp;
};

struct Lauf
{
    QString sammlung;
    QList<LaufDatei> dateien;
    // the status while a file uploads: its position from 1, the count and its name
    std::function<QString(int nummer, int anzahl, const QString &name)> status;
    // the kind's own keys, given the stored paths in file order
    std::function<CloudMap(const QStringList &pfade)> felder;
};

struct LaufDienste
{
    Dokumente &dokumente;
    Dateien &dateien;
};

// Runs on `kontext`'s thread and tells each step to `status`. The future ends with nothing on
// success, or with the failure as the user reads it ("Einreichung fehlgeschlagen: …"). The
// document carries the owner the cloud's rules check, the submitter's id and e-mail, the
// server's time and both review flags as not yet reviewed.
[[nodiscard]] QFuture<std::optional<QString>> laufen(QObject *kontext,
                                                     LaufDienste dienste,
                                                     const CloudNutzer &nutzer,
                                                     Lauf lauf,
                                                     std::function<void(const QString &)> status);

} // namespace einreichung
