// The demand and peak-load edition's calculation: the demand run with its results, and up
// to three peak-load runs over the extreme design days with their load files (the
// engine's inputs are EntradaMotor's).
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntradaMotor.h"
#include "app/ProgramaPrincipal.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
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

namespace {

constexpr int kImagenAgrupacion = 1;

std::string valorEdificio(Edificio* edificio, const std::string& propiedad) {
  std::string v;
  if (edificio) edificio->DamePropiedad(propiedad, v);
  return v;
}

// The file of that name in its folder, letter case aside; the name as given when none.
std::string existente(const std::string& ruta) {
  const std::string encontrada = buscafichero::busca(ruta);
  return encontrada.empty() ? ruta : encontrada;
}

}  // namespace

ArbolResultados& ProgramaPrincipal::DameArbolResultados() {
  if (!arbolResultados_) arbolResultados_ = std::make_unique<ArbolResultados>();
  return *arbolResultados_;
}

void ProgramaPrincipal::AnadeAgrupacionesPendientes() {
  if (agrupacionesPendientes.empty() || !resultados_ || !resultados_->resEdificio) return;
  NodoResultados* raiz = DameArbolResultados().BuscaRaiz("Agrupaciones");
  if (!raiz) return;
  for (auto& grupo : agrupacionesPendientes) {
    NodoResultados* nodo = raiz->AnadeHijo(grupo->nombre, kImagenAgrupacion);
    grupo->AnadeEspacio(resultados_->resEdificio.get());
    grupo->SumaSuperficies();
    if (grupo->tipoUnion == UnionResEspacio::kMaximoDeSuma) {
      grupo->CalculaPuntas();
      grupo->LeeResultadosHorarios();
    }
    // From now on the tree keeps the group.
    nodo->agrupacion = grupo.release();
  }
  agrupacionesPendientes.clear();
}

bool ProgramaPrincipal::EscribeEntradaCargas(int modo) { return EntradaMotor(sesion_).EscribeEntradaCargas(modo); }

bool ProgramaPrincipal::EscribeDiaExtremo(const std::string& localidad, float invierno, float verano,
                                          float longitud, float longitudRef, float latitud) {
  return EntradaMotor(sesion_).EscribeDiaExtremo(localidad, invierno, verano, longitud, longitudRef, latitud);
}

float ProgramaPrincipal::InterpolaHora(float hora, const float* serie) {
  return EntradaMotor::InterpolaHora(hora, serie);
}

void ProgramaPrincipal::PreparaVentanaDemandaYCargas() {
  MuestraPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnGuardar", "btnComparar", "btnOpciones", "btn3D"}) ventana_.PonPulsado(b, false);
  ventana_.PonPulsado("btnCalcular", true);
  ventana_.PonPulsado("btnResultados", false);
}

void ProgramaPrincipal::CalculaDemandaYCargas() {
  PreparaVentanaDemandaYCargas();
  CalculoProyecto calculo(*this);
  MuestraCalculo(calculo, calculo.DemandaYCargas());
  CursorEspera(false);
}

