#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"

using namespace Qt::StringLiterals;

namespace {

PartnerPickerDialog::Art kundenPickerArt()
{
    PartnerPickerDialog::Art a;
    a.objektName = u"kundenPicker"_s;
    a.suchPraefix = u"picker"_s;
    a.manuellPraefix = u"manuell"_s;
    a.titel = u"Kunde auswählen"_s;
    a.manuellTitel = u"Kunde manuell eingeben"_s;
    a.suchHinweis = u"Firma oder Kundennr …"_s;
    a.manuellKnopf = u"Kunde manuell eingeben (kein CRM-Eintrag)"_s;
    a.leerText = u"Keine Kunden gefunden.\nSie können auch ohne CRM-Eintrag manuell eingeben."_s;
    return a;
}

} // namespace

KundenPickerDialog::KundenPickerDialog(QList<KundeModel> kunden, QWidget *parent)
    : PartnerPickerDialog(kundenPickerArt(), parent)
    , m_kunden(std::move(kunden))
{
    filtere();
}

QList<PartnerPickerDialog::Zeile> KundenPickerDialog::zeilen(const QString &suche) const
{
    QList<Zeile> zeilen;
    for (const qsizetype i : kunden::pickerTreffer(m_kunden, suche)) {
        const KundeModel &k = m_kunden[i];
        Zeile z {k.firma, {}, i};
        if (!k.kundennummer.isEmpty())
            z.unter << k.kundennummer;
        if (const auto ap = k.hauptansprechpartner(); ap && !ap->name.isEmpty())
            z.unter << ap->name;
        zeilen << z;
    }
    return zeilen;
}

void KundenPickerDialog::nimmEintrag(qsizetype index)
{
    if (index >= 0 && index < m_kunden.size())
        nimm(KundenAuswahlErgebnis::aus(m_kunden[index]));
}

void KundenPickerDialog::nimmEingabe(const PartnerEingabe &eingabe)
{
    KundenAuswahlErgebnis e;
    e.kundenname = eingabe.name;
    e.kundenAdresse = eingabe.adresse;
    e.kundenAnsprechpartner = eingabe.ansprechpartner;
    e.kundenEmail = eingabe.email;
    e.kundenTelefon = eingabe.telefon;
    nimm(e);
}

void KundenPickerDialog::nimm(const KundenAuswahlErgebnis &ergebnis)
{
    m_ergebnis = ergebnis;
    emit gewaehlt(ergebnis);
}
