#pragma once

#include <QByteArray>
#include <QString>

// The desktop's print dialog for a finished PDF: the user picks the printer or a file there.
// Nothing is written to disk by the caller; the dialog runs on its own, so the call returns at
// once.
class Drucken
{
public:
    virtual ~Drucken() = default;
    // `auftrag` names the print job; pages are A4.
    virtual void drucke(const QString &auftrag, const QByteArray &pdf) = 0;
};
