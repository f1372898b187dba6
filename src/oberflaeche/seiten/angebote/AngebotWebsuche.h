#pragma once

#include <QString>

#include <optional>

class QPushButton;
class QWidget;
class UrlOeffner;

namespace angebotwebsuche {

// "Bei Google suchen" of a line: it opens the search the quote paper links the line to in the
// desktop's browser, and says so when no browser starts. Hidden until it has an address.
[[nodiscard]] QPushButton *knopf(QWidget *eltern, UrlOeffner &oeffner);
// the address the button opens; none hides it
void setze(QPushButton *knopf, const std::optional<QString> &adresse);

} // namespace angebotwebsuche
