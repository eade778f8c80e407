#pragma once
// The two reports of a project's calculation, the compliance report and the certificate,
// as functions of what they print: the model, the project's name and folders, and the
// calculation's value with the demand results and the rating it was made from. They need
// no window and no program object: the PDF commands and the headless driver call them
// alike, and each says through the message layer why it wrote nothing.
#include <string>
#include <vector>

class DescripcionInformes;
class DocumentoPDFTarvo;
class Directorios;
class Edificio;
class FabricaResultados;
class GestorBD;
class ObjetoBase;
class ResultadoCalculo;
class ResultadosTarvo;
class VistaResultadosTB;

struct DatosInforme {
  std::string nombreProyecto;
  Edificio* edificio = nullptr;
  // The project's library: its chapters print what the building uses.
  GestorBD* gestorBD = nullptr;
  Directorios* directorios = nullptr;
  // The calculation's value: a report states its verdict and rating only while it stands
  // for the project as it is open.
  const ResultadoCalculo* resultado = nullptr;
  // The demands of both buildings it was made from, and (the certificate) its rating.
  ResultadosTarvo* resultados = nullptr;
  VistaResultadosTB* calificacion = nullptr;
  // The building's thermal-bridge set and the description's general data (null: none; the
  // general data are then what the model knows), and what draws the reports' pictures
  // (null: none drawn).
  ObjetoBase* puentes = nullptr;
  DescripcionInformes* descripcion = nullptr;
  FabricaResultados* dibujos = nullptr;
  // The library of conditions and schedules the calculation took, and where the project's
  // own copy differs from it.
  std::string libreriaCondiciones;
  std::vector<std::string> condicionesDistintas;
};

namespace informes {

// The general data of the report covers: the description's, or what the model knows (the
// project's name, the building's locality, type and cadastral reference).
std::vector<std::string> DatosGenerales(const DatosInforme& datos);

// The run log the verdict's minimum requirements came from: the project's "<name>.log"
// of the temporary folder.
std::string RutaRegistroMotor(const DatosInforme& datos);

// The verdict the reports and the PDF commands state: the value's, while it stands for the
// project and (but in the regional texts) its run log is still the one it was made with.
// False when there is none to state, after saying why.
bool Veredicto(const DatosInforme& datos, bool& cumple);

// The compliance report written whole at ruta. The summary (resumido) leaves out the
// description of the spaces, the constructions and the thermal bridges. False when it was
// not written, after saying why (no verdict to state, the file could not be written).
bool Cumplimiento(const DatosInforme& datos, const std::string& ruta, bool resumido = false);

// The certificate written whole at ruta: the rating of the value, which must stand and be
// made. The summary (resumido) is the cover, the general data and the rating. False when
// it was not written, after saying why.
bool Certificado(const DatosInforme& datos, const std::string& ruta, bool resumido = false);

// The library's glazing chapter of a report's description: its glasses and frames, then
// its openings under tituloHuecos; each heading only with something under it, so a
// building without windows has none.
void EscribeSemitransparentes(DocumentoPDFTarvo& doc, GestorBD* gestorBD, const char* tituloHuecos);

}  // namespace informes
