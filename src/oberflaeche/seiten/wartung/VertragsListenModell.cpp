#include "oberflaeche/seiten/wartung/VertragsListenModell.h"

#include "plattform/Uhr.h"
#include "provider/wartung/WartungsvertragNotifier.h"

VertragsListenModell::VertragsListenModell(WartungsvertragNotifier &vertraege,
                                           Uhr &uhr,
                                           QObject *parent)
    : QAbstractListModel(parent)
    , m_vertraege(vertraege)
    , m_uhr(uhr)
{
    connect(&m_vertraege, &WartungsvertragNotifier::geaendert, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int VertragsListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_vertraege.liste().size());
}

QVariant VertragsListenModell::data(const QModelIndex &index, int rolle) const
{
    const WartungsvertragModel *v = vertrag(index.row());
    if (!v)
        return {};
    if (rolle == Qt::DisplayRole || rolle == Qt::AccessibleTextRole)
        return v->nummer + u' ' + v->bezeichnung;
    return {};
}

const WartungsvertragModel *VertragsListenModell::vertrag(int zeile) const
{
    const auto &liste = m_vertraege.liste();
    return zeile >= 0 && zeile < liste.size() ? &liste[zeile] : nullptr;
}

QDateTime VertragsListenModell::jetzt() const
{
    return m_uhr.jetzt();
}
