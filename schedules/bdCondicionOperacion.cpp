#include "schedules/bdCondicionOperacion.h"

#include <array>

#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "schedules/CondicionOperacion.h"
#include "schedules/FabricaCondiciones.h"

namespace {

std::array<bdCondicionOperacion*, 4>& registro() {
  static std::array<bdCondicionOperacion*, 4> r{};
  return r;
}

// Windows-1252 letters, accented ones included, without regard to case.
unsigned char minuscula(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

bool igualSinCaso(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (minuscula(static_cast<unsigned char>(a[i])) != minuscula(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool contieneSinCaso(const ListaCadenas& lista, const std::string& nombre) {
  for (const std::string& n : lista)
    if (igualSinCaso(n, nombre)) return true;
  return false;
}

// The name cut before the first occurrence of the suffix; npos when it does not occur.
size_t corte(const std::string& nombre, const char* sufijo) { return nombre.find(sufijo); }

void avisa(const std::string& texto) { FicheroLog::DameInstancia()->AnadeError(CondicionOperacion::kTipo, texto); }

const char kEspacio[] = "SPACE-CONDITIONS";
const char kSistema[] = "SYSTEM-CONDITIONS";

}  // namespace

bdCondicionOperacion* bdCondicionOperacion::DameInstancia(std::uint8_t tipoLista) {
  const char* nombreLista = tipoLista == 0 ? "BDCondicionesEstandar"
                            : tipoLista == 3 ? "BDCondicionesPrograma"
                                             : nullptr;
  if (!nombreLista) return nullptr;
  bdCondicionOperacion*& r = registro()[tipoLista];
  if (!r) r = new bdCondicionOperacion(nombreLista, tipoLista);
  return r;
}

bdCondicionOperacion::bdCondicionOperacion(std::string nombreLista, std::uint8_t tipo)
    : bdLibreria(std::move(nombreLista), tipo) {}

bdCondicionOperacion::~bdCondicionOperacion() {
  Vacia();
  if (tipoLista < registro().size() && registro()[tipoLista] == this) registro()[tipoLista] = nullptr;
}

void bdCondicionOperacion::LiberaInstancia() {
  Vacia();
  bdCondicionOperacion* r = nullptr;
  if (tipoLista < registro().size()) {
    r = registro()[tipoLista];
    registro()[tipoLista] = nullptr;
  }
  delete r;
}

void bdCondicionOperacion::Vacia() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    ObjetoBase* c = Condicion(n);
    if (!c) continue;
    QuitaHijo(c);
    delete c;
  }
}

void bdCondicionOperacion::QuitaHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::QuitaHijo(hijo);
}

bool bdCondicionOperacion::NombreValido(const std::string& nombrePropuesto) {
  return BuscaPorNombre(nombrePropuesto) == nullptr;
}

void bdCondicionOperacion::LlenaListaHijos(ListaCadenas& lista) {
  for (ObjetoBase* h : hijos) lista.push_back(h->nombre);
}

ObjetoBase* bdCondicionOperacion::Condicion(const std::string& nombreCondicion) const {
  for (ObjetoBase* h : hijos)
    if (h->nombre == nombreCondicion) return h;
  return nullptr;
}

ObjetoBase* bdCondicionOperacion::CreaCondicion(const std::string& nombreCondicion) {
  FabricaCondiciones::Registra();
  return Condicion(CreaHijoConNombre(nombreCondicion, CondicionOperacion::kTipo, false));
}

void bdCondicionOperacion::LeeBDL(LeerBDL& lector) {
  const int espacios = lector.CuentaObjetos(std::string(kEspacio) + " ");
  lector.Rebobina();
  for (int n = 0; n < espacios; ++n) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto(std::string(kEspacio) + " ", nombreObjeto)) break;
    if (Condicion(nombreObjeto)) {
      avisa(std::string(kEspacio) + " \"" + nombreObjeto + "\" repetido: se conserva el primero.");
      continue;
    }
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, kEspacio, "\"" + nombreObjeto + "\"", encontrado);
    if (!encontrado) {
      avisa(std::string(kEspacio) + " \"" + nombreObjeto + "\" no se ha podido leer.");
      continue;
    }
    ObjetoBase* c = CreaCondicion(nombreObjeto);
    if (!c) continue;
    c->LeeBDLOcupacion(bloque);
    c->PonPropiedad("Nombre espacio", nombreObjeto);
  }

  const int sistemas = lector.CuentaObjetos(std::string(kSistema) + " ");
  lector.Rebobina();
  for (int n = 0; n < sistemas; ++n) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto(std::string(kSistema) + " ", nombreObjeto)) break;
    ObjetoBase* c = Condicion(nombreObjeto);
    if (!c) {
      avisa(std::string(kSistema) + " \"" + nombreObjeto + "\" no corresponde a ninguna condici\xf3n.");
      continue;
    }
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, kSistema, "\"" + nombreObjeto + "\"", encontrado);
    if (!encontrado) {
      avisa(std::string(kSistema) + " \"" + nombreObjeto + "\" no se ha podido leer.");
      continue;
    }
    c->LeeBDLTemperaturas(bloque);
    c->PonPropiedad("Nombre sistema", nombreObjeto);
  }
  modificado = true;
}

