#pragma once
// Helpers shared by the plan editor's sources (not for other users): canvas colours as
// the model's bitmaps take them (blue, green, red bytes), text conversions between the
// form and the model, and property reads by name.
#include <cstdint>
#include <string>

#include <QString>

class ObjetoBase;
class Poligono;
class bdPoligonos;

namespace plano {

constexpr std::uint32_t kRojo = 0x0000FF;
constexpr std::uint32_t kVerde = 0x008000;
constexpr std::uint32_t kAzul = 0xFF0000;
constexpr std::uint32_t kGranate = 0x000080;
constexpr std::uint32_t kAmarillo = 0x00FFFF;
constexpr std::uint32_t kGris = 0x808080;
constexpr std::uint32_t kBlanco = 0xFFFFFF;

QString aQt(const std::string& texto);
std::string aModelo(const QString& texto);
std::string fijo(double valor, int decimales);
bool esNumero(const std::string& texto);
// A real through the value helpers (limits and default as given).
float real(const std::string& texto, float minimo, float maximo, float defecto);
std::string cadena(ObjetoBase* o, const char* propiedad);
float realDe(ObjetoBase* o, const char* propiedad);
// The outline an object names by its "Poligono", null when the library lacks it.
Poligono* contornoDe(bdPoligonos* lista, ObjetoBase* o);

}  // namespace plano
