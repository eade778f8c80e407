#pragma once
// The process-wide catalogue of localities, loaded from the locality file of the running
// edition and language (climate folder, no extension). It keeps one selected locality by
// name and answers lookups by Spanish key for it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "site/ObjetoCiudad.h"

class Directorios;
class Error;

class Ciudad {
 public:
  // Line layouts of the locality files.
  enum class Formato { Ninguno, General, Regional, Edicion1, Edicion6, Edicion7 };

  static constexpr float kSinLocalidad = -1000.0f;

  // Created, and the file read, on the first call and on the first call after
  // BorraLocalidades.
  static Ciudad* DameInstancia();
  // Deletes every record and the catalogue.
  static void BorraLocalidades();

  // The file name and line layout of the current edition and language; empty and
  // Ninguno where there is none.
  static std::string DameNombreFichero();
  static Formato DameFormato();

  // Loads the named file of the climate folder, appending its records. False when it
  // cannot be opened (message 0). Malformed lines are skipped and reported together.
  bool LeeFichero(const std::string& nombre);

  // Columns at commas: blanks and tabs after a comma are skipped and the next character
  // always opens the next column; blanks before a comma stay in the column.
  static void SeparaPorComas(const std::string& linea, std::vector<std::string>& columnas);

  // The catalogue's own spelling of a locality name: the record of that exact name, else
  // the first whose name differs only in accents or letter case ("Avila" of a file
  // written before the names got their accents is "Ávila"); a name no record has comes
  // back unchanged. Every reader that takes a locality name from a file goes through it.
  std::string NombreEnCatalogo(const std::string& nombre) const;

  // "Ciudad" selects a locality by name, whether or not a record has it.
  void AsignaValorCadena(const std::string& clave, const std::string& valor);
  void DameValorCadena(const std::string& clave, std::string& valor) const;
  // -1000 when no record has the selected name.
  void DameValorReal(const std::string& clave, float& valor) const;
  void DameValorEntero(const std::string& clave, int& valor) const;
  void DameMeses(const std::string& clave, std::array<float, ObjetoCiudad::kMeses>& valores) const;
  bool EsPeninsular() const;

  // "Provincias" or "Zonas": each record's province or zone, once.
  void LlenaProvincias(const std::string& tipo, std::vector<std::string>& lista) const;
  // "Localidades": names of the filter's province; "Zonas": names of the filter's zone,
  // or for "-- Todas --" every name without "_Localidad". Each name once.
  void LlenaLocalidades(const std::string& tipo, const std::string& filtro,
                        std::vector<std::string>& lista) const;
  // Every name in file order, duplicates included.
  void LlenaNombres(std::vector<std::string>& lista) const;
  // Every record's value of a property in file order: "Ciudad" the name, "Fichero" the
  // climate file; another property adds nothing.
  void LlenaNombres(const std::string& propiedad, std::vector<std::string>& lista) const;

  int NumeroLocalidades() const { return static_cast<int>(localidades.size()); }

  ~Ciudad();

 private:
  Ciudad();
  // The selected record (exact name first, then ignoring accents and case).
  const ObjetoCiudad* BuscaCiudad() const;
  const ObjetoCiudad* BuscaPorNombre(const std::string& nombre) const;
  // Fills a record from the columns of one line; false with the reason when it cannot.
  static bool LeeRegistro(Formato formato, const std::vector<std::string>& columnas,
                          ObjetoCiudad& registro, std::string& motivo);

  std::vector<std::unique_ptr<ObjetoCiudad>> localidades;
  std::string seleccionada = "Ninguno";
  Error* error;
  Directorios* directorios;
};
