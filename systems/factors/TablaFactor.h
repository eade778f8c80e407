#pragma once
// What the tables over one, two and three variables share: the value lists of each
// variable and of the factor, each entry the "%g" text of the single value; the
// variables' names and limits under their keys; the reader of their element; the
// simulator element; the copy frame; the value rows of the report.
#include <array>

#include "systems/factors/FactCorreccion.h"

class TablaFactor : public FactCorreccion {
 public:
  using FactCorreccion::DamePropiedad;
  using FactCorreccion::PonPropiedad;

  static std::string ComaAPunto(const std::string& texto);

  // Variable i from 1; another number adds nothing.
  void AnadeValorVI(const std::string& texto, int i);
  void AnadeValorVD(const std::string& texto);
  void BorraValores();
  // The entry; empty outside the list.
  std::string DameValorVI(int posicion, int i) const;
  std::string DameValorVD(int posicion) const;
  int DameNumeroValoresVI(int i) const;
  int DameNumeroValoresVD() const { return static_cast<int>(valoresVD.size()); }

  // "Nombre", "TipoTabla", "Nombre completo", "SubTipo", the limits under both their
  // keys and the variable names.
  void DamePropiedad(const std::string& clave, std::string& valor) override;
  void PonPropiedad(const std::string& clave, const std::string& valor) override;
  // The simulator element: each variable's name and limits together, the lists quoted.
  void EscribeXMLEquipo(pugi::xml_node& padre) override;
  // Appends the element's lists; sets names, limits and the changed mark.
  void LeeXML(const pugi::xml_node& nodo);
  std::string LeeTablaEquipo(ObjetoBase* fuente, bool nombreNuevo) override;
  std::string LeeTabla(ObjetoBase* fuente, bool nombreNuevo) override;

  std::array<ListaCadenas, 3> valoresVI;
  ListaCadenas valoresVD;
  std::array<float, 3> minVI{}, maxVI{};
  std::array<std::string, 3> nombreVI{"Sin definir", "Sin definir", "Sin definir"};

 protected:
  // The number of variables, the ranges of the variable and the factor values, and the
  // name a copy is created under.
  TablaFactor(std::string nombre, std::uint8_t tipo, int variables, float minimoVI, float minimoVD,
              const char* nombreCopia);
  void CopiaDatos(FactCorreccion& fuente) override;
  // The project element's common head: kinds and the number of variables.
  pugi::xml_node EscribeCabecera(pugi::xml_node& padre);
  // The limits, general form, with the regional separator (the keys' get).
  std::string TextoLimite(float valor) const;
  // The properties section of the report, up to the "Valor variables" heading.
  void ImprimeCabeceraPDF(InformeSistemas& informe, const std::string& titulo);
  // Entry i of the list or empty (the short read noted once).
  std::string Celda(const ListaCadenas& lista, size_t i, bool& avisado) const { return Entrada(lista, i, avisado); }
  const int numero;

 private:
  void anade(ListaCadenas& lista, const std::string& texto, float minimo);
  std::string CopiaEn(ObjetoBase* fuente, bool nombreNuevo, int tipoLista);
  const float minimoVI_, minimoVD_;
  const char* nombreCopia_;
};
