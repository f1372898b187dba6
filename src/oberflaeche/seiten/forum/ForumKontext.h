#pragma once

#include "provider/forum/ForumDienst.h"

#include <functional>
#include <memory>

class DateiWahl;
class ForumStand;
class StorageService;

// What the forum's page, tiles and dialogs share.
struct ForumKontext
{
    ForumStand &stand;
    StorageService &dateien;
    std::shared_ptr<DateiWahl> dateiWahl;
    // the signed-in user with his profile's name, company and job title; an empty uid without
    // one
    std::function<ForumAutor()> autor;
    // opens the one-to-one chat with an account
    std::function<void(const QString &uid)> chatOeffnen;
};
