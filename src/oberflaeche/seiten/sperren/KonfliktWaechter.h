#pragma once

#include "oberflaeche/seiten/sperren/KonfliktDialog.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KollaborationsBereich;
class KollaborationsNotifier;

// Around an open project's page: opens the project for working together (presence, live stream;
// both go on after the page closes), and opens "Schreibkonflikt" when a conflict appears. Reports
// that come while the dialog is open replace the conflict but open no second dialog; the answer
// settles the conflict.
class KonfliktWaechter final : public QWidget
{
public:
    KonfliktWaechter(KollaborationsBereich &bereich,
                     const QString &projektId,
                     QWidget *inhalt,
                     QWidget *parent = nullptr);
    ~KonfliktWaechter() override;

    [[nodiscard]] KonfliktDialog *offenerDialog() const { return m_dialog; }

private:
    void zustandGeaendert();
    void dialogOeffnen();

    KollaborationsBereich &m_bereich;
    QString m_projektId;
    QPointer<KollaborationsNotifier> m_kollaboration;
    QPointer<KonfliktDialog> m_dialog;
    bool m_hatteKonflikt = false;
};
