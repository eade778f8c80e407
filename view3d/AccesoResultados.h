#pragma once
// What the 3D editor asks of the main window to show a space's or a window's results:
// whether its results button is enabled, and to show its results panel and tree. The
// main window implements it and hands it to the editor.
class AccesoResultados {
 public:
  virtual ~AccesoResultados() = default;
  virtual bool ResultadosHabilitados() const = 0;
  virtual void MuestraPanelResultados() = 0;
};
