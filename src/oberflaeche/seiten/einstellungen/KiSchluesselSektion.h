#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class FehlerBox;
class FormularTextfeld;
class Geheimnisspeicher;
class QLabel;
class QPushButton;

// The user's own key of the text service behind "KI-Vorschlag". It goes to the secret store
// only, never to the plain preferences or a log, and is never shown again once stored: the
// section says only whether one is there. `gesetzt` hands a stored or removed (empty) key to
// the running service.
class KiSchluesselSektion final : public QWidget
{
    Q_OBJECT

public:
    KiSchluesselSektion(Geheimnisspeicher &geheimnisse,
                        std::function<void(const QString &)> gesetzt,
                        QWidget *parent = nullptr);

    [[nodiscard]] bool hinterlegt() const { return m_hinterlegt; }

private:
    void speichern();
    void entfernen();
    void zeigeStand(bool hinterlegt);

    Geheimnisspeicher &m_geheimnisse;
    std::function<void(const QString &)> m_gesetzt;
    QLabel *m_stand;
    FormularTextfeld *m_feld;
    QPushButton *m_speichern;
    QPushButton *m_entfernen;
    FehlerBox *m_fehler;
    bool m_hinterlegt = false;
};
