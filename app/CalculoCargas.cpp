// The demand and peak-load edition's calculation: the demand run with its results, and up
// to three peak-load runs over the extreme design days with their load files (the
// engine's inputs are EntradaMotor's).
#include "app/CalculoCargas.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/EjecucionMotor.h"
#include "app/EntradaMotor.h"
#include "app/SesionProyecto.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/TextoPropiedad.h"
#include "model/Edificio.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "site/Ciudad.h"
#include "site/NivelesDiseno.h"

namespace fs = std::filesystem;
using buscafichero::existente;

// Drives the engine through the steps its caller supplies and renews the results object and tree
// it holds by reference, so the caller sees the new ones at once. Demanda comes first, because
// CargasPunta writes into the results object that Demanda creates. The steps in Pasos are tested
// before use, except arrancaHijo, which must be set whenever a run is asked for. Both public runs
// return true when their calculation is switched off, though Demanda still reads the results on
// disk.
CalculoCargas::CalculoCargas(SesionProyecto& sesion, std::unique_ptr<Resultados>& resultados, ArbolResultados& arbol,
                             Pasos pasos)
    : s_(sesion), resultados_(resultados), arbol_(arbol), pasos_(std::move(pasos)) {}

bool CalculoCargas::EjecutaDemanda() {
  if (!EntradaMotor(s_).EscribeEntradaCargas(-1)) return false;
  if (!FicheroLog::DameInstancia()->TodoCorrecto()) {
    if (pasos_.muestraListas) pasos_.muestraListas();
    return false;
  }
  const std::string clima = TextoPropiedad(s_.edificio, "Meteorologico");
  const std::string zona = TextoPropiedad(s_.edificio, "Zona");
  // The text "Ninguna" counts as no climate, just like an empty property.
  if (clima.empty() || clima == "Ninguna") {
    s_.error->Muestra(5, "");
    return false;
  }
  if (!fs::is_regular_file(existente(s_.directorios->DameRutaMeteo(clima)))) {
    s_.error->Muestra(1, clima);
    return false;
  }
  // A failed run must not leave the previous run's results to be read as this one's.
  ficheros::borraSalida(existente(s_.directorios->DameRutaResultadosProyecto("Demanda.res")));
  const int codigo = pasos_.arrancaHijo("Zembra", {"Demanda.inp", clima, zona, "Res1.res", "Tablas(Plox).dat"}, true);
  if (codigo != 0) {
    // A rejected start has already been reported, so only a real exit code gets a message here;
    // falla is called in both cases.
    if (codigo != EjecucionMotor::kRechazado) s_.error->MuestraErrorCalculo("Zembra", "objeto", codigo);
    if (pasos_.falla) pasos_.falla();
    return false;
  }
  return true;
}

bool CalculoCargas::Demanda() {
  if (Defectos::DameInstancia()->calDemanda && !EjecutaDemanda()) return false;

  // The user's groups survive the new results: collected before the tree is rebuilt.
  std::vector<std::pair<ObjetoBase*, std::string>> grupos;
  // Only pointers and texts are copied, so the group objects must outlive the reset and the
  // clearing of the tree. With no earlier results the list stays empty.
  if (resultados_) {
    for (const auto& raiz : arbol_.Raices())
      if (raiz->texto == "Agrupaciones")
        for (const auto& nodo : raiz->hijos) grupos.emplace_back(nodo->agrupacion, nodo->texto);
    resultados_.reset();
    arbol_.Limpia();
  }
  resultados_ = std::make_unique<Resultados>(&arbol_);
  if (!resultados_->LeeResultados("Demanda", s_.nombreProyecto)) {
    // The user's groups wait for the next results, as if read from the project.
    for (const auto& [grupo, texto] : grupos)
      if (auto* u = dynamic_cast<UnionResEspacio*>(grupo)) {
        // Emptied before it waits, so it carries no spaces from the results just discarded.
        u->espacios.clear();
        s_.agrupacionesPendientes.emplace_back(u);
      } else {
        // Other kinds of group are not kept for later, and no tree node will hold them again.
        delete grupo;
      }
    if (pasos_.falla) pasos_.falla();
    return false;
  }
  if (!arbol_.Raices().empty()) {
    // The root is taken by position, while the collection above looks for the text "Agrupaciones":
    // groups are found again on the next call only if the rebuilt tree ends with that root.
    NodoResultados* ultimo = arbol_.Raices().back().get();
    for (const auto& [grupo, texto] : grupos) {
      NodoResultados* nodo = ultimo->AnadeHijo(texto, kImagenAgrupacion);
      if (auto* u = dynamic_cast<UnionResEspacio*>(grupo)) u->AnadeEspacio(resultados_->resEdificio.get());
      nodo->agrupacion = grupo;
    }
  }
  return true;
}

