#include "oberflaeche/seiten/chat/ChatSeite.h"

#include "kern/Datum.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/chat/KontaktListePanel.h"
#include "oberflaeche/seiten/chat/ProjektLinkKarte.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/audio/Audiorekorder.h"
#include "plattform/audio/AufnahmeHinweise.h"
#include "plattform/audio/KurzAufnahme.h"
#include "provider/chat/ChatDienst.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/chat/UngeleseneNachrichten.h"
#include "provider/firma/EinladungStore.h"
#include "provider/firma/FirmaMitgliederStore.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int chatSeiteBreite = 1100;
constexpr qint64 chatDateiGrenze = 15LL * 1024 * 1024;
// the microphone is a round button the thumb finds and holds
constexpr int mikrofonSeite = 36;
constexpr int mikrofonSymbol = 20;
const QString uploadFehlgeschlagen = u"Upload fehlgeschlagen. Bitte Internetverbindung prüfen."_s;
constexpr int uploadHinweisMs = 4000;
// an image message is seen at this width, its height as the image's sides keep it
constexpr int chatBildBreite = 220;
// the history's height: a screen of messages above the input
constexpr int verlaufHoehe = 420;

void leereChatSpalte(QVBoxLayout *spalte)
{
    while (QLayoutItem *teil = spalte->takeAt(0)) {
        if (QWidget *w = teil->widget()) {
            // gone at once, not drawn once more where it stood until it is deleted
            w->hide();
            w->deleteLater();
        }
        delete teil;
    }
}

} // namespace

