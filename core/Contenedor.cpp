#include "core/Contenedor.h"

#include <algorithm>
#include <utility>

#include "core/Asercion.h"
#include "core/FabricaHijos.h"
#include "core/NumeroC.h"

Contenedor::Contenedor(std::string nombreContenedor) : ObjetoBase(std::move(nombreContenedor)) {}

Contenedor::~Contenedor() {
  // Detach the list first, so a child's destructor never sees itself still listed.
  std::vector<ObjetoBase*> lista;
  lista.swap(hijos);
  for (ObjetoBase* hijo : lista) delete hijo;
  FabricaHijos::reiniciaContadores();
}

void Contenedor::AnadeHijo(ObjetoBase* hijo) {
  if (!hijo) return;
  hijo->padre = this;
  hijos.push_back(hijo);
}

void Contenedor::QuitaHijo(ObjetoBase* hijo) {
  auto it = std::find(hijos.begin(), hijos.end(), hijo);
  if (it == hijos.end()) return;
  hijos.erase(it);
  hijo->padre = nullptr;
}

void Contenedor::EliminaHijosListados() {
  ListaCadenas nombres;
  LlenaListaHijos(nombres);
  for (const std::string& n : nombres) {
    for (int i = 0; i < NumeroHijos(); ++i) {
      ObjetoBase* h = DameHijo(i);
      if (h->nombre != n) continue;
      QuitaHijo(h);
      delete h;
      break;
    }
  }
}

int Contenedor::NumeroHijos() { return static_cast<int>(hijos.size()); }

ObjetoBase* Contenedor::DameHijo(int i) {
  SUITE_ASERCION(i >= 0 && static_cast<size_t>(i) < hijos.size(), "i >= 0 && i < hijos.size()");
  return hijos[static_cast<size_t>(i)];
}

ObjetoBase* Contenedor::BuscaPorNombre(const std::string& nombreBuscado) {
  if (nombre == nombreBuscado) return this;
  for (ObjetoBase* hijo : hijos)
    if (ObjetoBase* encontrado = hijo->BuscaPorNombre(nombreBuscado)) return encontrado;
  return nullptr;
}

ObjetoBase* Contenedor::BuscaPorNombre2(const std::string& nombreBuscado) {
  if (nombreCompleto == nombreBuscado) return this;
  for (ObjetoBase* hijo : hijos)
    if (ObjetoBase* encontrado = hijo->BuscaPorNombre2(nombreBuscado)) return encontrado;
  return nullptr;
}

void Contenedor::LiberaLista(ListaCadenas&) {}

bool Contenedor::NombreValido(const std::string&) { return true; }

void Contenedor::CopiaListaDesde(ObjetoBase*) {}

ObjetoBase* Contenedor::DameObjetoVinculado() { return nullptr; }

void Contenedor::LlenaListaHijos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) lista.push_back(hijo->nombre);
}

void Contenedor::LlenaListaPorGrupo(ListaCadenas&, const std::string&) {}

void Contenedor::LlenaListaSi(const std::string& grupoBuscado, ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (hijo->grupo == grupoBuscado) lista.push_back(hijo->nombre);
}

namespace {

// Zones are listed by part of their name; everything else by the exact value.
bool coincide(const std::string& propiedad, const std::string& valorHijo, const std::string& valor) {
  if (propiedad == "Zona") return valorHijo.find(valor) != std::string::npos;
  return valorHijo == valor;
}

bool contiene(const ListaCadenas& lista, const std::string& texto) {
  return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

}  // namespace

void Contenedor::LlenaListaPorPropiedad(const std::string& propiedad, const std::string& valor,
                                        ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    if (coincide(propiedad, valorHijo, valor)) lista.push_back(hijo->nombre);
  }
}

void Contenedor::LlenaListaPorPropiedad2(const std::string& propiedad, const std::string& valor,
                                         const std::string& grupoBuscado, ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    if (!coincide(propiedad, valorHijo, valor)) continue;
    if (propiedad == "Zona" && hijo->grupo != grupoBuscado) continue;
    lista.push_back(hijo->nombre);
  }
}

void Contenedor::AnadeNombresNoRepetidos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->grupo)) lista.push_back(hijo->grupo);
}

void Contenedor::LlenaListaValores(const std::string& propiedad, const std::string& grupoBuscado,
                                   ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos) {
    if (hijo->grupo != grupoBuscado) continue;
    std::string valorHijo;
    hijo->DamePropiedad(propiedad, valorHijo);
    lista.push_back(valorHijo);
  }
}

void Contenedor::AnadeHijosNoRepetidos(ListaCadenas& lista) {
  for (ObjetoBase* hijo : hijos)
    if (!contiene(lista, hijo->nombreCompleto)) lista.push_back(hijo->nombreCompleto);
}

