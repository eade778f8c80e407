// The system-definition file of the certification edition: the project's systems,
// equipment, terminal units, hot-water demands and correction factors, beside the
// project file and named after it.
#include <exception>

#include "app/ProgramaPrincipal.h"
#include "core/Contenedor.h"
#include "core/DocumentoXML.h"
#include "core/Error.h"
#include "platform/Mensajes.h"
#include "systems/Catalogos.h"
#include "systems/bdUnidadesTerminales.h"
#include "systems/bddemandaACS.h"

namespace {

// The project's catalogues in the file's order, asked for anew: a release replaces them.
const struct {
  Contenedor* (*lista)();
  const char* nombre;
} kContenedores[] = {
    {[]() -> Contenedor* { return bdTablas::DameInstancia(catalogos::kPrograma); }, "FactoresDeCorreccion"},
    {[]() -> Contenedor* { return bdEquipos::DameInstancia(catalogos::kPrograma); }, "Equipos"},
    {[]() -> Contenedor* { return bdUnidadesTerminales::DameInstancia(catalogos::kPrograma); }, "UnidadesTerminales"},
    {[]() -> Contenedor* { return bddemandaACS::DameInstancia(catalogos::kPrograma); }, "DemandasACS"},
    {[]() -> Contenedor* { return bdSistemaBase::DameInstancia(catalogos::kPrograma); }, "Sistemas"}};

}  // namespace

void ProgramaPrincipal::InsertaFilasSistemas(BaseDatosSQLite& bd) {
  for (const auto& c : kContenedores) c.lista()->InsertaSQL(bd, 0);
}

bool ProgramaPrincipal::EscribeXMLSistemas() {
  const std::string fichero = RutaXMLSistemas(rutaProyecto, nombreProyecto);
  // A file that could not be read when the project was opened holds systems the
  // program never had: it is written over only when the user says so.
  if (!sistemasIlegibles_.empty() && sistemasIlegibles_ == fichero) {
    if (modoLote ||
        mensajes::muestra("El fichero de sistemas " + fichero +
                              " no se pudo leer al abrir el proyecto. ¿Desea sustituirlo por los sistemas "
                              "actuales del proyecto?",
                          "Confirmación", mensajes::Icono::Pregunta,
                          mensajes::Botones::SiNo) != mensajes::Respuesta::Si)
      return true;
    sistemasIlegibles_.clear();
  }
  try {
    pugi::xml_document documento;
    documento.append_child("Definicion_Sistema");
    DocumentoXML xml(documento);
    pugi::xml_node edificioXml = xml.AnadeNodoRaiz("Edificio");
    xml.PonAtributo(edificioXml, "nombre", nombreProyecto);
    for (const auto& c : kContenedores) {
      pugi::xml_node contenedor = xml.AnadeNodo(edificioXml, "Contenedor");
      xml.PonAtributo(contenedor, "nombre", c.nombre);
      Contenedor* lista = c.lista();
      for (int i = 0; i < lista->NumeroHijos(); ++i) lista->DameHijo(i)->EscribeXML(contenedor);
    }
    // Written whole or not at all: the file of the last good save stays otherwise.
    xml.Guarda(fichero);
  } catch (const std::exception&) {
    Error::DameInstancia()->Muestra(0, fichero);
    return false;
  }
  return true;
}
