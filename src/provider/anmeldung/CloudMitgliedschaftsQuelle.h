#pragma once

#include "provider/anmeldung/MitgliedschaftsQuelle.h"

class Dokumente;

// Member records in the cloud store: `mitgliedsEintraege` and the companies in `firmenLizenzen`.
class CloudMitgliedschaftsQuelle final : public MitgliedschaftsQuelle
{
public:
    explicit CloudMitgliedschaftsQuelle(Dokumente &dokumente);

    QFuture<std::optional<QString>> inhaberSchluessel(const QString &email) override;
    QFuture<std::optional<EigenerMitgliedsEintrag>> eigenerEintrag(const QString &email) override;
    QFuture<std::optional<QString>> branche(const QString &lizenzSchluessel) override;
    QFuture<void> aktivieren(const QString &eintragId) override;
    QFuture<void> passwortGeaendertVermerken(const QString &email) override;

private:
    Dokumente &m_dokumente;
};
