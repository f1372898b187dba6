#include "oberflaeche/seiten/forum/ForumSeite.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/OeffnendeKarte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/router/ZurueckPfeil.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "oberflaeche/seiten/forum/ForumDialoge.h"
#include "oberflaeche/seiten/forum/ForumKachel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/firma/AdminAdressen.h"
#include "provider/forum/ForumStand.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/sync/StorageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int forumBreite = 900;

QLabel *forumFehler(const QString &text, QWidget *eltern)
{
    auto *l = design::text(u"Fehler: "_s + text, TextStil::koerper, eltern);
    design::setzeTon(l, Ton::fehler);
    return l;
}

// The newest message to all: its subject, opened by a press to its text and sender.
QWidget *forumBanner(const BroadcastNachricht &n, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    rahmen->setObjectName(u"forumBanner"_s);
    rahmen->setFrameShape(QFrame::StyledPanel);
    const QColor rot = AppDesign::tonFarbe(Ton::fehler, false);
    rahmen->setStyleSheet(u"#forumBanner { border: 1px solid %1; border-radius: 8px; "
                          "background: rgba(%2, %3, %4, 0.08); }"_s.arg(rot.name())
                              .arg(rot.red())
                              .arg(rot.green())
                              .arg(rot.blue()));
    auto *s = design::spalte(
        rahmen, {abstaende::weit, abstaende::normal, abstaende::weit, abstaende::normal});
    auto *kopf = new QPushButton(u"📣 "_s + n.titel + u"  ▾"_s, rahmen);
    kopf->setObjectName(u"forumBannerKopf"_s);
    kopf->setProperty("textKnopf", true);
    kopf->setCheckable(true);
    kopf->setStyleSheet(u"text-align: left; font-weight: bold; background: transparent;"_s);
    s->addWidget(kopf);
    auto *inhalt = new QWidget(rahmen);
    auto *is = design::spalte(inhalt, {});
    auto *text = design::text(n.text, TextStil::koerper, inhalt);
    text->setObjectName(u"forumBannerText"_s);
    is->addWidget(text);
    is->addWidget(design::text(u"von "_s + n.senderName + u" · "_s
                                   + n.erstelltAm.toLocalTime().toString(u"dd.MM.yy"_s),
                               TextStil::klein,
                               inhalt));
    inhalt->hide();
    const QString titel = n.titel;
    QObject::connect(kopf, &QPushButton::toggled, rahmen, [kopf, inhalt, titel](bool offen) {
        inhalt->setVisible(offen);
        kopf->setText(u"📣 "_s + titel + (offen ? u"  ▴"_s : u"  ▾"_s));
    });
    return rahmen;
}

} // namespace

ForumSeite::ForumSeite(ForumKontext &kontext, Router *router, QWidget *parent)
    : SeitenRahmen({u"Community-Forum"_s, forumBreite, zurueckPer(router)}, parent)
    , m_kontext(kontext)
    , m_router(router)
{
    setObjectName(u"forumSeite"_s);
    setzeSymbol(u"forum"_s, Ton::primaer);
    auto *neu = new QToolButton(appBar());
    neu->setObjectName(u"forumAktualisieren"_s);
    neu->setText(u"Aktualisieren"_s);
    neu->setToolTip(u"Aktualisieren"_s);
    connect(neu, &QToolButton::clicked, this, [this] { m_kontext.stand.allesNeu(); });
    fuegeAktionHinzu(neu);

    m_uebersicht = new QWidget(this);
    m_uebersichtSpalte = design::spalte(m_uebersicht, {}, abstaende::normal);
    inhalt()->addWidget(m_uebersicht);

    m_ansicht = new QWidget(this);
    auto *a = design::spalte(m_ansicht, {}, abstaende::normal);
    auto *kopf = new QHBoxLayout;
    auto *zurueck = design::konturKnopf(u"Zur Übersicht"_s, m_ansicht, u"arrow_back"_s);
    zurueck->setObjectName(u"forumZurUebersicht"_s);
    zurueck->setToolTip(u"Zur Übersicht"_s);
    connect(zurueck, &QPushButton::clicked, this, [this] { zurUebersicht(); });
    kopf->addWidget(zurueck);
    // one line that gives way to the buttons beside it: a long topic name ends in "…"
    m_titel = design::kurzText(QString(), TextStil::untertitel, m_ansicht);
    m_titel->setObjectName(u"forumAnsichtTitel"_s);
    kopf->addWidget(m_titel, 1);
    m_sucheKnopf = design::konturKnopf(u"Suchen"_s, m_ansicht, u"search"_s);
    m_sucheKnopf->setObjectName(u"forumSuche"_s);
    connect(m_sucheKnopf, &QPushButton::clicked, this, [this] { setzeSuche(!m_sucheOffen); });
    kopf->addWidget(m_sucheKnopf);
    a->addLayout(kopf);
    m_sucheFeld = new QLineEdit(m_ansicht);
    m_sucheFeld->setObjectName(u"forumSucheFeld"_s);
    m_sucheFeld->setPlaceholderText(u"Im Forum suchen …"_s);
    m_sucheFeld->setClearButtonEnabled(true);
    m_sucheFeld->hide();
    connect(m_sucheFeld, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_suche = t;
        zeigeAnsicht();
    });
    a->addWidget(m_sucheFeld);
    auto *liste = new QWidget(m_ansicht);
    m_ansichtSpalte = design::spalte(liste, {}, abstaende::normal);
    a->addWidget(liste);
    inhalt()->addWidget(m_ansicht);
    inhalt()->addStretch();

    connect(&m_kontext.stand, &ForumStand::geaendert, this, [this] { m_spaeter.anfordern(); });
    zeige();
}

