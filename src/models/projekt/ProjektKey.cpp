#include "models/projekt/ProjektKey.h"

bool ProjektKey::matcht(const std::optional<QString> &buchungsProjektId,
                        const QString &buchungsProjektName) const
{
    if (buchungsProjektId && !buchungsProjektId->isEmpty() && *buchungsProjektId == projektId)
        return true;
    if (buchungsProjektName.isEmpty())
        return false;
    return buchungsProjektName.trimmed().toLower() == projektName.trimmed().toLower();
}

size_t qHash(const ProjektKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.projektId, key.projektName);
}
