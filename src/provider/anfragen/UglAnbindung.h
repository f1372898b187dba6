#pragma once

#include "provider/anfragen/GrosshandelAnbindung.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

class GrosshandelZugaenge;

// The link of inquiries to the supplier's wholesaler access: its ordering channels, the UGL
// inquiry written into "anfragen-ugl" of the documents folder and the answer read against the
// inquiry. Files are written and read by a worker.
class UglAnbindung final : public GrosshandelAnbindung
{
public:
    UglAnbindung(const GrosshandelZugaenge &zugaenge, QString dokumente);

    [[nodiscard]] std::optional<GrosshandelKanaele>
    kanaele(const LieferantModel &lieferant) const override;
    // The channels the supplier's access switches on, as inquiries and purchase orders read
    // them; none without an access.
    [[nodiscard]] static std::optional<GrosshandelKanaele>
    kanaeleVon(const GrosshandelZugaenge &zugaenge, const LieferantModel &lieferant);
    // Writes a UGL file as `name` into `ordner`, made where missing, in the background; answers
    // the file's path.
    [[nodiscard]] static QFuture<QString>
    legeAb(QByteArray datei, const QString &ordner, const QString &name);
    QFuture<QString> uglSchreiben(const AnfrageModel &anfrage,
                                  const LieferantModel &lieferant,
                                  const std::optional<NutzerprofilModel> &profil) override;
    QFuture<UglImportErgebnis> uglLesen(const QString &pfad, const AnfrageModel &anfrage) override;

private:
    const GrosshandelZugaenge &m_zugaenge;
    QString m_dokumente;
};
