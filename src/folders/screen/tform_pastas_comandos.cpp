// The folder screen's commands: the record buttons and the state table that
// enables them, the follow-ups a folder starts (GED, deadline, time sheet,
// expense, copy, Word documents, co-litigants, workflow), the lists read
// again, and the co-litigant columns the screens opened over this one write.
#include "folders/screen/tform_pastas.h"
#include "folders/screen/painelbotoespasta.h"
#include "folders/screen/painelinformacoespasta.h"

#include "folders/data/telapastasdados.h"
#include "folders/screen/ajusteclientes.h"
#include "folders/rules/telapastas_regras.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/listatarefas.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/parties/abarelacoes.h"
#include "folders/parties/paineloutraparte.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/comandosrelatoriopastas.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/screen/lancamentospasta.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/tabs/abaanotacao.h"
#include "folders/tabs/abacomplemento.h"
#include "folders/tabs/abacontato.h"
#include "folders/tabs/abacontrole.h"
#include "folders/tabs/abapareceres.h"
#include "folders/tabs/abaprodutos.h"
#include "folders/tabs/abatrabalhista.h"
#include "folders/lawsuits/abaadvogados.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/abaprocessopasta.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovdisplay.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/abaprazos.h"
#include "folders/movements/lancamentospainel.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "folders/tabs/abaopcoes.h"
#include "folders/tabs/abapastasfisicas.h"
#include "folders/tabs/valorescomplemento.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/copiapasta.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"
#include "ui_common/telareldocword.h"
#include "ui_common/telalitis.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

