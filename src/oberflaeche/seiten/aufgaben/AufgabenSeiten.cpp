#include "oberflaeche/seiten/aufgaben/AufgabenSeiten.h"

#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/aufgaben/AufgabeDetailSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenListeSeite.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"
#include "oberflaeche/seiten/daten/DialogDateiWahl.h"
#include "plattform/audio/Audiorekorder.h"
#include "provider/AppKontext.h"
#include "provider/aufgaben/AufgabenBereich.h"
#include "provider/aufgaben/AufgabenSammelAktionen.h"
#include "provider/kunden/KundenBereich.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

using namespace Qt::StringLiterals;

namespace aufgabenseiten {

namespace {

// An ISO-8601 day, with or without a time and a zone; text that is none of these gives none.
std::optional<QDate> vorgabeTag(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate})
        if (const QDateTime z = QDateTime::fromString(t, f); z.isValid())
            return z.toLocalTime().date();
    if (const QDate d = QDate::fromString(t, Qt::ISODate); d.isValid())
        return d;
    return std::nullopt;
}

} // namespace

void registriereSeiten(Router &router, const AufgabenSeitenDienste &dienste)
{
    router.registriere(Route {u"/todo"_s, u"TodoListeSeite"_s, {}, {}},
                       [dienste](const SeitenAufruf &a) {
                           return aufgabenliste::seite(dienste, a.router, a.eltern);
                       });
    // Both paths build the same page, and the router keeps one builder per page: it tells a
    // stored task ("/todo/:id") from a new one with its query ("/todo/neu?kundeId=…").
    const auto detail = [dienste](const SeitenAufruf &a) {
        const QString id = a.treffer.pfadParameter.value(u"id"_s);
        AufgabeDetailSeite::Vorgabe v;
        if (id.isEmpty()) {
            v.projektId = a.treffer.abfrageParameter.value(u"projektId"_s);
            v.kundeId = a.treffer.abfrageParameter.value(u"kundeId"_s);
            v.titel = a.treffer.abfrageParameter.value(u"titel"_s).trimmed();
            v.datum = vorgabeTag(a.treffer.abfrageParameter.value(u"datum"_s));
            v.bildPfad = a.treffer.abfrageParameter.value(u"bildPfad"_s);
        }
        return new AufgabeDetailSeite(dienste, id, v, a.router, a.eltern);
    };
    router.registriere(Route {u"/todo/neu"_s,
                              u"TodoDetailSeite"_s,
                              {u"projektId"_s, u"kundeId"_s, u"titel"_s, u"datum"_s, u"bildPfad"_s},
                              {}},
                       detail);
    router.registriere(Route {u"/todo/:id"_s, u"TodoDetailSeite"_s, {}, {}}, detail);
}

void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner *urlOeffner)
{
    AppKontext *k = &kontext;
    registriereSeiten(router,
                      AufgabenSeitenDienste {kontext.aufgaben().store(),
                                             &kontext.projekte().liste(),
                                             &kontext.kunden().liste(),
                                             std::make_shared<DialogDateiWahl>(),
                                             urlOeffner,
                                             kontext.pfade().dokumente,
                                             &kontext.aufgaben().sammel(),
                                             [k] { return k->neuerAudiorekorder(); },
                                             &kontext.uhr(),
                                             &kontext.kamera()});
}

} // namespace aufgabenseiten