void ForumSeite::zeige()
{
    const bool uebersicht = !m_thema && !m_alle;
    m_uebersicht->setVisible(uebersicht);
    m_ansicht->setVisible(!uebersicht);
    if (uebersicht)
        zeigeUebersicht();
    else
        zeigeAnsicht();
}

QWidget *ForumSeite::themenKarte(const QString &titel,
                                 const QString &untertitel,
                                 const QStringList &unterthemen,
                                 const QString &symbol,
                                 const std::optional<ForumThema> &thema)
{
    auto *karte = new OeffnendeKarte(
        [this, thema] {
            if (thema) {
                oeffneThema(thema);
            } else {
                m_alle = true;
                zeige();
            }
        },
        m_uebersicht);
    karte->setObjectName(thema ? u"forumThemaKarte"_s : u"forumAlleBeitraege"_s);
    karte->setProperty("themaId", thema ? thema->id : QString());
    karte->setAccessibleName(titel);
    auto *r = new QHBoxLayout;
    karte->spalte()->addLayout(r);
    auto *kachel = design::text(symbol, TextStil::titel, karte);
    kachel->setFixedSize(40, 40);
    kachel->setAlignment(Qt::AlignCenter);
    r->addWidget(kachel);
    auto *s = new QVBoxLayout;
    s->setSpacing(abstaende::haar);
    s->addWidget(design::text(titel, TextStil::abschnitt, karte));
    if (!untertitel.isEmpty()) {
        auto *u = design::text(untertitel, TextStil::klein, karte);
        u->setWordWrap(false);
        s->addWidget(u);
    }
    if (!unterthemen.isEmpty()) {
        // a row that wraps: on a narrow window a chip goes to the next line instead of being cut
        // at the card's edge
        auto *chips = new QWidget(karte);
        chips->setObjectName(u"forumThemaUnterthemen"_s);
        auto *reihe = new design::UmbruchReihe(abstaende::eng, chips);
        reihe->setContentsMargins(0, 0, 0, 0);
        for (const QString &n : unterthemen)
            reihe->addWidget(forumseite::chip(n, chips));
        s->addWidget(chips);
    }
    r->addLayout(s, 1);
    if (thema && m_kontext.stand.istAdmin()) {
        // the way to delete that a mouse user sees; the context menu stays for those who know it
        auto *weg = design::konturKnopf(u"Löschen"_s, karte, u"delete_outline"_s);
        weg->setObjectName(u"forumThemaLoeschenKnopf"_s);
        weg->setToolTip(u"Thema löschen"_s);
        weg->setAccessibleName(u"„"_s + thema->bezeichnung + u"\" löschen"_s);
        design::setzeTon(weg, Ton::fehler);
        const ForumThema t = *thema;
        connect(weg, &QPushButton::clicked, this, [this, t] {
            forumdialoge::themaLoeschen(m_kontext, t, this);
        });
        r->addWidget(weg, 0, Qt::AlignVCenter);
    }
    r->addWidget(design::text(u"›"_s, TextStil::titel, karte));
    if (thema && m_kontext.stand.istAdmin()) {
        karte->setContextMenuPolicy(Qt::CustomContextMenu);
        const ForumThema t = *thema;
        connect(
            karte, &QWidget::customContextMenuRequested, this, [this, karte, t](const QPoint &p) {
                QMenu menue(karte);
                QAction *weg = menue.addAction(u"Thema löschen"_s);
                if (menue.exec(karte->mapToGlobal(p)) == weg)
                    forumdialoge::themaLoeschen(m_kontext, t, this);
            });
    }
    return karte;
}