namespace lavrix::folders {

namespace {

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

} // namespace

// ------------------------------------------------------------------------ record buttons

void TForm_Pastas::aoMudarEstado()
{
    LimpaValorCorrigido();
    const DataSetState estado = m_pastas->state();
    const bool temPasta = !pastaAtual().isEmpty() && estado == DataSetState::Browse;
    const BotoesPasta b = botoesPasta(estado, temPasta);
    habilita(botoes->BtOk, b.ok);
    habilita(botoes->btnGravar, b.gravar);
    habilita(botoes->bbtCancelar, b.cancelar);
    habilita(botoes->BtInsere, b.inserir && m_cfg.permiteAlteracao);
    habilita(botoes->btnApagar, b.apagar && m_cfg.permiteAlteracao);
    habilita(informacoes->btnNumeraReferencia, b.numerarReferencia);
    habilita(m_arvore, b.arvore);
    // Follow-ups need a stored folder shown in browse; the copy and the
    // co-litigants are off while a new folder is typed.
    for (QPushButton* l :
         {botoes->btnGedPasta, botoes->btnNovoPrazo, botoes->btnNovaFicha, botoes->btnNovoDebite, botoes->btnProvidencia, botoes->btnAssociarGed, botoes->btnCopiarPasta,
          botoes->btnImpressaoWord, botoes->btnWorkFlow})
        habilita(l, temPasta);
    mostra(botoes->btnNaoCliente, estado != DataSetState::Insert);
    habilita(botoes->btnNaoCliente, temPasta);
    // The folder key is free only on insert (never for a visitor).
    const bool chave = b.chaveLivre && !m_cfg.visitante;
    habilita(informacoes->btnNumerar, chave);
    habilita(informacoes->btnCliente, chave);
    informacoes->edtCliente->setReadOnly(!chave || !m_cfg.clienteUsuario.isEmpty());
    informacoes->edtCodigo->setReadOnly(!chave);
    informacoes->edtNumero->setReadOnly(!chave);
    informacoes->edtCodigoComp->setReadOnly(true);
    // Tabs that need a stored folder.
    const bool insere = estado == DataSetState::Insert;
    const bool edita = estado == DataSetState::Edit;
    if (estado != DataSetState::Inactive) {
        for (int i = 0; i < pgcPasta->count(); ++i)
            if (LegendaAba(pgcPasta, i) == QLatin1String("Advogados")) pgcPasta->setTabVisible(i, !insere);
        const auto visivelPorEstado = [&](const char* aba, bool em) {
            for (int i = 0; i < pgcPastas->count(); ++i) {
                if (LegendaAba(pgcPastas, i) != s(aba)) continue;
                // Hidden by a setting (or a rule) at creation: the state does not show it.
                if (pgcPastas->widget(i)->property("ocultaConfig").toBool()) return;
                if (!em && ui_common::tagDe(pgcPastas->widget(i)) == ui_common::TagAbaOculta) return;
                pgcPastas->setTabVisible(i, em);
            }
        };
        for (const char* aba : {"Objetos", "Pareceres"}) {
            QWidget* p = m_paginas.value(s(aba));
            if (p && !p->property("ocultaConfig").isValid())
                p->setProperty("ocultaConfig", !pgcPastas->isTabVisible(pgcPastas->indexOf(p)));
        }
        for (const char* aba : {"Prazos", "Controle"}) {
            QWidget* p = m_paginas.value(s(aba));
            if (p && !p->property("ocultaConfig").isValid())
                p->setProperty("ocultaConfig", !pgcPastas->isTabVisible(pgcPastas->indexOf(p)));
        }
        visivelPorEstado("Objetos", !insere && !edita);
        visivelPorEstado("Pareceres", !insere && !edita);
        visivelPorEstado("Prazos", !insere);
        visivelPorEstado("Controle", !insere);
    }
    mostraQuantidade(m_pastas->isActive() ? m_pastas->recordCount() : 0);
    // The other-party controls follow the state and the folder's sector.
    AjustaOutraParteSetor();
    // The unit-sector rule: the sector is chosen only within a unit.
    if (m_cfg.vinculoUnidadeSetor) {
        const bool semUnidade = texto(m_pastas->isActive() && m_pastas->recordCount() > 0
                                          ? m_pastas->value(s("Unidade"))
                                          : QVariant())
                                    .trimmed()
                                    .isEmpty();
        informacoes->edtSetor->setReadOnly(semUnidade);
        habilita(informacoes->btnSetor, !semUnidade);
    }
    if (m_pastas->isEditing()) m_setorAnterior = texto(m_pastas->value(s("Setor")));
}

void TForm_Pastas::btnGravarClick()
{
    if (!m_pastas->isEditing()) return;
    const bool inseria = m_pastas->state() == DataSetState::Insert;
    const bool gravou = inseria && m_numeradaPeloBotao ? m_pastas->GravarNumerada() : m_pastas->Gravar();
    if (!gravou) return;
    m_numeradaPeloBotao = false;
    if (inseria) PastaReposicionar = pastaAtual();
    TrocaCorLabel(corAbasPasta(), false);
}

void TForm_Pastas::btnOkClick()
{
    if (m_pastas->isEditing()) {
        if (ui_common::acessoPermitido(core::access::PastaIncluir, false)) {
            const bool gravou = m_pastas->state() == DataSetState::Insert && m_numeradaPeloBotao
                                    ? m_pastas->GravarNumerada()
                                    : m_pastas->Gravar();
            if (!gravou) return;
        } else {
            m_pastas->cancel();
        }
    }
    try {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    } catch (const std::exception&) {
        // an error while closing is ignored
    }
}

void TForm_Pastas::btnCancelarClick()
{
    if (!m_pastas->isEditing()) return;
    if (core::RegistroAlterado(*m_pastas) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    m_pastas->estado.pastaNova = false;
    m_numeradaPeloBotao = false;
    const bool inseria = m_pastas->state() == DataSetState::Insert;
    m_pastas->cancel();
    if (!inseria && m_pastas->recordCount() > 0) m_pastas->refresh();
}

void TForm_Pastas::btnInsereClick()
{
    mostraAbaPasta(false);
    if (!ui_common::acessoPermitido(core::access::PastaIncluir, true)) return;
    if (!m_pastas->isActive()) m_pastas->abre(QString(), {});
    m_semNumero = texto(m_pastas->isEmpty() ? QVariant() : m_pastas->value(s("Codigo_Comp"))).isEmpty();
    m_numeradaPeloBotao = false;
    m_pastas->estado.pastaNova = true;
    // The next client reference is taken only once the insert started.
    m_pastas->append();
    if (!m_cfg.clienteUsuario.isEmpty()) m_pastas->setValue(s("Cliente"), m_cfg.clienteUsuario);
    if (m_cfg.identClienteSequencial) {
        m_pastas->setValue(s("RefCliente"), QVariant());
        db::Database db = m_pastas->database();
        m_pastas->setValue(s("RefCliente"), QString::number(core::NumeraIdentCliente(db)));
    }
    TrocaCorLabel(Qt::black, false);
    if (!m_cfg.clienteUsuario.isEmpty())
        informacoes->edtCodigo->setFocus();
    else
        informacoes->edtCliente->setFocus();
}

void TForm_Pastas::btnApagarClick()
{
    if (m_pastas->Apagar()) TrocaCorLabel(corAbasPasta(), false);
}

void TForm_Pastas::btnNumerarClick()
{
    if (m_pastas->state() != DataSetState::Insert) return;
    if (Numerar(*m_pastas)) m_numeradaPeloBotao = true;
}

void TForm_Pastas::numeraPasta()
{
    mostraAbaPasta(false);
    btnNumerarClick();
}

void TForm_Pastas::btnImprimirClick()
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty() || m_pastas->isEditing()) return;
    if (!ui_common::acessoPermitido(core::access::PastaImprimir, true)) return;
    ui_common::TelaRelProc* relatorio = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TRel_Proc"), this, relatorio)) {
        relatorio->imprimePasta(pasta);
        ui_common::showModal(w);
    }
}

