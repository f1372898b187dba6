#pragma once

#include <QString>

class QPushButton;
class QWidget;
class Router;

namespace belegfluss {

// "Belegfluss anzeigen" of a document page: opens the flow of the document of kind `art`
// (a kind text of the flow, "angebot", "rechnung") and id `id`.
[[nodiscard]] QPushButton *
anzeigenKnopf(QWidget *eltern, Router *router, const QString &art, const QString &id);

} // namespace belegfluss
