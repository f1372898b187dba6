#pragma once

#include "kern/json/Rest.h"
#include "models/normen/NormAufgabe.h"

#include <QList>
#include <QString>

// One area of use of the lighting norm table ("Bürogebäude") with its tasks in display order.
struct NormBereich
{
    QString id;
    QString bezeichnung;
    QString icon = QStringLiteral("📋");
    QList<NormAufgabe> aufgaben;
    json::Rest extras;

    bool operator==(const NormBereich &) const = default;
};

const json::Schema<NormBereich> &jsonSchema(const NormBereich *);

// A task together with its area, as task lists hand them out.
struct NormEintrag
{
    NormAufgabe aufgabe;
    NormBereich bereich;
};

namespace normen {
// Area name, " – " and task name: the text a room stores to name its task.
[[nodiscard]] QString label(const NormBereich &bereich, const NormAufgabe &aufgabe);
} // namespace normen
