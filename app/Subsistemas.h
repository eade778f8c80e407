#pragma once
// The forms and lists of other subsystems that the main window reaches, each behind a
// small interface that the subsystem registers when it is built into the program.
// Until then the accessor gives null and the command that needs it says that it is not
// available yet.
#include <memory>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/RegistroMotor.h"
#include "results/ResultadosTarvo.h"
#include "results/VistaResultadosTB.h"

class BaseDatosSQLite;
class Contenedor;
class DocumentoPDFTarvo;
class LeerBDL;
class ObjetoBase;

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
  // The 3D command: the building's axes brought up to date and a turned building drawn
  // anew.
  virtual void ActualizaEjes() {}
  virtual void DibujaEdificio() { RedibujaEdificio(); }
  // The work plane turned to the building's angle (after the description is accepted).
  virtual void ActualizaEspacioTrabajo() {}
};

// The 2D plan editor.
class EditorPlanos {
 public:
  virtual ~EditorPlanos() = default;
  // Made once at start-up, after the main window, as one of its windows.
  virtual void Crea() {}
  virtual void Cierra() = 0;
  virtual void Reinicia() = 0;
  // The geometry command: the floor shown (its name) and its height field, the grid
  // size (its text), and the editor shown with its vertex list and drawing.
  virtual std::string DamePlantaActual() const { return ""; }
  virtual void PonAltura(const std::string&) {}
  virtual void PonCuadricula(float, const std::string&) {}
  virtual bool Muestra() { return false; }
};

// Project commands of the main window built elsewhere: save (with its dialog when the
// project is untitled).
class ComandosProyecto {
 public:
  virtual ~ComandosProyecto() = default;
  // True only when the project was written; a cancelled or failed save gives false.
  virtual bool Guarda() = 0;
};

// The project's special walls (the special-wall catalogue of kind 3) as the
// additional-capacities report pages them: each writes its level-0 heading
// ("Descripción del Elemento", "Informe Detallado", "Informe Resumido") and then the
// block of element i.
class MurosEspecialesInforme {
 public:
  virtual ~MurosEspecialesInforme() = default;
  virtual int NumeroHijos() = 0;
  virtual void DameDescripcionElemento(DocumentoPDFTarvo& documento, int i) = 0;
  virtual void DameInformeDetallado(DocumentoPDFTarvo& documento, int i) = 0;
  virtual void DameInformeResumido(DocumentoPDFTarvo& documento, int i) = 0;
  // "<kind> <wall>" of the i-th special wall, for a page that shows no description.
  virtual std::string NombreElemento(int) { return {}; }
};

// The additional-capacities lists of the editions 4, 8 and 9: the capacity manager, the
// special walls and the ventilation elements of the project.
class ListasCapacidades {
 public:
  virtual ~ListasCapacidades() = default;
  // The special walls for the capacities report; null while they are not built in.
  virtual MurosEspecialesInforme* DameMurosEspeciales() { return nullptr; }
  // The project's ventilation elements (a container whose elements answer "horario"
  // and belong to the group "Horarios" when their schedule is a FLOW schedule).
  virtual Contenedor* DameVentilacion() = 0;
  // Empties the capacity manager's, special-wall and ventilation lists (a cleared model).
  virtual void VaciaListas() = 0;
  // Empties the capacity manager and releases the special-wall and ventilation lists.
  virtual void VaciaAlCerrar() = 0;
  // Removes the capacities generated from special walls (the walls generate them again
  // while they write).
  virtual void VaciaListaCapa() = 0;
  // The capacity database, then the special walls, then the ventilation elements, each
  // list its blocks.
  virtual void EscribeCapacidades(std::ostream& salida) = 0;
  // The capacity database alone, as the library exchange carries it: written, emptied
  // and read back from the exchanged text.
  virtual void EscribeGestorCapacidades(std::ostream&) {}
  virtual void VaciaGestorCapacidades() {}
  virtual void LeeGestorCapacidades(LeerBDL&) {}

  // A fault of a special element read with the project: the element's name, the keyword
  // of its block and the key of the value, and what is wrong with it.
  struct FalloEspecial {
    std::string nombre, palabra, clave, que;
  };
  // The ventilation elements whose flow schedule the project lacks.
  virtual std::vector<FalloEspecial> CompruebaEspeciales() { return {}; }
  // Whether the project holds a special wall of that name.
  virtual bool TieneMuroEspecial(const std::string&) { return false; }
};

// Blocks of a building description that objects of subsystems built elsewhere write:
// the 3D view's work plane and the building's thermal-bridge set.
class BloquesDescripcion {
 public:
  virtual ~BloquesDescripcion() = default;
  virtual void EscribeEspacioTrabajo(std::ostream& salida) = 0;  // WORK-SPACE
  // The thermal-bridge editor's values copied into the set, then its THERMAL-BRIDGE objects.
  virtual void EscribePuentesTermicos(std::ostream& salida) = 0;
};

