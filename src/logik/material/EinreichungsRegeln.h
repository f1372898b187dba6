#pragma once

#include "models/elemente/MoebelTyp.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of the community submissions (furniture packages, textures), without widgets or
// cloud.
namespace einreichung {

// zip, the six model formats, mtl and the texture images, in lower case without the dot
[[nodiscard]] const QStringList &erlaubteEndungen();
// the text after the last ".", lower case; empty without a dot
[[nodiscard]] QString endung(const QString &name);
[[nodiscard]] bool istErlaubt(const QString &name);
[[nodiscard]] bool istModell(const QString &name);
// The first file in list order that is a model (glb, gltf, obj, 3ds, fbx, dae): the formats
// have no preference. -1 when there is none.
[[nodiscard]] int hauptDatei(const QStringList &namen);
[[nodiscard]] QString inhaltstyp(const QString &name);

// A size typed in metres: a finite number above 0, with comma or point; "1.2.3" is none.
[[nodiscard]] std::optional<double> parseMeter(const QString &text);
// What the size field says on submit: nothing for empty or a size up to 10 m.
[[nodiscard]] std::optional<QString> masFehler(const QString &text);
// "Bezeichnung ist Pflicht." / "Mindestens 3 Zeichen." or nothing
[[nodiscard]] std::optional<QString> bezeichnungFehler(const QString &text);
// 1023 B, 1.0 KB, 1024.0 KB, 1.0 MB
[[nodiscard]] QString formatGroesse(qint64 bytes);
// the stored label of a category: "Außen", "Küche"
[[nodiscard]] QString kategorieText(MoebelKategorie k);

// Texture submissions. The stored format is `endung` of the picked name: "jpg" for
// "EICHE.JPG", empty without a dot.

// "Holz", "Stoff", "Stein", "Metall", "Sonstige", in the order of the drop-down
[[nodiscard]] const QStringList &texturKategorien();
// the images the file dialog offers: jpg, jpeg, png, svg
[[nodiscard]] const QStringList &texturEndungen();
[[nodiscard]] QString texturInhaltstyp(const QString &name);
// "#" and six upper-case hex digits, from "a1b2c3" or " #A1b2C3 "; nothing otherwise
[[nodiscard]] std::optional<QString> normalisiereHex(const QString &text);
// What the fallback colour field says on submit: nothing for empty or a valid colour.
[[nodiscard]] std::optional<QString> farbeFehler(const QString &text);
// the tags text split at ",", each part trimmed, empty parts dropped
[[nodiscard]] QStringList tagsAus(const QString &text);

} // namespace einreichung
