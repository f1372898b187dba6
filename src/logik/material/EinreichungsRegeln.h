#pragma once

#include "models/elemente/MoebelTyp.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of a furniture package submission, without widgets or cloud.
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

} // namespace einreichung