ChatSeite::ChatSeite(const ChatSeitenDienste &dienste,
                     const QString &partnerUid,
                     Router *router,
                     QWidget *parent)
    : SeitenRahmen({u"Kontakte & Chat"_s, chatSeiteBreite, zurueckPer(router)}, parent)
    , m_dienste(dienste)
    , m_router(router)
{
    setObjectName(u"chatSeite"_s);
    setzeSymbol(u"chat"_s, Ton::primaer);
    auto *forum = new QToolButton(appBar());
    forum->setObjectName(u"chatForum"_s);
    forum->setText(u"Forum"_s);
    forum->setToolTip(u"Community-Forum"_s);
    connect(forum, &QToolButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/forum"_s);
    });
    fuegeAktionHinzu(forum);
    // marks that the cloud refused again once sent anew; they stay read on this device
    connect(&m_dienste.chat,
            &ChatDienst::lesemarkenFehlgeschlagen,
            this,
            [this](const QString &meldung) {
                Hinweisleiste::zeigeIn(this, meldung, Hinweisleiste::Art::fehler);
            });
    m_ungelesen = design::text(QString(), TextStil::hinweis, this);
    m_ungelesen->setObjectName(u"chatUngelesen"_s);
    inhalt()->addWidget(m_ungelesen);
    m_anfragen = design::text(QString(), TextStil::hinweis, this);
    m_anfragen->setObjectName(u"chatAnfragen"_s);
    design::setzeTon(m_anfragen, Ton::warnung);
    m_anfragen->hide();
    inhalt()->addWidget(m_anfragen);
    auto *bereich = new QWidget(this);
    bereich->setObjectName(u"chatBereich"_s);
    auto *reihe = design::reihe(bereich, {}, abstaende::abschnitt);
    m_links = new QWidget(bereich);
    m_links->setObjectName(u"chatListenSeite"_s);
    auto *links = design::spalte(m_links, {}, abstaende::abschnitt);
    reihe->addWidget(m_links, 0, Qt::AlignTop);
    // the divider's line upright, in the theme's colour
    m_trenner = new QFrame(bereich);
    m_trenner->setProperty("trennerSenkrecht", true);
    m_trenner->setObjectName(u"chatTrenner"_s);
    reihe->addWidget(m_trenner);
    m_rechts = new QWidget(bereich);
    m_rechts->setObjectName(u"chatGespraechSeite"_s);
    auto *rechts = design::spalte(m_rechts, {}, abstaende::abschnitt);
    reihe->addWidget(m_rechts, 1);
    inhalt()->addWidget(bereich);
    if (m_dienste.kontakte) {
        auto *aktualisieren = design::konturKnopf(u"Aktualisieren"_s, this, u"refresh"_s);
        aktualisieren->setObjectName(u"chatAktualisieren"_s);
        aktualisieren->setToolTip(u"Aktualisieren"_s);
        fuegeAktionHinzu(aktualisieren);
        connect(aktualisieren, &QPushButton::clicked, this, &ChatSeite::aktualisieren);
        auto *karte = new Karte({u"Firma & Kontakte"_s, u"group"_s}, this);
        m_kontaktListe = new KontaktListePanel(
            *m_dienste.kontakte,
            m_dienste.kollegen,
            [this](const KontaktModel &k) { oeffne(k.uid); },
            karte);
        karte->fuegeHinzu(m_kontaktListe);
        links->addWidget(karte);
        m_vorwahl = partnerUid;
        m_kontaktListe->beiGeladen([this] {
            anfragenNeu();
            // the chats' lines name their partners from the list: those read already are named
            // anew, without reading them and their counts again (a count of a long unread chat
            // would hold the cloud's line while the user opens it)
            if (!m_chatPartner.isEmpty())
                zeigeChats(m_chatListe);
            // the route's contact, once the list is there (not while it loads)
            if (m_vorwahl.isEmpty())
                return;
            for (const KontaktModel &k : m_kontaktListe->kontakte())
                if (k.uid == m_vorwahl) {
                    m_kontaktListe->setzeGewaehlt(k.uid);
                    oeffne(k.uid);
                }
            m_vorwahl.clear();
        });
        // a received project link accepts the owner's invitation when one waits
        if (m_dienste.einladungen)
            m_dienste.einladungen->anfordern();
        // colleagues find the user by his address once he has opened the page
        (void)m_dienste.kontakte->verzeichnisEintragen();
    }

    auto *liste = new Karte({u"Chats"_s, u"forum"_s}, this);
    m_chatFlaeche = new QWidget(liste);
    m_chats = design::spalte(m_chatFlaeche, {});
    liste->fuegeHinzu(m_chatFlaeche);
    m_email = new QLineEdit(liste);
    m_email->setObjectName(u"chatEmail"_s);
    m_email->setPlaceholderText(u"E-Mail-Adresse des Kollegen"_s);
    auto *neu = design::konturKnopf(u"Chat öffnen"_s, liste, u"person_add"_s);
    neu->setObjectName(u"chatOeffnen"_s);
    liste->fuegeHinzu(design::umbruchReihe(liste, {m_email, neu}));
    links->addWidget(liste);
    const auto oeffneNachAdresse = [this] {
        const QString adresse = m_email->text().trimmed();
        if (adresse.isEmpty())
            return;
        fortsetzung::frage(
            this,
            u"Chat"_s,
            [this, adresse] { return m_dienste.chat.findeKonto(adresse); },
            [this, adresse](const std::optional<QString> &uid) {
                if (!uid) {
                    Hinweisleiste::zeigeIn(this,
                                           u"Kein Konto mit der Adresse "_s + adresse + u"."_s,
                                           Hinweisleiste::Art::fehler);
                    return;
                }
                oeffne(*uid);
            },
            [this](const QString &f) {
                Hinweisleiste::zeigeIn(this, f, Hinweisleiste::Art::fehler);
            });
    };
    connect(neu, &QPushButton::clicked, this, oeffneNachAdresse);
    connect(m_email, &QLineEdit::returnPressed, this, oeffneNachAdresse);
    // with contacts a chat is opened from the list: a message goes only to a contact
    if (m_dienste.kontakte)
        m_email->parentWidget()->hide();

    m_leer = new QWidget(m_rechts);
    m_leer->setObjectName(u"chatKeinKontakt"_s);
    auto *leer = new QVBoxLayout(m_leer);
    leer->setContentsMargins(0, abstaende::seite, 0, abstaende::seite);
    leer->addWidget(design::symbolBild(u"chat_bubble_outline"_s, Ton::neutral, 48, m_leer),
                    0,
                    Qt::AlignHCenter);
    leer->addWidget(
        design::text(u"Kontakt auswählen"_s, TextStil::hinweis, m_leer), 0, Qt::AlignHCenter);
    rechts->addWidget(m_leer);
    auto *chat = new Karte({u"Nachrichten"_s, u"chat"_s}, this);
    m_chatKarte = chat;
    m_zurueck = design::konturKnopf(u"Zurück"_s, chat, u"arrow_back"_s);
    m_zurueck->setObjectName(u"chatZurueck"_s);
    m_zurueck->setToolTip(u"Zurück zur Kontaktliste"_s);
    chat->spalte()->addWidget(m_zurueck, 0, Qt::AlignLeft);
    connect(m_zurueck, &QPushButton::clicked, this, &ChatSeite::zurueckZurListe);
    m_kopf = design::text(u"Wähle einen Chat."_s, TextStil::hinweis, chat);
    m_kopf->setObjectName(u"chatKopf"_s);
    chat->fuegeHinzu(m_kopf);
    // the history scrolls on its own, its newest message in view; at its top the messages
    // before come in
    m_verlauf = design::rollFlaeche(chat);
    m_verlauf->setObjectName(u"chatVerlauf"_s);
    m_verlauf->setFixedHeight(verlaufHoehe);
    m_verlauf->setFocusPolicy(Qt::StrongFocus);
    m_nachrichtenFlaeche = new QWidget(m_verlauf);
    m_nachrichten = design::spalte(m_nachrichtenFlaeche, {});
    m_nachrichten->addStretch();
    m_verlauf->setWidget(m_nachrichtenFlaeche);
    chat->fuegeHinzu(m_verlauf);
    QScrollBar *leiste = m_verlauf->verticalScrollBar();
    connect(leiste, &QScrollBar::rangeChanged, this, [this, leiste](int, int hoechstens) {
        leiste->setValue(hoechstens - m_abstandVonUnten);
    });
    connect(leiste, &QScrollBar::valueChanged, this, [this, leiste](int wert) {
        m_abstandVonUnten = leiste->maximum() - wert;
        if (wert == leiste->minimum() && leiste->maximum() > 0)
            ladeAeltere();
    });
    m_mikrofon = design::konturKnopf(QString(), chat, u"mic_none"_s);
    m_mikrofon->setObjectName(u"chatMikrofon"_s);
    m_mikrofon->setToolTip(u"Gedrückt halten für eine Sprachnachricht"_s);
    m_mikrofon->setAccessibleName(u"Sprachnachricht aufnehmen"_s);
    design::setzeNurSymbol(m_mikrofon, true);
    m_mikrofon->setFixedSize(mikrofonSeite, mikrofonSeite);
    m_mikrofon->setStyleSheet(u"QPushButton { border-radius: %1px; }"_s.arg(mikrofonSeite / 2));
    m_text = new QLineEdit(chat);
    m_text->setObjectName(u"chatText"_s);
    m_text->setPlaceholderText(u"Nachricht …"_s);
    auto *senden = design::primaerKnopf(u"Senden"_s, chat, u"send"_s);
    senden->setObjectName(u"chatSenden"_s);
    m_senden = senden;
    // the text field takes what the microphone and "Senden" leave of the row
    auto *eingabe = new QWidget(chat);
    eingabe->setObjectName(u"chatEingabeZeile"_s);
    auto *eingabeReihe = design::reihe(eingabe, {}, abstaende::normal);
    eingabeReihe->addWidget(m_mikrofon);
    eingabeReihe->addWidget(m_text, 1);
    eingabeReihe->addWidget(senden);
    chat->fuegeHinzu(eingabe);
    auto *bild = design::konturKnopf(u"Bild senden"_s, chat, u"image"_s);
    bild->setObjectName(u"chatBild"_s);
    m_projekt = new QComboBox(chat);
    m_projekt->setObjectName(u"chatProjekt"_s);
    if (m_dienste.projekte)
        for (const ProjektModel &p : m_dienste.projekte->liste())
            m_projekt->addItem(p.name, p.id);
    auto *projekt = design::konturKnopf(u"Projekt teilen"_s, chat, u"folder_shared"_s);
    projekt->setObjectName(u"chatProjektTeilen"_s);
    // a project's name never widens the page
    m_projekt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_projekt->setMinimumContentsLength(10);
    chat->fuegeHinzu(design::umbruchReihe(chat, {bild, m_projekt, projekt}));
    rechts->addWidget(chat);
    rechts->addStretch(1);
    const auto sendeText = [this] {
        if (m_partner.isEmpty() || (m_aufnahme && m_aufnahme->laeuft()) || !erreichbar())
            return;
        const QString t = m_text->text();
        m_text->clear();
        // a message the cloud refuses comes back into the field, unless something new is typed
        melde(m_dienste.chat.text(m_partner, t), [this, t] {
            if (m_text->text().isEmpty())
                m_text->setText(t);
        });
    };
    connect(senden, &QPushButton::clicked, this, sendeText);
    connect(m_text, &QLineEdit::returnPressed, this, sendeText);
    connect(bild, &QPushButton::clicked, this, &ChatSeite::sendeBild);
    // held down records, let go sends; the space bar holds it as well
    connect(m_mikrofon, &QPushButton::pressed, this, &ChatSeite::aufnahmeBeginnen);
    connect(m_mikrofon, &QPushButton::released, this, &ChatSeite::aufnahmeBeenden);
    connect(projekt, &QPushButton::clicked, this, [this] {
        if (m_partner.isEmpty() || m_projekt->currentIndex() < 0 || !erreichbar())
            return;
        melde(m_dienste.chat.projektLink(
            m_partner, m_projekt->currentData().toString(), m_projekt->currentText()));
    });
    connect(&m_dienste.chat, &ChatDienst::gesendet, this, [this] {
        ladeNachrichten();
        ladeChats();
        // the message's preview stands in the contact's entry now
        if (m_kontaktListe)
            m_kontaktListe->neuLaden();
    });
    ladeChats();
    zeigeBereiche();
    if (!partnerUid.isEmpty() && !m_dienste.kontakte)
        oeffne(partnerUid);
}

