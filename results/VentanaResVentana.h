#pragma once
// The window results form as a window result sees it: a tag, a caption, the sixteen
// series to show and the saving of its three charts. The result windows install the
// real form (forResVentana); until then a form that keeps what it is given answers.
#include <array>
#include <map>
#include <string>

#include "results/VentanaResultados.h"

class ObjetoBase;
class SerieResultados;

class VentanaResVentana : public VentanaResultados {
 public:
  using Series = std::array<SerieResultados*, 16>;
  virtual ~VentanaResVentana();
  virtual void PonEtiqueta(ObjetoBase* objeto) = 0;  // not owned
  virtual void PonTitulo(const std::string& titulo) = 0;  // UTF-8
  // Removes every series of `HorarioC1Inv`, `ChartTemp1` and `HorarioC1Ver` and shows
  // these, kept by the caller, in the order of `ResVentana::seriesHorarias`.
  virtual void MuestraSeries(const Series& series) = 0;
  // Saves a chart ("HorarioC1Ver", "HorarioC1Inv", "ChartTemp1") as a JPEG drawn on white.
  virtual void GuardaGrafico(const std::string& grafico, const std::string& ruta) = 0;

  static VentanaResVentana* DameInstancia();
  static void PonVentana(VentanaResVentana* ventana);
};

class FormularioResVentana : public VentanaResVentana {
 public:
  void PonEtiqueta(ObjetoBase* o) override { etiqueta = o; }
  void PonTitulo(const std::string& t) override { titulo = t; }
  void MuestraSeries(const Series& s) override { series = s; }
  void GuardaGrafico(const std::string& grafico, const std::string& ruta) override { guardados[grafico] = ruta; }
  void Mostrar() override { ++mostrado; }
  ObjetoBase* etiqueta = nullptr;
  std::string titulo;
  Series series{};
  std::map<std::string, std::string> guardados;
  int mostrado = 0;
};