bool CalculoCargas::CargasPunta() {
  if (!Defectos::DameInstancia()->calPunta) return true;
  EntradaMotor entrada(s_);
  if (!entrada.EscribeEntradaCargas(4032)) return false;
  // Stands in when the project has no design levels; it must live as long as the reference below.
  const NivelesDiseno porDefecto;
  const NivelesDiseno& niveles = s_.nivelesDiseno ? *s_.nivelesDiseno : porDefecto;
  resultados_->numCalculosPunta = niveles.NumeroCalculos();

  Ciudad* catalogo = Ciudad::DameInstancia();
  // The catalogue is a shared instance: choosing the city first decides whose coordinates the next
  // calls read.
  catalogo->AsignaValorCadena("Ciudad", TextoPropiedad(s_.edificio, "Localidad"));
  float latitud = 0.0f, longitud = 0.0f, longitudRef = 0.0f;
  catalogo->DameValorReal("Latitud", latitud);
  catalogo->DameValorReal("Longitud", longitud);
  catalogo->DameValorReal("LongitudRef", longitudRef);
  const std::string localidad = TextoPropiedad(s_.edificio, "Localidad");

  Directorios* directorios = s_.directorios;
  for (int n = 1; n <= 3; ++n) {
    // Level 1 has no switch. With level 2 off and level 3 on, the runs are n = 1 and n = 3, using
    // days 0 and 2 and leaving Cargas1 and Cargas3: the number is the level, not the count of
    // runs.
    if ((n == 2 && !niveles.nivel2) || (n == 3 && !niveles.nivel3)) continue;
    if (!entrada.EscribeDiaExtremo(localidad, niveles.invierno[n - 1], niveles.verano[n - 1], longitud, longitudRef,
                                   latitud)) {
      if (pasos_.falla) pasos_.falla();
      return false;
    }
    // The load files the engine writes; a failed run must leave none of a previous one.
    for (const char* f : {"Cargas.TV", "Cargas.TC"})
      ficheros::borraSalida(existente(directorios->DameRutaTemporalProyecto(f)));
    const int codigo =
        pasos_.arrancaHijo("Zembra", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(Plox).dat"}, false);
    if (codigo != 0) {
      if (codigo != EjecucionMotor::kRechazado)
        mensajes::muestra("Error al calcular el edificio", "Error", mensajes::Icono::Error);
      if (pasos_.falla) pasos_.falla();
      return false;
    }
    if (pasos_.procesaMensajes) pasos_.procesaMensajes();
    // Each run writes the same two names, so they are renamed before the next pass deletes them:
    // after level 2, "Cargas.TV" becomes "Cargas2.TV". The old target goes first, so a file the
    // engine did not write is not replaced by an earlier one; ec keeps a failed rename from
    // throwing.
    for (const char* ext : {".TV", ".TC"}) {
      const std::string destino = directorios->DameRutaTemporalProyecto("Cargas" + std::to_string(n) + ext);
      ficheros::borraSalida(existente(destino));
      std::error_code ec;
      fs::rename(existente(directorios->DameRutaTemporalProyecto(std::string("Cargas") + ext)), destino, ec);
    }
  }
  if (pasos_.procesaMensajes) pasos_.procesaMensajes();
  // Read once, after the last level, so a failure at any level returns before any loads are read.
  resultados_->LeeCargas();
  if (pasos_.cargasLeidas) pasos_.cargasLeidas();
  return true;
}
