#include "models/kunden/KundenAuswahl.h"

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
    const QString q = suche.trimmed().toLower();
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < kunden.size(); ++i)
        if (q.isEmpty() || kunden[i].firma.toLower().contains(q)
            || kunden[i].kundennummer.toLower().contains(q))
            treffer << i;
    return treffer;
}

} // namespace kunden
