#pragma once

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "logik/belege/BelegArt.h"
#include "plattform/Fortsetzung.h"
#include "provider/belege/Nummernkreis.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Where a document kind keeps what every document has: its number, state, the remark a
// cancellation is appended to and its positions with their numbers. Only the number is
// required: a kind whose state is not text (a contract's) has no draft state and cannot be
// cancelled here, and a kind without `positionen` numbers its lines on its own page.
template <typename T, typename P> struct BelegFelder
{
    QString T::*nummer = nullptr;
    QString T::*status = nullptr;
    QString T::*bemerkung = nullptr;
    QList<P> T::*positionen = nullptr;
    qint64 P::*positionsNummer = nullptr;
};

// What a save did: the document as stored, and whether it had to go without a number.
template <typename T> struct BelegGespeichert
{
    T beleg;
    bool ohneNummer = false;
};

namespace beleg {

// Positions are numbered 10, 20, 30 … in their order, so a line can later go between two.
inline constexpr qint64 positionsSchritt = 10;

inline const QString ohneNummerHinweis = QStringLiteral(
    "Keine Belegnummer verfügbar: Der Beleg wurde als Entwurf ohne Nummer gespeichert.");
inline const QString grundPflicht = QStringLiteral("Grund ist Pflicht.");

template <typename P> void nummeriere(QList<P> &positionen, qint64 P::*nummer)
{
    qint64 n = 0;
    for (P &p : positionen)
        p.*nummer = (n += positionsSchritt);
}

// "STORNO am 01.06.2025: Kunde abgesprungen", below what the remark held.
[[nodiscard]] inline QString
mitStorno(const QString &bemerkung, const QDate &tag, const QString &grund)
{
    const QString zeile =
        QStringLiteral("STORNO am ") + datum::anzeige(tag) + QStringLiteral(": ") + grund;
    return bemerkung.isEmpty() ? zeile : bemerkung + u'\n' + zeile;
}

} // namespace beleg

// The store of one document kind: the area store of its records plus what documents add. A
// new document draws its number from the company's counter (or the device's reserved block)
// before it is stored; without one it is kept as a draft and the caller tells the user. Its
// positions are renumbered and it is stamped, written in one statement and mirrored to the
// cloud by the area store, never awaited. A kind costs its row in `belegsammlung::alle()`, its
// `BelegArt` and its field map.
template <typename T, typename P> class BelegStore
{
public:
    // Fields of a changed document taken from the stored copy instead of the caller's, for
    // what only the store moves (a contract's due date and invoice count): a page's working
    // copy must not rewind them.
    using Behalten = std::function<void(T &beleg, const T &gespeichert)>;

    BelegStore(BelegArt art,
               BelegFelder<T, P> felder,
               BereichsStore<T> &store,
               Nummernkreis &nummernkreis,
               Behalten behalten = {})
        : m_art(std::move(art))
        , m_felder(felder)
        , m_store(store)
        , m_nummernkreis(nummernkreis)
        , m_behalten(std::move(behalten))
    {}

    // For a kind whose drafts stay unnumbered and whose series follows the document (an
    // invoice's "RE", a credit note's "GU"): the prefix to draw from, or nothing to store the
    // document without a number for now. Without it every document draws from the kind's.
    void setzeNummernWahl(std::function<std::optional<QString>(const T &)> wahl)
    {
        m_nummernWahl = std::move(wahl);
    }
    // What a document that could not be numbered becomes, for a kind whose state is no text.
    void setzeOhneNummer(std::function<void(T &)> alsEntwurf)
    {
        m_ohneNummer = std::move(alsEntwurf);
    }

    [[nodiscard]] const BelegArt &art() const { return m_art; }
    [[nodiscard]] BereichsStore<T> &store() const { return m_store; }

    // Stores a new or changed document. A stored number is never replaced; the future fails
    // with Fehler when the store refuses (a number already taken).
    QFuture<BelegGespeichert<T>> speichern(T beleg)
    {
        auto versprechen = std::make_shared<QPromise<BelegGespeichert<T>>>();
        versprechen->start();
        QFuture<BelegGespeichert<T>> zukunft = versprechen->future();
        const auto gespeichert = m_store.finde(beleg.*(m_store.art().id));
        const bool braucht = (beleg.*(m_felder.nummer)).isEmpty()
            && (!gespeichert || ((*gespeichert).*(m_felder.nummer)).isEmpty());
        const std::optional<QString> praefix =
            m_nummernWahl ? m_nummernWahl(beleg) : std::optional<QString>(m_art.praefix);
        if (!braucht || !praefix) {
            schreibe(std::move(beleg), std::nullopt, versprechen);
            return zukunft;
        }
        // The counter answers on the store's thread; the write then joins the store's queue.
        fortsetzung::frage(
            &m_store,
            m_store.art().tag,
            [this, p = *praefix] { return m_nummernkreis.naechste(p); },
            [this, beleg, versprechen](const std::optional<QString> &nummer) {
                schreibe(beleg, nummer.value_or(QString()), versprechen);
            },
            [this, beleg, versprechen](const QString &) {
                schreibe(beleg, QString(), versprechen);
            });
        return zukunft;
    }

    // Cancels with a reason, which is required; the remark keeps when and why.
    QFuture<void> stornieren(const QString &id, const QString &grund)
    {
        Q_ASSERT(m_felder.status && m_felder.bemerkung);
        if (!m_felder.status || !m_felder.bemerkung)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(
                std::logic_error("Belegart ohne Status und Bemerkung storniert")));
        const QString g = grund.trimmed();
        if (g.isEmpty())
            return QtFuture::makeExceptionalFuture(
                std::make_exception_ptr(Fehler(beleg::grundPflicht)));
        const BelegFelder<T, P> f = m_felder;
        const QString storno = m_art.stornoStatus;
        const QDate heute = m_store.jetzt().date();
        return m_store.aendere(id, [f, storno, heute, g](T &b) {
            b.*(f.status) = storno;
            b.*(f.bemerkung) = beleg::mitStorno(b.*(f.bemerkung), heute, g);
        });
    }

