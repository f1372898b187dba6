#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace pdf {

// What the PDF says about itself. Equal pages with equal details give equal bytes.
struct PdfAngaben
{
    QString titel;
    QString autor;
    // now when invalid
    QDateTime erstelltAm;
    // the file's permanent identifier; a random one when null
    QUuid dokumentId;
};

} // namespace pdf
