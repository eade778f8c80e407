// A window handed to a wall from another one: by a split, a join or a side cut anew.
#include <string>

#include "model/Muro.h"
#include "model/TextoReal.h"
#include "model/Ventana.h"

void Muro::AcogeHueco(ObjetoBase* hueco, float x) {
  if (!hueco) return;
  if (BuscaPorNombre(hueco->nombre)) {
    std::string candidato;
    do candidato = NombrePorDefecto(DameNombre() + "_V", Ventana::kTipo);
    while (BuscaPorNombre(candidato));
    hueco->nombre = candidato;
  }
  AnadeHijo(hueco);
  hueco->PonPropiedad("X", TextoRealGeneral(x));
  if (auto* ventana = dynamic_cast<Ventana*>(hueco)) ventana->CalculaGeometria();
}
