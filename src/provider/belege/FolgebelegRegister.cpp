#include "provider/belege/FolgebelegRegister.h"

#include "kern/Fehler.h"
#include "logik/belege/Folgebelege.h"
#include "provider/belege/BelegDefinition.h"

#include <exception>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

void FolgebelegRegister::trageEin(const QString &schluessel,
                                  Operation operation,
                                  ZielBeobachtung ziel)
{
    (void)folgebelege::schritt(schluessel);
    if (m_schritte.contains(schluessel))
        throw std::logic_error("FolgebelegRegister: zweimal " + schluessel.toStdString());
    m_schritte.insert(schluessel, {std::move(operation), std::move(ziel)});
}

bool FolgebelegRegister::bietet(const QString &schluessel) const
{
    return m_schritte.contains(schluessel);
}

void FolgebelegRegister::beiZielAenderung(const QString &schluessel,
                                          QObject *kontext,
                                          std::function<void()> geaendert) const
{
    const auto it = m_schritte.constFind(schluessel);
    if (it != m_schritte.cend() && it->ziel && kontext)
        it->ziel(kontext, std::move(geaendert));
}

QStringList FolgebelegRegister::eingetragen() const
{
    QStringList l;
    for (const Folgeschritt &s : folgebelege::alle())
        if (bietet(s.schluessel))
            l << s.schluessel;
    return l;
}

QFuture<Folgebeleg> FolgebelegRegister::fuehreAus(const QString &schluessel,
                                                  const Folgeauftrag &auftrag) const
{
    const auto it = m_schritte.constFind(schluessel);
    if (it == m_schritte.cend())
        return QtFuture::makeExceptionalFuture<Folgebeleg>(
            std::make_exception_ptr(Fehler(folgebelegregister::nichtVerfuegbar(schluessel))));
    try {
        return it->operation(auftrag);
    } catch (...) {
        return QtFuture::makeExceptionalFuture<Folgebeleg>(std::current_exception());
    }
}

namespace folgebelegregister {

QString nichtVerfuegbar(const QString &schluessel)
{
    return folgebelege::schritt(schluessel).knopf + u" ist in dieser Version nicht verfügbar."_s;
}

Folgebeleg beleg(const QString &schluessel,
                 const QString &id,
                 const QString &nummer,
                 const QString &meldung,
                 bool neu)
{
    const BelegArt art = belegdefinition::flussArt(folgebelege::schritt(schluessel).nach);
    QString route = art.route;
    route.replace(u":id"_s, id);
    return {id, nummer, route, meldung, neu};
}

Folgebeleg liste(const QString &schluessel, const QString &meldung)
{
    const BelegArt art = belegdefinition::flussArt(folgebelege::schritt(schluessel).nach);
    return {{}, {}, art.listenRoute, meldung, true};
}

} // namespace folgebelegregister
