// The whole project as one building-description file: the project file the user saves,
// the engine's input NewBDL.inp and the generator's input NewBDL.inp2. The objects write
// their own blocks; here only the skeleton, the order of the sections and the form. Then
// what the writers derive first and the checks a calculation makes before it writes.
#include "app/EntradaMotor.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>

#include "app/CabecerasBDL.h"
#include "app/HorariosTemporada.h"
#include "app/SesionProyecto.h"
#include "app/Subsistemas.h"
#include "core/Cambios.h"
#include "core/Defectos.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/FicheroLog.h"
#include "core/Texto1252.h"
#include "core/Version.h"
#include "core/SelloDescripcion.h"
#include "library/GestorBD.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "site/Descripcion.h"
#include "platform/Ficheros.h"
#include "platform/MotivoEscritura.h"
#include "platform/Mensajes.h"
#include "results/ArbolResultados.h"
#include "results/UnionResEspacio.h"
#include "schedules/bdCondicionOperacion.h"
#include "schedules/bdDescripcionCondicion.h"
#include "schedules/bdHorariosAnuales.h"
#include "model/MantenimientoEdificio.h"

namespace {

using cabecerasbdl::kReglaCorta;
using cabecerasbdl::kReglaLarga;

// Which of the three files is written.
enum class Forma { Proyecto, Motor, Generador };

bool edicionEstandar(unsigned char e) { return e == 0 || e == 4 || e == 8 || e == 9; }

int ventilaciones() {
  ListasCapacidades* l = subsistemas::DameListasCapacidades();
  Contenedor* v = l ? l->DameVentilacion() : nullptr;
  return v ? v->NumeroHijos() : 0;
}

void lineasEdicion(std::ostream& s, unsigned char e, Forma forma, Edificio& edificio) {
  if (forma == Forma::Generador) {
    // The reference of every demand edition runs in the engine's demand mode, edition 8's
    // too: without the line its figures would split otherwise among the concepts.
    if (e == 0 || e == 4 || e == 8 || e == 9) {
      s << "$ Fichero de entrada de datos Tarvo\n$PROGRAM = Tarvo\n";
    } else if (e == 1) {
      s << "$ Fichero de entrada de datos Hovnar\nPROGRAM = HV\n";
    }
    return;
  }
  switch (e) {
    case 0:
    case 4:
      s << "$PROGRAM = Tarvo\n";
      break;
    case 1:
      s << "$ Fichero de entrada de datos Hovnar\nPROGRAM = HV\n";
      break;
    case 8:
    case 9:
      // The walls generate their special walls' capacities anew while they write, in
      // both editions: the preprocessor's would otherwise pile up at every save.
      if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->VaciaListaCapa();
      s << "$ Fichero de entrada de datos CAPACIDADES ADICIONALES\n";
      // The engine takes the program line as its mode and simulates no airflow: under
      // "AIRFLOW", none of its modes, it would leave its demand-limitation paths and
      // split the same demands otherwise among the elements.
      if (ventilaciones() > 0 && forma == Forma::Proyecto) {
        s << "$PROGRAM = AIRFLOW\n";
        edificio.EscribeDatosViento(s);
      } else {
        s << "$PROGRAM = Tarvo\n";
      }
      break;
    default:
      break;
  }
}

// The generator takes only the building shades given as a rectangle.
void sombrasGenerador(std::ostream& s) {
  cabecerasbdl::Corta(s, "$         Sombras exteriores");
  if (bdSombras::Existe()) {
    bdSombras* sombras = bdSombras::DameInstancia();
    for (int i = 0; i < sombras->NumeroHijos(); ++i) sombras->DameHijo(i)->EscribeBDL(s);
  }
  cabecerasbdl::Corta(s, "$         Sombras Del Edificio");
  if (bdBuildingShades::Existe()) {
    bdBuildingShades* lista = bdBuildingShades::DameLista();
    for (int i = 0; i < lista->NumeroHijos(); ++i) {
      auto* b = dynamic_cast<BuildingShade*>(lista->DameHijo(i));
      if (b && !b->EsPorDefecto()) b->EscribeBDL(s);
    }
  }
}

void geometria(std::ostream& s, Edificio& edificio, Forma forma, unsigned char e, ListaCadenas& sistemas) {
  edificio.EscribeBDL(s);
  for (int p = 0; p < edificio.NumeroHijos(); ++p) {
    ObjetoBase* planta = edificio.DameHijo(p);
    planta->EscribeBDL(s);
    for (int k = 0; k < planta->NumeroHijos(); ++k) {
      ObjetoBase* espacio = planta->DameHijo(k);
      if (forma != Forma::Generador)
        if (auto* real = dynamic_cast<Espacio*>(espacio)) real->EmparejaMurosCoincidentes();
      int multiplicado = 0;
      espacio->DamePropiedad("Multiplicado", multiplicado);
      if (forma != Forma::Proyecto && multiplicado != 0) continue;
      if (forma == Forma::Proyecto)
        espacio->EscribeBDLEspacio2(s, e);
      else
        espacio->EscribeBDL(s);
      std::string sistema;
      espacio->DamePropiedad("SistemaCondiciones", sistema);
      if (!sistema.empty() && sistema != "Ninguno" &&
          std::find(sistemas.begin(), sistemas.end(), sistema) == sistemas.end())
        sistemas.push_back(sistema);
      for (int m = 0; m < espacio->NumeroHijos(); ++m) {
        ObjetoBase* muro = espacio->DameHijo(m);
        auto* cubierta = muro->DameTipo() == MuroCubierta::kTipo ? dynamic_cast<MuroCubierta*>(muro) : nullptr;
        if (forma != Forma::Proyecto)
          muro->EscribeBDLCerramiento(s);
        else if (cubierta)
          cubierta->EscribeCabeceraCubierta(s);
        else
          muro->EscribeBDL(s);
        for (int v = 0; v < muro->NumeroHijos(); ++v) muro->DameHijo(v)->EscribeBDL(s);
      }
    }
  }
}

void seccionCondiciones(std::ostream& s, unsigned char e, const ListaCadenas& sistemas) {
  cabecerasbdl::Larga(s, "$  CONDICIONES OPERACIONALES ");
  if (edicionEstandar(e))
    bdCondicionOperacion::DameInstancia(0)->EscribeBDLLibreria(s, 0);
  else if (e == 1 && !sistemas.empty())
    bdCondicionOperacion::DameInstancia(3)->EscribeBDL(s, 0, sistemas);
  s << '\n';
  EscribeHorariosTemporada(s);
}

void seccionHorarios(std::ostream& s, unsigned char e) {
  cabecerasbdl::Corta(s, "$             HORARIOS");
  // The generator's input of every standard edition carries the annual schedules: its
  // conditions name them, and a reference built without them cannot be calculated.
  if (edicionEstandar(e))
    bdHorariosAnuales::DameInstancia(0)->EscribeBDLLibreria(s, false);
  else if (e == 1)
    bdHorariosAnuales::DameInstancia(3)->EscribeBDLLibreria(s, false);
}

void seccionBaseDatos(std::ostream& s, Forma forma, GestorBD* gestorBD) {
  s << "\n$\n";
  cabecerasbdl::Corta(s, "$      Datos de Base de Datos");
  if (forma == Forma::Generador) {
    sombrasGenerador(s);
  } else {
    bdSombras::DameInstancia()->Escribe(s);
    bdBuildingShades::DameLista()->EscribeBDL(s);
  }
  bdLineas::DameInstancia()->Escribe(s);
  bdPlanos::DameInstancia()->EscribeBDL(s);
  bdPoligonos::DameInstancia()->EscribeBDL(s);
  if (gestorBD) {
    if (forma == Forma::Proyecto)
      gestorBD->EscribeBDL(s);
    else
      gestorBD->EscribeBDLCerramiento(s);
  }
}

// The text with Windows line ends, stamped where the running edition stamps, written
// whole or not at all.
bool escribeSellado(const std::string& ruta, const std::string& escrito, Forma forma) {
  std::string texto = texto1252::aCrLf(escrito);
  // The stamp follows the edition of the running program, not the one written.
  const unsigned char proceso = Version::DameInstancia()->DameVersion();
  const bool sella = forma == Forma::Generador ? (proceso == 0 || proceso == 4 || proceso == 9)
                                               : edicionEstandar(proceso);
  if (sella) texto += "\r\n$CODE = " + inspectorCTE().CodigoDeTexto(texto);
  if (!ficheros::escribeFicheroAtomico(ruta, texto)) {
    mensajes::muestra(ficheros::noSeEscribe(ruta, errno), "Error", mensajes::Icono::Error);
    return false;
  }
  return true;
}

// One line per space the engine would find no operating condition for.
std::string espaciosSinCondicion(Edificio* edificio) {
  std::string lineas;
  if (!edificio) return lineas;
  for (int i = 0; i < edificio->NumeroHijos(); ++i)
    if (auto* planta = dynamic_cast<Planta*>(edificio->DameHijo(i)))
      for (int j = 0; j < planta->NumeroHijos(); ++j)
        if (auto* espacio = dynamic_cast<Espacio*>(planta->DameHijo(j)))
          if (const std::string falta = espacio->SinCondicionDeSuTipo(); !falta.empty()) lineas += "\n" + falta;
  return lineas;
}

}  // namespace

