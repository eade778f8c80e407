#pragma once
// The two reports of the demand and peak-load edition, the demand report ("Informe de
// Demanda Energética") and the peak-load report ("Informe de Cargas Punta"), and the
// description chapters that may precede their results: the geometric and constructive
// description of the building, then the closures' composition, the materials, the
// operating conditions and the schedules. They are the main window's report operations;
// what they need of the window and of the result windows comes through Entorno, so the
// assembly runs without a display.
//
// Paths are absolute: nothing here changes the process's current folder.
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class DocumentoPDF;

// A node of the results tree as the reports walk it.
struct NodoInforme {
  std::string texto;
  ObjetoBase* datos = nullptr;  // a group's results, under "Agrupaciones"
  std::vector<NodoInforme> hijos;
};

class InformesDemanda {
 public:
  class Entorno {
   public:
    virtual ~Entorno() = default;
    // The save dialog, with its title and initial folder; false when the user cancels.
    virtual bool DialogoGuardar(const std::string& titulo, const std::string& carpeta, std::string& fichero) = 0;
    virtual void CursorEspera(bool espera) = 0;
    // The project description (its "NombreProyecto" and its report operation); may be null.
    virtual ObjetoBase* Descripcion() = 0;
    // The building results, whose children are the floor results by floor name; may be null.
    virtual ObjetoBase* ResultadosEdificio() = 0;
    // The results tree's root (the building); false when the tree has none.
    virtual bool ArbolResultados(NodoInforme& raiz) = 0;
    // The plan picture of a model space written as a JPEG file; false when it was not.
    virtual bool GuardaImagenEspacio(ObjetoBase& espacio, const std::string& ruta) = 0;
    // The result chapters that are not the object's own ImprimeDescripcionPDF.
    virtual void EscribePDFCargas(ObjetoBase& resultadoEspacio, DocumentoPDF& documento) = 0;
    virtual void EscribePDFMensualAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) = 0;
    virtual void EscribePDFCargasAgrupacion(ObjetoBase& agrupacion, DocumentoPDF& documento) = 0;
    // The chapter "Gráficos Adicionales" of the image list window.
    virtual void EscribePDFGraficos(DocumentoPDF& documento) = 0;
    // Opens the finished report (the shell's "open", maximised); failures are ignored.
    virtual void AbreDocumento(const std::string& ruta) = 0;
  };

  // edificio: the main window's building (floors, their spaces, their walls, their windows).
  InformesDemanda(ObjetoBase& edificio, Entorno& entorno) : edificio_(edificio), entorno_(entorno) {}

  void InformeDemanda();
  void InformeCargasPunta();

  // Both leave the document open on a begun page; the second leaves the line height at 0.6 cm.
  void EscribePDFConstrucciones(DocumentoPDF& documento);
  void EscribePDFCondiciones(DocumentoPDF& documento);

  // The file an empty name in the save dialog stands for.
  static std::string RutaPorDefecto();

 private:
  struct Opciones;
  void Informe(const Opciones& o);
  void CapituloEspacios(DocumentoPDF& d, const NodoInforme& raiz, const Opciones& o);
  void CapituloAgrupaciones(DocumentoPDF& d, const NodoInforme& raiz, const Opciones& o);

  ObjetoBase& edificio_;
  Entorno& entorno_;
};
