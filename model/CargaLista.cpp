/*
 * Walks the description object by object, creating a child in the list for each name and then
 * fetching that object's block by a separate search on the quoted name. Because that search goes
 * by name, a repeated name is first rewritten in a copy of the text, which leaves the walk
 * undisturbed.
 */
#include "model/CargaLista.h"

#include "core/AvisoCarga.h"
#include "core/Contenedor.h"
#include "core/LeerBDL.h"

namespace {

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

ObjetoBase* hijoLlamado(Contenedor& lista, const std::string& nombreHijo) {
  // Searched from the end, so the last child wins among equal names.
  for (int i = lista.NumeroHijos() - 1; i >= 0; --i)
    if (lista.DameHijo(i)->nombre == nombreHijo) return lista.DameHijo(i);
  return nullptr;
}

}  // namespace

void CargaObjetosDeTipo(Contenedor& lista, LeerBDL& lector, const std::string& palabra, int tipo, bool quitaBorra) {
  if (!lector.TieneTexto()) return;
  const int n = lector.CuentaObjetos(palabra);
  lector.Rebobina();
  for (int k = 0; k < n; ++k) {
    const std::string leido = lector.DameSiguienteObjeto(palabra + " ");
    if (leido.empty()) break;
    const size_t posicion = lector.DamePosicion();
    const std::string dado = lista.CreaHijoConNombre(leido, tipo, false);
    ObjetoBase* hijo = hijoLlamado(lista, dado);

    bool encontrado = false;
    LeerBDL bloque;
    if (dado == leido) {
      bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, palabra, entreComillas(dado), encontrado);
    } else {
      // A second object of a name already in the list: its own block, read at the
      // walk's place under the name the list gave it.
      std::string texto = lector.Texto();
      // Searching backwards from just before the walk's position finds the occurrence just read,
      // not an earlier namesake. At position 0 the subtraction would wrap round, hence the guard.
      const size_t lugar = posicion > 0 ? texto.rfind(entreComillas(leido), posicion - 1) : std::string::npos;
      if (lugar != std::string::npos) {
        // The 2 counts the quotes: P1 takes up four characters.
        texto.replace(lugar, leido.size() + 2, entreComillas(dado));
        const LeerBDL renombrado = LeerBDL::DesdeTexto(std::move(texto));
        bloque = LeerBDL::LeerBDLBloqueConDefectos(renombrado, palabra, entreComillas(dado), encontrado);
      }
    }

    if (!hijo || !encontrado) {
      AvisoCarga::AnadeError(tipo, dado + " no se ha podido cargar.");
      if (hijo) {
        lista.QuitaHijo(hijo);
        // Deleted here only when QuitaHijo does not do it, or the child would be freed twice.
        if (!quitaBorra) delete hijo;
      }
      continue;
    }
    hijo->LeeBDL(bloque);
  }
}
