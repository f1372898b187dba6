#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "provider/material/MoebelEinreichung.h"

#include <QDialog>

#include <functional>

class DateiWahl;
class MoebelEinreichenFormular;

// What both hosts of the furniture submission form use.
struct MoebelEinreichenDienste
{
    const Anmeldung *anmeldung = nullptr;
    Dokumente *dokumente = nullptr;
    Dateien *dateien = nullptr;
    DateiWahl *dateiWahl = nullptr;
};

// The form as a sheet over the library page: a header with "Schließen", the form below.
class MoebelEinreichenSheet final : public QDialog
{
public:
    MoebelEinreichenSheet(const MoebelEinreichenDienste &dienste, QWidget *parent);
    [[nodiscard]] MoebelEinreichenFormular *formular() const { return m_formular; }

private:
    MoebelEinreichenFormular *m_formular;
};

// The form as a page of its own, reached from the settings: a hint how it works above it.
class MoebelEinreichenSeite final : public SeitenRahmen
{
public:
    MoebelEinreichenSeite(const MoebelEinreichenDienste &dienste,
                          std::function<void()> zurueck,
                          QWidget *parent = nullptr);
    [[nodiscard]] MoebelEinreichenFormular *formular() const { return m_formular; }

private:
    MoebelEinreichenFormular *m_formular;
};
