#include "integrations/screens/tfrm_configurapirel.h"

#include "core/session.h"
#include "integrations/rules/configuracaopirel.h"
#include "integrations/screens/painelconfigpirel.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString tp(const char* t) { return QString::fromUtf8(t); }

const QString& tituloObrigatorios()
{
    static const QString t = tp("Campos obrigatórios...");
    return t;
}

const QString& linhaSuporte()
{
    static const QString t = tp("Favor entrar em contato com suporte Tessar");
    return t;
}

QTableWidget* listaPirel(QWidget* dono, const char* nome, const QStringList& colunas)
{
    auto* t = new QTableWidget(0, int(colunas.size()), dono);
    t->setObjectName(tp(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setDefaultSectionSize(170);
    t->verticalHeader()->hide();
    return t;
}

void adicionaLinhaPirel(QTableWidget* t, const QStringList& valores)
{
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < valores.size(); ++c) t->setItem(r, c, new QTableWidgetItem(valores[c]));
}

QString celulaPirel(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

QPushButton* botaoTela(QWidget* dono, const char* nome, const char* texto)
{
    auto* b = new QPushButton(tp(texto), dono);
    b->setObjectName(tp(nome));
    b->setAutoDefault(false);
    if (b->text() == QLatin1String("...")) b->setFixedWidth(30);
    return b;
}

QLineEdit* editTela(QWidget* dono, const char* nome, int max)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(tp(nome));
    e->setMaxLength(max);
    return e;
}

QComboBox* comboTela(QWidget* dono, const char* nome, bool editavel, const QStringList& itens)
{
    auto* c = new QComboBox(dono);
    c->setObjectName(tp(nome));
    c->setEditable(editavel);
    c->addItems(itens);
    return c;
}

} // namespace

Tfrm_ConfiguraPirel::Tfrm_ConfiguraPirel(QWidget* parent) : QDialog(parent)
{
    setObjectName(tp("Tfrm_ConfiguraPirel"));
    setWindowTitle(tp("Configuração Pirel"));
    auto* v = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(tp("pgcConfiguracao"));
    m_config = new PainelConfigPirel(m_abas);
    m_abas->addTab(m_config, tp("Configuração"));
    ts_ConfiguracaoMovimentacao = montaMovimentacao();
    m_abas->addTab(ts_ConfiguracaoMovimentacao, tp("Configuração movimentação"));
    ts_ConfigMovAdicional = montaAdicional();
    m_abas->addTab(ts_ConfigMovAdicional, tp("Configuração adicional da movimentação"));
    tb_ConfiguraWorkFlowPirel = montaWorkflow();
    m_abas->addTab(tb_ConfiguraWorkFlowPirel, tp("Configuração workflow "));
    v->addWidget(m_abas, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    QPushButton* btnSalvar = botaoTela(this, "btnSalvar", "Salvar");
    baixo->addWidget(btnSalvar);
    v->addLayout(baixo);
    resize(900, 560);
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    // Every mode opens the lists and the row.
    m_config->carrega(core::database());
}

QWidget* Tfrm_ConfiguraPirel::montaMovimentacao()
{
    auto* w = new QWidget;
    w->setObjectName(tp("ts_ConfiguracaoMovimentacao"));
    auto* g = new QGridLayout(w);
    edtCodPirel = editTela(w, "edtCodPirel", 20);
    edtDescricao = editTela(w, "edtDescricao", 50);
    edtCodMov = editTela(w, "edtCodMov", 20);
    cbxMediacaoErro = comboTela(w, "cbxMediacaoErro", false, ListaMediacaoErroPirel());
    cbxMediacaoErro->setCurrentIndex(-1);
    g->addWidget(new QLabel(tp("Cód. Pirel"), w), 0, 0);
    g->addWidget(edtCodPirel, 1, 0);
    g->addWidget(new QLabel(tp("Descrição"), w), 0, 1);
    g->addWidget(edtDescricao, 1, 1);
    g->addWidget(new QLabel(tp("Cód. mov."), w), 0, 2);
    auto* mov = new QHBoxLayout;
    mov->addWidget(edtCodMov);
    QPushButton* btnCodMov = botaoTela(w, "btnPesquisaCodMov", "...");
    mov->addWidget(btnCodMov);
    g->addLayout(mov, 1, 2);
    g->addWidget(new QLabel(tp("Cód. mediação erro"), w), 0, 3);
    g->addWidget(cbxMediacaoErro, 1, 3);
    QPushButton* ins = botaoTela(w, "btnInserirMovimentacao", "Inserir");
    QPushButton* exc = botaoTela(w, "btnExcluirMovimentacao", "Excluir");
    g->addWidget(ins, 1, 4);
    g->addWidget(exc, 1, 5);
    lstConfiguracaoMovimentacao = listaPirel(w, "lstConfiguracaoMovimentacao",
                                             {tp("Cód. Pirel"), tp("Descrição"), tp("Cód. movimentação"),
                                              tp("Descrição movimentação"), tp("Cód. mediação erro")});
    g->addWidget(lstConfiguracaoMovimentacao, 2, 0, 1, 6);
    ui::conecta(ins, &QPushButton::clicked, this, [this] { insereMovimento(); });
    ui::conecta(exc, &QPushButton::clicked, this, [this] { excluiLinha(lstConfiguracaoMovimentacao); });
    ui::conecta(btnCodMov, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = tp("IniciaTipoMov");
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) edtCodMov->setText(*r);
    });
    return w;
}

