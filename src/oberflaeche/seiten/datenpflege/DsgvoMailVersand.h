#pragma once

#include <QString>

#include <functional>

class QWidget;
class UrlOeffner;

namespace datenpflege {

// Hands the data-protection notice to the mail program for `empfaenger` and, once the user
// confirms that it went out, calls `vermerken` with that address. Nothing is recorded when the
// program could not be opened, the address is empty or no plain address, or the user says no.
// Notices go to the window of `kontext`; the question is asked with `open()`.
void sendeDsgvoHinweisPerMail(QWidget *kontext,
                              UrlOeffner &oeffner,
                              const QString &empfaenger,
                              const QString &text,
                              std::function<void(const QString &)> vermerken);

} // namespace datenpflege
