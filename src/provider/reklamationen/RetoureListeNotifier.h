#pragma once

#include "models/belege/RetoureModel.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "provider/belege/BelegNotifierKern.h"
#include "provider/bereich/BereichsStore.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class LagerBereich;

// The supplier returns of the user and his company: numbering through the document frame
// ("RET"), the page's save onto the return as stored, the status steps and the two-way sync.
// Once a return is sent, each of its lines with an own article leaves the stock, once however
// often the return is saved, synced or sent from two devices. Every write asks the rights of
// the purchase-order module, which governs returns.
class RetoureListeNotifier : public QObject, public BelegNotifierKern<RetoureModel, RetourePosition>
{
    Q_OBJECT

public:
    [[nodiscard]] static BereichsArt<RetoureModel> art();
    // `lager`: the stock the returned goods leave; none: nothing is booked
    RetoureListeNotifier(Dienste dienste, LagerBereich *lager, QObject *parent = nullptr);
    ~RetoureListeNotifier() override;

    // neither settled, archived nor refused, in the list's order
    [[nodiscard]] QList<RetoureModel> offene() const;

    // A new draft return with the supplier and references of `neu` and the lines it brings
    // (numbered 10, 20, 30 …).
    QFuture<RetoureModel> erstellen(RetoureModel neu);
    // The page's save; supplier, references and the dates of earlier steps stay as stored. A
    // sent return books the lines not yet taken off the stock.
    QFuture<RetoureModel> aktualisieren(RetoureModel retoure);
    // The state's next step with its date, saved with the page's copy.
    QFuture<RetoureModel> schritt(RetoureModel retoure, RetoureStatus nach);
    // Only a draft is deleted: a sent return is a business letter (6 years).
    QFuture<void> loeschen(const QString &id);
    // Books what the stored return still owes the stock; the number of lines booked now.
    QFuture<int> lagerAbgangBuchen(const QString &id);

signals:
    void geaendert();

private:
    QFuture<RetoureModel> speichereUndBuche(RetoureModel retoure);
    QFuture<int> bucheRetoure(const QString &id);

    LagerBereich *m_lager;
    // one return's bookings one after another
    QHash<QString, QFuture<int>> m_buchungen;
};