QWidget* Tfrm_ConfiguraPirel::montaAdicional()
{
    auto* w = new QWidget;
    w->setObjectName(tp("ts_ConfigMovAdicional"));
    auto* g = new QGridLayout(w);
    cbxCodPirelConfigAdicional = comboTela(w, "cbxCodPirelConfigAdicional", true, {});
    cbxCodPirelConfigAdicional->lineEdit()->setMaxLength(20);
    const QStringList simNao{QString(), tp("Sim"), tp("Não")};
    cb_EnviaHistoricoAlteracao = comboTela(w, "cb_EnviaHistoricoAlteracao", true, simNao);
    cb_EnviaArquivoGED = comboTela(w, "cb_EnviaArquivoGED", true, simNao);
    g->addWidget(new QLabel(tp("Cód. Pirel"), w), 0, 0);
    g->addWidget(cbxCodPirelConfigAdicional, 1, 0);
    g->addWidget(new QLabel(tp("Enviar histórico de alteração?"), w), 0, 1);
    g->addWidget(cb_EnviaHistoricoAlteracao, 1, 1);
    g->addWidget(new QLabel(tp("Enviar arquivo GED?"), w), 0, 2);
    g->addWidget(cb_EnviaArquivoGED, 1, 2);
    QPushButton* ins = botaoTela(w, "btnInserirAdicional", "Inserir");
    QPushButton* exc = botaoTela(w, "btnExcluirAdicional", "Excluir");
    g->addWidget(ins, 1, 3);
    g->addWidget(exc, 1, 4);
    ls_Configuracao_Adicional = listaPirel(w, "ls_Configuracao_Adicional",
                                           {tp("Cód. Pirel"), tp("Enviar histórico de alteração?"), tp("Enviar arquivo GED?")});
    g->addWidget(ls_Configuracao_Adicional, 2, 0, 1, 5);
    ui::conecta(ins, &QPushButton::clicked, this, [this] { insereAdicional(); });
    ui::conecta(exc, &QPushButton::clicked, this, [this] { excluiLinha(ls_Configuracao_Adicional); });
    return w;
}

