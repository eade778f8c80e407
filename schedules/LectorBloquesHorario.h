#pragma once
// Reads every object of one schedule keyword from a description into a schedule list:
// one schedule per object, created under the object's name (made unique in the list)
// and filled from the object's block. A block that cannot be read is reported in the
// check log and its schedule dropped; the objects after it are still read.
#include <functional>
#include <string>

class Contenedor;
class LeerBDL;
class ObjetoBase;

class LectorBloquesHorario {
 public:
  struct Palabras {
    std::string cuenta;     // the keyword as counted
    std::string siguiente;  // as the next object is looked for
    std::string bloque;     // as its block is cut out
  };
  using Admite = std::function<bool(const std::string& nombre)>;
  using Lector = std::function<void(ObjetoBase& horario, LeerBDL& bloque)>;

  static void Lee(Contenedor& lista, LeerBDL& lector, const Palabras& palabras, int tipoHijo,
                  const Admite& admite, const Lector& lee);
};
