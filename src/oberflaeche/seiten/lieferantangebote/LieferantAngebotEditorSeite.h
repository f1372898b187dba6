#pragma once

#include "models/belege/LieferantAngebotModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotKopfBogen.h"
#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotSeiten.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <optional>

class BelegStatusKopf;
class LockGuard;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

// "/lieferant-angebot/neu" and "/lieferant-angebot/:id": a supplier's quote kept on a working
// copy and stored by "Speichern"; its lines come only from the linked inquiry and are shown as
// read-only tiles. The head is edited in one sheet, opened from the menu or the head card's
// summary. A rejection, from the page menu, goes to the store at once, with its reason.
class LieferantAngebotEditorSeite final : public SeitenRahmen
{
public:
    LieferantAngebotEditorSeite(const LieferantAngebotSeitenDienste &dienste,
                                const QString &id,
                                Router *router,
                                QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<LieferantAngebotModel> &kopie() const { return m_kopie; }
    // "Kopfdaten bearbeiten …": the head sheet, or the one already open
    LieferantAngebotKopfBogen *kopfBearbeiten();
    // What the file button does once a file is chosen: the path is kept, and an e-invoice in
    // it (XML, or embedded in a PDF) fills the head where it is still empty.
    void dateiUebernehmen(const QString &pfad);

private:
    void baue();
    void baueMenue();
    void zeigeAktionen();
    void versucheInit();
    void felderAusKopie();
    void zeigeKopie();
    void zeigeStatusKopf();
    void zeigePositionen();
    void lieferantWaehlen();
    void anfrageWaehlen();
    // true and the notice when another user holds the quote's lock
    bool fremdGesperrt();
    // `quelle` names the file in the notices: "E-Rechnung", "ZUGFeRD-PDF"
    void inhaltUebernehmen(const QByteArray &xml, const QString &quelle);
    void ablehnen();
    void speichern();

    LieferantAngebotSeitenDienste m_dienste;
    QString m_id;
    Router *m_router = nullptr;
    std::optional<LieferantAngebotModel> m_kopie;
    bool m_fuellt = false;
    QLabel *m_laden = nullptr;
    QWidget *m_koerper = nullptr;
    BelegStatusKopf *m_statusKopf = nullptr;
    QPushButton *m_anfrageVerweis = nullptr;
    QPushButton *m_lieferant = nullptr;
    QPushButton *m_kopfZeile = nullptr;
    QPointer<LockGuard> m_guard;
    LieferantAngebotKopfBogen::Eingaben m_eingaben;
    QPointer<LieferantAngebotKopfBogen> m_bogen;
    QMenu *m_menue = nullptr;
    QVBoxLayout *m_positionen = nullptr;
    QWidget *m_summen = nullptr;
    QLabel *m_summeNetto = nullptr;
    QLabel *m_summeMwstName = nullptr;
    QLabel *m_summeMwst = nullptr;
    QLabel *m_summeBrutto = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_mehr = nullptr;
    QPushButton *m_fluss = nullptr;
};