bool ProgramaPrincipal::CalculaDemanda() {
  Defectos* d = Defectos::DameInstancia();
  if (d->calDemanda) {
    if (!EscribeEntradaCargas(-1)) return false;
    if (!FicheroLog::DameInstancia()->TodoCorrecto()) {
      MuestraListasInformacion();
      return false;
    }
    const std::string clima = valorEdificio(edificio, "Meteorologico");
    const std::string zona = valorEdificio(edificio, "Zona");
    if (clima.empty() || clima == "Ninguna") {
      error->Muestra(5, "");
      return false;
    }
    if (!fs::is_regular_file(existente(directorios->DameRutaMeteo(clima)))) {
      error->Muestra(1, clima);
      return false;
    }
    // A failed run must not leave the previous run's results to be read as this one's.
    ficheros::borraSalida(existente(directorios->DameRutaResultadosProyecto("Demanda.res")));
    const int codigo = ArrancaHijo("Zembra", {"Demanda.inp", clima, zona, "Res1.res", "Tablas(Plox).dat"}, false, true);
    if (codigo != 0) {
      if (codigo != kRechazado) error->MuestraErrorCalculo("Zembra", "objeto", codigo);
      ventana_.PonPulsado("btnCalcular", false);
      return false;
    }
  }

  // The user's groups survive the new results: collected before the tree is rebuilt.
  std::vector<std::pair<ObjetoBase*, std::string>> grupos;
  ArbolResultados& arbol = DameArbolResultados();
  if (resultados_) {
    for (const auto& raiz : arbol.Raices())
      if (raiz->texto == "Agrupaciones")
        for (const auto& nodo : raiz->hijos) grupos.emplace_back(nodo->agrupacion, nodo->texto);
    resultados_.reset();
    arbol.Limpia();
  }
  resultados_ = std::make_unique<Resultados>(&arbol);
  if (!resultados_->LeeResultados("Demanda", nombreProyecto)) {
    // The user's groups wait for the next results, as if read from the project.
    for (const auto& [grupo, texto] : grupos)
      if (auto* u = dynamic_cast<UnionResEspacio*>(grupo)) {
        u->espacios.clear();
        agrupacionesPendientes.emplace_back(u);
      } else {
        delete grupo;
      }
    ventana_.PonPulsado("btnCalcular", false);
    return false;
  }
  if (!arbol.Raices().empty()) {
    NodoResultados* ultimo = arbol.Raices().back().get();
    for (const auto& [grupo, texto] : grupos) {
      NodoResultados* nodo = ultimo->AnadeHijo(texto, kImagenAgrupacion);
      if (auto* u = dynamic_cast<UnionResEspacio*>(grupo)) u->AnadeEspacio(resultados_->resEdificio.get());
      nodo->agrupacion = grupo;
    }
  }
  ventana_.RellenaArbolResultados();
  ventana_.ProcesaMensajes();
  return true;
}

bool ProgramaPrincipal::CalculaCargasPunta() {
  if (!Defectos::DameInstancia()->calPunta) return true;
  if (!EscribeEntradaCargas(4032)) return false;
  const NivelesDiseno porDefecto;
  const NivelesDiseno& niveles = nivelesDiseno ? *nivelesDiseno : porDefecto;
  resultados_->numCalculosPunta = niveles.NumeroCalculos();

  Ciudad* catalogo = Ciudad::DameInstancia();
  catalogo->AsignaValorCadena("Ciudad", valorEdificio(edificio, "Localidad"));
  float latitud = 0.0f, longitud = 0.0f, longitudRef = 0.0f;
  catalogo->DameValorReal("Latitud", latitud);
  catalogo->DameValorReal("Longitud", longitud);
  catalogo->DameValorReal("LongitudRef", longitudRef);
  const std::string localidad = valorEdificio(edificio, "Localidad");

  for (int n = 1; n <= 3; ++n) {
    if ((n == 2 && !niveles.nivel2) || (n == 3 && !niveles.nivel3)) continue;
    if (!EscribeDiaExtremo(localidad, niveles.invierno[n - 1], niveles.verano[n - 1], longitud, longitudRef,
                           latitud)) {
      ventana_.PonPulsado("btnCalcular", false);
      return false;
    }
    // The load files the engine writes; a failed run must leave none of a previous one.
    for (const char* f : {"Cargas.TV", "Cargas.TC"})
      ficheros::borraSalida(existente(directorios->DameRutaTemporalProyecto(f)));
    const int codigo =
        ArrancaHijo("Zembra", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(Plox).dat"}, false);
    if (codigo != 0) {
      if (codigo != kRechazado) mensajes::muestra("Error al calcular el edificio", "Error", mensajes::Icono::Error);
      ventana_.PonPulsado("btnCalcular", false);
      return false;
    }
    ventana_.ProcesaMensajes();
    for (const char* ext : {".TV", ".TC"}) {
      const std::string destino = directorios->DameRutaTemporalProyecto("Cargas" + std::to_string(n) + ext);
      ficheros::borraSalida(existente(destino));
      std::error_code ec;
      fs::rename(existente(directorios->DameRutaTemporalProyecto(std::string("Cargas") + ext)), destino, ec);
    }
  }
  ventana_.ProcesaMensajes();
  resultados_->LeeCargas();
  ventana_.MuestraVentanaBlanca();
  ventana_.PonVisible("tvResultados", true);
  ventana_.PonVisible("Splitter1", true);
  return true;
}
