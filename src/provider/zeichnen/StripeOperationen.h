#pragma once

#include "logik/zeichnen/StripeFabrik.h"
#include "models/leuchte/LeuchteModel.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class ZeichenZustandNotifier;

// LED strips: drawing, selecting, adding and deleting a strip (one undo step each), extending it
// at an end, moving one corner (one undo step) and moving the whole strip. The strip record and
// its support placements change in the room and in the drawing state together.
class StripeOperationen
{
public:
    explicit StripeOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // A strip the factory refuses becomes a notice; nothing changes.
    void stripeAbschliessen(const QString &raumId,
                            const zeichnen::StripeAbschluss &abschluss,
                            const QList<QPointF> &punktePx,
                            const LeuchteModel &variante);
    void stripeLoeschen(const QString &raumId, const QString &stripeId);

    void stripeVarianteSetzen(const QString &katalogId);
    // Without a variant nothing is added; with snapping on the snap point is taken.
    bool stripePunktHinzufuegen(QPointF punkt);
    [[nodiscard]] double stripeAktiveLaengeM() const;

    // A strip with fewer than two corners is not extended.
    void stripeErweiternStarten(bool amEnde, const QString &stripeId, const QString &raumId);
    // Needs a point beyond the anchor, else the extension stays open. No undo step.
    void stripeErweiternAbschliessen(const LeuchteModel &variante);

    // `variante` is the strip's catalogue luminaire; without it the corner cannot move.
    void stripeAnkerDragStarten(int eckIndex,
                                const StripeOrt &stripe,
                                const std::optional<LeuchteModel> &variante);
    // The corner stays inside its room's outline.
    void stripeAnkerLiveBewegen(QPointF punkt);
    // A moved corner becomes one undo step; one back at its start restores the strip.
    void stripeAnkerDragBeenden();

    void stripeBodyDragStarten(const StripeOrt &stripe, QPointF zeiger);
    // Moves in steps of 0.1 m; written at every step, no undo step.
    void stripeBodyDragBewegen(QPointF zeiger);
    void stripeBodyDragBeenden();

    // The strip record and its support placements as one change of room and drawing state.
    void stripeGruppeHinzufuegenIntern(const QString &raumId,
                                       const StripeGruppeModel &gruppe,
                                       const QList<LeuchtenInstanz> &stuetzstellen);
    void stripeGruppeEntfernenIntern(const QString &raumId, const QString &stripeId);
    // The strip takes the corner (drawing units) and support placements made for it anew.
    void stripeAnkerVerschiebenIntern(const QString &raumId,
                                      const StripeGruppeModel &vorher,
                                      int eckIndex,
                                      QPointF punkt,
                                      const LeuchteModel &variante);

private:
    struct StripeStart
    {
        StripeGruppeModel gruppe;
        QList<LeuchtenInstanz> stuetzstellen;
        std::optional<LeuchteModel> variante;
    };

    [[nodiscard]] std::optional<StripeGruppeModel> gespeicherteStripe(const StripeOrt &ort) const;
    [[nodiscard]] QList<LeuchtenInstanz> stuetzstellenVon(const StripeOrt &ort) const;
    void stuetzstellenErsetzen(const QString &raumId,
                               const QString &stripeId,
                               const QList<LeuchtenInstanz> &neu);

    ZeichenZustandNotifier &m_n;
    // the strip as it was when a corner or body drag began
    std::optional<StripeStart> m_zugStart;
    // the corner's last place inside the room, drawing units
    std::optional<QPointF> m_zugPunkt;
    // the pointer's last place of a body drag on the 0.1 m steps, metres
    std::optional<QPointF> m_bodyAnkerM;
};
