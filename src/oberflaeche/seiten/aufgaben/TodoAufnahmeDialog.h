#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Audiorekorder;
class KurzAufnahme;
class QPushButton;
class Uhr;

// A task's voice memo: recorded into the attachment folder while the dialog "Aufnahme läuft"
// shows, until "Stopp". The dialog holds the recorder for this one recording.
class TodoAufnahmeDialog final : public QDialog
{
public:
    struct Dienste
    {
        std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder;
        Uhr &uhr;
        // the user's documents folder, below which the attachments lie
        QString dokumente;
    };

    // Records on `seite`'s behalf; `fertig` gets the new memo's file, or nothing when there is
    // none (refused, not started, stopped without a file). A refusal tells the user why.
    static void aufnehmen(QWidget *seite,
                          const Dienste &dienste,
                          std::function<void(const std::optional<QString> &)> fertig);

    // The folder of the voice memos, created with what it lies in.
    [[nodiscard]] static QString ordner(const QString &dokumente);

    ~TodoAufnahmeDialog() override;

protected:
    // Escape stops the recording as "Stopp" does: a running microphone never stays behind.
    void reject() override;

private:
    TodoAufnahmeDialog(std::unique_ptr<Audiorekorder> rekorder, Uhr &uhr, QWidget *parent);
    void stopp();

    std::unique_ptr<Audiorekorder> m_rekorder;
    std::unique_ptr<KurzAufnahme> m_aufnahme;
    QPushButton *m_stopp = nullptr;
    std::optional<QString> m_ergebnis;
};
