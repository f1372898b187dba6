#pragma once

#include "models/belege/RetoureModel.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/reklamationen/ReklamationSeiten.h"

#include <QHash>
#include <QPointer>

#include <optional>

class Formular;
class NotizenEditor;
class Karte;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RekPositionsZeile;

// "/retoure/:id": one return to a supplier on a working copy: supplier and references, the
// reason, the supplier's credit note, texts and the returned lines with their purchase price,
// stored by "Speichern", before the paper and with every step of its life ("Versenden",
// "Akzeptiert" or "Abgelehnt", "Gutschrift erhalten", "Erledigt"; "Archivieren" always). Once
// sent, its lines with an own article leave the stock.
class RetoureDetailSeite final : public BelegEditor
{
public:
    RetoureDetailSeite(const ReklamationSeitenDienste &dienste,
                       QString id,
                       Router *router,
                       QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<RetoureModel> &kopie() const { return m_kopie; }

private:
    void laden();
    void aktualisiere() override;
    void speichern() override;
    void zeigeZeilen();
    void aendere(const std::function<void(RetoureModel &)> &aenderung);
    void schritt(RetoureStatus nach);
    [[nodiscard]] bool darf(Recht recht) const;

    ReklamationSeitenDienste m_dienste;
    QString m_id;
    std::optional<RetoureModel> m_kopie;
    QLabel *m_fehlt;
    QWidget *m_koerper;
    Karte *m_kopfKarte;
    QLabel *m_lieferant;
    Formular *m_kopf = nullptr;
    QLabel *m_betragFehler = nullptr;
    NotizenEditor *m_kopfNotizen = nullptr;
    QVBoxLayout *m_zeilenSpalte;
    QLabel *m_keineZeilen;
    QLabel *m_zeilenTitel;
    QLabel *m_summe;
    QHash<QString, QPointer<RekPositionsZeile>> m_zeilen;
    QStringList m_zeilenFolge;
    QPushButton *m_speichern;
    QHash<RetoureStatus, QPushButton *> m_schritte;
    QPushButton *m_archivieren;
    QPushButton *m_fluss;
    QPushButton *m_loeschen;
    QPushButton *m_neueZeile;
};
