#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// E-mail addresses are compared in one way everywhere: leading and trailing white space
// removed, letter case ignored. Member records store them in that form.
namespace firma {

[[nodiscard]] QString normalisiereEmail(const QString &email);
[[nodiscard]] bool gleicheEmail(const QString &a, const QString &b);

// Whether `email` is one of the installation's administrator addresses; nothing and the
// empty text never are.
[[nodiscard]] bool istAdminEmail(const std::optional<QString> &email, const QStringList &adressen);

} // namespace firma
