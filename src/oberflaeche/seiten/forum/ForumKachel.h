#pragma once

#include "oberflaeche/seiten/forum/ForumKontext.h"
#include "provider/forum/ForumSaetze.h"

#include <QDialog>
#include <QFrame>
#include <QFuture>
#include <QPushButton>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QVBoxLayout;

// One reaction button, 👍 or 💡 with its count, highlighted when the user reacted so. It takes
// presses only with a signed-in user; a press saves the reaction and reads the posts again.
class ReaktionsKnopf final : public QPushButton
{
public:
    ReaktionsKnopf(ForumKontext &kontext,
                   const ForumBeitrag &beitrag,
                   ForumReaktion art,
                   QWidget *parent);
};

// One post in the topic view: author, time and menu, topic, text, images, reactions, replies
// and bookmark. What the menu offers follows the forum's rights: editing for the author within
// 15 minutes, deleting for the author and moderators, reporting for everyone else.
class ForumKachel final : public QFrame
{
public:
    ForumKachel(ForumKontext &kontext,
                const ForumBeitrag &beitrag,
                bool eigener,
                bool darfModerieren,
                QWidget *parent);

    // The post menu's entries as shown: "Bearbeiten", "Löschen", "Melden".
    [[nodiscard]] QStringList menueEintraege() const;

private:
    void bearbeiten();
    void loeschen();
    void melden();
    void zeigeDetail();

    ForumKontext &m_kontext;
    ForumBeitrag m_beitrag;
    bool m_eigener;
    bool m_darfModerieren;
    QPushButton *m_menue = nullptr;
};

// The whole post with its replies and, for a signed-in user, the field to reply.
class BeitragDetailDialog final : public QDialog
{
public:
    BeitragDetailDialog(ForumKontext &kontext, const ForumBeitrag &beitrag, QWidget *parent);

private:
    void ladeAntworten();
    void senden();

    ForumKontext &m_kontext;
    ForumBeitrag m_beitrag;
    bool m_darfModerieren = false;
    bool m_sendet = false;
    QVBoxLayout *m_antworten = nullptr;
    QLabel *m_anzahl = nullptr;
    QPlainTextEdit *m_feld = nullptr;
    QPushButton *m_senden = nullptr;
};

namespace forumseite {

// A round letter: the first of the shown name, "?" for none.
[[nodiscard]] QLabel *avatar(const QString &name, int radius, QWidget *eltern);
// A framed, rounded label in the primary tone.
[[nodiscard]] QLabel *chip(const QString &text, QWidget *eltern);
// Throws what ended the future, when it failed.
void pruefe(const QFuture<void> &f);
// Removes and deletes what the layout holds.
void leere(QLayout *l);
// A notice at the bottom of the window `w` sits in.
void hinweis(QWidget *w, const QString &text, bool fehler = false, int dauerMs = 3000);

} // namespace forumseite