// The minimum-requirements window: the "CUMPLE" / "NO CUMPLE" lines of the run log
// <project name>.log of the temporary directory, shown modally.
class VentanaRequerimientos {
 public:
  virtual ~VentanaRequerimientos() = default;
  virtual void Muestra(const std::string& nombreProyecto) = 0;
};

// The demand-limitation results of the object and reference buildings, read from the
// kept <name>.res files of the results directory (results/ResultadosTarvo.h); each read
// is true when it succeeded. The program's access to their view (results/ui/VistaResultadosTarvo)
// over the results tree "tvResultadosTarvo":
class AccesoVistaResultadosTarvo {
 public:
  virtual ~AccesoVistaResultadosTarvo() = default;
  // The compliance lines of the project's run log; true when the log does not declare the
  // building compliant (a missing or unreadable log included, which is said unless
  // avisa is false).
  virtual bool LeeCumplimiento(const std::string& proyecto, std::vector<std::string>& lista1,
                               std::vector<std::string>& lista2, bool avisa = true) = 0;
  virtual void RellenaTablaEspacios(const std::vector<std::string>& lista1, const std::vector<std::string>& lista2) = 0;
  // The regional forms.
  virtual void RellenaTablaEspaciosB(const std::vector<std::string>& lista1,
                                     const std::vector<std::string>& lista2) = 0;
  virtual void OcultaGraficos() = 0;
  virtual void OcultaGraficosEspacio() = 0;
  // The verdict of the calculation these results are, as the program holds it, for the
  // building's form to show (Ninguno: none held). Given before the tree is filled.
  virtual void PonVeredicto(registromotor::Veredicto /*veredicto*/) {}
  // The results tree filled, and the results of its first item shown (after an open).
  virtual void RellenaArbol() {}
  virtual void MuestraSeleccion() {}
  // The project changed since these results: the building's form says "SIN CALCULAR"
  // in place of its verdict until the results are shown again.
  virtual void MarcaSinCalcular() {}
};


// The reports of the demand and peak-load edition, built with their results elsewhere;
// each opens its finished file itself.
class InformesEdicion {
 public:
  virtual ~InformesEdicion() = default;
  virtual void InformeDemanda() = 0;
  virtual void InformeCargasPunta() = 0;
};

// The project description as the reports read it: the eleven entries of the
// general-data list of the cover and general-data pages (Descripcion::ListaDatos).
class DescripcionInformes {
 public:
  virtual ~DescripcionInformes() = default;
  virtual void ListaDatos(ListaCadenas& lista) = 0;
};

// Makes the results objects; the program registers it (FabricaResultadosPrograma).
class FabricaResultados {
 public:
  virtual ~FabricaResultados() = default;
  virtual std::unique_ptr<ResultadosTarvo> CreaResultadosTarvo() = 0;
  virtual std::unique_ptr<AccesoVistaResultadosTarvo> CreaVistaResultadosTarvo(ResultadosTarvo& resultados) = 0;
  virtual std::unique_ptr<VistaResultadosTB> CreaVistaResultadosTB() = 0;
  // The building's demand chart of these results saved as the JPEG the compliance report
  // places; false when no picture was written (a factory without drawing writes none).
  virtual bool GuardaGraficoEdificio(ResultadosTarvo& /*resultados*/, const std::string& /*ruta*/) { return false; }
  // The rating label of the view saved as the JPEG the certificate places, as the results
  // form draws it; false when no picture was written.
  virtual bool GuardaEtiquetaCalificacion(VistaResultadosTB& /*vista*/, const std::string& /*ruta*/) { return false; }
};

// The certification chain's part of the systems controller, built with the systems
// window: the project's systems loading and the catalogues are reached directly
// (systems/vistaGeneral.h, systems/Catalogos.h).
class ControladorSistemas {
 public:
  virtual ~ControladorSistemas() = default;
  // The certification chain. The systems given to the spaces before the calculation,
  // and the spaces restored after it (may be called twice).
  virtual void AsignaSistemasAZonas() = 0;
  virtual void RestauraTrasCalculo() = 0;
  // The checks, each with its own message when it fails: a hot-water or mixed system
  // in the project, and the scope of the systems.
  virtual bool CompruebaSistemaACS() = 0;
  virtual bool CompruebaAmbitoSistemas() = 0;
  // A tertiary building's conditioned spaces each served by a project system.
  virtual bool CompruebaZonasAtendidas() { return true; }
  // The project's systems as the systems simulator will read them, checked before the
  // engine runs (a curve that leaves its equipment's physical range among them).
  virtual bool CompruebaDocumentoSimulador(const std::string& /*proyecto*/, ObjetoBase& /*edificio*/) { return true; }
  // Automatic systems for the spaces that have none, given the demand results.
  virtual void CreaSistemasAutomaticos(ResultadosTarvo* resultados) = 0;
  // The systems simulator's input written for the object building, the simulator run
  // and its report <project>Obj.res kept in the results folder; false on failure.
  virtual bool EscribeEntradaSimulador(const std::string& proyecto, ObjetoBase& edificio, int modo,
                                       const std::string& directorioProyecto) = 0;
  // The reference building's systems, and the same run for it (report <project>Ref.res).
  virtual void CreaSistemasReferencia() = 0;
  virtual bool EscribeEntradaSimuladorReferencia(const std::string& proyecto, ObjetoBase& edificio, int modo) = 0;
  // The minimum solar contribution of every hot-water and mixed system recomputed after
  // the project description changed.
  virtual void ActualizaContribucionSolar() {}
};

