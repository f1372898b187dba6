#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// One HEAD or GET request that only asks whether a server answers: no credentials, no extra
// headers, nothing read from the body, and a time limit. Answers arrive on `kontext`'s thread;
// nothing arrives once `kontext` is gone.
class HttpPruefer
{
public:
    enum class Methode { head, get };

    struct Antwort
    {
        enum class Fehler {
            keiner,
            zeitueberschreitung,
            // the connection failed: refused, reset, no such host, TLS
            netzwerk,
            sonstiger,
        };
        // the HTTP status when the server answered, whatever it was
        int status = 0;
        Fehler fehler = Fehler::keiner;
        QString fehlerText;
    };
    using Rueckruf = std::function<void(const Antwort &antwort)>;

    virtual ~HttpPruefer() = default;
    virtual void frage(const QUrl &adresse, Methode methode, QObject *kontext, Rueckruf fertig) = 0;
};
