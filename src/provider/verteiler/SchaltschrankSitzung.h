#pragma once

#include "provider/verteiler/SchaltschrankNotifier.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

// The boards one editor has opened: each keeps its notifier (and its unsaved edits and
// history) until the editor closes, so stepping between boards or moving a device to another
// board loses nothing; closing saves every board with edits.
class SchaltschrankSitzung : public QObject
{
    Q_OBJECT

public:
    SchaltschrankSitzung(ProjektOperationen &operationen,
                         QString projektId,
                         verteiler::AfddPruefung afdd = {},
                         QObject *parent = nullptr);
    ~SchaltschrankSitzung() override;

    SchaltschrankNotifier &notifier(const BoardRef &board);
    [[nodiscard]] bool hatUngespeicherte() const;
    // Saves every board with edits, one after another; the result is the first failure, else
    // `geschrieben` when anything was written.
    QFuture<BesteckungsSpeicherung> alleSpeichern();
    // Moves the element to the other board: unplaced there, gone here. False when it is not on
    // the source board.
    bool verschieben(const QString &elementId, const BoardRef &von, const BoardRef &nach);

private:
    ProjektOperationen &m_operationen;
    QString m_projektId;
    verteiler::AfddPruefung m_afdd;
    QHash<QString, SchaltschrankNotifier *> m_notifier;
};
