#!/usr/bin/env python3
"""Groups the sources of one target into unity files whose sources can share a
translation unit: no two of a group declare the same file-local name (anonymous
namespace, file-scope static, a type defined in the source) or the same macro, and all
of a group bring in the same namespaces with file-scope using-directives.
  grupos-unidad.py <sources per group> <source>...
prints, one line per source and in their order, the group's name;
  grupos-unidad.py --lista <file>
does so for many targets in one run (see main). The scan is textual
and errs towards keeping sources apart; a source it cannot place right is left out with
the SKIP_UNITY_BUILD_INCLUSION source property (cmake/CompilacionRapida.cmake)."""
import re, sys, os, collections
def strip(src):
    src = re.sub(r'//[^\n]*', '', src)
    src = re.sub(r'/\*.*?\*/', '', src, flags=re.S)
    src = re.sub(r'R"([^(]*)\((.*?)\)\1"', '""', src, flags=re.S)
    src = re.sub(r'"(\\.|[^"\\\n])*"', '""', src)
    src = re.sub(r"'(\\.|[^'\\\n])*'", "''", src)
    src = re.sub(r'^\s*#.*$', '', src, flags=re.M)
    return src
KW = set('if for while switch return sizeof decltype alignof static_cast const_cast reinterpret_cast dynamic_cast operator new delete throw catch try else do case default template typename using namespace struct class enum union public private protected const constexpr static inline auto void int char bool float double long short unsigned signed'.split())
NOMBRES_DE = collections.defaultdict(set)  # namespace -> names the suite's headers declare in it
_escaneos = {}  # (path, todo) -> (its names, the names it declares by namespace)
def names(path, todo=False):
    """A file's names; the scan of each file is made once for all the targets."""
    if (path, todo) not in _escaneos:
        aportes = collections.defaultdict(set)
        _escaneos[(path, todo)] = (escanea(path, todo, aportes), aportes)
    propios, aportes = _escaneos[(path, todo)]
    for espacio, nombres in aportes.items():
        NOMBRES_DE[espacio].update(nombres)
    return set(propios)
def escanea(path, todo, aportes):
    raw = open(path, errors='replace').read()
    s = strip(raw)
    out = set()
    for m in re.finditer(r'^\s*#\s*define\s+(\w+)', raw, flags=re.M): out.add('#' + m.group(1))
    # walk braces; track stack of kinds
    stack = []  # each: 'anon','ns','other'
    espacios = []  # the names of the enclosing named namespaces
    stmt_start = 0
    def declara(h):
        nuevos = set()
        decl(h, nuevos, todo or scope_local(), todo)
        out.update(nuevos)
        if todo: aportes[espacios[-1] if espacios and espacios[-1] else ''].update(nuevos)
    def scope_local():
        # file-local if inside an anonymous ns (all enclosing are ns kinds)
        return all(k in ('anon', 'ns') for k in stack) and 'anon' in stack
    def at_ns_scope():
        return all(k in ('anon', 'ns') for k in stack)
    # Only braces and semicolons end a head or a statement: the scan jumps between them.
    for marca in re.finditer(r'[{};]', s):
        i = marca.start(); c = s[i]
        if c == '{':
            head = s[stmt_start:i]
            h = head.strip()
            nombre_ns = None
            if re.search(r'\bnamespace\s*$', h): kind = 'anon'
            elif re.search(r'\bnamespace\s+[\w:]+\s*$', h):
                kind = 'ns'
                partes = re.search(r'namespace\s+([\w:]+)\s*$', h).group(1).split('::')
                nombre_ns = partes[-1]
                if todo: out.update(partes)
            elif re.search(r'extern\s*""\s*$', h): kind = 'ns'
            else: kind = 'other'
            if at_ns_scope() and kind == 'other':
                declara(h)
                if re.search(r'(^|\s)enum(\s+\w+)?(\s*:\s*[\w:]+)?$', h) and 'enum class' not in h \
                        and 'enum struct' not in h:
                    # an unscoped enumeration's enumerators are names of the enclosing scope
                    fin = s.find('}', i)
                    for e in re.findall(r'(?:^|,)\s*([A-Za-z_]\w*)', s[i + 1:fin]):
                        declara(e)
            stack.append(kind)
            espacios.append(nombre_ns if kind == 'ns' else (espacios[-1] if espacios else None))
        elif c == '}':
            if stack: stack.pop()
            if espacios: espacios.pop()
        elif at_ns_scope():
            declara(s[stmt_start:i].strip())
        stmt_start = i + 1
    return out
