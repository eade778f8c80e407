/*
 * Averages the heating and cooling of a floor's child results, weighted by area, for three result
 * sets. ResultadosObjeto must run once and before the other two, because it alone gathers the
 * total area they divide by. The averages are then read as text through DamePropiedad.
 */
#include "libmanager/ResPlantaKwelt.h"

#include "core/ConfiguracionRegional.h"

namespace kalp {

ResPlantaKwelt::ResPlantaKwelt(std::string nombreDado) : Contenedor(std::move(nombreDado)) { tipo = 1; }

void ResPlantaKwelt::DamePropiedad(const std::string& p, std::string& v) {
  // Picks the field by name; an unknown name gives null and v stays as it was.
  const float* f = p == "Calefacción O"     ? &calefaccionO
                   : p == "Calefacción P"   ? &calefaccionP
                   : p == "Calefacción M"   ? &calefaccionM
                   : p == "Refrigeración O" ? &refrigeracionO
                   : p == "Refrigeración P" ? &refrigeracionP
                   : p == "Refrigeración M" ? &refrigeracionM
                                            : nullptr;
  if (f) v = ConfiguracionRegional::RealATextoFijo(*f, 2);
}

// Adds area times value over the children, then divides by the total area. Areas 20 and 30 with
// heating 50 and 100 give (1000 + 3000) / 50 = 80. The sums build on what cal and ref already
// hold, so they must start at 0.
void ResPlantaKwelt::Promedia(const char* nombreCal, const char* nombreRef, float& cal, float& ref, bool sumaArea) {
  ListaCadenas nombres;
  LlenaListaHijos(*this, nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* hijo = nullptr;
    for (int i = 0; i < NumeroHijos() && !hijo; ++i)
      if (DameHijo(i)->nombre == n) hijo = DameHijo(i);
    if (!hijo) continue;
    // Reset for each child, so a property it does not answer counts as 0 instead of repeating the
    // previous child's value.
    float a = 0.0f, c = 0.0f, r = 0.0f;
    hijo->DamePropiedad("Area", a);
    hijo->DamePropiedad(nombreCal, c);
    hijo->DamePropiedad(nombreRef, r);
    // Only set O adds areas; adding them again for P or M would enlarge the divisor.
    if (sumaArea) areaTotal += a;
    cal += a * c;
    ref += a * r;
  }
  // Without area there is nothing to weight by: the averages are 0.
  if (areaTotal == 0.0f) {
    cal = ref = 0.0f;
    return;
  }
  cal /= areaTotal;
  ref /= areaTotal;
}

void ResPlantaKwelt::ResultadosObjeto() {
  Promedia("Calefacción O", "Refrigeración O", calefaccionO, refrigeracionO, true);
}

void ResPlantaKwelt::ResultadosP() {
  Promedia("Calefacción P", "Refrigeración P", calefaccionP, refrigeracionP, false);
}

void ResPlantaKwelt::ResultadosM() {
  Promedia("Calefacción M", "Refrigeración M", calefaccionM, refrigeracionM, false);
}

}  // namespace kalp
