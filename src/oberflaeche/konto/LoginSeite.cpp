#include "oberflaeche/konto/LoginSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int logoGroesse = 80;
constexpr int logoRundung = 16;
constexpr int loginBreite = 400;
constexpr int feldSymbolGroesse = 20;

// The logo from the assets, or the light-bulb box in its place.
QLabel *logo(QWidget *eltern)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(u"loginLogo"_s);
    l->setFixedSize(logoGroesse, logoGroesse);
    QPixmap bild(logoGroesse, logoGroesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rund;
    rund.addRoundedRect(QRectF(0, 0, logoGroesse, logoGroesse), logoRundung, logoRundung);
    const QPixmap asset(u":/assets/logo.png"_s);
    if (!asset.isNull()) {
        p.setClipPath(rund);
        p.drawPixmap(0,
                     0,
                     asset.scaled(logoGroesse,
                                  logoGroesse,
                                  Qt::KeepAspectRatioByExpanding,
                                  Qt::SmoothTransformation));
    } else {
        QColor grund = QColor::fromRgba(farbe::primaer);
        grund.setAlphaF(0.2);
        p.fillPath(rund, grund);
        p.drawPixmap(
            logoGroesse / 4,
            logoGroesse / 4,
            symbol::bild(u"lightbulb_outline"_s, QColor::fromRgba(farbe::akzent), logoGroesse / 2));
    }
    p.end();
    l->setPixmap(bild);
    return l;
}

QIcon feldSymbol(const QString &name)
{
    return symbol::icon(name, QColor::fromRgba(farbe::akzent), feldSymbolGroesse);
}

QVBoxLayout *engeSpalte(QWidget *w)
{
    auto *spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    return spalte;
}

} // namespace

