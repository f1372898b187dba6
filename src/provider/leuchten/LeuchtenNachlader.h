#pragma once

#include <QFuture>
#include <QStringList>

// Brings luminaire types that restored or opened projects place but the library lacks: the
// account's own from its cloud copies, catalogue types from the cloud catalogue.
class LeuchtenNachlader
{
public:
    virtual ~LeuchtenNachlader() = default;

    // Fetches those of `ids` the library does not hold; answers how many it added.
    [[nodiscard]] virtual QFuture<int> sicherstelleLeuchtenVorhanden(const QStringList &ids) = 0;
};
