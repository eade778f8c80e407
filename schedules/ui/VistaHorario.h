#pragma once
// The view of the schedules window: the annual schedule shown, the value range of its
// group and the working copies of its profiles and day map. Every edit of hourly values
// or of the calendar goes at once into the working copies and into the shown schedule.
#include <QColor>
#include <array>
#include <cstdint>
#include <string>

#include "core/Vista.h"

class HorarioAnual;
class QString;
class QTreeWidgetItem;
class TforVentanaHorarios;
namespace QtCharts {
class QLineSeries;
}

class VistaHorario : public Vista {
 public:
  static constexpr int kDias = 365;
  static constexpr int kPerfiles = 12;
  static constexpr int kHoras = 24;

  // A group of the tree: its label, the type and group words of a new schedule (model
  // text) and the value range of the chart.
  struct Grupo {
    const char* etiqueta;  // UTF-8
    const std::string& tipo;
    const std::string& grupo;
    float minimo, maximo, paso;
  };
  // "Fuentes Internas", "Temperaturas", "Equipo Acondicionador", "Ventilación / Infiltración".
  static const std::array<Grupo, 4>& Grupos();
  // The group of that label, null for any other.
  static const Grupo* BuscaGrupo(const QString& etiqueta);
  // The type word a profile or schedule of the group's label is loaded with; empty for
  // any other label.
  static std::string TipoDeGrupo(const QString& etiqueta);

  explicit VistaHorario(TforVentanaHorarios* ventana);

  // ---- View steps: the shown schedule into the working copies and the profile list,
  // and what the window alone holds back into the schedule.
  void Mostrar() override;
  void CargaDatos() override;

  // ---- Tree.
  void SeleccionaNodo(QTreeWidgetItem* nodo);
  void NuevoHorario(QTreeWidgetItem* grupo);
  void CargaHorario(QTreeWidgetItem* grupo);
  void GuardaHorario(QTreeWidgetItem* nodo);
  void PonPropiedad(const std::string& propiedad, const std::string& valor);
  // Clears the working copies and the profile names, then enables or disables the
  // profile list, the calendar and the chart.
  void PonEdicion(bool edicion);
  void PonRango(float minimo, float maximo, float paso);

  // ---- Profiles and hours.
  void SeleccionaPerfil();
  void MuestraPerfil();
  void NombrePerfil();
  void CambiaValorHora(int columna);
  // The cell colours of the three grids (r row, c column).
  void ColoresCeldaPerfil(int r, int c, bool seleccionada, QColor& fondo, QColor& texto) const;
  void ColoresCeldaCalendario(int r, int c, bool seleccionada, QColor& fondo, QColor& texto) const;

  // ---- Chart: a press, a click on point i at height y (chart pixels), a drag, a release.
  void PonArrastre();
  void PulsaPunto(int i, double y);
  void ArrastraPunto(double y);
  void PonPunto(int i);
  // The value under a height of the chart, rounded to a whole number and kept inside the
  // group's range.
  float ValorDeAltura(double y) const;

  // ---- Calendar.
  void Asigna();
  void MuestraPerfilDia();

  // ---- Library profiles and the 3D plot.
  void CargaPerfil();
  void GuardaPerfil();
  void Visualizar();

  TforVentanaHorarios* ventana;
  HorarioAnual* horario = nullptr;  // belongs to the project's list
  float ejeMaximo = 100.0f, ejeMinimo = 0.0f;
  QtCharts::QLineSeries* serie = nullptr;
  std::int32_t puntoActivo = -1;
  bool arrastrando = false;
  std::array<std::int32_t, kDias> diaPerfil{};
  std::array<QColor, kPerfiles> colorPerfil;
  std::array<std::array<float, kHoras>, kPerfiles> valoresPerfil{};
  std::int32_t perfilActual = -1;

 private:
  void MuestraValores(const std::array<float, kHoras>& v);
  void GuardaValor(int hora, float v);
  std::string TipoDelNodo() const;
  QTreeWidgetItem* NodoHorario() const;
};