QWidget* Tfrm_ConfiguraPirel::montaWorkflow()
{
    auto* w = new QWidget;
    w->setObjectName(tp("tb_ConfiguraWorkFlowPirel"));
    auto* g = new QGridLayout(w);
    cb_CodPirelWorkflow = comboTela(w, "cb_CodPirelWorkflow", true, ListaStatusPirel());
    edtDescricaoWorkFlow = editTela(w, "edtDescricaoWorkFlow", 50);
    edt_statusworkflow = editTela(w, "edt_statusworkflow", 10);
    edt_substatusworkflow = editTela(w, "edt_substatusworkflow", 150);
    g->addWidget(new QLabel(tp("Cód. Pirel Workflow (Lawsuit Status)"), w), 0, 0);
    g->addWidget(cb_CodPirelWorkflow, 1, 0);
    g->addWidget(new QLabel(tp("Descrição"), w), 0, 1);
    g->addWidget(edtDescricaoWorkFlow, 1, 1);
    g->addWidget(new QLabel(tp("Status do workflow"), w), 0, 2);
    auto* st = new QHBoxLayout;
    st->addWidget(edt_statusworkflow);
    QPushButton* btnStatus = botaoTela(w, "btnPesquisaStatusWorkflow", "...");
    st->addWidget(btnStatus);
    g->addLayout(st, 1, 2);
    g->addWidget(new QLabel(tp("Sub status do workflow"), w), 0, 3);
    auto* sub = new QHBoxLayout;
    sub->addWidget(edt_substatusworkflow);
    QPushButton* btnSub = botaoTela(w, "btnPesquisaSubStatusWorkflow", "...");
    sub->addWidget(btnSub);
    g->addLayout(sub, 1, 3);
    QPushButton* ins = botaoTela(w, "btnInserirWorkflow", "Inserir");
    QPushButton* exc = botaoTela(w, "btnExcluirWorkflow", "Excluir");
    g->addWidget(ins, 1, 4);
    g->addWidget(exc, 1, 5);
    ls_configuracaoworkflow = listaPirel(w, "ls_configuracaoworkflow",
                                         {tp("Cód. Pirel Workflow (Lawsuit Status)"), tp("Descrição"),
                                          tp("Status workflow"), tp("Descrição do Status"), tp("Substatus workflow")});
    g->addWidget(ls_configuracaoworkflow, 2, 0, 1, 6);
    ui::conecta(ins, &QPushButton::clicked, this, [this] { insereWorkflow(); });
    ui::conecta(exc, &QPushButton::clicked, this, [this] { excluiLinha(ls_configuracaoworkflow); });
    ui::conecta(btnStatus, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = tp("IniciaStatusWorkflow");
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) edt_statusworkflow->setText(*r);
    });
    ui::conecta(btnSub, &QPushButton::clicked, this, [this] {
        ui_common::PedidoSeletor p;
        p.operacao = tp("IniciaSubStatusWorkflow");
        if (const std::optional<QString> r = ui_common::escolheCodigos(p)) edt_substatusworkflow->setText(*r);
    });
    return w;
}

void Tfrm_ConfiguraPirel::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::DesabilitaMinimizar(this);
}

void Tfrm_ConfiguraPirel::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tfrm_ConfiguraPirel::ExibeAbas(const QString& modo)
{
    QString m = modo.trimmed();
    m.remove(QLatin1Char('"'));
    const int iConf = m_abas->indexOf(m_config), iMov = m_abas->indexOf(ts_ConfiguracaoMovimentacao),
              iAd = m_abas->indexOf(ts_ConfigMovAdicional), iWf = m_abas->indexOf(tb_ConfiguraWorkFlowPirel);
    auto mostra = [&](bool conf, bool mov, bool wf) {
        m_abas->setTabVisible(iConf, conf);
        m_abas->setTabVisible(iMov, mov);
        m_abas->setTabVisible(iAd, mov);
        m_abas->setTabVisible(iWf, wf);
    };
    if (m == QLatin1String("1")) {
        mostra(true, false, false);
        m_abas->setCurrentIndex(iConf);
    } else if (m == QLatin1String("2")) {
        mostra(false, true, false);
        m_abas->setCurrentIndex(iMov);
        CarregaMovimentacao();
        CarregaConfigAdicional();
    } else if (m == QLatin1String("3")) {
        mostra(false, false, true);
        m_abas->setCurrentIndex(iWf);
        CarregaWorkflow();
    }
}

void Tfrm_ConfiguraPirel::CarregaMovimentacao()
{
    lstConfiguracaoMovimentacao->setRowCount(0);
    cbxCodPirelConfigAdicional->clear();
    for (const MovimentoPirel& m : LeMovimentosPirel(core::database())) {
        adicionaLinhaPirel(lstConfiguracaoMovimentacao, {m.codPirel, m.descricao, m.codMov, m.descricaoMov, m.mediacaoErro});
        cbxCodPirelConfigAdicional->addItem(m.codPirel);
    }
    cbxCodPirelConfigAdicional->setCurrentIndex(-1);
}

