#include "oberflaeche/seiten/reklamationen/ReklamationDetailSeite.h"

#include "kern/Zahl.h"
#include "logik/reklamation/ReklamationPdf.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/OeffnendeKarte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"
#include "oberflaeche/seiten/reklamationen/ReklamationDialoge.h"
#include "oberflaeche/seiten/reklamationen/ReklamationKopfBogen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/LieferantenStore.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/reklamationen/ReklamationGutschrift.h"
#include "provider/reklamationen/ReklamationKorrektur.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

template <typename E> int stelle(const QList<E> &werte, E wert)
{
    return static_cast<int>(werte.indexOf(wert));
}

template <typename E> void setzeAus(const QList<E> &werte, E &ziel, int i)
{
    if (i >= 0 && i < werte.size())
        ziel = werte.at(i);
}

const RueckgabeArt<ReklamationModel, ReklamationPosition> &reklamationsArt()
{
    using P = ReklamationPosition;
    static const RueckgabeArt<ReklamationModel, ReklamationPosition> art {
        u"Reklamation"_s,
        u"report_problem"_s,
        u"reklamation"_s,
        DokumentArt::reklamation,
        u"Kunde"_s,
        u"Reklamierte Positionen"_s,
        u"Noch keine Positionen. Über „+\" hinzufügen oder beim Anlegen aus dem Bezugs-Beleg "
        u"übernehmen."_s,
        {},
        Modul::auftraege,
        u"Reklamationen"_s,
        {true,
         formular::bezeichnungen(alleWerte<ReklamationGrund>()),
         formular::bezeichnungen(alleWerte<ReklamationLoesung>()),
         {BelegNotizZielgruppe::kundeReklamation}},
        [](const P &p) { return stelle(alleWerte<ReklamationGrund>(), p.grund); },
        [](P &p, int i) { setzeAus(alleWerte<ReklamationGrund>(), p.grund, i); },
        [](const P &p) { return stelle(alleWerte<ReklamationLoesung>(), p.loesung); },
        [](P &p, int i) { setzeAus(alleWerte<ReklamationLoesung>(), p.loesung, i); },
        [](const ReklamationModel &r, const pdf::Absender &a) {
            return pdf::reklamationPdf(r, a);
        }};
    return art;
}

} // namespace

