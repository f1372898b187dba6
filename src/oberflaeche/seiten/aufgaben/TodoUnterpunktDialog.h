#pragma once

#include "models/aufgaben/AufgabeModel.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Audiorekorder;
class DateiWahl;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class Uhr;

// One sub-item to add or change: title, remark, due day, reminder note and its photos and
// voice memos. It stores nothing: "Speichern" hands the sub-item and the files newly captured
// here to the caller, which stores the one and uploads the others.
class TodoUnterpunktDialog final : public QDialog
{
public:
    struct Dienste
    {
        std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder;
        Uhr *uhr = nullptr;
        // the user's documents folder, below which the attachments lie
        QString dokumente;
        // picking a photo; none: the dialog offers none
        std::shared_ptr<DateiWahl> dateiWahl;
    };
    // what "Speichern" gives: the sub-item with the attachments it kept, and the new ones with
    // their local files, in the order they were captured
    struct Ergebnis
    {
        UnterpunktModel unterpunkt;
        QList<AufgabenAnhangModel> neueAnhaenge;
    };

    // `vorhanden` is the sub-item to change, none for a new one at `position` of the task.
    static void oeffne(QWidget *seite,
                       const Dienste &dienste,
                       const std::optional<UnterpunktModel> &vorhanden,
                       const QString &aufgabeId,
                       int position,
                       std::function<void(const Ergebnis &)> gespeichert);

private:
    TodoUnterpunktDialog(const Dienste &dienste,
                         const std::optional<UnterpunktModel> &vorhanden,
                         const QString &aufgabeId,
                         int position,
                         QWidget *parent);
    void zeigeAnhaenge();
    void fotoWaehlen();
    void sprachmemoAufnehmen();
    [[nodiscard]] std::optional<Ergebnis> ergebnis() const;

    Dienste m_dienste;
    std::optional<UnterpunktModel> m_vorhanden;
    QString m_aufgabeId;
    int m_position = 0;
    QList<AufgabenAnhangModel> m_behalten;
    QList<AufgabenAnhangModel> m_neu;
    QLineEdit *m_titel = nullptr;
    QPlainTextEdit *m_bemerkung = nullptr;
    QCheckBox *m_mitFaelligkeit = nullptr;
    QDateEdit *m_faelligkeit = nullptr;
    QLineEdit *m_erinnerung = nullptr;
    QLabel *m_anhangKopf = nullptr;
    QVBoxLayout *m_anhangSpalte = nullptr;
    std::function<void(const Ergebnis &)> m_gespeichert;
};
