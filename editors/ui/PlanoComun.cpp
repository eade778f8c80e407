/*
 * Converts text and numbers between the plan editor's form and the model, whose strings are in
 * Windows-1252, and reads object properties by name.
 */
#include "editors/ui/PlanoComun.h"

#include "core/ConfiguracionRegional.h"
#include "core/ObjetoBase.h"
#include "core/Texto1252.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"

namespace plano {

namespace {
// The value helpers' scratch object.
class Analizador : public ObjetoBase {
 public:
  Analizador() : ObjetoBase("Planos") {}
};
}  // namespace

QString aQt(const std::string& texto) { return QString::fromStdString(texto1252::aUtf8(texto)); }
std::string aModelo(const QString& texto) { return texto1252::desdeUtf8(texto.toStdString()); }

std::string fijo(double valor, int decimales) { return ConfiguracionRegional::RealATextoFijo(valor, decimales); }

bool esNumero(const std::string& texto) {
  double v = 0;
  return ConfiguracionRegional::TextoAReal(texto, v);
}

float real(const std::string& texto, float minimo, float maximo, float defecto) {
  // AsignaReal belongs to ObjetoBase, so a temporary object is made to reach it; estado is dropped
  // and only the value returned.
  Analizador a;
  float valor = defecto;
  int estado = 0;
  a.AsignaReal(valor, estado, texto, minimo, maximo, defecto);
  return valor;
}

std::string cadena(ObjetoBase* o, const char* propiedad) {
  std::string v;
  o->DamePropiedad(propiedad, v);
  return v;
}

float realDe(ObjetoBase* o, const char* propiedad) {
  float v = 0;
  o->DamePropiedad(propiedad, v);
  return v;
}

Poligono* contornoDe(bdPoligonos* lista, ObjetoBase* o) {
  if (!lista || !o) return nullptr;
  // The cast gives null for an object of another type as well as for a name not found.
  return dynamic_cast<Poligono*>(lista->BuscaPorNombre(cadena(o, "Poligono")));
}

}  // namespace plano
