#pragma once

#include "plattform/cloud/Dateien.h"

class PostgresArbeiter;

// Files on the company server: a row per object and its bytes in chunks, in one transaction,
// under the same path rules as the embedded home's file storage.
class PostgresDateien final : public Dateien
{
public:
    explicit PostgresDateien(PostgresArbeiter &arbeiter);

    QFuture<QString>
    hochladen(const QByteArray &bytes, const QString &inhaltstyp, const QString &pfad) override;
    QFuture<QByteArray> herunterladen(const QString &pfad) override;
    QFuture<QByteArray> herunterladenViaAdresse(const QString &adresse) override;
    QFuture<void> loeschen(const QString &pfad) override;

private:
    PostgresArbeiter &m_arbeiter;
};
