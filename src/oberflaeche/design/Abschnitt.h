#pragma once

#include <QWidget>

class QVBoxLayout;

// A titled group of a page: a section heading over a column of parts.
class Abschnitt final : public QWidget
{
public:
    explicit Abschnitt(const QString &titel, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *spalte() const { return m_spalte; }
    void fuegeHinzu(QWidget *teil);

private:
    QVBoxLayout *m_spalte;
};