QWidget *ForumSeite::adminLeiste(bool schreiben)
{
    auto *w = new QWidget(this);
    // an administrator's three buttons are wider than a narrow window: they break instead
    auto *r = new design::UmbruchReihe(abstaende::normal, w);
    r->setContentsMargins(0, abstaende::abschnitt, 0, 0);
    if (m_kontext.stand.istAdmin()) {
        auto *mod = design::konturKnopf(u"Moderatoren"_s, w, u"manage_accounts"_s);
        mod->setObjectName(u"forumModeratoren"_s);
        connect(mod, &QPushButton::clicked, this, [this] {
            auto *d = new ModerationDialog(m_kontext, this);
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->open();
        });
        r->addWidget(mod);
        auto *alle = design::primaerKnopf(u"Nachricht an alle"_s, w, u"campaign"_s, Ton::fehler);
        alle->setObjectName(u"forumNachrichtAnAlleKnopf"_s);
        connect(alle, &QPushButton::clicked, this, [this] {
            forumdialoge::nachrichtAnAlle(m_kontext, this);
        });
        r->addWidget(alle);
    }
    if (schreiben) {
        auto *neu = design::primaerKnopf(u"Beitrag schreiben"_s, w, u"edit"_s);
        neu->setObjectName(u"forumBeitragSchreiben"_s);
        connect(neu, &QPushButton::clicked, this, [this] { beitragSchreiben(); });
        r->addWidget(neu);
    }
    return w;
}

void ForumSeite::zeigeUebersicht()
{
    forumseite::leere(m_uebersichtSpalte);
    const auto &nachrichten = m_kontext.stand.broadcasts();
    if (!nachrichten.laedt && !nachrichten.liste.eintraege.isEmpty())
        m_uebersichtSpalte->addWidget(
            forumBanner(nachrichten.liste.eintraege.first(), m_uebersicht));
    m_uebersichtSpalte->addWidget(
        design::text(u"Community-Forum"_s, TextStil::titel, m_uebersicht));
    m_uebersichtSpalte->addWidget(design::trenner(m_uebersicht));
    const auto &themen = m_kontext.stand.themen();
    if (themen.laedt) {
        m_uebersichtSpalte->addWidget(
            design::text(u"Wird geladen …"_s, TextStil::hinweis, m_uebersicht),
            0,
            Qt::AlignHCenter);
    } else if (!themen.liste.fehler.isEmpty()) {
        m_uebersichtSpalte->addWidget(
            forumFehler(themen.liste.fehler, m_uebersicht), 0, Qt::AlignHCenter);
    } else {
        m_uebersichtSpalte->addWidget(themenKarte(u"Alle Beiträge"_s,
                                                  u"Alle Beiträge aller Themen im Überblick"_s,
                                                  {},
                                                  u"☰"_s,
                                                  std::nullopt));
        for (const ForumThema &t : themen.liste.eintraege) {
            if (!t.istOberthema)
                continue;
            QStringList namen;
            for (const ForumThema &u : forum::unterthemen(themen.liste.eintraege, t.id))
                namen << u.bezeichnung;
            m_uebersichtSpalte->addWidget(
                themenKarte(t.bezeichnung, t.beschreibung, namen, u"#"_s, t));
        }
        if (m_kontext.stand.istAdmin()) {
            auto *neu = design::konturKnopf(u"Neues Thema anlegen"_s, m_uebersicht, u"add"_s);
            neu->setObjectName(u"forumNeuesThema"_s);
            connect(neu, &QPushButton::clicked, this, [this] {
                forumdialoge::neuesThema(m_kontext, std::nullopt, this);
            });
            m_uebersichtSpalte->addWidget(neu, 0, Qt::AlignLeft);
        }
    }
    m_uebersichtSpalte->addWidget(adminLeiste(false));
}

QList<ForumBeitrag> ForumSeite::gezeigteBeitraege() const
{
    if (!m_thema && !m_alle)
        return {};
    forum::ForumFilter filter;
    if (m_thema)
        filter.themaId = m_thema->id;
    filter.unterthemaId = m_unterthema;
    filter.suche = m_suche;
    return forum::gefiltert(m_kontext.stand.beitraege().liste.eintraege,
                            m_kontext.stand.themen().liste.eintraege,
                            filter);
}

