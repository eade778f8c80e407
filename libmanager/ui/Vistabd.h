#pragma once
// The database tree's branches, one per element kind: each adds its section with one node
// per group and one per element, creates new elements, lists its groups for the group
// dialogs and hands the chosen element to its kind's editor. Groups are no objects: a
// group is the "Grupo" text of its elements.
#include <memory>
#include <string>

#include "core/ObjetoBase.h"
#include "libmanager/Vista.h"

class Contenedor;
class Idioma;
class QTreeWidgetItem;

namespace kalp {

class TforGestorBD;
class VistaCerramiento;
class VistaHueco;

// The operations every branch shares (not part of the view interface).
class VistabdComun : public Vista {
 public:
  void Mostrar() override {}
  void Reservada4() override {}

  int DameTipo() const { return tipo; }
  const std::string& DameTexto() const { return texto; }
  int DameIcono() const { return icono; }
  ::Contenedor* DameLista() const { return lista; }

  void LlenaRama(QTreeWidgetItem* padre);
  // The relays to the kind's editor: show, accept (then show), and the page's layout.
  virtual void Muestra(ObjetoBase* elemento) = 0;
  virtual bool Acepta(ObjetoBase* elemento) = 0;  // false: refused, nothing stored
  virtual void Reconfigura(ObjetoBase* elemento) = 0;
  // The new element's node goes under the selected node and is selected; the name used.
  std::string CreaElemento();
  // Every distinct group of the kind, first appearance first, none twice.
  void DameGrupos(ListaCadenas& lista) const;

 protected:
  VistabdComun(::Contenedor* lista, TforGestorBD* forma, int tipo, std::string texto, int icono, std::string base,
               bool gruposOrdenados);

  ::Contenedor* lista;  // not owned
  TforGestorBD* forma;
  int tipo;
  std::string texto;
  int icono;
  std::string base;
  bool gruposOrdenados;
};

class VistabdMateriales : public VistabdComun {
 public:
  VistabdMateriales(::Contenedor* lista, TforGestorBD* forma);
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
};

class VistabdCerramientos : public VistabdComun {
 public:
  VistabdCerramientos(::Contenedor* lista, TforGestorBD* forma);
  ~VistabdCerramientos() override;
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
  void AnadeCapa(ObjetoBase* elemento);
  void CambiaCapa(ObjetoBase* elemento);
  void EliminaCapa(ObjetoBase* elemento);
  void SubeCapa(ObjetoBase* elemento);
  void BajaCapa(ObjetoBase* elemento);
  bool SeleccionaCapa(const std::string& nombreMaterial);
  // U of the layers in the grid: 1 / (the layers' resistances + the surfaces' 0.17 m2K/W,
  // Layers::kResistenciasSuperficiales), shown with two decimals beside R and that figure;
  // no U is shown when a layer's conductivity is 0.
  void CalculaU();
  VistaCerramiento* DameEditor() const { return editor.get(); }

 private:
  void Prepara(ObjetoBase* elemento);
  std::unique_ptr<VistaCerramiento> editor;
};

class VistabdAcristalamientos : public VistabdComun {
 public:
  VistabdAcristalamientos(::Contenedor* lista, TforGestorBD* forma);
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
};

class VistabdMarcos : public VistabdComun {
 public:
  VistabdMarcos(::Contenedor* lista, TforGestorBD* forma);
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
};

class VistabdHuecos : public VistabdComun {
 public:
  // The glazing and frame catalogues are those the openings list was built with.
  VistabdHuecos(::Contenedor* lista, ::Contenedor* acristalamientos, ::Contenedor* marcos, TforGestorBD* forma,
                const Idioma& idioma);
  ~VistabdHuecos() override;
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
  std::string DameAcristalamiento() const;
  std::string DameMarco() const;

 private:
  void Prepara(ObjetoBase* elemento);
  ::Contenedor* acristalamientos;
  ::Contenedor* marcos;
  std::unique_ptr<VistaHueco> editor;
};

// Thermal bridges are read and saved with the file but get no branch in the tree.
class VistabdPuentesTermicos : public VistabdComun {
 public:
  VistabdPuentesTermicos(::Contenedor* lista, TforGestorBD* forma);
  void Muestra(ObjetoBase* elemento) override;
  bool Acepta(ObjetoBase* elemento) override;
  void Reconfigura(ObjetoBase* elemento) override;
};

}  // namespace kalp