void TForm_Pastas::btnSegurancaClick()
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty()) return;
    if (!ui_common::acessoPermitido(core::access::SegurancaRegistroPasta, true)) return;
    ui_common::AbreSeguranca(s("Rirod_Pastas"), s("Codigo_Comp"), pasta, s("Rirod_Pastas"),
                             texto(m_pastas->value(s("Descricao"))), this);
}
// ------------------------------------------------------------------------ follow-ups

bool TForm_Pastas::pastaParaLancamento() const
{
    return m_pastas->isActive() && m_pastas->recordCount() > 0 && !pastaAtual().isEmpty();
}

void TForm_Pastas::btnGedPastaClick()
{
    if (!pastaParaLancamento()) return;
    if (!ui_common::AbreGED(s("Pastas"), pastaAtual())) return;
    // The caption counts the folder's documents again when the window is hidden.
    if (QWidget* ged = ui_common::janelaGed()) {
        ged->removeEventFilter(this);
        ged->installEventFilter(this);
    }
    atualizaLegendaGed();
}

void TForm_Pastas::atualizaLegendaGed()
{
    botoes->btnGedPasta->setText(s("GED Pasta ") + core::QtdDocsGEDTexto(0, pastaAtual(), s("Pastas")));
}

bool TForm_Pastas::mostraConfidencial() const
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty() || !m_cfg.pastaConfidencial) return false;
    if (core::VerificaAcesso(QString::fromLatin1(core::access::PastaConfidencial), false)) return true;
    const QString advogado = core::session().lawyerCode;
    if (advogado.isEmpty()) return false;
    if (texto(m_pastas->value(s("Advogado"))) == advogado || texto(m_pastas->value(s("AdvogadoSocio"))) == advogado)
        return true;
    db::Database db = m_pastas->database();
    return AdvogadoNaPasta(db, pasta, advogado);
}

void TForm_Pastas::btnNovoPrazoClick()
{
    if (!pastaParaLancamento()) return;
    NovoPrazoPasta(pastaAtual(), s("0"), texto(m_pastas->value(s("Advogado"))));
}

