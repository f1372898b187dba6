#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class KundenDienst;
class QObject;
struct KundeKurz;
struct ProjektModel;

// The stored customer a project names. The project keeps its customer's number and name, not
// his id; the customer may have come to this device after the project did.
namespace projektkunde {

// Among `kunden`: the not archived customer whose number the project names (letter case and
// surrounding blanks aside), else the one customer who bears its customer name; none without
// either, and none when two bear the name, so that nothing goes to the wrong one.
[[nodiscard]] std::optional<QString> kundeIdIn(const ProjektModel &projekt,
                                               const QList<KundeKurz> &kunden);

// As `kundeIdIn` on the customers this device holds; when they name none, the cloud's
// customers are pulled first and asked again: a colleague's customer, or one made on another
// device, arrives with the customers' sync, not with the project. A failed pull answers with
// what the device holds. Runs on `kontext`'s thread.
[[nodiscard]] QFuture<std::optional<QString>>
kundeIdSuchen(const ProjektModel &projekt, KundenDienst *kunden, QObject *kontext);

} // namespace projektkunde
