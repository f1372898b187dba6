#pragma once

#include "models/normen/NormBereich.h"
#include "oberflaeche/design/SeitenRahmen.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// A reference page of the active lighting norm table: every area with its tasks and limit
// values, and a search over areas, tasks and search words. It only reads.
class DinNormenSeite final : public SeitenRahmen
{
public:
    explicit DinNormenSeite(std::function<void()> zurueck, QWidget *parent = nullptr);

    // Searching while the trimmed search text is not empty.
    [[nodiscard]] bool sucht() const;
    [[nodiscard]] bool istAufgeklappt(const QString &bereichId) const;
    void klappeUm(const QString &bereichId);

private:
    // `ausDemInhalt`: called from a control inside what is on show
    void neuZeichnen(bool ausDemInhalt = false);
    void zeigeHierarchie(bool ausDemInhalt);
    void zeigeTreffer();

    QLineEdit *m_suche;
    QStackedWidget *m_stapel;
    QScrollArea *m_hierarchieFlaeche;
    QScrollArea *m_trefferFlaeche;
    QWidget *m_leer;
    QString m_suchText;
    // filled once at opening: an area that appears later starts collapsed
    QSet<QString> m_aufgeklappt;
    // What the hierarchy on show was built for. Building it lays out every task of the table,
    // so an empty search or a cleared one shows it again as it stands, and a fold only hides or
    // shows that area's tasks.
    struct HierarchieStand
    {
        QSet<QString> aufgeklappt;
        bool dunkel = false;
    };
    std::optional<HierarchieStand> m_hierarchieStand;
    struct BereichTeile
    {
        QLabel *pfeil = nullptr;
        // the tasks and the dividers between them
        QList<QWidget *> aufgaben;
    };
    QHash<QString, BereichTeile> m_bereichTeile;
    // The hit cards on show by their place in the table they were built from, in the theme
    // they were built in.
    QVBoxLayout *m_trefferSpalte = nullptr;
    QMap<qsizetype, QWidget *> m_trefferKarten;
    // cards of earlier hits, kept hidden outside the hits
    QWidget *m_trefferVorrat;
    QMap<qsizetype, QWidget *> m_vorratKarten;
    QList<NormEintrag> m_trefferTabelle;
    bool m_trefferDunkel = false;
};
