#pragma once

#include "provider/lieferanten/LieferantenBoni.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <variant>

// The incoming invoices the bonus evaluation reads; empty while none are kept.
class EinkaufsQuelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~EinkaufsQuelle() override;

    [[nodiscard]] virtual QList<Einkauf> einkaeufe() const = 0;

signals:
    void geaendert();
};

// Article exchange with a supplier: a DATANORM file of its articles, a BMEcat catalogue read
// into them. Each answers with an error text for the user, or nothing when it worked.
class ArtikelAustausch
{
public:
    virtual ~ArtikelAustausch() = default;

    struct Export
    {
        QString pfad;
        qint64 artikel = 0;
    };
    // the written file, or the error
    [[nodiscard]] virtual std::variant<Export, QString>
    exportiereDatanorm(const LieferantModel &lieferant, const QString &ordner) = 0;
    // What a BMEcat import read, for the summary the user sees.
    struct BmecatBericht
    {
        QString version;
        QString katalogName;
        QString lieferantName;
        qint64 artikel = 0;
        qint64 mitEtim = 0;
        QStringList warnungen;
    };
    // the summary, or the error; a failed import changes no article. Without a catalogue to
    // read into the exchange says so.
    [[nodiscard]] virtual std::variant<BmecatBericht, QString>
    importiereBmecat(const LieferantModel &lieferant, const QString &datei);
};
