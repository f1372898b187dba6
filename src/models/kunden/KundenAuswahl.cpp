#include "models/kunden/KundenAuswahl.h"

#include "kern/SuchText.h"
#include "models/kunden/KundeModel.h"

KundenAuswahlErgebnis KundenAuswahlErgebnis::aus(const KundeModel &kunde)
{
    KundenAuswahlErgebnis e;
    e.kundeId = kunde.id;
    e.kundennummer = kunde.kundennummer;
    e.kundenname = kunde.firma;
    e.kundenAdresse = kunde.adressBlock();
    if (const auto ap = kunde.hauptansprechpartner()) {
        e.kundenAnsprechpartner = ap->name;
        e.kundenEmail = ap->email;
        e.kundenTelefon = ap->telefon;
    }
    return e;
}

namespace kunden {

QList<qsizetype> pickerTreffer(const QList<KundeModel> &kunden, const QString &suche)
{
    const auto begriff = suchtext::Begriff::aus(suche.trimmed());
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < kunden.size(); ++i)
        if (begriff.leer() || begriff.in(suchtext::vergleichsform(kunden[i].firma))
            || begriff.in(suchtext::vergleichsform(kunden[i].kundennummer)))
            treffer << i;
    return treffer;
}

} // namespace kunden
