#pragma once
// The values of one chart series of a result object, kept without widgets: the result
// objects fill them and the result windows draw them. Colours are 0xRRGGBB.
#include <cstdint>
#include <string>
#include <vector>

struct PuntoSerie {
  double valor = 0.0;
  std::string etiqueta;  // UTF-8
  std::uint32_t color = 0;
};

class SerieResultados {
 public:
  std::string titulo;  // UTF-8
  std::uint32_t color = 0;
  int anchoLapiz = 1;
  bool marcasVisibles = true;  // value marks on the points
  bool enLeyenda = true;
  std::vector<PuntoSerie> puntos;

  void Limpia() { puntos.clear(); }
  void Anade(double valor, std::string etiqueta, std::uint32_t colorPunto) {
    puntos.push_back({valor, std::move(etiqueta), colorPunto});
  }
  int NumeroPuntos() const { return static_cast<int>(puntos.size()); }
  double Valor(int i) const { return puntos.at(static_cast<size_t>(i)).valor; }
  // Largest and smallest value; 0 for a series without points.
  double Maximo() const;
  double Minimo() const;
};

namespace colorserie {
constexpr std::uint32_t kRojo = 0xFF0000, kAzul = 0x0000FF, kVerde = 0x008000, kAguamarina = 0x00FFFF,
                        kAmarillo = 0xFFFF00, kNegro = 0x000000, kFucsia = 0xFF00FF, kBlanco = 0xFFFFFF;
}
