#include "app/MemoriaCalculo.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace memoriacalculo {

namespace {

// The engine's peak grows with its elements: every element keeps its own hourly series
// for the year (about half a MiB each, measured on buildings of 7 to 300 spaces), on
// top of the run's fixed part.
constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kFija = 24 * kMiB;
constexpr std::uint64_t kPorElemento = kMiB / 2;

constexpr std::string_view kElementos[] = {"EXTERIOR-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL", "ROOF", "WINDOW",
                                           "DOOR"};

// The headers '"name" = WORD' of the text, by their word.
void cuenta(const std::string& t, Estimacion& e) {
  for (size_t p = t.find("\" = "); p != std::string::npos; p = t.find("\" = ", p + 1)) {
    size_t i = p + 4, f = i;
    while (f < t.size() && t[f] != '\r' && t[f] != '\n' && t[f] != ' ') ++f;
    const std::string_view w = std::string_view(t).substr(i, f - i);
    if (w == "SPACE")
      ++e.espacios;
    else if (std::find(std::begin(kElementos), std::end(kElementos), w) != std::end(kElementos))
      ++e.elementos;
  }
}

std::uint64_t limite(int recurso) {
  rlimit l{};
  if (getrlimit(recurso, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  return l.rlim_cur;
}

}  // namespace

Estimacion estima(const std::string& texto) {
  Estimacion e;
  cuenta(texto, e);
  e.necesaria = kFija + kPorElemento * static_cast<std::uint64_t>(e.elementos);
  return e;
}

std::uint64_t disponible() {
  std::uint64_t libre = 0;
  std::ifstream info("/proc/meminfo");
  std::string clave;
  std::uint64_t kb = 0;
  while (info >> clave >> kb) {
    if (clave == "MemAvailable:") {
      libre = kb * 1024;
      break;
    }
    info.ignore(256, '\n');
  }
  // A child inherits the limits of the process that starts it.
  const std::uint64_t tope = std::min(limite(RLIMIT_AS), limite(RLIMIT_DATA));
  if (libre == 0) return tope == UINT64_MAX ? 0 : tope;
  return std::min(libre, tope);
}

std::string aviso(const Estimacion& e, std::uint64_t disponible) {
  if (disponible == 0 || e.necesaria <= disponible) return {};
  char texto[400];
  std::snprintf(texto, sizeof texto,
                "El edificio es demasiado grande para calcularlo con la memoria de este equipo: sus %d espacios y %d "
                "cerramientos y huecos necesitan unos %llu MiB y hay %llu MiB disponibles.",
                e.espacios, e.elementos, static_cast<unsigned long long>((e.necesaria + kMiB - 1) / kMiB),
                static_cast<unsigned long long>(disponible / kMiB));
  return texto;
}

}  // namespace memoriacalculo
