#pragma once

#include "models/projekt/ProjektModel.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLineEdit;
class QVBoxLayout;

// What a stamp or a material entry is booked on: a project of the list (with its id), a name
// stamped before, "Allgemeine Arbeit" or a free text (without id).
struct ProjektWahl
{
    std::optional<QString> projektId;
    QString name;

    friend bool operator==(const ProjektWahl &, const ProjektWahl &) = default;
};

// "Worauf einstempeln?": general work, the projects filtered by name or customer number, the
// names stamped recently and a free text. Accepted with the choice, rejected with none.
class ProjektPickerDialog final : public QDialog
{
public:
    ProjektPickerDialog(QList<ProjektModel> projekte,
                        QStringList zuletzt,
                        QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<ProjektWahl> &gewaehlt() const { return m_gewaehlt; }

    // The projects whose name or customer number holds the trimmed text, in any case; all of
    // them for an empty text, in the list's order.
    [[nodiscard]] static QList<ProjektModel> filter(const QList<ProjektModel> &projekte,
                                                    const QString &suche);

private:
    void zeigeListe();
    void waehle(const ProjektWahl &wahl);
    void freitextBestaetigen();

    QList<ProjektModel> m_projekte;
    QStringList m_zuletzt;
    QLineEdit *m_suche;
    QLineEdit *m_freitext;
    QVBoxLayout *m_liste;
    QWidget *m_inhalt = nullptr;
    std::optional<ProjektWahl> m_gewaehlt;
};
