#pragma once

#include "models/belege/AngebotModel.h"
#include "models/belege/AuftragModel.h"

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
    // kept on the order for the record, billed at nothing
    bool storniert = false;
    QString stornoGrund = {};
    bool naturalrabatt = false;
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

namespace auftrag {

// The stored order of a draft: confirmed at the draft's time, its lines and notes as the
// draft has them, the quote it came from named. Number, owner and key are the store's.
[[nodiscard]] AuftragModel ausEntwurf(const AuftragsEntwurf &entwurf, const QString &id);

// The quote taken over into an order that exists: its lines (fresh ids, frozen prices) replace
// the order's, its tax, terms and address roles come in, and the order keeps its own customer,
// project, dates and business texts where it has them, its status, texts and notes always.
[[nodiscard]] AuftragModel
angebotUebernehmen(AuftragModel auftrag, const AngebotModel &angebot, const QDateTime &jetzt);

// The order as the invoice reads it.
[[nodiscard]] AuftragsEntwurf alsEntwurf(const AuftragModel &auftrag);

} // namespace auftrag
