#pragma once

#include <QDialog>
#include <QSet>

class QVBoxLayout;
class QLabel;
class StartNachbarn;

// The invitations to shared projects and customers that wait for an answer.
class EinladungenDialog final : public QDialog
{
public:
    EinladungenDialog(StartNachbarn &nachbarn, QWidget *parent);

private:
    void zeige();

    StartNachbarn &m_nachbarn;
    // answered here: hidden at once, before the pending list is read again
    QSet<QString> m_beantwortet;
    QLabel *m_titel;
    QVBoxLayout *m_liste;
};
