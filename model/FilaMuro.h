#pragma once
// One row of a wall kind's table in the project database: the wall base's fields first,
// in their fixed order, then the kind's own columns. Every value is bound as text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class BaseDatosSQLite;
class Muro;

class FilaMuro {
 public:
  // How reals are written: with five decimals ("0.00000"), or in the general notation.
  enum class Reales { Fijos, General };

  // The wall base's columns; colorNombre (with the value given) unless it is left out.
  FilaMuro(const Muro& muro, Reales forma, std::optional<int> colorNombre);

  void Anade(const std::string& columna, const std::string& valor);
  void AnadeReal(const std::string& columna, float valor);
  static std::string Logico(bool valor) { return valor ? "-1" : "0"; }

  // Inserts the row; the new row's id.
  std::int64_t Inserta(BaseDatosSQLite& bd, const std::string& tabla) const;
  // One row (idPadre, 'lCapacidades') per capacity name, in order.
  static void InsertaCapacidades(BaseDatosSQLite& bd, const std::string& tabla, std::int64_t idMuro,
                                 const ListaCadenas& capacidades);

  const std::vector<std::string>& DameColumnas() const { return columnas_; }
  const std::vector<std::string>& DameValores() const { return valores_; }

 private:
  std::string real(float v) const;

  Reales forma_;
  std::vector<std::string> columnas_;
  std::vector<std::string> valores_;
};
