#include "kern/json/Rest.h"

#include <nlohmann/json.hpp>

namespace json {

Rest::Rest(Json wert)
{
    if (wert.is_object() && !wert.empty())
        m_wert = std::make_shared<const Json>(std::move(wert));
}

const Json &Rest::wert() const
{
    static const Json nichts;
    return m_wert ? *m_wert : nichts;
}

bool Rest::operator==(const Rest &anderer) const
{
    if (m_wert == anderer.m_wert)
        return true;
    return m_wert && anderer.m_wert && *m_wert == *anderer.m_wert;
}

} // namespace json
