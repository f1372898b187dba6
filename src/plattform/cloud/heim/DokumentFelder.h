#pragma once

#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/CloudWert.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

// Reads a few top-level fields of a stored document without reading the rest: for the many
// documents of a query, whose filters and read rule look at only a few fields. The fields it
// gives are exactly what `heim::dekodiere` gives for them. One reader per thread.
class DokumentFelderLeser
{
public:
    DokumentFelderLeser();
    ~DokumentFelderLeser();
    DokumentFelderLeser(const DokumentFelderLeser &) = delete;
    DokumentFelderLeser &operator=(const DokumentFelderLeser &) = delete;

    // `felder` are plain field names (no "$", no dots); a field the document lacks is missing
    // from the map. Nothing when the text cannot be read this way: the caller then reads the
    // document whole, which reports what is wrong with it.
    [[nodiscard]] std::optional<CloudMap> lies(QByteArrayView text,
                                               const QList<QByteArray> &felder);
    // Whether the last `lies` found the wanted fields spelt as in the document read before it
    // and handed out the same map again: whatever was decided on that map holds for this one.
    [[nodiscard]] bool wieZuvor() const;

private:
    // for keys spelt with escapes
    [[nodiscard]] std::optional<CloudMap> liesMitParser(QByteArrayView text,
                                                        const QList<QByteArray> &felder);
    // the map of the fields gathered in the buffer
    [[nodiscard]] std::optional<CloudMap> ausSchnipsel();

    struct Innen;
    std::unique_ptr<Innen> m_innen;
};

// The fields the filters and the order of `abfrage` look at, with `weitere`, when all of them
// are plain top-level fields; nothing when one is a dotted path or begins with "$".
[[nodiscard]] std::optional<QList<QByteArray>> abfrageFelder(const Abfrage &abfrage,
                                                             const QStringList &weitere = {});
