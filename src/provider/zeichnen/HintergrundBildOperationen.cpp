#include "provider/zeichnen/HintergrundBildOperationen.h"

#include "plattform/Fortsetzung.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QImage>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QFuture<Aenderung> ohneEtage()
{
    return QtFuture::makeReadyFuture(
        Aenderung {Ausgang::fehlgeschlagen, u"Keine Etage geöffnet."_s});
}

} // namespace

QFuture<Aenderung>
HintergrundBildOperationen::hintergrundBildSetzen(const std::optional<HintergrundBildModel> &bild)
{
    const std::optional<projekte::KnotenPfad> etage = m_n.etagenKontext();
    if (!etage)
        return ohneEtage();
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    QPointer<ZeichenZustandNotifier> n(&m_n);
    return fortsetzung::wennFertig(
        m_n.rahmen().aendereEtage(*etage, art, [bild](EtageModel &e) { e.hintergrundBild = bild; }),
        &m_n,
        [n, bild](const QFuture<Aenderung> &f) {
            const Aenderung ergebnis = f.result();
            if (!n || ergebnis.ausgang != Ausgang::angewendet)
                return ergebnis;
            n->aendere([&](ZeichenZustand &z) {
                z.hintergrundBild = bild;
                if (!bild)
                    z.hintergrundBildImage.reset();
            });
            if (bild)
                HintergrundBildOperationen {*n}.hintergrundBildBytesLaden(bild->bytes);
            return ergebnis;
        });
}

QFuture<Aenderung>
HintergrundBildOperationen::hintergrundBildTransformieren(std::optional<double> drehungGrad,
                                                          std::optional<double> opazitaet)
{
    std::optional<HintergrundBildModel> bild = m_n.zustand().hintergrundBild;
    if (!bild)
        return QtFuture::makeReadyFuture(Aenderung {});
    bild->drehungGrad = drehungGrad.value_or(bild->drehungGrad);
    bild->opazitaet = opazitaet.value_or(bild->opazitaet);
    return hintergrundBildSetzen(bild);
}

void HintergrundBildOperationen::hintergrundBildLokalAktualisieren(QPointF zentrum)
{
    m_n.aendere([zentrum](ZeichenZustand &z) {
        if (z.hintergrundBild)
            z.hintergrundBild->zentrum = zentrum;
    });
}

QFuture<Aenderung> HintergrundBildOperationen::hintergrundBildPersistieren()
{
    const std::optional<HintergrundBildModel> bild = m_n.zustand().hintergrundBild;
    const std::optional<projekte::KnotenPfad> etage = m_n.etagenKontext();
    if (!bild || !etage)
        return QtFuture::makeReadyFuture(Aenderung {});
    AenderungsArt art;
    art.sicherung = Sicherung::sofort;
    art.hochladenVormerken = true;
    return m_n.rahmen().aendereEtage(
        *etage, art, [bild](EtageModel &e) { e.hintergrundBild = bild; });
}

void HintergrundBildOperationen::hintergrundBildBytesLaden(const QByteArray &bytes)
{
    const size_t h = qHash(bytes);
    const ZeichenZustand &z = m_n.zustand();
    if (z.hintergrundBildHash == h && z.hintergrundBildImage)
        return;
    const QImage bildpunkte = QImage::fromData(bytes);
    m_n.aendere([&](ZeichenZustand &neu) {
        if (bildpunkte.isNull()) {
            neu.hintergrundBildImage.reset();
            return;
        }
        // A newer picture set meanwhile keeps its own.
        if (!neu.hintergrundBild || neu.hintergrundBild->bytes != bytes)
            return;
        neu.hintergrundBildImage = bildpunkte;
        neu.hintergrundBildHash = h;
    });
}
