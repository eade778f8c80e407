#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus) in the program's
// language: Spanish for the Spanish and the regional texts, Qt's English otherwise.
class QCoreApplication;
class QTranslator;

// Installs the catalogue of Qt's base texts for the process-wide language code in the
// application; the translator returned (owned by the application) is null when the
// language is English or the catalogue is not installed.
QTranslator* InstalaTraduccionesQt(QCoreApplication& aplicacion);
