#pragma once

#include "kern/Auslagerungsdatei.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// A spill file whose writes and reads fail on demand and whose bytes a test changes behind its
// back, in the file itself.
class StoerbareAuslagerung : public Auslagerungsdatei
{
public:
    explicit StoerbareAuslagerung(const QString &ordner, qsizetype sammelnBis = 0)
        : Auslagerungsdatei(ordner, sammelnBis)
    {}

    struct Schreiben
    {
        int datei = -1;
        qint64 versatz = 0;
        qint64 laenge = 0;
    };

    // From now on writes stop after half their bytes, as on a full disk, or reads fail.
    bool schreibenScheitert = false;
    bool lesenScheitert = false;
    // every write that went through, in order
    QList<Schreiben> geschrieben;

    // Changes one byte in the middle of the bytes written by `geschrieben[nummer]`.
    bool verfaelschen(qsizetype nummer)
    {
        const Schreiben s = geschrieben.value(nummer);
        const qint64 mitte = s.versatz + s.laenge / 2;
        char byte = 0;
        if (s.laenge == 0 || !Auslagerungsdatei::leseBei(s.datei, mitte, &byte, 1))
            return false;
        byte = char(byte ^ 0x01);
        return Auslagerungsdatei::schreibeBei(s.datei, mitte, QByteArrayView(&byte, 1));
    }

protected:
    bool schreibeBei(int datei, qint64 versatz, QByteArrayView bytes) override
    {
        if (schreibenScheitert) {
            (void)Auslagerungsdatei::schreibeBei(datei, versatz, bytes.first(bytes.size() / 2));
            return false;
        }
        if (!Auslagerungsdatei::schreibeBei(datei, versatz, bytes))
            return false;
        geschrieben.append({datei, versatz, bytes.size()});
        return true;
    }
    bool leseBei(int datei, qint64 versatz, char *ziel, qint64 laenge) override
    {
        return !lesenScheitert && Auslagerungsdatei::leseBei(datei, versatz, ziel, laenge);
    }
};
