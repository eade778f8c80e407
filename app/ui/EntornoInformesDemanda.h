#pragma once
// The demand and peak-load edition's reports on the desktop: the main window's save
// dialog "cdPDF", wait cursor and results tree, the program's project description and
// results, the space plan pictures and the image list window's charts. Installed at
// start-up as the program's report subsystem of that edition.
#include <string>

#include "app/Subsistemas.h"
#include "reports/InformesDemanda.h"

class TforVentanaPrincipal;

class EntornoInformesDemanda : public InformesEdicion, public InformesDemanda::Entorno {
 public:
  // Without a display (the window's own state) nobody can answer the dialog nor look at
  // the report; the dialog then counts as cancelled, as every dialog of the window does.
  explicit EntornoInformesDemanda(TforVentanaPrincipal& ventana) : ventana_(ventana) {}

  // ---- InformesEdicion
  void InformeDemanda() override;
  void InformeCargasPunta() override;

  // ---- InformesDemanda::Entorno
  bool DialogoGuardar(const std::string& titulo, const std::string& carpeta, std::string& fichero) override;
  void CursorEspera(bool espera) override;
  ObjetoBase* Descripcion() override;
  ObjetoBase* ResultadosEdificio() override;
  // The results reader's tree (the one tvResultados shows) as the reports walk it: the
  // building node with its floors, then the node "Agrupaciones" as the building's last
  // child.
  bool ArbolResultados(NodoInforme& raiz) override;
  bool GuardaImagenEspacio(ObjetoBase& espacio, const std::string& ruta) override;
  void EscribePDFCargas(ObjetoBase& resultadoEspacio, DocumentoPDF& documento) override;
  void EscribePDFMensualAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) override;
  void EscribePDFCargasAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) override;
  void EscribePDFGraficos(DocumentoPDF& documento) override;
  void AbreDocumento(const std::string& ruta) override;

 private:
  TforVentanaPrincipal& ventana_;
};
