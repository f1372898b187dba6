#pragma once

#include <QDate>
#include <QString>

namespace dateiname {

// Every character but ASCII letters, digits, "-", "_", the German umlauts and "ß" becomes "_".
[[nodiscard]] QString sicher(const QString &name);
// "QV_" + sicher(name) + "_" + date code + endung (with its dot, ".pdf").
[[nodiscard]] QString fuerExport(const QString &name, const QDate &tag, const QString &endung);

} // namespace dateiname
