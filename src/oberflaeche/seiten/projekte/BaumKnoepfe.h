#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QStyleOptionToolButton;

// The buttons beside a head line of the building tree (its pills, edit, delete and the
// chevron), drawn by one widget: a large project's tree holds a head line for each of its
// hundred floors, and a tool button each cost every one its own style rules under the
// application's style sheet. Each is drawn by the style as a tool button of its kind draws
// itself, hovered, pressed and focused alike: two hidden buttons of the tree lend their
// style. Tab and Shift+Tab go from button to button, Space presses the focused one; the pointer
// presses a button on release over it, and its tooltip shows where it rests.
class BaumKnoepfe final : public QWidget
{
    Q_OBJECT

public:
    enum class Art {
        // the tree's small outlined pill (text beside its symbol, or the symbol only)
        pill,
        // an icon that shows its frame only under the pointer
        symbol,
    };
    struct Knopf
    {
        // what the button is known by, for lookups and tests
        QString name;
        Art art = Art::symbol;
        QIcon symbol;
        // a pill's text; with `nurSymbol` it shows its symbol only
        QString text;
        bool nurSymbol = false;
        QString tipp;
        std::function<void()> gedrueckt;
    };

    // The two buttons whose style the rows borrow, hidden children of `baum`.
    class Vorlagen
    {
    public:
        explicit Vorlagen(QWidget *baum);
        // set up as `k` shows
        [[nodiscard]] QToolButton *fuer(const Knopf &k) const;
        // the size a button of its kind and text asks, measured once for all rows
        [[nodiscard]] QSize groesse(const Knopf &k) const;

    private:
        mutable QHash<QString, QSize> m_groessen;
        QPointer<QToolButton> m_pill;
        QPointer<QToolButton> m_symbol;
    };

    BaumKnoepfe(const Vorlagen &vorlagen, QWidget *parent = nullptr);

    void fuegeHinzu(Knopf knopf);
    [[nodiscard]] bool hat(const QString &name) const { return index(name) >= 0; }
    // where the button lies in this widget; empty where there is none of that name
    [[nodiscard]] QRect ort(const QString &name) const;
    [[nodiscard]] const QList<Knopf> &knoepfe() const { return m_knoepfe; }
    // the button that has the keyboard, -1 while the row has none
    [[nodiscard]] qsizetype fokus() const { return hasFocus() ? m_fokus : -1; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void keyReleaseEvent(QKeyEvent *ereignis) override;
    void focusInEvent(QFocusEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;
    bool focusNextPrevChild(bool vor) override;

private:
    [[nodiscard]] qsizetype index(const QString &name) const;
    [[nodiscard]] qsizetype unter(const QPoint &punkt) const;
    [[nodiscard]] QRect ort(qsizetype i) const;
    void setzeUnter(qsizetype i);
    // runs the button's action; the row may be gone after it
    void druecke(qsizetype i);

    const Vorlagen &m_vorlagen;
    QList<Knopf> m_knoepfe;
    QList<QSize> m_groessen;
    qsizetype m_unter = -1;
    qsizetype m_gedrueckt = -1;
    qsizetype m_fokus = 0;
};