void Contenedor::LlenaListaNombres(ListaCadenas& lista, unsigned char modo, bool todos) {
  if (modo == 0) {
    for (ObjetoBase* hijo : hijos) {
      std::string valor;
      hijo->DamePropiedad("Grupo", valor);
      lista.push_back(valor);
    }
  } else if (modo == 1) {
    for (ObjetoBase* hijo : hijos) {
      if (todos) {
        lista.push_back(hijo->nombre);
        continue;
      }
      std::string valor;
      hijo->DamePropiedad("Nombre completo", valor);
      if (valor != "Hueco sin vidrio") lista.push_back(valor);
    }
  }
}

std::string Contenedor::DameNombreHijoNuevo(const std::string&) { return std::string(); }

// ---- Factory.

std::string Contenedor::NombrePorDefecto(const std::string& base, int tipoHijo) {
  if (FabricaHijos::formato(tipoHijo) == FabricaHijos::Formato::Ninguno) return base;
  return base + FabricaHijos::escribeContador(tipoHijo, FabricaHijos::siguienteContador(tipoHijo));
}

std::string Contenedor::NombreUnico(const std::string& base) {
  return base + numeroc::formato("%03d", FabricaHijos::siguienteCompartido());
}

std::string Contenedor::SiguienteCandidato(const std::string& base, int tipoHijo) {
  if (FabricaHijos::formato(tipoHijo) == FabricaHijos::Formato::Ninguno) return NombreUnico(base);
  return NombrePorDefecto(base, tipoHijo);
}

void Contenedor::Adopta(std::unique_ptr<ObjetoBase> hijo) {
  if (hijo) AnadeHijo(hijo.release());
}

std::string Contenedor::CreaHijo(std::string nombreHijo, int tipoHijo) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  std::string candidato = NombrePorDefecto(base, tipoHijo);
  while (Ocupado(candidato)) candidato = SiguienteCandidato(base, tipoHijo);
  if (FabricaHijos::creaConCreaHijo(tipoHijo)) Adopta(FabricaHijos::crea(tipoHijo, candidato));
  return candidato;
}

std::string Contenedor::CreaHijoConNombre(std::string nombreHijo, int tipoHijo, bool nombrePorDefecto) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  std::string candidato = nombrePorDefecto ? NombrePorDefecto(base, tipoHijo) : base;
  while (Ocupado(candidato)) candidato = SiguienteCandidato(base, tipoHijo);
  if (FabricaHijos::creaConCreaHijoConNombre(tipoHijo))
    Adopta(FabricaHijos::crea(tipoHijo, candidato));
  return candidato;
}

std::string Contenedor::CreaHijoVentana(std::string nombreHijo, unsigned char subtipo, int tipoHijo) {
  const std::string base = nombreHijo.empty() ? nombre : nombreHijo;
  std::string candidato = base;
  while (Ocupado(candidato)) candidato = NombreUnico(base);
  if (tipoHijo == 4) Adopta(FabricaHijos::creaVentana(candidato, subtipo));
  return candidato;
}

std::string Contenedor::CreaPoligono() {
  std::string candidato;
  do {
    candidato = nombre + "_" + std::to_string(FabricaHijos::siguienteCompartido());
  } while (Ocupado(candidato));
  Adopta(FabricaHijos::crea(9, candidato));
  return candidato;
}

std::string Contenedor::CreaResultado(std::string nombreHijo, const std::string&, int selector) {
  if (FabricaHijos::esSelectorResultado(selector))
    Adopta(FabricaHijos::creaResultado(selector, nombreHijo));
  return nombreHijo;
}

// ---- Result hooks: nothing at this level.

bool Contenedor::DameDemandaZona(const std::string&, float&, float&) { return false; }
void Contenedor::ResultadosObjeto() {}
void Contenedor::ResultadosP() {}
void Contenedor::ResultadosM() {}
void Contenedor::LeeBloqueObjeto(std::istream&) {}
void Contenedor::LeeBloqueReferenciaP(std::istream&) {}
void Contenedor::LeeBloqueReferenciaM(std::istream&) {}
void Contenedor::LeeBloqueReferencia(std::istream&) {}
void Contenedor::LlenaTablaMensual7(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                    ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
void Contenedor::LlenaTablaMensual(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                   ListaCadenas&) {}
void Contenedor::LlenaTablaPlantas(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                   ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
void Contenedor::ResultadosTotal(ListaCadenas&, ListaCadenas&, ListaCadenas&, ListaCadenas&,
                                 ListaCadenas&, ListaCadenas&, ListaCadenas&) {}
bool Contenedor::FormateaResumen(ListaCadenas&) { return true; }