DadosLancamento TForm_Pastas::dadosLancamento() const
{
    DadosLancamento d = DadosLancamento::daPasta(*m_pastas);
    // The movement the folder screen shows gives the task (and Pirk's date and lawyer).
    if (const int mov = movimentacaoAtual(); mov > 0) {
        db::Database db = m_pastas->database();
        d.leMovimento(db, mov);
    }
    return d;
}

void TForm_Pastas::btnNovaFichaClick()
{
    if (pastaParaLancamento()) LancaFichaPasta(dadosLancamento(), this);
}

void TForm_Pastas::btnNovoDebiteClick()
{
    if (pastaParaLancamento()) LancaDebitePasta(dadosLancamento(), this);
}

void TForm_Pastas::btnCopiarPastaClick()
{
    if (!pastaParaLancamento()) return;
    const QString cliente = texto(m_pastas->value(s("Cliente"))).trimmed();
    if (cliente.isEmpty()) return;
    ui_common::TelaCopiaPasta* copia = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TCopiaPasta"), this, copia);
    if (!w) return;
    ui_common::DadosCopiaPasta d;
    d.cliente = cliente;
    d.codigoComp = pastaAtual();
    d.idPasta = m_pastas->value(s("id_pasta")).toInt();
    d.setor = texto(m_pastas->value(s("Setor")));
    d.nomeCliente = informacoes->lblClienteNome->text();
    d.tipoP = texto(m_pastas->value(s("TipoP")));
    d.tribunal = texto(m_pastas->value(s("Tribunal")));
    d.uf = texto(m_pastas->value(s("UF")));
    d.abreContasCliente = [this] { AbreContasCliente(); };
    copia->Inicia(d);
    ui_common::showModal(w);
    PesquisaPastas();
}

void TForm_Pastas::btnImpressaoWordClick()
{
    if (!pastaParaLancamento()) return;
    const QString parte = texto(m_pastas->value(s("OutraParte_Tab"))).trimmed();
    if (parte.isEmpty()) {
        ui::information(s("Código da outra parte deve ser preenchido."));
        return;
    }
    ui_common::TelaRelDocWord* documentos = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TFrmRelDocWord"), this, documentos)) {
        documentos->abreParte(parte);
        ui_common::showModal(w);
    }
}

void TForm_Pastas::btnNaoClienteClick() { AbreLitis(s("TForm_Litis_NaoCliente")); }

void TForm_Pastas::AbreLitis(const QString& tela)
{
    if (!m_pastas->isActive()) return;
    if (m_pastas->state() == DataSetState::Insert) {
        ui::warning(s("Favor salvar a pasta antes de inserir o registro!"));
        return;
    }
    if (m_pastas->recordCount() == 0) return;
    const QString cliente = texto(m_pastas->value(s("Cliente"))).trimmed();
    const QString pasta = texto(m_pastas->value(s("Codigo_Comp"))).trimmed();
    if (cliente.isEmpty() || pasta.isEmpty()) return;
    if (m_pastas->state() == DataSetState::Edit) {
        if (!ui::confirm(s("A pasta está em modo de edição, é necessário salvar antes de inserir um Litis.\r"
                           "Deseja salvar a pasta?"),
                         s("Pasta"), ui::PromptKind::Warning))
            return;
        btnGravarClick();
        if (m_pastas->isEditing()) return;
    }
    ui_common::TelaLitis* litis = nullptr;
    if (QWidget* w = ui_common::createScreenWith(tela, this, litis)) {
        litis->prepara(cliente, pasta);
        ui_common::showModal(w);
    }
    if (!core::datamGer().LeParametroLogico(s("AtualizaLitisPasta"))) return;
    // The co-litigant screens store litisconsorcio: read the folder again.
    try {
        m_pastas->refresh();
    } catch (const std::exception&) {
        // a failed re-read leaves the rows as they were
    }
    m_pastas->locate(s("Codigo_Comp"), pasta, db::RecordSet::CaseInsensitive);
}

