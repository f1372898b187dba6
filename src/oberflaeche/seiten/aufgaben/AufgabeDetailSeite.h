#pragma once

#include "models/aufgaben/AufgabeModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"

#include <QFuture>
#include <QPointer>

class KundenZuordnungSektion;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class Router;

// One task: its form (title, description, due moment, priority, recurrence, project,
// customer), and once stored its sub-items, attachments, sharing and history. The form is
// built once the task is there, and a change arriving meanwhile from the store never
// overwrites what the user is typing; the lower sections follow the store.
class AufgabeDetailSeite final : public SeitenRahmen
{
public:
    // what a new task starts with ("/todo/neu?projektId=…")
    struct Vorgabe
    {
        QString projektId;
        QString kundeId;
    };

    AufgabeDetailSeite(const AufgabenSeitenDienste &dienste,
                       const QString &id,
                       const Vorgabe &vorgabe,
                       Router *router,
                       QWidget *parent);

private:
    void pruefeGeladen();
    void baueFormular(const AufgabeModel &a);
    void fuelleAuswahl();
    [[nodiscard]] AufgabeModel ausFormular(AufgabeModel a) const;
    void speichern();
    void abschnitteNeu();
    void baueUnterpunkte(const AufgabeModel &a, bool darf);
    void baueAnhaenge(const AufgabeModel &a, bool darf);
    void baueFreigaben(const AufgabeModel &a);
    void baueVerlauf(const AufgabeModel &a);
    void dateiAnhaengen();
    void sprachmemoAufnehmen();
    // the sub-item dialog for `vorhanden`, or for a new one; what it gives is stored and its
    // new files uploaded to the sub-item
    void unterpunktDialog(const std::optional<UnterpunktModel> &vorhanden);
    void melde(const QFuture<void> &zukunft, const QString &erfolg);

    AufgabenSeitenDienste m_dienste;
    QString m_id;
    Vorgabe m_vorgabe;
    QPointer<Router> m_router;
    bool m_formularDa = false;
    QLabel *m_zustand = nullptr;
    QWidget *m_formular = nullptr;
    QLineEdit *m_titel = nullptr;
    QPlainTextEdit *m_beschreibung = nullptr;
    QCheckBox *m_mitFaelligkeit = nullptr;
    QDateTimeEdit *m_faelligkeit = nullptr;
    QComboBox *m_prioritaet = nullptr;
    QComboBox *m_wiederholung = nullptr;
    QCheckBox *m_mitEnde = nullptr;
    QDateEdit *m_ende = nullptr;
    QComboBox *m_projekt = nullptr;
    KundenZuordnungSektion *m_kunde = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_umschalten = nullptr;
    QPushButton *m_loeschen = nullptr;
    QWidget *m_abschnitte = nullptr;
    QVBoxLayout *m_abschnittSpalte = nullptr;
};
