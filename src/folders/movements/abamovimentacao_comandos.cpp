// The movements tab's buttons: insert, edit, a predefined movement, save
// (with the follow-ups, the workflow step and the fulfilment screen after it),
// cancel, delete and the clear buttons.
#include "folders/movements/abamovimentacao.h"

#include "core/access/accesscodes.h"
#include "core/access/access.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/documentosged.h"
#include "core/routines/installation.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/movements/acompanhamentosmovimentacao.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/movements/gravacaomovimentacao.h"
#include "folders/movements/grademovimentacao.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/objects/listasobjeto.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/movements/listasmovimentacao.h"
#include "folders/movements/painelcamposmovimentacao.h"
#include "folders/movements/regrasmovimento.h"
#include "folders/movements/servicomovimentacao.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/data/movimentacoespasta.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/telapastas.h"
#include "folders/screen/tform_pastas.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaconsultavigilo.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

} // namespace

// ------------------------------------------------------------------ buttons

void AbaMovimentacao::bbtInsereClick()
{
    if (!m_mov.isActive() || m_mov.isEditing() || m_sequencia.aguardando()) return;
    if (pasta().isEmpty()) return;
    if (!core::PodeMovimentarPasta(pasta(), true)) return;
    try {
        m_mov.append();
    } catch (const ui::Abort&) {
        return;
    }
    if (!m_mov.isEditing()) return;
    if (m_travaMov) travaPainel(false);
    if (m_campos) m_campos->dblCodMov->setFocus();
}

void AbaMovimentacao::bbtEditarClick()
{
    if (!m_mov.isActive() || m_mov.isEmpty() || m_mov.isEditing() || m_sequencia.aguardando()) return;
    try {
        m_mov.edit();
    } catch (const ui::Abort&) {
        return;
    }
    if (!m_mov.isEditing()) return;
    if (m_travaMov) travaPainel(false);
}

bool AbaMovimentacao::IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& m)
{
    if (m.pasta.isEmpty() || m.pasta != pasta() || m_sequencia.aguardando()) return false;
    if (!m_mov.isActive() || m_pasta != m.pasta) abre(m.pasta);
    if (m_mov.isEditing()) m_mov.cancel();
    if (!core::PodeMovimentarPasta(m.pasta, true)) return false;
    try {
        m_mov.append();
    } catch (const ui::Abort&) {
        return false;
    }
    if (!m_mov.isEditing()) return false;
    if (m_travaMov) travaPainel(false);
    if (!m.codMov.isEmpty()) m_mov.setValue(s("CodMov"), m.codMov);
    if (!m.descricao.isEmpty()) m_mov.setValue(s("Descricao"), m.descricao);
    if (!m.obsExpl.isEmpty()) m_mov.setValue(s("Obs_expl"), m.obsExpl);
    if (!m.advogado.isEmpty()) m_mov.setValue(s("Advogado"), m.advogado);
    if (m.data.isValid()) m_mov.setValue(s("Data"), QDateTime(m.data, QTime(0, 0)));
    m_mov.setValue(s("MCliente"), m.mCliente ? 1 : 0);
    m_prazoPendente = m.prazoOrigem;
    return true;
}

void AbaMovimentacao::bbtGravarClick()
{
    // A store whose follow-ups are still open: the second press does nothing.
    if (m_sequencia.aguardando() || !m_mov.isEditing()) return;
    grava(true);
}

