#pragma once
// "Cadastro de Outras Partes da Pasta": the folder's other parties as rows
// of Rirod_OutraParte_Pasta (table mode), with the party picker; the folder
// memo OutraParte follows the rows.
#include "folders/parties/telapartespasta.h"

namespace lavrix::folders {

class TfrmOutraParte_Pasta : public TelaPartesPasta {
    Q_OBJECT
public:
    // lista: the parties to choose from (kind 1); nullptr takes qLK_OutraParte
    // of the folder data module.
    explicit TfrmOutraParte_Pasta(QWidget* parent = nullptr, db::RecordSet* lista = nullptr);
};

} // namespace lavrix::folders
