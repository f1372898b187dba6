#pragma once

#include "kern/Ergebnis.h"
#include "logik/pdf/PdfAngaben.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUuid>

namespace pdf {

struct GesetztesDokument;

// The PDF of the set pages with every font embedded as a subset. Fails only when the PDF
// writer or its post-processing does.
[[nodiscard]] Ergebnis<QByteArray> alsPdf(const GesetztesDokument &dokument,
                                          const PdfAngaben &angaben);

// The same as a PDF/A-3b hybrid e-invoice: `xml`, the document's CII invoice, embedded as
// "factur-x.xml" with the Factur-X metadata of conformance level `stufe` ("EN 16931").
[[nodiscard]] Ergebnis<QByteArray> alsFacturX(const GesetztesDokument &dokument,
                                              const PdfAngaben &angaben,
                                              const QByteArray &xml,
                                              const QString &stufe);

// One page (from 0) as a white image at `dpi`, as the PDF shows it (a turned sheet lies turned
// on its paper); a null image for a page that does not exist.
[[nodiscard]] QImage alsBild(const GesetztesDokument &dokument, int seite, qreal dpi);

} // namespace pdf
