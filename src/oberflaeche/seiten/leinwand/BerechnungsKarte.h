#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The card over the dimmed canvas while all rooms are calculated: a bar filled to the rooms done
// (turning while the count is not known yet), "Raum n / m", the room's name and a way to cancel.
class BerechnungsKarte final : public QWidget
{
    Q_OBJECT

public:
    explicit BerechnungsKarte(QWidget *parent = nullptr);

    void setzeFortschritt(int fertig, int gesamt, const QString &raum);
    // Lays itself over the whole of its parent and shows.
    void zeige();

signals:
    void abbrechen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;

private:
    QProgressBar *m_balken;
    QLabel *m_zaehler;
    QLabel *m_raum;
    QPushButton *m_abbrechen;
};