void Tfrm_ConfiguraPirel::CarregaConfigAdicional()
{
    ls_Configuracao_Adicional->setRowCount(0);
    for (const AdicionalPirel& a : LeAdicionaisPirel(core::database()))
        adicionaLinhaPirel(ls_Configuracao_Adicional,
                           {a.codPirel, a.enviaHistorico ? tp("Sim") : tp("Não"), a.enviaGed ? tp("Sim") : tp("Não")});
}

void Tfrm_ConfiguraPirel::CarregaWorkflow()
{
    ls_configuracaoworkflow->setRowCount(0);
    for (const WorkflowPirel& w : LeWorkflowsPirel(core::database()))
        adicionaLinhaPirel(ls_configuracaoworkflow, {EntradaStatusPirel(w.codigoPirel), w.descricao,
                                                     QString::number(w.status), w.descricaoStatus, w.subStatus});
}

void Tfrm_ConfiguraPirel::insereMovimento()
{
    const QString faltas = FaltasMovimentoPirel(edtCodPirel->text(), edtDescricao->text(), edtCodMov->text(),
                                                cbxMediacaoErro->currentIndex() >= 0);
    if (!faltas.isEmpty()) {
        ui::error(tp("Campos obrigatórios não preenchidos: \n") + faltas, tituloObrigatorios());
        return;
    }
    adicionaLinhaPirel(lstConfiguracaoMovimentacao,
                       {edtCodPirel->text(), edtDescricao->text(), edtCodMov->text(),
                        descricaoCodMovPirel(core::database(), edtCodMov->text()), cbxMediacaoErro->currentText().left(2)});
    edtCodPirel->clear();
    edtDescricao->clear();
    edtCodMov->clear();
    cbxMediacaoErro->setCurrentIndex(-1);
}

void Tfrm_ConfiguraPirel::insereAdicional()
{
    const QString faltas = FaltasAdicionalPirel(cbxCodPirelConfigAdicional->currentText(),
                                                cb_EnviaHistoricoAlteracao->currentText(), cb_EnviaArquivoGED->currentText());
    if (!faltas.isEmpty()) {
        ui::error(tp("Os campos: \n") + faltas, tituloObrigatorios());
        return;
    }
    adicionaLinhaPirel(ls_Configuracao_Adicional, {cbxCodPirelConfigAdicional->currentText(),
                                                   cb_EnviaHistoricoAlteracao->currentText(), cb_EnviaArquivoGED->currentText()});
    cbxCodPirelConfigAdicional->setCurrentIndex(-1);
    cbxCodPirelConfigAdicional->setEditText(QString());
    cb_EnviaHistoricoAlteracao->setCurrentIndex(0);
    cb_EnviaArquivoGED->setCurrentIndex(0);
}

void Tfrm_ConfiguraPirel::insereWorkflow()
{
    const QString faltas = FaltasWorkflowPirel(cb_CodPirelWorkflow->currentText(), edtDescricaoWorkFlow->text(),
                                               edt_statusworkflow->text());
    if (!faltas.isEmpty()) {
        ui::error(tp("Campos obrigatórios não preenchidos: \n") + faltas, tituloObrigatorios());
        return;
    }
    const QString entrada = cb_CodPirelWorkflow->currentText(), descricao = edtDescricaoWorkFlow->text(),
                  statusTexto = edt_statusworkflow->text().trimmed(), sub = edt_substatusworkflow->text();
    // The four inputs are cleared whether or not a row is added.
    cb_CodPirelWorkflow->setCurrentIndex(0);
    cb_CodPirelWorkflow->setEditText(QString());
    edtDescricaoWorkFlow->clear();
    edt_statusworkflow->clear();
    edt_substatusworkflow->clear();
    bool ok = false;
    const int status = statusTexto.toInt(&ok);
    if (!ok) throw db::DataSetError(tp("'%1' não é um valor inteiro válido").arg(statusTexto));
    adicionaLinhaPirel(ls_configuracaoworkflow, {entrada, descricao, QString::number(status),
                                                 descricaoStatusWorkflowPirel(core::database(), status), sub});
}