EntradaMotor::EntradaMotor(SesionProyecto& sesion, const ArbolResultados* gruposArbol)
    : s_(sesion), gruposArbol_(gruposArbol) {}

bool EntradaMotor::EscribeDescripcion(const std::string& ruta, unsigned char e, bool generador) {
  Edificio*& edificio = s_.edificio;
  edificio = Edificio::DameInstancia("Edificio");
  const Forma forma = generador ? Forma::Generador
                      : ruta == Directorios::DameInstancia()->DameRutaDatosProyecto("NewBDL.inp") ? Forma::Motor
                                                                                           : Forma::Proyecto;
  FicheroLog::DameInstancia()->Inicializa();
  for (const auto& [tipo, texto] : s_.defectosLeidos) FicheroLog::DameInstancia()->AnadeError(tipo, texto);
  BloquesDescripcion* bloques = subsistemas::DameBloquesDescripcion();
  std::ostringstream s;

  s << kReglaLarga << '\n';
  lineasEdicion(s, e, forma, *edificio);
  // What the model derives is written as derived, whichever command writes.
  ActualizaParticiones();
  AgrupaSoleras();
  Cambios::DameInstancia()->EscribeBDL(s);
  s << kReglaLarga << '\n';

  s << "$\n";
  cabecerasbdl::Corta(s, "$          Datos Generales");
  s_.descripcion->PonEdificio(edificio);
  s_.descripcion->EscribeBDL(s);
  cabecerasbdl::Corta(s, "$         Valores por Defecto");
  Defectos::DameInstancia()->EscribeBDL(s);
  cabecerasbdl::Corta(s, "$         Espacio de Trabajo");
  if (bloques) bloques->EscribeEspacioTrabajo(s);

  seccionBaseDatos(s, forma, s_.gestorBD.get());

  cabecerasbdl::Larga(s, "$ DATOS GEOM\xC9TRICOS ");
  // The conditions this description names are those its spaces name as they write, not
  // those of an earlier write or of a project opened before.
  if (bdCondicionOperacion* estandar = bdCondicionOperacion::DameInstancia(0)) estandar->VaciaNombresUsados();
  ListaCadenas sistemas;
  geometria(s, *edificio, forma, e, sistemas);

  if (e == 1) {
    cabecerasbdl::Larga(s, "$  UNIONES DE ESPACIOS ");
    if (forma == Forma::Proyecto) {
      // Project files keep the groups hung under "Agrupaciones".
      if (NodoResultados* raiz = gruposArbol_ ? gruposArbol_->BuscaRaiz("Agrupaciones") : nullptr)
        for (const auto& nodo : raiz->hijos)
          if (auto* grupo = dynamic_cast<UnionResEspacio*>(nodo->agrupacion)) grupo->EscribeBDL(s);
      // Groups read from the project that no results tree holds yet are not lost on a save.
      for (const auto& grupo : s_.agrupacionesPendientes) grupo->EscribeBDL(s);
    }
  }

  if (forma == Forma::Generador) {
    seccionHorarios(s, e);
    seccionCondiciones(s, e, sistemas);
  } else {
    seccionCondiciones(s, e, sistemas);
    seccionHorarios(s, e);
  }
  cabecerasbdl::Larga(s, "$  DESCRIPCI\xD3N DE CONDICIONES");
  bdDescripcionCondicion::DameInstancia()->EscribeBDL(s);
  s << '\n' << kReglaCorta << "\n$          Puentes T\xE9rmicos\n";
  if (forma != Forma::Generador) s << '\n' << kReglaCorta << '\n';
  if (bloques) bloques->EscribePuentesTermicos(s);
  if (forma != Forma::Generador && (e == 8 || e == 9)) {
    if (ListasCapacidades* l = subsistemas::DameListasCapacidades()) l->EscribeCapacidades(s);
    bdHorariosAnuales::DameInstancia(7)->EscribeBDLLibreria(s, false);
  }
  cabecerasbdl::Larga(s, "$ Final del fichero ");
  s << kReglaCorta << "\n$      Fin del Fichero de Datos\n" << kReglaCorta << '\n';
  s << "$#?\xBF\n";

  return escribeSellado(ruta, s.str(), forma);
}