void ChatSeite::resizeEvent(QResizeEvent *ereignis)
{
    SeitenRahmen::resizeEvent(ereignis);
    breiteSetzen(window()->width());
}

void ChatSeite::breiteSetzen(int breite)
{
    const bool breit = breite >= breitAb;
    if (breit == m_breit)
        return;
    m_breit = breit;
    zeigeBereiche();
}

void ChatSeite::zeigeBereiche()
{
    const bool gewaehlt = !m_partner.isEmpty();
    m_links->setVisible(m_breit || !gewaehlt);
    m_trenner->setVisible(m_breit);
    m_rechts->setVisible(m_breit || gewaehlt);
    m_leer->setVisible(!gewaehlt);
    m_chatKarte->setVisible(gewaehlt);
    m_zurueck->setVisible(!m_breit);
    // beside the chat the list keeps its column; alone it takes the width
    m_links->setMinimumWidth(m_breit ? listenBreite : 0);
    m_links->setMaximumWidth(m_breit ? listenBreite : QWIDGETSIZE_MAX);
}

void ChatSeite::zurueckZurListe()
{
    m_partner.clear();
    if (m_kontaktListe)
        m_kontaktListe->setzeGewaehlt(QString());
    leereVerlauf();
    m_kopf->setText(u"Wähle einen Chat."_s);
    zeigeBereiche();
}

