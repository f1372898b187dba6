#pragma once

#include "models/elemente/KiPlacementAnfrage.h"
#include "models/elemente/KiPlacementVorschlag.h"

#include <QFuture>
#include <QString>

#include <optional>

class KiTextDienst;
class QObject;

// A proposal of the service, or the German message why there is none.
struct KiVorschlagErgebnis
{
    std::optional<KiPlacementVorschlag> vorschlag;
    QString fehler;
};

// The single request of a placement proposal to the text service: checks, prompt, answer.
class KiAutoPlacementService
{
public:
    explicit KiAutoPlacementService(KiTextDienst &dienst)
        : m_dienst(dienst)
    {}

    // Ends on `kontext`'s thread; never with an exception.
    [[nodiscard]] QFuture<KiVorschlagErgebnis> vorschlageFuerRaum(const KiPlacementAnfrage &anfrage,
                                                                  QObject *kontext);
    // The answer of the service read into a proposal, or the message.
    [[nodiscard]] static KiVorschlagErgebnis auswerten(int status, const QByteArray &koerper);

private:
    KiTextDienst &m_dienst;
};
