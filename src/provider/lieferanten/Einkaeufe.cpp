#include "provider/lieferanten/Einkaeufe.h"

using namespace Qt::StringLiterals;

EinkaufsQuelle::~EinkaufsQuelle() = default;

std::variant<ArtikelAustausch::BmecatBericht, QString>
ArtikelAustausch::importiereBmecat(const LieferantModel &, const QString &)
{
    return u"BMEcat-Import ist in dieser Version nicht verfügbar."_s;
}
