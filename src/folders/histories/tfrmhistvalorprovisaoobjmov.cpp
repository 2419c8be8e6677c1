/*
 * Lists the provision changes of one object in a dialog that queries on being shown, not when it
 * is built. AbreHistoricoProvisaoObjeto takes the object's id from the caller's record set, stores
 * it in IdObjetoMov and runs the dialog; the show event then opens the query with that id.
 */
#include "folders/histories/tfrmhistvalorprovisaoobjmov.h"

#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QPushButton>

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

TFrmHistValorProvisaoObjMov::TFrmHistValorProvisaoObjMov(QWidget* parent)
    : DialogoHistorico(parent, s("FrmHistValorProvisaoObjMov"), s("Histórico dos valores de provisão"), QSize(720, 400),
                       s("cxGridHistorico"),
                       s("SELECT H.HPO_ID, H.HPO_ID_OM_ID, H.HPO_ID_S_ID, H.HPO_ID_PS_ID, H.DataCadastro, "
                         "S.Nome AS Usuario_ext, H.VlProvisaoOld, H.VlProvisao, P.Codigo AS PossibilidadePerda_ext "
                         "FROM Rirod_Historico_VlProvisao_ObjetosMov H "
                         "LEFT JOIN Rirod_Sistema S ON S.id_usuario = H.HPO_ID_S_ID "
                         "LEFT JOIN Rirod_P_Sucesso P ON P.PS_Id = H.HPO_ID_PS_ID "
                         "WHERE H.HPO_ID_OM_ID = :objeto ORDER BY H.HPO_ID DESC"))
{
    // Set as an after-open handler because the constructor does not open the query, and it applies
    // the money format again on each reopening.
    qryHistorico().afterOpen = [](db::RecordSet& rs) {
        for (const char* campo : {"VlProvisaoOld", "VlProvisao"}) rs.fieldByName(s(campo)).setDisplayFormat(s("#,##0.00"));
    };
    // Hidden before montaGrade, which applies those rules; hiding it afterwards would undo them.
    SB_Exportar_Excel->hide(); // shown by the screen rules

    montaGrade({{s("DataCadastro"), s("Data"), 130},
                {s("Usuario_ext"), s("Usuário"), 180},
                {s("VlProvisaoOld"), s("Valor Anterior"), 120},
                {s("VlProvisao"), s("Valor Atual"), 120},
                {s("PossibilidadePerda_ext"), s("Possibilidade de Perda"), 150}});
}

void TFrmHistValorProvisaoObjMov::showEvent(QShowEvent* e)
{
    // Every show event queries again, so IdObjetoMov must hold the object before the dialog is
    // shown.
    DialogoHistorico::showEvent(e);
    FormShow();
}

void TFrmHistValorProvisaoObjMov::FormShow() { reabre(s("objeto"), IdObjetoMov); }

void AbreHistoricoProvisaoObjeto(QWidget* parent, db::RecordSet& objetos)
{
    if (!objetos.isActive() || objetos.isEmpty()) return;
    const QVariant id = objetos.value(s("Id_ObjetoMov"));
    if (id.isNull() || id.toString().isEmpty()) return;
    const QVariant possibilidade = objetos.value(s("Psucesso_O"));
    // The message does not end the call: the dialog still opens and lists the changes found.
    if (possibilidade.isNull() || possibilidade.toString().trimmed().isEmpty())
        ui::information(s("O histórico de provisão só será gerado se o campo possibilidade de perda estiver preenchido!"));
    // The dialog has WA_DeleteOnClose set, so it frees itself when closed and the pointer must not
    // be used after exec.
    auto* dialogo = new TFrmHistValorProvisaoObjMov(parent);
    dialogo->IdObjetoMov = id.toInt();
    dialogo->exec();
}

} // namespace lavrix::folders
