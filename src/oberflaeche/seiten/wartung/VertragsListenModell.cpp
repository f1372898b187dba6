#include "oberflaeche/seiten/wartung/VertragsListenModell.h"

#include "logik/belege/WartungsAnzeige.h"
#include "plattform/Uhr.h"
#include "provider/wartung/WartungsvertragNotifier.h"

using namespace Qt::StringLiterals;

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
    if (rolle == Qt::DisplayRole)
        return v->nummer + u' ' + v->bezeichnung;
    if (rolle == Qt::AccessibleTextRole) {
        const QString fehler = abrechnungsFehler(index.row());
        return v->nummer + u' ' + v->bezeichnung
            + (fehler.isEmpty() ? QString() : u", "_s + wartungsanzeige::rechnungen(0, fehler));
    }
    return {};
}

QString VertragsListenModell::abrechnungsFehler(int zeile) const
{
    const WartungsvertragModel *v = vertrag(zeile);
    return v ? m_vertraege.abrechnungsFehler(v->id) : QString();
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
