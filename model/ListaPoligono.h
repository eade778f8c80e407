#pragma once
// The plan polygons of one floor being drawn: its children are polygons, one of them the
// current polygon that the editing operations address, and it owns a working floor of
// its own with the floor-level values (name, the floor's polygon name, the floor height
// the list calls "Cota", the multiplier). Most properties pass on to the current polygon
// or to the working floor.
#include <memory>
#include <string>

#include "core/Contenedor.h"

class Planta;
class Poligono;

class ListaPoligono : public Contenedor {
 public:
  static constexpr int kTipo = 17;
  static void Registra();

  explicit ListaPoligono(std::string nombre);
  ~ListaPoligono() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void DamePropiedad(const std::string& propiedad, float& valor) override;
  void DameVertices(const std::string& propiedad, TablaVertices& vertices) override;
  void DamePropiedad(const std::string& propiedad, int& valor) override;
  void DameLista(const std::string& propiedad, ListaCadenas& lista) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, float valor) override;
  void PonPropiedad(const std::string& propiedad, int valor) override;
  void PonVertices(const std::string& coordenada, int indice, float valor) override;
  void BuscaEspacio(ListaCadenas& lista) override;
  void CopiaDesde(ObjetoBase* origen) override;
  void Actualiza() override {}
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void AjustaPoligono(int valor) override;
  int DameAreaContorno(double& area) override;
  // 0 fine or nothing to check, 1 the current polygon's outline crosses itself, 2 a vertex
  // of one polygon lies strictly inside another.
  int CompruebaPoligonos();
  bool CompruebaPoligono() override { return CompruebaPoligonos() != 0; }
  // The current polygon (none when there is none).
  ObjetoBase* DameObjetoVinculado() override;
  // The list's polygons replaced by copies of the other container's children.
  void CopiaListaDesde(ObjetoBase* origen) override;
  std::string CreaPoligono() override;
  std::string DameNombreHijoNuevo(const std::string& base) override;

  void EliminaPoligonoActual();
  void Vacia();

  Planta* DamePlantaTrabajo() const { return plantaTrabajo.get(); }
  Poligono* DamePoligonoActual() const { return poligonoActual; }

 private:
  std::string nuevoPoligono(const std::string& base);
  Poligono* hijoLlamado(const std::string& n);

  std::unique_ptr<Planta> plantaTrabajo;
  Poligono* poligonoActual = nullptr;
};
