#pragma once

#include "oberflaeche/design/Gebuendelt.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/forum/ForumKontext.h"
#include "provider/forum/ForumSaetze.h"

#include <QPointer>

#include <optional>

class AppKontext;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class Router;

// The community forum: the overview (the newest administrators' message, the top topics and
// all posts) and the view of one topic's posts with its subtopics and a search. Everyone
// signed in writes posts and subtopics; administrators create and delete topics, write to all
// and appoint moderators; the tiles apply the post rights.
class ForumSeite final : public SeitenRahmen
{
public:
    ForumSeite(ForumKontext &kontext, Router *router, QWidget *parent);

    // The posts the topic view shows, in their order.
    [[nodiscard]] QList<ForumBeitrag> gezeigteBeitraege() const;

private:
    void zeige();
    void zeigeUebersicht();
    void zeigeAnsicht();
    void oeffneThema(const std::optional<ForumThema> &thema);
    void zurUebersicht();
    void beitragSchreiben();
    void setzeSuche(bool offen);
    QWidget *themenKarte(const QString &titel,
                         const QString &untertitel,
                         const QStringList &unterthemen,
                         const QString &symbol,
                         const std::optional<ForumThema> &thema);
    QWidget *adminLeiste(bool schreiben);

    ForumKontext &m_kontext;
    QPointer<Router> m_router;
    std::optional<ForumThema> m_thema;
    bool m_alle = false;
    std::optional<QString> m_unterthema;
    QString m_suche;
    bool m_sucheOffen = false;
    // many changes arrive together (three lists, a bookmark): the page is built once for them
    Gebuendelt m_spaeter {this, [this] { zeige(); }};

    QWidget *m_uebersicht = nullptr;
    QVBoxLayout *m_uebersichtSpalte = nullptr;
    QWidget *m_ansicht = nullptr;
    QLabel *m_titel = nullptr;
    QPushButton *m_sucheKnopf = nullptr;
    QLineEdit *m_sucheFeld = nullptr;
    QVBoxLayout *m_ansichtSpalte = nullptr;
};

namespace forumseiten {

void registriereSeiten(Router &router, AppKontext &kontext);

} // namespace forumseiten
