#pragma once
// The difference list of the preprocessor edition's project comparison: one entry per
// difference found between the two project databases (class, property and both values),
// the messages of the comparison and the elements it singles out. Process-wide.
#include <string>
#include <vector>

class InspectorBD {
 public:
  static InspectorBD* DameInstancia();
  static void Libera();

  void AnadeDiferencia(const std::string& clase, const std::string& propiedad, const std::string& valor1,
                       const std::string& valor2);
  void AnadeMensaje(const std::string& mensaje);
  void AnadeElemento(const std::string& elemento);
  // Every list emptied, so a comparison never shows the rows of an earlier one.
  void Vacia();

  // The length of the list named "Clase", "Propiedad", "Valor1", "Valor2", "ID" or
  // "Elemento"; 0 for another name.
  int DameNumero(const std::string& lista) const;
  std::string DameClase(int i) const { return en(clase, i); }
  std::string DamePropiedad(int i) const { return en(propiedad, i); }
  std::string DameValor1(int i) const { return en(valor1, i); }
  std::string DameValor2(int i) const { return en(valor2, i); }
  const std::vector<std::string>& DameMensajes() const { return mensajes; }
  const std::vector<std::string>& DameElementos() const { return elementos; }

 private:
  static std::string en(const std::vector<std::string>& l, int i) {
    return i >= 0 && i < static_cast<int>(l.size()) ? l[i] : std::string();
  }
  std::vector<std::string> clase, propiedad, valor1, valor2, id, mensajes, elementos;
};
