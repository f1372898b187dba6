#pragma once

#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

// Where a large text splits for the tape parser: the list that holds its bulk (a building's
// floors), whose members are parsed side by side while the rest, each member replaced by a
// null, is parsed as a small frame. Only the tape document and the tests use this.
namespace json::intern {

struct Aufteilung
{
    // the list's brackets
    qsizetype auf = 0;
    qsizetype zu = 0;
    // how many lists and objects open before the list, the list's place in the frame's tape
    qsizetype vorher = 0;
    // levels above the list (0: the text is the list)
    int tiefe = 0;
    // each member's first and last byte, an object or a list each, commas between them
    struct Glied
    {
        qsizetype von = 0;
        qsizetype bis = 0;
    };
    std::vector<Glied> glieder;
};

// The list of containers whose bytes make up at least half the text, the longest there is; empty
// when the text has none or is no JSON as far as brackets and strings tell. The answer is exact
// for JSON text; for other text it may be anything, and the parses of the frame and the members
// refuse what does not fit together.
[[nodiscard]] std::optional<Aufteilung> aufteilungFinden(const char *text, qsizetype laenge);

// The frame into `ziel`: the text with each member replaced by `null`.
void rahmenText(const char *text, qsizetype laenge, const Aufteilung &a, std::string &ziel);

} // namespace json::intern
