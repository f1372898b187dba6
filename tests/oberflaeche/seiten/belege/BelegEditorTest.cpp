#include "oberflaeche/seiten/belege/BelegEditor.h"

#include "../../FensterDruck.h"
#include "../../SeitenUmgebung.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "plattform/TestUhr.h"

#include <QApplication>
#include <QFuture>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A kind with one field and a store the test answers by hand: what the frame does around
// the save shows without any kind's own rules.
class ProbeSeite final : public BelegEditor
{
public:
    explicit ProbeSeite(QWidget *parent = nullptr)
        : BelegEditor({u"Probe"_s, u"description"_s, Ton::primaer, 900, nullptr, u"probe"_s},
                      parent)
    {
        m_feld = new QLineEdit(this);
        m_feld->setObjectName(u"probeFeld"_s);
        inhalt()->addWidget(m_feld);
        knopf = aktion(design::primaerKnopf(u"Speichern"_s, this), u"Speichern"_s);
        aktionKnopf = aktion(design::konturKnopf(u"Versenden"_s, this), u"Versenden"_s);
        connect(m_feld, &QLineEdit::textEdited, this, [this] { setzeGeaendert(true); });
        connect(knopf, &QPushButton::clicked, this, [this] { speichern(); });
        connect(aktionKnopf, &QPushButton::clicked, this, [this] {
            nachSpeichern([this] { ++versendet; });
        });
    }

    void speichern() override
    {
        speichereKopie<QString>(
            [this, text = m_feld->text()] {
                ++aufrufe;
                versprechen = std::make_shared<QPromise<QString>>();
                versprechen->start();
                gesendet = text;
                return versprechen->future();
            },
            u"Probe gespeichert"_s,
            [this](const QString *s) {
                gespeichert = s ? *s : u"(nichts)"_s;
                aktualisiere();
            });
    }
    void aktualisiere() override { knopf->setEnabled(!speichert()); }

    [[nodiscard]] bool ungespeichert() const { return hatUngespeicherte(); }

    QPushButton *knopf = nullptr;
    QPushButton *aktionKnopf = nullptr;
    std::shared_ptr<QPromise<QString>> versprechen;
    int aufrufe = 0;
    int versendet = 0;
    QString gesendet;
    QString gespeichert;

private:
    QLineEdit *m_feld = nullptr;
};

QString hinweis(SeitenUmgebung &u)
{
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    return leiste ? leiste->text() : QString();
}

void antworte(ProbeSeite &seite, const QString *wert)
{
    if (wert)
        seite.versprechen->addResult(*wert);
    else
        seite.versprechen->setException(std::make_exception_ptr(std::runtime_error("Netz weg")));
    seite.versprechen->finish();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !seite.gespeichert.isEmpty(); }));
}

// A kind that saves as the user types, two parts (its lines, its head) on the frame's one
// timer; every write waits for the test's answer.
class SicherungsProbe final : public BelegEditor
{
public:
    explicit SicherungsProbe(Uhr &uhr)
        : BelegEditor({u"Probe"_s, u"description"_s, Ton::primaer, 900, nullptr, u"probe"_s})
    {
        richteSicherungEin(uhr, 600);
    }
    ~SicherungsProbe() override { sichereZumSchluss(); }

    Sicherung sicherung(const QString &teil, const QString &kopie)
    {
        return {[this, teil, kopie] {
                    geschrieben << teil + u':' + kopie;
                    if (mitschrift)
                        *mitschrift << teil + u':' + kopie;
                    offen << std::make_shared<QPromise<void>>();
                    offen.last()->start();
                    return offen.last()->future();
                },
                [this] { return darf; },
                u"Nicht gespeichert: "_s,
                [this](bool ok) { ausgang << ok; }};
    }
    void spaeter(const QString &teil, const QString &kopie)
    {
        sichereSpaeter(teil, sicherung(teil, kopie));
    }
    void jetzt(const QString &teil, const QString &kopie)
    {
        sichereJetzt(teil, sicherung(teil, kopie));
    }
    [[nodiscard]] bool offenIst(const QString &teil) const { return sicherungOffen(teil); }
    // answers the oldest write still open
    void antworte(bool ok)
    {
        auto v = offen.takeFirst();
        if (!ok)
            v->setException(std::make_exception_ptr(std::runtime_error("Nummer schon vergeben")));
        v->finish();
        const qsizetype vorher = ausgang.size();
        ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return ausgang.size() > vorher; }));
    }

    QStringList geschrieben;
    QList<std::shared_ptr<QPromise<void>>> offen;
    QList<bool> ausgang;
    bool darf = true;
    QStringList *mitschrift = nullptr;
};

} // namespace

