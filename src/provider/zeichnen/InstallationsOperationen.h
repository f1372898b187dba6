#pragma once

#include "models/elemente/SchaltgruppeModel.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class ZeichenZustandNotifier;

// The guided electrical planning of one floor: boards, then wall outlets and sensors room by
// room, then the cable path on the floor's main strand. Only the drawing state changes here.
class InstallationsOperationen
{
public:
    // The name by which the floor's main strand is found again.
    static const QString hauptstrangBezeichnung;

    explicit InstallationsOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    void installationsModusStarten(const QStringList &raumIds);
    // Room n counted from 1; outside the floor's rooms nothing changes.
    void installationsRaumAktivieren(int n);
    void installationsWaPhaseAktivieren();
    // Finds the main strand or makes it; a previous target room stays without a new one.
    void installationsKabelPfadAktivieren(const std::optional<QString> &zielraumId = {});
    void installationsWaKonfigIndexSetzen(int index, const std::optional<QString> &waId = {});
    void hervorgehobenenWaLoeschen();
    void etageAlsErledigt(const QString &etageId);
    // The main strand's id stays: the strand outlives the mode.
    void installationsModusBeenden();
    void kabelmodusKabelzeichnenAktivieren(const std::optional<QString> &zielraumId = {});
    void kabelmodusBeenden();
    // The wall outlet whose cable card is open; none closes the card.
    void kabelKonfigWaAuswaehlen(const std::optional<QString> &waId = std::nullopt);
    // Appends a branch of two points or more; the strand takes the cable look either way.
    void kabelstrangWaKonfigSpeichern(const QString &strangId,
                                      const std::optional<QList<QPointF>> &astPunkte);
    // An empty list removes the room's entry.
    void raumSchaltgruppenImZustandAktualisieren(const QString &raumId,
                                                 const QList<SchaltgruppeModel> &gruppen);

private:
    ZeichenZustandNotifier &m_n;
};
