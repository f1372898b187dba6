#pragma once

#include "models/firma/RechteMatrix.h"
#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Dokumente;
class Uhr;

// What makes one area's records an area store: the table, the cloud collections and the
// record's sharing fields. A second area costs one of these, not a copy of the store.
template <typename T> struct BereichsArt
{
    BereichsTabelle tabelle;
    // the whole file's schema; the loading worker opens its own connection with it
    DatenbankSchema schema;
    // cloud: `sammlung`/{id}, company copy firmen/{F}/`firmenSammlung`/{id}
    QString sammlung;
    QString firmenSammlung;
    // log tag ("KundenSync")
    QString tag;

    QString T::*id = nullptr;
    QDateTime T::*geaendertAm = nullptr;
    QString T::*eigentuemerId = nullptr;
    QString T::*lizenzSchluessel = nullptr;
    QList<QString> T::*vollzugriffUids = nullptr;
    // the member behind `tabelle.eindeutig`; nullptr without one
    QString T::*eindeutig = nullptr;
    // Deletions leave a tombstone that the next sync turns into a cloud tombstone.
    bool grabsteine = false;
    // The list is read behind the UI thread (see nachrang): no page waits for the whole of it,
    // so on two cores its read must not hold up what the user does wait for.
    bool nachrangigLaden = false;
    // the list order, as `tabelle.sortierung` orders the rows
    std::function<bool(const T &, const T &)> vor;
    // Folds into a record the entries only the other copy holds (a payment journal) and says
    // whether it changed. With it, a sync keeps what both sides appended; without it the later
    // copy wins whole.
    std::function<bool(T &satz, const T &andere)> vereinige;
    // A record the backends' rules check against another of the kind (a cancellation against
    // the invoice it names) goes up after the others of a sync, so that one whose upload failed
    // together with what it names is never refused for the order of the upload.
    std::function<bool(const T &)> zuletztHochladen;
};

namespace bereich {

// A record shared with the company: one collection for the user's and the company's copies
// and the record's own id, change time and sharing fields; `grabsteine` for a kind whose
// deletions must reach the other devices.
template <typename T>
void teileSammlung(BereichsArt<T> &a, const QString &sammlung, bool grabsteine = true)
{
    a.sammlung = sammlung;
    a.firmenSammlung = sammlung;
    a.id = &T::id;
    a.geaendertAm = &T::geaendertAm;
    a.eigentuemerId = &T::eigentuemerId;
    a.lizenzSchluessel = &T::lizenzSchluessel;
    a.vollzugriffUids = &T::vollzugriffUids;
    a.grabsteine = grabsteine;
}

} // namespace bereich

// A cloud copy as pulled: the record, or the tombstone of a deleted one.
template <typename T> struct Fassung
{
    T satz;
    bool geloescht = false;
};

// Who works on the store: the signed-in user, the company key and company id of the moment.
struct BereichsNutzer
{
    QString uid;
    QString lizenzSchluessel;
    QString firmaId;
    // The member's rights as last read. Nothing while they are unknown: then every read of the
    // company's records is tried, and the backend's rules answer.
    std::optional<RechteMatrix> rechte = std::nullopt;
};

// What an area's store works with: its file, the cloud's documents, the clock, and the
// signed-in user, company key and company id at the moment of asking. A notifier that needs
// more names its own services on top of these.
struct BereichsDienste
{
    Datenbank &datenbank;
    Dokumente &dokumente;
    Uhr &uhr;
    std::function<BereichsNutzer()> nutzer;
};
