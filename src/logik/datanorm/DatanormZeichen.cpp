#include "logik/datanorm/DatanormZeichen.h"

namespace datanormzeichen {

namespace {

// Bytes 128 to 255 of code page 850.
constexpr char16_t obereHaelfte[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

bool eigenerCodepunkt(unsigned char b)
{
    return (b >= 176 && b <= 180) || (b >= 185 && b <= 188) || (b >= 191 && b <= 197)
        || (b >= 200 && b <= 206) || (b >= 217 && b <= 220) || b == 223;
}

// A strict check without building the text: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut off at the end.
bool gueltigesUtf8(QByteArrayView d)
{
    const auto *p = reinterpret_cast<const unsigned char *>(d.data());
    const qsizetype n = d.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (b >= 0xC2 && b <= 0xDF)
            folge = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            if (b == 0xE0)
                min2 = 0xA0;
            else if (b == 0xED)
                max2 = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            if (b == 0xF0)
                min2 = 0x90;
            else if (b == 0xF4)
                max2 = 0x8F;
        } else
            return false;
        if (n - i <= folge)
            return false;
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (int k = 2; k <= folge; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += folge + 1;
    }
    return true;
}

} // namespace

QChar cp850(unsigned char byte)
{
    if (byte < 128 || eigenerCodepunkt(byte))
        return QChar(char16_t(byte));
    return QChar(obereHaelfte[byte - 128]);
}

Kodierung erkenne(QByteArrayView datei)
{
    if (datei.size() >= 3 && datei.startsWith("\xEF\xBB\xBF"))
        return Kodierung::utf8MitMarke;
    return gueltigesUtf8(datei) ? Kodierung::utf8 : Kodierung::cp850;
}

QString text(QByteArrayView bytes, Kodierung k)
{
    if (k != Kodierung::cp850)
        return QString::fromUtf8(bytes);
    QString t(bytes.size(), Qt::Uninitialized);
    QChar *z = t.data();
    for (const char c : bytes)
        *z++ = cp850(static_cast<unsigned char>(c));
    return t;
}

QByteArray alsCp850(QStringView text)
{
    QByteArray aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            aus += char(c);
            continue;
        }
        // a character outside the BMP is one "?", not two
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        char byte = '?';
        for (int b = 0; b < 128; ++b)
            if (obereHaelfte[b] == c) {
                byte = char(0x80 + b);
                break;
            }
        aus += byte;
    }
    return aus;
}

} // namespace datanormzeichen
