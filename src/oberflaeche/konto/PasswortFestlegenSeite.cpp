#include "oberflaeche/konto/PasswortFestlegenSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/konto/KontoSeiten.h"
#include "oberflaeche/router/Router.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString PasswortFestlegenSeite::fehlerText(const QString &code, const QString &meldung)
{
    if (code == u"weak-password"_s)
        return u"Das Passwort ist zu schwach. Bitte ein stärkeres wählen."_s;
    if (code == u"requires-recent-login"_s)
        return u"Aus Sicherheitsgründen bitte abmelden und neu anmelden, dann das Passwort "
               u"setzen."_s;
    if (code == u"no-user"_s)
        return u"Keine Anmeldung aktiv. Bitte neu anmelden."_s;
    return u"Passwort konnte nicht gesetzt werden: "_s + (meldung.isEmpty() ? code : meldung);
}

PasswortFestlegenSeite::PasswortFestlegenSeite(KontoBereich &kontoBereich,
                                               Router *router,
                                               QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_router(router)
{
    setObjectName(u"passwortFestlegenSeite"_s);
    setStyleSheet(u"QWidget#passwortFestlegenSeite { background: %1; }"_s.arg(
        farbe::css(farbe::seiteDunkel)));
    auto *formular = design::zentrierteSpalte(this, 420, {24, 24, 24, 24});

    auto *s = new QVBoxLayout(formular);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(0);
    s->addWidget(symbol::label(u"lock_reset"_s, QColor::fromRgba(farbe::primaer), 56, formular),
                 0,
                 Qt::AlignHCenter);
    s->addSpacing(16);
    auto *titel = new QLabel(u"Passwort festlegen"_s, formular);
    titel->setAlignment(Qt::AlignHCenter);
    titel->setStyleSheet(
        u"font-size: 21px; font-weight: 700; color: %1;"_s.arg(farbe::css(farbe::textAufDunkel)));
    s->addWidget(titel);
    s->addSpacing(8);
    auto *erklaerung = new QLabel(
        u"Sie haben sich mit dem Initial-Passwort aus der Einladungs-E-Mail angemeldet. Bitte "
        u"vergeben Sie jetzt ein eigenes Passwort, um fortzufahren."_s,
        formular);
    erklaerung->setWordWrap(true);
    erklaerung->setAlignment(Qt::AlignHCenter);
    // The size goes through the font, so that the wrapped height is measured with it.
    QFont klein = erklaerung->font();
    klein.setPixelSize(17);
    erklaerung->setFont(klein);
    erklaerung->setStyleSheet(u"color: %1;"_s.arg(farbe::css(farbe::textSekundaerAufDunkel)));
    s->addWidget(erklaerung);
    s->addSpacing(24);

    const QIcon schloss = symbol::icon(u"lock_outline"_s, QColor::fromRgba(farbe::akzent), 20);
    m_neu = new FormularTextfeld({u"Neues Passwort"_s,
                                  {},
                                  false,
                                  FormularTextfeld::Tastatur::text,
                                  schloss,
                                  [](const QString &t) -> std::optional<QString> {
                                      if (t.size() < 8)
                                          return u"Mindestens 8 Zeichen"_s;
                                      return std::nullopt;
                                  },
                                  {}},
                                 formular);
    m_neu->setObjectName(u"passwortNeu"_s);
    m_neu->eingabe()->setEchoMode(QLineEdit::Password);
    s->addWidget(m_neu);
    s->addSpacing(8);
    m_wiederholung = new FormularTextfeld({u"Passwort wiederholen"_s,
                                           {},
                                           false,
                                           FormularTextfeld::Tastatur::text,
                                           schloss,
                                           [this](const QString &t) -> std::optional<QString> {
                                               if (t != m_neu->text())
                                                   return u"Passwörter stimmen nicht überein"_s;
                                               return std::nullopt;
                                           },
                                           {}},
                                          formular);
    m_wiederholung->setObjectName(u"passwortWiederholen"_s);
    m_wiederholung->eingabe()->setEchoMode(QLineEdit::Password);
    auto *auge = m_neu->eingabe()->addAction(
        symbol::icon(u"visibility"_s, QColor::fromRgba(farbe::textSekundaerAufDunkel), 20),
        QLineEdit::TrailingPosition);
    connect(auge, &QAction::triggered, this, [this, auge] {
        const bool verborgen = m_neu->eingabe()->echoMode() == QLineEdit::Password;
        const auto modus = verborgen ? QLineEdit::Normal : QLineEdit::Password;
        m_neu->eingabe()->setEchoMode(modus);
        m_wiederholung->eingabe()->setEchoMode(modus);
        auge->setIcon(symbol::icon(verborgen ? u"visibility_off"_s : u"visibility"_s,
                                   QColor::fromRgba(farbe::textSekundaerAufDunkel),
                                   20));
    });
    s->addWidget(m_wiederholung);
    s->addSpacing(16);
    m_fehler = konto::fehlerBox(formular);
    m_fehler->setObjectName(u"passwortFehler"_s);
    s->addWidget(m_fehler);
    s->addSpacing(24);
    m_festlegen =
        new QPushButton(symbol::icon(u"check"_s, Qt::white, 20), u"Passwort festlegen"_s, formular);
    m_festlegen->setObjectName(u"passwortFestlegen"_s);
    m_festlegen->setMinimumHeight(52);
    m_festlegen->setCursor(Qt::PointingHandCursor);
    s->addWidget(m_festlegen);
    s->addSpacing(8);
    m_abmelden = new QPushButton(u"Abmelden"_s, formular);
    m_abmelden->setObjectName(u"passwortAbmelden"_s);
    m_abmelden->setProperty("textKnopf", true);
    s->addWidget(m_abmelden, 0, Qt::AlignHCenter);

    connect(m_festlegen, &QPushButton::clicked, this, &PasswortFestlegenSeite::speichern);
    connect(m_abmelden, &QPushButton::clicked, this, &PasswortFestlegenSeite::abmelden);
}

void PasswortFestlegenSeite::setzeSpeichernd(bool an)
{
    m_festlegen->setEnabled(!an);
    m_abmelden->setEnabled(!an);
    m_festlegen->setText(an ? u"…"_s : u"Passwort festlegen"_s);
}

void PasswortFestlegenSeite::speichern()
{
    if (!FormularTextfeld::pruefeAlle(this))
        return;
    setzeSpeichernd(true);
    konto::zeigeFehler(m_fehler, {});
    QPointer<PasswortFestlegenSeite> seite(this);
    auto scheitern = [seite](const QString &text) {
        if (!seite)
            return;
        seite->setzeSpeichernd(false);
        konto::zeigeFehler(seite->m_fehler, text);
    };
    if (!m_konto.anmeldung().nutzer()) {
        scheitern(fehlerText(u"no-user"_s, {}));
        return;
    }
    QFuture<void> aenderung;
    try {
        aenderung = m_konto.anmeldung().passwortAendern(m_neu->text());
    } catch (const std::exception &e) {
        scheitern(u"Unerwarteter Fehler: "_s + ::fehlerText(e));
        return;
    }
    PasswortPflichtNotifier *pflicht = &m_konto.passwortPflicht();
    // Bound to the long-lived account area: leaving the page must not cancel the change.
    KontoBereich *bereich = &m_konto;
    aenderung.then(bereich, [bereich, seite, pflicht, scheitern](QFuture<void> f) {
        try {
            f.waitForFinished();
        } catch (const CloudFehler &e) {
            scheitern(fehlerText(e.code(), e.meldung().value_or(QString())));
            return;
        } catch (const std::exception &e) {
            scheitern(u"Unerwarteter Fehler: "_s + ::fehlerText(e));
            return;
        }
        pflicht->alsErledigtMarkieren().then(bereich, [seite](QFuture<void>) {
            if (seite && seite->m_router)
                seite->m_router->gehe(u"/"_s);
        });
    });
}

void PasswortFestlegenSeite::abmelden()
{
    m_konto.passwortPflicht().setzen(false);
    QPointer<PasswortFestlegenSeite> seite(this);
    m_konto.auth().abmelden().then(&m_konto, [seite](QFuture<void>) {
        if (seite && seite->m_router)
            seite->m_router->gehe(u"/login"_s);
    });
}
