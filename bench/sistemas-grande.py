#!/usr/bin/env python3
"""Writes a copy of the office example whose systems document holds many more terminal units.

    bench/sistemas-grande.py SALIDA --unidades N [--ejemplo CARPETA]

SALIDA receives the example's project (oficina.cte) and its systems document
(oficina.xml) with N further air-supply units added to "UnidadesTerminales", each
serving one of the example's spaces in turn and named by no system: the document's
opening grows with N while the calculation stays the example's. For timing the opening
of large systems documents (scripts/calculate.sh --certificacion SALIDA/oficina.cte).
"""
import argparse
import os
import re
import shutil
import sys


def main():
    p = argparse.ArgumentParser(description='Documento de sistemas con muchas unidades terminales.')
    p.add_argument('salida')
    p.add_argument('--unidades', type=int, required=True)
    p.add_argument('--ejemplo', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                      'examples', 'oficina'))
    args = p.parse_args()
    if args.unidades < 0:
        p.error('--unidades debe ser un entero no negativo')
    origen = os.path.join(args.ejemplo, 'oficina.xml')
    with open(origen, encoding='utf-8') as f:
        texto = f.read()
    zonas = re.findall(r'<zona>"([^"]+)"</zona>', texto)
    cierre = re.search(r'( *)</Contenedor>', texto[texto.index('<Contenedor nombre="UnidadesTerminales">'):])
    if not zonas or not cierre:
        sys.exit('sistemas-grande: %s no tiene unidades terminales con zona' % origen)
    sangria = ' ' * (len(cierre.group(1)) + 1)
    unidades = []
    for k in range(args.unidades):
        zona = zonas[k % len(zonas)]
        unidades.append('%s<UT_ImpulsionAire nombre="Impulsion extra %06d">\n'
                        '%s <zona>"%s"</zona>\n%s <vImpulsionNom>560</vImpulsionNom>\n'
                        '%s <multiplicador>1</multiplicador>\n%s</UT_ImpulsionAire>\n'
                        % (sangria, k + 1, sangria, zona, sangria, sangria, sangria))
    posicion = texto.index('<Contenedor nombre="UnidadesTerminales">') + cierre.start()
    texto = texto[:posicion] + ''.join(unidades) + texto[posicion:]
    os.makedirs(args.salida, exist_ok=True)
    shutil.copyfile(os.path.join(args.ejemplo, 'oficina.cte'), os.path.join(args.salida, 'oficina.cte'))
    destino = os.path.join(args.salida, 'oficina.xml')
    with open(destino + '.tmp', 'w', encoding='utf-8') as f:
        f.write(texto)
    os.replace(destino + '.tmp', destino)


if __name__ == '__main__':
    main()
