#pragma once
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"

// The project's background planes ("Planos"), held process-wide. The project
// reader creates each PLANE object in it through the factory (kind 32).
class bdPlanos : public Contenedor {
 public:
  explicit bdPlanos(std::string nombre);
  ~bdPlanos() override;

  // The plane list, created empty on the first call.
  static bdPlanos* DameInstancia();
  // The list when it exists; null otherwise (creates nothing).
  static bdPlanos* DameInstanciaExistente();
  // Destroys the list (and the planes still in it); the next request makes a new one.
  static void Destruye();

  // Removes and deletes every plane.
  void Vacia();

  using ObjetoBase::DamePropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void EscribeBDL(std::ostream& salida) override;
  // Takes the plane out without deleting it: the caller owns it then.
  void QuitaHijo(ObjetoBase* plano) override;

  // The reference plan (marked FIRST) the other pictures are calibrated against; null
  // while there is none. Taking that plan out of the list clears it.
  ObjetoBase* primerPlano = nullptr;
};
