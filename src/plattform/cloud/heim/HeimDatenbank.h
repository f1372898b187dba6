#pragma once

#include <QString>

#include <memory>

class Datenbank;

// The cloud home's one database file, shared by every process that uses the same cloud home.
namespace heim {

// Opens (and creates) "cloud.db" in `ordner`; throws Fehler.
[[nodiscard]] std::unique_ptr<Datenbank> oeffneHeimDatenbank(const QString &ordner);

} // namespace heim
