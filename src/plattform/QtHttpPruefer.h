#pragma once

#include "plattform/HttpPruefer.h"

#include <memory>

class QNetworkAccessManager;

// The requests through Qt Network. A server that sends nothing within the limit is cut off and
// answered as a time-out; the limit runs from the start of the request, so a server that trickles
// bytes cannot hold a test open.
class QtHttpPruefer final : public HttpPruefer
{
public:
    static constexpr int standardGrenzeMs = 6000;

    explicit QtHttpPruefer(int grenzeMs = standardGrenzeMs);
    ~QtHttpPruefer() override;

    void frage(const QUrl &adresse, Methode methode, QObject *kontext, Rueckruf fertig) override;

private:
    int m_grenzeMs;
    std::unique_ptr<QNetworkAccessManager> m_netz;
};
