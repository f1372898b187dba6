#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Bytes kept out of the process's memory: a file of their own that no other process can open
// (unlinked from the start), written once and read back on demand, so that its pages sit in the
// page cache rather than in the process. Every piece carries a check value of its bytes: a piece
// that reads back otherwise is reported as lost, never handed on. Made only as a shared object
// (`std::make_shared`): the places it hands out hold it.
class Auslagerungsdatei : public std::enable_shared_from_this<Auslagerungsdatei>
{
public:
    // Where one piece lies. Its bytes count as dead once the last copy of its place is gone.
    class Stelle
    {
    public:
        Stelle(std::shared_ptr<Auslagerungsdatei> datei,
               std::uint64_t nummer,
               qsizetype laenge,
               std::uint64_t pruefwert);
        ~Stelle();
        Stelle(const Stelle &) = delete;
        Stelle &operator=(const Stelle &) = delete;

        [[nodiscard]] qsizetype laenge() const { return m_laenge; }
        // the check value of the bytes put aside: pieces whose values differ tell so unread
        [[nodiscard]] std::uint64_t pruefwert() const { return m_pruefwert; }
        // the file the piece lies in
        [[nodiscard]] Auslagerungsdatei &datei() const { return *m_datei; }

    private:
        friend class Auslagerungsdatei;
        std::shared_ptr<Auslagerungsdatei> m_datei;
        std::uint64_t m_nummer;
        qsizetype m_laenge;
        std::uint64_t m_pruefwert;
    };

    // The file is made in `ordner` when the first piece is put aside. With `sammelnBis`, pieces
    // are gathered in memory until they reach that many bytes and written in one go: thousands
    // of small pieces put aside one write each cost more than reading what they came from. A
    // write of gathered pieces that fails keeps them in memory, where they read back as put aside.
    explicit Auslagerungsdatei(QString ordner, qsizetype sammelnBis = 0);
    virtual ~Auslagerungsdatei();
    Auslagerungsdatei(const Auslagerungsdatei &) = delete;
    Auslagerungsdatei &operator=(const Auslagerungsdatei &) = delete;

    // The place the bytes were written to, or null when they could not be (no file, disk full):
    // the caller then does without keeping them.
    [[nodiscard]] std::shared_ptr<const Stelle> ablegen(QByteArrayView bytes);
    // Appends the piece's bytes to `ziel`. False, with `ziel` as it was, when they cannot be read
    // or are no longer those put aside.
    [[nodiscard]] bool anhaengen(const Stelle &stelle, QByteArray &ziel);

    // The bytes of pieces still held, and the file's length with the bytes gathered for it.
    [[nodiscard]] qint64 lebendeBytes() const;
    [[nodiscard]] qint64 dateiBytes() const;

protected:
    // The file's writes and reads, whole or failed. A test replaces them to make them fail or to
    // change bytes behind the file's back.
    virtual bool schreibeBei(int datei, qint64 versatz, QByteArrayView bytes);
    virtual bool leseBei(int datei, qint64 versatz, char *ziel, qint64 laenge);

private:
    void freigeben(const Stelle &stelle);
    // with the lock held
    [[nodiscard]] int neueDatei() const;
    // with the lock held, which it lets go while it writes
    void ausschreiben(std::unique_lock<QMutex> &halt);
    void verdichten();

    const QString m_ordner;
    const qsizetype m_sammelnBis;
    mutable QMutex m_sperre;
    int m_datei = -1;
    // the bytes written to the file; the gathered ones follow them
    qint64 m_ende = 0;
    QByteArray m_gesammelt;
    // gathered pieces being written, each block from its offset on, and a block written before,
    // kept for the next pieces
    struct Unterwegs
    {
        qint64 versatz = 0;
        QByteArray bytes;
    };
    std::vector<Unterwegs> m_unterwegs;
    QByteArray m_frei;
    // the bytes of the pieces in the file or gathered for it
    qint64 m_lebend = 0;
    std::uint64_t m_naechsteNummer = 1;
    // each held piece's offset and length, by its number; a gathered piece's offset is where it
    // will lie in the file
    struct Lage
    {
        qint64 versatz = 0;
        qsizetype laenge = 0;
    };
    QHash<std::uint64_t, Lage> m_lagen;
    // pieces whose gathered write failed
    QHash<std::uint64_t, QByteArray> m_imSpeicher;
    qint64 m_lebendImSpeicher = 0;
};
