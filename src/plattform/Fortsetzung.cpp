#include "plattform/Fortsetzung.h"

#include "kern/Fehler.h"
#include "plattform/cloud/CloudFehler.h"

namespace fortsetzung {

QString fehlerTextVon(std::exception_ptr fehler)
{
    try {
        if (fehler)
            std::rethrow_exception(fehler);
    } catch (const CloudFehler &f) {
        return f.text();
    } catch (const std::exception &e) {
        return fehlerText(e);
    } catch (...) {
        return fehlerText(std::current_exception());
    }
    return QStringLiteral("Unbekannter Fehler");
}

} // namespace fortsetzung
