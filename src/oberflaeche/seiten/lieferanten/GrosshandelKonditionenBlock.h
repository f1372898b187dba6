#pragma once

#include "models/lieferanten/LieferantModel.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class KlappAbschnitt;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The block "Konditionen" of the access dialog: the global condition and the conditions per
// discount group, edited in the dialog only and stored when it saves. While a group exists only
// the groups count, so the global fields are disabled then; they keep their values all the same.
class GrosshandelKonditionenBlock final : public QWidget
{
public:
    using Gruppen = QList<std::pair<QString, LieferantKondition>>;

    GrosshandelKonditionenBlock(const LieferantKondition &global,
                                const Gruppen &gruppen,
                                QWidget *parent);

    [[nodiscard]] LieferantKondition global() const;
    [[nodiscard]] const Gruppen &gruppen() const { return m_gruppen; }
    // why the conditions cannot be stored, naming the group, or none
    [[nodiscard]] std::optional<QString> problem() const;
    // adds a group of that name at the end unless it exists; blanks around are dropped
    void gruppeHinzufuegen(const QString &name);
    [[nodiscard]] KlappAbschnitt *abschnitt() const { return m_abschnitt; }

private:
    void fragGruppe();
    void gruppeEntfernen(const QString &name);
    void zeileAnlegen(const QString &name, const LieferantKondition &k);
    void zustandZeigen();

    KlappAbschnitt *m_abschnitt;
    QList<QLineEdit *> m_globalFelder;
    QWidget *m_globalFlaeche;
    QLabel *m_globalText;
    QWidget *m_deaktiviertBox;
    QLabel *m_keineGruppen;
    QVBoxLayout *m_zeilen;
    Gruppen m_gruppen;
};
