#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class QHBoxLayout;
class QMenu;
class QPushButton;

namespace design {

// A row of action buttons that makes do with the width it is given: first every button shows
// its label, then those with a symbol show only the symbol (the label moves to the tooltip),
// and what still does not fit goes, from the end, into a "Mehr" menu. So the row never asks
// for more than the menu button, and every action stays reachable. A row without the menu
// stops at the symbols; other parts between the buttons (a chevron) keep their size.
// A chain of levels folds its middle instead: all buttons but the first and the last go into
// the menu at once, which then stands between those two. A button with a menu of its own is
// that menu in the "Mehr" menu.
class AktionsReihe : public QWidget
{
    Q_OBJECT

public:
    enum class Faltung { vomEnde, mitte };

    // `mehrName` names the menu button, for tests and style sheets; empty: no menu.
    explicit AktionsReihe(const QString &mehrName,
                          QWidget *eltern = nullptr,
                          Faltung faltung = Faltung::vomEnde);

    // Appends a button or another part; the row takes it over.
    void fuegeHinzu(QWidget *teil);
    // Takes every part out; they are deleted later, as a menu of one may still be running.
    void leeren();
    // The gap between parts; `abstaende::normal` unless told.
    void setzeAbstand(int abstand);
    // The colour of the menu button's symbol; the theme's secondary text unless told (a row on
    // the app bar takes the bar's).
    void setzeMehrFarbe(const QColor &farbe);

    // 0: all labels; 1: symbols only; 1 + n: the last n buttons in the menu (folding the middle:
    // 2, the middle ones).
    [[nodiscard]] int stufe() const { return m_stufe; }
    [[nodiscard]] int stufen() const;
    // The width the row needs at a stage.
    [[nodiscard]] int breiteFuer(int stufe) const;
    [[nodiscard]] QPushButton *mehrKnopf() const { return m_mehr; }
    [[nodiscard]] QMenu *mehrMenue() const { return m_menue; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void stufeGeaendert(int stufe);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    struct Eintrag
    {
        QWidget *teil;
        // null for a part that is no button
        QPushButton *knopf;
        QString text;
        QString tooltip;
        int voll = 0;
        int symbol = 0;
    };
    void messen();
    void anwenden(int stufe);
    void menueFuellen();
    // whether part `i` is in the menu (a button) or hidden with it (another part) at `stufe`
    [[nodiscard]] bool gefaltet(int i, int stufe) const;
    // the first and last part that is a button; -1 without
    [[nodiscard]] std::pair<int, int> randKnoepfe() const;

    QHBoxLayout *m_reihe;
    QPushButton *m_mehr = nullptr;
    QMenu *m_menue = nullptr;
    QList<Eintrag> m_knoepfe;
    Faltung m_faltung;
    int m_mehrBreite = 0;
    QColor m_mehrFarbe;
    int m_stufe = 0;
    bool m_beimMessen = false;
};

} // namespace design
