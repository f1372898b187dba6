#pragma once

#include "models/belege/AuftragModel.h"
#include "models/belege/AusgangsLieferscheinModel.h"
#include "models/firma/Recht.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/lager/LagerBeleg.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LagerBereich;
class Nummernkreis;
template <typename T, typename P> class BelegListe;

// The outgoing delivery notes of the user and his company: numbering through the document
// frame ("LS", offline a note without number until a later save draws one), saving the page's
// copy onto the note as stored, cancellation with a reason, the stock exit of each line once,
// and the automatic drafts of due orders.
class LieferscheinListeNotifier : public QObject
{
    Q_OBJECT

public:
    using Dienste = LagerBelegDienste;
    using Liste = BelegListe<AusgangsLieferscheinModel, AusgangsLieferscheinPosition>;

    using AuftragsQuelle = std::function<std::optional<AuftragModel>(const QString &id)>;

    explicit LieferscheinListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~LieferscheinListeNotifier() override;

    // Where a save finds the order a note comes from, so that no note delivers more than is
    // still open; without it the quantities are not checked against the order.
    void setzeAuftragsQuelle(AuftragsQuelle quelle) { m_auftrag = std::move(quelle); }
    // What the order's notes other than `ohneNoteId` delivered, per order line.
    [[nodiscard]] QHash<QString, double> geliefert(const QString &auftragId,
                                                   const QString &ohneNoteId = {}) const;

    [[nodiscard]] const QList<AusgangsLieferscheinModel> &liste() const;
    [[nodiscard]] std::optional<AusgangsLieferscheinModel> finde(const QString &id) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<AusgangsLieferscheinModel> &store() const;
    [[nodiscard]] Nummernkreis &nummernkreis() const;
    [[nodiscard]] bool darf(Recht recht) const;

    // Stores a new note or a changed one and answers with it as stored. A changed note is the
    // page's copy laid onto the note as stored: what was booked stays booked, a cancellation
    // stays. A note in a picked, shipped or delivered state then books its stock exit.
    // Refused: a line that was booked out of stock changed or removed (the stock must stay the
    // sum of its bookings), and more of an order line than is still open.
    // The state "Storniert" is reached only through `stornieren`.
    QFuture<AusgangsLieferscheinModel> speichern(AusgangsLieferscheinModel note);
    // With a reason; refused in "Storniert" and "Zugestellt". Booked exits stay booked.
    QFuture<void> stornieren(const QString &id, const QString &grund);
    // Books each line with an own article and a quantity above 0 out of stock once per note and
    // order line; answers with the number of exits booked now. A line that fails stays unbooked
    // and is tried again at the next save.
    QFuture<int> lagerAbgangBuchen(const QString &id);
    // Drafts for the orders that are due, after the cloud copies were pulled so that another
    // device's drafts count; answers with the number made.
    QFuture<int> autoEntwuerfe(const QList<AuftragModel> &auftraege);
    // An invoice links the note, or unlinks it with an empty id.
    QFuture<void>
    rechnungSetzen(const QString &id, const QString &rechnungId, const QString &rechnungsnummer);

    QFuture<void> synchronisiere();
    void leeren();

signals:
    void geaendert();

private:
    QFuture<int> bucheNote(const QString &id);
    QFuture<int> autoEntwuerfeJetzt(const QList<AuftragModel> &auftraege);

    Dienste m_dienste;
    AuftragsQuelle m_auftrag;
    std::unique_ptr<Liste> m_liste;
    // the booking of a note under way; the next one waits for it
    struct Buchung
    {
        quint64 nummer = 0;
        QFuture<int> zukunft;
    };
    QHash<QString, Buchung> m_buchungen;
    quint64 m_naechsteBuchung = 0;
    bool m_gezogen = false;
};
