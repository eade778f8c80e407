// Division of a roof element into triangular roof elements, and the release of its own
// plane polygon.
#include <cmath>
#include <vector>

#include "core/Defectos.h"
#include "core/Version.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/PLinea.h"
#include "model/PoliArea.h"
#include "model/Triangulacion.h"
#include "model/Vectores.h"
#include "model/bdPoligonos.h"

namespace {

using Vectores::Cruz;
using Vectores::Escalar;
using Vectores::Normaliza;
using Vectores::Resta;

}  // namespace

bool MuroCubierta::DivideEnTriangulos() {
  const int n = std::min(nVertices, static_cast<int>(puntos.size()));
  auto* espacio = padre;
  if (n < 3 || !espacio) return false;
  const std::vector<Punto3D> contorno(puntos.begin(), puntos.begin() + n);

  // The plane frame about which the outline runs counterclockwise.
  const Punto3D& p0 = contorno[0];
  Punto3D u = Normaliza(Resta(contorno[1], p0));
  PLinea linea(n);
  for (int i = 0; i < n; ++i) linea.PonVertice(i, contorno[static_cast<size_t>(i)]);
  PoliArea plano(1);
  plano.PonContorno(0, &linea);
  if (!plano.CalculaBuscandoVertice()) return false;
  const Punto3D normalPlano = Normaliza(plano.DameNormal());
  if (std::fabs(normalPlano.z) != 1.0f) u = Normaliza({-normalPlano.y, normalPlano.x, 0.0f});
  const Punto3D v = Cruz(normalPlano, u);

  std::vector<Triangulacion::tPunto> enPlano;
  enPlano.reserve(contorno.size());
  for (const auto& p : contorno) {
    const Punto3D d = Resta(p, p0);
    enPlano.push_back({Escalar(u, d), Escalar(v, d)});
  }
  std::vector<Triangulacion::Triangulo> triangulos;
  {
    Triangulacion triangulacion;
    triangulacion.CargaVertices(enPlano);
    // An outline the triangulation cannot cut stays whole rather than losing a part.
    if (!triangulacion.Triangula(triangulos) || static_cast<int>(triangulos.size()) != n - 2) return false;
  }
  normal = normalPlano;

  auto esquinas = [&contorno](const Triangulacion::Triangulo& t) {
    return std::vector<Punto3D>{contorno[static_cast<size_t>(t[0])], contorno[static_cast<size_t>(t[1])],
                                contorno[static_cast<size_t>(t[2])]};
  };
  puntos = esquinas(triangulos[0]);
  nVertices = 3;

  std::string nombreEspacio;
  espacio->DamePropiedad("Nombre", nombreEspacio);
  ObjetoBase* planta = espacio->DamePadre();
  std::string construccionCubierta = Defectos::DameInstancia()->CUConstruccion;
  if (Version::DameInstancia()->DameVersion() == Version::Duskarel) construccionCubierta = "LAY_referencia_Cubierta";

  for (size_t k = 1; k < triangulos.size(); ++k) {
    const std::string dado = espacio->CreaHijo(nombreEspacio + "C", kTipo);
    auto* nuevo = dynamic_cast<MuroCubierta*>(espacio->BuscaPorNombre(dado));
    // The element already holds only its first triangle: the others must not be lost
    // for want of a creator in the factory.
    if (!nuevo) {
      nuevo = new MuroCubierta(dado);
      espacio->AnadeHijo(nuevo);
    }
    nuevo->PonPropiedad("Construcción", construccionCubierta);
    nuevo->ElEspacio = nombreEspacio;
    nuevo->LaPlanta = planta;
    nuevo->puntos = esquinas(triangulos[k]);
    nuevo->nVertices = 3;
    nuevo->CalculaPlanoYPoligono();
    nuevo->CalculaAzimutInclinacion();
    nuevo->CalculaGeometria();
  }
  return true;
}

void MuroCubierta::BorraPoligono() {
  if (OlvidaPoligonoPlano()) Npoligono.clear();
}
