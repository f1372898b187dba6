#pragma once

#include <QUrl>

// Opens https:, mailto: and tel: addresses with the desktop's programs.
class UrlOeffner
{
public:
    virtual ~UrlOeffner() = default;
    // False when no program could be started for the address.
    virtual bool oeffne(const QUrl &adresse) = 0;
};
