#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class Dokumente;
class FirmenSlotsStore;

// The member lists of companies, one store per company key, made when first asked for.
class FirmenSlots : public QObject
{
    Q_OBJECT

public:
    explicit FirmenSlots(Dokumente &dokumente, QObject *parent = nullptr);
    ~FirmenSlots() override;

    // The store of `lizenzSchluessel`; the first call starts reading its list.
    [[nodiscard]] FirmenSlotsStore &fuer(const QString &lizenzSchluessel);
    // Reads the list of `lizenzSchluessel` again, when it has been asked for before; every
    // operation that wrote a member record of that company calls this after its write.
    void invalidieren(const QString &lizenzSchluessel);

private:
    Dokumente &m_dokumente;
    std::map<QString, std::unique_ptr<FirmenSlotsStore>> m_stores;
};
