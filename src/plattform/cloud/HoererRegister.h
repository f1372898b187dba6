#pragma once

#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

// The listeners of a documents backend: each with what it heard last, so that an unchanged
// answer is not handed on again. A listener goes with its `Beobachtung`, with its context, and
// with its first failure. Both backends keep one and feed it their answers.
class HoererRegister : public std::enable_shared_from_this<HoererRegister>
{
public:
    struct Hoerer
    {
        QPointer<QObject> kontext;
        std::optional<QString> pfad;
        Abfrage abfrage;
        Dokumente::DokumentAntwort dokumentAntwort;
        Dokumente::AbfrageAntwort abfrageAntwort;
        Dokumente::FehlerAntwort fehler;
        std::optional<QList<Dokument>> zuletzt;
        // The company server's tag of what it watches, asked once per account; empty when the
        // server gives none (and always on the home), and then every notice concerns it.
        std::optional<QByteArray> kennung;
    };
    // Called after every round of answers, for those who read on their own.
    struct TaktHoerer
    {
        QPointer<QObject> kontext;
        std::function<void()> imTakt;
        Dokumente::FehlerAntwort fehler;
    };
    using Antwort = std::variant<QList<Dokument>, CloudFehler>;

    [[nodiscard]] static Hoerer fuerPfad(const QString &pfad,
                                         QObject *kontext,
                                         Dokumente::DokumentAntwort antwort,
                                         Dokumente::FehlerAntwort fehler);
    [[nodiscard]] static Hoerer fuerAbfrage(const Abfrage &abfrage,
                                            QObject *kontext,
                                            Dokumente::AbfrageAntwort antwort,
                                            Dokumente::FehlerAntwort fehler);

    // Registers a listener; it stays until the returned object is destroyed.
    [[nodiscard]] std::unique_ptr<Beobachtung> melde(Hoerer hoerer);
    [[nodiscard]] std::unique_ptr<Beobachtung> meldeTakt(TaktHoerer hoerer);

    [[nodiscard]] std::map<qint64, Hoerer> &hoerer() { return m_hoerer; }

    // Hands one answer to its listener: a changed result to its answer, a failure to its
    // failure handler (and the listener ends). Callbacks may change the register.
    void beantworte(qint64 id, const Antwort &antwort);
    // Calls every clocked listener whose context still exists.
    void takt();
    void taktFehler(const CloudFehler &fehler);

private:
    class Abmeldung;

    std::map<qint64, Hoerer> m_hoerer;
    std::map<qint64, TaktHoerer> m_takt;
    qint64 m_naechsteId = 1;
};
