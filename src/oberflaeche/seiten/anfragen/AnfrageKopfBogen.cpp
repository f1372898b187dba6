#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"

#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"

using namespace Qt::StringLiterals;

namespace {

// the Incoterms 2020 rules; an older code the inquiry carries stays choosable
QStringList akfIncoterms(const QString &jetzt)
{
    QStringList l {QString(),
                   u"EXW"_s,
                   u"FCA"_s,
                   u"FAS"_s,
                   u"FOB"_s,
                   u"CFR"_s,
                   u"CIF"_s,
                   u"CPT"_s,
                   u"CIP"_s,
                   u"DAP"_s,
                   u"DPU"_s,
                   u"DDP"_s};
    if (!l.contains(jetzt))
        l << jetzt;
    return l;
}

} // namespace

AnfrageKopfBogen::AnfrageKopfBogen(const AnfrageModel &anfrage,
                                   bool geschaeftOffen,
                                   std::function<void(const AnfrageModel &)> aendern,
                                   QWidget *parent)
    : KopfBogenRahmen(
        {u"anfrageKopfBogen"_s, u"Anfragekopf bearbeiten"_s, u"anfrageKopfSchliessen"_s, {}},
        parent)
    , m_kopie(anfrage)
    , m_aendern(std::move(aendern))
{
    const AnfrageModel &a = m_kopie;
    auto *geschaeft = karte(u"Geschäftsdaten"_s, u"work"_s);
    m_geschaeft = new Formular(
        {
            {u"Kommission / BV"_s,
             u"kommission"_s,
             FeldArt::text,
             a.kommission,
             {},
             {},
             false,
             u"z.B. „Bürogebäude Musterstraße 1\""_s},
            {u"Unsere Referenz"_s, u"unsereReferenz"_s, FeldArt::text, a.unsereReferenz},
            {u"Bearbeiter"_s,
             u"verkaeuferIntern"_s,
             FeldArt::text,
             a.verkaeuferIntern,
             {},
             {},
             false,
             u"Wer im Haus die Anfrage stellt"_s},
            {u"Versandart"_s,
             u"versandArt"_s,
             FeldArt::text,
             a.versandArt,
             {},
             {},
             false,
             u"z.B. Spedition"_s},
            {u"Incoterms"_s,
             u"incoterms"_s,
             FeldArt::auswahl,
             a.incoterms,
             {},
             akfIncoterms(a.incoterms)},
        },
        geschaeft);
    m_geschaeft->setObjectName(u"kopfGeschaeft"_s);
    m_geschaeft->setEnabled(geschaeftOffen);
    geschaeft->fuegeHinzu(m_geschaeft);

    auto *termine = karte(u"Termine"_s, u"event"_s);
    for (const auto &[name, label, wert] :
         {std::tuple {u"wunschtermin"_s, u"Wunschtermin (Lieferung)"_s, a.wunschtermin},
          {u"liefertermin"_s, u"Bestätigter Liefertermin"_s, a.liefertermin},
          {u"gueltigBis"_s, u"Anfrage gültig bis"_s, a.gueltigBis}}) {
        auto *feld = new AuftragDatumFeld(label, wert, termine);
        feld->setObjectName(name);
        connect(feld, &AuftragDatumFeld::geaendert, this, [this] { uebernimm(); });
        m_termine.insert(name, feld);
        termine->fuegeHinzu(feld);
    }

    auto *adresse = karte(u"Lieferadresse"_s, u"local_shipping"_s);
    m_abweichend =
        new Formular({{u"Abweichende Lieferadresse"_s,
                       u"lieferadresseAbweichend"_s,
                       FeldArt::schalter,
                       a.lieferadresseAbweichend,
                       u"Material wird zur Baustelle / abweichenden Adresse geliefert"_s}},
                     adresse);
    m_abweichend->setObjectName(u"kopfAbweichend"_s);
    adresse->fuegeHinzu(m_abweichend);
    m_lieferadresse = new Formular(
        {
            {u"Empfänger"_s, u"lieferadresseName"_s, FeldArt::text, a.lieferadresseName},
            {u"Adresse (Strasse, PLZ Ort)"_s,
             u"lieferadresseAdresse"_s,
             FeldArt::mehrzeilig,
             a.lieferadresseAdresse},
            {u"Ansprechpartner vor Ort"_s,
             u"lieferadresseAnsprechpartner"_s,
             FeldArt::text,
             a.lieferadresseAnsprechpartner},
            {u"Hinweis / Zugangscode"_s,
             u"lieferadresseHinweis"_s,
             FeldArt::mehrzeilig,
             a.lieferadresseHinweis},
        },
        adresse);
    m_lieferadresse->setObjectName(u"kopfLieferadresse"_s);
    adresse->fuegeHinzu(m_lieferadresse);

    auto *texte = karte(u"Texte"_s, u"notes"_s);
    m_texte = new Formular(
        {
            {u"Einleitungstext"_s,
             u"einleitungsText"_s,
             FeldArt::mehrzeilig,
             a.einleitungsText,
             {},
             {},
             false,
             u"Erscheint auf dem PDF nach der Anrede, z.B. „bitte unterbreiten Sie uns ein "
             "Angebot zu folgenden Positionen…\""_s},
            {u"Schlusstext"_s,
             u"schlussText"_s,
             FeldArt::mehrzeilig,
             a.schlussText,
             {},
             {},
             false,
             u"Erscheint nach der letzten Position, z.B. „Wir bitten um Rückmeldung bis…\""_s},
            {u"Interne Notiz"_s,
             u"interneNotiz"_s,
             FeldArt::mehrzeilig,
             a.interneNotiz,
             {},
             {},
             false,
             u"Wird nirgends gedruckt"_s},
        },
        texte);
    m_texte->setObjectName(u"kopfTexte"_s);
    texte->fuegeHinzu(m_texte);

    auto *notizenKarte = karte(u"Kopf-Notizen"_s, u"sticky_note_2"_s);
    // notes of the head are the office's own until someone tags them for the supplier
    m_notizen = new NotizenEditor(u"Kopf-Notizen"_s, {BelegNotizZielgruppe::intern}, notizenKarte);
    m_notizen->setObjectName(u"anfrageKopfNotizen"_s);
    m_notizen->setzeNotizen(a.kopfNotizen);
    notizenKarte->fuegeHinzu(m_notizen);

    for (Formular *f : {m_geschaeft, m_abweichend, m_lieferadresse, m_texte})
        connect(f, &Formular::geaendert, this, [this] { uebernimm(); });
    connect(m_notizen, &NotizenEditor::geaendert, this, [this] { uebernimm(); });
    m_lieferadresse->setVisible(a.lieferadresseAbweichend);
    fertig(parent);
}