// The comparison of the preprocessor edition's two project databases ("BASE.sdb" and
// "CAPA.sdb" of the temporary directory).
class ComparacionProyectos {
 public:
  virtual ~ComparacionProyectos() = default;
  virtual void Mostrar() = 0;
};

// What the project reader hands to objects of subsystems built elsewhere: the project
// description, the 3D view's work plane, the building's thermal-bridge set and its editor
// view, the schedule editor and
// the additional-capacity lists. Each reads from the project text or from its own block.
class LectoresProyecto {
 public:
  virtual ~LectoresProyecto() = default;
  // The WORK-SPACE block; the work plane's elevation.
  virtual void LeeEspacioTrabajo(LeerBDL& bloque) = 0;
  virtual void PonZEspacioTrabajo(float z) = 0;
  // The editor view of the thermal bridges refilled; given the building's climate zone.
  virtual void RellenaPuentes() = 0;
  virtual void AsignaZonaPuentes(const std::string& zona) = 0;
  // The THERMAL-BRIDGE objects of the text into the building's set "Puentes"; rows when
  // a database is given.
  virtual void LeePuentesTermicos(LeerBDL& lector, BaseDatosSQLite* bd) = 0;
  virtual void RellenaArbolHorarios() = 0;
  // The capacity manager's objects and the special walls of the text (rows when a
  // database is given).
  virtual void LeeCapacidades(LeerBDL& lector, BaseDatosSQLite* bd) = 0;
  // The project description read last (its text properties "NombreProyecto",
  // "Comunidad", "Localidad", "Autor"); null while there is none.
  virtual ObjetoBase* DameDescripcion() { return nullptr; }
};

// The operating-condition assignment window.
class VentanaCondiciones {
 public:
  virtual ~VentanaCondiciones() = default;
  // Offers the levels 1 to niveles, rebuilds its tree from the building and shows itself.
  virtual void Muestra(int niveles) = 0;
};

namespace subsistemas {

InformesEdicion* DameInformesEdicion();
void PonInformesEdicion(InformesEdicion* informes);
DescripcionInformes* DameDescripcionInformes();
void PonDescripcionInformes(DescripcionInformes* descripcion);
// The building's thermal-bridge set "Puentes" (not owned): real properties "For trans",
// "For efe" ... by name, and its ImprimeElementoPDF lists the kinds to justify.
ObjetoBase* DamePuentesTermicos();
void PonPuentesTermicos(ObjetoBase* puentes);

VentanaRequerimientos* DameVentanaRequerimientos();
void PonVentanaRequerimientos(VentanaRequerimientos* ventana);
FabricaResultados* DameFabricaResultados();
void PonFabricaResultados(FabricaResultados* fabrica);

Editor3D* DameEditor3D();
void PonEditor3D(Editor3D* editor);  // not owned
EditorPlanos* DameEditorPlanos();
void PonEditorPlanos(EditorPlanos* editor);
ComandosProyecto* DameComandosProyecto();
void PonComandosProyecto(ComandosProyecto* comandos);
ListasCapacidades* DameListasCapacidades();
void PonListasCapacidades(ListasCapacidades* listas);
ControladorSistemas* DameControladorSistemas();
void PonControladorSistemas(ControladorSistemas* controlador);
BloquesDescripcion* DameBloquesDescripcion();
void PonBloquesDescripcion(BloquesDescripcion* bloques);
LectoresProyecto* DameLectoresProyecto();
void PonLectoresProyecto(LectoresProyecto* lectores);
ComparacionProyectos* DameComparacionProyectos();
void PonComparacionProyectos(ComparacionProyectos* comparacion);

VentanaCondiciones* DameVentanaCondiciones();
void PonVentanaCondiciones(VentanaCondiciones* ventana);

}  // namespace subsistemas
