#include "plattform/cloud/RegisterDokumente.h"

#include "kern/Fehler.h"

#include <utility>

using namespace Qt::StringLiterals;

RegisterDokumente::RegisterDokumente()
    : m_register(std::make_shared<HoererRegister>())
{}

RegisterDokumente::~RegisterDokumente() = default;

QFuture<void> RegisterDokumente::setze(const QString &pfad, const CloudMap &daten, Schreibart art)
{
    SchreibStapel s;
    s.setze(pfad, daten, art);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> RegisterDokumente::aktualisiere(const QString &pfad, const CloudMap &felder)
{
    SchreibStapel s;
    s.aktualisiere(pfad, felder);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> RegisterDokumente::loesche(const QString &pfad)
{
    SchreibStapel s;
    s.loesche(pfad);
    return schreibeVorgaenge(s.vorgaenge());
}

QFuture<void> RegisterDokumente::schreibe(const SchreibStapel &stapel)
{
    return schreibeVorgaenge(stapel.vorgaenge());
}

std::unique_ptr<Beobachtung> RegisterDokumente::melde(Hoerer hoerer)
{
    auto abmeldung = m_register->melde(std::move(hoerer));
    hoererGemeldet();
    return abmeldung;
}

std::unique_ptr<Beobachtung> RegisterDokumente::beobachte(const QString &pfad,
                                                          QObject *kontext,
                                                          DokumentAntwort antwort,
                                                          FehlerAntwort fehler)
{
    return melde(HoererRegister::fuerPfad(pfad, kontext, std::move(antwort), std::move(fehler)));
}

std::unique_ptr<Beobachtung> RegisterDokumente::beobachte(const Abfrage &abfrage,
                                                          QObject *kontext,
                                                          AbfrageAntwort antwort,
                                                          FehlerAntwort fehler)
{
    return melde(
        HoererRegister::fuerAbfrage(abfrage, kontext, std::move(antwort), std::move(fehler)));
}

std::unique_ptr<Beobachtung> RegisterDokumente::beobachteSynchron(QObject *kontext,
                                                                  std::function<void()> imTakt,
                                                                  FehlerAntwort fehler)
{
    return m_register->meldeTakt({kontext, std::move(imTakt), std::move(fehler)});
}

CloudFehler RegisterDokumente::alsCloudFehler(std::exception_ptr fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const CloudFehler &f) {
        return f;
    } catch (const std::exception &e) {
        return CloudFehler(u"unavailable"_s, fehlerText(e));
    } catch (...) {
        return CloudFehler(u"unavailable"_s, u"Unbekannter Fehler"_s);
    }
}
