#pragma once

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

// A framed, lightly tinted section of a long form whose body opens and closes from its header
// (symbol, title and an arrow); it starts closed, so a dialog of many fields shows its outline.
class KlappAbschnitt final : public QFrame
{
    Q_OBJECT

public:
    KlappAbschnitt(const QString &titel, const QString &symbolName, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *koerper() const { return m_koerper; }
    [[nodiscard]] QToolButton *kopf() const { return m_kopf; }
    [[nodiscard]] bool offen() const;
    void setzeOffen(bool offen);
    // a small part at the right of the header that stays in view while the body is closed
    void fuegeKopfHinzu(QWidget *teil);

private:
    QToolButton *m_kopf;
    QHBoxLayout *m_kopfZeile;
    QWidget *m_inhalt;
    QVBoxLayout *m_koerper;
};
