#pragma once
// The building scene of the 3D view as the model sees it: model objects add, refresh,
// remove and highlight their geometry by their 3D code. The 3D view installs its own
// scene; until then (and in batch runs and tests) a scene that draws nothing answers.
#include <string>

class Coordenadas;
class ObjetoBase;

class EscenaEdificio {
 public:
  virtual ~EscenaEdificio();

  // A new element drawn from the outline; the owner is kept for picking.
  virtual void AnadeElemento(const Coordenadas& contorno, int codigo3D, int tipo,
                             const std::string& planta, const std::string& espacio,
                             const std::string& elemento, const std::string& texto,
                             ObjetoBase* propietario);
  // New geometry for the element with that code (found by its names when the code is 0).
  virtual void ActualizaElemento(const Coordenadas& contorno, int codigo3D, int tipo,
                                 const std::string& planta, const std::string& espacio,
                                 const std::string& elemento, const std::string& texto);
  // A window's overhang or fin as a quadrilateral ("OVERHANG", "RIGHTFIN", "LEFTFIN").
  virtual void AnadeVentana(const Coordenadas& esquinas, int codigo3D, int tipo,
                            const std::string& planta, const std::string& espacio,
                            const std::string& etiqueta, const std::string& muro);
  virtual void EliminaElemento(int codigo3D);
  virtual void MarcaElemento(int codigo3D);
  // Highlights every element of the space and renders.
  virtual void MarcaEspacio(int codigoEspacio, int marca);

  // The scene in force: the installed one, else the one that draws nothing.
  static EscenaEdificio* DameInstancia();
  // Installs a scene that the caller keeps alive (null goes back to drawing nothing).
  static void PonEscena(EscenaEdificio* escena);
};
