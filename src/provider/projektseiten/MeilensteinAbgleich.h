#pragma once

#include "logik/projektseiten/Meilensteine.h"

#include <QFuture>
#include <QString>

#include <optional>

class AufgabenDienst;
class QObject;
class Uhr;

namespace projektseiten {

// Keeps the one milestone task of a project in step with its dates: made, retitled, dated and
// deleted as the dates come and go; its sub-items follow the milestones while items added by
// hand stay. Fails at the first step that fails; steps done before stay done.
[[nodiscard]] QFuture<void> meilensteineAbgleichen(QObject *kontext,
                                                   AufgabenDienst &aufgaben,
                                                   Uhr &uhr,
                                                   const std::optional<QString> &kundeId,
                                                   const QString &projektId,
                                                   const QString &projektName,
                                                   const QList<Meilenstein> &liste);

} // namespace projektseiten
