#pragma once

#include "kern/json/Schema.h"
#include "kern/json/SchemaArten.h"

#include <QByteArray>

#include <string>

// Bytes kept in a record as one Base64 text: `s.feld<QByteArray, json::Base64>("bytes", &R::b)`.
// A text that is no Base64 fails the read rather than giving other bytes.
namespace json {

struct Base64
{
    static QByteArray lese(const Json &j, const LeseKontext &k)
    {
        if (!j.is_string())
            detail::falscheArt(j, QStringLiteral("Text"), k);
        const std::string &text = j.get_ref<const std::string &>();
        auto bytes = QByteArray::fromBase64Encoding(QByteArray(text.data(), qsizetype(text.size())),
                                                    QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            k.fehler(QStringLiteral("Kein gültiges Base64"));
        return *bytes;
    }
    static Json schreibe(const QByteArray &w)
    {
        const QByteArray text = w.toBase64();
        return std::string(text.constData(), size_t(text.size()));
    }
};

} // namespace json
