#pragma once
// The read-only list window through which the program shows badly defined elements,
// export findings, obsolete library elements and the differences of two projects. The
// view keeps the window's caption, heading and list; the program's window shows them
// modally (VentanaPrograma::MuestraListaInformacion). One view per use.
#include <string>
#include <vector>

#include "results/VistaResultadosTB.h"

class VentanaPrograma;

class VistaInformacion : public Vista {
 public:
  // What the window holds: its caption, its heading and the memo's lines (one empty
  // line when the window is made).
  struct Formulario {
    std::string titulo = "Información";
    std::string cabecera = "Los siguientes elementos estan mal definidos: ";
    std::vector<std::string> lista{std::string()};
    int mostrada = 0;  // how many times it was shown
  };

  explicit VistaInformacion(VentanaPrograma& ventana);
  ~VistaInformacion() override;
  VistaInformacion(const VistaInformacion&) = delete;
  VistaInformacion& operator=(const VistaInformacion&) = delete;

  bool Aceptar() override { return true; }
  void Configura() override {}
  void CargaDatos() override {}
  // Pending events handled, then the window shown modally.
  void Mostrar() override;
  void MuestraVentana();

  // The headings of the ill-defined and the renamed elements' lists.
  static const char* const kMalDefinidos;
  static const char* const kRenombrados;
  void PonTextosMalDefinidos();
  void PonTextosExportacion();
  void PonTextosObsoletos();
  // Elements of the project read under another name than the file gives them.
  void PonTextosRenombrados();

  // The lines into the memo (cleared first) when there is any; not shown.
  void LlenaLista(const std::vector<std::string>& lista);
  // Both lists, the first one first, shown when they hold a line together.
  void MuestraListas(const std::vector<std::string>& primera, const std::vector<std::string>& segunda);
  // The comparison's difference list appended, one line per row; not shown.
  void LlenaDiferencias();
  // The error lines of the check log "VaveRoz.log" of the temporary directory, sorted or
  // in file order, shown when there is one.
  void MuestraErrores(bool ordenada);

  // The error section of a check log, each line as one entry (Windows-1252 as written).
  static std::vector<std::string> LeeErrores(const std::string& ruta, bool ordenada);

  const Formulario& DameFormulario() const { return *formulario; }

 private:
  void ponLista(const std::vector<std::string>& lineas);

  VentanaPrograma& ventana_;
  Formulario* formulario;
};