bool EntradaMotor::EscribeBDL(const std::string& ruta, unsigned char edicion) {
  return EscribeDescripcion(ruta, edicion, false);
}

bool EntradaMotor::EscribeBDL2(const std::string& ruta, unsigned char edicion) {
  return EscribeDescripcion(ruta, edicion, true);
}

// On the session's building, which the 3D view shows when it is built in: a file saved
// or calculated without the view (batch runs) holds what the window's holds.
void EntradaMotor::ActualizaParticiones() {
  if (s_.edificio) MantenimientoEdificio::ActualizaParticionesInteriores(*s_.edificio);
}

void EntradaMotor::AgrupaSoleras() {
  if (s_.edificio) MantenimientoEdificio::AgrupaSolerasContiguas(*s_.edificio);
}

bool EntradaMotor::CompruebaCondicionesEspacios(bool alGuardar) {
  const std::string faltan = espaciosSinCondicion(s_.edificio);
  if (faltan.empty()) return true;
  if (alGuardar)
    mensajes::muestra("El proyecto se ha guardado, pero no se podrá calcular:" + faltan, "Aviso",
                      mensajes::Icono::Aviso);
  else
    mensajes::muestra("No se puede calcular:" + faltan, "Error", mensajes::Icono::Error);
  return false;
}

void EntradaMotor::MarcaReferencias() {
  if (Edificio* e = Edificio::DameInstanciaExistente()) e->MarcaReferencias();
}

void EntradaMotor::LimpiaYMarcaReferencias() {
  if (s_.gestorBD) s_.gestorBD->LimpiaUtilizados();
  MarcaReferencias();
}

bool EntradaMotor::CompruebaInstalacionCalculo(const std::string& titulo) {
  const unsigned char e = s_.version->DameVersion();
  if (e == Version::Brimsel) return SesionProyecto::InspeccionaInstalacion(true, titulo);
  if ((e == Version::Tarvo || e == Version::CapacidadesAdicionales) && s_.idioma->DameIdioma() == Idioma::Espanol)
    return SesionProyecto::InspeccionaInstalacion(false, titulo);
  return true;
}
