#pragma once

#include "oberflaeche/seiten/leinwand/OverlayInhalte.h"

#include <QImage>
#include <QWidget>

#include <utility>

class QAbstractButton;
class QVBoxLayout;

// A small view floating over the canvas: symbol and text lines in a rounded, translucent box.
// It rebuilds its lines only when what it shows changed, so the canvas may hand it the same
// contents on every change of the drawing state.
class LeinwandPlakette : public QWidget
{
    Q_OBJECT

public:
    explicit LeinwandPlakette(const QString &name, QWidget *parent);

    void zeige(const PlakettenInhalt &inhalt);
    [[nodiscard]] const PlakettenInhalt &inhalt() const { return m_inhalt; }
    // The lines' texts in order, the action's last; for tests and accessibility.
    [[nodiscard]] QStringList texte() const;
    // None without an action.
    [[nodiscard]] QAbstractButton *aktionsKnopf() const { return m_aktion; }
    // Where a line is wider than the room the box has, it breaks between words instead of
    // being cut; the box is then sized with `heightForWidth`.
    void setzeUmbruch(bool umbrechen);

signals:
    void aktionGeklickt();

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    PlakettenInhalt m_inhalt;
    QVBoxLayout *m_spalte;
    QAbstractButton *m_aktion = nullptr;
    bool m_leer = true;
    bool m_umbruch = false;
    // the box as last drawn, with the colours and radius it was drawn in
    QImage m_kasten;
    std::pair<QRgb, QRgb> m_kastenFarben;
    int m_kastenRadius = -1;
};
