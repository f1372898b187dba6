#include "oberflaeche/seiten/kunden/KundenListenModell.h"

#include "plattform/Uhr.h"
#include "provider/kunden/KundenListeNotifier.h"

KundenListenModell::KundenListenModell(KundenListeNotifier &liste, Uhr &uhr, QObject *parent)
    : QAbstractListModel(parent)
    , m_liste(liste)
    , m_uhr(uhr)
{
    connect(&m_liste, &KundenListeNotifier::geaendert, this, &KundenListenModell::listeGeaendert);
    listeGeaendert();
}

int KundenListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_auswahl.size());
}

QVariant KundenListenModell::data(const QModelIndex &index, int rolle) const
{
    const KundeModel *k = kunde(index.row());
    if (!k)
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole)
        return k->firma;
    if (rolle == kundeId)
        return k->id;
    return {};
}

const KundeModel *KundenListenModell::kunde(int zeile) const
{
    if (zeile < 0 || zeile >= m_auswahl.size())
        return nullptr;
    const qsizetype i = m_auswahl[zeile];
    return i < m_liste.liste().size() ? &m_liste.liste()[i] : nullptr;
}

QDateTime KundenListenModell::jetzt() const
{
    return m_uhr.jetzt();
}

void KundenListenModell::setzeSuche(const QString &suche)
{
    m_suche = suche.toLower();
    neuAuswaehlen();
}

void KundenListenModell::setzeArchiviert(bool archiviert)
{
    m_archiviert = archiviert;
    neuAuswaehlen();
}

void KundenListenModell::setzeSortierung(KundenSortierung sortierung)
{
    m_sortierung = sortierung;
    neuAuswaehlen();
}

void KundenListenModell::setzeProjekte(QHash<QString, int> nachNummer)
{
    m_projekte = std::move(nachNummer);
    if (!m_auswahl.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_auswahl.size()) - 1));
}

void KundenListenModell::listeGeaendert()
{
    m_suchTexte.clear();
    m_suchTexte.reserve(m_liste.liste().size());
    for (const KundeModel &k : m_liste.liste())
        m_suchTexte << kunden::suchText(k);
    neuAuswaehlen();
}

void KundenListenModell::neuAuswaehlen()
{
    beginResetModel();
    m_auswahl = kunden::auswahl(
        m_liste.liste(), m_suchTexte, m_suche, m_archiviert, m_sortierung, m_uhr.jetzt());
    endResetModel();
}