void ForumSeite::zeigeAnsicht()
{
    forumseite::leere(m_ansichtSpalte);
    QWidget *eltern = m_ansichtSpalte->parentWidget();
    m_titel->setText(m_thema ? m_thema->bezeichnung : u"Alle Beiträge"_s);
    const bool admin = m_kontext.stand.istAdmin();
    if (m_thema) {
        const auto unter =
            forum::unterthemen(m_kontext.stand.themen().liste.eintraege, m_thema->id);
        // a subtopic deleted meanwhile is no longer chosen: its filter would show nothing
        if (m_unterthema && std::none_of(unter.begin(), unter.end(), [this](const ForumThema &u) {
                return u.id == *m_unterthema;
            }))
            m_unterthema.reset();
        // shown also without subtopics: "+ Unterthema" is the only way to the first one
        {
            auto *leiste = new QWidget(eltern);
            leiste->setObjectName(u"forumUnterthemen"_s);
            auto *r = new design::UmbruchReihe(abstaende::eng, leiste);
            r->setContentsMargins(0, 0, 0, 0);
            auto *alle = design::segmentKnopf(u"Alle"_s, leiste);
            alle->setObjectName(u"forumUnterthemaAlle"_s);
            alle->setChecked(!m_unterthema);
            connect(alle, &QPushButton::clicked, this, [this] {
                m_unterthema.reset();
                zeigeAnsicht();
            });
            r->addWidget(alle);
            for (const ForumThema &u : unter) {
                auto *chip = design::segmentKnopf(u.bezeichnung, leiste);
                chip->setObjectName(u"forumUnterthema"_s);
                chip->setChecked(m_unterthema == u.id);
                const QString id = u.id;
                connect(chip, &QPushButton::clicked, this, [this, id] {
                    m_unterthema = id;
                    zeigeAnsicht();
                });
                if (admin) {
                    chip->setContextMenuPolicy(Qt::CustomContextMenu);
                    connect(chip,
                            &QWidget::customContextMenuRequested,
                            this,
                            [this, chip, u](const QPoint &p) {
                                QMenu menue(chip);
                                QAction *weg = menue.addAction(u"Unterthema löschen"_s);
                                if (menue.exec(chip->mapToGlobal(p)) == weg)
                                    forumdialoge::themaLoeschen(m_kontext, u, this);
                            });
                }
                r->addWidget(chip);
            }
            if (admin && m_unterthema)
                for (const ForumThema &u : unter)
                    if (u.id == *m_unterthema) {
                        auto *weg = design::konturKnopf(
                            u"Unterthema löschen"_s, leiste, u"delete_outline"_s);
                        weg->setObjectName(u"forumUnterthemaLoeschen"_s);
                        design::setzeTon(weg, Ton::fehler);
                        connect(weg, &QPushButton::clicked, this, [this, u] {
                            forumdialoge::themaLoeschen(m_kontext, u, this);
                        });
                        r->addWidget(weg);
                    }
            auto *neu = design::segmentKnopf(u"+ Unterthema"_s, leiste);
            neu->setObjectName(u"forumNeuesUnterthema"_s);
            neu->setCheckable(false);
            connect(neu, &QPushButton::clicked, this, [this] {
                forumdialoge::neuesThema(m_kontext, m_thema, this);
            });
            r->addWidget(neu);
            m_ansichtSpalte->addWidget(leiste);
        }
    }
    const auto &beitraege = m_kontext.stand.beitraege();
    if (beitraege.laedt) {
        m_ansichtSpalte->addWidget(
            design::text(u"Wird geladen …"_s, TextStil::hinweis, eltern), 0, Qt::AlignHCenter);
    } else if (!beitraege.liste.fehler.isEmpty()) {
        m_ansichtSpalte->addWidget(forumFehler(beitraege.liste.fehler, eltern));
    } else {
        const QList<ForumBeitrag> gezeigt = gezeigteBeitraege();
        const QString uid = m_kontext.stand.dienst().uid();
        const bool moderieren = m_kontext.stand.darfModerieren();
        for (const ForumBeitrag &b : gezeigt) {
            m_ansichtSpalte->addWidget(new ForumKachel(
                m_kontext, b, !uid.isEmpty() && b.autorUid == uid, moderieren, eltern));
            m_ansichtSpalte->addWidget(design::trenner(eltern));
        }
        if (gezeigt.isEmpty()) {
            auto *leer = design::text(
                m_suche.isEmpty()
                    ? u"Noch keine Beiträge.\nSei der Erste und starte die Diskussion!"_s
                    : u"Keine Treffer für \""_s + m_suche + u'"',
                TextStil::hinweis,
                eltern);
            leer->setObjectName(u"forumLeer"_s);
            leer->setAlignment(Qt::AlignCenter);
            m_ansichtSpalte->addWidget(leer);
        }
    }
    m_ansichtSpalte->addWidget(adminLeiste(true));
}

