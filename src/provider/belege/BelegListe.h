#pragma once

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/BelegDefinition.h"
#include "provider/belege/BelegStore.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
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
    struct Dienste
    {
        Datenbank &datenbank;
        Dokumente &dokumente;
        Uhr &uhr;
        std::function<BereichsNutzer()> nutzer;
        // the area module's store; without one the list keeps a store of its own
        BereichsStore<T> *store = nullptr;
    };
    // How a page's save ends: the document as stored, or the notice of its failure.
    struct SpeicherMelder
    {
        // the notifier that holds this list: the outcome is handed on only while it lives
        QObject *kontext = nullptr;
        std::function<void(const T &)> gespeichert;
        std::function<void(const QString &id, const QString &meldung)> fehler;
        // "Das Angebot konnte nicht gespeichert werden: " before an unexpected failure's text
        QString unerwartet;
    };

    BelegListe(const BelegDefinition<T, P> &definition, Dienste dienste)
        : m_definition(definition)
        , m_nutzer(dienste.nutzer)
        , m_eigenerStore(
              dienste.store
                  ? nullptr
                  : std::make_unique<BereichsStore<T>>(
                      definition.bereich,
                      typename BereichsStore<T>::Dienste {
                          dienste.datenbank, dienste.dokumente, dienste.uhr, dienste.nutzer}))
        , m_store(dienste.store ? dienste.store : m_eigenerStore.get())
        , m_nummern(std::make_unique<Nummernkreis>(Nummernkreis::Dienste {
              dienste.datenbank, dienste.dokumente, dienste.uhr, dienste.nutzer}))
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

    void setzeSpeicherMelder(SpeicherMelder melder) { m_melder = std::move(melder); }

    // The page's save per change: one save in flight per document, the newest copy waits,
    // older waiting copies are dropped. The outcome goes to the melder, never swallowed.
    void arbeitskopieSpeichern(const T &beleg)
    {
        const QString id = beleg.*(m_definition.bereich.id);
        m_wartend.insert(id, beleg);
        if (!m_imFlug.contains(id))
            speichereNaechste(id);
    }
    // The account changed: page copies still waiting go with the list.
    void leeren()
    {
        m_wartend.clear();
        m_store->leeren();
    }
    [[nodiscard]] bool speichertNoch(const QString &id) const
    {
        return m_imFlug.contains(id) || m_wartend.contains(id);
    }

private:
    void speichereNaechste(const QString &id)
    {
        const auto it = m_wartend.find(id);
        if (it == m_wartend.end()) {
            m_imFlug.remove(id);
            return;
        }
        T kopie = it.value();
        m_wartend.erase(it);
        m_imFlug.insert(id);
        Q_ASSERT(m_melder.kontext);
        QObject *kontext = m_melder.kontext;
        (void)fortsetzung::wennFertig(
            speichern(std::move(kopie)),
            kontext,
            [this, id](const QFuture<BelegGespeichert<T>> &f) {
                const QString &tag = m_definition.bereich.tag;
                try {
                    const T b = f.result().beleg;
                    if (m_melder.gespeichert)
                        m_melder.gespeichert(b);
                } catch (const Fehler &e) {
                    logbuch::eintrag(tag,
                                     QStringLiteral("Speichern fehlgeschlagen ") + id
                                         + QStringLiteral(": ") + e.meldung());
                    if (m_melder.fehler)
                        m_melder.fehler(id, e.meldung());
                } catch (const std::exception &e) {
                    const QString text = QString::fromUtf8(e.what());
                    logbuch::eintrag(tag,
                                     QStringLiteral("Speichern fehlgeschlagen ") + id
                                         + QStringLiteral(": ") + text);
                    if (m_melder.fehler)
                        m_melder.fehler(id, m_melder.unerwartet + text);
                }
                speichereNaechste(id);
            });
    }

    const BelegDefinition<T, P> &m_definition;
    std::function<BereichsNutzer()> m_nutzer;
    std::unique_ptr<BereichsStore<T>> m_eigenerStore;
    BereichsStore<T> *m_store;
    std::unique_ptr<Nummernkreis> m_nummern;
    std::unique_ptr<BelegStore<T, P>> m_belege;
    SpeicherMelder m_melder;
    // document id → newest copy waiting for the save in flight
    QHash<QString, T> m_wartend;
    QSet<QString> m_imFlug;
};
