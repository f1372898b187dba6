#pragma once

#include <QString>

class NutzerprofilNotifier;
class RechnungListeNotifier;
class Router;
class UrlOeffner;
class Uhr;

// What the invoice pages use; no page gets the whole context.
struct RechnungsSeitenDienste
{
    RechnungListeNotifier &rechnungen;
    Uhr &uhr;
    UrlOeffner &oeffner;
    // where printed papers are kept
    QString dokumentenOrdner;
    // the letterhead's sender; may be missing in tests
    const NutzerprofilNotifier *profil = nullptr;
};

namespace rechnungsseiten {

void registriereSeiten(Router &router, const RechnungsSeitenDienste &dienste);

} // namespace rechnungsseiten
