#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

// What came back from a generative text service: the HTTP status and body, or why nothing came.
struct KiTextAntwort
{
    // 0 when no answer arrived
    int status = 0;
    QByteArray koerper;
    // no connection or the name was not resolved
    bool keinNetz = false;
    // any other failure before an answer (time-out, TLS), in German
    QString netzFehler;
};

// A generative text service reached over the network; a fake stands in for it in tests.
class KiTextDienst
{
public:
    virtual ~KiTextDienst() = default;
    // false in a build without a service key
    [[nodiscard]] virtual bool verfuegbar() const = 0;
    // Sends one request body; the future always ends with an answer, never with an exception.
    [[nodiscard]] virtual QFuture<KiTextAntwort> sende(const QByteArray &koerper) = 0;
};
