#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Cambiolo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the Istat revaluation data and writes them as a C++ header of constexpr tables.

Usage: generaindici.py DATA_FOLDER OUTPUT_HEADER

Run by the build: any fault in the files (a month missing or repeated, a base with no link,
a number with the wrong decimals) stops the build with the file, line and reason, so a bad
update never reaches the program. Every number is kept as the integer of its published
digits, so the program computes with exactly the published values.
"""

import csv
import re
import sys
from pathlib import Path


class Errore(Exception):
    pass


def mese(testo, dove):
    m = re.fullmatch(r"(\d{4})-(\d{2})", testo)
    if not m or not 1 <= int(m.group(2)) <= 12:
        raise Errore(f"{dove}: mese non valido {testo!r} (atteso AAAA-MM)")
    return int(m.group(1)) * 12 + int(m.group(2)) - 1


def decimale(testo, decimali, dove):
    """The integer of a positive number written with exactly one of the `decimali` counts."""
    m = re.fullmatch(r"(\d+)\.(\d+)", testo)
    if not m or len(m.group(2)) not in decimali or int(m.group(1) + m.group(2)) == 0:
        attesi = " o ".join(str(d) for d in decimali)
        raise Errore(f"{dove}: numero non valido {testo!r} (atteso positivo, {attesi} decimali)")
    return int(m.group(1) + m.group(2)), len(m.group(2))


def righe(percorso, intestazione):
    with open(percorso, newline="", encoding="utf-8") as f:
        lettore = csv.reader(f)
        prima = next(lettore, None)
        if prima != intestazione:
            raise Errore(f"{percorso}:1: intestazione {prima} invece di {intestazione}")
        for n, riga in enumerate(lettore, start=2):
            if len(riga) != len(intestazione):
                raise Errore(f"{percorso}:{n}: {len(riga)} campi invece di {len(intestazione)}")
            yield f"{percorso}:{n}", riga


def base(testo, dove):
    if not re.fullmatch(r"\d{4}=100", testo):
        raise Errore(f"{dove}: base non valida {testo!r} (attesa AAAA=100)")
    return testo


def leggiraccordi(cartella):
    raccordi, tabacchi = [], None
    for dove, (tipo, effetto, da, a, coeff, _) in righe(
        cartella / "raccordi.csv",
        ["kind", "effective_month", "from_base", "to_base", "coefficient", "applies_when"],
    ):
        if tipo == "base_link":
            valore, _ = decimale(coeff, [3], dove)
            raccordi.append((mese(effetto, dove), base(da, dove), base(a, dove), valore, dove))
        elif tipo == "tobacco_join":
            if tabacchi is not None:
                raise Errore(f"{dove}: secondo raccordo dei tabacchi")
            valore, _ = decimale(coeff, [4], dove)
            tabacchi = (mese(effetto, dove), valore)
        else:
            raise Errore(f"{dove}: tipo sconosciuto {tipo!r}")
    if tabacchi is None:
        raise Errore(f"{cartella / 'raccordi.csv'}: manca il raccordo dei tabacchi")
    for prima, dopo in zip(raccordi, raccordi[1:]):
        if dopo[0] <= prima[0] or dopo[1] != prima[2]:
            raise Errore(f"{dopo[4]}: raccordo fuori ordine o non contiguo al precedente")
    return raccordi, tabacchi


def leggifoi(cartella, raccordi, tabacchi):
    indici, basi = [], []
    precedente = None
    for dove, (m, indice, b, tabacco) in righe(
        cartella / "foi-mensile.csv", ["month", "index", "base", "tobacco"]
    ):
        numero = mese(m, dove)
        if precedente is not None and numero != precedente + 1:
            raise Errore(f"{dove}: {m} non segue il mese precedente (mesi continui)")
        precedente = numero
        # Two decimals were published up to 1961, one afterwards.
        valore, decimali = decimale(indice, [2] if numero < 1962 * 12 else [1], dove)
        b = base(b, dove)
        atteso = "included" if numero < tabacchi[0] else "excluded"
        if tabacco != atteso:
            raise Errore(f"{dove}: tabacchi {tabacco!r}, atteso {atteso!r}")
        if not basi or basi[-1] != b:
            if basi:
                cambio = [r for r in raccordi if r[0] == numero]
                if not cambio or cambio[0][1] != basi[-1] or cambio[0][2] != b:
                    raise Errore(
                        f"{dove}: la base passa da {basi[-1]} a {b} senza un raccordo in "
                        "raccordi.csv con quel mese e quelle basi"
                    )
            if b in basi:
                raise Errore(f"{dove}: la base {b} ritorna")
            basi.append(b)
        # Hundredths for every month, so the ratio of any two is a ratio of integers.
        indici.append((valore * (10 if decimali == 1 else 1), decimali, len(basi) - 1))
    if not indici:
        raise Errore(f"{cartella / 'foi-mensile.csv'}: nessun mese")
    primo, ultimo = precedente - len(indici) + 1, precedente
    for r in raccordi:
        if not primo < r[0] <= ultimo or r[1] not in basi or r[2] not in basi:
            raise Errore(f"{r[4]}: raccordo senza i mesi o le basi in foi-mensile.csv")
    if len(basi) != len(raccordi) + 1:
        raise Errore("raccordi.csv: non ogni raccordo corrisponde a un cambio di base")
    if not primo < tabacchi[0] <= ultimo:
        raise Errore("raccordi.csv: il raccordo dei tabacchi cade fuori dai mesi")
    return primo, indici, basi


def leggiannui(cartella):
    annui = []
    precedente = None
    for dove, riga in righe(
        cartella / "valore-moneta-annuo.csv",
        [
            "year",
            "coef_to_2015_istat_published",
            "foi_annual_mean",
            "foi_base",
            "coef_to_2025_derived",
            "derivation",
            "check_coef_to_2015_from_foi",
        ],
    ):
        anno, pubblicato, _, _, derivato, _, _ = riga
        if not re.fullmatch(r"\d{4}", anno):
            raise Errore(f"{dove}: anno non valido {anno!r}")
        anno = int(anno)
        if precedente is not None and anno != precedente + 1:
            raise Errore(f"{dove}: {anno} non segue l'anno precedente (anni continui)")
        precedente = anno
        if anno <= 2015:
            pubblicato, _ = decimale(pubblicato, [3], dove)
        elif pubblicato:
            raise Errore(f"{dove}: coefficiente pubblicato per un anno dopo il 2015")
        else:
            pubblicato = 0
        derivato, _ = decimale(derivato, [6], dove)
        annui.append((anno, pubblicato, derivato))
    if not annui or annui[0][0] > 2015 or annui[-1][0] < 2015:
        raise Errore("valore-moneta-annuo.csv: gli anni devono comprendere il 2015")
    return annui


def intestazione(primo, indici, basi, raccordi, tabacchi, annui):
    righe = [
        "// Generated at build time from data/rivalutazione by core/generaindici.py: do not edit.",
        "// Source: Istat (CC BY 3.0); see data/rivalutazione/PROVENANCE.md.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace cambiolo::istat {",
        "",
        "// Months are counted as year * 12 + month - 1.",
        f"inline constexpr int primomese = {primo};",
        "",
        "// The FOI index of each month from `primomese` on: hundredths, decimals as published,",
        "// the base's position in `basi`.",
        "struct Indice {",
        "    std::int32_t centesimi;",
        "    std::int8_t decimali;",
        "    std::int8_t base;",
        "};",
        f"inline constexpr std::array<Indice, {len(indici)}> foi = {{{{",
    ]
    righe += [f"    {{{c}, {d}, {b}}}," for c, d, b in indici]
    righe += [
        "}};",
        "",
        f"inline constexpr std::array<std::string_view, {len(basi)}> basi = {{{{",
    ]
    righe += [f'    "{b}",' for b in basi]
    righe += [
        "}};",
        "",
        "// The link into base `basi[base]` from the one before, in thousandths, in force from",
        "// `mese`.",
        "struct Raccordo {",
        "    int mese;",
        "    int base;",
        "    std::int32_t millesimi;",
        "};",
        f"inline constexpr std::array<Raccordo, {len(raccordi)}> raccordi = {{{{",
    ]
    righe += [f"    {{{m}, {basi.index(a)}, {v}}}," for m, _, a, v, _ in raccordi]
    righe += [
        "}};",
        "",
        "// The constant joining the index with tobacco to the one without, in ten-thousandths,",
        "// from its first month without tobacco.",
        f"inline constexpr int mesetabacchi = {tabacchi[0]};",
        f"inline constexpr std::int32_t tabacchi = {tabacchi[1]};",
        "",
        "// The annual coefficients from `primoanno` on: Istat's to 2015 values in thousandths",
        "// (0 after 2015), and to 2025 values in millionths.",
        f"inline constexpr int primoanno = {annui[0][0]};",
        "struct Annuo {",
        "    std::int64_t millesimi2015;",
        "    std::int64_t milionesimi2025;",
        "};",
        f"inline constexpr std::array<Annuo, {len(annui)}> annui = {{{{",
    ]
    righe += [f"    {{{p}, {d}}}," for _, p, d in annui]
    righe += ["}};", "", "} // namespace cambiolo::istat", ""]
    return "\n".join(righe)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    cartella, uscita = Path(sys.argv[1]), Path(sys.argv[2])
    try:
        raccordi, tabacchi = leggiraccordi(cartella)
        primo, indici, basi = leggifoi(cartella, raccordi, tabacchi)
        annui = leggiannui(cartella)
    except (Errore, OSError, csv.Error) as e:
        sys.exit(f"generaindici: {e}")
    testo = intestazione(primo, indici, basi, raccordi, tabacchi, annui)
    uscita.parent.mkdir(parents=True, exist_ok=True)
    uscita.write_text(testo, encoding="utf-8")


if __name__ == "__main__":
    main()