def decl(h, out, local, cabecera=False):
    h = ' '.join(h.split())
    if not h: return
    if h.startswith('using namespace'):
        out.add('using ' + h.split()[-1]); return
    m = re.fullmatch(r'using\s+(?:typename\s+)?([\w:]*::(\w+))', h)
    if m:  # a using-declaration belongs to its unit wherever it stands
        # A source's names the entity too: the same one declared again in a neighbour is
        # no clash (main() compares them).
        out.add(m.group(2) if cabecera else 'decl %s %s' % (m.group(2), m.group(1).lstrip(':'))); return
    m = re.match(r'(?:template\s*<.*?>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:final\s*)?(?::[^;]*)?$', h)
    if m and not local and ' ' in h: out.add(m.group(1)); return
    st = h.startswith('static ') or ' static ' in (' ' + h.split('(')[0] + ' ')
    if not (local or st): return
    m = re.match(r'(?:template\s*<.*?>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)', h)
    if m: out.add(m.group(1)); return
    m = re.match(r'using\s+(\w+)\s*=', h)
    if m: out.add(m.group(1)); return
    m = re.match(r'namespace\s+(\w+)\s*=', h)
    if m: return
    # function: name before first '(' that is not in template args
    pre = h.split('(')[0] if '(' in h else None
    eq = h.split('=')[0]
    if pre is not None and (len(pre) < len(eq) or '=' not in h):
        m = re.search(r'([~\w]+)\s*$', pre)
        # TEST(...), TEST_F(...) and other macro calls declare no name of their own
        if m and re.fullmatch(r'[A-Z0-9_]+', m.group(1)): return
        if m and m.group(1) not in KW: out.add(m.group(1)); return
    # a variable, or several: "constexpr int a = 1, b = 2"
    partes, prof, actual = [], 0, ''
    for c in h:
        if c in '<({[': prof += 1
        elif c in '>)}]': prof -= 1
        if c == ',' and prof == 0: partes.append(actual); actual = ''
        else: actual += c
    partes.append(actual)
    for parte in partes:
        cabeza = re.split(r'[={]', parte)[0]
        m = re.search(r'(\w+)\s*(\[[^\]]*\])*\s*$', cabeza)
        if m and m.group(1) not in KW: out.add(m.group(1))

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_palabras = {}  # of one target's headers (their namespaces' names are of that target)
_incluidos = {}  # path -> the suite's headers it includes
def palabras(path, vistos=None):
    """The names the suite's headers a source includes declare at namespace scope,
    transitively: a file-local name of a neighbour would hide any of them."""
    if vistos is None: vistos = set()
    if path in vistos: return set()
    vistos.add(path)
    if path in _palabras: return _palabras[path]
    if path not in _incluidos:
        try:
            raw = open(path, errors='replace').read()
        except OSError:
            return set()
        _incluidos[path] = []
        for inc in re.findall(r'^\s*#\s*include\s*"([^"]+)"', raw, flags=re.M):
            for base in (os.path.dirname(path), RAIZ, os.path.join(RAIZ, 'tests', 'support')):
                h = os.path.normpath(os.path.join(base, inc))
                if os.path.isfile(h):
                    _incluidos[path].append(h); break
    out = names(path, todo=True) if path.endswith(('.h', '.hpp')) else set()
    for h in _incluidos[path]:
        out |= palabras(h, vistos)
    _palabras[path] = out
    return out

def choca(unas, otras):
    """Directives for two namespaces that declare the same name make it ambiguous."""
    for a in unas:
        for b in otras:
            na, nb = a.split()[-1].split('::')[-1], b.split()[-1].split('::')[-1]
            if na != nb and NOMBRES_DE[na] & NOMBRES_DE[nb]:
                return True
    return False

def agrupa(lote, fuentes):
    """The group of each source, in their order."""
    _palabras.clear()
    NOMBRES_DE.clear()
    datos = []
    for f in fuentes:
        try:
            nombres = names(f)
        except OSError:
            nombres = set()
        usadas = palabras(f)
        directivas = {x for x in nombres if x.startswith('using ')}
        # The names a directive for one of the suite's namespaces brings in are among
        # those of its headers, checked below; those of an outside namespace (std,
        # QtCharts) are unknown here, so only sources with the same ones go together.
        usos = frozenset(x for x in directivas if x.split()[-1].split('::')[-1] not in usadas)
        propios = nombres - directivas
        declaradas = {}  # using-declarations: name -> the entity it names
        for x in [x for x in propios if x.startswith('decl ')]:
            _, nombre, entidad = x.split()
            propios.discard(x)
            if declaradas.get(nombre, entidad) != entidad:
                propios.add(nombre)  # two entities under one name in the source itself
            declaradas[nombre] = entidad
        datos.append((usos, propios, usadas, directivas, declaradas))

    def ajena(nombre, entidad):
        # Whether the headers declare the name in a namespace other than the entity's.
        espacio = entidad.rsplit('::', 1)[0].split('::')[-1] if '::' in entidad else ''
        return any(nombre in nombres for ns, nombres in NOMBRES_DE.items() if ns != espacio)

    def declaracion_choca(a, b):
        # A using-declaration of a against b's own names, its declarations and headers.
        return any(n in b[1] or b[4].get(n, e) != e or (n in b[2] and ajena(n, e)) for n, e in a[4].items())

    def chocan(a, b):
        return (a[0] != b[0] or a[1] & b[1] or a[1] & b[2] or b[1] & a[2] or choca(a[3], b[3])
                or declaracion_choca(a, b) or declaracion_choca(b, a))

    # The sources that clash with most others are placed first (fewer, fuller groups).
    grado = [sum(1 for b in datos if b is not a and chocan(a, b)) for a in datos]
    orden = sorted(range(len(datos)), key=lambda k: -grado[k])
    grupos = []  # the members of each
    de = {}
    for k in orden:
        for i, g in enumerate(grupos):
            if len(g) < lote and not any(chocan(datos[k], datos[m]) for m in g):
                g.append(k)
                de[k] = i; break
        else:
            grupos.append([k])
            de[k] = len(grupos) - 1
    return ['u%d' % de[k] for k in range(len(fuentes))]

def main():
    if sys.argv[1] == '--lista':
        # Every target at once, one line each: its name, sources per group and sources
        # (';' between them), tab-separated; out, its name and its sources' groups (',').
        for linea in open(sys.argv[2]).read().splitlines():
            nombre, lote, fuentes = linea.split('\t')
            print('%s\t%s' % (nombre, ','.join(agrupa(int(lote), fuentes.split(';')))))
    else:
        print('\n'.join(agrupa(int(sys.argv[1]), sys.argv[2:])))

main()
