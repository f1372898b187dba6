#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include <memory>

class EtagenSperre;
class KollaborationsBereich;
class KollaborationsNotifier;
class QLabel;
class QPushButton;

// The canvas badge of the open floor's lock: grey with "Bearbeiten" while free, green with
// "Freigeben" while the user holds it, red and read-only while someone else does; hidden while
// the lock state is loading or failed. It does not block editing; the canvas asks the lock.
class EtagenSperrPlakette final : public QFrame
{
public:
    EtagenSperrPlakette(KollaborationsBereich &bereich,
                        const QString &projektId,
                        const QString &etageId,
                        QWidget *parent = nullptr);
    ~EtagenSperrPlakette() override;

    [[nodiscard]] EtagenSperre &sperre() const { return *m_sperre; }
    // On a narrow window the badge keeps its symbol and its button's symbol; the texts move to
    // their tooltips.
    void setzeKompakt(bool kompakt);
    [[nodiscard]] bool kompakt() const { return m_kompakt; }

private:
    void aktualisieren();

    std::unique_ptr<EtagenSperre> m_sperre;
    QPointer<KollaborationsNotifier> m_kollaboration;
    QFrame *m_grund;
    QLabel *m_symbol;
    QLabel *m_text;
    QPushButton *m_bearbeiten;
    QPushButton *m_freigeben;
    QLabel *m_nurLesen;
    bool m_kompakt = false;
};
