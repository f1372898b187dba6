#include "oberflaeche/seiten/reklamationen/RetoureKopfBogen.h"

#include "kern/Geld.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

QStringList RetoureKopfBogen::bezugsZeilen(const RetoureModel &r)
{
    QStringList zeilen;
    for (const auto &[label, nummer] :
         {std::pair {u"Bestellung"_s, r.bezugBestellnummer},
          std::pair {u"Wareneingang"_s, r.bezugWareneingangsnummer},
          std::pair {u"Kunden-Reklamation"_s, r.bezugReklamationsnummer}})
        if (!nummer.isEmpty())
            zeilen << label + u": "_s + nummer;
    if (zeilen.isEmpty())
        zeilen << u"Keine Bezugs-Belege verknüpft."_s;
    return zeilen;
}

RetoureKopfBogen::RetoureKopfBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen({u"retoureKopfBogen"_s,
                       u"Retoure bearbeiten"_s,
                       u"retoureKopfSchliessen"_s,
                       u"assignment_return"_s},
                      parent)
    , m_an(std::move(anbindung))
{
    const RetoureModel r = m_an.aktuell();
    auto *bezug = karte(u"Bezugs-Belege"_s, u"link"_s);
    auto *bezugText = design::text(bezugsZeilen(r).join(u'\n'), TextStil::koerper, bezug);
    bezugText->setObjectName(u"retoureBezugsBelege"_s);
    bezugText->setWordWrap(true);
    bezug->fuegeHinzu(bezugText);

    auto *grund = karte(u"Hauptgrund"_s, u"report_problem"_s);
    QStringList gruende;
    for (RetoureGrund g : alleWerte<RetoureGrund>())
        gruende << bezeichnung(g);
    m_grund = new Formular({FormularZeile(u"Hauptgrund"_s,
                                          u"hauptgrund"_s,
                                          FeldArt::auswahl,
                                          bezeichnung(r.hauptgrund),
                                          {},
                                          gruende)},
                           grund);
    m_grund->setObjectName(u"retoureKopfGrund"_s);
    grund->fuegeHinzu(m_grund);
    connect(m_grund, &Formular::geaendert, this, [this] {
        const QString gewaehlt = m_grund->werte().value(u"hauptgrund"_s).toString();
        aendere([&gewaehlt](RetoureModel &k) {
            for (RetoureGrund g : alleWerte<RetoureGrund>())
                if (bezeichnung(g) == gewaehlt)
                    k.hauptgrund = g;
        });
    });

    auto *gutschrift = karte(u"Gutschrift vom Lieferant"_s, u"payments"_s);
    m_gutschrift = new Formular({FormularZeile(u"Gutschrift-Nummer (Lieferant)"_s,
                                               u"erhalteneGutschriftNummer"_s,
                                               FeldArt::text,
                                               r.erhalteneGutschriftNummer),
                                 FormularZeile(u"Erhaltener Betrag (€)"_s,
                                               u"erhaltenerBetrag"_s,
                                               FeldArt::geld,
                                               r.erhaltenerGutschriftBetragInCent != 0
                                                   ? QVariant(r.erhaltenerGutschriftBetragInCent)
                                                   : QVariant())},
                                gutschrift);
    m_gutschrift->setObjectName(u"retoureKopfGutschrift"_s);
    gutschrift->fuegeHinzu(m_gutschrift);
    auto *betragFeld = static_cast<QLineEdit *>(m_gutschrift->feld(u"erhaltenerBetrag"_s));
    // what was typed and did not read is shown again, so the user mends it instead of losing it
    if (m_an.unlesbarerBetrag)
        betragFeld->setText(*m_an.unlesbarerBetrag);
    m_betragFehler = design::text(QString(), TextStil::klein, gutschrift);
    m_betragFehler->setObjectName(u"retoureBogenBetragFehler"_s);
    m_betragFehler->setWordWrap(true);
    design::setzeTon(m_betragFehler, Ton::fehler);
    gutschrift->fuegeHinzu(m_betragFehler);
    const auto pruefeBetrag = [this, betragFeld] {
        // the amount reads as every amount field reads it; what does not read keeps the last
        // amount and is named below the field
        const QString text = betragFeld->text();
        const auto betrag = text.trimmed().isEmpty() ? std::variant<qint64, QString>(qint64(0))
                                                     : geld::betrag(text);
        if (std::holds_alternative<QString>(betrag)) {
            m_an.unlesbarerBetrag = text;
            m_betragFehler->setText(u"Erhaltener Betrag: "_s + std::get<QString>(betrag));
        } else {
            m_an.unlesbarerBetrag.reset();
            m_betragFehler->clear();
        }
        m_betragFehler->setVisible(m_an.unlesbarerBetrag.has_value());
        if (m_an.betragGeprueft)
            m_an.betragGeprueft();
        return betrag;
    };
    pruefeBetrag();
    connect(m_gutschrift, &Formular::geaendert, this, [this, pruefeBetrag] {
        const auto betrag = pruefeBetrag();
        const QString nummer =
            m_gutschrift->werte().value(u"erhalteneGutschriftNummer"_s).toString();
        aendere([&nummer, &betrag](RetoureModel &k) {
            k.erhalteneGutschriftNummer = nummer;
            if (std::holds_alternative<qint64>(betrag))
                k.erhaltenerGutschriftBetragInCent = std::get<qint64>(betrag);
        });
    });

    rueckgabekopf::texteUndNotizen<RetoureModel>(
        *this,
        u"retoure"_s,
        m_an,
        {BelegNotizZielgruppe::lieferantReklamation},
        [this](const std::function<void(RetoureModel &)> &f) { aendere(f); });
    fertig(parent);
}

void RetoureKopfBogen::aendere(const std::function<void(RetoureModel &)> &aenderung)
{
    m_an.aendere(aenderung);
}
