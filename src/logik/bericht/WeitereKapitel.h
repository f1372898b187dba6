#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "logik/planblatt/Skizzenblatt.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace bericht {

struct BerichtKontext;

// The chapters fed by areas of their own (cable quantities, planner
// documentation) and the closing page. A chapter whose area delivers nothing says so, on its
// page and in the closing note.
[[nodiscard]] Kapitel kabelmengenKapitel(const BerichtKontext &kontext);
// A photo as printed: read at print size, turned as its camera says; null when it cannot be
// read.
[[nodiscard]] QImage ladeFoto(const QString &pfad);
// The same as a picture block that stays encoded until painted, with `skizze` drawn over it;
// an empty path with a sketch is the sketch on a blank sheet. None when it cannot be read.
[[nodiscard]] std::optional<pdf::Bild> druckFoto(const QString &pfad,
                                                 const planblatt::FotoSkizze &skizze = {});
// none when the documentation holds no entry
[[nodiscard]] std::optional<Kapitel> planerDokuKapitel(const BerichtKontext &kontext);
// `ohneDaten`: the chapters chosen that had nothing to print
[[nodiscard]] Kapitel abschlussKapitel(const BerichtKontext &kontext, const QStringList &ohneDaten);

} // namespace bericht
