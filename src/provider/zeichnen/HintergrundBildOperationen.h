#pragma once

#include "models/projekt/HintergrundBildModel.h"
#include "provider/projekte/ProjektOperationen.h"

#include <QByteArray>
#include <QFuture>
#include <QPointF>

#include <optional>

class ZeichenZustandNotifier;

// The open floor's background image: selecting, storing, turning, fading and moving it, and
// its decoded picture.
class HintergrundBildOperationen
{
public:
    explicit HintergrundBildOperationen(ZeichenZustandNotifier &notifier)
        : m_n(notifier)
    {}

    // Stored at once and queued for the cloud; the state follows only a write that happened.
    // Without an open floor nothing happens and the answer is `fehlgeschlagen`.
    QFuture<Aenderung> hintergrundBildSetzen(const std::optional<HintergrundBildModel> &bild);
    QFuture<Aenderung> hintergrundBildTransformieren(std::optional<double> drehungGrad,
                                                     std::optional<double> opazitaet);
    // While the image is dragged: the working copy only.
    void hintergrundBildLokalAktualisieren(QPointF zentrum);
    QFuture<Aenderung> hintergrundBildPersistieren();
    // Decodes once per distinct picture; a picture that cannot be decoded shows none.
    void hintergrundBildBytesLaden(const QByteArray &bytes);

private:
    ZeichenZustandNotifier &m_n;
};
