#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Secrets that users enter (backup server password, routing key, wholesaler passwords).
// They never go into the plain preferences. Answers arrive asynchronously on `kontext`'s thread;
// nothing arrives once `kontext` is gone.
class Geheimnisspeicher
{
public:
    virtual ~Geheimnisspeicher() = default;

    using Antwort = std::function<void(std::optional<QString> wert, const QString &fehler)>;
    using Erledigt = std::function<void(bool ok, const QString &fehler)>;

    virtual void lies(const QString &schluessel, QObject *kontext, Antwort antwort) = 0;
    virtual void schreibe(const QString &schluessel,
                          const QString &wert,
                          QObject *kontext,
                          Erledigt erledigt) = 0;
    virtual void entferne(const QString &schluessel, QObject *kontext, Erledigt erledigt) = 0;
};

// Hands `weiter` what `speicher` keeps under `schluessel`, on `kontext`'s thread; an empty text
// when nothing is kept there or the store fails, and at once when there is no store.
inline void liesOderLeer(Geheimnisspeicher *speicher,
                         const QString &schluessel,
                         QObject *kontext,
                         std::function<void(const QString &)> weiter)
{
    if (!speicher) {
        weiter(QString());
        return;
    }
    speicher->lies(schluessel,
                   kontext,
                   [weiter = std::move(weiter)](std::optional<QString> wert, const QString &) {
                       weiter(wert.value_or(QString()));
                   });
}
