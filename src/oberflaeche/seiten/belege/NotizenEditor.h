#pragma once

#include "models/belege/BelegNotiz.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The notes of a document header or line, each with the audience tags that say on which papers
// it is printed. Every change hands the whole new list on; the editor keeps no list of its own
// beyond what it shows.
class NotizenEditor final : public QWidget
{
    Q_OBJECT

public:
    NotizenEditor(QString titel, BelegNotizTags standardTags, QWidget *parent = nullptr);

    void setzeNotizen(const QList<BelegNotiz> &notizen);
    [[nodiscard]] const QList<BelegNotiz> &notizen() const { return m_notizen; }
    [[nodiscard]] bool aufgeklappt() const { return m_aufgeklappt; }

signals:
    void geaendert(const QList<BelegNotiz> &notizen);

private:
    void baueZeilen();
    void zeigeKopf();
    void melde();

    QString m_titel;
    BelegNotizTags m_standardTags;
    QList<BelegNotiz> m_notizen;
    bool m_aufgeklappt = false;
    QLabel *m_kopf = nullptr;
    QToolButton *m_klappe = nullptr;
    QVBoxLayout *m_zeilen = nullptr;
};

namespace notizeneditor {

// The hint of a note's text field: what its first tag in print order stands for.
[[nodiscard]] QString hinweis(const BelegNotizTags &tags);
// "Angebot, Rechnung", or "Keine Tags"
[[nodiscard]] QString tagText(const BelegNotizTags &tags);

} // namespace notizeneditor
