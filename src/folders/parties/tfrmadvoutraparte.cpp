/*
 * Sets up the shared dialog for lawyers: with outraParte false it has no picker, taxpayer column
 * or object check, and beforePost refuses a row without a party.
 */
#include "folders/parties/tfrmadvoutraparte.h"

namespace lavrix::folders {

TfrmAdvOutraParte::TfrmAdvOutraParte(QWidget* parent, db::RecordSet* lista)
    : TelaPartesPasta(Tipo{QStringLiteral("frmAdvOutraParte"), QStringLiteral("Advogados da Outra Parte"),
                           QStringLiteral("Rirod_AdvOutraParte"), QStringLiteral("ADV_OUTRAPARTE"),
                           QStringLiteral("Cód. Advogado"), false,
                           QStringLiteral("Selecione o advogado a ser excluído.")},
                      lista ? lista : listaDoModulo(QStringLiteral("qLK_AdvOutraParte")), parent)
{
}

} // namespace lavrix::folders
