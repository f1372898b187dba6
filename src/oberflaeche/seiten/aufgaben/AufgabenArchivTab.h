#pragma once

#include "logik/aufgaben/AufgabenEreignisse.h"

#include <QList>
#include <QWidget>

class AufgabenStore;
class QLineEdit;
class QVBoxLayout;

// The history of the user's tasks, by day and newest first, narrowed by the task title. It
// reads the history again whenever the tasks change or the account does, so what the user
// just did is there and another account's history never is.
class AufgabenArchivTab final : public QWidget
{
public:
    AufgabenArchivTab(AufgabenStore &aufgaben, QWidget *parent);

    void setzeSuchbegriff(const QString &begriff);
    // The events as shown before the search narrows them: what the export writes.
    [[nodiscard]] const QList<AufgabenEreignis> &ereignisse() const { return m_ereignisse; }
    void neuLaden();

private:
    void zeichne();

    AufgabenStore &m_aufgaben;
    QList<AufgabenEreignis> m_ereignisse;
    QLineEdit *m_suche = nullptr;
    QWidget *m_flaeche = nullptr;
    QVBoxLayout *m_tage = nullptr;
    // rows shown; a long history grows by a page at a time instead of building every row
    int m_grenze = 0;
};
