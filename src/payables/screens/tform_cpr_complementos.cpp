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
#include "payables/screens/painelboletonfsecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace lavrix::payables {

using ::lavrix::text::s;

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

void TForm_cpr::CarregaDetalhesCPR()
{
    const bool com = Tcpr.isActive() && (!Tcpr.isEmpty() || Tcpr.isEditing());
    // 1. The base date of the conversion: only for a record in another
    // currency while it can be settled; never with several currencies.
    const QString moeda = com ? Tcpr.value(s("Moeda")).toString().trimmed() : QString();
    const bool outraMoeda = !m_multiplasMoedas && com && !moeda.isEmpty() && moeda != QLatin1String("R$");
    const bool mostraData = outraMoeda && BtBaixa && BtBaixa->isEnabled();
    if (!outraMoeda && chkDataBase) {
        chkDataBase->setChecked(false);
        edtDataBase->clear();
    }
    if (chkDataBase) {
        chkDataBase->setVisible(mostraData);
        edtDataBase->setVisible(mostraData);
    }
    // 3. The reversal panel for a record partly or wholly paid.
    const int status = com ? Tcpr.value(s("Status")).toInt() : -1;
    if (Panelbaixa) Panelbaixa->setVisible(status == 3 || status == 4);
    DBEdit15Change();
    // 4. The slip and invoice of a receivable; closed for a payable.
    if (tsBoletoNFSe) {
        if (com && !Tcpr.isEmpty() && !Tcpr.isEditing() && Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R"))
            ListarBoletosNFAssociado(Tcpr.value(s("codigo_boleto")).toString(), Tcpr.value(s("NumNf")).toString());
        else tsBoletoNFSe->fecha();
    }
}

void TForm_cpr::DBEdit15Change()
{
    auto* data = registro->findChild<QLineEdit*>(s("DBEditDtBaixa"));
    if (!data) return;
    // The form that holds the date edit (nested in the tab's layout).
    QFormLayout* f = nullptr;
    for (QFormLayout* l : data->parentWidget()->findChildren<QFormLayout*>())
        if (l->indexOf(data) >= 0) f = l;
    if (!f) return;
    const bool com = Tcpr.isActive() && (!Tcpr.isEmpty() || Tcpr.isEditing());
    const QDate dt = com ? Tcpr.value(s("Dt_baixa")).toDate() : QDate();
    const bool vazia = !dt.isValid() || dt <= QDate(1950, 12, 31);
    int linha = -1;
    QFormLayout::ItemRole papel;
    f->getWidgetPosition(data, &linha, &papel);
    if (linha < 0) return;
    // The placeholder takes a row of its own just below, with the same
    // label, and one of the two rows is shown.
    if (vazia && !EdtbaixaRunTime) {
        EdtbaixaRunTime = new QLineEdit(data->parentWidget());
        EdtbaixaRunTime->setObjectName(s("EdtbaixaRunTime"));
        EdtbaixaRunTime->setEnabled(false);
        QLayoutItem* rotulo = f->itemAt(linha, QFormLayout::LabelRole);
        auto* texto = rotulo ? qobject_cast<QLabel*>(rotulo->widget()) : nullptr;
        f->insertRow(linha + 1, texto ? texto->text() : QString(), EdtbaixaRunTime);
    }
    f->setRowVisible(linha, !vazia);
    if (EdtbaixaRunTime) f->setRowVisible(EdtbaixaRunTime, vazia);
}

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
