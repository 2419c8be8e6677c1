#pragma once
// What the folder screens ask of the document viewer
// ("TFrm_GED_Visualiza_Arquivo", created by name with createScreenWith).
#include <QString>

namespace lavrix::ui_common {

class TelaGedVisualizaArquivo {
public:
    virtual ~TelaGedVisualizaArquivo() = default;
    // The documents of one record of a module ("Pastas" and the folder key).
    virtual void inicia(const QString& modulo, const QString& chave) = 0;
};

} // namespace lavrix::ui_common
