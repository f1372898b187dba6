#include "oberflaeche/konto/LoginSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *text(const QString &t, int punkte, int gewicht, QRgb farbe, QWidget *eltern)
{
    auto *l = new QLabel(t, eltern);
    QFont f = l->font();
    f.setPixelSize(punkte * 4 / 3);
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    l->setFont(f);
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(farbe::css(farbe)));
    return l;
}

// The logo from the assets, or the light-bulb box in its place.
QLabel *logo(QWidget *eltern)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(u"loginLogo"_s);
    l->setFixedSize(80, 80);
    QPixmap bild(80, 80);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rund;
    rund.addRoundedRect(QRectF(0, 0, 80, 80), 16, 16);
    const QPixmap asset(u":/assets/logo.png"_s);
    if (!asset.isNull()) {
        p.setClipPath(rund);
        p.drawPixmap(
            0, 0, asset.scaled(80, 80, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    } else {
        QColor grund = QColor::fromRgba(farbe::primaer);
        grund.setAlphaF(0.2);
        p.fillPath(rund, grund);
        p.drawPixmap(
            20, 20, symbol::bild(u"lightbulb_outline"_s, QColor::fromRgba(farbe::akzent), 40));
    }
    p.end();
    l->setPixmap(bild);
    return l;
}

QPushButton *textKnopf(const QString &t, QRgb farbe, int punkte, QWidget *eltern)
{
    auto *b = new QPushButton(t, eltern);
    b->setProperty("textKnopf", true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        u"QPushButton { color: %1; font-size: %2px; font-weight: 400; padding: 4px 6px; }"_s
            .arg(farbe::css(farbe))
            .arg(punkte * 4 / 3));
    return b;
}

} // namespace

