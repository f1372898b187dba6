#include "plattform/GeheimnisspeicherFabrik.h"

#include "plattform/DateiGeheimnisspeicher.h"
#include "plattform/SchluesselbundSpeicher.h"

#ifdef QUORVANE_MIT_SCHLUESSELBUND
#include "plattform/QtSchluesselbund.h"
#endif

namespace geheimnisse {

std::unique_ptr<Schluesselbund> systemSchluesselbund([[maybe_unused]] const QString &dienstName)
{
#ifdef QUORVANE_MIT_SCHLUESSELBUND
    return std::make_unique<QtSchluesselbund>(dienstName);
#else
    return nullptr;
#endif
}

std::unique_ptr<Geheimnisspeicher> speicher(std::unique_ptr<Schluesselbund> schluesselbund,
                                            const QString &ersatzDatei)
{
    if (!schluesselbund)
        return std::make_unique<DateiGeheimnisspeicher>(ersatzDatei);
    return std::make_unique<SchluesselbundSpeicher>(std::move(schluesselbund), ersatzDatei);
}

} // namespace geheimnisse
