#include "models/firma/Email.h"

namespace firma {

QString normalisiereEmail(const QString &email)
{
    return email.trimmed().toLower();
}

bool gleicheEmail(const QString &a, const QString &b)
{
    return normalisiereEmail(a) == normalisiereEmail(b);
}

bool istAdminEmail(const std::optional<QString> &email, const QStringList &adressen)
{
    if (!email)
        return false;
    const QString gesucht = normalisiereEmail(*email);
    if (gesucht.isEmpty())
        return false;
    for (const QString &adresse : adressen)
        if (normalisiereEmail(adresse) == gesucht)
            return true;
    return false;
}

} // namespace firma
