/*
 * Walks the objects of one keyword, creates a list entry for each admitted name and lets the
 * caller's function fill it from the object's block. An entry whose block is missing or raises
 * ErrorHorario is logged and removed again, and the loop goes on.
 */
#include "schedules/LectorBloquesHorario.h"

#include "core/Contenedor.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "schedules/FabricaHorarios.h"

void LectorBloquesHorario::Lee(Contenedor& lista, LeerBDL& lector, const Palabras& palabras, int tipoHijo,
                               const Admite& admite, const Lector& lee) {
  FabricaHorarios::Registra();
  FicheroLog* log = FicheroLog::DameInstancia();
  const int cuenta = lector.CuentaObjetos(palabras.cuenta);
  lector.Rebobina();
  for (int n = 0; n < cuenta; ++n) {
    std::string nombre;
    if (!lector.LeeSiguienteObjeto(palabras.siguiente, nombre)) break;
    if (admite && !admite(nombre)) continue;

    const std::string nombreNuevo = lista.CreaHijoConNombre(nombre, tipoHijo, false);
    ObjetoBase* horario = nullptr;
    // The list may have changed the name to keep it unique, so the entry is found by nombreNuevo,
    // while the block is still looked up by the original name.
    for (int i = 0; i < lista.NumeroHijos() && !horario; ++i)
      if (lista.DameHijo(i)->nombre == nombreNuevo) horario = lista.DameHijo(i);
    if (!horario) continue;

    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, palabras.bloque, "\"" + nombre + "\"", encontrado);
    bool leido = encontrado;
    if (encontrado) {
      try {
        lee(*horario, bloque);
      } catch (const LeerBDL::ErrorHorario&) {
        log->AnadeError(tipoHijo, "El schedule " + nombre + " esta mal definido");
        leido = false;
      }
    } else {
      log->AnadeError(tipoHijo, lista.nombre + " no se ha podido cargar.");
    }
    if (!leido) {
      // A schedule with nothing read would be taken for a real one.
      lista.QuitaHijo(horario);
      delete horario;
    }
  }
}
