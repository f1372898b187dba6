#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A titled, tinted section box of a form: heading row with symbol, title and an optional
// action, a divider, then the content in a box tinted with the section colour.
class FormularSektion final : public QWidget
{
public:
    FormularSektion(const QString &titel,
                    const QIcon &icon,
                    QRgb farbe,
                    const QList<QWidget *> &kinder,
                    QWidget *aktion = nullptr,
                    QWidget *parent = nullptr);

    void fuegeHinzu(QWidget *kind);

protected:
    void changeEvent(QEvent *ereignis) override;

private:
    // The title in the section colour; on a light page a darker shade of it, which stays
    // readable there.
    void faerbeTitel();

    QRgb m_farbe;
    QLabel *m_titel;
    QVBoxLayout *m_inhalt;
};
