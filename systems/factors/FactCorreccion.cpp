/*
 * Holds what the correction factors share: the library mark, the BDL text, and the steps for
 * copying a factor into a catalogue and writing it to the database. CreaCopia creates and names
 * the copy, then leaves its contents to the CopiaDatos of the class. InsertaFila and Entrada serve
 * the derived classes when they write database and report rows.
 */
#include "systems/factors/FactCorreccion.h"

#include <ostream>

#include "core/AvisoCarga.h"
#include "core/BaseDatosSQLite.h"
#include "core/LeerBDL.h"
#include "systems/Catalogos.h"
#include "systems/UsoSistemas.h"
#include "systems/equipment/Equipos.h"

// The base is given n itself, not moved, because the full name still needs its text afterwards.
FactCorreccion::FactCorreccion(std::string n) : Contenedor(n) { nombreCompleto = std::move(n); }

bool FactCorreccion::UsadoPorEquipo() { return usos::FactorUsadoPorEquipo(nombre); }

void FactCorreccion::DameColor(const std::string& clave, int& estadoValor) {
  if (clave == "Nombre") estadoValor = estadoNombre;
}

void FactCorreccion::DamePropiedad(const std::string& clave, bool& valor) {
  if (clave == "Modificado") valor = Modificado;
}

void FactCorreccion::PonPropiedad(const std::string& clave, bool valor) {
  if (clave == "Modificado") Modificado = valor;
}

void FactCorreccion::LeeBDL(LeerBDL& lector) {
  estadoNombre = 0xff0000;
  std::string libreria;
  int estado = 0;
  LeeCadena(&lector, "LIBRARY ", libreria, estado);
  // Only the exact text YES sets the mark; anything else leaves it as it was.
  if (libreria == "YES") PonDeLibreria();
}

// The full name is written whole, however long.
void FactCorreccion::EscribeBDL(std::ostream& salida) {
  salida << '"' << nombreCompleto << "\" = CURVE\n"
         << (EsDeLibreria() ? "     LIBRARY       =  YES\n" : "     LIBRARY       =  NO\n") << "    ..\n";
}

void FactCorreccion::EscribePD2Libreria(std::ostream& salida) {
  salida << '"' << nombreCompleto << "\" = CURVE\n" << "    ..\n";
}

void FactCorreccion::ImprimeElementoPDF(ListaCadenas& celdas) {
  celdas.push_back(nombreCompleto);
  celdas.push_back(EsDeLibreria() ? "--" : "SI");
}

void FactCorreccion::Copia(ObjetoBase* otro) {
  if (otro && otro->EsDeLibreria()) PonDeLibreria();
}

std::string FactCorreccion::LeeTablaEquipo(ObjetoBase*, bool) { return {}; }
std::string FactCorreccion::LeeTabla(ObjetoBase*, bool) { return {}; }
void FactCorreccion::ImprimePropiedadesPDF(InformeSistemas&) {}

FactCorreccion* FactCorreccion::CreaCopia(ObjetoBase* fuente, bool nombreNuevo, int tipoLista,
                                          const std::string& base) {
  // Equal kinds are what allow the unchecked casts to the derived class in CopiaDatos.
  if (!fuente || fuente->DameTipo() != DameTipo()) return nullptr;
  bdTablas* catalogo = bdTablas::DameInstancia(tipoLista);
  std::string nuevo;
  if (nombreNuevo) nuevo = catalogo->CreaHijo(fuente->nombre, DameTipo());
  else nuevo = catalogo->CreaHijoConNombre(base.empty() ? fuente->nombre : base, DameTipo(), false);
  // The creation calls return a name, not the object, so the copy is looked up by it.
  auto* copia = dynamic_cast<FactCorreccion*>(catalogo->BuscaPorNombre(nuevo));
  if (!copia) return nullptr;
  if (!nombreNuevo && !base.empty()) {
    // The tables take the source's exact name when it is free, else one made from it:
    // two factors never share a name.
    std::string final = fuente->nombre;
    // The copy itself may already bear the name, so finding it ends the search.
    for (ObjetoBase* o = catalogo->BuscaPorNombre(final); o && o != copia; o = catalogo->BuscaPorNombre(final))
      final = catalogo->NombrePorDefecto(fuente->nombre, DameTipo());
    copia->nombre = final;
  }
  copia->CopiaDatos(*static_cast<FactCorreccion*>(fuente));
  return copia;
}

std::int64_t FactCorreccion::InsertaFila(BaseDatosSQLite& bd, const std::string& tabla,
                                         const std::vector<std::string>& columnas,
                                         const std::vector<std::string>& valores, std::int64_t idPadre) {
  std::string sql = "INSERT INTO " + BaseDatosSQLite::identificador(tabla) + " (";
  std::string marcas;
  // An id of 0 means no parent. With parent 7 and columns a and b, the row takes idPadre, a, b
  // with three marks, and 7 is bound first. The values follow by position, so columnas and valores
  // must agree in length and order.
  if (idPadre) {
    sql += "idPadre";
    marcas += "?";
  }
  for (const std::string& c : columnas) {
    sql += (sql.back() == '(' ? "" : ", ") + BaseDatosSQLite::identificador(c);
    marcas += marcas.empty() ? "?" : ", ?";
  }
  sql += ") VALUES (" + marcas + ")";
  SentenciaSQLite s = bd.prepara(sql);
  int i = 1;
  if (idPadre) s.enlaza(i++, idPadre);
  for (const std::string& v : valores) s.enlaza(i++, v);
  s.paso();
  return bd.ultimoId();
}

// A short list gives an empty text instead of a read past its end. The caller keeps avisado across
// its calls, so the warning comes once per operation.
std::string FactCorreccion::Entrada(const ListaCadenas& lista, size_t i, bool& avisado) const {
  if (i < lista.size()) return lista[i];
  if (!avisado) {
    AvisoCarga::AnadeError(DameTipo(), "factor de corrección '" + nombre + "': sus listas no concuerdan");
    avisado = true;
  }
  return {};
}
