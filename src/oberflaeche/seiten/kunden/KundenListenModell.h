#pragma once

#include "provider/kunden/KundenSuche.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

class KundenListeNotifier;
class Uhr;
struct KundeModel;

// The customers a list view shows: the store's list filtered and sorted, one row per customer,
// so a keystroke filters an index list instead of building widgets.
class KundenListenModell final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Rolle { kundeId = Qt::UserRole + 1 };

    KundenListenModell(KundenListeNotifier &liste, Uhr &uhr, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

    // The customer of a row; valid until the next change of the store.
    [[nodiscard]] const KundeModel *kunde(int zeile) const;
    [[nodiscard]] const QHash<QString, int> &projekteNachNummer() const { return m_projekte; }
    [[nodiscard]] QDateTime jetzt() const;

    void setzeSuche(const QString &suche);
    void setzeArchiviert(bool archiviert);
    void setzeSortierung(KundenSortierung sortierung);
    // Project counts by lower-case customer number, rebuilt by the caller on each change.
    void setzeProjekte(QHash<QString, int> nachNummer);

    [[nodiscard]] bool archiviert() const { return m_archiviert; }
    [[nodiscard]] KundenSortierung sortierung() const { return m_sortierung; }
    [[nodiscard]] const QString &suche() const { return m_suche; }

private:
    void listeGeaendert();
    void neuAuswaehlen();

    KundenListeNotifier &m_liste;
    Uhr &m_uhr;
    QList<QString> m_suchTexte;
    QList<qsizetype> m_auswahl;
    QHash<QString, int> m_projekte;
    QString m_suche;
    bool m_archiviert = false;
    KundenSortierung m_sortierung = KundenSortierung::nameAufsteigend;
};
