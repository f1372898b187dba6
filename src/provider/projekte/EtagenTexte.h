#pragma once

#include "models/projekt/ProjektModel.h"

#include <QByteArray>

#include <memory>
#include <optional>

class Auslagerungsdatei;

// A large project's text put together from its floors' texts: the floors carry nearly all of
// it, and an edit touches one of them. Each floor's text, and that of the floor its text reads
// back as, is kept while the floor holds the very same data (shared, not just equal), so the
// row's save, the upload of the copy with its owner filled in and the save once the cloud's
// version number is back each write only the floor that changed and the small rest around it.
// The bytes are exactly those of the whole project written at once. The kept texts lie in a spill
// file, not in the process's memory; a floor whose kept bytes do not read back as they were
// written is written anew.
namespace projekte::etagentexte {

struct Ergebnis
{
    // the text as written
    QByteArray text;
    // SHA-1 of the text the written one reads back as, without the record's version
    QByteArray hash;
};

// Empty when the project is not put together this way (fewer than two floors, or a layout
// whose pieces cannot be told apart); the caller then writes it whole.
[[nodiscard]] std::optional<Ergebnis> schreibe(const ProjektModel &projekt);

// Whether two floors hold the same data: every list, text and value the same storage or the
// same bits. Stricter than `==`, which lets points differ in their last digits.
[[nodiscard]] bool gleicheDaten(const EtageModel &a, const EtageModel &b);

// Forgets every kept floor text (tests).
void vergessen();

// Keeps the floors' texts in `datei` from now on, forgetting those kept so far (tests: a file
// that fails or whose bytes are changed behind its back); null: a file of the temp folder again.
void auslagernIn(std::shared_ptr<Auslagerungsdatei> datei);

} // namespace projekte::etagentexte
