#pragma once

#include "kern/Stapel.h"

#include <QString>

#include <exception>
#include <string>

// A rule of a store or a calculation was broken; the German text is shown to the user as it is.
class Fehler : public std::exception
{
public:
    explicit Fehler(QString meldung);

    [[nodiscard]] const QString &meldung() const { return m_meldung; }
    // Where the error was raised, for the error log blocks; named when asked, as most errors
    // (a bad value in a file read leniently, a refused input) are never logged.
    [[nodiscard]] QString stapel() const { return stapelText(m_rahmen); }
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_meldung;
    StapelRahmen m_rahmen;
    std::string m_utf8;
};

// Text of any caught exception, for log lines and notices.
[[nodiscard]] QString fehlerText(const std::exception &fehler);
[[nodiscard]] QString fehlerText(std::exception_ptr fehler);
