#pragma once

#include "models/belege/BestellungModel.h"
#include "models/firma/Recht.h"
#include "provider/auftraege/FolgebelegAblagen.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/lager/LagerBeleg.h"

#include <QDateTime>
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

// What the goods-receipt sheet hands the store: quantities per line id, the delivery's day,
// the supplier's delivery-note number and file, and a note.
struct WareneingangsErgebnis
{
    QHash<QString, double> mengen;
    QDateTime lieferdatum;
    QString lieferscheinNummer;
    QString lieferscheinPdfPfad;
    QString notiz;
};

// The purchase orders of the user and his company: numbering through the document frame
// ("BE", offline a draft without number until a later save draws one), the page's saves onto
// the order as stored, the status life cycle, and goods receipts that book each received line
// into stock once.
class BestellungListeNotifier : public QObject, public BestellungAblage
{
    Q_OBJECT

public:
    using Dienste = LagerBelegDienste;
    using Liste = BelegListe<BestellungModel, BestellPositionModel>;

    explicit BestellungListeNotifier(Dienste dienste, QObject *parent = nullptr);
    ~BestellungListeNotifier() override;

    [[nodiscard]] const QList<BestellungModel> &liste() const;
    [[nodiscard]] std::optional<BestellungModel> finde(const QString &id) const;
    [[nodiscard]] bool laedt() const;
    [[nodiscard]] const QString &ladeFehler() const;
    [[nodiscard]] BereichsStore<BestellungModel> &store() const;
    [[nodiscard]] Nummernkreis &nummernkreis() const;
    [[nodiscard]] bool darf(Recht recht) const;
    // draft to partly delivered, in list order
    [[nodiscard]] QList<BestellungModel> offene() const;
    [[nodiscard]] QList<BestellungModel> zuAuftrag(const QString &auftragId) const;

    // Stores a new purchase order as a draft with the next number, the owner and the company key.
    QFuture<BestellungModel> bestellungAnlegen(BestellungModel bestellung);
    // Stores the page's copy onto the order as stored: receipts, confirmation and a
    // cancellation stay the store's; the state follows the lines once goods arrived.
    QFuture<BestellungModel> bestellungAktualisieren(BestellungModel bestellung);
    // A draft becomes ordered today; any other state stays.
    QFuture<void> alsBestelltMarkieren(const QString &id);
    // The supplier's order confirmation; a draft or an ordered one becomes confirmed.
    QFuture<void> abEintragen(const QString &id,
                              const QString &abNummer,
                              const QDateTime &abDatum,
                              const std::optional<QString> &abPdfPfad,
                              const std::optional<QDateTime> &liefertermin);
    // With a reason, in the states that still wait for goods; lines, receipts and bookings stay.
    QFuture<void> stornieren(const QString &id, const QString &grund);
    // Only a draft; a sent order is kept for its retention.
    QFuture<void> loeschen(const QString &id);
    // Records one delivery: each line with an own article is booked into stock first, under
    // the receipt and the line, and only the lines booked (or without article) enter the
    // receipt. Answers with the number of lines recorded; fails naming what did not book.
    // Cancelled lines take nothing.
    QFuture<int> wareneingangBuchen(const QString &id, const WareneingangsErgebnis &eingang);

    // BestellungAblage: one draft per supplier group, one after the other so that their
    // numbers follow the groups; one draft from an inquiry.
    QFuture<int> erzeugeAusAuftrag(const BestellAuftrag &bestellung) override;
    QFuture<QString> erzeugeAusAnfrage(const AnfrageModel &anfrage) override;

    QFuture<void> synchronisiere();
    void leeren();

signals:
    void geaendert();

private:
    struct EingangsLauf;
    struct AuftragsLauf;
    void naechsteGruppe(const std::shared_ptr<AuftragsLauf> &stand);
    void naechsteBuchung(const std::shared_ptr<EingangsLauf> &lauf);
    void schliesseEingang(const std::shared_ptr<EingangsLauf> &lauf);
    [[nodiscard]] std::optional<QString> rechtFehlt(Recht recht) const;

    Dienste m_dienste;
    std::unique_ptr<Liste> m_liste;
};

namespace bestellungliste {

// "Bestellung BE-2026-0000042 kann im Status "Entwurf" nicht storniert werden."
[[nodiscard]] QString stornoVerboten(const BestellungModel &b);
[[nodiscard]] QString loeschenVerboten(const BestellungModel &b);
// "WE BE-2026-0000042 (LS 4711) Pos 10", without delivery note "Wareneingang … Pos 10"
[[nodiscard]] QString buchungsText(const BestellungModel &b,
                                   const QString &lieferscheinNummer,
                                   const BestellPositionModel &p);

} // namespace bestellungliste
