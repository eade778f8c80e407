/*
 * Holds the values of the work plane, writes them as a text block, reads them back and passes
 * redraws on to the attached drawing. Changes made through the size setters redraw at once, while
 * Lee fills the fields directly and redraws once at the end. Drawing calls need both the panel and
 * the drawing; without them the values are still kept, so a block can be read before a view
 * exists.
 */
#include "model/EspacioTrabajo.h"

#include <cstdio>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"

namespace {

std::string numero(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%14.7g", static_cast<double>(v));
  return b;
}

// Strips one pair of enclosing quotes, such as those Escribe puts round the two names; text quoted
// on one side only stays as it is.
std::string sinComillas(std::string v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

EspacioTrabajo::EspacioTrabajo()
    : estadoZ(estadovalor::kPorDefecto),
      estadoTransmitancia(estadovalor::kPorDefecto),
      estadoReflectancia(estadovalor::kPorDefecto) {}

EspacioTrabajo& EspacioTrabajo::DameInstancia() {
  static EspacioTrabajo plano;
  return plano;
}

void EspacioTrabajo::PonAnchura(float valor) {
  if (valor == anchura) return;
  anchura = valor;
  Actualiza();
}

void EspacioTrabajo::PonAltura(float valor) {
  if (valor == altura) return;
  altura = valor;
  Actualiza();
}

// Unlike Actualiza, this also waits for Crea to have run: until then the colour is only stored.
void EspacioTrabajo::PonColor(unsigned int rgb) {
  color = rgb;
  if (dibujado_ && dibujo_ && panel_) dibujo_->Colorea(*this);
}

void EspacioTrabajo::Crea() {
  if (!dibujo_ || !panel_) return;
  dibujo_->Crea(*this);
  dibujado_ = true;
}

void EspacioTrabajo::Actualiza() {
  if (dibujo_ && panel_) dibujo_->Actualiza(*this);
}

void EspacioTrabajo::Escribe(std::ostream& s) const {
  s << "\"Espacio de Trabajo\" = WORK-SPACE\n";
  s << "    WIDTH      = " << numero(anchura) << '\n';
  s << "    HIGHT      = " << numero(altura) << '\n';
  s << "    Z          = " << numero(Z) << '\n';
  s << "    BULB-TRA   = \"" << bulbTra << "\"\n";
  s << "    BULB-REF   = \"" << bulbRef << "\"\n";
  s << "    TRAN       = " << numero(transmitancia) << '\n';
  s << "    REFL       = " << numero(reflectancia) << '\n';
  s << "      ..\n";
}

void EspacioTrabajo::Lee(LeerBDL& bloque) {
  // A return of 0 means the key was found; otherwise both the value and its state stay as they
  // were.
  const auto real = [&bloque](const char* clave, float& valor, int& estado) {
    float v = 0;
    if (bloque.LeeReal(clave, v) == 0) {
      valor = v;
      estado = estadovalor::kLeido;
    }
  };
  const auto nombre = [&bloque](const char* clave, std::string& valor, int& estado) {
    std::string v;
    if (bloque.LeeCadena(clave, v) == 0) {
      valor = sinComillas(v);
      estado = estadovalor::kLeido;
    } else {
      // An absent name is reset, so none carries over from an earlier block.
      valor = "Diffuse";
      estado = estadovalor::kPorDefecto;
    }
  };
  real("WIDTH ", anchura, estadoAnchura);
  real("HIGHT ", altura, estadoAltura);
  real("Z ", Z, estadoZ);
  // The names as the block writes them, with the blanks before "=": a key taken with one
  // blank only would never find what Escribe wrote.
  nombre("BULB-REF ", bulbRef, estadoBulbRef);
  nombre("BULB-TRA ", bulbTra, estadoBulbTra);
  real("TRAN ", transmitancia, estadoTransmitancia);
  // Written with the block, so read back with it: a reopened project keeps its value.
  real("REFL ", reflectancia, estadoReflectancia);
  Actualiza();
  if (dibujo_ && panel_) dibujo_->AjustaExtension(*this);
}
