#include "logik/austausch/StepDatei.h"

#include "hilfen/TestHilfen.h"
#include "logik/austausch/FormatFehler.h"

#include <gtest/gtest.h>

namespace stepdateitest {

using namespace Qt::StringLiterals;

namespace {

QByteArray datei(const QByteArray &daten)
{
    return "ISO-10303-21;\nHEADER;FILE_SCHEMA(('IFC2X3'));ENDSEC;\nDATA;\n" + daten
        + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

QString fehlerVon(const QByteArray &text)
{
    try {
        (void)step::lies(text);
    } catch (const FormatFehler &f) {
        return f.meldung();
    }
    return {};
}

} // namespace

TEST(StepDatei, WerteUndZeichenketten)
{
    const step::Datei d = step::lies(
        datei("#1=ifcthing('a''b','\\X2\\00E4\\X0\\','\\x\\E4','\\S\\a',1.,-0.5,1.E-3,+3,.5.,"
              ".T.,.t.,.U.,$,*,NOTDEFINED,IFCLABEL('x'),((1,2),(3.5,#7)));"));
    const auto *e = d.finde(1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->typ, u"IFCTHING"_s);
    EXPECT_EQ(e->argString(0), u"a'b"_s);
    EXPECT_EQ(e->argString(1), u"ä"_s);
    EXPECT_EQ(e->argString(2), u"ä"_s);
    EXPECT_EQ(e->argString(3), u"\\S\\a"_s) << "other escapes stay as written";
    EXPECT_EQ(e->argDouble(4), 1.0);
    EXPECT_EQ(e->argDouble(5), -0.5);
    EXPECT_EQ(e->argDouble(6), 0.001);
    EXPECT_TRUE(std::holds_alternative<qint64>(e->args[7].v));
    EXPECT_EQ(e->argDouble(7), 3.0);
    EXPECT_EQ(e->argEnum(8), u"5"_s);
    EXPECT_EQ(std::get<bool>(e->args[9].v), true);
    EXPECT_EQ(e->argEnum(10), u"t"_s);
    EXPECT_TRUE(e->args[11].istLeer());
    EXPECT_TRUE(e->args[12].istLeer());
    EXPECT_TRUE(std::holds_alternative<step::Standard>(e->args[13].v));
    EXPECT_EQ(e->argString(14), u"NOTDEFINED"_s);
    EXPECT_FALSE(e->argString(15)) << "a typed value is no text";
    const step::Liste &liste = e->argList(16);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(std::get<step::Liste>(liste[1].v).size(), 2u);
    EXPECT_EQ(std::get<step::Referenz>(std::get<step::Liste>(liste[1].v)[1].v).id, 7);
}

TEST(StepDatei, StrukturUndDoppelteNummern)
{
    // lower-case keywords, comments between tokens, a repeated number takes the first's place
    const step::Datei d =
        step::lies("/* vorab */ iso-10303-21; header; endsec; data;\n"
                   "#1 = IFCWALL ( 'a' ) ; #2=IFCSPACE(); /* c */ #1=IFCDOOR('b');\n"
                   "endsec; end-iso-10303-21;");
    ASSERT_EQ(d.alle().size(), 2u);
    EXPECT_EQ(d.alle()[0].typ, u"IFCDOOR"_s);
    EXPECT_EQ(d.nachTyp(u"ifcdoor"_s).size(), 1);
    EXPECT_TRUE(d.nachTyp(u"IFCWALL"_s).isEmpty());

    // a stray ")" ends the data; what was read stays
    EXPECT_EQ(step::lies(datei("#1=A();\n)\n#2=B();")).alle().size(), 1u);
    // no end line is no error
    EXPECT_EQ(step::lies("ISO-10303-21;DATA;#1=A();").alle().size(), 1u);
}

// The backslash is written doubled; characters beyond the 16-bit range come in \X4\ runs of
// eight hex digits each.
TEST(StepDatei, MaskierteZeichen)
{
    const step::Datei d = step::lies(
        datei("#1=A('a\\\\b','\\X4\\0001F600\\X0\\ S\\X2\\00FC\\X0\\d','\\X4\\00110000\\X0\\x');"));
    const auto *e = d.finde(1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->argString(0), u"a\\b"_s);
    EXPECT_EQ(e->argString(1), u"😀 Süd"_s);
    EXPECT_EQ(e->argString(2), u"x"_s) << "no code point beyond U+10FFFF";
}

TEST(StepDatei, FehlerMitDeutscherMeldung)
{
    const struct
    {
        QByteArray text;
        QString meldung;
    } faelle[] = {
        {"", u"Keine ISO-10303-21 Header-Zeile gefunden"_s},
        {"/* nur ein Kommentar */", u"Keine ISO-10303-21 Header-Zeile gefunden"_s},
        {datei("#1=A(1.0e);"), u"Ungültige Zahl \"1.0e\""_s},
        {datei("#1=A('offen);"), u"Unbeendete Zeichenkette"_s},
        {datei("#1=A(.X);"), u"Unbeendetes Enum-Literal"_s},
        {datei("#1=A(#);"), u"Erwartete Ziffern nach #"_s},
        {datei("#1=A(&);"), u"Unbekanntes Zeichen \"&\""_s},
        {datei("#1=A(ä);"), u"Unbekanntes Zeichen \"ä\""_s},
        {datei("#1=(A());"), u"Erwarteter Entitäts-Typ-Name nach #1="_s},
        {datei("#1=A(=);"), u"Unerwartet in einer Argumentliste: „=“"_s},
        {datei("#1=A(1;"), u"Erwartet war „)“, gefunden „;“"_s},
        {"ISO-10303-21;\nHEADER;ENDSEC;\nDATA;\n#1=A(1",
         u"Erwartet war „)“, gefunden das Dateiende"_s},
        {datei(QByteArray("#1=A(\0);", 8)), u"Unbekanntes Steuerzeichen (Code 0)"_s},
        {datei("#1=A(\x07);"), u"Unbekanntes Steuerzeichen (Code 7)"_s},
        {datei("#99999999999999999999=A();"), u"Ungültige Instanznummer"_s},
        // nesting beyond any real model would exhaust the stack
        {datei("#1=A(" + QByteArray(200, '(') + QByteArray(200, ')') + ");"),
         u"Zu tief verschachtelte Argumentliste"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(fehlerVon(f.text), f.meldung);
    }
}

} // namespace stepdateitest
