#pragma once
// The closure editor: the closure's name, its layers in a grid (first row the outer layer
// of a wall, the upper one of a floor or roof), a picture strip of the layers and the
// layer operations. The closures branch keeps one for its whole life and gives it the
// closure and the materials catalogue before each call.
#include <string>
#include <vector>

#include <QLabel>
#include <QPointer>

#include "core/ObjetoBase.h"
#include "libmanager/ui/VistaElemento.h"

class Contenedor;

namespace kalp {

class VistaCerramiento : public VistaElemento {
 public:
  // A closure holds at most this many layers (the grid then has 18 rows).
  static constexpr int kMaximoCapas = 16;

  explicit VistaCerramiento(TforGestorBD* forma);
  ~VistaCerramiento() override;

  void PonCatalogoMateriales(::Contenedor* catalogo) { catalogoMateriales = catalogo; }

  void Mostrar() override;
  void Configura() override;
  // False (nothing stored) when the layers fail CompruebaCapas.
  bool Aceptar() override;

  void AnadeCapa();
  void CambiaCapa();
  void EliminaCapa();
  void SubeCapa();
  void BajaCapa();
  // Whether the material (full name) exists; then the material combos show it.
  bool SeleccionaCapa(const std::string& nombreMaterial);
  bool CompruebaCapas();

  void RefrescaRejilla();
  void DibujaCapas();
  void BorraDibujos();
  void VaciaListas();

  const ListaCadenas& DameEspesores() const { return espesores; }
  const ListaCadenas& DameCapas() const { return capas; }
  const std::vector<QPointer<QLabel>>& DameDibujos() const { return dibujos; }

 private:
  ObjetoBase* BuscaMaterial(const std::string& nombre, bool completo) const;
  ObjetoBase* BuscaPorNombreYCompleto(const std::string& nombre) const;
  ObjetoBase* BuscaPorCompletoYNombre(const std::string& nombre) const;
  void Encabezados();
  void FilaCapa(int fila, const std::string& material, const std::string& espesor, ObjetoBase* m, bool leida);
  void FilaEntrada(int fila);
  void LlenaMateriales(const std::string& grupo, const std::string& elegido);
  void SeleccionaFila(int fila);
  // The number in the thickness field; false, after saying why and that queNoSeHace,
  // when the field is empty or holds no number.
  bool EspesorTecleado(double& valor, const char* queNoSeHace);
  // The thickness lies within the material's limits; else says so, ending with
  // queNoSeHace, and false.
  bool CompruebaEspesor(ObjetoBase* material, double valor, const char* queNoSeHace);
  void Redibuja();

  ::Contenedor* catalogoMateriales = nullptr;  // not owned
  ListaCadenas espesores;                    // one text per layer, in layer order
  ListaCadenas capas;                        // one material name per layer
  ListaCadenas materialesAceptar;            // the material names to accept
  // Owned; the window may go first, taking them with it.
  std::vector<QPointer<QLabel>> dibujos;
};

}  // namespace kalp
