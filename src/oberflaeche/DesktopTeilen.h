#pragma once

#include "plattform/Teilen.h"

class UrlOeffner;

// Hands a document to the desktop's mail program through "xdg-email" with the file attached;
// where that is missing the file is opened instead, so the user can send it from his viewer.
// The desktop says nothing of what the user did, so every hand-over counts as done; only when
// nothing could be started at all is that said.
class DesktopTeilen final : public Teilen
{
public:
    explicit DesktopTeilen(UrlOeffner &oeffner);
    Ausgang teile(const QString &datei, const QString &betreff, const QString &text) override;
    void inZwischenablage(const QString &text) override;

private:
    UrlOeffner &m_oeffner;
};
