#pragma once
// The space view: binds one space to the space dialog (TforVentanaEspacio). It fills the
// general-properties and lighting pages by property name with their state colours,
// offers the space types and operating conditions of the edition, building type and
// language, shows the pages of the edition, and writes the dialog back. In the
// additional-capacities edition its ventilation page edits the space's extractor (a
// ventilation element "<space>_Vent" of type "FLOW") and its flow schedule with a small
// annual-schedule editor: day types with colours, names and 24 hourly values, and a
// 365-day calendar. Created on demand, shown once, freed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Vista.h"

class Espacio;
class HorarioAnual;
class Idioma;
class QPainter;
class QRect;
class TforVentanaEspacio;
class Version;

class VistaEspacio : public Vista {
 public:
  static constexpr int kTipos = 10;   // day types the legend offers
  static constexpr int kFilasPerfil = 12;
  static constexpr int kHoras = 24;
  static constexpr int kCeldas = 378;  // 54 calendar rows of 7 days
  static constexpr int kDias = 365;

  explicit VistaEspacio(Espacio* espacio);
  ~VistaEspacio() override;
  VistaEspacio(const VistaEspacio&) = delete;
  VistaEspacio& operator=(const VistaEspacio&) = delete;

  // True when a value was rejected (the dialog then stays open).
  bool Aceptar() override;
  void Configura() override;
  void Mostrar() override;
  void CargaDatos() override;
  // The dialog was cancelled: nothing is written back.
  virtual void Cancelar();

  // ---- The schedule editor of the ventilation page.
  void InicializaHorario();
  // The annual grid.
  virtual void CuadAnDblClick();
  virtual void CuadAnDrawCell(QPainter& pintor, int columna, int fila, const QRect& rectangulo);
  virtual void CuadAnMouseDown(bool pulsado);
  // The legend (colour grid) and its assign button.
  virtual void CuadriculaColorClick();
  virtual void CuadriculaColorDblClick();
  virtual void CuadriculaColorDrawCell(QPainter& pintor, int columna, int fila, const QRect& rectangulo);
  virtual void CuadriculaColorSetEditText(int columna, int fila);
  virtual void BtnAsignarClick();
  // An hourly value typed (already known to be a number) into the hourly grid.
  virtual void CuadriculaSetEditText(int columna, int fila);
  // Dragging a bar of the hourly chart changes that hour's value; a drag runs only while
  // the dragging flag is set and a bar (0 or more) is held.
  virtual void GraficoClickSeries(int indiceValor, int y);
  virtual void PonArrastrando(bool arrastrando);
  virtual void PonSerieSeleccionada(int indice);
  virtual void GraficoMouseMove(int x, int y);

  // ---- The extractor and the radiant page.
  void CargaVentilacion();
  void AceptarVentilacion();
  virtual void HabilitaVentilacion(bool habilitada);
  void CargaRadiante();
  void AceptarRadiante();

  TforVentanaEspacio* Formulario() const { return formulario_.get(); }
  // The extractor's name: the space's "Nombre" followed by "_Vent".
  std::string NombreExtractor() const;

  // ---- The editor's working data.
  std::array<std::array<float, kHoras>, kFilasPerfil> perfiles{};
  std::array<int, kCeldas> diasTipo{};
  std::array<int, kTipos> colores{};  // 0x00BBGGRR
  int perfilSeleccionado = 0;
  int barraSeleccionada = -1;
  bool arrastrando = false;
  float ejeMaximo = 100.0f, ejeMinimo = 0.0f;
  // The space's flow schedule, bound when loading finds one or accepting makes one.
  HorarioAnual* horario = nullptr;

 protected:
  // A view without space or dialog (the dialog's tests put their own in its place).
  VistaEspacio();

 private:
  std::vector<std::string> tiposEspacio() const;
  std::vector<std::string> condiciones(const std::string& tipo) const;
  void llenaCondiciones(const std::vector<std::string>& lista);
  void configuraHigrometria();
  void ajustaTamanos(int idioma, int edicion);
  // The bar of an hour takes a value, and the hourly grid's cell shows it.
  void ponValorHora(int hora, float valor);
  void muestraPerfil(int tipo);
  float valorRaton(int y) const;
  void escribeHigrometria();

  Espacio* espacio_ = nullptr;
  std::unique_ptr<TforVentanaEspacio> formulario_;
  std::string tipoEdificio_;
  Version* version_ = nullptr;
  Idioma* idioma_ = nullptr;
  // The condition the space holds while its type is the one it was loaded with: it is
  // kept (shown red) when the list of that type does not offer it.
  std::string condicionGuardada_, tipoGuardado_;
};
