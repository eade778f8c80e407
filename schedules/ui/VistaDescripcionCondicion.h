#pragma once
// Binds the dialog "Descripción de Fuentes internas" to one internal-gain description of
// the process-wide list. The user may switch to another description by its name, or type
// a new name and store the values as a new description.
#include <memory>

#include "core/Vista.h"

class DescripcionCondicion;
class QWidget;
class TforDescripcionCondicion;
class bdDescripcionCondicion;

class VistaDescripcionCondicion : public Vista {
 public:
  explicit VistaDescripcionCondicion(DescripcionCondicion* descripcion, QWidget* propietario = nullptr);
  ~VistaDescripcionCondicion() override;

  // The caller's entry: values per person (occupancy) or percentages (equipment).
  void MostrarModo(bool porPersona);
  void Mostrar() override;
  void CargaDatos() override;
  // True when something was rejected (the dialog stays open).
  bool Aceptar() override;
  void Configura() override {}
  void SeleccionaDescripcion();
  bool CreaDescripcion();
  bool GuardaDatos();

  DescripcionCondicion* descripcion = nullptr;
  bdDescripcionCondicion* lista = nullptr;
  std::unique_ptr<TforDescripcionCondicion> formulario;
  bool porPersona = false;
};