LoginSeite::LoginSeite(KontoBereich &kontoBereich, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_router(router)
{
    setObjectName(u"loginSeite"_s);
    setStyleSheet(u"QWidget#loginSeite { background: %1; }"_s.arg(farbe::css(farbe::seiteDunkel)));

    auto *spalte = design::zentrierteSpalte(this, 400, {32, 24, 32, 24});

    auto *inhalt = new QVBoxLayout(spalte);
    inhalt->setContentsMargins(0, 0, 0, 0);
    inhalt->setSpacing(0);
    inhalt->addWidget(logo(spalte), 0, Qt::AlignHCenter);
    inhalt->addSpacing(16);
    inhalt->addWidget(
        text(u"Quorvane"_s, 22, 700, farbe::textAufDunkel, spalte), 0, Qt::AlignHCenter);
    inhalt->addSpacing(4);
    inhalt->addWidget(
        text(u"Professionelle Lichtplanung"_s, 13, 400, farbe::textSekundaerAufDunkel, spalte),
        0,
        Qt::AlignHCenter);
    inhalt->addSpacing(28);

    m_ansichten = new QStackedWidget(spalte);
    m_ansichten->setObjectName(u"loginAnsichten"_s);
    inhalt->addWidget(m_ansichten);

    // First view.
    auto *erste = new QWidget;
    auto *ersteSpalte = new QVBoxLayout(erste);
    ersteSpalte->setContentsMargins(0, 0, 0, 0);
    ersteSpalte->setSpacing(0);
    ersteSpalte->addWidget(text(u"Mit Konto anmelden"_s, 14, 600, farbe::textAufDunkel, erste));
    ersteSpalte->addSpacing(16);
    m_mitEmail =
        new QPushButton(symbol::icon(u"mail_outline"_s, QColor::fromRgba(farbe::akzent), 20),
                        u"Mit E-Mail anmelden"_s,
                        erste);
    m_mitEmail->setObjectName(u"loginMitEmail"_s);
    m_mitEmail->setProperty("kontur", true);
    m_mitEmail->setMinimumHeight(48);
    m_mitEmail->setCursor(Qt::PointingHandCursor);
    m_mitEmail->setStyleSheet(
        u"QPushButton { border-radius: 12px; border: 1px solid %1; padding: 10px; }"_s.arg(
            farbe::css(farbe::primaer, 0.5)));
    ersteSpalte->addWidget(m_mitEmail);
    ersteSpalte->addSpacing(10);
    m_fehlerErsteAnsicht = konto::fehlerBox(erste);
    ersteSpalte->addWidget(m_fehlerErsteAnsicht);
    ersteSpalte->addStretch();
    m_ansichten->addWidget(erste);

    // E-mail form.
    auto *formular = new QWidget;
    formular->setObjectName(u"loginFormular"_s);
    auto *f = new QVBoxLayout(formular);
    f->setContentsMargins(0, 0, 0, 0);
    f->setSpacing(0);
    auto *zurueck = textKnopf(u"Zurück"_s, farbe::textSekundaerAufDunkel, 13, formular);
    zurueck->setObjectName(u"loginZurueck"_s);
    zurueck->setIcon(
        symbol::icon(u"arrow_back"_s, QColor::fromRgba(farbe::textSekundaerAufDunkel), 16));
    f->addWidget(zurueck, 0, Qt::AlignLeft);
    f->addSpacing(8);
    m_ueberschrift = text(u"Mit E-Mail anmelden"_s, 14, 600, farbe::textAufDunkel, formular);
    m_ueberschrift->setObjectName(u"loginUeberschrift"_s);
    f->addWidget(m_ueberschrift);
    f->addSpacing(16);
    m_email =
        new FormularTextfeld({u"E-Mail-Adresse"_s,
                              {},
                              false,
                              FormularTextfeld::Tastatur::email,
                              symbol::icon(u"mail_outline"_s, QColor::fromRgba(farbe::akzent), 20),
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
    m_passwort =
        new FormularTextfeld({u"Passwort"_s,
                              {},
                              false,
                              FormularTextfeld::Tastatur::text,
                              symbol::icon(u"lock_outline"_s, QColor::fromRgba(farbe::akzent), 20),
                              [this](const QString &t) -> std::optional<QString> {
                                  if (t.isEmpty())
                                      return u"Bitte Passwort eingeben"_s;
                                  if (m_registrierung && t.size() < 6)
                                      return u"Mindestens 6 Zeichen"_s;
                                  return std::nullopt;
                              },
                              {}},
                             formular);
    m_passwort->setObjectName(u"loginPasswort"_s);
    m_passwort->eingabe()->setEchoMode(QLineEdit::Password);
    auto *auge = m_passwort->eingabe()->addAction(
        symbol::icon(u"visibility"_s, QColor::fromRgba(farbe::textSekundaerAufDunkel), 20),
        QLineEdit::TrailingPosition);
    auge->setObjectName(u"loginPasswortSichtbar"_s);
    connect(auge, &QAction::triggered, this, [this, auge] {
        const bool sichtbar = m_passwort->eingabe()->echoMode() == QLineEdit::Normal;
        m_passwort->eingabe()->setEchoMode(sichtbar ? QLineEdit::Password : QLineEdit::Normal);
        auge->setIcon(symbol::icon(sichtbar ? u"visibility"_s : u"visibility_off"_s,
                                   QColor::fromRgba(farbe::textSekundaerAufDunkel),
                                   20));
    });
    f->addWidget(m_passwort);
    f->addSpacing(8);
    m_fehlerFormular = konto::fehlerBox(formular);
    f->addWidget(m_fehlerFormular);
    f->addSpacing(16);
    m_absenden = new QPushButton(u"Anmelden"_s, formular);
    m_absenden->setObjectName(u"loginAbsenden"_s);
    m_absenden->setMinimumHeight(48);
    m_absenden->setCursor(Qt::PointingHandCursor);
    m_absenden->setStyleSheet(
        u"QPushButton { background: %1; border-radius: 12px; font-size: 20px; font-weight: 600; }"
        " QPushButton:disabled { background: %2; }"_s.arg(farbe::css(farbe::warnung),
                                                          farbe::css(farbe::warnung, 0.45)));
    f->addWidget(m_absenden);
    f->addSpacing(8);
    auto *zeile = new QHBoxLayout;
    zeile->setSpacing(0);
    zeile->addStretch();
    m_frage = text(u"Noch kein Konto?"_s, 13, 400, farbe::textSekundaerAufDunkel, formular);
    zeile->addWidget(m_frage);
    m_umschalten = textKnopf(u"Registrieren"_s, farbe::akzent, 13, formular);
    m_umschalten->setObjectName(u"loginModusWechseln"_s);
    zeile->addWidget(m_umschalten);
    zeile->addStretch();
    f->addLayout(zeile);
    m_vergessen = textKnopf(u"Passwort vergessen?"_s, farbe::textSekundaerAufDunkel, 12, formular);
    m_vergessen->setObjectName(u"loginPasswortVergessen"_s);
    f->addWidget(m_vergessen, 0, Qt::AlignHCenter);
    f->addStretch();
    m_ansichten->addWidget(formular);

    auto &auth = m_konto.auth();
    connect(m_mitEmail, &QPushButton::clicked, this, [this] {
        m_ansichten->setCurrentIndex(1);
        m_email->eingabe()->setFocus();
    });
    connect(zurueck, &QPushButton::clicked, this, [this, &auth] {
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
    zeigeZustand();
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
    konto::zeigeFehler(m_fehlerErsteAnsicht, fehler);
    konto::zeigeFehler(m_fehlerFormular, fehler);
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
    ergebnis.then(&m_konto, [seite](bool ok) {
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
    m_konto.auth().passwortZuruecksetzen(email).then(&m_konto, [seite](bool ok) {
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
