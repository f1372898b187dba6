#pragma once

#include <QString>

#include <functional>
#include <memory>

class AufgabenSammelAktionen;
class Audiorekorder;
class AufgabenStore;
class DateiWahl;
class Kamera;
class KundenListeNotifier;
class ProjektListeNotifier;
class UrlOeffner;
class Uhr;

// What the task pages use.
struct AufgabenSeitenDienste
{
    AufgabenStore &aufgaben;
    // the project and customer pickers; without them the editor offers none
    const ProjektListeNotifier *projekte = nullptr;
    const KundenListeNotifier *kunden = nullptr;
    // picking a photo from the computer's pictures ("Galerie")
    std::shared_ptr<DateiWahl> dateiWahl = {};
    // opening a link attachment; none: links are shown only
    UrlOeffner *urlOeffner = nullptr;
    // where the history export goes: the user's documents folder
    QString dokumente = {};
    // clearing the free tasks at once; none: the list offers it not
    AufgabenSammelAktionen *sammel = nullptr;
    // recording a voice memo into the documents folder; none: memos come as files only
    std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder = {};
    Uhr *uhr = nullptr;
    // taking a photo ("Kamera"); none: the photo is picked from the pictures only
    Kamera *kamera = nullptr;
};
