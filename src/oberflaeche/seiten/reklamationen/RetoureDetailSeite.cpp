#include "oberflaeche/seiten/reklamationen/RetoureDetailSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/reklamation/ReklamationPdf.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/firma/Modul.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/OeffnendeKarte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"
#include "oberflaeche/seiten/reklamationen/RetoureKopfBogen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

const RueckgabeArt<RetoureModel, RetourePosition> &retourenArt()
{
    using P = RetourePosition;
    static const RueckgabeArt<RetoureModel, RetourePosition> art {
        u"Retoure"_s,
        u"assignment_return"_s,
        u"retoure"_s,
        DokumentArt::retoure,
        u"Lieferant"_s,
        u"Retournierte Positionen"_s,
        u"Noch keine Positionen."_s,
        u"ℹ Beim Versenden verlassen Positionen mit Artikel-Zuordnung das Lager — je Position "
        u"genau einmal."_s,
        Modul::bestellungen,
        u"Retouren"_s,
        {false,
         [] {
             QStringList l;
             for (RetoureGrund g : alleWerte<RetoureGrund>())
                 l << bezeichnung(g);
             return l;
         }(),
         {},
         {BelegNotizZielgruppe::lieferantReklamation}},
        [](const P &p) { return static_cast<int>(alleWerte<RetoureGrund>().indexOf(p.grund)); },
        [](P &p, int i) {
            if (i >= 0 && i < alleWerte<RetoureGrund>().size())
                p.grund = alleWerte<RetoureGrund>().at(i);
        },
        {},
        {},
        [](const RetoureModel &r, const pdf::Absender &a) { return pdf::retourePdf(r, a); }};
    return art;
}

} // namespace

RetoureDetailSeite::RetoureDetailSeite(const ReklamationSeitenDienste &dienste,
                                       QString id,
                                       Router *router,
                                       QWidget *parent)
    : RueckgabeSeite(retourenArt(), dienste.retouren, dienste, std::move(id), router, parent)
{
    m_betragFehler = design::text(QString(), TextStil::klein, kopfKarte());
    m_betragFehler->setObjectName(u"retoureBetragFehler"_s);
    m_betragFehler->setWordWrap(true);
    design::setzeTon(m_betragFehler, Ton::fehler);
    m_betragFehler->hide();
    kopfKarte()->fuegeHinzu(m_betragFehler);
    laden();
}

std::optional<QString> RetoureDetailSeite::speichernVerweigert() const
{
    return m_unlesbarerBetrag ? std::optional<QString>(m_betragFehler->text()) : std::nullopt;
}

// "Status ändern" offers the steps the return's state allows; "Archivieren" ends it from any
// state. A sent return has moved stock, so it is deleted only as a draft.
void RetoureDetailSeite::baueMenue()
{
    const bool frei = !fremdGesperrt();
    const bool bearbeiten = darf(Recht::bearbeiten) && frei;
    eintrag(u"Status ändern"_s, u"status"_s, bearbeiten, [this] { statusAendern(); });
    eintrag(u"Archivieren"_s, u"archivieren"_s, bearbeiten, [this] {
        schritt(RetoureStatus::archiviert);
    });
    menue()->addSeparator();
    eintrag(u"Retoure löschen"_s,
            u"loeschen"_s,
            darf(Recht::loeschen) && frei && kopie()->status == RetoureStatus::entwurf,
            [this] { loeschen(); });
}

void RetoureDetailSeite::statusAendern()
{
    if (!kopie())
        return;
    const QList<RetoureSchritt> schritte = retoure::schritteAb(kopie()->status);
    if (schritte.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               u"Kein Status-Wechsel von diesem Status möglich."_s,
                               Hinweisleiste::Art::info,
                               2000);
        return;
    }
    auto *blatt = new QDialog(this);
    blatt->setObjectName(u"retoureStatusBlatt"_s);
    blatt->setWindowTitle(u"Status ändern"_s);
    blatt->setAttribute(Qt::WA_DeleteOnClose);
    auto *spalte = new QVBoxLayout(blatt);
    spalte->setSpacing(abstaende::normal);
    spalte->addWidget(design::text(u"Status ändern"_s, TextStil::titel, blatt));
    for (const RetoureSchritt &s : schritte) {
        auto *k = design::konturKnopf(s.label, blatt, s.symbol);
        k->setObjectName(u"retoureSchritt_"_s + namensTabelle(s.nach).name(s.nach));
        design::setzeTon(k, statusTon(s.nach));
        spalte->addWidget(k);
        const RetoureStatus nach = s.nach;
        connect(k, &QPushButton::clicked, this, [this, blatt, nach] {
            blatt->accept();
            schritt(nach);
        });
    }
    // dismissed, the sheet changes nothing
    blatt->open();
}

