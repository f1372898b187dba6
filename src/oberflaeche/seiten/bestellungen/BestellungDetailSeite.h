#pragma once

#include "logik/anfragen/AnfrageRegeln.h"
#include "models/belege/BestellungModel.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"
#include "provider/artikel/AppArtikel.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class BestellEdifactKarte;
class BestellKopfBogen;
struct GrosshandelKanaele;
struct LieferantModel;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;
class QToolButton;
class QVBoxLayout;

// One purchase order from draft to delivery: the head (supplier, dates, references, delivery
// address, notes) and the lines are edited here and saved at once through the store, which
// puts each edit onto the order as stored, so receipts, the confirmation and a cancellation
// recorded meanwhile stay. The order goes out by one of its supplier's channels; the supplier's
// confirmation, the goods receipts and the EDIFACT answers are recorded; an incoming invoice
// or a return is started from it. While another user holds the order's lock no action runs.
class BestellungDetailSeite final : public BelegEditor
{
public:
    BestellungDetailSeite(const BestellungSeitenDienste &dienste,
                          const QString &id,
                          Router *router,
                          QWidget *parent = nullptr);
    ~BestellungDetailSeite() override;

    void wareneingangOeffnen();
    void bestaetigungOeffnen();
    void stornierenOeffnen();
    void kopfBearbeiten();
    void positionHinzufuegen();
    void positionBearbeiten(const QString &positionId);
    void positionStornieren(const QString &positionId);
    void positionLoeschen(const QString &positionId);
    // the channels offered for the order as shown, the first on the order button
    [[nodiscard]] QList<anfragen::Kanal> kanaele() const;
    void kanalAusloesen(anfragen::Kanal kanal);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void aktualisiere() override;
    // the menu's entries for the order as it is stored when the menu opens
    void baueMenue();
    void alsBestelltMarkieren();
    void loeschenFragen();
    void pdfZeigen();
    void pdfTeilen();
    void anhaengeOeffnen();
    // the floating receipt button at the page's lower right, above the content
    void legeWareneingangAn();
    void zeigeKopf(const BestellungModel &b);
    void zeigePositionen(const BestellungModel &b);
    void zeigeKanaele(const BestellungModel &b);
    [[nodiscard]] bool darf(Recht recht) const;
    [[nodiscard]] bool darfPositionen(const BestellungModel &b) const;
    [[nodiscard]] std::optional<LieferantModel> lieferant() const;
    [[nodiscard]] std::optional<GrosshandelKanaele> zugang() const;
    // the order as stored, or none with the lock's notice when another user holds it
    [[nodiscard]] std::optional<BestellungModel> zumAendern();
    // runs the store call and shows its outcome while the page lives
    void fuehreAus(QFuture<void> schritt, const QString &erfolg);
    void zeigeFehler(const std::exception_ptr &fehler);
    // the changed order to the store; the page redraws from what it publishes
    void speichere(const BestellungModel &b, const QString &erfolgText = {});
    // a stored file by the desktop's program; a missing one or a failure named in a notice
    void dateiOeffnen(const QString &pfad);
    void ladeArtikel();

    // channels
    void perMail();
    void uglExportieren();
    // EDIFACT
    void ordersErzeugen();
    void antwortEinlesen(const QString &art);
    void zeigeWarnungen(const QString &titel, const QStringList &warnungen);
    // follow-up documents
    void eingangsrechnungErfassen();
    void retoureErstellen();

    BestellungSeitenDienste m_dienste;
    QString m_id;
    QList<AppArtikel> m_artikel;
    QPointer<BestellKopfBogen> m_kopfBogen;
    // the head as the sheet holds it, written after the quiet time
    std::optional<BestellungModel> m_kopfStand;
    QLabel *m_fehlt = nullptr;
    QWidget *m_koerper = nullptr;
    QWidget *m_aussen = nullptr;
    QLabel *m_lieferant = nullptr;
    QLabel *m_kopfZeile = nullptr;
    QPushButton *m_kopfKnopf = nullptr;
    QPushButton *m_auftrag = nullptr;
    QVBoxLayout *m_bestaetigung = nullptr;
    QPushButton *m_abKnopf = nullptr;
    QLabel *m_lieferungenTitel = nullptr;
    QVBoxLayout *m_positionen = nullptr;
    QPushButton *m_positionNeu = nullptr;
    QVBoxLayout *m_lieferungen = nullptr;
    BestellEdifactKarte *m_edifact = nullptr;
    QLabel *m_summe = nullptr;
    QPushButton *m_bestellen = nullptr;
    QToolButton *m_andererKanal = nullptr;
    QMenu *m_kanalMenue = nullptr;
    QLabel *m_keinZugriff = nullptr;
    QPushButton *m_fluss = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_teilen = nullptr;
    QPushButton *m_mehr = nullptr;
    QMenu *m_menue = nullptr;
    QPushButton *m_eingang = nullptr;
};
