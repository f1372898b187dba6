#pragma once

#include "plattform/cloud/Dateien.h"

class CloudHeim;

// Files of the cloud home.
class HeimDateien final : public Dateien
{
public:
    explicit HeimDateien(CloudHeim &heim);

    QFuture<QString>
    hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad) override;
    QFuture<QByteArray> herunterladen(const QString &pfad) override;
    QFuture<QByteArray> herunterladenViaAdresse(const QString &adresse) override;
    QFuture<void> loeschen(const QString &pfad) override;

private:
    CloudHeim &m_heim;
};
