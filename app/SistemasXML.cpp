// The system-definition file of the certification edition: the project's systems,
// equipment, terminal units, hot-water demands and correction factors, beside the
// project file and named after it.
#include <exception>

#include "app/ProgramaPrincipal.h"
#include "app/Subsistemas.h"
#include "core/Contenedor.h"
#include "core/DocumentoXML.h"
#include "core/Error.h"

std::string ProgramaPrincipal::RutaXMLSistemas(const std::string& rutaProyecto, const std::string& nombreProyecto) {
  const size_t barra = rutaProyecto.find_last_of("/\\");
  const std::string directorio = barra == std::string::npos ? std::string() : rutaProyecto.substr(0, barra + 1);
  return directorio + nombreProyecto + ".xml";
}

bool ProgramaPrincipal::EscribeXMLSistemas() {
  static const struct {
    CatalogosSistemas::Catalogo catalogo;
    const char* nombre;
  } kContenedores[] = {{CatalogosSistemas::FactoresCorreccion, "FactoresDeCorreccion"},
                       {CatalogosSistemas::Equipos, "Equipos"},
                       {CatalogosSistemas::UnidadesTerminales, "UnidadesTerminales"},
                       {CatalogosSistemas::DemandasACS, "DemandasACS"},
                       {CatalogosSistemas::Sistemas, "Sistemas"}};
  const std::string fichero = RutaXMLSistemas(rutaProyecto, nombreProyecto);
  try {
    pugi::xml_document documento;
    documento.append_child("Definicion_Sistema");
    DocumentoXML xml(documento);
    pugi::xml_node edificioXml = xml.AnadeNodoRaiz("Edificio");
    xml.PonAtributo(edificioXml, "nombre", nombreProyecto);
    CatalogosSistemas* catalogos = subsistemas::DameCatalogosSistemas();
    for (const auto& c : kContenedores) {
      pugi::xml_node contenedor = xml.AnadeNodo(edificioXml, "Contenedor");
      xml.PonAtributo(contenedor, "nombre", c.nombre);
      Contenedor* lista = catalogos ? catalogos->DameCatalogo(c.catalogo) : nullptr;
      if (!lista) continue;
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
