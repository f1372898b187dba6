#pragma once

#include "oberflaeche/seiten/start/StartSeitenDienste.h"

#include <QObject>

#include <memory>

class AppKontext;
class Router;
class UngeleseneNachrichten;

// What the start screen and its neighbouring pages share for the life of the window: the
// stand-ins of the areas not built yet and the backup service of the automatic backup.
class StartSeitenModul final : public QObject
{
public:
    StartSeitenModul(AppKontext &kontext,
                     UrlOeffner &urlOeffner,
                     QObject *parent,
                     UngeleseneNachrichten *ungelesen = nullptr);
    ~StartSeitenModul() override;

    [[nodiscard]] const StartSeitenDienste &dienste() const { return *m_dienste; }

private:
    std::unique_ptr<StartNachbarn> m_nachbarn;
    std::unique_ptr<StartSeitenDienste> m_dienste;
};

namespace startseiten {

// The start screen at "/", the sales and purchasing hubs, the help page and my-profile page.
void registriereSeiten(Router &router, const StartSeitenDienste &dienste);

} // namespace startseiten
