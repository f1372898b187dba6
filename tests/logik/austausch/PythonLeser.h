#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

// Runs a small Python script as an independent reader of a written file; nothing when python3
// is not installed.
struct PythonLauf
{
    int code = -1;
    QString ausgabe;
};

// Debian's own interpreter first: its packages (python3-ezdxf) are not seen by others on PATH.
inline std::optional<PythonLauf> python(const QString &skript, const QStringList &argumente)
{
    QString pfad =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (pfad.isEmpty())
        pfad = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (pfad.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(pfad, QStringList {QStringLiteral("-c"), skript} + argumente);
    p.waitForFinished(60000);
    return PythonLauf {p.exitCode(),
                       QString::fromUtf8(p.readAllStandardOutput())
                           + QString::fromUtf8(p.readAllStandardError())};
}
