#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QImage;

// The first page of a PDF plan as an underlay picture: rendered at 200 dpi straight to its
// final size, the longer side at most 2000 px, on white, as PNG.
namespace austausch {

struct PdfRasterErgebnis
{
    QByteArray png;
    QSize groesse;
    // the whole message for the user; none on success
    std::optional<QString> fehler;
};

inline constexpr double pdfRasterDpi = 200.0;
// An A0 sheet at 200 dpi would be 6600 × 9400 px, about 250 MB in memory.
inline constexpr int pdfLaengsteSeitePx = 2000;

// The pixel size a page of `punkte` (1/72 inch) is rendered at.
[[nodiscard]] QSize pdfSeitenGroesse(const QSizeF &punkte);

// Runs in a worker: the document lives and dies inside the call.
[[nodiscard]] PdfRasterErgebnis rasterePdfSeite(const QString &pfad);

// Every page of a PDF held in memory, rendered at `dpi` on white and handed to `maler` in
// order; `maler` returns false to stop. The message when the document cannot be read.
[[nodiscard]] std::optional<QString>
pdfSeitenMalen(const QByteArray &pdf,
               double dpi,
               const std::function<bool(int seite, const QImage &bild)> &maler);

} // namespace austausch
