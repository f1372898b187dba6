#pragma once

class AppKontext;
class Router;
class UrlOeffner;
struct AufgabenSeitenDienste;

namespace aufgabenseiten {

// "/todo", "/todo/neu" (with "projektId" or "kundeId" in the query for a linked task, "titel"
// for a proposed title, "datum", an ISO-8601 day, for its due day and "bildPfad", a picture
// file another page hands over as the task's first photo) and "/todo/:id".
void registriereSeiten(Router &router, const AufgabenSeitenDienste &dienste);
// `urlOeffner` opens a link attachment's address; none: links are shown only
void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner *urlOeffner = nullptr);

} // namespace aufgabenseiten