// Typing while a write is in flight sends nothing more until it is answered; then only the
// newest copy goes, once. A refused write says why and leaves the part free for the next one.
TEST(BelegRahmen, SicherungSchreibtEinmalZurZeitDieNeuesteKopie)
{
    SeitenUmgebung u;
    TestUhr uhr;
    auto *seite = new SicherungsProbe(uhr);
    u.zeige(seite, 900, 600);
    for (int i = 1; i <= 5; ++i)
        seite->jetzt(u"angebot"_s, u"Fassung %1"_s.arg(i));
    EXPECT_EQ(seite->geschrieben, QStringList {u"angebot:Fassung 1"_s});
    seite->antworte(true);
    EXPECT_EQ(seite->geschrieben, (QStringList {u"angebot:Fassung 1"_s, u"angebot:Fassung 5"_s}));
    EXPECT_TRUE(seite->offenIst(u"angebot"_s));
    seite->antworte(true);
    EXPECT_FALSE(seite->offenIst(u"angebot"_s));

    seite->jetzt(u"angebot"_s, u"doppelte Nummer"_s);
    seite->antworte(false);
    EXPECT_EQ(seite->ausgang, (QList<bool> {true, true, false}));
    EXPECT_EQ(hinweis(u), u"Nicht gespeichert: Nummer schon vergeben"_s);
    seite->jetzt(u"angebot"_s, u"neue Nummer"_s);
    EXPECT_EQ(seite->geschrieben.size(), 4);
}

// Lines and head wait on one timer: each change restarts the quiet time for both, then each
// part is written once with its newest copy. Without the right nothing is written, and what
// still waits when the page closes goes to the store.
TEST(BelegRahmen, SicherungNachDerRuheUndBeimSchliessen)
{
    SeitenUmgebung u;
    TestUhr uhr;
    auto *seite = new SicherungsProbe(uhr);
    u.zeige(seite, 900, 600);
    seite->spaeter(u"zeilen"_s, u"z1"_s);
    uhr.vorspulen(500);
    seite->spaeter(u"zeilen"_s, u"z2"_s);
    seite->spaeter(u"kopf"_s, u"k1"_s);
    uhr.vorspulen(500);
    EXPECT_TRUE(seite->geschrieben.isEmpty()) << "the last change was 500 ms ago";
    uhr.vorspulen(100);
    QStringList beide = seite->geschrieben;
    beide.sort();
    EXPECT_EQ(beide, (QStringList {u"kopf:k1"_s, u"zeilen:z2"_s}));
    seite->antworte(true);
    seite->antworte(true);

    seite->darf = false;
    seite->spaeter(u"zeilen"_s, u"z3"_s);
    uhr.vorspulen(600);
    EXPECT_EQ(seite->geschrieben.size(), 2);

    seite->darf = true;
    seite->spaeter(u"zeilen"_s, u"z4"_s);
    QStringList mitschrift;
    seite->mitschrift = &mitschrift;
    std::unique_ptr<SicherungsProbe> schliessen(seite);
    schliessen.reset();
    EXPECT_EQ(mitschrift, QStringList {u"zeilen:z4"_s});
}

// One save at a time: a second press while the store works sends nothing, the action that
// waits for pending edits runs once the store has them, and the unsaved mark goes with it.
TEST(BelegRahmen, EinSpeichernZurZeitUndDieWartendeAktion)
{
    SeitenUmgebung u;
    auto *seite = new ProbeSeite;
    u.zeige(seite, 900, 600);
    fensterdruck::tippe(seite->findChild<QLineEdit *>(u"probeFeld"_s), u"Halle 3"_s);
    ASSERT_TRUE(seite->ungespeichert());

    fensterdruck::druecke(seite->aktionKnopf);
    EXPECT_EQ(seite->aufrufe, 1) << "the action first saves the pending edits";
    EXPECT_FALSE(seite->knopf->isEnabled());
    seite->speichern();
    EXPECT_EQ(seite->aufrufe, 1);
    EXPECT_EQ(seite->versendet, 0) << "nothing runs before the store has the edits";

    const QString stored = u"Halle 3"_s;
    antworte(*seite, &stored);
    EXPECT_EQ(seite->gespeichert, u"Halle 3"_s);
    EXPECT_EQ(seite->versendet, 1);
    EXPECT_FALSE(seite->ungespeichert());
    EXPECT_EQ(hinweis(u), u"Probe gespeichert"_s);

    // nothing pending: the action runs at once and stores nothing
    fensterdruck::druecke(seite->aktionKnopf);
    EXPECT_EQ(seite->versendet, 2);
    EXPECT_EQ(seite->aufrufe, 1);
}

// A failed save keeps the edits marked for the back arrow, says why, and the waiting action
// does not run on a copy the store lacks; the next save sends the same copy again.
TEST(BelegRahmen, FehlgeschlagenesSpeichernBehaeltDieAenderungen)
{
    SeitenUmgebung u;
    auto *seite = new ProbeSeite;
    u.zeige(seite, 900, 600);
    fensterdruck::tippe(seite->findChild<QLineEdit *>(u"probeFeld"_s), u"Halle 3"_s);
    fensterdruck::druecke(seite->aktionKnopf);
    antworte(*seite, nullptr);
    EXPECT_EQ(seite->gespeichert, u"(nichts)"_s);
    EXPECT_EQ(hinweis(u), u"Speichern fehlgeschlagen: Netz weg"_s);
    EXPECT_TRUE(seite->ungespeichert());
    EXPECT_EQ(seite->versendet, 0);
    EXPECT_TRUE(seite->knopf->isEnabled());

    seite->gespeichert.clear();
    fensterdruck::druecke(seite->knopf);
    EXPECT_EQ(seite->aufrufe, 2);
    EXPECT_EQ(seite->gesendet, u"Halle 3"_s);
    const QString stored = u"Halle 3"_s;
    antworte(*seite, &stored);
    EXPECT_FALSE(seite->ungespeichert());
    EXPECT_EQ(seite->versendet, 0) << "a dropped action does not come back with a later save";
}
