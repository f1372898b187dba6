#include "logik/material/EinreichungsRegeln.h"

#include "kern/Zahl.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace einreichung {

const QStringList &erlaubteEndungen()
{
    static const QStringList e {u"zip"_s,
                                u"glb"_s,
                                u"gltf"_s,
                                u"obj"_s,
                                u"3ds"_s,
                                u"fbx"_s,
                                u"dae"_s,
                                u"mtl"_s,
                                u"jpg"_s,
                                u"jpeg"_s,
                                u"png"_s};
    return e;
}

QString endung(const QString &name)
{
    const qsizetype punkt = name.lastIndexOf(u'.');
    return punkt < 0 ? QString() : name.mid(punkt + 1).toLower();
}

bool istErlaubt(const QString &name)
{
    const QString e = endung(name);
    return !e.isEmpty() && erlaubteEndungen().contains(e);
}

bool istModell(const QString &name)
{
    static const QStringList modelle {u"glb"_s, u"gltf"_s, u"obj"_s, u"3ds"_s, u"fbx"_s, u"dae"_s};
    return modelle.contains(endung(name));
}

int hauptDatei(const QStringList &namen)
{
    for (int i = 0; i < namen.size(); ++i)
        if (istModell(namen[i]))
            return i;
    return -1;
}

QString inhaltstyp(const QString &name)
{
    const QString e = endung(name);
    if (e == u"glb"_s)
        return u"model/gltf-binary"_s;
    if (e == u"gltf"_s)
        return u"model/gltf+json"_s;
    if (e == u"obj"_s)
        return u"model/obj"_s;
    if (e == u"mtl"_s)
        return u"text/plain"_s;
    if (e == u"jpg"_s || e == u"jpeg"_s)
        return u"image/jpeg"_s;
    if (e == u"png"_s)
        return u"image/png"_s;
    if (e == u"zip"_s)
        return u"application/zip"_s;
    return u"application/octet-stream"_s;
}

std::optional<double> parseMeter(const QString &text)
{
    // zahl::lese refuses what is not finite, so "1e400" cannot reach the stored document
    const auto w = zahl::lese(text);
    if (!w || *w <= 0)
        return std::nullopt;
    return w;
}

std::optional<QString> masFehler(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto w = parseMeter(text);
    if (!w)
        return u"Ungültig"_s;
    if (*w > 10)
        return u"Max 10 m"_s;
    return std::nullopt;
}

std::optional<QString> bezeichnungFehler(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return u"Bezeichnung ist Pflicht."_s;
    if (t.size() < 3)
        return u"Mindestens 3 Zeichen."_s;
    return std::nullopt;
}

QString formatGroesse(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_s;
    if (bytes < 1024 * 1024)
        return zahl::mitEinheit(double(bytes) / 1024.0, 1, u"KB"_s);
    return zahl::mitEinheit(double(bytes) / (1024.0 * 1024.0), 1, u"MB"_s);
}

QString kategorieText(MoebelKategorie k)
{
    return elemente::anzeige(k);
}

const QStringList &texturKategorien()
{
    static const QStringList k {u"Holz"_s, u"Stoff"_s, u"Stein"_s, u"Metall"_s, u"Sonstige"_s};
    return k;
}

const QStringList &texturEndungen()
{
    static const QStringList e {u"jpg"_s, u"jpeg"_s, u"png"_s, u"svg"_s};
    return e;
}

QString texturInhaltstyp(const QString &name)
{
    const QString e = endung(name);
    if (e == u"jpg"_s || e == u"jpeg"_s)
        return u"image/jpeg"_s;
    if (e == u"png"_s)
        return u"image/png"_s;
    if (e == u"svg"_s)
        return u"image/svg+xml"_s;
    return u"application/octet-stream"_s;
}

std::optional<QString> normalisiereHex(const QString &text)
{
    static const QRegularExpression sechs(u"^[0-9A-F]{6}$"_s);
    QString t = text.trimmed().toUpper();
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    if (!sechs.match(t).hasMatch())
        return std::nullopt;
    return u'#' + t;
}

std::optional<QString> farbeFehler(const QString &text)
{
    if (text.trimmed().isEmpty() || normalisiereHex(text))
        return std::nullopt;
    return u"Format: #RRGGBB"_s;
}

QStringList tagsAus(const QString &text)
{
    QStringList tags;
    for (const QString &teil : text.split(u','))
        if (const QString t = teil.trimmed(); !t.isEmpty())
            tags.append(t);
    return tags;
}

} // namespace einreichung
