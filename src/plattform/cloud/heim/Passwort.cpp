#include "plattform/cloud/heim/Passwort.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace heim {

QByteArray zufallsBytes(int anzahl)
{
    QByteArray bytes(anzahl, Qt::Uninitialized);
    auto *gen = QRandomGenerator::system();
    for (int i = 0; i < anzahl; ++i)
        bytes[i] = char(gen->bounded(256));
    return bytes;
}

QByteArray passwortHash(const QString &passwort, const QByteArray &salz, int iterationen)
{
    // One block of PBKDF2 (RFC 8018) gives the 32 bytes of SHA-256.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, passwort.toUtf8());
    mac.addData(salz);
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterationen; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

bool gleichLang(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

} // namespace heim
