#include "oberflaeche/seiten/reklamationen/ReklamationKopfBogen.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int rkbFehlerMs = 4000;

template <typename E> std::optional<E> rkbWert(const QList<E> &werte, const QVariant &label)
{
    for (E w : werte)
        if (bezeichnung(w) == label.toString())
            return w;
    return std::nullopt;
}

} // namespace

QString ReklamationKopfBogen::pfadErklaerung(ReklamationKorrekturPfad p)
{
    switch (p) {
    case ReklamationKorrekturPfad::kompletStorno:
        return u"Original-Rechnung wird storniert, neue Rechnung wird erstellt ohne die "
               u"reklamierten Positionen. Skonto-Datum aus Original."_s;
    case ReklamationKorrekturPfad::positionStundung:
        return u"Reklamierte Positionen werden als Negativ-Zeilen in einer neuen "
               u"Korrektur-Rechnung ergänzt. Skonto-Datum aus Original."_s;
    case ReklamationKorrekturPfad::offen:
        break;
    }
    return u"Beim Erledigen der Reklamation öffnet sich ein Dialog: Komplett-Storno der "
           u"Original-Rechnung + Neuausstellung, oder Position-Stundung in einer "
           u"Korrektur-Rechnung. Skonto-Datum bleibt aus der Original-Rechnung."_s;
}

ReklamationKopfBogen::ReklamationKopfBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen({u"reklamationKopfBogen"_s,
                       u"Reklamation bearbeiten"_s,
                       u"reklamationKopfSchliessen"_s,
                       u"report_problem"_s},
                      parent)
    , m_an(std::move(anbindung))
{
    const ReklamationModel r = m_an.aktuell();
    auto *grund = karte(u"Grund + Lösung"_s, u"report_problem"_s);
    m_grund =
        new Formular({FormularZeile(u"Hauptgrund"_s,
                                    u"hauptgrund"_s,
                                    FeldArt::auswahl,
                                    bezeichnung(r.hauptgrund),
                                    {},
                                    formular::bezeichnungen(alleWerte<ReklamationGrund>())),
                      FormularZeile(u"Lösung"_s,
                                    u"hauptloesung"_s,
                                    FeldArt::auswahl,
                                    bezeichnung(r.hauptloesung),
                                    {},
                                    formular::bezeichnungen(alleWerte<ReklamationLoesung>()))},
                     grund);
    m_grund->setObjectName(u"reklamationKopfGrund"_s);
    grund->fuegeHinzu(m_grund);
    connect(m_grund, &Formular::geaendert, this, [this] {
        const QHash<QString, QVariant> w = m_grund->werte();
        aendere([&w](ReklamationModel &k) {
            if (const auto g = rkbWert(alleWerte<ReklamationGrund>(), w.value(u"hauptgrund"_s)))
                k.hauptgrund = *g;
            if (const auto l = rkbWert(alleWerte<ReklamationLoesung>(), w.value(u"hauptloesung"_s)))
                k.hauptloesung = *l;
        });
    });

    auto *geld = karte(u"Auszahlung / Verrechnung"_s, u"payments"_s);
    auto *wahl = new QWidget(geld);
    auto *reihe = new QHBoxLayout(wahl);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    auto *gruppe = new QButtonGroup(this);
    for (auto [knopf, text, name] :
         {std::tuple {&m_extern, u"Geld zurück"_s, u"auszahlungExtern"_s},
          std::tuple {&m_intern, u"Intern verrechnen"_s, u"auszahlungIntern"_s}}) {
        *knopf = design::segmentKnopf(text, wahl);
        (*knopf)->setObjectName(name);
        gruppe->addButton(*knopf);
        reihe->addWidget(*knopf, 1);
    }
    geld->fuegeHinzu(wahl);
    m_internFehler = design::text(internNurOffen, TextStil::klein, geld);
    m_internFehler->setObjectName(u"reklamationInternFehler"_s);
    m_internFehler->setWordWrap(true);
    design::setzeTon(m_internFehler, Ton::fehler);
    m_internFehler->hide();
    geld->fuegeHinzu(m_internFehler);
    m_pfad = design::text({}, TextStil::klein, geld);
    m_pfad->setObjectName(u"reklamationKorrekturPfad"_s);
    m_pfad->setWordWrap(true);
    design::setzeTon(m_pfad, Ton::warnung);
    geld->fuegeHinzu(m_pfad);
    m_fehlerZeit.setSingleShot(true);
    m_fehlerZeit.setInterval(rkbFehlerMs);
    connect(&m_fehlerZeit, &QTimer::timeout, m_internFehler, &QWidget::hide);
    connect(m_extern, &QPushButton::clicked, this, [this] {
        aendere([](ReklamationModel &k) { k.auszahlungArt = ReklamationAuszahlungArt::extern_; });
    });
    connect(m_intern, &QPushButton::clicked, this, [this] {
        // only an invoice still open can be corrected; a paid one gets its money back
        if (!m_an.aktuell().internVerrechenbar()) {
            m_internFehler->show();
            m_fehlerZeit.start();
            zeigeAuszahlung();
            return;
        }
        aendere([](ReklamationModel &k) { k.auszahlungArt = ReklamationAuszahlungArt::intern; });
    });

    rueckgabekopf::texteUndNotizen<ReklamationModel>(
        *this,
        u"reklamation"_s,
        m_an,
        {BelegNotizZielgruppe::kundeReklamation},
        [this](const std::function<void(ReklamationModel &)> &f) { aendere(f); });
    zeigeAuszahlung();
    fertig(parent);
}

void ReklamationKopfBogen::aendere(const std::function<void(ReklamationModel &)> &aenderung)
{
    m_an.aendere(aenderung);
    zeigeAuszahlung();
}

void ReklamationKopfBogen::zeigeAuszahlung()
{
    const ReklamationModel k = m_an.aktuell();
    const bool intern = k.auszahlungArt == ReklamationAuszahlungArt::intern;
    m_intern->setChecked(intern);
    m_extern->setChecked(!intern);
    // the path is chosen when the complaint is completed; until then the box says what comes
    m_pfad->setVisible(intern);
    m_pfad->setText(u"Korrektur-Pfad: "_s + bezeichnung(k.korrekturPfad) + u'\n'
                    + pfadErklaerung(k.korrekturPfad));
}
