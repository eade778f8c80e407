#pragma once
// The openings catalogue, one per list kind (standard, user, program), loaded from GAP
// blocks. Its openings find their glazing and frame in the companion catalogues; while
// a user or program list loads they also see the standard glazings and frames.
#include "library/bdLibreria.h"

class bdAcristalamientos;
class bdMarcos;

class bdHuecos : public bdLibreria {
 public:
  static constexpr int kTipoElemento = 16;

  bdHuecos(std::string nombre, std::uint8_t tipo);
  bdHuecos(std::string nombre, bdAcristalamientos* acristalamientos, bdMarcos* marcos, std::uint8_t tipo);
  ~bdHuecos() override;

  static bdHuecos* DameLista(std::uint8_t tipo);
  static bdHuecos* DameLista(const std::string& nombre, bdAcristalamientos* acristalamientos, bdMarcos* marcos,
                             std::uint8_t tipo);
  static bdHuecos* Registrada(std::uint8_t tipo);

  using ObjetoBase::DamePropiedad;
  // "Nombre": the list's own name.
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void QuitaHijo(ObjetoBase* hijo) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void Vacia() override;
  void Libera() override;

  // The standard frames and glazings filled from the standard catalogue file; tells
  // for each whether this call created it.
  void CargaCatalogo(bool& marcosCreados, bool& acristalamientosCreados);

 protected:
  void PreparaElemento(ObjetoBase* elemento) override;

 private:
  // Companions while they live, otherwise the registered ones of the own kind.
  bdAcristalamientos* DameAcristalamientos();
  bdMarcos* DameMarcos();

  bdAcristalamientos* acristalamientos = nullptr;          // not owned
  bdMarcos* marcos = nullptr;                              // not owned
  bdAcristalamientos* acristalamientosCatalogo = nullptr;  // during a load only
  bdMarcos* marcosCatalogo = nullptr;                      // during a load only
};