private:
    // `nummer`: nothing to keep the document's own, empty for none to be had.
    void schreibe(T beleg,
                  const std::optional<QString> &nummer,
                  const std::shared_ptr<QPromise<BelegGespeichert<T>>> &versprechen)
    {
        const BelegFelder<T, P> f = m_felder;
        bool ohneNummer = false;
        if (nummer) {
            beleg.*(f.nummer) = *nummer;
            if (nummer->isEmpty()) {
                if (f.status && !m_art.entwurfStatus.isEmpty())
                    beleg.*(f.status) = m_art.entwurfStatus;
                if (m_ohneNummer)
                    m_ohneNummer(beleg);
                ohneNummer = true;
            }
        }
        if (f.positionen)
            beleg::nummeriere(beleg.*(f.positionen), f.positionsNummer);
        const QString id = beleg.*(m_store.art().id);
        auto ergebnis = std::make_shared<BelegGespeichert<T>>();
        ergebnis->ohneNummer = ohneNummer;
        const auto merke = [ergebnis](const T &b) { ergebnis->beleg = b; };
        QFuture<void> schritt;
        if (m_store.finde(id)) {
            schritt = m_store.aendere(
                id,
                [beleg, f, behalten = m_behalten](T &b) {
                    const T gespeichert = b;
                    b = beleg;
                    if (!(gespeichert.*(f.nummer)).isEmpty())
                        b.*(f.nummer) = gespeichert.*(f.nummer);
                    if (behalten)
                        behalten(b, gespeichert);
                },
                {},
                {},
                merke);
        } else {
            beleg.*(m_store.art().geaendertAm) = m_store.jetzt();
            schritt = m_store.fuegeHinzu(beleg, {}, merke);
        }
        // The step ends within the queue's turn; its answer is read on the store's thread.
        fortsetzung::wennFertig(schritt, &m_store, [versprechen, ergebnis](QFuture<void> z) {
            try {
                z.waitForFinished();
                versprechen->addResult(*ergebnis);
            } catch (...) {
                versprechen->setException(std::current_exception());
            }
            versprechen->finish();
        });
    }

    BelegArt m_art;
    BelegFelder<T, P> m_felder;
    BereichsStore<T> &m_store;
    Nummernkreis &m_nummernkreis;
    Behalten m_behalten;
    std::function<std::optional<QString>(const T &)> m_nummernWahl;
    std::function<void(T &)> m_ohneNummer;
};