LoginSeite::LoginSeite(KontoBereich &kontoBereich, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_router(router)
{
    setObjectName(u"loginSeite"_s);
    auto *spalte = design::zentrierteSpalte(this, loginBreite, {32, 24, 32, 24});
    auto *inhalt = engeSpalte(spalte);
    inhalt->addWidget(baueKopf());
    inhalt->addSpacing(28);
    m_ansichten = new QStackedWidget(spalte);
    m_ansichten->setObjectName(u"loginAnsichten"_s);
    m_ansichten->addWidget(baueErsteAnsicht());
    m_ansichten->addWidget(baueFormular());
    inhalt->addWidget(m_ansichten);
    verbinde();
    zeigeZustand();
}

QWidget *LoginSeite::baueKopf()
{
    auto *kopf = new QWidget;
    auto *spalte = engeSpalte(kopf);
    spalte->addWidget(logo(kopf), 0, Qt::AlignHCenter);
    spalte->addSpacing(16);
    auto *name = design::text(u"Quorvane"_s, TextStil::titel, kopf);
    name->setAlignment(Qt::AlignHCenter);
    spalte->addWidget(name);
    spalte->addSpacing(4);
    auto *zweck = design::text(u"Professionelle Lichtplanung"_s, TextStil::hinweis, kopf);
    zweck->setAlignment(Qt::AlignHCenter);
    spalte->addWidget(zweck);
    return kopf;
}

QWidget *LoginSeite::baueErsteAnsicht()
{
    auto *erste = new QWidget;
    auto *spalte = engeSpalte(erste);
    spalte->addWidget(design::text(u"Mit Konto anmelden"_s, TextStil::abschnitt, erste));
    spalte->addSpacing(16);
    m_mitEmail = design::konturKnopf(u"Mit E-Mail anmelden"_s, erste, u"mail_outline"_s);
    m_mitEmail->setObjectName(u"loginMitEmail"_s);
    spalte->addWidget(m_mitEmail);
    spalte->addSpacing(10);
    m_fehlerErsteAnsicht = new FehlerBox(erste);
    spalte->addWidget(m_fehlerErsteAnsicht);
    spalte->addStretch();
    return erste;
}

FormularTextfeld *LoginSeite::bauePasswortFeld(QWidget *eltern)
{
    auto *feld = new FormularTextfeld({u"Passwort"_s,
                                       {},
                                       false,
                                       FormularTextfeld::Tastatur::text,
                                       feldSymbol(u"lock_outline"_s),
                                       [this](const QString &t) -> std::optional<QString> {
                                           if (t.isEmpty())
                                               return u"Bitte Passwort eingeben"_s;
                                           if (m_registrierung && t.size() < 6)
                                               return u"Mindestens 6 Zeichen"_s;
                                           return std::nullopt;
                                       },
                                       {}},
                                      eltern);
    feld->setObjectName(u"loginPasswort"_s);
    feld->eingabe()->setEchoMode(QLineEdit::Password);
    passwortAuge(feld->eingabe())->setObjectName(u"loginPasswortSichtbar"_s);
    return feld;
}

QWidget *LoginSeite::baueFormular()
{
    auto *formular = new QWidget;
    formular->setObjectName(u"loginFormular"_s);
    auto *f = engeSpalte(formular);
    m_zurueck = design::textKnopf(u"Zurück"_s, formular, design::TextKnopfArt::leise);
    m_zurueck->setObjectName(u"loginZurueck"_s);
    m_zurueck->setIcon(symbol::icon(
        u"arrow_back"_s, AppDesign::tonFarbe(Ton::neutral, AppDesign::istDunkel(formular)), 16));
    f->addWidget(m_zurueck, 0, Qt::AlignLeft);
    f->addSpacing(8);
    m_ueberschrift = design::text(u"Mit E-Mail anmelden"_s, TextStil::abschnitt, formular);
    m_ueberschrift->setObjectName(u"loginUeberschrift"_s);
    f->addWidget(m_ueberschrift);
    f->addSpacing(16);
    m_email = new FormularTextfeld({u"E-Mail-Adresse"_s,
                                    {},
                                    false,
                                    FormularTextfeld::Tastatur::email,
                                    feldSymbol(u"mail_outline"_s),
                                    [](const QString &t) -> std::optional<QString> {
                                        if (t.trimmed().isEmpty())
                                            return u"Bitte E-Mail eingeben"_s;
                                        if (!t.contains(u'@'))
                                            return u"Keine gültige E-Mail"_s;
                                        return std::nullopt;
                                    },
                                    {}},
                                   formular);
    m_email->setObjectName(u"loginEmail"_s);
    f->addWidget(m_email);
    f->addSpacing(12);
    m_passwort = bauePasswortFeld(formular);
    f->addWidget(m_passwort);
    f->addSpacing(8);
    m_fehlerFormular = new FehlerBox(formular);
    f->addWidget(m_fehlerFormular);
    f->addSpacing(16);
    m_absenden = design::primaerKnopf(u"Anmelden"_s, formular, {}, Ton::warnung);
    m_absenden->setObjectName(u"loginAbsenden"_s);
    f->addWidget(m_absenden);
    f->addSpacing(8);
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(0);
    zeile->addStretch();
    m_frage = design::text(u"Noch kein Konto?"_s, TextStil::hinweis, formular);
    m_frage->setWordWrap(false);
    zeile->addWidget(m_frage);
    m_umschalten = design::textKnopf(u"Registrieren"_s, formular);
    m_umschalten->setObjectName(u"loginModusWechseln"_s);
    zeile->addWidget(m_umschalten);
    zeile->addStretch();
    f->addLayout(zeile);
    m_vergessen = design::textKnopf(
        u"Passwort vergessen?"_s, formular, design::TextKnopfArt::leise, TextStil::klein);
    m_vergessen->setObjectName(u"loginPasswortVergessen"_s);
    f->addWidget(m_vergessen, 0, Qt::AlignHCenter);
    f->addStretch();
    return formular;
}

void LoginSeite::verbinde()
{
    auto &auth = m_konto.auth();
    connect(m_mitEmail, &QPushButton::clicked, this, [this] {
        m_ansichten->setCurrentIndex(1);
        m_email->eingabe()->setFocus();
    });
    connect(m_zurueck, &QPushButton::clicked, this, [this, &auth] {
        m_ansichten->setCurrentIndex(0);
        auth.fehlerZuruecksetzen();
    });
    connect(m_umschalten, &QPushButton::clicked, this, [this, &auth] {
        setzeRegistrierung(!m_registrierung);
        auth.fehlerZuruecksetzen();
    });
    connect(m_absenden, &QPushButton::clicked, this, &LoginSeite::absenden);
    connect(m_passwort->eingabe(), &QLineEdit::returnPressed, this, &LoginSeite::absenden);
    connect(m_vergessen, &QPushButton::clicked, this, &LoginSeite::passwortZuruecksetzen);
    connect(&auth, &AuthNotifier::zustandGeaendert, this, &LoginSeite::zeigeZustand);
}

void LoginSeite::setzeRegistrierung(bool an)
{
    m_registrierung = an;
    m_ueberschrift->setText(an ? u"Neues Konto erstellen"_s : u"Mit E-Mail anmelden"_s);
    m_frage->setText(an ? u"Bereits ein Konto?"_s : u"Noch kein Konto?"_s);
    m_umschalten->setText(an ? u"Anmelden"_s : u"Registrieren"_s);
    m_vergessen->setVisible(!an);
    zeigeZustand();
}

void LoginSeite::zeigeZustand()
{
    const AuthAktionZustand &z = m_konto.auth().zustand();
    const bool beschaeftigt = z.laedt || m_abschliessen;
    m_mitEmail->setEnabled(!beschaeftigt);
    m_absenden->setEnabled(!beschaeftigt);
    m_absenden->setText(beschaeftigt ? u"…"_s
                                     : (m_registrierung ? u"Konto erstellen"_s : u"Anmelden"_s));
    const QString fehler = z.fehler.value_or(QString());
    m_fehlerErsteAnsicht->zeige(fehler);
    m_fehlerFormular->zeige(fehler);
}

void LoginSeite::absenden()
{
    if (!m_absenden->isEnabled() || !FormularTextfeld::pruefeAlle(m_ansichten->widget(1)))
        return;
    auto &auth = m_konto.auth();
    auth.fehlerZuruecksetzen();
    const QString email = m_email->text();
    const QString passwort = m_passwort->text();
    QFuture<bool> ergebnis =
        m_registrierung ? auth.registrieren(email, passwort) : auth.anmelden(email, passwort);
    // Continuations are bound to the long-lived context, never to the page: a page that goes
    // away must not cancel the account action it started.
    QPointer<LoginSeite> seite(this);
    fortsetzung::wennFertig(ergebnis, &m_konto, [seite](bool ok) {
        if (ok && seite)
            seite->anmeldungAbschliessen();
    });
}

void LoginSeite::anmeldungAbschliessen()
{
    m_abschliessen = true;
    zeigeZustand();
    QPointer<LoginSeite> seite(this);
    m_konto.nutzerprofil().laden([seite] {
        if (!seite)
            return;
        seite->m_abschliessen = false;
        seite->zeigeZustand();
        if (seite->m_router)
            seite->m_router->gehe(u"/"_s);
    });
}

void LoginSeite::passwortZuruecksetzen()
{
    const QString email = m_email->text().trimmed();
    if (email.isEmpty()) {
        Hinweisleiste::zeigeIn(this, u"Bitte E-Mail-Adresse eingeben."_s, Hinweisleiste::Art::info);
        return;
    }
    QPointer<LoginSeite> seite(this);
    fortsetzung::wennFertig(
        m_konto.auth().passwortZuruecksetzen(email), &m_konto, [seite](bool ok) {
            if (!seite)
                return;
            if (ok)
                Hinweisleiste::zeigeIn(
                    seite, u"Passwort-Reset E-Mail gesendet."_s, Hinweisleiste::Art::info);
            else
                Hinweisleiste::zeigeIn(
                    seite,
                    seite->m_konto.auth().zustand().fehler.value_or(u"Fehler beim Senden."_s),
                    Hinweisleiste::Art::fehler);
        });
}
