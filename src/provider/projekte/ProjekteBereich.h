#pragma once

#include <QObject>
#include <QString>

#include <memory>

class KontoBereich;
class ProjektBerechnung;
class ProjektListeNotifier;
class ProjektListeNotifierZugang;
class ProjektOperationen;
class ZeichenZustandRegister;
struct AppDienste;

// The projects area: the project list and its sync with the cloud, which follows the company
// key of the profile.
class ProjekteBereich final : public QObject
{
public:
    // `konto`: the source of the company key
    ProjekteBereich(const AppDienste &dienste,
                    const KontoBereich &konto,
                    QObject *parent = nullptr);
    ~ProjekteBereich() override;

    [[nodiscard]] ProjektListeNotifier &liste() const { return *m_liste; }
    // Every edit of a project goes through these, so edits of one project keep their order.
    [[nodiscard]] ProjektOperationen &operationen() const { return *m_operationen; }
    // The drawing state of each project with an open floor.
    [[nodiscard]] ZeichenZustandRegister &zeichnungen() const { return *m_zeichnungen; }
    // The lighting run over every room with luminaires; it outlives the pages that start it.
    [[nodiscard]] ProjektBerechnung &berechnung() const { return *m_berechnung; }

private:
    std::unique_ptr<ProjektListeNotifier> m_liste;
    std::unique_ptr<ProjektListeNotifierZugang> m_zugang;
    std::unique_ptr<ProjektOperationen> m_operationen;
    // after the operations, which it writes through, so it goes first
    std::unique_ptr<ZeichenZustandRegister> m_zeichnungen;
    std::unique_ptr<ProjektBerechnung> m_berechnung;
};
