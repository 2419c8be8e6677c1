// The handlers of the payables/receivables screen's other half that its
// opening and search call: the detail panels of the current record, the
// status check against the payments and the guard against working on a
// record being edited. The detail panels come whole with that half; what
// stands here keeps the search's steps in their order.
#include "payables/data/gravacaocpr.h"
#include "payables/rules/cancelamentofaturacpr.h"
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/screens/painelpesquisacpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QLabel>
#include <QStringList>

namespace lavrix::payables {

using ::lavrix::text::s;

void TForm_cpr::AtualizaPaineisCPR()
{
    const bool com = Tcpr.isActive() && !Tcpr.isEmpty();
    db::Database db = core::database();
    lblErroStatus->setVisible(com && CPRComStatusIncorreto(db, Tcpr.value(s("Cpr_ident")).toInt()));
}

void TForm_cpr::VerificaStatusBaixas()
{
    const TipoPesquisaCPR tipo = pesquisa->tipo();
    if (tipo == TipoPesquisaCPR::Todos) return;
    db::Database db = core::database();
    const QList<int> ids = CPRsComStatusIncorreto(db, tipo == TipoPesquisaCPR::Pagar ? s("P") : s("R"));
    if (ids.isEmpty()) return;
    QStringList lista;
    for (int id : ids) lista << QString::number(id);
    ui::warning(s("Foram encontrados registros de baixas em que o status da CPR \rNÃO estão em conformidade com as "
                  "baixas efetuadas:\r") +
                lista.join(s(" - ")));
}

void TForm_cpr::CarregaDetalhesCPR() { AtualizaPaineisCPR(); }

bool TForm_cpr::CancelamentoPeloFaturamento(const RegistroCPR& r)
{
    db::Database db = core::database();
    const QString motivo = VerificaCancelamentoFatura(db, r.ident);
    if (motivo.isEmpty()) return false;
    ui::information(motivo);
    return true;
}

bool TForm_cpr::ValidaStateCPR()
{
    if (!Tcpr.isEditing()) return true;
    ui::warning(s("A CPR está em modo de inserção ou edição, favor salvar\\cancelar o registro antes de continuar !"));
    return false;
}

} // namespace lavrix::payables
