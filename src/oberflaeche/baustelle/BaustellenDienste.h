#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>

#include <functional>

class DatanormQuelle;
class MaterialNachtragStore;
class ProjektStempel;
class Uhr;

// What the construction-site page, its cards and dialogs use of the application.
struct BaustellenDienste
{
    MaterialNachtragStore &material;
    ProjektStempel &stempel;
    Uhr &uhr;
    // the wholesalers' catalogues for the article suggestions; none without
    DatanormQuelle *datanorm = nullptr;
    // the projects the picker lists, in the project list's order
    std::function<QList<ProjektModel>()> projekte;
    // the pending upload of time stamps and material, not waited for
    std::function<void()> syncJetzt;
};
