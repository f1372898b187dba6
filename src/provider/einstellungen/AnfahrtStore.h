#pragma once

#include <QObject>
#include <QString>

#include <memory>

class NutzerprofilNotifier;
class Uhr;
class Wecker;

// The travel tariff of the settings: the inputs are stored once typing has paused, not on every
// keystroke, and a text that is no number keeps the stored value.
class AnfahrtStore : public QObject
{
    Q_OBJECT

public:
    // How long typing must pause before the inputs are stored.
    static constexpr int ruheMs = 800;

    AnfahrtStore(NutzerprofilNotifier &profil, Uhr &uhr, QObject *parent = nullptr);
    ~AnfahrtStore() override;

    // The inputs as typed; stored after the pause.
    void
    eingabe(const QString &km, const QString &mindest, const QString &frei, const QString &orsKey);
    void hinUndZurueck(bool wert);
    // Stores what waits at once (when the page closes).
    void jetztSpeichern();

private:
    void speichereWartendes();

    NutzerprofilNotifier &m_profil;
    Uhr &m_uhr;
    std::unique_ptr<Wecker> m_wecker;
    QString m_km;
    QString m_mindest;
    QString m_frei;
    QString m_orsKey;
    bool m_wartet = false;
};
