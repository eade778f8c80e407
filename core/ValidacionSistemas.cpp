/*
 * Checks equipment values, text encodings and correction factors, and reports faults as text
 * instead of correcting them. CompruebaEquipo reads an element only through the caller's lookup
 * functions and gathers its faults in one list, while MuestreaFactor stops at the first bad point.
 * The functions share no state and can be called in any order.
 */
#include "core/ValidacionSistemas.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace validacionsistemas {

namespace {

std::string numero(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The cast matters: std::tolower is undefined for the negative values that accented bytes have
// where char is signed.
std::string minusculas(std::string t) {
  for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

// Four passes append to the same list, and an empty list means no fault. An absent key is reported
// by the first pass alone, since the later ones skip whatever 'valor' cannot give. 'valor' and
// 'presente' must be callable; 'texto' may be empty.
std::vector<std::string> CompruebaEquipo(const std::string& clase,
                                         const std::function<bool(const char*, double&)>& valor,
                                         const std::function<bool(const char*)>& presente,
                                         const std::function<bool(const char*, std::string&)>& texto) {
  std::vector<std::string> fallos;
  for (const Obligatorios& o : ValoresObligatorios())
    if (clase == o.clase)
      for (const char* clave : o.claves) {
        if (!presente(clave))
          fallos.push_back(std::string(clave) + ": falta el valor, y un elemento " + clase + " no puede calcularse sin él");
      }
  // An efficiency past the table's maximum (0 or below the callers refuse as none at all).
  if (const campossistemas::Clase* k = campossistemas::BuscaClase(clase))
    for (const campossistemas::Campo& c : k->campos) {
      double v = 0;
      // rfind at position 0 is a prefix test: only real fields whose key starts with "ren" are
      // bounded here.
      if (c.tipo != campossistemas::Tipo::Real || std::string_view(c.clave).rfind("ren", 0) != 0 || !valor(c.clave, v))
        continue;
      // An open maximum is itself a fault and gets no tolerance; a closed one is allowed, with the
      // relative tolerance.
      if (c.rango.maximoAbierto ? v >= c.rango.maximo : Supera(v, c.rango.maximo))
        fallos.push_back(std::string(c.clave) + " = " + numero(v) + ": no puede ser mayor que " + numero(c.rango.maximo) +
                         " (" + c.que + ")");
    }
  for (const RendimientoPorVector& r : kRendimientosPorVector) {
    double v = 0;
    std::string vector, activa;
    // 'texto' is tested before it is called because its default is an empty function, which would
    // throw.
    if (clase != r.clase || !texto || !texto(r.activa, activa) || !valor(r.clave, v) || !texto(r.claveVector, vector))
      continue;
    if (activa != "True" && activa != "true" && activa != "-1" && activa != "1") continue;
    if (vector != kVectorElectrico && Supera(v, r.maximo))
      fallos.push_back(std::string(r.clave) + " = " + numero(v) + ": con " + r.claveVector + " \"" + vector +
                       "\" no puede ser mayor que " + numero(r.maximo) +
                       " (una máquina de frío que no es eléctrica es de absorción)");
  }
  for (const campossistemas::Relacion& r : campossistemas::Relaciones()) {
    double cap = 0, con = 0;
    // Written as !(cap > 0) so that a NaN capacity is skipped too.
    if (clase != r.clase || !valor(r.capacidad, cap) || !valor(r.consumo, con) || !(cap > 0)) continue;
    // Tested before the division: 10 over 0 is reported here and never becomes an infinite ratio.
    if (!(con > 0))
      fallos.push_back(std::string(r.consumo) + " = " + numero(con) + ": el consumo nominal ha de ser mayor que 0 con " +
                       r.capacidad + " = " + numero(cap));
    else if (Supera(cap / con, r.maximo) || QuedaBajo(cap / con, r.minimo))
      fallos.push_back(std::string(r.capacidad) + " / " + r.consumo + " = " + numero(cap) + " / " + numero(con) + " = " +
                       numero(cap / con) + ": " + r.que + " ha de ser " +
                       (r.minimo > 0 ? "al menos " + numero(r.minimo) : std::string("mayor que 0")) + " y no mayor que " +
                       numero(r.maximo));
  }
  return fallos;
}

// The result is the position of the lead byte of the bad sequence, not of the byte that broke it:
// for 'a', 0xE9, 'b' it is 1.
size_t PrimerByteNoUtf8(std::string_view t) {
  size_t i = 0;
  while (i < t.size()) {
    const auto b = static_cast<unsigned char>(t[i]);
    size_t n = 0;
    unsigned minimo = 0, cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      n = 1, cp = b & 0x1F, minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2, cp = b & 0x0F, minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3, cp = b & 0x07, minimo = 0x10000;
    } else {
      return i;
    }
    // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233.
    for (size_t k = 1; k <= n; ++k) {
      if (i + k >= t.size()) return i;
      const auto c = static_cast<unsigned char>(t[i + k]);
      if ((c & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates, and values past the
    // last code point, which F4 90 80 80 would reach.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += n + 1;
  }
  return std::string_view::npos;
}

// The text must start exactly with "<?xml"; a byte order mark or a blank before it gives false.
bool DeclaraUnByte(std::string_view t) {
  if (t.rfind("<?xml", 0) != 0) return false;
  const std::string declaracion = minusculas(std::string(t.substr(0, t.find("?>"))));
  for (const char* e : {"iso-8859-1", "latin1", "latin-1", "windows-1252", "cp1252", "iso-8859-15"})
    if (declaracion.find(e) != std::string::npos) return true;
  return false;
}

bool EsCargaParcial(const std::string& nombre) {
  const std::string n = minusculas(nombre);
  for (const char* p : {"fcp", "plr", "carga", "parcial"})
    if (n.find(p) != std::string::npos) return true;
  return false;
}

// Walks the whole grid, so two variables at 11 levels cost 121 calls of f. Without variables f is
// called once, with an empty span.
std::string MuestreaFactor(std::span<const Variable> variables,
                           const std::function<double(std::span<const double>)>& f, int puntos) {
  const size_t n = variables.size();
  // A part load is never outside [0, 1], whatever range the factor declares.
  std::vector<Variable> propias(variables.begin(), variables.end());
  for (Variable& v : propias)
    if (v.cargaParcial) {
      v.minimo = std::clamp(v.minimo, 0.0, 1.0);
      v.maximo = std::clamp(v.maximo, 0.0, 1.0);
      // A range left without width becomes the full one: 2 to 3 clamps to 1 to 1 and is then
      // sampled from 0 to 1.
      if (v.maximo <= v.minimo) v.minimo = 0, v.maximo = 1;
    }
  // The span now points into 'propias', which must live until the return; the caller's variables
  // stay unchanged.
  variables = propias;
  bool hayCarga = false;
  for (const Variable& v : variables) hayCarga = hayCarga || v.cargaParcial;
  std::vector<size_t> i(n, 0);
  std::vector<double> x(n);
  // At least one step, so the division below is never by zero. 11 points make 10 steps, both ends
  // included.
  const int pasos = std::max(puntos, 2) - 1;
  while (true) {
    bool sinCarga = false;
    for (size_t k = 0; k < n; ++k) {
      const Variable& v = variables[k];
      x[k] = v.maximo > v.minimo ? v.minimo + (v.maximo - v.minimo) * double(i[k]) / pasos : v.minimo;
      // The exact comparison works because level 0 gives back the minimum itself.
      if (v.cargaParcial && x[k] == 0) sinCarga = true;
    }
    const double y = f(x);
    if (!std::isfinite(y) || y < 0 || (y == 0 && !sinCarga)) {
      std::string donde;
      for (size_t k = 0; k < n; ++k)
        donde += (k ? ", " : "") + (variables[k].nombre.empty() ? "variable " + std::to_string(k + 1) : variables[k].nombre) +
                 " = " + numero(x[k]);
      return "da " + numero(y) + " con " + donde + " y ha de ser un número finito mayor que 0" +
             (hayCarga ? " o 0 sin carga" : "") + " en todo su rango";
    }
    // Advances like an odometer, first variable fastest: with two levels each, (0,0), (1,0),
    // (0,1), (1,1). A variable at its last level, or without width, returns to 0 and carries to
    // the next; a carry past the last one ends the sampling.
    size_t k = 0;
    while (k < n) {
      const Variable& v = variables[k];
      if (v.maximo > v.minimo && i[k] < size_t(pasos)) {
        ++i[k];
        break;
      }
      i[k] = 0;
      ++k;
    }
    if (k == n) return {};
  }
}

}  // namespace validacionsistemas
