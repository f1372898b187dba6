#pragma once

#include "logik/belege/EingangsBetraege.h"
#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/belege/BelegEditorTeile.h"
#include "oberflaeche/seiten/belege/KopfBogenRahmen.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include <QPointer>
#include <QString>

#include <optional>

class Karte;
class QLabel;
class QMenu;
class QPushButton;

// "/eingangsrechnung/neu" and "/eingangsrechnung/:id": one supplier invoice entered on a
// working copy, stored only by "Speichern". The page shows the state, the supplier, a summary
// of the invoice's data, the project and purchase-order links and the sums; the sheet
// "Eingangsrechnung bearbeiten" edits the rest, where net and gross follow each other at the
// rate, the cash discount follows gross, terms and invoice date, and an e-invoice's file fills
// what is still empty. A cancellation goes to the store at once, with its reason.
class EingangsRechnungEditorSeite final : public BelegEditor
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
    // "Eingangsrechnung bearbeiten": the invoice's numbers, dates, amounts, cash discount,
    // status, file and note in one sheet, its fields on the copy. Opens it, or raises the one
    // already open.
    KopfBogenRahmen *kopfBearbeiten();

protected:
    void speichern() override;
    void aktualisiere() override;

private:
    void baue();
    KopfBogenRahmen *baueBogen();
    void baueMenue();
    void felderAusKopie();
    void lieferantWaehlen();
    void bestellungWaehlen();
    void projektWaehlen();
    [[nodiscard]] bool kannStornieren() const;
    void stornieren();
    [[nodiscard]] bool darfBearbeiten() const;

    EingangsRechnungSeitenDienste m_dienste;
    QString m_id;
    std::optional<EingangsRechnungModel> m_kopie;
    eingangsbetrag::Eingaben m_betraege;
    QPointer<KopfBogenRahmen> m_bogen;
    Karte *m_kopfKarte = nullptr;
    QPushButton *m_lieferant = nullptr;
    QPushButton *m_kopfZeile = nullptr;
    QLabel *m_kopfText = nullptr;
    QPushButton *m_bestellung = nullptr;
    QPushButton *m_projekt = nullptr;
    belegeditor::SummenRaster m_summen;
    QMenu *m_menue = nullptr;
};
