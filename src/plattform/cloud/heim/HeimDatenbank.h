#pragma once

#include <QString>

#include <memory>

class Datenbank;

// The cloud home's one database file, shared by every process that uses the same cloud home.
// The folder, the database and the file folder belong to the user alone (0700 and 0600): the
// cloud home holds every account's password hashes and every company's data.
namespace heim {

// Opens (and creates) "cloud.db" in `ordner`; throws Fehler.
[[nodiscard]] std::unique_ptr<Datenbank> oeffneHeimDatenbank(const QString &ordner);

// Creates the folder with all missing parents; the folder itself is the user's alone.
void legeEigenenOrdnerAn(const QString &ordner);

} // namespace heim
