#pragma once

#include "plattform/Schluesselbund.h"

// The key ring through QtKeychain (Secret Service, KWallet).
class QtSchluesselbund final : public Schluesselbund
{
public:
    explicit QtSchluesselbund(QString dienstName);

    void lies(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) override;
    void schreibe(const QString &schluessel,
                  const QString &wert,
                  QObject *kontext,
                  Rueckruf rueckruf) override;
    void entferne(const QString &schluessel, QObject *kontext, Rueckruf rueckruf) override;

private:
    QString m_dienst;
};
