#!/usr/bin/env python3
"""Writes data/NCSE02.txt, the municipality list of the seismic picker, from
a transcription of annex 1 of NCSE-02.

    python3 scripts/lista_ncse02.py ANNEX.tsv

ANNEX.tsv: UTF-8, tab-separated, one header line, then one row per
municipality in the annex's order: community, province, municipality,
ab/g and K (decimal points). Ceuta and Melilla are rows of their own, whose
community is "Ciudad de Ceuta" or "Ciudad de Melilla".

The output is Windows-1252 with CR LF line ends, as the program's data files
are: "=Community", "-Province", "Name<TAB>ab/g<TAB>K" with decimal commas,
and "*Ciudad de ...<TAB>ab/g<TAB>K" for the two autonomous cities at the end.
Headers take the program's own forms (those of its province index).
"""
import csv
import os
import sys

COMUNIDADES = {
    'ANDALUCÍA': 'Andalucía', 'ARAGÓN': 'Aragón', 'CANARIAS': 'Canarias',
    'CASTILLA-LA MANCHA': 'Castilla-La Mancha', 'CATALUÑA': 'Cataluña',
    'COMUNIDAD VALENCIANA': 'Comunidad Valenciana', 'EXTREMADURA': 'Extremadura',
    'GALICIA': 'Galicia', 'ILLES BALEARS': 'Illes Balears', 'REGIÓN DE MURCIA': 'Región de Murcia',
    'COMUNIDAD FORAL DE NAVARRA': 'Comunidad Foral de Navarra', 'PAÍS VASCO': 'País Vasco',
}
PROVINCIAS = {'Alicante/Alacant': 'Alicante', 'Valencia/València': 'Valencia'}
CIUDADES = ('Ciudad de Ceuta', 'Ciudad de Melilla')

HEAD = [
    '# Relación de municipios con aceleración sísmica básica ab/g >= 0,04 y su coeficiente de contribución K.',
    '# Fuente: Norma de Construcción Sismorresistente NCSE-02 (Real Decreto 997/2002), anejo 1;',
    '# nombres tal como los imprime la norma.',
    '# Formato: "=Comunidad", "-Provincia", "Municipio<TAB>ab/g<TAB>K" (coma decimal),',
    '# "*Línea final<TAB>ab/g<TAB>K" (Ceuta y Melilla).',
]


def comma(value):
    return value.replace('.', ',')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f, delimiter='\t'))[1:]
    out = list(HEAD)
    community = province = None
    for c, p, name, ab, k in rows:
        values = '\t' + comma(ab) + '\t' + comma(k)
        if c in CIUDADES:
            out.append('*' + c + values)
            continue
        if c != community:
            community = c
            out.append('=' + COMUNIDADES[c])
        if p != province:
            province = p
            out.append('-' + PROVINCIAS.get(p, p))
        out.append(name + values)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'NCSE02.txt')
    with open(path, 'wb') as f:
        f.write(('\r\n'.join(out) + '\r\n').encode('cp1252'))


if __name__ == '__main__':
    main()
