#include "provider/rechnungen/Firmenstandort.h"

#include "models/profil/NutzerprofilModel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/geo/GeoPosition.h"
#include "plattform/geo/Geokodierung.h"

using namespace Qt::StringLiterals;

GeoFirmenstandort::GeoFirmenstandort(Geokodierung &geo)
    : m_geo(geo)
{}

QFuture<std::optional<anfahrt::Ort>> GeoFirmenstandort::ort(const QString &adresse)
{
    if (const auto it = m_bekannt.constFind(adresse); it != m_bekannt.cend())
        return QtFuture::makeReadyFuture(std::optional(*it));
    return fortsetzung::wennFertig(
        m_geo.suche(adresse), &m_geo, [this, adresse](const std::optional<AdressTreffer> &t) {
            if (!t || !t->position)
                return std::optional<anfahrt::Ort> {};
            const anfahrt::Ort o {t->position->breitengrad, t->position->laengengrad};
            m_bekannt.insert(adresse, o);
            return std::optional(o);
        });
}

namespace anfahrt {

QString firmenAdresse(const NutzerprofilModel &p)
{
    const QString strasse = p.strasse.trimmed();
    const QString ort = (p.plz.trimmed() + u' ' + p.ort.trimmed()).trimmed();
    if (strasse.isEmpty() || p.ort.trimmed().isEmpty())
        return {};
    return strasse + u", "_s + ort;
}

} // namespace anfahrt
