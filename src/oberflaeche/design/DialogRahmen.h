#pragma once

#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <optional>

class FehlerBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The frame every form dialog shares: title, an error box, the body, and "Abbrechen" beside
// the primary button. The dialog checks its input in `pruefen`; only when that passes does it
// close with accept, so a dialog never closes over an error it showed.
class DialogRahmen : public QDialog
{
public:
    struct Optionen
    {
        QString titel;
        QString primaer = QStringLiteral("Speichern");
        int breite = 420;
    };

    explicit DialogRahmen(const Optionen &optionen, QWidget *parent = nullptr);
    ~DialogRahmen() override;
    DialogRahmen(const DialogRahmen &) = delete;
    DialogRahmen &operator=(const DialogRahmen &) = delete;

    // where the dialog's own content goes
    [[nodiscard]] QVBoxLayout *koerper() const { return m_koerper; }
    [[nodiscard]] QPushButton *primaerKnopf() const { return m_primaer; }
    void zeigeFehler(const QString &text);
    // a control at the end of the title row (a delete button of an edit dialog)
    void fuegeKopfHinzu(QWidget *teil);

protected:
    // The error text that keeps the dialog open, or nothing to close it with accept.
    virtual std::optional<QString> pruefen() { return std::nullopt; }
    void showEvent(QShowEvent *ereignis) override;
    // After content was shown or hidden: the window takes the height its layout needs.
    // QWidget::adjustSize caps a window at two thirds of the screen and the layout then
    // squeezes the rows below their controls.
    void hoeheAnpassen();

private:
    void bestaetige();
    // Grows the window to what its wrapped texts need at its width; never shrinks it.
    void passeHoeheAn();
    // 0 for a dialog inside another window
    [[nodiscard]] int noetigeHoehe();
    // takes that height and stays on the screen
    void wirdHoch(int hoehe);

    QHBoxLayout *m_kopf;
    QVBoxLayout *m_koerper;
    FehlerBox *m_fehler;
    QPushButton *m_primaer;
    QPointer<QWidget> m_letztesFeld;
    QMetaObject::Connection m_fokusVerfolgung;
};
