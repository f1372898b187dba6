#include "oberflaeche/seiten/lieferanten/LieferantenPickerDialog.h"

using namespace Qt::StringLiterals;

namespace {

// the list row that stands for no supplier at all
constexpr qsizetype lieferantenPickerKeiner = -2;

PartnerPickerDialog::Art lieferantenPickerArt()
{
    PartnerPickerDialog::Art a;
    a.objektName = u"lieferantenPicker"_s;
    a.suchPraefix = u"lieferantenPicker"_s;
    a.manuellPraefix = u"lieferantManuell"_s;
    a.titel = u"Lieferant auswählen"_s;
    a.manuellTitel = u"Lieferant manuell eingeben"_s;
    a.suchHinweis = u"Name oder Kundennr …"_s;
    a.manuellKnopf = u"Lieferant manuell eingeben (kein Stamm-Eintrag)"_s;
    a.leerText = u"Keine Lieferanten gefunden.\nSie können auch ohne Stamm-Eintrag manuell "
                 "eingeben."_s;
    a.mitAnsprechpartner = false;
    return a;
}

} // namespace

LieferantenPickerDialog::LieferantenPickerDialog(QList<LieferantModel> aktive, QWidget *parent)
    : PartnerPickerDialog(lieferantenPickerArt(), parent)
    , m_lieferanten(std::move(aktive))
{
    filtere();
}

void LieferantenPickerDialog::bieteKeinenLieferanten()
{
    m_keinerAngeboten = true;
    filtere();
}

QList<PartnerPickerDialog::Zeile> LieferantenPickerDialog::zeilen(const QString &suche) const
{
    QList<Zeile> zeilen;
    if (m_keinerAngeboten)
        zeilen << Zeile {u"— kein Lieferant —"_s, {}, lieferantenPickerKeiner};
    for (qsizetype i = 0; i < m_lieferanten.size(); ++i) {
        const LieferantModel &l = m_lieferanten[i];
        if (!lieferanten::passtImPicker(l, suche))
            continue;
        Zeile z {l.name, {}, i};
        if (!l.kundennummer.isEmpty())
            z.unter << u"Kd-Nr "_s + l.kundennummer;
        if (!l.ort.isEmpty())
            z.unter << l.ort;
        zeilen << z;
    }
    return zeilen;
}

void LieferantenPickerDialog::nimmEintrag(qsizetype index)
{
    if (index == lieferantenPickerKeiner) {
        LieferantenAuswahlErgebnis keiner;
        keiner.lieferantId = QString();
        nimm(keiner);
    } else if (index >= 0 && index < m_lieferanten.size())
        nimm(LieferantenAuswahlErgebnis::aus(m_lieferanten[index]));
}

void LieferantenPickerDialog::nimmEingabe(const PartnerEingabe &eingabe)
{
    LieferantenAuswahlErgebnis e;
    e.name = eingabe.name;
    e.adresse = eingabe.adresse;
    e.email = eingabe.email;
    e.telefon = eingabe.telefon;
    nimm(e);
}

void LieferantenPickerDialog::nimm(const LieferantenAuswahlErgebnis &ergebnis)
{
    m_ergebnis = ergebnis;
    emit gewaehlt(ergebnis);
}
