// The window's tie to an auxiliary line of the plan editor. The line list owns its lines
// and deletes one when it is taken out, and two windows may name the same line: the window
// keeps the line's name and finds the line in the list each time it needs it.
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/PropiedadesDe.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"

namespace {

Linea* lineaDeNombre(const std::string& nombreLinea) {
  if (nombreLinea.empty()) return nullptr;
  bdLineas* lista = bdLineas::DameInstancia();
  for (int i = 0; i < lista->NumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lista->DameHijo(i)); l && l->nombre == nombreLinea) return l;
  return nullptr;
}

}  // namespace

ObjetoBase* Ventana::DameLinea() { return lineaDeNombre(linea); }

void Ventana::PonLinea(const std::string& nombreLinea) { linea = lineaDeNombre(nombreLinea) ? nombreLinea : ""; }

void Ventana::QuitaLinea() {
  Linea* l = lineaDeNombre(linea);
  linea.clear();
  if (l) bdLineas::DameInstancia()->QuitaHijo(l);
}

void Ventana::SituaLinea() {
  Linea* l = lineaDeNombre(linea);
  auto* muro = dynamic_cast<Muro*>(DamePadre());
  if (!l || !muro || !(muro->longi > 0.0f)) return;
  const float desde = realDe(this, "X") / muro->longi, hasta = desde + realDe(this, "Anchura") / muro->longi;
  l->PonPropiedad("X0", muro->origenBase.x + muro->direccionBase.x * desde);
  l->PonPropiedad("Y0", muro->origenBase.y + muro->direccionBase.y * desde);
  l->PonPropiedad("X1", muro->origenBase.x + muro->direccionBase.x * hasta);
  l->PonPropiedad("Y1", muro->origenBase.y + muro->direccionBase.y * hasta);
}
