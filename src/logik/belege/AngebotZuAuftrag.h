#pragma once

#include "models/belege/AngebotModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One order line taken over from a quote line: the line as it was, and its sale price frozen
// at the moment of the conversion, so a later change of markup or purchase price cannot move
// what the customer accepted.
struct AuftragsZeile
{
    AngebotPosition position;
    qint64 vkProEinheitInCent = 0;
    bool operator==(const AuftragsZeile &) const = default;
};

// What the order store needs to make a confirmed order from an accepted quote.
struct AuftragsEntwurf
{
    QString referenzAngebotId;
    QString referenzAngebotsnummer;
    // header as in the quote; number, dates, status and sharing are the order's own
    AngebotModel kopf;
    QList<AuftragsZeile> zeilen;
    QList<BelegNotiz> kopfNotizen;
    QDateTime bestaetigtAm;
};

namespace angebot {

// Why the quote cannot become an order, or nothing. A quote without number (saved offline) is
// not yet a document the customer can have accepted; a rejected, cancelled or archived quote
// is closed.
[[nodiscard]] std::optional<QString> auftragsVerbot(const AngebotModel &angebot);

// Notes printed on the quote only are left out; the others lose the quote tag.
[[nodiscard]] QList<BelegNotiz> notizenFuerAuftrag(const QList<BelegNotiz> &notizen);

// The order's lines 10, 20, 30 … without the blank row, each with its sale price of now.
[[nodiscard]] AuftragsEntwurf auftragAusAngebot(const AngebotModel &angebot,
                                                const QDateTime &jetzt);

} // namespace angebot
