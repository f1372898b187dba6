#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How the bytes of a DATANORM file become text: UTF-8 when the file says so with its mark or is
// valid UTF-8 throughout, else code page 850, the DOS code page the format was made for.
namespace datanormzeichen {

enum class Kodierung { utf8MitMarke, utf8, cp850 };

[[nodiscard]] Kodierung erkenne(QByteArrayView datei);
// One field or line of a file whose coding `erkenne` found.
[[nodiscard]] QString text(QByteArrayView bytes, Kodierung k);
// Code page 850, except the box-drawing and block bytes, which keep their own code point as in
// ISO 8859-1 (trade files use those bytes for Latin-1 letters far more often than for frames).
[[nodiscard]] QChar cp850(unsigned char byte);
// Text as code page 850 for a file others read: what the page cannot hold becomes "?".
[[nodiscard]] QByteArray alsCp850(QStringView text);

} // namespace datanormzeichen
