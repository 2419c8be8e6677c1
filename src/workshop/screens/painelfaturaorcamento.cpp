/*
 * Lays out the invoice tab and handles its button. A click asks for confirmation, checks the
 * budget under the cursor and the typed dates, packs the choices into a PedidoFaturaOrcamento and
 * hands it to GeraFaturaOrcamento. The panel then shows the outcome and refreshes the budget's
 * dataset, which it shares with the screen that owns it.
 */
#include "workshop/screens/painelfaturaorcamento.h"

#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "workshop/rules/faturaorcamento.h"
#include "workshop/screens/tfrmcadastroorcamento.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::workshop {

namespace {

// An incomplete date, or one that does not exist such as 31/02/2026, gives an invalid QDate, which
// ValidaFatura turns into a message.
QDate dataDigitadaFatura(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Keeps a reference to the budget screen, which must therefore outlive the panel's use of it. The
// due date starts blank and has to be typed, while the competence date starts as today.
PainelFaturaOrcamento::PainelFaturaOrcamento(TfrmCadastroOrcamento& tela) : m_tela(tela)
{
    setObjectName(QStringLiteral("tbsFatura"));
    auto* f = new QFormLayout(this);
    edtVencimento = new QLineEdit(this);
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    f->addRow(QStringLiteral("Vencimento:"), edtVencimento);
    edtCompetencia = new QLineEdit(this);
    edtCompetencia->setObjectName(QStringLiteral("edtCompetencia"));
    edtCompetencia->setInputMask(QStringLiteral("99/99/9999;_"));
    edtCompetencia->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    f->addRow(QStringLiteral("Competência:"), edtCompetencia);
    rgRetencao = new QComboBox(this);
    rgRetencao->setObjectName(QStringLiteral("rgRetencao"));
    // The mode travels as the item's data, so the entries can be reordered or reworded without
    // changing what btnCPRClick reads.
    rgRetencao->addItem(QStringLiteral("Automático"), int(billing::ModoRetencaoFatura::Automatico));
    rgRetencao->addItem(QStringLiteral("Não Reter"), int(billing::ModoRetencaoFatura::NaoReter));
    rgRetencao->addItem(QStringLiteral("Forçar Retenção"), int(billing::ModoRetencaoFatura::ForcaRetencao));
    f->addRow(QStringLiteral("Retenção Impostos "), rgRetencao);
    auto* base = new QGroupBox(this);
    base->setObjectName(QStringLiteral("rgBaseRetencao"));
    auto* bl = new QVBoxLayout(base);
    // The two radio buttons share one parent, so Qt keeps them mutually exclusive. Net value is
    // the initial choice.
    rbLiquido = new QRadioButton(QStringLiteral("Fazer retenção no valor líquido"), base);
    rbLiquido->setObjectName(QStringLiteral("rbLiquido"));
    rbLiquido->setChecked(true);
    rbBruto = new QRadioButton(QStringLiteral("Fazer retenção no valor bruto"), base);
    rbBruto->setObjectName(QStringLiteral("rbBruto"));
    bl->addWidget(rbLiquido);
    bl->addWidget(rbBruto);
    f->addRow(base);
    btnCPR = new QPushButton(QStringLiteral("Gerar Fatura"), this);
    btnCPR->setObjectName(QStringLiteral("btnCPR"));
    f->addRow(btnCPR);
    ui::conecta(btnCPR, &QPushButton::clicked, this, [this] { btnCPRClick(); });
}

void PainelFaturaOrcamento::btnCPRClick()
{
    if (!ui::confirm(QStringLiteral("Confirma o Lançamento no CPR e Faturamento deste pedido?"))) return;
    db::RecordSet& orc = *m_tela.qryPadrao;
    // A budget being edited does not count as listed: GeraFaturaOrcamento reads the stored budget,
    // so unsaved changes would not reach the invoice. isActive is tested first, before the dataset
    // is asked about its rows.
    const bool listado = orc.isActive() && !orc.isEmpty() && !orc.isEditing();
    const QDate vencimento = dataDigitadaFatura(edtVencimento);
    const QDate competencia = dataDigitadaFatura(edtCompetencia);
    // This first check answers at once and can put the focus on the wrong date. The generation
    // repeats it on the stored budget, so a status changed meanwhile is still noticed.
    const ValidacaoFatura v =
        ValidaFatura(listado, listado ? orc.value(QStringLiteral("status")).toString() : QString(), vencimento, competencia);
    if (!v.ok()) {
        ui::warning(v.mensagem);
        if (v.foco == CampoFatura::Vencimento) edtVencimento->setFocus();
        if (v.foco == CampoFatura::Competencia) edtCompetencia->setFocus();
        return;
    }
    PedidoFaturaOrcamento p;
    p.numero = orc.value(QStringLiteral("numero")).toInt();
    p.vencimento = vencimento;
    p.competencia = competencia;
    p.modo = billing::ModoRetencaoFatura(rgRetencao->currentData().toInt());
    p.sobreBruto = rbBruto->isChecked();
    p.usuario = core::session().userCode;
    p.unidade = core::session().unit;
    // One reading of the clock serves the whole generation: the comparison with the due date, the
    // history text and the entry date.
    p.agora = QDateTime::currentDateTime();
    db::Database db = core::database();
    const ResultadoFaturaOrcamento r = GeraFaturaOrcamento(db, p);
    if (!r.gerada) {
        // An empty erro means the message was already shown, so the panel stays silent.
        if (!r.erro.isEmpty()) ui::error(r.erro);
        return;
    }
    // Reloads the row so that the screen shows the new status "Fatura" and a second click is
    // refused by the check above.
    orc.refresh();
    ui::information(QStringLiteral("Fatura ") + r.numero + QStringLiteral(" criada com sucesso."));
    if (r.semGeradorComissoes) ui::information(core::notAvailableMessage());
}

} // namespace lavrix::workshop
