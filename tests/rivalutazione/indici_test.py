# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The monthly update of the revaluation data, and the build's refusal of faulty data."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sorgenti = Path(os.environ.get("CAMBIOLO_SORGENTI", Path(__file__).resolve().parents[2]))
dati = sorgenti / "data/rivalutazione"
aggiorna = sorgenti / "scripts/aggiorna-indici"
genera = sorgenti / "core/generaindici.py"
file_dati = ("foi-mensile.csv", "raccordi.csv", "valore-moneta-annuo.csv")


class Copia(unittest.TestCase):
    def setUp(self):
        self.cartella = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.cartella)
        for nome in file_dati:
            shutil.copyfile(dati / nome, self.cartella / nome)

    def aggiorna(self, *argomenti):
        return subprocess.run(
            [sys.executable, aggiorna, *argomenti, "--dati", self.cartella],
            capture_output=True,
            text=True,
        )

    def genera(self):
        return subprocess.run(
            [sys.executable, genera, self.cartella, self.cartella / "indici.h"],
            capture_output=True,
            text=True,
        )

    def contenuti(self):
        return {n: (self.cartella / n).read_bytes() for n in file_dati}

    def righe(self, nome):
        return (self.cartella / nome).read_text(encoding="utf-8").splitlines()

    def cambia(self, nome, vecchio, nuovo):
        percorso = self.cartella / nome
        testo = percorso.read_text(encoding="utf-8")
        self.assertIn(vecchio, testo)
        percorso.write_text(testo.replace(vecchio, nuovo, 1), encoding="utf-8")


class Aggiornamento(Copia):
    def test_adds_the_next_month_and_the_build_takes_it(self):
        esito = self.aggiorna("2026-09", "104.0")
        self.assertEqual(esito.returncode, 0, esito.stderr)
        self.assertEqual(self.righe("foi-mensile.csv")[-1], "2026-09,104.0,2025=100,excluded")
        self.assertEqual(self.genera().returncode, 0)
        self.assertIn("{10400, 1, 11},", (self.cartella / "indici.h").read_text())

    def test_refusals_change_nothing(self):
        prima = self.contenuti()
        for argomenti, motivo in [
            (("2026-10", "104.0"), "il mese da aggiungere è 2026-09"),
            (("2026-08", "104.0"), "il mese da aggiungere è 2026-09"),
            (("2026-09", "104,0"), "indice non valido"),
            (("2026-09", "104.05"), "indice non valido"),
            (("2026-09", "104.0", "--base", "2026=100"), "vanno dati insieme"),
            (("2026-09", "99.0", "--base", "2026=100", "--raccordo", "1.04"), "3 decimali"),
            (("2026-09", "99.0", "--base", "2025=100", "--raccordo", "1.040"), "non ogni raccordo"),
        ]:
            with self.subTest(argomenti=argomenti):
                esito = self.aggiorna(*argomenti)
                self.assertNotEqual(esito.returncode, 0)
                self.assertIn(motivo, esito.stderr)
                self.assertEqual(self.contenuti(), prima)

    def test_december_completes_the_year(self):
        for mese, indice in [("09", "104.0"), ("10", "104.1"), ("11", "104.3"), ("12", "104.2")]:
            self.assertEqual(self.aggiorna(f"2026-{mese}", indice).returncode, 0)
        # Mean 102,858333 in base 2025=100; 2025 is 1 in its own values: 100 / 102,858333.
        self.assertEqual(
            self.righe("valore-moneta-annuo.csv")[-1],
            "2026,,102.858,2025=100,0.972211,foi_mean_ratio,",
        )
        self.assertEqual(self.genera().returncode, 0)

    def test_a_new_base_brings_its_link(self):
        esito = self.aggiorna("2026-09", "100.1", "--base", "2026=100", "--raccordo", "1.036")
        self.assertEqual(esito.returncode, 0, esito.stderr)
        raccordi = self.righe("raccordi.csv")
        self.assertTrue(raccordi[-2].startswith("base_link,2026-09,2025=100,2026=100,1.036,"))
        self.assertTrue(raccordi[-1].startswith("tobacco_join,"))
        self.assertEqual(self.genera().returncode, 0)


class ControlliDellaCompilazione(Copia):
    def test_shipped_data_pass(self):
        esito = self.genera()
        self.assertEqual(esito.returncode, 0, esito.stderr)

    def test_faults_fail_the_build_naming_file_and_line(self):
        for nome, vecchio, nuovo, motivo in [
            ("foi-mensile.csv", "1980-05,", "1980-07,", "foi-mensile.csv:402: 1980-07 non segue"),
            ("foi-mensile.csv", "1980-05,", "1980-04,", "non segue"),
            ("foi-mensile.csv", "2026-08,103.7,2025=100", "2026-08,103.7,2030=100",
             "senza un raccordo"),
            ("foi-mensile.csv", "1962-01,102.7,", "1962-01,102.70,", "1 decimali"),
            ("foi-mensile.csv", "1947-01,51.68,", "1947-01,51.7,", "2 decimali"),
            ("foi-mensile.csv", "1992-02,116.9,1989=100,excluded",
             "1992-02,116.9,1989=100,included", "tabacchi"),
            ("raccordi.csv", "1990-01,1985=100,1989=100,1.242", "1990-01,1985=100,1989=100,1.2420",
             "3 decimali"),
            ("raccordi.csv", "1993-01,1989=100,1992=100", "1993-02,1989=100,1992=100",
             "senza un raccordo"),
            ("valore-moneta-annuo.csv", "\n1950,", "\n1951,", "non segue"),
            ("valore-moneta-annuo.csv", "2009,1.088,", "2009,1.0880,", "3 decimali"),
        ]:
            with self.subTest(file=nome, riga=nuovo):
                self.setUp()
                self.cambia(nome, vecchio, nuovo)
                esito = self.genera()
                self.assertNotEqual(esito.returncode, 0)
                self.assertIn(motivo, esito.stderr)
                self.assertFalse((self.cartella / "indici.h").exists())


if __name__ == "__main__":
    unittest.main()