void ChatSeite::anfragenNeu()
{
    const qsizetype n = KontaktDienst::ausstehende(m_kontaktListe->kontakte()).size();
    m_anfragen->setText(QString::number(n)
                        + (n == 1 ? u" Kontaktanfrage"_s : u" Kontaktanfragen"_s));
    m_anfragen->setVisible(n > 0);
}

void ChatSeite::aktualisieren()
{
    if (m_kontaktListe)
        m_kontaktListe->neuLaden();
    if (m_dienste.einladungen)
        m_dienste.einladungen->neuLaden();
    if (m_dienste.ungelesen)
        m_dienste.ungelesen->neuLaden();
    ladeChats();
    ladeNachrichten();
    Hinweisleiste::zeigeIn(this, u"Aktualisiert"_s, Hinweisleiste::Art::info, 1000);
}

bool ChatSeite::erreichbar()
{
    if (!m_dienste.kontakte || !m_kontaktListe)
        return true;
    for (const KontaktModel &k : m_kontaktListe->kontakte())
        if (k.uid == m_partner)
            if (const auto grund = m_dienste.kontakte->gesperrtFuer(k.email)) {
                // nothing sent is shown as sent: he could not open it
                Hinweisleiste::zeigeIn(
                    this, *grund + u" Nichts gesendet."_s, Hinweisleiste::Art::fehler);
                return false;
            }
    return true;
}

