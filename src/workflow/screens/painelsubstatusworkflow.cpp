#include "workflow/screens/painelsubstatusworkflow.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "workflow/data/cadastroworkflowdados.h"
#include "workflow/rules/regrascadastroworkflow.h"
#include "workflow/screens/formularioworkflow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::workflow {

using db::RecordSet;
using namespace formulario;

PainelSubStatusWorkflow::PainelSubStatusWorkflow(RecordSet* subStatus, RecordSet* acoesMostradas, QWidget* parent)
    : QWidget(parent), qrySubStatus(subStatus), qryMostrar(acoesMostradas)
{
    setObjectName(QStringLiteral("tbsSubStatus"));
    qrySubStatus->addField(QStringLiteral("WSub_descricao"), db::ColumnType::Text, 30).setRequired().setDisplayLabel(QStringLiteral("Nome"));
    qrySubStatus->beforePost = [this](RecordSet& ds) {
        const QString novo = ds.value(QStringLiteral("WSub_descricao")).toString().trimmed();
        if (novo.isEmpty()) {
            ui::warning(QStringLiteral("Favor preencher a descrição !"));
            throw ui::Abort();
        }
        m_subAntigo.clear();
        m_subNovo.clear();
        if (ds.state() != db::DataSetState::Edit) return;
        const QString antigo = ds.fieldByName(QStringLiteral("WSub_descricao")).oldValue().toString();
        if (antigo == novo) return;
        db::Database d = core::database();
        if (SubStatusExiste(d, novo)) {
            ui::warning(QStringLiteral("Já existe um substatus com esta descrição !"));
            throw ui::Abort();
        }
        if (usoSubStatusRenomear(d, antigo) > 0) {
            ui::warning(QStringLiteral("Esta descrição já está associada a um workflow de pastas ou em alguma configuração do workflow "
                                       "!\rNão é possível realizar esta alteração !"));
            throw ui::Abort();
        }
        m_subAntigo = antigo;
        m_subNovo = novo;
    };
    // The new name reaches the offered actions with the row, in its transaction.
    qrySubStatus->afterWrite = [this](RecordSet&) {
        if (m_subAntigo.isEmpty()) return;
        // Rewriting the folders and rules that carry the name may take a while.
        m_esperaSubStatus = true;
        ui::MostraMensagem(QStringLiteral("REALIZANDO MANUTENÇÃO NO STATUS, AGUARDE...."));
        db::Database d = core::database();
        propagaNomeSubStatus(d, m_subAntigo, m_subNovo);
    };

    auto* g = new QGridLayout(this);
    ui_common::Grid* grdSubStatus = grade(this, "grdSubStatus", qrySubStatus, {{"WSub_descricao", "Sub Status", 300}});
    g->addWidget(grdSubStatus, 0, 0, 2, 1);
    auto* f = new QWidget(this);
    auto* lf = new QHBoxLayout(f);
    lf->addWidget(new QLabel(QStringLiteral("Sub Status"), f));
    QLineEdit* nome = edita(f, "edtWSub_descricao", qrySubStatus, QStringLiteral("WSub_descricao"));
    nome->setMaxLength(30);
    lf->addWidget(nome);
    g->addWidget(f, 0, 1, Qt::AlignTop);
    auto* bts = new QWidget(this);
    auto* lb = new QHBoxLayout(bts);
    QPushButton* inserir = botao(bts, "btnInserirSubStatus", QStringLiteral("Inserir"));
    QPushButton* gravar = botao(bts, "btnGravarSubStatus", QStringLiteral("Gravar"));
    QPushButton* cancelar = botao(bts, "btnCancelarSubStatus", QStringLiteral("Cancelar"));
    QPushButton* apagar = botao(bts, "btnApagarSubStatus", QStringLiteral("Apagar"));
    for (QPushButton* b : {inserir, gravar, cancelar, apagar}) lb->addWidget(b);
    g->addWidget(bts, 1, 1, Qt::AlignTop);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 1);
    ui::conecta(inserir, &QPushButton::clicked, this, [this] {
        if (qrySubStatus->isActive()) qrySubStatus->append();
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { gravarSubStatus(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { qrySubStatus->cancel(); });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { apagarSubStatus(); });
    ligaBotoes(this, qrySubStatus, {inserir, apagar}, {gravar, cancelar});
}

void PainelSubStatusWorkflow::gravarSubStatus()
{
    if (!qrySubStatus->isActive()) return;
    if (qrySubStatus->value(QStringLiteral("WSub_descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher a Descrição."));
        return;
    }
    if (!qrySubStatus->isEditing()) return;
    core::DefineChaveGravacao(*qrySubStatus, QStringLiteral("ID"));
    // The wait window a rename opened closes in every case.
    const auto fechaEspera = [this] {
        if (!m_esperaSubStatus) return;
        m_esperaSubStatus = false;
        ui::FechaMensagem(QStringLiteral("Fechando..."));
    };
    const bool ok = core::SalvaDataSet(*qrySubStatus, QStringLiteral("Rirod_pastas_Workflow_subStatus"), true,
                                       [this, fechaEspera](const std::exception& e) {
                                           fechaEspera();
                                           if (!m_subAntigo.isEmpty())
                                               ui::error(QStringLiteral("Erro ao alterar o substatus !\r") + ui::exceptionText(e));
                                           else
                                               ui::reportException(this, e);
                                       });
    fechaEspera();
    m_subAntigo.clear();
    m_subNovo.clear();
    if (!ok) throw ui::Abort();
    if (qryMostrar->isActive()) qryMostrar->refresh();
}

void PainelSubStatusWorkflow::apagarSubStatus()
{
    if (!qrySubStatus->isActive() || qrySubStatus->isEmpty()) return;
    db::Database d = core::database();
    const QString aviso = avisoExclusaoSubStatus(d, qrySubStatus->value(QStringLiteral("WSub_descricao")).toString());
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o Sub_status ?"), kAtencao, ui::PromptKind::Warning)) return;
    core::ApagaDataSet(*qrySubStatus, false);
    qrySubStatus->close();
    qrySubStatus->open();
}

} // namespace lavrix::workflow