void Tfrm_ConfiguraPirel::excluiLinha(QTableWidget* t)
{
    const int r = t->currentRow();
    if (r < 0 || t->selectedItems().isEmpty()) return;
    if (ui::confirm(tp("Deseja realmente excluir o registro selecionado ?"), tp("** ATENÇÃO **"), ui::PromptKind::Warning,
                    ui::Answer::No))
        t->removeRow(r);
}

QList<MovimentoPirel> Tfrm_ConfiguraPirel::movimentos() const
{
    QList<MovimentoPirel> l;
    const QTableWidget* t = lstConfiguracaoMovimentacao;
    for (int r = 0; r < t->rowCount(); ++r)
        l.append({celulaPirel(t, r, 0), celulaPirel(t, r, 1), celulaPirel(t, r, 2), celulaPirel(t, r, 3), celulaPirel(t, r, 4)});
    return l;
}

QList<AdicionalPirel> Tfrm_ConfiguraPirel::adicionais() const
{
    QList<AdicionalPirel> l;
    const QTableWidget* t = ls_Configuracao_Adicional;
    for (int r = 0; r < t->rowCount(); ++r)
        l.append({celulaPirel(t, r, 0), EscolhaSimPirel(celulaPirel(t, r, 1)), EscolhaSimPirel(celulaPirel(t, r, 2))});
    return l;
}

QList<WorkflowPirel> Tfrm_ConfiguraPirel::workflows() const
{
    QList<WorkflowPirel> l;
    const QTableWidget* t = ls_configuracaoworkflow;
    for (int r = 0; r < t->rowCount(); ++r)
        l.append({celulaPirel(t, r, 0).left(2), celulaPirel(t, r, 1), celulaPirel(t, r, 2).toInt(), celulaPirel(t, r, 3),
                  celulaPirel(t, r, 4)});
    return l;
}

void Tfrm_ConfiguraPirel::SalvarClick()
{
    db::Database& db = core::database();
    if (m_abas->isTabVisible(m_abas->indexOf(m_config))) {
        m_config->posta(db);
        const ConfigPirel c = m_config->coleta();
        const QString faltas = ValidaConfiguracao(c);
        if (!faltas.isEmpty()) {
            ui::error(faltas, tituloObrigatorios());
        } else {
            switch (GravaConfiguracao(db, c, m_config->senhaDigitada())) {
            case ResultadoGravacaoPirel::Gravada:
                m_config->gravado();
                ui::information(tp("Configuração salva com sucesso !"));
                break;
            case ResultadoGravacaoPirel::SenhaRecusada:
                ui::warning(MensagemSenhaPirelRecusada());
                break;
            case ResultadoGravacaoPirel::Falhou:
                ui::error(tp("Erro ao salvar configuração.\n") + linhaSuporte());
                break;
            }
        }
    }
    if (m_abas->isTabVisible(m_abas->indexOf(ts_ConfiguracaoMovimentacao))) {
        if (m_abas->currentWidget() == ts_ConfiguracaoMovimentacao) {
            if (GravaMovimentacao(db, movimentos())) ui::information(tp("Configuração salva com sucesso !"));
            else ui::error(tp("Erro ao salvar configuração da movimentação.\n") + linhaSuporte());
            CarregaMovimentacao();
        } else if (m_abas->currentWidget() == ts_ConfigMovAdicional) {
            if (GravaConfigAdicional(db, adicionais())) ui::information(tp("Configuração salva com sucesso !"));
            else ui::error(tp("Erro ao salvar configuração adicional.\n") + linhaSuporte());
        }
    }
    if (m_abas->isTabVisible(m_abas->indexOf(tb_ConfiguraWorkFlowPirel))) {
        QString erro;
        if (GravaWorkflow(db, workflows(), &erro)) ui::information(tp("Configuração salva com sucesso !"));
        else ui::error(tp("Erro ao salvar configuração adicional.\n") + linhaSuporte() + tp("\nErro: ") + erro);
    }
}

} // namespace lavrix::integrations