void TForm_Pastas::btnWorkFlowClick()
{
    if (!pastaParaLancamento()) return;
    core::requireService<core::WorkflowPastas>();
    if (!ExisteAcaoWorkflow()) {
        ui::information(s("Não existe workflow associado a este Cliente/Tipo/Fase/Rito."));
        return;
    }
    if (texto(m_pastas->value(s("Status"))) == QLatin1String("Inativa") &&
        !ui::confirm(s("A Pasta está inativa, tem certeza que deseja usar o workflow?")))
        return;
    const int mov = movimentacaoAtual();
    if (!abreWorkflow(mov > 0 ? QVariant(mov) : QVariant(), false))
        ui::information(s("Não existe workflow associado a este Cliente/Tipo/Fase/Rito."));
}

bool TForm_Pastas::abreWorkflow(const QVariant& movimento, bool aposMovimentacao)
{
    core::WorkflowPastas& runner = core::requireService<core::WorkflowPastas>();
    core::EntradaWorkflowPasta e;
    e.pasta = pastaAtual();
    e.statusAtual = m_pastas->value(s("PA_Workflowstatus")).toInt();
    e.subStatus = texto(m_pastas->value(s("PA_WSub_Descricao")));
    e.setor = texto(m_pastas->value(s("Setor")));
    e.unidade = texto(m_pastas->value(s("Unidade")));
    e.cliente = texto(m_pastas->value(s("Cliente")));
    e.tipoP = texto(m_pastas->value(s("TipoP")));
    e.rito = texto(m_pastas->value(s("Rito")));
    e.identMovimento = movimento;
    e.marcadorPendente = &m_workflowPendente;
    e.preselecionado = m_acoesWorkflow.size() == 1 ? m_acoesWorkflow.first().id : 0;
    e.aplica = [this](int pwId) { return AplicaAcaoWorkflow(pwId); };
    // Pending while the runner shows after a movement; cleared on every way out.
    m_workflowPendente = aposMovimentacao ? 10 : 0;
    struct Zera {
        int& marcador;
        ~Zera() { marcador = 0; }
    } zera{m_workflowPendente};
    return runner.AbreWorkflow(this, e);
}

bool TForm_Pastas::ExisteAcaoWorkflow()
{
    m_acoesWorkflow.clear();
    if (!pastaParaLancamento()) return false;
    DadosWorkflowPasta d;
    d.status = m_pastas->value(s("PA_Workflowstatus")).toInt();
    d.subStatus = texto(m_pastas->value(s("PA_WSub_Descricao")));
    d.setor = texto(m_pastas->value(s("Setor")));
    d.cliente = texto(m_pastas->value(s("Cliente")));
    d.rito = texto(m_pastas->value(s("Rito")));
    d.tipoP = texto(m_pastas->value(s("TipoP")));
    d.unidade = texto(m_pastas->value(s("Unidade")));
    db::Database db = core::database();
    m_acoesWorkflow = AcoesWorkflowPasta(db, d, {core::session().userCode, core::session().lawyerCode});
    return !m_acoesWorkflow.isEmpty();
}

bool TForm_Pastas::AplicaAcaoWorkflow(int pwId)
{
    if (pwId <= 0) {
        ui::information(s("A ação deve ser selecionada."));
        return false;
    }
    const QString pasta = pastaAtual();
    if (pasta.isEmpty()) return false;
    db::Database db = core::database();
    if (!AcaoWorkflowExiste(db, pwId)) return false;
    if (!ui_common::VerificaCamposObrigatorios(this, m_pastas.get(), s("Pastas"))) return false;
    core::AcaoWorkflowPastas& acao = core::requireService<core::AcaoWorkflowPastas>();
    try {
        // All or nothing: a failed action leaves the folder and its workflow as they were.
        db::Transaction t(db);
        if (!acao.Executa(db, pwId, pasta, *m_relogio)) return false;
        t.commit();
    } catch (const db::DbError& e) {
        if (core::TrataErroRede(this, e)) return false;
        ui::error(s("Erro ao aplicar a ação. Operação Abortada."));
        return false;
    }
    // The action moved the folder's status and the fields it changes.
    try {
        m_pastas->refresh();
    } catch (const std::exception&) {
        // a failed re-read leaves the rows as they were
    }
    m_pastas->locate(s("Codigo_Comp"), pasta, db::RecordSet::CaseInsensitive);
    mostraQuantidade(m_pastas->isActive() ? m_pastas->recordCount() : 0);
    return true;
}

