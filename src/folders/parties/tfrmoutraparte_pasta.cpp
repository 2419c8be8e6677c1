/*
 * Sets up the shared screen for the folder's other parties: the base class TelaPartesPasta
 * receives the table, column and message texts together with the list to choose from, and does all
 * the work.
 */
#include "folders/parties/tfrmoutraparte_pasta.h"

namespace lavrix::folders {

TfrmOutraParte_Pasta::TfrmOutraParte_Pasta(QWidget* parent, db::RecordSet* lista)
    : TelaPartesPasta(Tipo{QStringLiteral("frmOutraParte_Pasta"), QStringLiteral("Cadastro de Outras Partes da Pasta"),
                           QStringLiteral("Rirod_OutraParte_Pasta"), QStringLiteral("OutraParte"),
                           QStringLiteral("Cód. Outra Parte"), true,
                           QStringLiteral("Selecione a outra parte a ser excluída.")},
                      lista ? lista : listaDoModulo(QStringLiteral("qLK_OutraParte")), parent)
{
}

} // namespace lavrix::folders
