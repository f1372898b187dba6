#pragma once

#include "kern/json/Json.h"
#include "models/kunden/BesprechungsNotiz.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The meeting notes of a project as its notes page handles them: the list the project holds
// (a JSON array), newest first for the page and for edits, the tile's texts, the minutes file.
namespace projektnotizen {

[[nodiscard]] QList<json::Json> elemente(const json::Json &liste);
[[nodiscard]] json::Json alsListe(const QList<json::Json> &elemente);
// The readable notes, newest first; an element the reader refuses stays in the project.
[[nodiscard]] QList<BesprechungsNotizenModel> notizen(const json::Json &liste,
                                                      const QDateTime &jetzt);
// After an edit or a deletion the project holds its notes newest first; an unreadable element
// keeps its place at the end rather than being lost.
[[nodiscard]] json::Json ersetztNeuesteZuerst(const json::Json &liste,
                                              const BesprechungsNotizenModel &notiz,
                                              const QDateTime &jetzt);
[[nodiscard]] json::Json
ohneNeuesteZuerst(const json::Json &liste, const QString &id, const QDateTime &jetzt);
// The overview of all projects keeps the stored order for its edits and deletions.
[[nodiscard]] json::Json ersetzt(const json::Json &liste, const BesprechungsNotizenModel &notiz);
[[nodiscard]] json::Json ohne(const json::Json &liste, const QString &id);
// A new recording is appended in stored order; one handed back twice is stored once.
[[nodiscard]] json::Json mitNeuer(const json::Json &liste, const BesprechungsNotizenModel &notiz);

// "", "45s", "1m 0s", "2m 5s"
[[nodiscard]] QString dauer(qint64 sekunden);
// "2m 5s · 3 Sprecher"; empty parts are left out.
[[nodiscard]] QString dritteZeile(const BesprechungsNotizenModel &n);
// "Aufnahme", "Transkribiert", "Fertig"
[[nodiscard]] QString statusText(NotizenStatus s);

// The minutes file: heading, date, length in whole minutes, a rule, then each segment.
[[nodiscard]] QString protokoll(const BesprechungsNotizenModel &n);

// The names typed on the minutes page (empty keeps the old), the title likewise; done.
[[nodiscard]] BesprechungsNotizenModel
bearbeitet(BesprechungsNotizenModel n, const QString &titel, const QStringList &namen);

} // namespace projektnotizen
