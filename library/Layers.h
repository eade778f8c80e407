#pragma once
#include <vector>
// A closure: an opaque construction (wall, roof or floor build-up) as an ordered list
// of layers, each a material of the materials catalogue and its thickness in metres.
// In memory each layer names its material by full name; files name it by object name.
#include <string>

#include "core/ObjetoBase.h"

class bdMateriales;

class Layers : public ObjetoBase {
 public:
  // Letters with accents and "ñ" too, as every library element (formatolibreria::nombreValido).
  bool NombreValido(const std::string& nombrePropuesto) override;
  static constexpr int kTipo = 12;
  // Inside and outside surface resistances together, m2K/W, for every closure.
  static constexpr float kResistenciasSuperficiales = 0.17f;

  explicit Layers(std::string nombre);
  ~Layers() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DamePropiedad(const std::string& propiedad, bool& valor) override;
  void DameColor(const std::string& propiedad, int& estadoValor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, bool valor) override;
  void PonLista(const std::string& propiedad, const ListaCadenas& lista) override;

  void LeeBDL(LeerBDL& lector) override;
  void LeeCapas(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribeBDLCerramiento(std::ostream& salida) override;
  void EscribeBDLLibreria(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  void EscribeXML(pugi::xml_node& nodo) override;
  void Copia(ObjetoBase* origen) override;
  std::int64_t InsertaSQL(BaseDatosSQLite& bd, std::int64_t idPadre) override;
  void PonCatalogoMateriales(Contenedor* catalogo) override;
  bool UsaElementoLibreria(const std::string& nombreMaterial) override;
  int NumeroCapas() override;

  // The closure's cells of the report's closures table: its name, U and a second
  // number cell (row), and each layer's material and thickness.
  virtual void DameFilaInforme(ListaCadenas& fila, ListaCadenas& materiales, ListaCadenas& espesores);

  // Rewrites the list towards object names (false) or full names (true) in the
  // materials catalogue of the closure's own list kind.
  void TraduceNombresMateriales(ListaCadenas& lista, bool haciaNombreCompleto);
  // Every layer's material found in the catalogue is copied into the closure's own
  // materials catalogue; a material found nowhere is not made up.
  void CompruebaMateriales();
  // The layers' materials that the closure's own materials catalogue lacks.
  ListaCadenas MaterialesNoEncontrados() const;
  // How many thicknesses the file's THICKNESS list held; -1 when the block had none.
  int EspesoresLeidos() const { return espesoresLeidos; }
  // Each layer's thickness in metres, as its entry reads.
  std::vector<double> Espesores() const;

 private:
  void PonNombre(const std::string& texto);
  // Where the closure finds its materials: the catalogue it was given while that one
  // lives, otherwise the materials of its own list kind.
  Contenedor* Catalogo() const;
  bdMateriales* MaterialesPropios() const;
  // The material of a layer entry in the catalogue: by name, failing that by full name.
  static ObjetoBase* BuscaMaterial(Contenedor* catalogo, const std::string& entrada, bool primeroCompleto);
  // Thickness of layer i: its entry, or its material's thickness when the list is short.
  double EspesorCapa(size_t i) const;
  void EscribeBloque(std::ostream& salida, bool completoAntes);
  void EscribeGemelo(std::ostream& salida);
  // The reversed twin's name, unique among its list's closures.
  std::string NombreGemelo();
  void EscribeEspesores(std::ostream& salida, bool invertido) const;
  void MarcaMateriales(bool valor);

  int estadoNombre = estadovalor::kPorDefecto;
  bool vertical = false;
  ListaCadenas listaMateriales;
  int nuMateriales = 0;
  int estadoNuMateriales = estadovalor::kPorDefecto;
  std::string materiaNueva;
  ListaCadenas listaEspesores;
  int espesoresLeidos = -1;
  float ifr = 0;
  int estadoIfr = estadovalor::kPorDefecto;
  Contenedor* catalogoMateriales = nullptr;  // not owned
  int estadoGrupo = estadovalor::kPorDefecto;
  int estadoNombreCompleto = estadovalor::kPorDefecto;
};
