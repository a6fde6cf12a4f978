# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rivaluta command run as a user types it, with no display: standard output, standard
error and the exit code of each case."""

import os
import subprocess
import sys
import unittest

cambiolo = os.environ.get("CAMBIOLO", "cambiolo")
senzadisplay = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def esegui(*argomenti):
    return subprocess.run([cambiolo, "rivaluta", *argomenti], capture_output=True, text=True,
                          env=senzadisplay, timeout=30)


class Rivaluta(unittest.TestCase):
    def test_sheets(self):
        for argomenti, righe in [
            (("2.500.000", "ITL", "1993-01", "1995-01"), ["EUR\t1.397,02", "Coefficiente\t1,082"]),
            (("L. 2.500.000", "lire italiane", "1993-01", "1995-01", "--metodo", "legale"),
             ["EUR\t1.397,02", "Coefficiente\t1,082"]),
            (("10000", "eur", "2006-01", "2007-01"), ["EUR\t10.150,00", "Coefficiente\t1,015"]),
            (("1000", "Euro", "1986-03", "2011-03"), ["EUR\t2.245,00", "Coefficiente\t2,245"]),
            (("100.000", "ITL", "2002", "2014"), ["EUR\t64,47", "Coefficiente\t1,248248"]),
            (("100000", "ITL", "2002", "2014", "--metodo=storico"),
             ["EUR\t64,47", "Coefficiente\t1,248248"]),
        ]:
            with self.subTest(argomenti=argomenti):
                esito = esegui(*argomenti)
                self.assertEqual(esito.returncode, 0, esito.stderr)
                self.assertEqual(esito.stdout.splitlines()[:2], righe)
                self.assertEqual(esito.stderr, "")
                self.assertIn("Fonte\tIstat", esito.stdout)
                for riga in esito.stdout.splitlines():
                    self.assertEqual(riga.count("\t"), 1, riga)

    def test_historical_is_labelled_information(self):
        esito = esegui("100000", "ITL", "2002", "2014")
        self.assertIn("non è una rivalutazione legale", esito.stdout)

    def test_refusals(self):
        for argomenti, codice, motivo in [
            (("1000", "DEM", "1993-01", "1995-01"), 1, "prezzi italiani"),
            (("1000", "FRF", "1993", "1995"), 1, "prezzi italiani"),
            (("1000", "EUR", "1946-12", "1995-01"), 1, "da gennaio 1947 ad agosto 2026"),
            (("1000", "EUR", "1995-01", "2026-09"), 1, "da gennaio 1947 ad agosto 2026"),
            (("1000", "EUR", "1860", "1995"), 1, "dal 1861 al 2025"),
            (("1000", "EUR", "2000-02", "2000-01"), 1, "precede"),
            (("1e16", "EUR", "2000-01", "2001-01"), 1, "troppo grande"),
            (("mille", "EUR", "2000-01", "2001-01"), 2, "importo non leggibile"),
            (("1000", "XYZ", "2000-01", "2001-01"), 2, "valuta sconosciuta"),
            (("1000", "EUR", "2000-01"), 2, "servono IMPORTO"),
            (("1000", "EUR", "2000-01", "2001"), 2, "AAAA-MM"),
            (("1000", "EUR", "2000", "2001", "--metodo", "legale"), 2, "AAAA-MM"),
            (("1000", "EUR", "2000-01", "2001-01", "--metodo", "storico"), 2, "AAAA (anni)"),
            (("1000", "EUR", "2000-01", "2001-01", "--metodo", "altro"), 2, "legale o storico"),
            (("1000", "EUR", "2000-01", "2001-01", "--veloce"), 2, "opzione sconosciuta"),
        ]:
            with self.subTest(argomenti=argomenti):
                esito = esegui(*argomenti)
                self.assertEqual(esito.returncode, codice, esito.stderr)
                self.assertEqual(esito.stdout, "")
                self.assertIn(motivo, esito.stderr)
                self.assertTrue(esito.stderr.startswith("cambiolo rivaluta: "))

    def test_help(self):
        esito = esegui("--help")
        self.assertEqual(esito.returncode, 0)
        self.assertTrue(esito.stdout.startswith("Uso: cambiolo rivaluta IMPORTO VALUTA DA A"))
        self.assertEqual(esito.stderr, "")


if __name__ == "__main__":
    unittest.main()
