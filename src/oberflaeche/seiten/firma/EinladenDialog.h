#pragma once

#include "models/firma/EinladungModel.h"

#include <QDialog>

class EinladungStore;
class FehlerBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// "Projekt teilen" / "Kunden teilen": invites a colleague by e-mail to one record, for reading or
// with full access; shows the confirmation once the invitation is written, or the failure under
// the address, which stays filled for another try. Below the form, the record's pending
// invitations whose address someone registered only after the invitation wait for the inviter
// to confirm that account ("Bestätigen").
class EinladenDialog final : public QDialog
{
public:
    EinladenDialog(EinladungStore &einladungen,
                   EinladungTyp typ,
                   const QString &ressourceId,
                   const QString &ressourceName,
                   QWidget *parent = nullptr);

private:
    void senden();
    void setzeBeschaeftigt(bool beschaeftigt);
    void zeigeLevel();
    void zeigeZuBestaetigen();
    void bestaetigen(const QString &einladungsId, const QString &uid);

    EinladungStore &m_einladungen;
    EinladungTyp m_typ;
    QString m_ressourceId;
    QString m_ressourceName;
    ZugriffsLevel m_level = ZugriffsLevel::lesen;
    bool m_beschaeftigt = false;
    QStackedWidget *m_ansichten;
    QLineEdit *m_email;
    FehlerBox *m_fehler;
    QPushButton *m_lesen;
    QPushButton *m_voll;
    QPushButton *m_abbrechen;
    QPushButton *m_senden;
    QPushButton *m_schliessen;
    QWidget *m_bestaetigung;
    QVBoxLayout *m_bestaetigungsListe;
};
