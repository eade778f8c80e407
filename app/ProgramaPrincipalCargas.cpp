// The demand and peak-load edition's calculation: the engine's inputs Demanda.inp and
// Punta.inp, the demand run with its results, and up to three peak-load runs over the
// extreme design days with their load files.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/CabecerasBDL.h"
#include "app/HorariosTemporada.h"
#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "app/VentanaPrograma.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/BuscaFichero.h"
#include "platform/Ficheros.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "site/Ciudad.h"
#include "site/Descripcion.h"
#include "site/NivelesDiseno.h"

namespace fs = std::filesystem;

namespace {

using cabecerasbdl::kReglaCorta;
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

bool ProgramaPrincipal::EscribeEntradaCargas(int modo) {
  const bool punta = modo >= 0;
  const std::string ruta = directorios->DameRutaDatosProyecto(punta ? "Punta.inp" : "Demanda.inp");
  FicheroLog::DameInstancia()->Inicializa();
  BloquesDescripcion* bloques = subsistemas::DameBloquesDescripcion();
  std::ostringstream s;

  cabecerasbdl::Larga(s, "$ Fichero de C\xE1lculo de C\xE1lculo de Cargas");
  s << "$\n";
  cabecerasbdl::Corta(s, "$          Datos Generales");
  s << (punta ? "PROGRAM = PUNTA\n" : "PROGRAM = DEMANDA\n");
  descripcion->EscribeBDL(s);

  cabecerasbdl::Corta(s, "$         Sombras exteriores");
  if (bdSombras::Existe()) {
    bdSombras* sombras = bdSombras::DameInstancia();
    for (int i = 0; i < sombras->NumeroHijos(); ++i) sombras->DameHijo(i)->EscribeBDL(s);
  }
  // The neighbouring buildings shade these runs as they shade every other edition's.
  if (bdBuildingShades::Existe()) bdBuildingShades::DameLista()->EscribeBDL(s);
  s << "\n$" << '\n' << kReglaCorta << "\n$      Datos de Base de Datos" << '\n' << kReglaCorta << "\n$" << '\n'
    << kReglaCorta << "\n$             POLIGONOS" << '\n' << kReglaCorta << "\n$" << '\n';
  bdPoligonos* poligonos = bdPoligonos::DameInstancia();
  for (int i = 0; i < poligonos->NumeroHijos(); ++i) poligonos->DameHijo(i)->EscribeBDL(s);

  edificio = Edificio::DameInstancia("Edificio");
  // The engine reads the closures in their closure form, with the inverted twins.
  if (gestorBD) gestorBD->EscribeBDLCerramiento(s);

  cabecerasbdl::Larga(s, "$ DATOS GEOM\xC9TRICOS ");
  if (punta)
    edificio->EscribeParametrosEdificio(s, modo);
  else
    edificio->EscribeBDL(s);

  ListaCadenas condicionesUsadas;
  for (int p = 0; p < edificio->NumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->DameHijo(p);
    planta->EscribeBDL(s);
    for (int k = 0; k < planta->NumeroHijos(); ++k) {
      ObjetoBase* espacio = planta->DameHijo(k);
      int multiplicado = 0;
      espacio->DamePropiedad("Multiplicado", multiplicado);
      if (multiplicado != 0) continue;
      espacio->EscribeBDL(s);
      std::string condicion;
      espacio->DamePropiedad("SpaceCondiciones", condicion);
      if (!condicion.empty() && condicion != "Ninguno" &&
          std::find(condicionesUsadas.begin(), condicionesUsadas.end(), condicion) == condicionesUsadas.end())
        condicionesUsadas.push_back(condicion);
      for (int m = 0; m < espacio->NumeroHijos(); ++m) {
        ObjetoBase* muro = espacio->DameHijo(m);
        muro->EscribeBDLCerramiento(s);
        for (int v = 0; v < muro->NumeroHijos(); ++v) muro->DameHijo(v)->EscribeBDL(s);
      }
    }
  }

  cabecerasbdl::Larga(s, "$  CONDICIONES OPERACIONALES ");
  bdCondicionOperacion::DameInstancia(3)->EscribeBDL(s, punta ? 1 : 0, condicionesUsadas);
  s << '\n';
  EscribeHorariosTemporada(s);
  cabecerasbdl::Corta(s, "$             HORARIOS");
  bdHorariosAnuales::DameInstancia(3)->EscribeBDLLibreria(s, punta);
  cabecerasbdl::Larga(s, "$  DESCRIPCI\xD3N DE CONDICIONES");
  bdDescripcionCondicion::DameInstancia()->EscribeBDL(s);
  s << '\n' << kReglaCorta << '\n' << "$          Puentes T\xE9rmicos" << '\n';
  if (bloques) bloques->EscribePuentesTermicos(s);
  cabecerasbdl::Larga(s, "$ Final del fichero ");
  s << kReglaCorta << "\n$      Fin del Fichero de Datos\n" << kReglaCorta << '\n';
  s << "$#?\xBF\n";

  if (!ficheros::escribeFicheroAtomico(ruta, texto1252::aCrLf(s.str()))) {
    mensajes::muestra("No se ha podido escribir el fichero " + texto1252::aUtf8(ruta), "Error",
                      mensajes::Icono::Error);
    return false;
  }
  return true;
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
