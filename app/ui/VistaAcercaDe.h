#pragma once
// The About view: shows the About box of the demand and peak-load edition (without its
// two web buttons, shorter), and opens the documents and web addresses of the About box
// in every edition.
#include <functional>
#include <memory>
#include <string>

#include "core/Vista.h"

class QUrl;
class TforAcercaDe;

class VistaAcercaDe : public Vista {
 public:
  VistaAcercaDe();
  ~VistaAcercaDe() override;
  VistaAcercaDe(const VistaAcercaDe&) = delete;
  VistaAcercaDe& operator=(const VistaAcercaDe&) = delete;

  void Mostrar() override;
  void CargaDatos() override {}
  // The box tells the view it is closing; the view then no longer frees it.
  void OlvidaFormulario();
  TforAcercaDe* Formulario() const { return formulario_; }

  // Opens a web address ("http", "https") in the desktop's browser or a local document
  // with its desktop application; any other scheme, and an empty text, opens nothing.
  // False when nothing was opened. Nothing goes through a shell.
  static bool AbreDocumento(const std::string& texto);
  // The desktop's opener (escritorio::Abre by default); tests put their own.
  static void PonAbridor(std::function<bool(const QUrl&)> abridor);

 private:
  TforAcercaDe* formulario_;
};
