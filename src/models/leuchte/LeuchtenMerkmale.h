#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The luminaire characteristics read from an article's ETIM features.
struct LeuchtenMerkmale
{
    std::optional<double> nennleistungW;
    std::optional<double> lichtstromLm;
    std::optional<int> farbtemperaturK;
    std::optional<int> farbwiedergabeRa;
    std::optional<QString> schutzartIp;

    bool operator==(const LeuchtenMerkmale &) const = default;

    // `merkmale` maps ETIM feature ids to the article's value texts.
    [[nodiscard]] static LeuchtenMerkmale aus(const QHash<QString, QString> &merkmale);
};
