#include "provider/firma/Rechte.h"

#include "models/firma/Email.h"

namespace firma {

bool istInhaber(const RechteGrundlage &grundlage)
{
    return !grundlage.email.isEmpty() && grundlage.firmenDokument
        && gleicheEmail(grundlage.firmenDokument->adminEmail, grundlage.email);
}

bool vollzugriff(const RechteGrundlage &grundlage)
{
    // Until the own record is known nobody, the owner included, holds any right: a lookup that
    // has not answered must not pass for one that found nothing.
    if (grundlage.email.isEmpty() || !grundlage.eintragBekannt)
        return false;
    if (!grundlage.eintrag)
        return true;
    if (istInhaber(grundlage))
        return true;
    return grundlage.eintrag->rolle == Rolle::admin;
}

RechteMatrix meineRechte(const RechteGrundlage &grundlage)
{
    if (vollzugriff(grundlage))
        return ueberall(RechteSet::alle());
    if (!grundlage.eintragBekannt || !grundlage.eintrag)
        return {};
    RechteMatrix matrix;
    for (Modul m : alleModule())
        matrix.insert(m, grundlage.eintrag->effektiveRechte(m));
    return matrix;
}

bool darf(const RechteMatrix &rechte, Modul modul, Recht recht)
{
    return rechteIn(rechte, modul).hat(recht);
}

bool modulSichtbar(const RechteMatrix &rechte, Modul modul)
{
    return rechteIn(rechte, modul).ansehen;
}

} // namespace firma
