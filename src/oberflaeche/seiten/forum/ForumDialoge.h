#pragma once

#include "oberflaeche/seiten/forum/ForumKontext.h"
#include "provider/forum/ForumSaetze.h"

#include <QDialog>
#include <QFuture>

#include <functional>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// A new post: optional topic and field of expertise, the text and images. Publishing uploads
// the images one after the other and hands the post on; an image that does not go up stops
// publishing with a message, so no post goes out without the images its author chose.
class BeitragVerfassenDialog final : public QDialog
{
public:
    struct Entwurf
    {
        QString text;
        std::optional<QString> themaId;
        QString fachgebiet;
        QStringList bildUrls;
    };
    using Veroeffentlichen = std::function<QFuture<void>(const Entwurf &)>;

    BeitragVerfassenDialog(ForumKontext &kontext,
                           const QList<ForumThema> &themen,
                           const std::optional<QString> &themaId,
                           Veroeffentlichen aktion,
                           QWidget *parent);

private:
    void bildHinzufuegen();
    void zeigeBilder();
    void veroeffentlichen();
    void ladeHoch(Entwurf entwurf, int naechstes);
    void fertig(const QString &fehler);

    ForumKontext &m_kontext;
    Veroeffentlichen m_veroeffentlichen;
    QComboBox *m_thema = nullptr;
    QLineEdit *m_fachgebiet = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QHBoxLayout *m_bilder = nullptr;
    QWidget *m_bilderStreifen = nullptr;
    QLabel *m_fehler = nullptr;
    QPushButton *m_senden = nullptr;
    QStringList m_pfade;
    bool m_beschaeftigt = false;
};

// The administrators' list of moderators: appoint by address, dismiss by row.
class ModerationDialog final : public QDialog
{
public:
    ModerationDialog(ForumKontext &kontext, QWidget *parent);

private:
    void ernennen();
    void zeigeListe();

    ForumKontext &m_kontext;
    QLineEdit *m_email = nullptr;
    QPushButton *m_ernennen = nullptr;
    QLabel *m_fehler = nullptr;
    QVBoxLayout *m_liste = nullptr;
};

namespace forumdialoge {

// The author of a post, and for another signed-in user the way to write to him.
void autorProfil(ForumKontext &kontext, const ForumBeitrag &beitrag, QWidget *eltern);
// Asks for consent once per account on this computer; `weiter` runs once it is given.
void nachEinwilligung(ForumKontext &kontext, QWidget *eltern, const std::function<void()> &weiter);
// A new top topic, or with `ober` a subtopic of it.
void neuesThema(ForumKontext &kontext, const std::optional<ForumThema> &ober, QWidget *eltern);
void themaLoeschen(ForumKontext &kontext, const ForumThema &thema, QWidget *eltern);
void nachrichtAnAlle(ForumKontext &kontext, QWidget *eltern);

} // namespace forumdialoge