void ChatSeite::melde(const QFuture<void> &zukunft, std::function<void()> beiFehler)
{
    (void)fortsetzung::wennFertig(
        zukunft, this, [this, beiFehler = std::move(beiFehler)](const QFuture<void> &f) {
            try {
                QFuture<void>(f).waitForFinished();
            } catch (const std::exception &e) {
                if (beiFehler)
                    beiFehler();
                Hinweisleiste::zeigeIn(this, fehlerText(e), Hinweisleiste::Art::fehler);
            }
        });
}

void ChatSeite::ladeChats()
{
    fortsetzung::frage(
        this,
        u"Chat"_s,
        [this] { return m_dienste.chat.chats(); },
        [this](const QList<ChatUebersicht> &chats) { zeigeChats(chats); },
        [this](const QString &f) { m_ungelesen->setText(u"Chats nicht geladen: "_s + f); });
}

void ChatSeite::zeigeChats(const QList<ChatUebersicht> &chats)
{
    m_chatListe = chats;
    int ungelesen = 0;
    QStringList partner;
    QStringList texte;
    for (const ChatUebersicht &c : chats) {
        ungelesen += c.ungelesen;
        // who the chat is with first, then what was said last
        const QString wer = nameZu(c.partnerUid);
        QString text = wer.isEmpty() ? u"Unbekannter Kontakt"_s : wer;
        if (c.ungelesen > 0)
            text += u" ("_s + QString::number(c.ungelesen) + u')';
        if (!c.letzteNachricht.isEmpty())
            text += u": "_s + c.letzteNachricht;
        partner << c.partnerUid;
        texte << text;
    }
    m_ungelesen->setText(
        QString::number(ungelesen)
        + (ungelesen == 1 ? u" ungelesene Nachricht"_s : u" ungelesene Nachrichten"_s));
    // the same chats in the same order keep their lines and change their texts: the read
    // marks of an opened chat do not build the list anew
    if (!partner.isEmpty() && partner == m_chatPartner) {
        for (qsizetype i = 0; i < texte.size(); ++i)
            m_chatKnoepfe.at(i)->setText(texte.at(i));
        return;
    }
    leereChatSpalte(m_chats);
    m_chatPartner = partner;
    m_chatKnoepfe.clear();
    for (qsizetype i = 0; i < partner.size(); ++i) {
        auto *k = design::textKnopf(texte.at(i), m_chatFlaeche);
        k->setObjectName(u"chat_"_s + partner.at(i));
        connect(k, &QPushButton::clicked, this, [this, p = partner.at(i)] { oeffne(p); });
        m_chats->addWidget(k);
        m_chatKnoepfe << k;
    }
    if (chats.isEmpty())
        m_chats->addWidget(design::text(u"Noch keine Chats."_s, TextStil::hinweis, m_chatFlaeche));
}

void ChatSeite::oeffne(const QString &partnerUid)
{
    m_partner = partnerUid;
    if (m_kontaktListe)
        m_kontaktListe->setzeGewaehlt(partnerUid);
    zeigeBereiche();
    ladeNachrichten();
    // Read as soon as it is open: the counts say so now, from what the page holds, and the
    // cloud takes the marks behind them. Its answer only reads the counts anew.
    QList<ChatUebersicht> gelesen = m_chatListe;
    bool geaendert = false;
    for (ChatUebersicht &c : gelesen)
        if (c.partnerUid == partnerUid && c.ungelesen != 0) {
            c.ungelesen = 0;
            geaendert = true;
        }
    if (geaendert)
        zeigeChats(gelesen);
    fortsetzung::frage(
        this,
        u"Chat"_s,
        [this] { return m_dienste.chat.alsGelesen(m_partner).then([] { return true; }); },
        [this](bool) { ladeChats(); },
        [](const QString &) {});
}