QDialog *RetoureDetailSeite::neuerKopfBogen()
{
    return new RetoureKopfBogen({{kopfStand(), kopfZurueck(), einleitung(), schluss()},
                                 m_unlesbarerBetrag,
                                 [this] { zeigeBetragFehler(); }},
                                this);
}

void RetoureDetailSeite::uebernimmKopf(RetoureModel &r, const RetoureModel &k) const
{
    r.erhalteneGutschriftNummer = k.erhalteneGutschriftNummer;
    r.erhaltenerGutschriftBetragInCent = k.erhaltenerGutschriftBetragInCent;
}

// An amount typed in the sheet that does not read stays named on the page until it is mended,
// and the page stores nothing meanwhile.
void RetoureDetailSeite::zeigeBetragFehler()
{
    QString text;
    if (m_unlesbarerBetrag) {
        const auto betrag = geld::betrag(*m_unlesbarerBetrag);
        text = u"Erhaltener Betrag: "_s
            + (std::holds_alternative<QString>(betrag) ? std::get<QString>(betrag) : QString());
    }
    m_betragFehler->setText(text);
    m_betragFehler->setVisible(!text.isEmpty());
}

void RetoureDetailSeite::zeigeKopf(const RetoureModel &r)
{
    setzeUntertitel(r.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : r.lieferantenname);
    QStringList fakten = datumsFakten({{u"Versendet"_s, r.versendetAm},
                                       {u"Bestätigt"_s, r.bestaetigtAm},
                                       {u"Gutschrift erhalten"_s, r.gutschriftErhaltenAm}});
    if (!r.gebuchtePositionIds.isEmpty())
        fakten << u"Lager: "_s
                + zahl::anzahl(r.gebuchtePositionIds.size(), u"Position"_s, u"Positionen"_s)
                + u" gebucht"_s;
    const qint64 erwartet = r.gesamtGutschriftInCent();
    zeigeStatus(bezeichnung(r.status),
                statusTon(r.status),
                statusSymbol(r.status),
                fakten,
                erwartet > 0 ? reklamation::betragText(erwartet) + u" erwartet"_s : QString(),
                zahl::anzahl(r.positionen.size(), u"Position"_s, u"Positionen"_s));
    zeigeLeiste(u"Erstellt: "_s + reklamation::datumText(r.erstelltAm) + u" · "_s
                    + bezeichnung(r.hauptgrund),
                u" · "_s,
                {{u"Best."_s, r.bezugBestellnummer},
                 {u"WE"_s, r.bezugWareneingangsnummer},
                 {u"Rekla"_s, r.bezugReklamationsnummer}});
    zeigePartner(r.lieferantenname,
                 partner::anschriftUnterNamen(r.lieferantenAdresse, r.lieferantenname),
                 r.lieferantenAnsprechpartner,
                 r.lieferantenEmail,
                 u"Kein Lieferant hinterlegt"_s);
    QString summenText = u"Erwartete Gutschrift: "_s + reklamation::betragText(erwartet);
    if (r.erhaltenerGutschriftBetragInCent > 0)
        summenText +=
            u"\nErhalten: "_s + reklamation::betragText(r.erhaltenerGutschriftBetragInCent);
    summe()->setText(summenText);
    zeigeBetragFehler();
}

void RetoureDetailSeite::schritt(RetoureStatus nach)
{
    if (!schrittBereit([this, nach] { schritt(nach); }))
        return;
    if (!pruefeRecht(darf(Recht::bearbeiten), u"Retouren"_s, u"bearbeiten"_s))
        return;
    // the step carries the page's unsaved edits with it
    speichereKopie<RetoureModel>([this, k = *kopie(), nach] { return notifier().schritt(k, nach); },
                                 u"Retoure gespeichert"_s,
                                 [this](const RetoureModel *r) { gespeichert(r); });
}
