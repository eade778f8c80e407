#pragma once
// Whether the project was modified since it was last calculated, apart for the
// demand-limitation and for the certification results. The flags travel with the
// project as its "CAMBIO" and "CAMBIO-BRIMSEL" lines.
#include <functional>
#include <iosfwd>
#include <string>

#include "core/ObjetoBase.h"

class Cambios : public ObjetoBase {
 public:
  // Created on the first call with every flag false; never null.
  static Cambios* DameInstancia();
  static void Libera();

  ~Cambios() override;

  void Inicializa();  // every flag false, nothing unsaved

  // "Cambios", "Calculado", "Cambios Brimsel" or "Calculado Brimsel" (exact names);
  // setting "Cambios" also clears "Calculado". Any other name is ignored.
  void PonIndicador(const std::string& nombreIndicador, bool valor);
  // False for any other name.
  bool DameIndicador(const std::string& nombreIndicador) const;

  // Called whenever "Cambios" or "Cambios Brimsel" is set: what the window shows of the
  // last calculation is then no longer the project's as it stands. None by default.
  void PonAvisoCambio(std::function<void()> aviso) { avisoCambio_ = std::move(aviso); }

  // Whether the model was edited since it was last saved, read or created. Setting
  // "Cambios" or "Cambios Brimsel" marks it; clearing them (a calculation does) does not
  // unmark it, so the questions before closing still see the unsaved edits.
  bool DameSinGuardar() const { return sinGuardar_; }
  // A successful save (or a fresh model) has nothing unsaved.
  void MarcaGuardado() { sinGuardar_ = false; }

  using ObjetoBase::PonPropiedad;
  void PonPropiedad(const std::string& propiedad, bool valor) override { PonIndicador(propiedad, valor); }

  // The model read equals its file: nothing unsaved. A description without the lines loads as unchanged and calculated; one without
  // "CAMBIO-BRIMSEL" gives the certification flags the demand flags' reading.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;

 private:
  Cambios();
  bool cambios_ = false;
  bool calculado_ = false;
  bool cambiosBrimsel_ = false;
  bool calculadoBrimsel_ = false;
  bool sinGuardar_ = false;
  std::function<void()> avisoCambio_;
};
