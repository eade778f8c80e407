#pragma once
// The building's thermal-bridge views as the options window uses them: the editor view
// over the window's "Puentes térmicos" controls and the calculator view over its
// calculator tab. The main window makes them over the building's set; neither owns it.
#include <memory>
#include <string>

#include "app/ui/VistasOpciones.h"

class ObjetoBase;
class PuentesTermicos;
class VistaCalculadorPuentesTermicos;
class VistaPuentesTermicos;

class PuentesOpciones : public VistaPuentesOpciones {
 public:
  explicit PuentesOpciones(PuentesTermicos* puentes);
  ~PuentesOpciones() override;
  void AsignaFormulario(TforVentanaOpciones* formulario) override;
  void Muestra() override;
  bool Acepta() override;
  void MuestraImagen(int tipo) override;
  void Rellena() override;
  void AvisaDeNuevo() override;
  VistaPuentesTermicos& Vista() { return *vista_; }

 private:
  std::unique_ptr<VistaPuentesTermicos> vista_;
};

class CalculadorOpciones : public VistaCalculadorOpciones {
 public:
  explicit CalculadorOpciones(PuentesTermicos* puentes);
  ~CalculadorOpciones() override;
  void AsignaPadre(TforVentanaOpciones* padre) override;
  // The tab shown, then hidden again when the lengths file reports a failed calculation.
  void ActualizaPestana() override;
  void Muestra() override;
  void PreparaRejilla() override;
  void CargaImagenes(QComboBox* lista) override;
  void MuestraImagen(const std::string& texto, int columna, int fila, int indice) override;

 private:
  std::unique_ptr<VistaCalculadorPuentesTermicos> vista_;
  TforVentanaOpciones* padre_ = nullptr;
};

// The main window's pair of views over the building's registered set, made anew when
// the registered set changes; none while no set is registered.
class VistasPuentesPrograma {
 public:
  VistasPuentesPrograma();
  ~VistasPuentesPrograma();
  VistaPuentesOpciones* DameVistaPuentes();
  VistaCalculadorOpciones* DameVistaCalculador();

 private:
  void actualiza();
  ObjetoBase* conjunto_ = nullptr;
  std::unique_ptr<PuentesOpciones> puentes_;
  std::unique_ptr<CalculadorOpciones> calculador_;
};