void AnfrageKopfBogen::uebernimm()
{
    AnfrageModel &k = m_kopie;
    const auto g = m_geschaeft->werte();
    kopfbogen::text(g, u"kommission"_s, k.kommission);
    kopfbogen::text(g, u"unsereReferenz"_s, k.unsereReferenz);
    kopfbogen::text(g, u"verkaeuferIntern"_s, k.verkaeuferIntern);
    kopfbogen::text(g, u"versandArt"_s, k.versandArt);
    kopfbogen::text(g, u"incoterms"_s, k.incoterms);
    k.wunschtermin = m_termine.value(u"wunschtermin"_s)->wert();
    k.liefertermin = m_termine.value(u"liefertermin"_s)->wert();
    k.gueltigBis = m_termine.value(u"gueltigBis"_s)->wert();
    k.lieferadresseAbweichend = m_abweichend->werte().value(u"lieferadresseAbweichend"_s).toBool();
    // switched off, the address keeps what was typed for the next time it is switched on
    const auto l = m_lieferadresse->werte();
    kopfbogen::text(l, u"lieferadresseName"_s, k.lieferadresseName);
    kopfbogen::text(l, u"lieferadresseAdresse"_s, k.lieferadresseAdresse);
    kopfbogen::text(l, u"lieferadresseAnsprechpartner"_s, k.lieferadresseAnsprechpartner);
    kopfbogen::text(l, u"lieferadresseHinweis"_s, k.lieferadresseHinweis);
    const auto t = m_texte->werte();
    kopfbogen::text(t, u"einleitungsText"_s, k.einleitungsText);
    kopfbogen::text(t, u"schlussText"_s, k.schlussText);
    kopfbogen::text(t, u"interneNotiz"_s, k.interneNotiz);
    k.kopfNotizen = m_notizen->notizen();
    m_lieferadresse->setVisible(k.lieferadresseAbweichend);
    if (m_aendern)
        m_aendern(m_kopie);
}

void AnfrageKopfBogen::uebernimmKopf(AnfrageModel &ziel, const AnfrageModel &kopf)
{
    ziel.kommission = kopf.kommission;
    ziel.unsereReferenz = kopf.unsereReferenz;
    ziel.verkaeuferIntern = kopf.verkaeuferIntern;
    ziel.versandArt = kopf.versandArt;
    ziel.incoterms = kopf.incoterms;
    ziel.wunschtermin = kopf.wunschtermin;
    ziel.liefertermin = kopf.liefertermin;
    ziel.gueltigBis = kopf.gueltigBis;
    ziel.lieferadresseAbweichend = kopf.lieferadresseAbweichend;
    ziel.lieferadresseName = kopf.lieferadresseName;
    ziel.lieferadresseAdresse = kopf.lieferadresseAdresse;
    ziel.lieferadresseAnsprechpartner = kopf.lieferadresseAnsprechpartner;
    ziel.lieferadresseHinweis = kopf.lieferadresseHinweis;
    ziel.einleitungsText = kopf.einleitungsText;
    ziel.schlussText = kopf.schlussText;
    ziel.interneNotiz = kopf.interneNotiz;
    ziel.kopfNotizen = kopf.kopfNotizen;
}