bool AbaMovimentacao::grava(bool peloBotao)
{
    Tpastas& pastas = m_tela.pastas();
    const bool nova = m_mov.state() == db::DataSetState::Insert;
    // 1.
    if (!nova && !core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return false;
    // 2.
    if (texto(pastas.value(s("Numero"))).trimmed().isEmpty()) {
        ui::warning(s("Número da pasta inválida !"));
        m_tela.mostraAbaPasta(false);
        return false;
    }
    // 3.
    const QString codMov = texto(m_mov.value(s("CodMov"))).trimmed();
    if (codMov.isEmpty()) {
        ui::warning(s("Favor selecionar a movimentação !"));
        if (m_campos) m_campos->dblCodMov->setFocus();
        return false;
    }
    // 4.
    const QDateTime data = m_mov.value(s("Data")).toDateTime();
    if (!data.isValid() || !core::DataValida(data.date().toString(s("dd/MM/yyyy")), false, true)) {
        ui::warning(s("Data inválida !"));
        if (m_campos) m_campos->edtData->setFocus();
        return false;
    }
    // 5.
    if (nova && diferenca(DiferencaPasta::MovNovaPrazoAgora)) m_mov.setValue(s("Prazo"), QDateTime::currentDateTime());
    // 6.
    const int idPasta = pastas.value(s("id_pasta")).toInt();
    m_mov.setValue(s("id_pasta"), idPasta > 0 ? idPasta : 0);
    // 7.
    if (core::ObrigaValorMovimentacao(codMov) && m_mov.value(s("Valor")).isNull()) {
        ui::warning(s("Favor preencher o valor da movimentação."));
        if (m_campos) m_campos->edtValor->setFocus();
        return false;
    }
    // 8. The row is found again by the number its insert returned.
    core::DefineChaveGravacao(m_mov, s("Ident"));
    if (!core::SalvaDataSet(m_mov, s("Rirod_ProcMov"))) return false;
    aposGravacao(m_ultimaGravada, nova, peloBotao);
    return true;
}

void AbaMovimentacao::aposGravacao(int ident, bool nova, bool peloBotao)
{
    const QString folder = pasta();
    Tpastas& pastas = m_tela.pastas();
    // 3. The highlighted lists follow the list (and the current lawsuit where it filters).
    if (!pastas.isEditing()) emit listaRecarregada();
    // 4.
    m_tela.mostraAbaPrincipal(s("Movimentação"));
    // 5. The deadline this movement complies with.
    if (m_prazoPendente > 0 &&
        (core::datamGer().sistemaLogico(s("Abre_Pasta_Cumprir_Prazo")) || m_opcoesCumprir)) {
        try {
            db::Database db = m_mov.database();
            VinculaPrazoMovimentacao(db, m_prazoPendente, folder, ident);
        } catch (const std::exception& e) {
            m_prazoPendente = 0;
            if (!core::TrataErroRede(qobject_cast<QWidget*>(parent()), e))
                ui::error(s("Erro ao vincular o prazo na movimentação"));
            return;
        }
    }
    // 6. The follow-ups of a new row, in their fixed order; then the rest.
    QList<SequenciaAcompanhamentos::Passo> passos;
    if (nova) {
        const auto passo = [&](const char* tipo, const char* mensagem) {
            const QString t = QString::fromLatin1(tipo);
            passos << SequenciaAcompanhamentos::Passo{
                t, s("*** ATENÇÃO ***\r\n") + s(mensagem),
                [this, t, ident](std::function<void()> fim) { return m_acompanhamentos.abre(t, ident, std::move(fim)); }};
        };
        passo("Ged", "Favor inserir GED da movimentação.");
        passo("FT", "Favor inserir a Ficha Tempo da movimentação.");
        passo("Debite", "Favor inserir o Debite da movimentação.");
        passo("Objeto", "Favor inserir ou editar o Objeto.");
    }
    const QString codMov = texto(m_mov.value(s("CodMov"))).trimmed();
    m_sequencia.inicia(
        passos,
        [codMov](const QString& tipo) {
            core::DadosPastas* dados = core::service<core::DadosPastas>();
            return dados && dados->VerificaAlertaCodMov(codMov, tipo);
        },
        [this, ident, peloBotao, codMov] {
            ui::executa(this, [&] {
                // 7.
                if (core::DadosPastas* dados = core::service<core::DadosPastas>();
                    dados && dados->VerificaAlertaCodMov(codMov, s("WorkFlow")))
                    etapaWorkflow();
                fimAcompanhamentos(ident, peloBotao);
            });
        });
}

void AbaMovimentacao::etapaWorkflow()
{
    m_tela.etapaWorkflowMovimentacao(m_ultimaGravada);
}

void AbaMovimentacao::fimAcompanhamentos(int ident, bool peloBotao)
{
    Tpastas& p = m_tela.pastas();
    const QString folder = pasta();
    // 8.
    if (diferenca(DiferencaPasta::MovPedeAnotacao) && ui::confirm(s("Deseja inserir uma \"Anotação Relatório?\""))) {
        m_tela.mostraAbaPrincipal(s("Anotação"));
    }
    // 9.
    if (!(diferenca(DiferencaPasta::MovRecarregaPastaComDesempenho) &&
          !core::datamGer().LeParametroLogico(s("HabilitaDesempenhoPastas"))) &&
        p.isActive() && !p.isEditing() && p.recordCount() > 0) {
        p.refresh();
        p.locate(s("Codigo_Comp"), folder);
    }
    // 10.
    p.informaQuantidade(p.recordCount());
    if (peloBotao) {
        // Back in "Gravar": the titles, the labour data, the closing date.
        if (ganchosPasta().AtualizaTitulo) {
            db::Database db = m_mov.database();
            ganchosPasta().AtualizaTitulo(db, folder);
        }
        m_acompanhamentos.etapaTrabalhista(texto(m_mov.lookup(s("Ident"), {ident}, s("CodMov"))).trimmed());
        if (diferenca(DiferencaPasta::PastaInativaDataSaida) && texto(p.value(s("Status"))).trimmed() == QLatin1String("Inativa") &&
            !p.isEditing()) {
            p.edit();
            if (p.isEditing()) {
                p.setValue(s("Dt_Saida"), QDateTime::currentDateTime());
                core::SalvaDataSet(p);
            }
        }
    }
    if (m_mov.isActive() && !m_mov.isEditing()) {
        if (!m_mov.locate(s("Ident"), ident)) {
            m_mov.refresh();
            m_mov.locate(s("Ident"), ident);
        }
        if (m_grade) ui_common::PosicionaGrid(m_grade, m_grade->columnByField(s("Ident")), ident);
    }
    if (m_travaMov) travaPainel(true);
    emit movimentacaoGravada(ident);
    // The screen opened by the agenda for a compliance closes itself.
    const bool cumprimento = m_prazoPendente > 0;
    m_prazoPendente = 0;
    if (cumprimento && m_fechaAoGravar) fechaTelaCumprimento();
}

void AbaMovimentacao::fechaTelaCumprimento()
{
    auto* form = dynamic_cast<QWidget*>(&m_tela);
    if (!form) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) sub->close();
    else form->close();
}

