#pragma once
// The controller of the options window's thermal-bridge page: for each junction kind of
// the building's set, the list of library bridges of the kind's group that fit the
// building's climate zone, the kind's psi and fRsi and a picture. It keeps no values of
// its own: it reads the set by property name and hands the page back to it as text.
// It also refills the set from the library for a zone (Rellena) and marks the kinds
// whose values differ from their chosen bridge before every description is written
// (Aplica); neither needs the page.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Vista.h"

class PuentesTermicos;
class QComboBox;
class QLabel;
class QLineEdit;

class VistaPuentesTermicos : public Vista {
 public:
  // The page's controls of one kind (owned by the options window).
  struct Controles {
    QComboBox* cbPuente = nullptr;
    QLineEdit* edTrans = nullptr;
    QLineEdit* edEfe = nullptr;
    QLineEdit* edLongitud = nullptr;
    QLabel* img = nullptr;
  };
  using Pagina = std::array<Controles, 9>;

  // The library group and default picture of each kind.
  static const char* Grupo(int tipo);
  static const char* ImagenDefecto(int tipo);

  // The building's climate zone as the page reads it on showing; the main window hands
  // the building's (app/ui/PuentesOpciones). None reads as no zone.
  static std::function<std::string()> ZonaEdificio;

  explicit VistaPuentesTermicos(PuentesTermicos* puentes);
  ~VistaPuentesTermicos() override;

  // The options window's page; every operation on controls needs it.
  void AsignaPuentesTermicos(const Pagina& pagina);
  void AsignaZona(const std::string& zona);
  // Whether the next fill says that the building has no zone; a fill that says it
  // says it once, until this is set again.
  void AvisaSinZona(bool avisa) { avisaSinZona_ = avisa; }
  const std::string& DameZona() const { return zona; }

  // The set back to its default bridges with their library values for the zone.
  void Rellena();
  // The set's modified flags, from a comparison of its texts with the chosen bridges'.
  void Aplica();
  void Mostrar() override;
  void CargaDatos() override;
  void Configura() override;
  bool Aceptar() override;  // true when the set rejected a value
  // The bridge now chosen in the kind's list: its psi, fRsi and picture into the row.
  void MuestraImagen(int tipo);

  // The names of the standard bridges of the kind's group whose zone occurs in the zone.
  static std::vector<std::string> ListaTipo(int tipo, const std::string& zona);
  // Position of a stored name in a list (the entry that equals it); -1 when none.
  static int Posicion(const std::vector<std::string>& lista, const std::string& nombre);
  // The path of a picture of the thermal-bridge folder, whatever its case; empty when none.
  static std::string RutaImagen(const std::string& nombre);
  static void CargaImagen(QLabel* caja, const std::string& nombre);
  static void CargaImagenPuente(QLabel* caja, const std::string& nombre, int tipo);

 private:
  PuentesTermicos* puentes;
  bool hayPagina_ = false;
  bool avisaSinZona_ = true;
  Pagina formulario{};
  std::string zona;
};
