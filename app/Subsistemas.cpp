/*
 * Keeps one pointer for each subsystem object that the main window reaches and hands it back on
 * request. Each Pon function overwrites its pointer and the matching Dame function returns the
 * current value, null until something is registered. The pointers are shared by the whole program,
 * and nothing here locks them or creates or deletes the objects, so the lifetime of a registered
 * object stays with the code outside.
 */
#include "app/Subsistemas.h"

namespace subsistemas {
namespace {
// Null is a constant initialiser, so these pointers are set before the constructor of any global
// object runs; a registration made from such a constructor is not reset afterwards.
Editor3D* editor3D = nullptr;
EditorPlanos* editorPlanos = nullptr;
ComandosProyecto* comandos = nullptr;
ListasCapacidades* capacidades = nullptr;
VentanaRequerimientos* requerimientos = nullptr;
FabricaResultados* fabricaResultados = nullptr;
ControladorSistemas* controladorSistemas = nullptr;
BloquesDescripcion* bloques = nullptr;
LectoresProyecto* lectores = nullptr;
ComparacionProyectos* comparacion = nullptr;
InformesEdicion* informes = nullptr;
DescripcionInformes* descripcionInformes = nullptr;
ObjetoBase* puentesTermicos = nullptr;
VentanaCondiciones* ventanaCondiciones = nullptr;
}  // namespace

InformesEdicion* DameInformesEdicion() { return informes; }
// A second call replaces the pointer without deleting the old object. Registering null before an
// object is destroyed keeps the accessor from returning a dead address; the same holds for the
// other setters.
void PonInformesEdicion(InformesEdicion* i) { informes = i; }
DescripcionInformes* DameDescripcionInformes() { return descripcionInformes; }
void PonDescripcionInformes(DescripcionInformes* d) { descripcionInformes = d; }
ObjetoBase* DamePuentesTermicos() { return puentesTermicos; }
void PonPuentesTermicos(ObjetoBase* p) { puentesTermicos = p; }

Editor3D* DameEditor3D() { return editor3D; }
void PonEditor3D(Editor3D* e) { editor3D = e; }
EditorPlanos* DameEditorPlanos() { return editorPlanos; }
void PonEditorPlanos(EditorPlanos* e) { editorPlanos = e; }
ComandosProyecto* DameComandosProyecto() { return comandos; }
void PonComandosProyecto(ComandosProyecto* c) { comandos = c; }
ListasCapacidades* DameListasCapacidades() { return capacidades; }
void PonListasCapacidades(ListasCapacidades* l) { capacidades = l; }
ControladorSistemas* DameControladorSistemas() { return controladorSistemas; }
void PonControladorSistemas(ControladorSistemas* c) { controladorSistemas = c; }
BloquesDescripcion* DameBloquesDescripcion() { return bloques; }
void PonBloquesDescripcion(BloquesDescripcion* b) { bloques = b; }
LectoresProyecto* DameLectoresProyecto() { return lectores; }
void PonLectoresProyecto(LectoresProyecto* l) { lectores = l; }
VentanaCondiciones* DameVentanaCondiciones() { return ventanaCondiciones; }
void PonVentanaCondiciones(VentanaCondiciones* v) { ventanaCondiciones = v; }
ComparacionProyectos* DameComparacionProyectos() { return comparacion; }
void PonComparacionProyectos(ComparacionProyectos* c) { comparacion = c; }

VentanaRequerimientos* DameVentanaRequerimientos() { return requerimientos; }
void PonVentanaRequerimientos(VentanaRequerimientos* v) { requerimientos = v; }
FabricaResultados* DameFabricaResultados() { return fabricaResultados; }
void PonFabricaResultados(FabricaResultados* f) { fabricaResultados = f; }

}  // namespace subsistemas
