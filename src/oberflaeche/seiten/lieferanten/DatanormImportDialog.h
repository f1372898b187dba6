#pragma once

#include "oberflaeche/design/DialogRahmen.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DatanormKatalog;
class DateiWahl;
class QLabel;
class QProgressBar;
struct DatanormImportErgebnis;

// Runs the DATANORM import of picked files for one wholesaler access and shows its progress
// across reading, parsing and writing. "Abbrechen" stops it, and the access keeps the articles
// it had; the dialog closes with accept once the import succeeded.
class DatanormImportDialog final : public DialogRahmen
{
public:
    DatanormImportDialog(DatanormKatalog &katalog,
                         const QString &zugangId,
                         const QStringList &pfade,
                         QWidget *parent = nullptr);
    ~DatanormImportDialog() override;

    // the success notice, once the import succeeded
    [[nodiscard]] const std::optional<QString> &erfolg() const { return m_erfolg; }
    // articles written or updated, once the import succeeded
    [[nodiscard]] qint64 anzahl() const { return m_anzahl; }
    [[nodiscard]] bool laeuft() const { return m_laeuft; }

    void reject() override;

private:
    void fertig(const DatanormImportErgebnis &e);

    QProgressBar *m_balken;
    QLabel *m_stand;
    std::shared_ptr<std::atomic_bool> m_abbruch;
    qint64 m_anzahl = 0;
    bool m_laeuft = true;
    std::optional<QString> m_erfolg;
};

namespace datanormimport {

// Asks for the files ("DATANORM-Datei(en) wählen") and runs their import for the access in the
// dialog above; `fertig` gets the success notice, the article count and the files once the
// articles are stored.
void starte(QWidget *eltern,
            DatanormKatalog &katalog,
            DateiWahl &dateiWahl,
            const QString &zugangId,
            const std::function<void(const QString &notiz, qint64 anzahl, const QStringList &pfade)>
                &fertig);

} // namespace datanormimport