QString ChatSeite::nameZu(const QString &uid) const
{
    if (m_kontaktListe)
        for (const KontaktModel &k : m_kontaktListe->kontakte())
            if (k.uid == uid)
                return k.displayName.isEmpty() ? k.email : k.displayName;
    if (m_dienste.kollegen)
        for (const FirmaMitglied &m : m_dienste.kollegen->liste())
            if (m.uid == uid)
                return m.name && !m.name->isEmpty() ? *m.name : m.email;
    return {};
}

QString ChatSeite::partnerName(const QList<NachrichtModel> &nachrichten) const
{
    // the name in the contact list, else the one his messages carry; his id only when neither
    // is known, as it is nothing a user reads
    if (const QString name = nameZu(m_partner); !name.isEmpty())
        return name;
    for (const NachrichtModel &m : nachrichten)
        if (m.senderUid == m_partner && !m.senderName.isEmpty())
            return m.senderName;
    return m_partner;
}

void ChatSeite::leereVerlauf()
{
    leereChatSpalte(m_nachrichten);
    m_nachrichten->addStretch();
    m_gezeigt.clear();
    m_zeilen.clear();
    m_mehrAeltere = false;
    m_abstandVonUnten = 0;
}

void ChatSeite::ladeNachrichten()
{
    if (m_partner.isEmpty())
        return;
    const QString partner = m_partner;
    fortsetzung::frage(
        this,
        u"Chat"_s,
        [this, partner] { return m_dienste.chat.nachrichten(partner); },
        [this, partner](const QList<NachrichtModel> &liste) {
            // another chat opened meanwhile shows its own messages
            if (partner != m_partner)
                return;
            leereVerlauf();
            m_kopf->setText(liste.isEmpty() ? u"Noch keine Nachrichten."_s
                                            : u"Chat mit "_s + partnerName(liste));
            m_mehrAeltere = liste.size() >= ChatDienst::seitenGroesse;
            int stelle = 1;
            for (const NachrichtModel &m : liste)
                stelle = fuegeEin(m, stelle);
            m_gezeigt = liste;
            // the open chat is read, also before the cloud has taken its marks
            for (NachrichtModel &m : m_gezeigt)
                if (m.senderUid == partner)
                    m.gelesen = true;
            nummeriere();
        },
        [this](const QString &f) { m_kopf->setText(u"Nachrichten nicht geladen: "_s + f); });
}

void ChatSeite::ladeAeltere()
{
    if (m_laedtAeltere || !m_mehrAeltere || m_gezeigt.isEmpty())
        return;
    m_laedtAeltere = true;
    const QString partner = m_partner;
    const QDateTime vor = m_gezeigt.first().gesendtAm;
    QSet<QString> gleichzeitig;
    for (const NachrichtModel &m : m_gezeigt)
        if (m.gesendtAm == vor)
            gleichzeitig.insert(m.id);
    fortsetzung::frage(
        this,
        u"Chat"_s,
        [this, partner, vor, gleichzeitig] {
            return m_dienste.chat.aeltere(partner, vor, gleichzeitig);
        },
        [this, partner](const QList<NachrichtModel> &liste) {
            m_laedtAeltere = false;
            if (partner != m_partner)
                return;
            m_mehrAeltere = liste.size() >= ChatDienst::seitenGroesse;
            // above those shown, which stay where they are on the screen
            int stelle = 1;
            const QList<QList<QWidget *>> spaeter = std::exchange(m_zeilen, {});
            for (const NachrichtModel &m : liste)
                stelle = fuegeEin(m, stelle);
            m_zeilen += spaeter;
            m_gezeigt = liste + m_gezeigt;
            nummeriere();
        },
        [this](const QString &f) {
            m_laedtAeltere = false;
            Hinweisleiste::zeigeIn(
                this, u"Ältere Nachrichten nicht geladen: "_s + f, Hinweisleiste::Art::fehler);
        });
}

