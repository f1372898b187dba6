#pragma once

#include "logik/beleuchtung/LeuchtenAnordnung.h"

#include <QFrame>
#include <QRgb>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QEvent;
class QLabel;

// The one-line strip that tells quick planning from detailed planning.
class PlanungModusBanner : public QFrame
{
public:
    static constexpr QRgb schnellFarbe = 0xFFF39C12;
    static constexpr QRgb detailFarbe = 0xFF00838F;

    PlanungModusBanner(const QString &text,
                       QRgb farbe,
                       const QString &symbolName,
                       QWidget *parent = nullptr);
    // Quick planning: orange with a lightning.
    static PlanungModusBanner *schnell(const QString &text, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *ereignis) override;

private:
    void faerben();

    QRgb m_farbe;
    QString m_symbolName;
    QLabel *m_symbol = nullptr;
    QLabel *m_text = nullptr;
};

// The three-way choice of the automatic layout: grid, one row, circle.
class AnordnungWahl : public QWidget
{
public:
    AnordnungWahl(beleuchtung::AnordnungsTyp wert,
                  std::function<void(beleuchtung::AnordnungsTyp)> geaendert,
                  QWidget *parent = nullptr);

    [[nodiscard]] beleuchtung::AnordnungsTyp wert() const;

private:
    QButtonGroup *m_gruppe;
};
