#include "oberflaeche/seiten/anfragen/AnfrageKopfBogen.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int akfBreite = 640;
constexpr double akfHoeheAnteil = 0.92;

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

void akfText(const QHash<QString, QVariant> &w, const QString &name, QString &feld)
{
    if (w.contains(name))
        feld = w.value(name).toString();
}

Karte *akfKarte(const QString &titel, const QString &symbol, QWidget *eltern)
{
    return new Karte(Karte::Optionen {titel, symbol, Ton::akzent}, eltern);
}

} // namespace

AnfrageKopfBogen::AnfrageKopfBogen(const AnfrageModel &anfrage,
                                   bool geschaeftOffen,
                                   std::function<void(const AnfrageModel &)> aendern,
                                   QWidget *parent)
    : QDialog(parent)
    , m_kopie(anfrage)
    , m_aendern(std::move(aendern))
{
    setObjectName(u"anfrageKopfBogen"_s);
    setWindowTitle(u"Anfragekopf bearbeiten"_s);
    auto *spalte = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::text(u"Anfragekopf bearbeiten"_s, TextStil::titel, this), 1);
    auto *schliessen = new QToolButton(this);
    schliessen->setObjectName(u"anfrageKopfSchliessen"_s);
    schliessen->setText(u"✓"_s);
    schliessen->setToolTip(u"Schließen"_s);
    schliessen->setAccessibleName(u"Schließen"_s);
    connect(schliessen, &QToolButton::clicked, this, &QDialog::accept);
    kopf->addWidget(schliessen);
    spalte->addLayout(kopf);

    auto *flaeche = new QScrollArea(this);
    flaeche->setWidgetResizable(true);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *innen = new QWidget(flaeche);
    auto *karten = new QVBoxLayout(innen);
    karten->setSpacing(abstaende::normal);
    flaeche->setWidget(innen);
    spalte->addWidget(flaeche, 1);

    const AnfrageModel &a = m_kopie;
    auto *geschaeft = akfKarte(u"Geschäftsdaten"_s, u"work"_s, innen);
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
    karten->addWidget(geschaeft);

    auto *termine = akfKarte(u"Termine"_s, u"event"_s, innen);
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
    karten->addWidget(termine);

    auto *adresse = akfKarte(u"Lieferadresse"_s, u"local_shipping"_s, innen);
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
    karten->addWidget(adresse);

    auto *texte = akfKarte(u"Texte"_s, u"notes"_s, innen);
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
    karten->addWidget(texte);

    auto *notizenKarte = akfKarte(u"Kopf-Notizen"_s, u"sticky_note_2"_s, innen);
    // notes of the head are the office's own until someone tags them for the supplier
    m_notizen = new NotizenEditor(u"Kopf-Notizen"_s, {BelegNotizZielgruppe::intern}, notizenKarte);
    m_notizen->setObjectName(u"anfrageKopfNotizen"_s);
    m_notizen->setzeNotizen(a.kopfNotizen);
    notizenKarte->fuegeHinzu(m_notizen);
    karten->addWidget(notizenKarte);
    karten->addStretch();

    for (Formular *f : {m_geschaeft, m_abweichend, m_lieferadresse, m_texte})
        connect(f, &Formular::geaendert, this, [this] { uebernimm(); });
    connect(m_notizen, &NotizenEditor::geaendert, this, [this] { uebernimm(); });
    m_lieferadresse->setVisible(a.lieferadresseAbweichend);
    const int hoehe = parent ? static_cast<int>(parent->window()->height() * akfHoeheAnteil) : 720;
    resize(akfBreite, hoehe);
}

void AnfrageKopfBogen::uebernimm()
{
    AnfrageModel &k = m_kopie;
    const auto g = m_geschaeft->werte();
    akfText(g, u"kommission"_s, k.kommission);
    akfText(g, u"unsereReferenz"_s, k.unsereReferenz);
    akfText(g, u"verkaeuferIntern"_s, k.verkaeuferIntern);
    akfText(g, u"versandArt"_s, k.versandArt);
    akfText(g, u"incoterms"_s, k.incoterms);
    k.wunschtermin = m_termine.value(u"wunschtermin"_s)->wert();
    k.liefertermin = m_termine.value(u"liefertermin"_s)->wert();
    k.gueltigBis = m_termine.value(u"gueltigBis"_s)->wert();
    k.lieferadresseAbweichend = m_abweichend->werte().value(u"lieferadresseAbweichend"_s).toBool();
    // switched off, the address keeps what was typed for the next time it is switched on
    const auto l = m_lieferadresse->werte();
    akfText(l, u"lieferadresseName"_s, k.lieferadresseName);
    akfText(l, u"lieferadresseAdresse"_s, k.lieferadresseAdresse);
    akfText(l, u"lieferadresseAnsprechpartner"_s, k.lieferadresseAnsprechpartner);
    akfText(l, u"lieferadresseHinweis"_s, k.lieferadresseHinweis);
    const auto t = m_texte->werte();
    akfText(t, u"einleitungsText"_s, k.einleitungsText);
    akfText(t, u"schlussText"_s, k.schlussText);
    akfText(t, u"interneNotiz"_s, k.interneNotiz);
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