void ForumSeite::oeffneThema(const std::optional<ForumThema> &thema)
{
    m_thema = thema;
    m_unterthema.reset();
    zeige();
}

void ForumSeite::zurUebersicht()
{
    m_thema.reset();
    m_alle = false;
    m_unterthema.reset();
    setzeSuche(false);
    zeige();
}

void ForumSeite::setzeSuche(bool offen)
{
    m_sucheOffen = offen;
    m_sucheFeld->setVisible(offen);
    m_sucheKnopf->setText(offen ? u"Suche schließen"_s : u"Suchen"_s);
    if (offen) {
        m_sucheFeld->setFocus();
    } else {
        const QSignalBlocker still(m_sucheFeld);
        m_sucheFeld->clear();
        m_suche.clear();
        if (m_ansicht->isVisible())
            zeigeAnsicht();
    }
}

void ForumSeite::beitragSchreiben()
{
    forumdialoge::nachEinwilligung(m_kontext, this, [this] {
        const std::optional<QString> vorgabe = m_thema ? std::optional(m_thema->id) : std::nullopt;
        ForumKontext *k = &m_kontext;
        auto *d = new BeitragVerfassenDialog(
            m_kontext,
            m_kontext.stand.themen().liste.eintraege,
            vorgabe,
            [k](const BeitragVerfassenDialog::Entwurf &e) -> QFuture<void> {
                const ForumAutor autor = k->autor();
                if (autor.uid.isEmpty())
                    return QtFuture::makeReadyFuture();
                return fortsetzung::wennFertig(
                    k->stand.dienst().beitragPosten(
                        autor, e.fachgebiet, e.text, e.themaId, e.bildUrls),
                    &k->stand,
                    [k](const QFuture<void> &f) {
                        forumseite::pruefe(f);
                        k->stand.beitraegeNeu();
                    });
            },
            this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->open();
    });
}

namespace forumseiten {

namespace {

// The forum's services for the pages: one per application.
struct ForumTeile
{
    std::unique_ptr<StorageService> dateien;
    std::unique_ptr<ForumDienst> dienst;
    std::unique_ptr<ForumStand> stand;
    std::unique_ptr<ForumKontext> kontext;
};

} // namespace

void registriereSeiten(Router &router, AppKontext &kontext)
{
    auto teile = std::make_shared<ForumTeile>();
    AppKontext *k = &kontext;
    teile->dateien = std::make_unique<StorageService>(kontext.dateien(), kontext.anmeldung());
    teile->dienst = std::make_unique<ForumDienst>(
        ForumDienst::Dienste {kontext.dokumente(), kontext.anmeldung(), kontext.uhr(), [k] {
                                  return firma::adminAdressen(k->einstellungen());
                              }});
    teile->stand = std::make_unique<ForumStand>(*teile->dienst, kontext.einstellungen());
    Router *r = &router;
    teile->kontext = std::make_unique<ForumKontext>(ForumKontext {
        *teile->stand,
        *teile->dateien,
        std::make_shared<DialogDateiWahl>(),
        [k] {
            ForumAutor a;
            const auto n = k->anmeldung().nutzer();
            if (!n)
                return a;
            a.uid = n->uid;
            a.email = n->email.value_or(QString());
            const auto &p = k->konto().nutzerprofil().profil();
            a.name = p && !p->name.isEmpty() ? p->name : n->anzeigeName.value_or(QString());
            if (p) {
                a.firma = p->firma;
                a.titel = p->titel;
            }
            return a;
        },
        [r](const QString &uid) { r->push(u"/kontakte-chat/"_s + uid); }});
    router.registriere(Route {u"/forum"_s, u"ForumSeite"_s, {}, {}},
                       [teile](const SeitenAufruf &a) {
                           return new ForumSeite(*teile->kontext, a.router, a.eltern);
                       });
}

} // namespace forumseiten
