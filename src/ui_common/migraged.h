#pragma once
// The document-migration dialog: in mode 1 only the folder of the result
// file ("caminho do arquivo de resultados"); in mode 2 whole, answering the
// files found in a directory tree as migration records. Another part of the
// program installs it (core::installService); while none is installed the
// migration tells the user the function is not available.
#include "core/services/migracaodocumentosged.h"

#include <QList>
#include <QString>

class QWidget;

namespace lavrix::ui_common {

using core::TMigra;

struct EscolhaMigraGed {
    bool ok = false;                 // false: Cancel
    QList<TMigra> lista;             // mode 2: the files chosen
    QString diretorio;               // also the folder of the result file
    bool mover = false;              // "Mover Arquivos"
    bool ignorarExistente = false;   // "Se ja existe doc, ignorar."
};

class DialogoMigraGed {
public:
    virtual ~DialogoMigraGed() = default;
    virtual EscolhaMigraGed executa(QWidget* pai, int modo) = 0;
};

} // namespace lavrix::ui_common
