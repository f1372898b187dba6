#pragma once

#include "BenchMessung.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Funktionen.h"
#include "plattform/cloud/Sammlungen.h"
#include "plattform/cloud/postgres/PostgresCloudOptionen.h"
#include "provider/AppKontext.h"
#include "provider/chat/ChatDienst.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/sync/StorageService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

// What the chat benchmarks set up alike, on the embedded cloud or the company server: the
// devices of Anna and Bernd, contacts of each other, and Anna's chat page in a window.
namespace chataufbau {

// The device in the folder `name` of `tmp` on the system's clock, with its cloud started: the
// embedded one whose home is `tmp`'s "heim", or the company server `server` where one is given.
inline std::unique_ptr<AppKontext>
geraet(const QTemporaryDir &tmp,
       const QString &name,
       std::optional<PostgresCloudOptionen> server = std::nullopt)
{
    auto optionen = AppKontextOptionen::unter(
        tmp.filePath(name), std::make_unique<SystemUhr>(), tmp.filePath(QStringLiteral("heim")));
    optionen.server = std::move(server);
    auto k = std::make_unique<AppKontext>(std::move(optionen));
    bool bereit = false;
    k->starteCloud([&] { bereit = true; });
    benchmessung::warteSchlafend([&] { return bereit; });
    return k;
}

struct Paar
{
    QString annaUid;
    QString berndUid;
};

// Anna and Bernd signed up, each on a device of his own.
inline Paar registriere(AppKontext &anna, AppKontext &bernd)
{
    const QString passwort = QStringLiteral("geheim123");
    return {benchmessung::warte(
                anna.anmeldung().registrieren(QStringLiteral("anna@licht.de"), passwort))
                .uid,
            benchmessung::warte(
                bernd.anmeldung().registrieren(QStringLiteral("bernd@licht.de"), passwort))
                .uid};
}

// The contacts of the user of `k`, who is called `name`, at the company "Licht GmbH".
inline std::unique_ptr<KontaktDienst> kontakte(AppKontext &k, const QString &name)
{
    return std::make_unique<KontaktDienst>(KontaktDienst::Dienste {
        k.dokumente(), k.anmeldung(), k.uhr(), [name] {
            return KontaktPerson {{}, {}, QStringLiteral("Licht GmbH"), name};
        }});
}

// Anna and Bernd made contacts of each other: both in the directory, her request and his yes.
// The path of their chat's messages.
inline QString verbinde(AppKontext &anna, AppKontext &bernd, const Paar &paar)
{
    auto ka = kontakte(anna, QStringLiteral("Anna"));
    auto kb = kontakte(bernd, QStringLiteral("Bernd"));
    benchmessung::warte(ka->verzeichnisEintragen());
    benchmessung::warte(kb->verzeichnisEintragen());
    if (const auto f = benchmessung::warte(ka->anfragen(
            {paar.berndUid, QStringLiteral("bernd@licht.de"), {}, QStringLiteral("Bernd")})))
        qFatal("Anfrage: %s", qPrintable(*f));
    benchmessung::warte(kb->annehmen(paar.annaUid));
    return sammlungen::chats + u'/' + ChatDienst::chatId(paar.annaUid, paar.berndUid)
        + QStringLiteral("/nachrichten");
}

// The chats of the user of `k`, who is called `name`, calling the cloud's functions through
// `funktionen`.
struct Chat
{
    Chat(AppKontext &k, Funktionen &funktionen, QString name)
        : dateien(k.dateien(), k.anmeldung())
        , dienst({k.dokumente(),
                  funktionen,
                  k.anmeldung(),
                  dateien,
                  k.uhr(),
                  [name = std::move(name)] { return name; }})
    {}

    StorageService dateien;
    ChatDienst dienst;
};

// The chat page of the user of `k` with his chats and contacts; the window it is shown in once
// `zeige` made it.
struct ChatFenster
{
    ChatFenster(AppKontext &k, Funktionen &funktionen, const QString &name)
        : chat(k, funktionen, name)
        , kontaktDienst(kontakte(k, name))
        , dienste {chat.dienst, nullptr, nullptr, kontaktDienst.get()}
    {}

    // the page in a window of 1280 × 900, shown and exposed
    void zeige()
    {
        fenster = std::make_unique<QWidget>();
        fenster->resize(1280, 900);
        auto *spalte = new QVBoxLayout(fenster.get());
        spalte->addWidget(new ChatSeite(dienste, QString(), nullptr, fenster.get()));
        fenster->show();
        (void)QTest::qWaitForWindowExposed(fenster->windowHandle());
    }

    Chat chat;
    std::unique_ptr<KontaktDienst> kontaktDienst;
    ChatSeitenDienste dienste;
    std::unique_ptr<QWidget> fenster;
};

// Sees the line of the message ending in `text` shown in the window (made and shown, wherever it
// lies) and painted (where it can be seen).
class LetzteGemalt final : public QObject
{
public:
    LetzteGemalt(QString text, const QElapsedTimer &uhr)
        : m_text(std::move(text))
        , m_uhr(uhr)
    {
        qApp->installEventFilter(this);
    }
    ~LetzteGemalt() override { qApp->removeEventFilter(this); }
    // when on `uhr`, in ms; below 0 not yet
    double angelegt = -1;
    double gemalt = -1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((angelegt < 0 || gemalt < 0)
            && (e->type() == QEvent::Show || e->type() == QEvent::Paint))
            if (auto *l = qobject_cast<QLabel *>(o); l
                && l->objectName().startsWith(QStringLiteral("nachricht_"))
                && l->text().endsWith(m_text)) {
                const double ms = double(m_uhr.nsecsElapsed()) / 1e6;
                if (angelegt < 0)
                    angelegt = ms;
                if (gemalt < 0 && e->type() == QEvent::Paint)
                    gemalt = ms;
            }
        return QObject::eventFilter(o, e);
    }

private:
    QString m_text;
    const QElapsedTimer &m_uhr;
};

// the middle of the rounds' values; 0 without any
inline double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.isEmpty() ? 0.0 : werte[werte.size() / 2];
}

} // namespace chataufbau
