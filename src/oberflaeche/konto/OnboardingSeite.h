#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class AppKontext;
class Audiorekorder;
class FormularTextfeld;
class QFrame;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Router;
class Wecker;

// The two-step welcome before the first start: company, name and job title into the profile,
// then the offer of a voice reference recording.
class OnboardingSeite final : public QWidget
{
public:
    OnboardingSeite(AppKontext &kontext, Router *router, QWidget *parent = nullptr);
    ~OnboardingSeite() override;

    [[nodiscard]] int schritt() const;

protected:
    void keyPressEvent(class QKeyEvent *ereignis) override;

private:
    QLayout *baueKopf();
    QWidget *baueSchritt1();
    QWidget *baueSchritt2();
    QWidget *baueVorteile(QWidget *eltern);
    QWidget *baueAufnahmeLaeuft(QWidget *eltern);
    QWidget *baueAufnahmeGespeichert(QWidget *eltern);
    void verbinde();
    void zeigeSchritt(int schritt);
    void weiterZuSchritt2();
    void abschliessen();
    void snippetAufnehmen();
    void snippetStoppen();
    void sekundeVergangen();
    void aufnahmeGestoppt(const std::optional<QString> &pfad);
    // A reference recording is present: a path is held and its file exists.
    [[nodiscard]] bool aufnahmeVorhanden() const;
    void zeigeAufnahme();

    AppKontext &m_kontext;
    Router *m_router;
    QStackedWidget *m_schritte;
    QFrame *m_punkt1;
    QFrame *m_punkt2;
    FormularTextfeld *m_firma;
    FormularTextfeld *m_name;
    FormularTextfeld *m_titel;
    QPushButton *m_weiter;
    QPushButton *m_aufnehmen;
    QFrame *m_laeuft;
    QLabel *m_laeuftText;
    QProgressBar *m_fortschritt;
    QFrame *m_gespeichert;
    QPushButton *m_stopp;
    QPushButton *m_erneut;
    QPushButton *m_abschliessen;
    QLabel *m_spaeter;

    std::unique_ptr<Audiorekorder> m_rekorder;
    std::unique_ptr<Wecker> m_sekundenTakt;
    std::optional<QString> m_aufnahmePfad;
    bool m_aufnahmeLaeuft = false;
    // The recorder has been told to stop and has not answered yet.
    bool m_stoppt = false;
    int m_sekunden = 0;
};
