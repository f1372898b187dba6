#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The operating system's credential store (a secret service), as the key ring store needs it.
// Answers arrive asynchronously on `kontext`'s thread; nothing arrives once `kontext` is gone.
class Schluesselbund
{
public:
    virtual ~Schluesselbund() = default;

    enum class Ausgang {
        ok,
        nichtGefunden,
        // no secret service answers (a desktop without one, a headless machine)
        ohneDienst,
        fehler,
    };
    struct Antwort
    {
        Ausgang ausgang = Ausgang::fehler;
        // the secret read
        QString wert;
        // the service's own text when something failed
        QString text;
    };
    using Rueckruf = std::function<void(const Antwort &antwort)>;

    virtual void lies(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) = 0;
    virtual void schreibe(const QString &schluessel,
                          const QString &wert,
                          QObject *kontext,
                          Rueckruf rueckruf) = 0;
    virtual void entferne(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) = 0;
};
