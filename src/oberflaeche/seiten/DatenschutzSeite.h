#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class UrlOeffner;

// How the application handles data, with the way to the full privacy statement.
class DatenschutzSeite final : public SeitenRahmen
{
public:
    DatenschutzSeite(UrlOeffner &oeffner, std::function<void()> zurueck, QWidget *parent = nullptr);

    // The address of the full privacy statement: the product's website with "/datenschutz".
    [[nodiscard]] static QString erklaerungsAdresse();

private:
    QWidget *karteVollstaendig();
    void oeffneWeb();

    UrlOeffner &m_oeffner;
};
