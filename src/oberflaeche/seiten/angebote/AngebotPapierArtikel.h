#pragma once

#include "logik/pdf/AngebotPdf.h"
#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"
#include "provider/artikel/AppArtikel.h"

#include <QFuture>
#include <QList>

namespace angebotpapier {

// Asks the catalogue for the own articles the quote's lines link; none without a catalogue or
// without a linked line. Called where the catalogue lives, before the paper is built elsewhere.
[[nodiscard]] QFuture<QList<AppArtikel>> frage(const AppArtikelService *katalog,
                                               const AngebotModel &angebot);
// The same for an order: its lines taken from a quote link the articles the quote printed.
[[nodiscard]] QFuture<QList<AppArtikel>> frage(const AppArtikelService *katalog,
                                               const AuftragModel &auftrag);

// What the paper needs of them, once they are there. An unreadable catalogue costs only the
// numbers: its lines then print a dash, the paper is made all the same.
[[nodiscard]] pdf::AngebotArtikelListe warte(QFuture<QList<AppArtikel>> antwort);

} // namespace angebotpapier
