#pragma once

#include "provider/start/StartDaten.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
struct KundeModel;
struct ProjektModel;

// One row of a panel list: a symbol, a title over a subtitle, two short texts at the right, a
// colour that marks urgency (none: quiet) and the location a click opens.
struct PanelZeile
{
    QString symbol;
    QString titel;
    QString untertitel;
    QString rechtsOben;
    QString rechtsUnten;
    std::optional<quint32> farbe;
    bool fett = false;
    QString ziel;

    bool operator==(const PanelZeile &) const = default;
};

class PanelModell final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setze(const QList<PanelZeile> &zeilen);
    [[nodiscard]] const QList<PanelZeile> &zeilen() const { return m_zeilen; }
    [[nodiscard]] int rowCount(const QModelIndex &eltern = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int rolle) const override;

private:
    QList<PanelZeile> m_zeilen;
};

// Paints a panel row on the card of the painted lists.
class PanelDelegate final : public QStyledItemDelegate
{
public:
    explicit PanelDelegate(const PanelModell &modell, QObject *parent = nullptr);

    void paint(QPainter *maler,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;

private:
    const PanelModell &m_modell;
};

namespace startpanel {
[[nodiscard]] QList<PanelZeile> aufgabenZeilen(const QList<StartAufgabe> &sortiert,
                                               const QDateTime &jetzt);
[[nodiscard]] QList<PanelZeile> terminZeilen(const QList<ProjektModel> &projekte,
                                             const QDateTime &jetzt);
[[nodiscard]] QList<PanelZeile> geburtstagsZeilen(const QList<KundeModel> &kunden,
                                                  const QDateTime &jetzt);
} // namespace startpanel

// The side panel of wide windows: pending invitations, then tabs with open tasks, project
// milestones and birthdays.
class SeitenPanel final : public QWidget
{
    Q_OBJECT

public:
    struct Inhalt
    {
        Ladestand<StartAufgabe> aufgaben;
        QList<PanelZeile> termine;
        // nothing while the customers load
        std::optional<QList<PanelZeile>> geburtstage;
        QString kundenFehler;
        int einladungen = 0;
    };

    explicit SeitenPanel(std::function<void(const QString &ziel)> oeffnen, QWidget *parent);

    void setze(const Inhalt &inhalt, const QDateTime &jetzt);
    [[nodiscard]] QTabBar *reiter() const { return m_reiter; }

signals:
    void einladungenGeklickt();

private:
    QWidget *baueListe(PanelModell *modell, QLabel *leer, QLabel *fehler, QWidget *kopf);

    std::function<void(const QString &)> m_oeffnen;
    QPushButton *m_banner;
    QTabBar *m_reiter;
    QStackedWidget *m_seiten;
    PanelModell *m_aufgaben;
    PanelModell *m_termine;
    PanelModell *m_geburtstage;
    QLabel *m_aufgabenLeer;
    QLabel *m_aufgabenFehler;
    QLabel *m_termineLeer;
    QLabel *m_geburtstageLeer;
    QLabel *m_geburtstageFehler;
};

// The short bar of narrow windows under the tile grid: the first three open tasks.
class AufgabenVorschau final : public QWidget
{
public:
    explicit AufgabenVorschau(std::function<void(const QString &ziel)> oeffnen, QWidget *parent);

    void setze(const Ladestand<StartAufgabe> &aufgaben, const QDateTime &jetzt);

private:
    std::function<void(const QString &)> m_oeffnen;
    QVBoxLayout *m_spalte;
};
