#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/BelegKopfDaten.h"
#include "logik/pdf/BelegPapier.h"
#include "logik/pdf/Seiten.h"
#include "models/belege/AngebotModel.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace pdf {

// What the paper needs of a line's own article, by the article's id.
struct AngebotArtikel
{
    QString artikelnummer;
    QString hersteller;
};
using AngebotArtikelListe = QHash<QString, AngebotArtikel>;

// The number of the own article a line links (`appArtikelId`), as every sales paper prints it;
// none for a line without one or an article not found or without number.
[[nodiscard]] std::optional<QString> eigeneArtikelnummer(const std::optional<QString> &appArtikelId,
                                                         const AngebotArtikelListe &artikel);

// The web search a line's designation links to: its query page is `/search?q=…`.
inline constexpr QStringView websucheStandard = u"https://www.google.com";

// The web search for a line: the maker of its own article (when found in `artikel`) and its
// source article number, joined by a blank and form-encoded; none without either.
[[nodiscard]] std::optional<QString> websuche(const AngebotPosition &position,
                                              const AngebotArtikelListe &artikel,
                                              const QString &dienst = websucheStandard.toString());

// The quote's paper: the head's every printed part, "Gültig bis", the header notes meant for
// the customer, the position table and the sums.
[[nodiscard]] BelegPapier<AngebotModel>
angebotPapier(const AngebotArtikelListe &artikel = {},
              const QString &dienst = websucheStandard.toString());

} // namespace pdf