int ChatSeite::fuegeEin(const NachrichtModel &m, int stelle)
{
    const QString ich = m_dienste.chat.uid();
    const QString wer = m.senderUid == ich ? u"Ich"_s : m.senderName;
    QList<QWidget *> teile {design::text(datum::anzeigeMitUhrzeit(m.gesendtAm) + u"  "_s + wer
                                             + u": "_s + ChatDienst::vorschau(m),
                                         TextStil::koerper,
                                         m_nachrichtenFlaeche)};
    if (m.typ == NachrichtTyp::bild && m.mediaPfad)
        teile << zeigeBild(m);
    if (m.typ == NachrichtTyp::projektLink)
        teile << new ProjektLinkKarte(m.projektId.value_or(QString()),
                                      m.projektName.value_or(QString()),
                                      m.senderUid == ich,
                                      m_dienste.einladungen,
                                      m_nachrichtenFlaeche);
    for (QWidget *w : teile)
        m_nachrichten->insertWidget(stelle++, w);
    m_zeilen << teile;
    return stelle;
}

void ChatSeite::nummeriere()
{
    for (qsizetype i = 0; i < m_zeilen.size() && i < m_gezeigt.size(); ++i) {
        const QString nr = QString::number(i);
        const NachrichtModel &m = m_gezeigt.at(i);
        const QList<QWidget *> &teile = m_zeilen.at(i);
        teile.first()->setObjectName(u"nachricht_"_s + nr);
        if (teile.size() > 1)
            teile.at(1)->setObjectName(
                (m.typ == NachrichtTyp::bild ? u"nachrichtBild_"_s : u"projektLink_"_s) + nr);
    }
}

QLabel *ChatSeite::zeigeBild(const NachrichtModel &m)
{
    // The line says that an image came; the image itself is what the partner sent it for.
    // a plain label: a wrapping text label sizes itself by its text and would squeeze the image
    auto *bild = new QLabel(u"Bild wird geladen …"_s, m_nachrichtenFlaeche);
    bild->setFont(AppDesign::schrift(TextStil::hinweis, bild->font()));
    bild->setProperty("textStil", AppDesign::name(TextStil::hinweis));
    QPointer<QLabel> ziel(bild);
    fortsetzung::frage(
        this,
        u"Chat"_s,
        [this, m] { return m_dienste.chat.datei(m); },
        [ziel](const std::optional<QByteArray> &daten) {
            if (!ziel)
                return;
            QPixmap p;
            if (!daten || !p.loadFromData(*daten)) {
                ziel->setText(u"Bild nicht verfügbar"_s);
                return;
            }
            ziel->setPixmap(p.scaledToWidth(chatBildBreite, Qt::SmoothTransformation));
        },
        [ziel](const QString &) {
            if (ziel)
                ziel->setText(u"Bild nicht verfügbar"_s);
        });
    return bild;
}

void ChatSeite::sendeBild()
{
    if (m_partner.isEmpty() || !m_dienste.dateiWahl || !erreichbar())
        return;
    QPointer<ChatSeite> selbst(this);
    m_dienste.dateiWahl->oeffnen(
        this,
        u"Bild senden"_s,
        u"Bilder (*.jpg *.jpeg)"_s,
        [selbst](const std::optional<QString> &pfad) {
            if (!selbst || !pfad)
                return;
            QFile f(*pfad);
            if (f.size() > chatDateiGrenze || !f.open(QIODevice::ReadOnly)) {
                Hinweisleiste::zeigeIn(selbst,
                                       u"Die Datei ist zu groß oder nicht lesbar."_s,
                                       Hinweisleiste::Art::fehler);
                return;
            }
            selbst->melde(selbst->m_dienste.chat.bild(selbst->m_partner, f.readAll()));
        });
}

