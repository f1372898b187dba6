#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// A document written element by element, one per line, two blanks of indentation per level,
// each line ending in a line feed. Values are escaped here; code values pass unchanged, as
// they are ours.
class XmlZeilen
{
public:
    using Attribute = QList<std::pair<QString, QString>>;

    XmlZeilen();

    // A start tag on a line of its own; `schliesse` writes the matching end tag.
    void oeffne(const QString &name, const Attribute &attribute = {});
    void schliesse();
    // Start tag, escaped value and end tag on one line.
    void element(const QString &name, const QString &wert, const Attribute &attribute = {});
    // The same for a value that needs no escaping: a code, an amount, a date.
    void code(const QString &name, const QString &wert, const Attribute &attribute = {});

    [[nodiscard]] const QString &text() const { return m_text; }

    // "&", "<", ">", the double quote and the apostrophe as entities; characters that XML 1.0
    // does not admit (control characters other than tab, line feed and carriage return, lone
    // surrogates, U+FFFE, U+FFFF) are dropped, so no user text makes the file ill-formed.
    [[nodiscard]] static QString maskiert(QStringView wert);

private:
    void startTag(const QString &name, const Attribute &attribute);

    QString m_text;
    QList<QString> m_offen;
};
