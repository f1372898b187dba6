#pragma once

#include "kern/json/Schema.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Small helpers of the element record tests.
namespace elementtest {

inline json::Json parse(const char *text)
{
    return json::Json::parse(text);
}

inline QByteArray text(const json::Json &j)
{
    return json::schreibe(j);
}

inline QStringList schluessel(const json::Json &objekt)
{
    QStringList liste;
    for (auto it = objekt.begin(); it != objekt.end(); ++it)
        liste.append(json::text(it.key()));
    return liste;
}

// Reads a record and writes it again.
template <typename R> json::Json rundreise(const json::Json &ein)
{
    return json::schreibe(json::lese<R>(ein));
}

// The JSON path of the error a strict reading raises; empty when it reads.
template <typename R> QString fehlerPfad(const json::Json &ein)
{
    try {
        (void)json::lese<R>(ein);
    } catch (const json::LeseFehler &fehler) {
        return fehler.pfad();
    }
    return {};
}

json::Json datei(const QString &relativ);

} // namespace elementtest
