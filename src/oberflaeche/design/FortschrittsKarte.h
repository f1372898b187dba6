#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The card over its dimmed parent while a long run works through its steps: a bar filled to the
// steps done (turning while the count is not known yet), "<Schritt> n / m", the current step's
// name and a way to cancel, which the run honours after the step under way.
class FortschrittsKarte final : public QWidget
{
    Q_OBJECT

public:
    struct Texte
    {
        QString titel; // "Beleuchtung wird berechnet …"
        QString schritt; // "Raum" in "Raum n / m"
        QString abbrechend; // shown once cancelled, until the run ends
    };

    FortschrittsKarte(const Texte &texte, QWidget *parent);

    void setzeFortschritt(int fertig, int gesamt, const QString &name);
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
    QString m_schritt;
};
