#pragma once

#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/firma/Recht.h"
#include "oberflaeche/seiten/belege/BelegEditor.h"
#include "oberflaeche/seiten/lieferscheine/LieferscheinSeiten.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class Formular;
class Karte;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One outgoing delivery note, new or stored, in a working copy: recipient, shipping, delivery
// address, state, and the lines taken over from a customer order with the quantity delivered
// this time. "Speichern" hands the copy to the store, which lays it onto the note as stored and
// books the stock exit once the goods are picked; the cancellation asks for its reason. While
// another user holds the note's lock, nothing on the page stores anything.
class LieferscheinEditorSeite final : public BelegEditor
{
public:
    LieferscheinEditorSeite(const LieferscheinSeitenDienste &dienste,
                            QString id,
                            QString auftragId,
                            Router *router,
                            QWidget *parent = nullptr);

private:
    void laden();
    void zeige();
    void baueMengen();
    void uebernimmFormulare();
    void auftragUebernehmen();
    void speichern() override;
    void aktualisiere() override { zeige(); }
    void stornieren();
    [[nodiscard]] bool darf(Recht recht) const;
    [[nodiscard]] bool gesperrt() const;

    LieferscheinSeitenDienste m_dienste;
    QString m_id;
    QString m_auftragId;
    std::optional<AusgangsLieferscheinModel> m_kopie;
    bool m_gespeichert = false;

    QLabel *m_fehlt = nullptr;
    QLabel *m_info = nullptr;
    Karte *m_kopfKarte = nullptr;
    Karte *m_mengenKarte = nullptr;
    Karte *m_positionenKarte = nullptr;
    QWidget *m_koerper = nullptr;
    Formular *m_auftragWahl = nullptr;
    QPushButton *m_uebernehmen = nullptr;
    Formular *m_kopf = nullptr;
    QVBoxLayout *m_mengenSpalte = nullptr;
    Formular *m_mengen = nullptr;
    // the quantity fields of lines already booked out of stock, shown but not editable
    QList<QString> m_gebuchteFelder;
    QLabel *m_summen = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_storno = nullptr;
    QPushButton *m_fluss = nullptr;
    QPushButton *m_rechnung = nullptr;
    QStringList m_auftragIds;
};
