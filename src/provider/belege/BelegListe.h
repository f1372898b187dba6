#pragma once

#include "kern/Fehler.h"
#include "provider/belege/BelegDefinition.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace beleg {

// The one way a document operation refuses: a failed future carrying the German notice.
template <typename R> [[nodiscard]] QFuture<R> fehlschlag(const QString &meldung)
{
    return QtFuture::makeExceptionalFuture<R>(std::make_exception_ptr(Fehler(meldung)));
}

} // namespace beleg

// The list of one document kind as its notifier holds it: the area store (the area module's,
// or one of its own for a notifier made on a bare file), the counter and the document frame
// built from the kind's definition, the accessors every kind gives its pages, and the page's
// coalesced save. The kind's notifier adds only its own operations.
template <typename T, typename P> class BelegListe
{
public:
    struct Dienste : BereichsDienste
    {
        // the area module's store; without one the list keeps a store of its own
        BereichsStore<T> *store = nullptr;
    };
    BelegListe(const BelegDefinition<T, P> &definition, Dienste dienste)
        : m_definition(definition)
        , m_nutzer(dienste.nutzer)
        , m_eigenerStore(dienste.store
                             ? nullptr
                             : std::make_unique<BereichsStore<T>>(definition.bereich, dienste))
        , m_store(dienste.store ? dienste.store : m_eigenerStore.get())
        , m_nummern(std::make_unique<Nummernkreis>(dienste))
        , m_belege(belegdefinition::store(definition, *m_store, *m_nummern))
    {}

    [[nodiscard]] const BelegDefinition<T, P> &definition() const { return m_definition; }
    [[nodiscard]] const QList<T> &liste() const { return m_store->liste(); }
    [[nodiscard]] std::optional<T> finde(const QString &id) const { return m_store->finde(id); }
    [[nodiscard]] bool laedt() const { return m_store->laedt(); }
    [[nodiscard]] const QString &ladeFehler() const { return m_store->ladeFehler(); }
    void ladeJetzt() { m_store->ladeJetzt(); }
    [[nodiscard]] BereichsStore<T> &store() const { return *m_store; }
    [[nodiscard]] Nummernkreis &nummernkreis() const { return *m_nummern; }
    [[nodiscard]] BelegStore<T, P> &belege() const { return *m_belege; }

    // A new document belongs to the signed-in user and his company.
    void stempele(T &beleg) const
    {
        const BereichsNutzer n = m_nutzer();
        const BereichsArt<T> &a = m_definition.bereich;
        if ((beleg.*(a.eigentuemerId)).isEmpty())
            beleg.*(a.eigentuemerId) = n.uid;
        if ((beleg.*(a.lizenzSchluessel)).isEmpty())
            beleg.*(a.lizenzSchluessel) = n.lizenzSchluessel;
    }

    // Stamps and stores through the document frame (numbers, positions 10, 20, 30 …).
    QFuture<BelegGespeichert<T>> speichern(T beleg)
    {
        stempele(beleg);
        return m_belege->speichern(std::move(beleg));
    }

    // The account changed: the list goes.
    void leeren() { m_store->leeren(); }

private:
    const BelegDefinition<T, P> &m_definition;
    std::function<BereichsNutzer()> m_nutzer;
    std::unique_ptr<BereichsStore<T>> m_eigenerStore;
    BereichsStore<T> *m_store;
    std::unique_ptr<Nummernkreis> m_nummern;
    std::unique_ptr<BelegStore<T, P>> m_belege;
};
