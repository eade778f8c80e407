#pragma once
// The description form as the project description sees it: its controls by name
// ("edNombre", "CBLocalidad", "cbNivel2", "RdoPeninsular" ...). The desktop form and the
// tests implement it. Texts are UTF-8; colours are state words of valued properties.
#include <string>

class FormularioDescripcion {
 public:
  virtual ~FormularioDescripcion() = default;
  virtual void PonTitulo(const std::string& titulo) = 0;
  // Edits and the texts of drop-down lists.
  virtual void PonTexto(const std::string& control, const std::string& texto) = 0;
  virtual std::string DameTexto(const std::string& control) const = 0;
  virtual void PonColor(const std::string& control, int estadoValor) = 0;
  // Selects the entry of a drop-down list equal to the text; none when it has no such entry.
  virtual void Selecciona(const std::string& control, const std::string& texto) = 0;
  // Check boxes and radio buttons.
  virtual void PonMarcado(const std::string& control, bool marcado) = 0;
  virtual bool DameMarcado(const std::string& control) const = 0;
  // The level check boxes' handlers: enable or disable the level's edits.
  virtual void cbNivel2Click() = 0;
  virtual void cbNivel3Click() = 0;
};
