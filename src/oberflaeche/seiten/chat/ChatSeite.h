#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/chat/ChatDienst.h"

#include <QFuture>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppKontext;
class Audiorekorder;
class DateiWahl;
class EinladungStore;
class FirmaMitgliederStore;
class KontaktDienst;
class KontaktListePanel;
class KurzAufnahme;
class ProjektListeNotifier;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class Router;
class Uhr;
class UngeleseneNachrichten;

// What the chat page uses.
struct ChatSeitenDienste
{
    ChatDienst &chat;
    const ProjektListeNotifier *projekte = nullptr;
    std::shared_ptr<DateiWahl> dateiWahl = {};
    // the contact lists; none: the page has no contacts (a chat opened by address only)
    KontaktDienst *kontakte = nullptr;
    const FirmaMitgliederStore *kollegen = nullptr;
    // the microphone for voice messages, one for the page's life, made at the first press; the
    // clock names the recordings, which lie in `aufnahmeOrdner` (the system's temporary folder
    // when empty) until they are sent
    std::function<std::unique_ptr<Audiorekorder>()> neuerRekorder = {};
    Uhr *uhr = nullptr;
    QString aufnahmeOrdner = {};
    // a project link received is turned into an invitation through it; none: no button
    EinladungStore *einladungen = nullptr;
    // the start screen's count of unread messages, read anew by the refresh button
    UngeleseneNachrichten *ungelesen = nullptr;
};

// Contacts and the one-to-one chat: the company's colleagues and the user's contacts with
// their requests, the chat with the chosen one, its messages and what to send: text, an
// image, a voice message (recorded while the microphone button is held down) and a link to one
// of the user's projects.
// From `breitAb` wide the list and the chat stand side by side; narrower only one of them,
// the chat with a back button to the list.
class ChatSeite final : public SeitenRahmen
{
public:
    static constexpr int breitAb = 700;
    static constexpr int listenBreite = 300;

    ChatSeite(const ChatSeitenDienste &dienste,
              const QString &partnerUid,
              Router *router,
              QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void breiteSetzen(int breite);
    // which of list, hint and chat the width and the selection show
    void zeigeBereiche();
    void zurueckZurListe();
    void ladeChats();
    // the chats' lines and the count above them
    void zeigeChats(const QList<ChatUebersicht> &chats);
    void aktualisieren();
    void anfragenNeu();
    void oeffne(const QString &partnerUid);
    void ladeNachrichten();
    // the name of a contact or colleague by his id; empty when neither list knows him
    [[nodiscard]] QString nameZu(const QString &uid) const;
    // who the chat is with, as the header names him
    [[nodiscard]] QString partnerName(const QList<NachrichtModel> &nachrichten) const;
    void leereVerlauf();
    // the messages before those shown, once the history is scrolled to its top
    void ladeAeltere();
    // puts the line of a message and what it carries into the history at `stelle`; answers
    // the place after them
    int fuegeEin(const NachrichtModel &m, int stelle);
    // names the messages' widgets by their place in the history, oldest first
    void nummeriere();
    // the image of an image message below its line, once it is downloaded
    [[nodiscard]] QLabel *zeigeBild(const NachrichtModel &m);
    void sendeBild();
    void melde(const QFuture<void> &zukunft, std::function<void()> beiFehler = {});
    // whether the chosen contact's role opens the chat; if not, the reason is shown
    [[nodiscard]] bool erreichbar();
    void aufnahmeBeginnen();
    void aufnahmeBeenden();
    void aufnahmeFertig(const std::optional<QString> &pfad);
    // the input bar as recording and sending leave it
    void eingabeNeu();

    ChatSeitenDienste m_dienste;
    QPointer<Router> m_router;
    QString m_partner;
    QLabel *m_ungelesen = nullptr;
    QLabel *m_anfragen = nullptr;
    KontaktListePanel *m_kontaktListe = nullptr;
    // the route's contact, opened once the list has been read
    QString m_vorwahl;
    QVBoxLayout *m_chats = nullptr;
    // the chats as last shown, and their lines, by their partners in the list's order
    QList<ChatUebersicht> m_chatListe;
    QStringList m_chatPartner;
    QList<QPushButton *> m_chatKnoepfe;
    QWidget *m_chatFlaeche = nullptr;
    QLabel *m_kopf = nullptr;
    QVBoxLayout *m_nachrichten = nullptr;
    QWidget *m_nachrichtenFlaeche = nullptr;
    QScrollArea *m_verlauf = nullptr;
    // the messages shown, oldest first, and the widgets of each
    QList<NachrichtModel> m_gezeigt;
    QList<QList<QWidget *>> m_zeilen;
    bool m_mehrAeltere = false;
    bool m_laedtAeltere = false;
    // how far the history is scrolled up from its end: at 0 it keeps its newest in view
    int m_abstandVonUnten = 0;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_text = nullptr;
    QComboBox *m_projekt = nullptr;
    QWidget *m_links = nullptr;
    QWidget *m_trenner = nullptr;
    QWidget *m_rechts = nullptr;
    QWidget *m_leer = nullptr;
    QWidget *m_chatKarte = nullptr;
    QPushButton *m_zurueck = nullptr;
    QPushButton *m_senden = nullptr;
    QPushButton *m_mikrofon = nullptr;
    bool m_breit = true;
    // the recorder outlives the recording that uses it
    std::unique_ptr<Audiorekorder> m_rekorder;
    std::unique_ptr<KurzAufnahme> m_aufnahme;
    // the file and the contact of the recording under way
    QString m_aufnahmePfad;
    QString m_aufnahmePartner;
    bool m_sendet = false;
};

namespace chatseiten {

// Answers the count of unread messages the start screen shows; the router owns it.
UngeleseneNachrichten *registriereSeiten(Router &router, AppKontext &kontext);

} // namespace chatseiten
