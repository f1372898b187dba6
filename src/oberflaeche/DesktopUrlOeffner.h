#pragma once

#include "plattform/UrlOeffner.h"

// Opens addresses through the desktop's default programs.
class DesktopUrlOeffner final : public UrlOeffner
{
public:
    bool oeffne(const QUrl &adresse) override;
};
