#include "models/profil/BenachrichtigungEinstellungen.h"

using namespace Qt::StringLiterals;

namespace {

struct Schalter
{
    bool BenachrichtigungEinstellungen::*member;
    const char16_t *schluessel;
};
const Schalter schalter[] = {
    {&BenachrichtigungEinstellungen::neueChatNachricht, u"notif_chat"},
    {&BenachrichtigungEinstellungen::kontaktAnfrage, u"notif_kontaktAnfrage"},
    {&BenachrichtigungEinstellungen::kontaktAngenommen, u"notif_kontaktOk"},
    {&BenachrichtigungEinstellungen::forumErwaehnung, u"notif_forumMention"},
    {&BenachrichtigungEinstellungen::forumAntwortAufEigene, u"notif_forumAntwort"},
    {&BenachrichtigungEinstellungen::kundenGeburtstag, u"notif_geburtstag"},
    {&BenachrichtigungEinstellungen::todoErinnerung, u"notif_todo"},
};

} // namespace

QList<std::pair<QString, bool>> BenachrichtigungEinstellungen::toPrefs() const
{
    QList<std::pair<QString, bool>> l;
    for (const Schalter &s : schalter)
        l.append({QString::fromUtf16(s.schluessel), this->*s.member});
    return l;
}

BenachrichtigungEinstellungen
BenachrichtigungEinstellungen::fromPrefs(const QMap<QString, std::optional<bool>> &werte)
{
    BenachrichtigungEinstellungen e;
    for (const Schalter &s : schalter)
        e.*s.member = werte.value(QString::fromUtf16(s.schluessel), std::nullopt).value_or(true);
    return e;
}

const QStringList &BenachrichtigungEinstellungen::schluessel()
{
    static const QStringList l = [] {
        QStringList k;
        for (const Schalter &s : schalter)
            k << QString::fromUtf16(s.schluessel);
        return k;
    }();
    return l;
}
