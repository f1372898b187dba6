#pragma once

#include "plattform/Schluesselbund.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include <memory>

// A key ring in memory that answers later, as a secret service does. `inhalt` stays readable
// after the store that owns the fake has taken it; with `ohneDienst` it answers as a desktop
// without a secret service.
class FakeSchluesselbund final : public Schluesselbund
{
public:
    struct Inhalt
    {
        QHash<QString, QString> werte;
        bool ohneDienst = false;
        int aufrufe = 0;
    };

    explicit FakeSchluesselbund(std::shared_ptr<Inhalt> inhalt = std::make_shared<Inhalt>())
        : m_inhalt(std::move(inhalt))
    {}

    [[nodiscard]] const std::shared_ptr<Inhalt> &inhalt() const { return m_inhalt; }

    void lies(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) override
    {
        antworte(kontext, std::move(rueckruf), [i = m_inhalt, schluessel] {
            if (!i->werte.contains(schluessel))
                return Antwort {Ausgang::nichtGefunden, {}, {}};
            return Antwort {Ausgang::ok, i->werte.value(schluessel), {}};
        });
    }
    void schreibe(const QString &schluessel,
                  const QString &wert,
                  QObject *kontext,
                  Rueckruf rueckruf) override
    {
        antworte(kontext, std::move(rueckruf), [i = m_inhalt, schluessel, wert] {
            i->werte.insert(schluessel, wert);
            return Antwort {Ausgang::ok, {}, {}};
        });
    }
    void entferne(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) override
    {
        antworte(kontext, std::move(rueckruf), [i = m_inhalt, schluessel] {
            return i->werte.remove(schluessel) ? Antwort {Ausgang::ok, {}, {}}
                                               : Antwort {Ausgang::nichtGefunden, {}, {}};
        });
    }

private:
    template <typename F> void antworte(QObject *kontext, Rueckruf rueckruf, F tun)
    {
        ++m_inhalt->aufrufe;
        QMetaObject::invokeMethod(
            kontext,
            [ziel = QPointer<QObject>(kontext),
             i = m_inhalt,
             rueckruf = std::move(rueckruf),
             tun = std::move(tun)] {
                if (!ziel)
                    return;
                rueckruf(i->ohneDienst
                             ? Antwort {Ausgang::ohneDienst, {}, QStringLiteral("kein Dienst")}
                             : tun());
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<Inhalt> m_inhalt;
};
