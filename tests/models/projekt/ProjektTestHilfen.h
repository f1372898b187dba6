#pragma once

#include "hilfen/TestHilfen.h"
#include "kern/json/Schema.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <ostream>

namespace projekttest {

// A fixture below tests/daten/projekt as JSON.
inline json::Json datei(const QString &name)
{
    QFile f(testDatei(QStringLiteral("projekt/") + name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Testdatei fehlt: " + name.toStdString());
    return json::lies(f.readAll());
}

template <typename T> T lies(const char *text)
{
    return json::lese<T>(json::Json::parse(text));
}

// The kept key order of written JSON as one list, for comparing exact key sets.
inline std::vector<std::string> schluessel(const json::Json &objekt)
{
    std::vector<std::string> s;
    for (auto it = objekt.begin(); it != objekt.end(); ++it)
        s.push_back(it.key());
    return s;
}

// Reads text that must fail; gives the path of the error.
template <typename T> QString fehlerPfad(const char *text)
{
    try {
        (void)json::lese<T>(json::Json::parse(text));
    } catch (const json::LeseFehler &f) {
        return f.pfad();
    }
    return QStringLiteral("(kein Fehler)");
}

} // namespace projekttest
