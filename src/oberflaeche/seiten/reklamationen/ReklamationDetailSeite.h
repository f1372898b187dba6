#pragma once

#include "models/belege/ReklamationModel.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include <QHash>
#include <QPointer>

#include <optional>

class Formular;
class Karte;
class NotizenEditor;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RekPositionsZeile;

// "/reklamation/:id": one complaint on a working copy. The head (reason, solution, payout,
// texts) and the lines are edited in place and stored only by "Speichern", before the paper
// and before every status step; the steps follow the complaint's life: "Bearbeitung starten"
// from a new one, "Erledigen" and "Ablehnen" while it is worked on, "Archivieren" always. From
// here its goods go back to a supplier as a return.
class ReklamationDetailSeite final : public BelegEditor
{
public:
    ReklamationDetailSeite(const ReklamationSeitenDienste &dienste,
                           QString id,
                           Router *router,
                           QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<ReklamationModel> &kopie() const { return m_kopie; }

private:
    void laden();
    void aktualisiere() override;
    void speichern() override;
    void zeigeZeilen();
    void aendere(const std::function<void(ReklamationModel &)> &aenderung);
    void schritt(ReklamationStatus nach);
    void retoureErstellen();
    void erledigen();
    void gutschriftErstellen();
    void korrekturErstellen();
    [[nodiscard]] bool darf(Recht recht) const;

    ReklamationSeitenDienste m_dienste;
    QString m_id;
    std::optional<ReklamationModel> m_kopie;
    QLabel *m_fehlt;
    QWidget *m_koerper;
    Karte *m_kundeKarte;
    QLabel *m_kunde;
    Formular *m_kopf = nullptr;
    NotizenEditor *m_kopfNotizen = nullptr;
    QLabel *m_pfad;
    QVBoxLayout *m_zeilenSpalte;
    QLabel *m_keineZeilen;
    QLabel *m_zeilenTitel;
    QLabel *m_summe;
    QPushButton *m_folge;
    QString m_folgeOrt;
    QHash<QString, QPointer<RekPositionsZeile>> m_zeilen;
    QStringList m_zeilenFolge;
    QPushButton *m_speichern;
    QPushButton *m_starten;
    QPushButton *m_erledigen;
    QPushButton *m_ablehnen;
    QPushButton *m_archivieren;
    QPushButton *m_retoure;
    QPushButton *m_fluss;
    QPushButton *m_projektFluss;
    QPushButton *m_loeschen;
    QPushButton *m_neueZeile;
};
