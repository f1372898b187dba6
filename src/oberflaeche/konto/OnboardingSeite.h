#pragma once

#include <QWidget>

class AppKontext;
class FormularTextfeld;
class QPushButton;
class QStackedWidget;
class QFrame;
class Router;

// The two-step welcome before the first start: company, name and job title into the profile,
// then the offer of a voice reference recording.
class OnboardingSeite final : public QWidget
{
public:
    OnboardingSeite(AppKontext &kontext, Router *router, QWidget *parent = nullptr);

    [[nodiscard]] int schritt() const;

protected:
    void keyPressEvent(class QKeyEvent *ereignis) override;

private:
    void zeigeSchritt(int schritt);
    void weiterZuSchritt2();
    void abschliessen();

    AppKontext &m_kontext;
    Router *m_router;
    QStackedWidget *m_schritte;
    QFrame *m_punkt1;
    QFrame *m_punkt2;
    FormularTextfeld *m_firma;
    FormularTextfeld *m_name;
    FormularTextfeld *m_titel;
    QPushButton *m_weiter;
};
