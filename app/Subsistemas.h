#pragma once
// The forms and lists of other subsystems that the main window reaches, each behind a
// small interface that the subsystem registers when it is built into the program.
// Until then the accessor gives null and the command that needs it says that it is not
// available yet.
#include <string>

class Contenedor;

// The 3D building editor and viewer.
class Editor3D {
 public:
  virtual ~Editor3D() = default;
  virtual void Muestra() = 0;
  virtual void Cierra() = 0;
  virtual void RedibujaEdificio() = 0;
  virtual void ReiniciaHerramientas() = 0;
  // Forgets the building (the model is being released).
  virtual void QuitaEdificio() = 0;
  virtual void AgrupaSolerasContiguas() = 0;
  virtual void ActualizaParticionesInteriores() = 0;
  virtual void VistaPlanta() = 0;
  // The element tree and the thermal bridges shown, and a roof creation in progress.
  virtual bool ArbolPulsado() const = 0;
  virtual void ApagaArbol() = 0;
  virtual bool PuentesPulsados() const = 0;
  virtual void ApagaPuentes() = 0;
  virtual bool CreandoCubiertas() const = 0;
};

// The 2D plan editor.
class EditorPlanos {
 public:
  virtual ~EditorPlanos() = default;
  virtual void Cierra() = 0;
  virtual void Reinicia() = 0;
};

// Project commands of the main window built elsewhere: save (with its dialog when the
// project is untitled) and the system-definition file.
class ComandosProyecto {
 public:
  virtual ~ComandosProyecto() = default;
  // True only when the project was written; a cancelled or failed save gives false.
  virtual bool Guarda() = 0;
  virtual bool EscribeXMLSistemas() = 0;
};

// The additional-capacities lists of the editions 4, 8 and 9: the capacity manager, the
// special walls and the ventilation elements of the project.
class ListasCapacidades {
 public:
  virtual ~ListasCapacidades() = default;
  // The project's ventilation elements (a container whose elements answer "horario"
  // and belong to the group "Horarios" when their schedule is a FLOW schedule).
  virtual Contenedor* DameVentilacion() = 0;
  // Empties the capacity manager's, special-wall and ventilation lists (a cleared model).
  virtual void VaciaListas() = 0;
  // Empties the capacity manager and releases the special-wall and ventilation lists.
  virtual void VaciaAlCerrar() = 0;
};

namespace subsistemas {

Editor3D* DameEditor3D();
void PonEditor3D(Editor3D* editor);  // not owned
EditorPlanos* DameEditorPlanos();
void PonEditorPlanos(EditorPlanos* editor);
ComandosProyecto* DameComandosProyecto();
void PonComandosProyecto(ComandosProyecto* comandos);
ListasCapacidades* DameListasCapacidades();
void PonListasCapacidades(ListasCapacidades* listas);

// "<que> no está disponible todavía." under "Información".
void AvisaNoDisponible(const std::string& que);

}  // namespace subsistemas
