#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

enum class TerminStatus {
    geplant,
    bestaetigt,
    abgesagt,
};

// A deployment: members of the company, named by their member numbers, sent to a place for a
// span of time, with a title, an optional project and the work to be done there.
struct EinsatzTermin
{
    QString id;
    QString lizenzSchluessel;
    QString titel;
    QString ortText;
    QDateTime beginn;
    QDateTime ende;
    bool ganztaegig = false;
    // member numbers (`slotNr`) of the assigned members
    QList<int> slotIds;
    std::optional<QString> projektId;
    QString projektName;
    std::optional<QString> kundeId;
    QString kundeName;
    QStringList todoIds;
    QString aufgabenText;
    TerminStatus status = TerminStatus::geplant;
    QString farbeHex;
    QString erstelltVonUid;
    QString notiz;
    bool synced = false;
    QDateTime erstelltAm;
    QDateTime geaendertAm;

    [[nodiscard]] bool betrifftSlot(int slotNr) const { return slotIds.contains(slotNr); }
    // Overlaps the span: both bounds strict, so one ending at `von` or beginning at `bis` is
    // outside.
    [[nodiscard]] bool ueberlappt(const QDateTime &von, const QDateTime &bis) const
    {
        return beginn < bis && ende > von;
    }
    // Overlaps the calendar day `tag` in `zone`, from its midnight to the next one (23 or
    // 25 hours on the days the clocks change).
    [[nodiscard]] bool betrifftTag(const QDate &tag, const QTimeZone &zone) const;

    friend bool operator==(const EinsatzTermin &, const EinsatzTermin &) = default;
};

// The span of a week or of any range the pages ask for.
struct TerminZeitraum
{
    QDateTime von;
    QDateTime bis;

    friend bool operator==(const TerminZeitraum &, const TerminZeitraum &) = default;
};

namespace einsatz {

[[nodiscard]] QString name(TerminStatus status);
// an unknown or missing text reads as `geplant`
[[nodiscard]] TerminStatus statusVon(const QString &text);
// A JSON array of member numbers; each number is cut to a whole one, and text that is no array
// of numbers gives no members at all, so a damaged column never assigns the wrong ones.
[[nodiscard]] QList<int> slotIdsAus(const QString &json);
[[nodiscard]] QStringList todoIdsAus(const QString &json);
[[nodiscard]] QString slotIdsJson(const QList<int> &slotIds);
[[nodiscard]] QString todoIdsJson(const QStringList &todoIds);

} // namespace einsatz
