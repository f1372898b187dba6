#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The one application-wide area for short notices at the bottom of the window.
class Hinweisleiste final : public QFrame
{
public:
    // `warnung`: done, but with something the user should look at, or an instruction to follow
    enum class Art { info, erfolg, fehler, warnung };
    static constexpr int standardDauerMs = 4000;

    explicit Hinweisleiste(QWidget *fenster);

    // `dauerMs` 0: the notice stays until it is replaced or its action is pressed
    void zeige(const QString &text, Art art, int dauerMs = standardDauerMs);
    // With one action button (e.g. "Rückgängig"); pressing it runs `aktion` and closes.
    void zeigeMitAktion(const QString &text,
                        Art art,
                        const QString &aktionText,
                        std::function<void()> aktion,
                        int dauerMs = standardDauerMs);
    [[nodiscard]] QString text() const;

    // Shows a notice in the window of `ausloeser`; dropped when that window has no notice area.
    static void
    zeigeIn(const QWidget *ausloeser, const QString &text, Art art, int dauerMs = standardDauerMs);
    // Runs `schritt`; what it throws is shown as an error in the window of `ausloeser`.
    static void versuche(const QWidget *ausloeser, const std::function<void()> &schritt);
    static void zeigeMitAktionIn(const QWidget *ausloeser,
                                 const QString &text,
                                 Art art,
                                 const QString &aktionText,
                                 std::function<void()> aktion,
                                 int dauerMs = standardDauerMs);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void platziere();

    QLabel *m_text;
    QPushButton *m_aktion;
    std::function<void()> m_aktionAufruf;
    QTimer *m_timer;
};
