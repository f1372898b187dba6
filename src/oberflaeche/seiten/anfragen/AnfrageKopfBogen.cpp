#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"

#include "models/belege/KopfUebernahme.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/belege/IncotermsAuswahl.h"
#include "oberflaeche/seiten/belege/KopfFormular.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"

using namespace Qt::StringLiterals;

namespace {

// an inquiry asks a supplier: its forms word the head for that side
constexpr belegkopf::Gegenseite akfSeite = belegkopf::Gegenseite::lieferant;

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
        kopfformular::zeilen(
            a,
            {{.schluessel = "kommission", .platzhalter = u"z.B. „Bürogebäude Musterstraße 1\""_s},
             {"unsereReferenz"},
             {.schluessel = "verkaeuferIntern", .platzhalter = u"Wer im Haus die Anfrage stellt"_s},
             {.schluessel = "versandArt", .platzhalter = u"z.B. Spedition"_s}},
            akfSeite),
        geschaeft);
    m_geschaeft->setObjectName(u"kopfGeschaeft"_s);
    m_geschaeft->setEnabled(geschaeftOffen);
    geschaeft->fuegeHinzu(m_geschaeft);
    auto *incoterms = new IncotermsAuswahl(
        a.incoterms,
        [this](const QString &wert) {
            m_kopie.incoterms = wert;
            uebernimm();
        },
        geschaeft);
    incoterms->setEnabled(geschaeftOffen);
    geschaeft->fuegeHinzu(incoterms);

    auto *termine = karte(u"Termine"_s, u"event"_s);
    for (const auto &[name, label, wert] :
         {std::tuple {
              u"wunschtermin"_s, kopfformular::label("wunschtermin", akfSeite), a.wunschtermin},
          {u"liefertermin"_s, kopfformular::label("liefertermin", akfSeite), a.liefertermin},
          {u"gueltigBis"_s, u"Anfrage gültig bis"_s, a.gueltigBis}}) {
        auto *feld = new AuftragDatumFeld(label, wert, termine);
        feld->setObjectName(name);
        connect(feld, &AuftragDatumFeld::geaendert, this, [this] { uebernimm(); });
        m_termine.insert(name, feld);
        termine->fuegeHinzu(feld);
    }

    auto *adresse = karte(u"Lieferadresse"_s, u"local_shipping"_s);
    m_abweichend = new Formular(
        kopfformular::zeilen(
            a,
            {{.schluessel = "lieferadresseAbweichend",
              .hinweis = u"Material wird zur Baustelle / abweichenden Adresse geliefert"_s}},
            akfSeite),
        adresse);
    m_abweichend->setObjectName(u"kopfAbweichend"_s);
    adresse->fuegeHinzu(m_abweichend);
    m_lieferadresse = new Formular(
        kopfformular::zeilen(a,
                             {{"lieferadresseName"},
                              {"lieferadresseAdresse"},
                              {"lieferadresseAnsprechpartner"},
                              {.schluessel = "lieferadresseHinweis", .art = FeldArt::mehrzeilig}},
                             akfSeite),
        adresse);
    m_lieferadresse->setObjectName(u"kopfLieferadresse"_s);
    adresse->fuegeHinzu(m_lieferadresse);

    auto *texte = karte(u"Texte"_s, u"notes"_s);
    m_texte = new Formular(
        kopfformular::zeilen(
            a,
            {{.schluessel = "einleitungsText",
              .platzhalter = u"Erscheint auf dem PDF nach der Anrede, z.B. „bitte unterbreiten Sie "
                             "uns ein Angebot zu folgenden Positionen…\""_s},
             {.schluessel = "schlussText",
              .platzhalter =
                  u"Erscheint nach der letzten Position, z.B. „Wir bitten um Rückmeldung bis…\""_s},
             {.schluessel = "interneNotiz", .platzhalter = u"Wird nirgends gedruckt"_s}},
            akfSeite),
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
    kopfformular::uebernimm(k, m_geschaeft->werte());
    k.wunschtermin = m_termine.value(u"wunschtermin"_s)->wert();
    k.liefertermin = m_termine.value(u"liefertermin"_s)->wert();
    k.gueltigBis = m_termine.value(u"gueltigBis"_s)->wert();
    k.lieferadresseAbweichend = m_abweichend->werte().value(u"lieferadresseAbweichend"_s).toBool();
    // switched off, the address keeps what was typed for the next time it is switched on
    kopfformular::uebernimm(k, m_lieferadresse->werte());
    kopfformular::uebernimm(k, m_texte->werte());
    k.kopfNotizen = m_notizen->notizen();
    m_lieferadresse->setVisible(k.lieferadresseAbweichend);
    if (m_aendern)
        m_aendern(m_kopie);
}

void AnfrageKopfBogen::uebernimmKopf(AnfrageModel &ziel, const AnfrageModel &kopf)
{
    using belegkopf::Teil;
    belegkopf::uebernimm(ziel,
                         kopf,
                         Teil::referenzen | Teil::versand | Teil::termine | Teil::lieferadresse
                             | Teil::texte | Teil::intern | Teil::notizen);
    ziel.gueltigBis = kopf.gueltigBis;
}