void AbaMovimentacao::bbtCancelarClick()
{
    if (!m_mov.isEditing()) return;
    if (core::RegistroAlterado(m_mov) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    m_mov.cancel();
    m_edicaoIniciada = false;
    abre(pasta());
    if (m_travaMov) travaPainel(true);
    const bool cumprimento = m_prazoPendente > 0;
    m_prazoPendente = 0;
    if (cumprimento && m_fechaAoGravar) fechaTelaCumprimento();
}

void AbaMovimentacao::bbtApagarClick()
{
    if (m_mov.isEditing() || m_sequencia.aguardando()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MovimentacaoApagar))) return;
    if (!ui::confirm(s("Deseja apagar este Registro?"))) return;
    if (!m_mov.isActive() || m_mov.isEmpty()) {
        ui::warning(s("Nenhum registro selecionado!"));
        return;
    }
    // 1.
    QList<int> linhas = m_grade ? ui_common::linhasSelecionadas(m_grade) : QList<int>();
    if (linhas.isEmpty()) linhas << m_mov.row();
    QList<int> idents;
    for (int l : linhas) idents << m_mov.valueAt(l, s("Ident")).toInt();
    // 2.
    if (diferenca(DiferencaPasta::MovExclusaoConfirmaArquivo) && !texto(m_mov.valueAt(linhas.last(), s("Documento"))).trimmed().isEmpty() &&
        !ui::confirm(s("Esta movimentação possui arquivo anexado, deseja realmente apagar?")))
        return;
    const QString folder = pasta();
    // 3.-5. Copies, audit rows, the delete and the documents in one transaction.
    try {
        db::Database db = m_mov.database();
        ApagaMovimentacoes(db, folder, idents);
    } catch (const std::exception& e) {
        if (core::TrataErroRede(qobject_cast<QWidget*>(parent()), e)) return;
        ui::error(s("Erro interno no Sistema!\rErro: ") + QString::fromUtf8(e.what()));
    }
    m_ultimaGravada = 0;
    abre(folder);
    m_mov.first();
}

void AbaMovimentacao::limpaCampo(const char* campo, bool gravaSempre)
{
    if (!m_mov.isActive() || (m_mov.isEmpty() && !m_mov.isEditing())) return;
    const bool navegando = !m_mov.isEditing();
    if (navegando) m_mov.edit();
    if (!m_mov.isEditing()) return;
    m_mov.setValue(QString::fromLatin1(campo), QVariant());
    // A new row being typed is stored only by "Gravar".
    if ((gravaSempre || navegando) && m_mov.state() == db::DataSetState::Edit) grava(false);
}

void AbaMovimentacao::btnLimpaAdvogadoClick()
{
    if (m_campos && m_campos->dblAdvogado->currentText().isEmpty()) return;
    limpaCampo("Advogado", true);
}
void AbaMovimentacao::btnLimpaDistribuicaoClick() { limpaCampo("M_Distribuicao", true); }
void AbaMovimentacao::btnLimpaDecisaoClick() { limpaCampo("Descisao", false); }
void AbaMovimentacao::btnLimpaIndiceClick() { limpaCampo("moeda_correcao", false); }

} // namespace lavrix::folders
