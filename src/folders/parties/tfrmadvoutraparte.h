#pragma once
// "Advogados da Outra Parte": the other party's lawyers of a folder as rows
// of Rirod_AdvOutraParte (table mode); the folder memo ADV_OUTRAPARTE
// follows the rows.
#include "folders/parties/telapartespasta.h"

namespace lavrix::folders {

class TfrmAdvOutraParte : public TelaPartesPasta {
    Q_OBJECT
public:
    // lista: the lawyers to choose from; nullptr takes qLK_AdvOutraParte of
    // the folder data module.
    explicit TfrmAdvOutraParte(QWidget* parent = nullptr, db::RecordSet* lista = nullptr);
};

} // namespace lavrix::folders
