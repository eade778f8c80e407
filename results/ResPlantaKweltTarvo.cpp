/*
 * Computes a floor's heating and cooling means by walking its children by name and weighting each
 * one's values by its area. One helper serves the three sets; the pass for O stores the area that
 * the passes for P and M divide by.
 */
#include "results/ResPlantaKweltTarvo.h"

#include <utility>

#include "results/PatronTarvo.h"

ResPlantaKweltTarvo::ResPlantaKweltTarvo(std::string n) : Contenedor(std::move(n)) { tipo = 1; }

void ResPlantaKweltTarvo::DamePropiedad(const std::string& p, std::string& v) {
  if (p == "Nombre") v = nombre;
  else if (p == "Calefacción O") v = patrontarvo::Formatea(calO, 2);
  else if (p == "Refrigeración O") v = patrontarvo::Formatea(refO, 2);
  else if (p == "Calefacción P") v = patrontarvo::Formatea(calP, 2);
  else if (p == "Refrigeración P") v = patrontarvo::Formatea(refP, 2);
  else if (p == "Calefacción M") v = patrontarvo::Formatea(calM, 2);
  else if (p == "Refrigeración M") v = patrontarvo::Formatea(refM, 2);
}

void ResPlantaKweltTarvo::media(const char* calefaccion, const char* refrigeracion, float& cal, float& ref,
                                bool sumaArea) {
  // A second call starts again rather than adding to the first.
  cal = ref = 0.0f;
  if (sumaArea) superficie = 0.0f;
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* espacio = BuscaPorNombre(n);
    if (!espacio) continue;
    // Starting at 0, a child that leaves a property unset adds nothing for it.
    float a = 0.0f, c = 0.0f, r = 0.0f;
    espacio->DamePropiedad("Area", a);
    espacio->DamePropiedad(calefaccion, c);
    espacio->DamePropiedad(refrigeracion, r);
    if (sumaArea) superficie += a;
    cal += a * c;
    ref += a * r;
  }
  // Areas of 20 and 30 with values of 50 and 100 give (1000 + 3000) / 50 = 80. The test keeps a
  // floor without area from dividing by zero.
  if (superficie != 0.0f) {
    cal /= superficie;
    ref /= superficie;
  } else {
    cal = ref = 0.0f;
  }
}

void ResPlantaKweltTarvo::ResultadosObjeto() { media("Calefacción O", "Refrigeración O", calO, refO, true); }
void ResPlantaKweltTarvo::ResultadosP() { media("Calefacción P", "Refrigeración P", calP, refP, false); }
void ResPlantaKweltTarvo::ResultadosM() { media("Calefacción M", "Refrigeración M", calM, refM, false); }
