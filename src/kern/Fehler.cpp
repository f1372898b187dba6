#include "kern/Fehler.h"

#include "kern/Stapel.h"

#include <QException>

Fehler::Fehler(QString meldung)
    : m_meldung(std::move(meldung))
    , m_rahmen(aktuelleRahmen(1))
    , m_utf8(m_meldung.toStdString())
{}

QString fehlerText(const std::exception &fehler)
{
    if (const auto *eigener = dynamic_cast<const Fehler *>(&fehler))
        return eigener->meldung();
    // QtConcurrent keeps an exception that is no QException wrapped; its own text is only
    // "std::exception", the message is the wrapped one's
    if (const auto *verpackt = dynamic_cast<const QUnhandledException *>(&fehler);
        verpackt && verpackt->exception())
        return fehlerText(verpackt->exception());
    return QString::fromUtf8(fehler.what());
}

QString fehlerText(std::exception_ptr fehler)
{
    if (!fehler)
        return {};
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception &e) {
        return fehlerText(e);
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}