void bdCondicionOperacion::LeeBDL(LeerBDL& lector, const std::string& nombreCondicion) {
  if (Condicion(nombreCondicion)) return;

  const int espacios = lector.CuentaObjetos(std::string(kEspacio) + " ");
  lector.Rebobina();
  for (int n = 0; n < espacios; ++n) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto(std::string(kEspacio) + " ", nombreObjeto)) break;
    if (nombreObjeto.substr(0, corte(nombreObjeto, "_SPC")) != nombreCondicion) continue;
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, kEspacio, "\"" + nombreObjeto + "\"", encontrado);
    if (!encontrado) {
      avisa(std::string(kEspacio) + " \"" + nombreObjeto + "\" no se ha podido leer.");
      break;
    }
    if (ObjetoBase* c = CreaCondicion(nombreCondicion)) {
      c->LeeBDLOcupacion(bloque);
      c->PonPropiedad("Nombre espacio", nombreCondicion);
    }
    break;
  }

  const int sistemas = lector.CuentaObjetos(std::string(kSistema) + " ");
  lector.Rebobina();
  for (int n = 0; n < sistemas; ++n) {
    std::string nombreObjeto;
    if (!lector.LeeSiguienteObjeto(std::string(kSistema) + " ", nombreObjeto)) break;
    size_t fin = corte(nombreObjeto, "_AC");
    if (fin == std::string::npos) fin = corte(nombreObjeto, "_NOAC");
    if (nombreObjeto.substr(0, fin) != nombreCondicion) continue;
    bool encontrado = false;
    LeerBDL bloque = LeerBDL::LeerBDLBloqueConDefectos(lector, kSistema, "\"" + nombreObjeto + "\"", encontrado);
    if (!encontrado) {
      avisa(std::string(kSistema) + " \"" + nombreObjeto + "\" no se ha podido leer.");
      break;
    }
    if (ObjetoBase* c = Condicion(nombreCondicion)) {
      c->LeeBDLTemperaturas(bloque);
      c->PonPropiedad("Nombre sistema", nombreObjeto);
    }
    break;
  }
  modificado = true;
}

void bdCondicionOperacion::EscribeBDLLibreria(std::ostream& salida) { EscribeBDLLibreria(salida, 0); }

void bdCondicionOperacion::EscribeBDLLibreria(std::ostream& salida, std::uint8_t opcion) {
  for (const std::string& n : nombresUsados)
    if (auto* c = dynamic_cast<CondicionOperacion*>(Condicion(n))) c->EscribeBDLLibreria(salida, opcion != 0);
}

void bdCondicionOperacion::EscribeBDL(std::ostream& salida, std::uint8_t opcion, const ListaCadenas& nombres) {
  for (const std::string& n : nombres)
    if (auto* c = dynamic_cast<CondicionOperacion*>(Condicion(n))) c->EscribeBDLLibreria(salida, opcion != 0);
}

void bdCondicionOperacion::AnadeNombreUsado(const std::string& nombreCondicion) {
  if (!contieneSinCaso(nombresUsados, nombreCondicion)) nombresUsados.push_back(nombreCondicion);
}

void bdCondicionOperacion::DameNombreV(ListaCadenas& lista) {
  for (ObjetoBase* h : hijos) {
    std::string v;
    h->DamePropiedad("NombreV", v);
    lista.push_back(v);
  }
}

void bdCondicionOperacion::DameNombresPorTipo(ListaCadenas& lista, const std::string& tipoEspacio,
                                              bool conNombreV) {
  for (ObjetoBase* h : hijos) {
    std::string t;
    h->DamePropiedad("Tipo espacio", t);
    if (t != tipoEspacio) continue;
    if (conNombreV) {
      std::string v;
      h->DamePropiedad("NombreV", v);
      lista.push_back(v);
    } else {
      lista.push_back(h->nombre);
    }
  }
}

void bdCondicionOperacion::Fusiona(bdLibreria* otra) {
  auto* fuente = dynamic_cast<bdCondicionOperacion*>(otra);
  if (!fuente || fuente == this) return;
  ListaCadenas deOtra, propios;
  fuente->LlenaListaHijos(deOtra);
  LlenaListaHijos(propios);
  for (const std::string& n : deOtra) {
    if (contieneSinCaso(propios, n)) continue;
    ObjetoBase* original = fuente->Condicion(n);
    if (!original) continue;
    if (ObjetoBase* copia = CreaCondicion(n)) copia->Copia(original);
  }
}
