#pragma once

#include <QString>

#include <memory>

class AufgabenSammelAktionen;
class AufgabenStore;
class DateiWahl;
class KundenListeNotifier;
class ProjektListeNotifier;
class UrlOeffner;

// What the task pages use.
struct AufgabenSeitenDienste
{
    AufgabenStore &aufgaben;
    // the project and customer pickers; without them the editor offers none
    const ProjektListeNotifier *projekte = nullptr;
    const KundenListeNotifier *kunden = nullptr;
    // picking a photo, voice memo or document to attach
    std::shared_ptr<DateiWahl> dateiWahl = {};
    // opening a link attachment; none: links are shown only
    UrlOeffner *urlOeffner = nullptr;
    // where the history export goes: the user's documents folder
    QString dokumente = {};
    // clearing the free tasks at once; none: the list offers it not
    AufgabenSammelAktionen *sammel = nullptr;
};
