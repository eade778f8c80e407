#pragma once
// The project's general data: name, region, locality and address as typed, the author,
// the building's orientation, the locality chosen from the catalogue and the design-day
// levels of the peak-load runs. Writes the DESCRIPTION object of every description the
// main window writes and reads it back, writes the COMPLIANCE object of the export for
// the outside certification program, fills and takes back the description form and
// gives the lines of the reports' general data. Texts are held as the files carry them
// (Windows-1252); the form sees them in UTF-8.
#include <iosfwd>
#include <string>

#include "core/Contenedor.h"
#include "site/NivelesDiseno.h"

class FormularioDescripcion;

class Descripcion : public Contenedor {
 public:
  explicit Descripcion(std::string nombre);
  ~Descripcion() override;

  using ObjetoBase::DamePropiedad;
  using ObjetoBase::PonPropiedad;
  void DamePropiedad(const std::string& propiedad, std::string& valor) override;
  void PonPropiedad(const std::string& propiedad, const std::string& valor) override;
  void Muestra() override;
  void Actualiza() override;
  // The first DESCRIPTION object of the text; a key is taken only where it starts a
  // property line of that object, so a key inside a name or another key is not found.
  void LeeBDL(LeerBDL& lector) override;
  void EscribeBDL(std::ostream& salida) override;
  void EscribePD2Libreria(std::ostream& salida) override;
  using ObjetoBase::ImprimeElementoPDF;
  void ImprimeElementoPDF(ListaCadenas& lista) override;
  void ListaDatos(ListaCadenas& lista);
  // The place the project is calculated for, as the reports print it: the climate's
  // locality and zone (the typed town first when it is another), and in 'comunidadLugar'
  // that place's community.
  std::string LugarCalculado(std::string& comunidadLugar) const;

  // The form that Muestra fills and Actualiza reads, and the building they pass the
  // orientation, locality, latitude and peninsular flag on to (neither owned).
  void PonFormulario(FormularioDescripcion* formulario) { formulario_ = formulario; }
  void PonEdificio(ObjetoBase* edificio) { edificio_ = edificio; }
  // The form's accept handler: the level flags and percentages, then Actualiza and Muestra.
  void Acepta();

  // A free text made safe for the description files: double quotes become single ones
  // and line ends blanks (and, for the export, asterisks blanks).
  static std::string TextoSeguro(std::string texto, bool exportacion = false);

  std::string comunidad, localidad, direccion, autor, autorCalificacion, email;
  std::string telefono = "000000000";
  std::string tipoEdificio, zona, nombreCliente, observaciones, pais;
  float angulo = 0.0f;
  std::string localidadElegida;
  std::string nombreProyecto;
  int estadoComunidad, estadoLocalidad, estadoDireccion, estadoAutor, estadoAutorCalificacion, estadoEmail,
      estadoTelefono, estadoNombreCliente, estadoObservaciones, estadoPais, estadoAngulo, estadoLocalidadElegida,
      estadoNombreProyecto;
  // Not written to any file: every new or opened project starts with the defaults.
  NivelesDiseno niveles;

 private:
  FormularioDescripcion* formulario_ = nullptr;
  ObjetoBase* edificio_ = nullptr;
};
