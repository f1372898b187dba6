#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The clear-text form of ISO 10303-21, the container of IFC files: numbered entity instances
// with their arguments, without any schema knowledge.
namespace step {

struct Referenz
{
    qint64 id = 0;
    bool operator==(const Referenz &) const = default;
};

// ".ELEMENT." as written between the dots, case kept.
struct Aufzaehlung
{
    QString wert;
    bool operator==(const Aufzaehlung &) const = default;
};

// "*"
struct Standard
{
    bool operator==(const Standard &) const = default;
};

struct TypWert;
struct Wert;
using Liste = std::vector<Wert>;

// One argument. Text holds decoded strings and bare identifiers (upper case).
struct Wert
{
    std::variant<std::monostate,
                 bool,
                 qint64,
                 double,
                 QString,
                 Referenz,
                 Aufzaehlung,
                 Standard,
                 std::shared_ptr<const TypWert>,
                 Liste>
        v;

    [[nodiscard]] bool istLeer() const { return std::holds_alternative<std::monostate>(v); }
};

// A typed value inside an argument list: IFCLABEL('x'), IFCBOOLEAN(.T.)
struct TypWert
{
    QString typ;
    Liste args;
};

struct Entitaet
{
    qint64 id = 0;
    // upper case
    QString typ;
    Liste args;

    [[nodiscard]] std::optional<Referenz> argRef(qsizetype i) const;
    // empty when the argument is no list
    [[nodiscard]] const Liste &argList(qsizetype i) const;
    [[nodiscard]] QList<qint64> argRefList(qsizetype i) const;
    [[nodiscard]] std::optional<double> argDouble(qsizetype i) const;
    [[nodiscard]] std::optional<QString> argString(qsizetype i) const;
    [[nodiscard]] std::optional<QString> argEnum(qsizetype i) const;
};

// The instances of the DATA section in the order their numbers first appeared.
class Datei
{
public:
    [[nodiscard]] const Entitaet *finde(qint64 id) const;
    [[nodiscard]] const std::vector<Entitaet> &alle() const { return m_liste; }
    // Every instance of a type (given in any case), in file order; built once for all types.
    [[nodiscard]] QList<const Entitaet *> nachTyp(const QString &typ) const;
    void setze(Entitaet e);
    void reserviere(qsizetype anzahl);

private:
    std::vector<Entitaet> m_liste;
    QHash<qint64, qsizetype> m_index;
    mutable QHash<QString, QList<qsizetype>> m_nachTyp;
    mutable bool m_typIndex = false;
};

// A foreign file is bounded: a file of this size already holds millions of instances, lists
// nest far less deep than this in any real model, and deeper nesting would exhaust the stack.
inline constexpr qsizetype groessteDatei = qsizetype(1) << 30;
inline constexpr int tiefsteVerschachtelung = 64;
inline constexpr qsizetype meisteEntitaeten = 20'000'000;

// Reads a whole file (UTF-8). Throws FormatFehler with the German message and the byte offset.
[[nodiscard]] Datei lies(const QByteArray &text);

// The \X\hh and \X2\hhhh…\X0\ escapes of a string's content; every other escape stays.
[[nodiscard]] QString dekodiere(const QString &roh);

} // namespace step
