#pragma once

#include "plattform/Benachrichtiger.h"

#include <QList>
#include <QString>

// Records what would have been shown.
class MerkenderBenachrichtiger final : public Benachrichtiger
{
public:
    void zeige(const QString &titel, const QString &text) override
    {
        gezeigt << titel + u'|' + text;
    }
    void alleZurueckziehen() override { ++zurueckgezogen; }

    QList<QString> gezeigt;
    int zurueckgezogen = 0;
};