template <typename E>
void ReklamationDetailSeite::nachErledigung(QFuture<E> lauf,
                                            QString fehlerText,
                                            std::function<QString(const E &)> erfolgText)
{
    fortsetzung::wennFertig(
        std::move(lauf),
        this,
        [this, fehlerText = std::move(fehlerText), erfolgText = std::move(erfolgText)](
            const QFuture<E> &f) {
            try {
                const E e = f.result();
                // the service stored the complaint: the page shows it as stored
                kopieZumAendern() = e.reklamation;
                setzeGeaendert(false);
                aktualisiere();
                erfolg(erfolgText(e));
            } catch (...) {
                fehler(fehlerText + fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
}

ReklamationDetailSeite::ReklamationDetailSeite(const ReklamationSeitenDienste &dienste,
                                               QString id,
                                               Router *router,
                                               QWidget *parent)
    : RueckgabeSeite(
        reklamationsArt(), dienste.reklamationen, dienste, std::move(id), router, parent)
{
    // the complaint's number stands in the bar in red, whatever its state
    hebeTitelHervor(Ton::fehler);
    m_folge = design::textKnopf({}, kopfKarte(), design::TextKnopfArt::akzent, TextStil::koerper);
    m_folge->setObjectName(u"reklamationFolge"_s);
    kopfKarte()->fuegeHinzu(m_folge);
    connect(m_folge, &QPushButton::clicked, this, [this] {
        if (!m_folgeOrt.isEmpty())
            this->router()->push(m_folgeOrt);
    });
    laden();
}

std::optional<QString> ReklamationDetailSeite::speichernVerweigert() const
{
    const QString zuViel = kopie() ? notifier().mengeFehler(*kopie()) : QString();
    return zuViel.isEmpty() ? std::nullopt : std::optional<QString>(zuViel);
}

void ReklamationDetailSeite::aktualisiere()
{
    RueckgabeSeite::aktualisiere();
    // a quantity over what the order line holds is named as it is typed; the save refuses it
    const QString zuViel = speichernVerweigert().value_or(QString());
    if (!zuViel.isEmpty() && zuViel != m_mengeFehler)
        Hinweisleiste::zeigeIn(this, zuViel, Hinweisleiste::Art::fehler);
    m_mengeFehler = zuViel;
}

// The menu's entries in the complaint's order of life: its head, its status steps, then what
// goes out from it; each entry is shown in the states that offer it and greyed without the
// right.
void ReklamationDetailSeite::baueMenue()
{
    const ReklamationModel &r = *kopie();
    const bool frei = !fremdGesperrt();
    const bool bearbeiten = darf(Recht::bearbeiten) && frei;
    eintrag(u"Kopfdaten bearbeiten …"_s, u"bearbeiten"_s, bearbeiten, [this] { kopfBearbeiten(); });
    menue()->addSeparator();
    if (r.status == ReklamationStatus::eingegangen)
        eintrag(u"Bearbeitung starten"_s, u"starten"_s, bearbeiten, [this] {
            schritt(ReklamationStatus::inBearbeitung);
        });
    if (r.status == ReklamationStatus::inBearbeitung) {
        eintrag(r.auszahlungArt == ReklamationAuszahlungArt::intern && r.internVerrechenbar()
                    ? u"Erledigen (Korrektur-Rechnung) …"_s
                    : u"Erledigt"_s,
                u"erledigen"_s,
                bearbeiten,
                [this] { nachSpeichern([this] { erledigen(); }); });
        eintrag(u"Ablehnen"_s, u"ablehnen"_s, bearbeiten, [this] {
            schritt(ReklamationStatus::abgelehnt);
        });
    }
    menue()->addSeparator();
    if (r.projektId && !r.projektId->isEmpty())
        eintrag(u"Belegfluss anzeigen"_s,
                u"belegfluss"_s,
                true,
                [this, ort = u"/belegfluss/projekt/"_s + *r.projektId] {
                    if (this->router())
                        this->router()->push(ort);
                });
    // the return is a purchase document: it asks the right to create those
    eintrag(
        u"Retoure an Lieferant erstellen …"_s,
        u"retoure"_s,
        bearbeiten
            && (!dienste().rechte || dienste().rechte->darf(Modul::bestellungen, Recht::anlegen)),
        [this] { nachSpeichern([this] { retoureErstellen(); }); });
    eintrag(u"Archivieren"_s, u"archivieren"_s, bearbeiten, [this] {
        schritt(ReklamationStatus::archiviert);
    });
    eintrag(u"Löschen"_s, u"loeschen"_s, darf(Recht::loeschen) && frei, [this] { loeschen(); });
}

QDialog *ReklamationDetailSeite::neuerKopfBogen()
{
    return new ReklamationKopfBogen({kopfStand(), kopfZurueck(), einleitung(), schluss()}, this);
}

void ReklamationDetailSeite::uebernimmKopf(ReklamationModel &r, const ReklamationModel &k) const
{
    r.hauptloesung = k.hauptloesung;
    r.auszahlungArt = k.auszahlungArt;
}

void ReklamationDetailSeite::zeigeKopf(const ReklamationModel &r)
{
    setzeTitel(r.nummer.isEmpty() ? u"Reklamation"_s : r.nummer);
    setzeUntertitel(r.kundenname.isEmpty() ? u"— ohne Kunde —"_s : r.kundenname);
    const qint64 wert = r.gesamtGutschriftInCent();
    zeigeStatus(bezeichnung(r.status),
                statusTon(r.status),
                statusSymbol(r.status),
                datumsFakten({{u"Eingegangen"_s, r.eingegangenAm},
                              {u"Bearbeitung gestartet"_s, r.bearbeitetAm},
                              {u"Erledigt"_s, r.erledigtAm}}),
                wert > 0 ? reklamation::betragText(wert) : QString(),
                QString::number(r.positionen.size()) + u" Pos."_s);
    zeigeLeiste(bezeichnung(r.hauptgrund) + u" · "_s + bezeichnung(r.hauptloesung),
                u"   🔗 "_s,
                {{u"Auftr."_s, r.bezugAuftragsnummer},
                 {u"LS"_s, r.bezugLieferscheinnummer},
                 {u"RE"_s,
                  r.bezugRechnungsnummer.isEmpty() ? QString()
                                                   : r.bezugRechnungsnummer
                          + (r.bezugRechnungBezahltSnapshot ? u" (bezahlt)"_s : u" (offen)"_s)}});
    // a complaint without customer reaches him only through its reference document
    zeigePartner(r.kundenname,
                 r.kundenAdresse,
                 r.kundenAnsprechpartner,
                 r.kundenEmail,
                 u"— ohne Kunde — (über Bezugs-Beleg)"_s);
    // the first follow-up document made, opened from here
    const std::pair<QString, QString> folge = !r.folgeGutschriftId.isEmpty()
        ? std::pair {u"→ Gutschrift öffnen"_s, u"/rechnung/"_s + r.folgeGutschriftId}
        : !r.folgeKorrekturRechnungId.isEmpty()
        ? std::pair {u"→ Korrektur-Rechnung öffnen"_s, u"/rechnung/"_s + r.folgeKorrekturRechnungId}
        : !r.folgeRetoureId.isEmpty()
        ? std::pair {u"→ Lieferanten-Retoure öffnen"_s, u"/retoure/"_s + r.folgeRetoureId}
        : !r.folgeLieferscheinId.isEmpty()
        ? std::pair {u"→ Tausch-Lieferschein öffnen"_s,
                     u"/ausgangslieferschein/"_s + r.folgeLieferscheinId}
        : std::pair<QString, QString> {};
    m_folge->setText(folge.first);
    m_folgeOrt = folge.second;
    m_folge->setVisible(!folge.first.isEmpty());
    const QString wertText = reklamation::betragText(wert);
    QString summenText = reklamation::wertBeschriftung(r.auszahlungArt) + u": "_s + wertText;
    if (const int offen = r.offeneAnzahl(); offen > 0)
        summenText += u"\n"_s + zahl::anzahl(offen, u"offene Position"_s, u"offene Positionen"_s);
    summe()->setText(summenText);
}

void ReklamationDetailSeite::schritt(ReklamationStatus nach)
{
    if (!schrittBereit([this, nach] { schritt(nach); }))
        return;
    const std::optional<ReklamationModel> n =
        reklamation::schritt(*kopie(), nach, dienste().uhr.jetzt());
    if (!n) {
        fehler(u"Kein Status-Wechsel von diesem Status möglich."_s);
        return;
    }
    kopieZumAendern() = *n;
    setzeGeaendert(true);
    speichern();
}

void ReklamationDetailSeite::retoureErstellen()
{
    if (!kopie())
        return;
    const QList<LieferantModel> angebot = retoure::lieferantenFuer(
        dienste().lieferanten ? dienste().lieferanten->liste() : QList<LieferantModel> {}, {});
    if (angebot.isEmpty()) {
        fehler(u"Bitte zuerst einen Lieferanten anlegen (Hub Einkauf → Lieferanten)."_s);
        return;
    }
    RetoureLieferantDialog d(angebot, u"Lieferant für Retoure auswählen"_s, this);
    if (d.exec() != QDialog::Accepted || !d.gewaehlt())
        return;
    const RetoureModel neu = retoure::ausReklamation(*kopie(), *d.gewaehlt());
    fortsetzung::wennFertig(
        dienste().retouren.erstellen(neu), this, [this](const QFuture<RetoureModel> &f) {
            try {
                const RetoureModel r = f.result();
                aendere([&r](ReklamationModel &k) { k.folgeRetoureId = r.id; });
                speichern();
                if (this->router())
                    this->router()->push(u"/retoure/"_s + r.id);
            } catch (...) {
                fehler(u"Retoure nicht angelegt: "_s
                       + fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
}

void ReklamationDetailSeite::erledigen()
{
    if (!kopie() || kopie()->status != ReklamationStatus::inBearbeitung)
        return;
    switch (reklamation::erledigungsweg(*kopie())) {
    case reklamation::Erledigung::einfach:
        schritt(ReklamationStatus::erledigt);
        return;
    case reklamation::Erledigung::gutschrift:
        // a credit note once made is not made again, also after a failed save
        if (!kopie()->folgeGutschriftId.isEmpty()) {
            schritt(ReklamationStatus::erledigt);
            return;
        }
        gutschriftErstellen();
        return;
    case reklamation::Erledigung::korrektur:
        korrekturErstellen();
        return;
    }
}

void ReklamationDetailSeite::korrekturErstellen()
{
    if (!dienste().rechnungen) {
        fehler(u"Korrektur-Rechnungen können hier nicht erstellt werden: Die "
               u"Rechnungsverwaltung fehlt."_s);
        return;
    }
    if (meldeFremdGesperrt()
        || !pruefeRecht(darf(Recht::bearbeiten), u"Reklamationen"_s, u"bearbeiten"_s))
        return;
    QMessageBox frage(QMessageBox::Question,
                      u"Korrektur der unbezahlten Rechnung"_s,
                      u"Die Bezugs-Rechnung ist noch nicht bezahlt. Wie soll die Korrektur "
                      u"erfolgen?"_s,
                      QMessageBox::Cancel,
                      this);
    frage.setObjectName(u"reklamationKorrekturFrage"_s);
    frage.setInformativeText(u"Beide Pfade:\n· Stornieren die Original-Rechnung\n· Erstellen eine "
                             u"neue Rechnung mit eigener Nummer\n· Übernehmen Skonto-Frist aus "
                             u"dem Original"_s);
    frage.button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
    QAbstractButton *komplett = frage.addButton(u"Komplett-Storno"_s, QMessageBox::AcceptRole);
    QAbstractButton *stundung = frage.addButton(u"Position-Stundung"_s, QMessageBox::AcceptRole);
    stundung->setObjectName(u"reklamationPositionStundung"_s);
    komplett->setObjectName(u"reklamationKomplettStorno"_s);
    frage.setDefaultButton(qobject_cast<QPushButton *>(stundung));
    frage.exec();
    ReklamationKorrekturPfad pfad;
    if (frage.clickedButton() == komplett)
        pfad = ReklamationKorrekturPfad::kompletStorno;
    else if (frage.clickedButton() == stundung)
        pfad = ReklamationKorrekturPfad::positionStundung;
    else
        return;
    nachErledigung<reklamationkorrektur::Ergebnis>(
        reklamationkorrektur::fuehreAus(
            pfad, *dienste().rechnungen, dienste().reklamationen, *kopie(), this),
        u"Fehler beim Erstellen der Korrektur-Rechnung: "_s,
        [](const reklamationkorrektur::Ergebnis &e) {
            return u"✓ Reklamation erledigt. Storno: "_s + (e.storno ? e.storno->nummer : u"—"_s)
                + u", Korrektur: "_s + e.korrektur.nummer;
        });
}

void ReklamationDetailSeite::gutschriftErstellen()
{
    if (!dienste().rechnungen) {
        fehler(u"Gutschriften können hier nicht erstellt werden: Die Rechnungsverwaltung fehlt."_s);
        return;
    }
    const ReklamationModel r = *kopie();
    // the credit note is made and stored; nothing here sends it to the customer, so the
    // question promises no sending
    QMessageBox frage(QMessageBox::Question,
                      u"Gutschrift erstellen?"_s,
                      u"Eine Gutschrift über "_s
                          + reklamation::betragText(r.gesamtGutschriftInCent())
                          + u" wird erzeugt. Belegart: GU-"_s
                          + QString::number(dienste().uhr.jetzt().date().year()) + u"-NNNNNNN."_s,
                      QMessageBox::Cancel,
                      this);
    frage.setObjectName(u"reklamationGutschriftFrage"_s);
    frage.button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
    QAbstractButton *ja = frage.addButton(u"Gutschrift erstellen"_s, QMessageBox::AcceptRole);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    const pdf::Absender a = dienste().absender ? dienste().absender() : pdf::Absender {};
    nachErledigung<reklamationgutschrift::Ergebnis>(
        reklamationgutschrift::fuehreAus(
            a.firma, a.name, *dienste().rechnungen, dienste().reklamationen, r, this),
        u"Fehler beim Erstellen der Gutschrift: "_s,
        [](const reklamationgutschrift::Ergebnis &e) {
            return u"✓ Reklamation erledigt. Gutschrift: "_s + e.gutschrift.nummer;
        });
}
