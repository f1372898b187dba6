#pragma once

#include "models/arbeitszeit/Mitarbeitergespraech.h"

#include <QFrame>
#include <QString>

class MitarbeitergespraechStore;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// One appraisal talk: a header line that opens and closes the card, and inside the content,
// the follow-up date, the release to the employee and the goals with their status. The card
// stays bound to its talk by id; `zeige` brings the rest up to date but leaves the content
// field alone, so text being written is never replaced. The content is saved, trimmed, when
// the field loses the focus.
class GespraechKarte final : public QFrame
{
public:
    GespraechKarte(MitarbeitergespraechStore &store,
                   const Mitarbeitergespraech &gespraech,
                   QWidget *parent = nullptr);

    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] bool offen() const;
    void zeige(const Mitarbeitergespraech &gespraech);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void schalte();
    void zeigePfeil();
    void zeigeZiele();
    void inhaltSpeichern();
    void speichere(const std::function<void(Mitarbeitergespraech &)> &aenderung);
    void zeigeNeuesZiel();

    MitarbeitergespraechStore &m_store;
    QString m_id;
    QFrame *m_kopf;
    QLabel *m_pfeil;
    QLabel *m_typ;
    QLabel *m_zeile;
    QWidget *m_koerper;
    QPlainTextEdit *m_inhalt;
    QPushButton *m_folge;
    QCheckBox *m_sichtbar;
    QVBoxLayout *m_ziele;
};
