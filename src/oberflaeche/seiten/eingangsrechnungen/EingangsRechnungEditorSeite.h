#pragma once

#include "logik/erechnung/RechnungsXmlLeser.h"
#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungBogen.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <optional>

class BelegStatusKopf;
class Karte;
class LockGuard;
class QLabel;
class QMenu;
class QPushButton;

// "/eingangsrechnung/neu" and "/eingangsrechnung/:id": one supplier invoice entered on a
// working copy, stored only by "Speichern". The page shows the state, the supplier, a summary
// of the invoice's data, the project and purchase-order links and the sums; the sheet
// "Eingangsrechnung bearbeiten" edits the rest, where net and gross follow each other at the
// rate, the cash discount follows gross, terms and invoice date, and an e-invoice's file fills
// what is still empty. A cancellation goes to the store at once, with its reason.
class EingangsRechnungEditorSeite final : public SeitenRahmen
{
public:
    EingangsRechnungEditorSeite(const EingangsRechnungSeitenDienste &dienste,
                                const QString &id,
                                Router *router,
                                QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<EingangsRechnungModel> &kopie() const { return m_kopie; }
    // What the file button does once a file is chosen: the path becomes the archive path, and
    // an XML e-invoice, or the one a PDF carries embedded, is read into the copy.
    void dateiUebernehmen(const QString &pfad);
    // Opens the sheet, or raises the one already open.
    EingangsRechnungBogen *kopfBearbeiten();

private:
    void baue();
    void baueMenue();
    void versucheInit();
    void initAusModell(const EingangsRechnungModel &r);
    void felderAusKopie();
    void zeigeKopie();
    void baueSummen();
    void zeigeSummen();
    // `quelle` names the file in the notices: "XRechnung", "ZUGFeRD-PDF"
    void inhaltUebernehmen(const erechnung::ImportErgebnis &ergebnis, const QString &quelle);
    void lieferantWaehlen();
    void bestellungWaehlen();
    void projektWaehlen();
    // true and the notice when another user holds the invoice's lock
    bool fremdGesperrt();
    void dateiWaehlen();
    [[nodiscard]] bool kannStornieren() const;
    void stornieren();
    void speichern();
    [[nodiscard]] bool darfBearbeiten() const;

    EingangsRechnungSeitenDienste m_dienste;
    QString m_id;
    Router *m_router = nullptr;
    std::optional<EingangsRechnungModel> m_kopie;
    EingangsRechnungBogen::Eingaben m_eingaben;
    QPointer<EingangsRechnungBogen> m_bogen;
    QLabel *m_laden = nullptr;
    QWidget *m_koerper = nullptr;
    BelegStatusKopf *m_statusKopf = nullptr;
    Karte *m_kopfKarte = nullptr;
    QPushButton *m_lieferant = nullptr;
    QPushButton *m_kopfZeile = nullptr;
    QLabel *m_kopfText = nullptr;
    QPushButton *m_bestellung = nullptr;
    QPushButton *m_projekt = nullptr;
    QPointer<LockGuard> m_guard;
    QWidget *m_summen = nullptr;
    QLabel *m_nettoWert = nullptr;
    QLabel *m_mwstName = nullptr;
    QLabel *m_mwstWert = nullptr;
    QLabel *m_skontoName = nullptr;
    QLabel *m_skontoWert = nullptr;
    QLabel *m_bruttoWert = nullptr;
    QPushButton *m_speichern = nullptr;
    QMenu *m_menue = nullptr;
};
