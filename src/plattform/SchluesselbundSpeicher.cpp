#include "plattform/SchluesselbundSpeicher.h"

#include "kern/Log.h"

using namespace Qt::StringLiterals;

namespace {

void schluesselbundFehltGemeldet(bool &ohneDienst)
{
    if (!ohneDienst)
        logbuch::eintrag(u"Geheimnisse"_s,
                         u"Kein Schlüsselbund erreichbar, nutze geschützte Datei"_s);
    ohneDienst = true;
}

} // namespace

SchluesselbundSpeicher::SchluesselbundSpeicher(std::unique_ptr<Schluesselbund> schluesselbund,
                                               QString ersatzDatei)
    : m_bund(std::move(schluesselbund))
    , m_ersatz(std::make_shared<DateiGeheimnisspeicher>(std::move(ersatzDatei)))
{}

void SchluesselbundSpeicher::lies(const QString &schluessel, QObject *kontext, Antwort antwort)
{
    if (*m_ohneDienst)
        return m_ersatz->lies(schluessel, kontext, std::move(antwort));
    m_bund->lies(schluessel,
                 kontext,
                 [ersatz = m_ersatz, ohne = m_ohneDienst, schluessel, antwort = std::move(antwort)](
                     const Schluesselbund::Antwort &a) {
                     switch (a.ausgang) {
                     case Schluesselbund::Ausgang::ok:
                         return antwort(a.wert, {});
                     case Schluesselbund::Ausgang::nichtGefunden:
                         return antwort(ersatz->liesSofort(schluessel), {});
                     case Schluesselbund::Ausgang::ohneDienst:
                         schluesselbundFehltGemeldet(*ohne);
                         return antwort(ersatz->liesSofort(schluessel), {});
                     case Schluesselbund::Ausgang::fehler:
                         break;
                     }
                     antwort(std::nullopt, a.text);
                 });
}

void SchluesselbundSpeicher::schreibe(const QString &schluessel,
                                      const QString &wert,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    if (*m_ohneDienst)
        return m_ersatz->schreibe(schluessel, wert, kontext, std::move(erledigt));
    m_bund->schreibe(
        schluessel,
        wert,
        kontext,
        [ersatz = m_ersatz, ohne = m_ohneDienst, schluessel, wert, erledigt = std::move(erledigt)](
            const Schluesselbund::Antwort &a) {
            if (a.ausgang == Schluesselbund::Ausgang::ok) {
                // An older copy in the fallback file must not outlive the change.
                ersatz->schreibeSofort(schluessel, std::nullopt);
                return erledigt(true, {});
            }
            if (a.ausgang == Schluesselbund::Ausgang::ohneDienst) {
                schluesselbundFehltGemeldet(*ohne);
                const QString fehler = ersatz->schreibeSofort(schluessel, wert);
                return erledigt(fehler.isEmpty(), fehler);
            }
            erledigt(false, a.text);
        });
}

void SchluesselbundSpeicher::entferne(const QString &schluessel,
                                      QObject *kontext,
                                      Erledigt erledigt)
{
    m_ersatz->schreibeSofort(schluessel, std::nullopt);
    if (*m_ohneDienst)
        return m_ersatz->entferne(schluessel, kontext, std::move(erledigt));
    m_bund->entferne(
        schluessel, kontext, [erledigt = std::move(erledigt)](const Schluesselbund::Antwort &a) {
            const bool ok = a.ausgang != Schluesselbund::Ausgang::fehler;
            erledigt(ok, ok ? QString() : a.text);
        });
}
