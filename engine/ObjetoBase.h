#pragma once
// Root of the engine's named objects: a name and three exact look-ups by name.
#include <cstdint>
#include <string>

namespace motor {

class ObjetoBase {
 public:
  explicit ObjetoBase(std::string nombre);
  virtual ~ObjetoBase();

  ObjetoBase(const ObjetoBase&) = delete;
  ObjetoBase& operator=(const ObjetoBase&) = delete;

  // The object itself when the text equals the name exactly (case included), else null.
  virtual ObjetoBase* BuscaPorNombre(std::string texto);
  virtual ObjetoBase* BuscaPorNombre2(std::string texto);
  virtual ObjetoBase* BuscaPorNombre3(std::string texto);

  const std::string& DameNombre() const { return nombre; }

 protected:
  std::int32_t codigo = 0;
  std::string nombre;
  std::string nombre3;
  std::string nombre2;
  std::string nombre4;
};

}  // namespace motor
