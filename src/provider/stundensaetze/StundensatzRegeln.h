#pragma once

#include "models/profil/NutzerprofilModel.h"

#include <QString>
#include <QtGlobal>

// The rules of the hourly-rate section and its dialog, apart from the widgets.
namespace stundensaetze {

// "Meister", "Techniker", … "Sonstige"
[[nodiscard]] QString qualifikationsLabel(Qualifikation q);
// "STD-MEI" … "STD-SON": what a new rate's article number starts as
[[nodiscard]] QString standardArtikelNummer(Qualifikation q);
// A rate as typed, comma or point: exact cents; text that is no amount counts as 0.
[[nodiscard]] qint64 centAusEingabe(const QString &text);
// "41.60", as the dialog shows a stored rate
[[nodiscard]] QString eingabeText(qint64 cent);
// "42€": whole euros, halves away from zero
[[nodiscard]] QString ganzeEuro(qint64 cent);

// The field messages of the dialog; empty where the field is fine.
struct Pruefung
{
    QString bezeichnung;
    QString artikelNummer;
    QString verkaufspreis;
    [[nodiscard]] bool ok() const
    {
        return bezeichnung.isEmpty() && artikelNummer.isEmpty() && verkaufspreis.isEmpty();
    }
};
[[nodiscard]] Pruefung
pruefe(const QString &bezeichnung, const QString &artikelNummer, const QString &verkaufspreis);

} // namespace stundensaetze
