#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungSeiten.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <optional>

class BelegStatusKopf;
class LockGuard;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "/eingangsrechnung/neu" and "/eingangsrechnung/:id": one supplier invoice entered on a
// working copy, stored only by "Speichern"; net and gross follow each other at the rate, the
// cash discount follows gross, terms and invoice date, and an e-invoice's file fills what is
// still empty. A cancellation goes to the store at once, with its reason.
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

protected:
    // a wheel turned while scrolling the page past a date changes no date
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void baue();
    void versucheInit();
    void initAusModell(const EingangsRechnungModel &r);
    void felderAusKopie();
    void zeigeKopie();
    // `quelle` names the file in the notices: "XRechnung", "ZUGFeRD-PDF"
    void inhaltUebernehmen(const QByteArray &xml, const QString &quelle);
    void bruttoAusNetto();
    void nettoAusBrutto();
    void skontoNeu();
    void lieferantWaehlen();
    void bestellungWaehlen();
    void projektWaehlen();
    // true and the notice when another user holds the invoice's lock
    bool fremdGesperrt();
    void dateiWaehlen();
    void stornieren();
    void speichern();
    [[nodiscard]] bool darfBearbeiten() const;

    EingangsRechnungSeitenDienste m_dienste;
    QString m_id;
    Router *m_router = nullptr;
    std::optional<EingangsRechnungModel> m_kopie;
    // an amount that does not read, named for the save's refusal
    QString m_betragFehler;
    bool m_fuellt = false;
    QLabel *m_laden = nullptr;
    QWidget *m_koerper = nullptr;
    BelegStatusKopf *m_statusKopf = nullptr;
    QPushButton *m_lieferant = nullptr;
    QLineEdit *m_reNr = nullptr;
    QDateEdit *m_reDatum = nullptr;
    QDateEdit *m_eingangDatum = nullptr;
    QDateEdit *m_leistung = nullptr;
    QDateEdit *m_faellig = nullptr;
    QLineEdit *m_netto = nullptr;
    QLineEdit *m_satz = nullptr;
    QLineEdit *m_brutto = nullptr;
    QLabel *m_fehler = nullptr;
    QLineEdit *m_skontoProzent = nullptr;
    QLineEdit *m_skontoTage = nullptr;
    QLabel *m_skontoHinweis = nullptr;
    QComboBox *m_statusWahl = nullptr;
    QLineEdit *m_pdfPfad = nullptr;
    QPlainTextEdit *m_notiz = nullptr;
    QPushButton *m_bestellung = nullptr;
    QPushButton *m_projekt = nullptr;
    QPointer<LockGuard> m_guard;
    QLabel *m_summen = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_storno = nullptr;
};
