#pragma once

#include "logik/verteiler/Besteckung.h"

#include <QString>

#include <optional>

// One undoable change of a fitting; it keeps from its creation what both directions need.
// Elements are matched by id.
class BesteckungsBefehl
{
public:
    virtual ~BesteckungsBefehl() = default;
    virtual void ausfuehren(verteiler::Besteckung &b) = 0;
    virtual void zuruecknehmen(verteiler::Besteckung &b) = 0;
};

// Puts the element in place of the one with its id, or appends it.
class ElementPlatzierenBefehl final : public BesteckungsBefehl
{
public:
    explicit ElementPlatzierenBefehl(SchaltschrankElement element)
        : m_element(std::move(element))
    {}
    void ausfuehren(verteiler::Besteckung &b) override;
    void zuruecknehmen(verteiler::Besteckung &b) override;

private:
    SchaltschrankElement m_element;
    std::optional<SchaltschrankElement> m_vorheriges;
};

// Takes the element off the board; it stays in the fitting unplaced.
class ElementEntfernenBefehl final : public BesteckungsBefehl
{
public:
    explicit ElementEntfernenBefehl(SchaltschrankElement element)
        : m_element(std::move(element))
    {}
    void ausfuehren(verteiler::Besteckung &b) override;
    void zuruecknehmen(verteiler::Besteckung &b) override;

private:
    SchaltschrankElement m_element;
};

// Replaces the whole fitting (a take-over, a field operation); undo brings the old one back.
class BesteckungErsetzenBefehl final : public BesteckungsBefehl
{
public:
    BesteckungErsetzenBefehl(verteiler::Besteckung vorher, verteiler::Besteckung nachher)
        : m_vorher(std::move(vorher))
        , m_nachher(std::move(nachher))
    {}
    void ausfuehren(verteiler::Besteckung &b) override { b = m_nachher; }
    void zuruecknehmen(verteiler::Besteckung &b) override { b = m_vorher; }

private:
    verteiler::Besteckung m_vorher;
    verteiler::Besteckung m_nachher;
};
