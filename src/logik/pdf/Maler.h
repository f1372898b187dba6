#pragma once

#include "logik/pdf/Satz.h"

#include <QSizeF>

namespace pdf {

struct GesetztesDokument;

// A backend that draws the elements of set pages: a PDF, a preview image or a recording.
class Maler
{
public:
    virtual ~Maler() = default;

    // `index` from 0
    virtual void beginneSeite(int index, const QSizeF &groessePt) = 0;
    virtual void zeichne(const FlaechenElement &flaeche) = 0;
    virtual void zeichne(const TextElement &text) = 0;
    virtual void zeichne(const BildElement &bild) = 0;
};

// Every page in order, each page's elements in drawing order.
void male(const GesetztesDokument &dokument, Maler &maler);

} // namespace pdf
