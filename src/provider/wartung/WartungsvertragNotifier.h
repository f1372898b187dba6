#pragma once

#include "models/belege/WartungsvertragModel.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Nummernkreis;
class RechnungsAussteller;
class WartungsAbrechnung;
struct RechnungPosition;
template <typename T, typename P> class BelegStore;
template <typename T, typename P> class BelegListe;

// What a due check did: contracts due, invoices issued here, invoices the invoice area failed
// to issue.
struct WartungsLauf
{
    int faellig = 0;
    int erzeugt = 0;
    int fehlgeschlagen = 0;
    bool operator==(const WartungsLauf &) const = default;
};

// The maintenance contracts of the user and his company: the list as state, numbering and
// saving through the document frame, deletion with a tombstone (ended contracts only), the
// two-way sync and the due check that issues one invoice per contract and period across all
// devices.
class WartungsvertragNotifier : public QObject
{
    Q_OBJECT

public:
    struct Dienste : BereichsDienste
    {
        RechnungsAussteller &aussteller;
        // the area module's store; without one the object keeps a store of its own
        BereichsStore<WartungsvertragModel> *store = nullptr;
    };

    inline static const QString praefix = QStringLiteral("WV");
    using Belege = BelegStore<WartungsvertragModel, RechnungPosition>;
    using Liste = BelegListe<WartungsvertragModel, RechnungPosition>;

    // What makes the contracts an area store: table, collections, sharing fields, order.
    [[nodiscard]] static BereichsArt<WartungsvertragModel> art();
    explicit WartungsvertragNotifier(Dienste dienste, QObject *parent = nullptr);
    ~WartungsvertragNotifier() override;

    [[nodiscard]] const QList<WartungsvertragModel> &liste() const;
    [[nodiscard]] std::optional<WartungsvertragModel> vertrag(const QString &id) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<WartungsvertragModel> &store() const;
    [[nodiscard]] Nummernkreis &nummernkreis() const;
    [[nodiscard]] Belege &belege() const;
    // Why the last due check could not invoice the contract; empty when it did or was not
    // asked to. Kept until a check invoices it, so the card shows it where the user looks.
    [[nodiscard]] QString abrechnungsFehler(const QString &vertragId) const;

    QFuture<void> laden();
    void ladeJetzt();

    // Stores a new or edited contract and answers with it as stored. A new contract draws its
    // number; without one it is kept without and gets it at a later save. What the invoicing
    // moves (due date, last generation, count) and a stored number are never taken from the
    // caller's copy, so a page's working copy cannot rewind a period already invoiced.
    QFuture<WartungsvertragModel> vertragSpeichern(WartungsvertragModel vertrag);
    // Only ended contracts may go; others fail with the retention notice.
    QFuture<void> vertragLoeschen(const QString &id);
    QFuture<void> synchronisiere();
    // Issues the invoices of every due contract, one period each; a run already under way is
    // answered with its own result instead of starting a second.
    QFuture<WartungsLauf> vertraegePruefenUndGenerieren();
    void leeren();

signals:
    void geaendert();

private:
    // Moves the contract on by one interval from `periode`, unless its copy has moved already.
    [[nodiscard]] QFuture<void> rueckeVor(const QString &id, const QDateTime &periode);
    void abrechnungsFehlerSetzen(const QString &vertragId, const QString &fehler);
    void pruefeNaechsten(QList<WartungsvertragModel> faellige,
                         std::shared_ptr<WartungsLauf> lauf,
                         std::shared_ptr<QPromise<WartungsLauf>> versprechen);

    Dienste m_dienste;
    std::unique_ptr<Liste> m_liste;
    std::unique_ptr<WartungsAbrechnung> m_abrechnung;
    QFuture<WartungsLauf> m_lauf;
    // contract id → why its invoice failed
    QHash<QString, QString> m_abrechnungsFehler;
};
