#!/usr/bin/env python3
"""Our GAEB bid and DATANORM export, read by the layout checker that shares nothing with our
reader; and the checker itself tried on files nobody here wrote, so that it is known to accept
what wholesalers write and to refuse what breaks the layout.

Usage: AustauschPruefenTest.py <austausch-pruefen.py> <austausch_beispiele> <tests/daten>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SKRIPT, BEISPIELE, DATEN = (sys.argv[1:4] if len(sys.argv) > 3 else
                            ("scripts/austausch-pruefen.py", "austausch_beispiele", "tests/daten"))


def pruefe(art, datei, erwartet=None):
    befehl = [sys.executable, SKRIPT, art, datei]
    if erwartet:
        befehl += ["--erwartet", erwartet]
    lauf = subprocess.run(befehl, capture_output=True, text=True)
    return lauf.returncode, lauf.stdout + lauf.stderr


class UnsereExporte(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.TemporaryDirectory()
        subprocess.run(
            [BEISPIELE, cls.ordner.name, os.path.join(DATEN, "gaeb", "pygaeb-gaebxml.x83")],
            check=True,
            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"},
        )

    @classmethod
    def tearDownClass(cls):
        cls.ordner.cleanup()

    def pfad(self, name):
        return os.path.join(self.ordner.name, name)

    def test_gebot_nach_dem_format(self):
        code, text = pruefe("x84", self.pfad("gebot.x84"), self.pfad("gebot-erwartet.json"))
        self.assertEqual(code, 0, text)
        # six items of the tender, each priced
        self.assertIn("Positionen 6", text)

    def test_datanorm_nach_dem_satzaufbau(self):
        code, text = pruefe("datanorm", self.pfad("katalog.001"), self.pfad("katalog-erwartet.json"))
        self.assertEqual(code, 0, text)
        self.assertIn("Artikel 3", text)


class DerPruefer(unittest.TestCase):
    def test_nimmt_dateien_des_grosshandels(self):
        # the three sample files that end every record with CR LF, as the format asks
        for name in ("v4_products_before_texts.001", "v4_text_product_and_extra.001",
                     "v4_datpreis.001"):
            code, text = pruefe("datanorm", os.path.join(DATEN, "datanorm", name))
            self.assertEqual(code, 0, text)

    def test_verwirft_was_das_format_bricht(self):
        with tempfile.TemporaryDirectory() as d:
            kaputt = os.path.join(d, "k.001")
            # a head record of 76 characters without the version, an A record with a decimal
            # price and a price unit the format does not know
            with open(kaputt, "wb") as f:
                f.write(b"V 050326" + b"Nord".ljust(40) + b"Quorvane Export".ljust(24) + b"EURX\r\n"
                        b"A;N;1;;Lampe;;2;7;ST;12,50;;;\r\n")
            code, text = pruefe("datanorm", kaputt)
            self.assertEqual(code, 1)
            for teil in ("nicht 128", "Version", "Preiseinheit", "ganzen Cent"):
                self.assertIn(teil, text)
            gebot = os.path.join(d, "g.x84")
            with open(gebot, "w", encoding="utf-8") as f:
                f.write('<GAEB xmlns="http://www.gaeb.de/GAEB_DA_XML/DA84/3.3"><GAEBInfo>'
                        "<Version>3.3</Version></GAEBInfo><PrjInfo/><Award><DP>84</DP><BoQ>"
                        '<BoQBody><Itemlist><Item RNoPart="1"><Description><CompleteText/>'
                        "</Description><Qty>2,5</Qty><UP>1.00</UP><IT>3.00</IT></Item>"
                        "</Itemlist></BoQBody></BoQ></Award></GAEB>")
            code, text = pruefe("x84", gebot)
            self.assertEqual(code, 1)
            self.assertIn("Qty '2,5'", text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