void ChatSeite::aufnahmeBeginnen()
{
    if (m_partner.isEmpty() || !m_dienste.neuerRekorder || !m_dienste.uhr
        || (m_aufnahme && m_aufnahme->laeuft()) || !erreichbar())
        return;
    if (!m_aufnahme) {
        m_rekorder = m_dienste.neuerRekorder();
        if (!m_rekorder)
            return;
        m_aufnahme = std::make_unique<KurzAufnahme>(
            *m_rekorder, *m_dienste.uhr, aufnahmeart::sprachnachricht);
        connect(m_aufnahme.get(), &KurzAufnahme::fertig, this, &ChatSeite::aufnahmeFertig);
    }
    const QString ordner =
        m_dienste.aufnahmeOrdner.isEmpty() ? QDir::tempPath() : m_dienste.aufnahmeOrdner;
    const QString pfad = QDir(ordner).filePath(
        u"chat_audio_"_s + QString::number(m_dienste.uhr->jetzt().toMSecsSinceEpoch()) + u".m4a"_s);
    switch (m_aufnahme->starte(pfad)) {
    case KurzAufnahme::Start::laeuft:
        m_aufnahmePfad = pfad;
        m_aufnahmePartner = m_partner;
        eingabeNeu();
        return;
    // the desktop asks no permission of its own; a refusal leaves everything as it was
    case KurzAufnahme::Start::keineBerechtigung:
        return;
    case KurzAufnahme::Start::keinGeraet:
        Hinweisleiste::zeigeIn(
            this, audiohinweis::keinGeraet, Hinweisleiste::Art::fehler, audiohinweis::dauerMs);
        return;
    case KurzAufnahme::Start::fehlgeschlagen:
        Hinweisleiste::zeigeIn(this,
                               audiohinweis::startFehlgeschlagen,
                               Hinweisleiste::Art::fehler,
                               audiohinweis::dauerMs);
        return;
    }
}

void ChatSeite::aufnahmeBeenden()
{
    if (m_aufnahme && m_aufnahme->laeuft())
        m_aufnahme->stoppe();
}

void ChatSeite::aufnahmeFertig(const std::optional<QString> &pfad)
{
    const QString partner = std::exchange(m_aufnahmePartner, {});
    const QString gemerkt = std::exchange(m_aufnahmePfad, {});
    eingabeNeu();
    if (gemerkt.isEmpty() || !pfad || partner.isEmpty())
        return;
    QFile f(*pfad);
    if (f.size() > chatDateiGrenze || !f.open(QIODevice::ReadOnly)) {
        Hinweisleiste::zeigeIn(
            this, u"Die Aufnahme ist zu lang oder nicht lesbar."_s, Hinweisleiste::Art::fehler);
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    m_sendet = true;
    eingabeNeu();
    const QString datei = *pfad;
    (void)fortsetzung::wennFertig(m_dienste.chat.sprachnachricht(partner, bytes),
                                  this,
                                  [this, datei](const QFuture<void> &z) {
                                      m_sendet = false;
                                      eingabeNeu();
                                      try {
                                          QFuture<void>(z).waitForFinished();
                                      } catch (const std::exception &) {
                                          // the recording stays for another try
                                          Hinweisleiste::zeigeIn(this,
                                                                 uploadFehlgeschlagen,
                                                                 Hinweisleiste::Art::fehler,
                                                                 uploadHinweisMs);
                                          return;
                                      }
                                      QFile::remove(datei);
                                  });
}

void ChatSeite::eingabeNeu()
{
    const bool aufnahme = m_aufnahme && m_aufnahme->laeuft();
    m_text->setEnabled(!aufnahme);
    m_text->setPlaceholderText(aufnahme ? u"Aufnahme läuft …"_s : u"Nachricht …"_s);
    m_senden->setEnabled(!aufnahme && !m_sendet);
    const Ton ton = aufnahme ? Ton::fehler : Ton::neutral;
    design::setzeTon(m_mikrofon, ton);
    m_mikrofon->setIcon(symbol::icon(aufnahme ? u"mic"_s : u"mic_none"_s,
                                     AppDesign::tonFarbe(ton, AppDesign::istDunkel(m_mikrofon)),
                                     mikrofonSymbol));
    m_mikrofon->setProperty("aufnahme", aufnahme);
}
