#pragma once

#include <QObject>

#include <memory>

class ArbeitszeitStore;
class BewerberStore;
class DienstwagenStore;
class EinsatzTermineStore;
class Datenbank;
class FirmaBereich;
class KontoBereich;
class Mitarbeiterkreis;
class MitarbeiterDokumentStore;
class MitarbeitergespraechStore;
class NotfallkontaktStore;
class PersonalkostenStore;
class ReiseStore;
class SchulungenStore;
class StorageService;
class StempelNachtragStore;
class UrlaubStore;
struct AppDienste;

// The staff area: the staff file, who works here, the signed-in employee's time clock, the
// company's leave and sick days, correction requests, deployment appointments, emergency
// contacts, personnel files, trainings, appraisal talks, applicants, the personnel cost per
// project, and its business trips and cars.
class PersonalBereich final : public QObject
{
public:
    PersonalBereich(const AppDienste &dienste,
                    KontoBereich &konto,
                    FirmaBereich &firma,
                    QObject *parent = nullptr);
    ~PersonalBereich() override;

    [[nodiscard]] Mitarbeiterkreis &kreis() const { return *m_kreis; }
    [[nodiscard]] ArbeitszeitStore &arbeitszeit() const { return *m_arbeitszeit; }
    [[nodiscard]] ReiseStore &reisen() const { return *m_reisen; }
    [[nodiscard]] DienstwagenStore &dienstwagen() const { return *m_dienstwagen; }
    [[nodiscard]] UrlaubStore &urlaub() const { return *m_urlaub; }
    [[nodiscard]] StempelNachtragStore &nachtraege() const { return *m_nachtraege; }
    [[nodiscard]] EinsatzTermineStore &termine() const { return *m_termine; }
    [[nodiscard]] NotfallkontaktStore &notfall() const { return *m_notfall; }
    [[nodiscard]] SchulungenStore &schulungen() const { return *m_schulungen; }
    [[nodiscard]] MitarbeitergespraechStore &gespraeche() const { return *m_gespraeche; }
    [[nodiscard]] MitarbeiterDokumentStore &dokumente() const { return *m_dokumente; }
    [[nodiscard]] BewerberStore &bewerber() const { return *m_bewerber; }
    [[nodiscard]] PersonalkostenStore &kosten() const { return *m_kosten; }

private:
    std::unique_ptr<Datenbank> m_datei;
    std::unique_ptr<Mitarbeiterkreis> m_kreis;
    std::unique_ptr<ArbeitszeitStore> m_arbeitszeit;
    std::unique_ptr<ReiseStore> m_reisen;
    std::unique_ptr<DienstwagenStore> m_dienstwagen;
    std::unique_ptr<UrlaubStore> m_urlaub;
    std::unique_ptr<StempelNachtragStore> m_nachtraege;
    std::unique_ptr<EinsatzTermineStore> m_termine;
    std::unique_ptr<NotfallkontaktStore> m_notfall;
    std::unique_ptr<SchulungenStore> m_schulungen;
    std::unique_ptr<MitarbeitergespraechStore> m_gespraeche;
    // the personnel files' uploads
    std::unique_ptr<StorageService> m_speicher;
    std::unique_ptr<MitarbeiterDokumentStore> m_dokumente;
    std::unique_ptr<BewerberStore> m_bewerber;
    std::unique_ptr<PersonalkostenStore> m_kosten;
};