void TForm_Pastas::etapaWorkflowMovimentacao(int movimentacao)
{
    if (!core::service<core::WorkflowPastas>() || !pastaParaLancamento() || !ExisteAcaoWorkflow()) return;
    abreWorkflow(movimentacao > 0 ? QVariant(movimentacao) : QVariant(), true);
}

void TForm_Pastas::btnAtualizaClick()
{
    // The lists of the screen are read again, then the record and what hangs on it.
    if (!VerificaPastaEmEdicao()) return;
    {
        db::Database db = core::database();
        core::datamGer().parametros().atualizar(db);
    }
    leConfiguracao();
    m_listas->abre(true);
    // The data module's division types and opinion branches are read again too.
    for (const char* n : {"qryTipoVara", "qryParecerRamo"}) {
        db::RecordSet* rs = core::datamGer().lookup(s(n));
        if (!rs || !rs->isActive()) continue;
        rs->close();
        rs->open();
    }
    const QString pasta = pastaAtual();
    if (m_pastas->isActive()) {
        m_pastas->refresh();
        if (!pasta.isEmpty()) m_pastas->locate(s("Codigo_Comp"), pasta);
    }
    if (m_pastas->isActive() && m_pastas->recordCount() > 0) PRefreshPasta(true, true);
    AbreContasCliente();
}

bool TForm_Pastas::gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio)
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty()) return false;
    if (!core::PodeMovimentarPasta(pasta, true)) return false;
    db::Database db = m_pastas->database();
    db::Transaction t(db);
    GravaLitisconsorcioDaPasta(db, pasta, litis, litisconsorcio);
    core::GravaSeg(s("TPastas"), s("Gravar"), pasta, s("Litisconsórcio"), texto(m_pastas->value(s("Cliente"))));
    t.commit();
    if (!m_pastas->isEditing()) {
        m_pastas->refresh();
        m_pastas->locate(s("Codigo_Comp"), pasta);
    }
    return true;
}

// core::RegistroPasta: the co-litigant screens opened over this one.
QVariant TForm_Pastas::campo(const QString& nome) const
{
    if (!m_pastas->isActive() || m_pastas->recordCount() == 0 || !m_pastas->findField(nome)) return {};
    return m_pastas->value(nome);
}

bool TForm_Pastas::emEdicao() const { return m_pastas->isEditing(); }

void TForm_Pastas::edita()
{
    if (m_pastas->isEditing()) return;
    m_pastas->edit();
    m_editadaPeloRegistro = true;
}

void TForm_Pastas::defineCampo(const QString& nome, const QVariant& valor) { m_pastas->setValue(nome, valor); }

bool TForm_Pastas::grava(bool comVerificacao)
{
    if (comVerificacao) {
        m_editadaPeloRegistro = false;
        return m_pastas->Gravar();
    }
    // Only the co-litigant columns are written; an edit begun for them alone
    // ends with them.
    const bool gravou = gravaLitisconsorcio(m_pastas->value(s("Litis")), m_pastas->value(s("litisconsorcio")));
    if (gravou && m_editadaPeloRegistro && m_pastas->isEditing()) {
        const QString pasta = pastaAtual();
        m_pastas->cancel();
        m_pastas->refresh();
        m_pastas->locate(s("Codigo_Comp"), pasta);
    }
    if (gravou) m_editadaPeloRegistro = false;
    return gravou;
}
} // namespace lavrix::folders
