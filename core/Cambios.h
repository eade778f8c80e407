#pragma once
// Whether the project was modified since it was last calculated, apart for the
// demand-limitation and for the certification results. The flags travel with the
// project as its "CAMBIO" and "CAMBIO-BRIMSEL" lines.
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class Cambios : public ObjetoBase {
 public:
  // Created on the first call with every flag false; never null.
  static Cambios* DameInstancia();
  static void Libera();

  ~Cambios() override;

  void Inicializa();  // every flag false

  // "Cambios", "Calculado", "Cambios Brimsel" or "Calculado Brimsel" (exact names);
  // setting "Cambios" also clears "Calculado". Any other name is ignored.
  void PonIndicador(const std::string& nombreIndicador, bool valor);
  // False for any other name.
  bool DameIndicador(const std::string& nombreIndicador) const;

  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& propiedad, bool valor) override { PonIndicador(propiedad, valor); }

  // A description without the lines loads as unchanged and calculated; one without
  // "CAMBIO-BRIMSEL" gives the certification flags the demand flags' reading.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;

 private:
  Cambios();
  bool cambios_ = false;
  bool calculado_ = false;
  bool cambiosBrimsel_ = false;
  bool calculadoBrimsel_ = false;
};
