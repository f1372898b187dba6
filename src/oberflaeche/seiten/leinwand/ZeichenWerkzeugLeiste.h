#pragma once

#include "provider/zeichnen/WerkzeugLeistenModell.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QToolButton;
class QVBoxLayout;
class ZeichenZustandNotifier;

// The vertical toolbar at the canvas's left edge. It renders the toolbar model of the drawing
// state: when what the buttons show changed it restyles them in place, and builds them anew only
// when which buttons there are or their order changed; a press runs the action of the model in
// force at that moment. Flyouts open beside their button and close with it.
class ZeichenWerkzeugLeiste final : public QWidget
{
    Q_OBJECT

public:
    using DachAbfrage = std::function<werkzeugleiste::DachInfo()>;

    ZeichenWerkzeugLeiste(ZeichenZustandNotifier &notifier,
                          DachAbfrage dach,
                          werkzeugleiste::LeistenHost host,
                          QWidget *parent);

    // The placement flyout after a luminaire was chosen, beside the button of its tool.
    void zeigePlatzierenFlyout(ZeichenWerkzeug werkzeug,
                               const QString &leuchtenId,
                               bool istLichtbandeinsatz);
    [[nodiscard]] QToolButton *knopf(const QString &name) const;
    // The open flyout, or none.
    [[nodiscard]] QFrame *flyout() const;
    void aktualisieren();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void aufbauen();
    QToolButton *baueKnopf(const werkzeugleiste::TasteModell &t, QWidget *eltern);
    static void zeigeTaste(QToolButton *knopf, const werkzeugleiste::TasteModell &t);
    void druecke(const QString &name);
    void zeigeFlyout(QToolButton *knopf,
                     QRgb farbe,
                     const QList<werkzeugleiste::FlyoutEintrag> &eintraege,
                     int breite);
    [[nodiscard]] const werkzeugleiste::TasteModell *taste(const QString &name) const;
    [[nodiscard]] QString signatur() const;
    [[nodiscard]] QString aufbauSignatur() const;

    QPointer<ZeichenZustandNotifier> m_n;
    DachAbfrage m_dach;
    werkzeugleiste::LeistenHost m_host;
    werkzeugleiste::LeistenModell m_modell;
    QString m_signatur;
    QString m_aufbauSignatur;
    bool m_hoeheBekannt = false;
    QWidget *m_inhalt = nullptr;
    QPointer<QFrame> m_flyout;
    QPointer<QToolButton> m_flyoutKnopf;
    // told when a tap on the plan only closed the flyout, so that tap seems to do nothing
    QString m_flyoutSchliessHinweis;
};
