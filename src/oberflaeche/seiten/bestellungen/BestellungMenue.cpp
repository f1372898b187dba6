#include "logik/pdf/Absender.h"
#include "logik/pdf/BestellungPdf.h"
#include "models/anhaenge/BelegAnhangModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anhaenge/BelegAnhaengeSheet.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/bestellungen/BestellDialoge.h"
#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "provider/anhaenge/BelegAnhaengeStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int bmSymbolGroesse = 18;

} // namespace

// The menu is built anew each time it opens: what it offers follows the order as stored and
// the rights as they are at that moment, also after a sync changed either while the page
// stood.
void BestellungDetailSeite::baueMenue()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b)
        return;
    const bool dunkel = AppDesign::istDunkel(this);
    const auto farbe = [dunkel](Ton ton) { return AppDesign::tonFarbe(ton, dunkel); };
    const auto eintrag = [this](const QString &text,
                                const QString &name,
                                std::function<void()> tun,
                                const QIcon &symbol = {}) {
        design::menueEintrag(m_menue, text, name, true, std::move(tun), symbol);
    };

    if (m_dienste.anhaenge && m_dienste.rechte) {
        const int anzahl =
            int(m_dienste.anhaenge->fuerBeleg(AnhangBelegTyp::bestellung, m_id).size());
        eintrag(
            u"Anhänge"_s,
            u"anhaenge"_s,
            [this] { anhaengeOeffnen(); },
            symbol::iconMitZahl(u"attach_file"_s,
                                farbe(Ton::neutral),
                                bmSymbolGroesse,
                                anzahl,
                                farbe(Ton::primaer)));
    }
    if (b->projektId && !b->projektId->isEmpty())
        eintrag(u"Belegfluss anzeigen"_s,
                u"belegfluss"_s,
                [this, ort = u"/belegfluss/projekt/"_s + *b->projektId] {
                    if (this->router())
                        this->router()->push(ort);
                });
    if (darf(Recht::freigeben) && b->status == BestellungStatus::entwurf)
        eintrag(u"Als bestellt markieren"_s, u"als_bestellt"_s, [this] { alsBestelltMarkieren(); });
    if (darf(Recht::freigeben) && bestellung::darfStorniertWerden(b->status))
        eintrag(
            u"Stornieren"_s,
            u"stornieren"_s,
            [this] { stornierenOeffnen(); },
            symbol::icon(u"cancel"_s, farbe(Ton::fehler), bmSymbolGroesse));
    if (m_dienste.retoureErstellen)
        eintrag(
            u"Retoure erstellen …"_s,
            u"retoure"_s,
            [this] { retoureErstellen(); },
            symbol::icon(u"assignment_return"_s, farbe(Ton::fehler), bmSymbolGroesse));
    if (bietetFolgeschritt(u"bestellungZuEingangsrechnung"_s))
        eintrag(
            u"Eingangsrechnung erfassen …"_s,
            u"eingangsrechnung"_s,
            [this] { eingangsrechnungErfassen(); },
            symbol::icon(u"receipt_long"_s, farbe(Ton::warnung), bmSymbolGroesse));
    if (darf(Recht::loeschen) && b->status == BestellungStatus::entwurf)
        eintrag(
            u"Löschen"_s,
            u"loeschen"_s,
            [this] { loeschenFragen(); },
            symbol::icon(u"delete"_s, farbe(Ton::fehler), bmSymbolGroesse));
}

void BestellungDetailSeite::alsBestelltMarkieren()
{
    const auto b = zumAendern();
    if (b)
        fuehreAus(m_dienste.bestellungen.alsBestelltMarkieren(m_id),
                  b->nummer + u" als bestellt markiert"_s);
}

void BestellungDetailSeite::loeschenFragen()
{
    const auto b = zumAendern();
    if (!b)
        return;
    const QString frage = u"Die Bestellung "_s + b->nummer
        + u" wird endgültig gelöscht. Bereits eingegangene Lager-Buchungen bleiben bestehen."_s;
    if (!bestelldialog::bestaetigeLoeschen(this, frage))
        return;
    (void)fortsetzung::wennFertig(
        m_dienste.bestellungen.loeschen(m_id), this, [this](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                zeigeFehler(std::current_exception());
                return;
            }
            if (this->router())
                this->router()->pop();
        });
}

void BestellungDetailSeite::pdfZeigen()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b || !m_dienste.pdfZeigen)
        return;
    const pdf::Absender absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
    const QString name = pdf::bestellungDateiname(b->nummer);
    papierBauen(
        m_pdf,
        [b = *b, absender] { return pdf::papier::alsPdf(pdf::bestellungPapier(), b, absender); },
        [this, name](const QByteArray &pdf) { m_dienste.pdfZeigen(pdf, name); },
        u"PDF-Fehler"_s);
}

// The paper under its stored file's name handed to the desktop's sharing, most often the mail
// program; unlike the order button's e-mail way it leaves the order's state as it is.
void BestellungDetailSeite::pdfTeilen()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b)
        return;
    if (!m_dienste.teilen) {
        BelegEditor::fehler(u"Teilen fehlgeschlagen: kein Mail-Programm eingerichtet."_s);
        return;
    }
    const pdf::Absender absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
    papierBauen(
        m_teilen,
        [b = *b, absender] { return pdf::papier::alsPdf(pdf::bestellungPapier(), b, absender); },
        [this, b = *b](const QByteArray &bytes) {
            const belegablage::Abgelegt abgelegt =
                belegablage::lege(m_dienste.belegOrdner, pdf::bestellungDateiname(b.nummer), bytes);
            if (abgelegt.pfad.isEmpty()) {
                BelegEditor::fehler(u"Teilen fehlgeschlagen: "_s + abgelegt.fehler);
                return;
            }
            if (m_dienste.teilen->teile(abgelegt.pfad,
                                        u"Bestellung "_s + b.nummer,
                                        belegmail::anschreiben(u"unsere Bestellung "_s + b.nummer))
                == Teilen::Ausgang::nichtGeoeffnet)
                BelegEditor::fehler(belegmail::nichtGeoeffnetText(abgelegt.pfad));
        },
        u"Teilen fehlgeschlagen"_s);
}

void BestellungDetailSeite::anhaengeOeffnen()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b || !m_dienste.anhaenge || !m_dienste.rechte || !m_dienste.dateiWahl
        || !m_dienste.urlOeffner)
        return;
    QList<AnhangPosition> positionen;
    for (const BestellPositionModel &p : b->positionen)
        positionen.append({p.id,
                           u"Pos. "_s + QString::number(p.positionsNummer) + u" · "_s
                               + (p.bezeichnung.isEmpty() ? u"(ohne Bez.)"_s : p.bezeichnung)});
    auto *sheet = new BelegAnhaengeSheet({*m_dienste.anhaenge,
                                          *m_dienste.rechte,
                                          *m_dienste.dateiWahl,
                                          *m_dienste.urlOeffner,
                                          m_dienste.uhr,
                                          m_dienste.anhangOrdner},
                                         m_id,
                                         positionen,
                                         this);
    sheet->open();
}
