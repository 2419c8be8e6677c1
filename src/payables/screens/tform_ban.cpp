#include "payables/screens/tform_ban.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/routines/contadores.h"
#include "core/routines/trocacodigo.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/bancosdados.h"
#include "payables/screens/painelboletobanco.h"
#include "payables/screens/paineldadosbanco.h"
#include "payables/screens/painelpesquisabancos.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/consistegrupo.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

const QString kTrocaBanco = QStringLiteral("SP_Rirod_troca_Codigo_Banco");

QString textoCampo(const db::RecordSet* rs, const char* campo)
{
    return rs->value(QLatin1String(campo)).toString().trimmed();
}

// The cached account lists the pickers and finance screens read.
void atualizaListasBancos()
{
    if (db::RecordSet* bancos = core::datamGer().lookup(QStringLiteral("qryBanco")); bancos && bancos->isActive())
        bancos->refresh();
    if (core::ModuloFinanceiro* fin = core::service<core::ModuloFinanceiro>()) fin->Inicia();
}

} // namespace

TForm_Ban::TForm_Ban(QWidget* parent)
    : CodeRegistryScreen(QStringLiteral("Form_Ban"), QStringLiteral("Rirod_Banco"), {QStringLiteral("Codigo")}, parent,
                         false)
{
    setWindowTitle(QStringLiteral("Bancos"));
    resize(860, 680);
    core::TDatam_Ger& dm = core::datamGer();
    m_ajuste = AjusteBancosDoPerfil(dm.instalacao());
    m_comMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));

    auto* lp = new QVBoxLayout(tsPesquisa);
    pesquisaBancos = new PainelPesquisaBancos(m_comMoedas, tsPesquisa);
    lp->addWidget(pesquisaBancos);
    pesquisaBancos->cbStatusPesq->setCurrentText(m_ajuste.statusInicialAtivo ? QStringLiteral("Ativo")
                                                                              : QStringLiteral("Todos"));
    dadosBanco = new PainelDadosBanco(qry, tsDados);
    dados->addWidget(dadosBanco, 0, 0);
    tsBoleto = new QWidget;
    tsBoleto->setObjectName(QStringLiteral("tsBoleto"));
    auto* lb = new QVBoxLayout(tsBoleto);
    boletoBanco = new PainelBoletoBanco(qry, tsBoleto);
    lb->addWidget(boletoBanco);
    pgcPrincipal->addTab(tsBoleto, QStringLiteral("Boleto/Pagamento de Fornecedor"));
    tsCapas = new QWidget;
    tsCapas->setObjectName(QStringLiteral("tsCapas"));
    auto* lc = new QVBoxLayout(tsCapas);
    lc->addWidget(new QLabel(QStringLiteral("Dados bancários:"), tsCapas));
    memInfoCapa = new QPlainTextEdit(tsCapas);
    memInfoCapa->setObjectName(QStringLiteral("memInfoCapa"));
    db::bindMemo(memInfoCapa, qry, QStringLiteral("info_capa"));
    lc->addWidget(memInfoCapa, 1);
    pgcPrincipal->addTab(tsCapas, QStringLiteral("Capas"));
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsCapas), m_ajuste.mostraCaixaECapas);
    dadosBanco->chkCaixa->setVisible(m_ajuste.mostraCaixaECapas);
    dadosBanco->pnlMoeda->setVisible(m_comMoedas);
    const bool todas = core::session().allUnits;
    dadosBanco->cbUnidade->setEnabled(todas);
    dadosBanco->btnLimpaUnidade->setEnabled(todas);

    btnImprimir->setText(QStringLiteral("Imprime relatório"));
    chkFrenteVerso->setText(QStringLiteral("Imprime Frente/Verso?"));
    btnGED = registries::criaBotao(this, QStringLiteral("btnGED"), QStringLiteral("GED"));
    m_botoes->insertWidget(m_botoes->indexOf(btnApagar) + 1, btnGED);

    using ui_common::ValueType;
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 130, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Descricao"), ValueType::Text, QStringLiteral("Descrição"), 320, {}, 0);
    ui_common::AdicionaColunaTreeList(arvore, QStringLiteral("Conta"), ValueType::Text, QStringLiteral("Conta"), 160, {}, 0);
    ui_common::bindCodeTree(arvore, qry, QStringLiteral("Codigo"));

    // A new account: no cash box, slip manager or supplier payments, its
    // own number at 1 and no remittance yet; a user of one unit creates it
    // in his unit.
    qry->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("NossoNumeroGer"), 1);
        r.setValue(QStringLiteral("caixa"), 0);
        r.setValue(QStringLiteral("ger_boleto"), 0);
        r.setValue(QStringLiteral("ger_CNABPagFor"), 0);
        r.setValue(QStringLiteral("seq_remessa_boleto"), 0);
        r.setValue(QStringLiteral("Status"), 1);
        r.setValue(QStringLiteral("DaEmpresa"), 0);
        r.setValue(QStringLiteral("contaPertence"), 0);
        const core::Session& s = core::session();
        if (!s.allUnits && !s.unit.isEmpty()) r.setValue(QStringLiteral("Unidade"), s.unit);
    };
    qry->beforeEdit = [this](db::RecordSet& r) {
        codigoInicial = r.value(QStringLiteral("Codigo")).toString();
        m_antes = dadosBoleto();
    };
    qry->beforeInsert = [this](db::RecordSet&) {
        codigoInicial.clear();
        m_antes = {};
    };
    qry->beforePost = [this](db::RecordSet& r) {
        ChecagemBanco c;
        c.codigo = textoCampo(&r, "Codigo");
        c.descricao = textoCampo(&r, "Descricao");
        c.numeroBanco = textoCampo(&r, "b_numerobanco");
        c.pagamentoFornecedor = r.value(QStringLiteral("ger_CNABPagFor")).toInt() != 0;
        c.protestar = r.value(QStringLiteral("protestar")).toInt() != 0;
        c.diasProtestar = r.value(QStringLiteral("dias_protestar")).toInt();
        if (const QString recusa = RecusaGravacaoBanco(c); !recusa.isEmpty()) {
            ui::warning(recusa);
            throw ui::Abort();
        }
        m_trocaCodigo = false;
        if (r.state() == db::DataSetState::Edit && !codigoInicial.isEmpty() && c.codigo != codigoInicial) {
            db::Database db = r.database();
            if (!core::ConfirmaTrocaCodigo(db, kTrocaBanco, c.codigo, false)) throw ui::Abort();
            m_trocaCodigo = true;
        }
    };
    // The rename and the audit row go with the account's own write: a
    // failure leaves the old code everywhere and nothing audited.
    qry->afterWrite = [this](db::RecordSet& r) {
        db::Database db = r.database();
        const QString codigo = textoCampo(&r, "Codigo");
        if (m_trocaCodigo) {
            try {
                core::ExecutaServicoTroca(db, kTrocaBanco, codigoInicial, codigo, 0);
            } catch (const std::exception& e) {
                core::GravaLog(QString(), QString(),
                               QStringLiteral("[TrocaCodigo] %1 (%2 -> %3): %4")
                                   .arg(kTrocaBanco, codigoInicial, codigo, ui::exceptionText(e)));
                ui::error(QStringLiteral("Houve um erro ao atualizar os lançamentos já existentes na base de dados. "
                                         "A operação está sendo cancelada."));
                m_trocaCodigo = false;
                throw ui::Abort();
            }
        }
        const bool inclusao = r.state() == db::DataSetState::Insert;
        const DadosBoletoBanco depois = dadosBoleto();
        core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("TBancos"),
                                inclusao ? QStringLiteral("Incluir") : QStringLiteral("Alterar"), codigo,
                                DadosBancariosAuditoria(depois), textoCampo(&r, "Descricao"), {},
                                inclusao ? ResumoInclusaoBanco(depois) : ResumoAlteracaoBanco(m_antes, depois));
    };
    qry->afterPost = [this](db::RecordSet&) {
        atualizaListasBancos();
        if (m_trocaCodigo) {
            m_trocaCodigo = false;
            core::AvisaTrocaCodigoRealizada();
        }
        codigoInicial = qry->value(QStringLiteral("Codigo")).toString();
    };
    ligaControles();
    pesquisa();
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

void TForm_Ban::inicia()
{
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    boletoBanco->pgcBoletoPagamento->setCurrentIndex(0);
    boletoBanco->pgcBoletoInfo->setCurrentIndex(0);
}

void TForm_Ban::pesquisa()
{
    const db::SqlCondition c = CondicaoPesquisaBancos(pesquisaBancos->filtro());
    qry->close();
    qry->setDatabase(core::database());
    qry->setSql(SqlPesquisaBancos(c));
    qry->clearParams();
    const db::Params p = c.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
    mostraLinhaAtual();
}

void TForm_Ban::insere()
{
    CodeRegistryScreen::insere();
    dadosBanco->edtCodigo->setFocus();
}

bool TForm_Ban::grava()
{
    if (!qry->isEditing()) return true;
    if (m_comMoedas && dadosBanco->donoEscolhido() == 1 && textoCampo(qry, "Contrato").isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar o contrato do cliente !"));
        return false;
    }
    return CodeRegistryScreen::grava();
}

void TForm_Ban::ok()
{
    if (qry->isEditing() && !CodeRegistryScreen::grava()) return;
    accept();
}

void TForm_Ban::apaga()
{
    if (!qry->isActive() || qry->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::BancoApagar), false)) {
        ui::information(QStringLiteral("O Banco não pode ser apagado, pois podem existir lançamentos com este código no "
                                       "sistema. Consulte o Administrador."));
        return;
    }
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    const QString codigo = textoCampo(qry, "Codigo");
    db::Database db = qry->database();
    try {
        db::Transaction t(db);
        core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("TBancos"), QStringLiteral("Excluir"), codigo,
                                DadosBancariosAuditoria(dadosBoleto()), textoCampo(qry, "Descricao"));
        qry->deleteRecord();
        if (m_ajuste.contaBancariaSegueBanco) LimpaContaBancariaApagada(db, codigo);
        t.commit();
    } catch (const std::exception& e) {
        qry->refresh();
        ui::reportException(this, e);
        return;
    }
    qry->refresh();
    atualizaListasBancos();
}

bool TForm_Ban::ConsisteGrupo(const QString& codigo)
{
    return registries::ConsisteGrupo(core::database(), QStringLiteral("Rirod_Banco"), QStringLiteral("Codigo"), codigo,
                                     qry->isEditing());
}

void TForm_Ban::saidaDoCodigo()
{
    if (!qry->isEditing()) return;
    dadosBanco->lblGrupo->clear();
    const QString codigo = qry->value(QStringLiteral("Codigo")).toString();
    if (!ConsisteGrupo(codigo)) {
        pgcPrincipal->setCurrentWidget(tsDados);
        dadosBanco->edtCodigo->setFocus();
        return;
    }
    dadosBanco->lblGrupo->setText(
        registries::DescricaoGrupo(core::database(), QStringLiteral("Rirod_Banco"), QStringLiteral("Codigo"), codigo));
}

void TForm_Ban::estadoMudou()
{
    CodeRegistryScreen::estadoMudou();
    const bool navega = qry->state() == db::DataSetState::Browse;
    btnGED->setEnabled(navega);
    boletoBanco->AtualizaAbasBoleto(qry->isActive());
    boletoBanco->btnTestarBoleto->setEnabled(btnApagar->isEnabled() && boletoBanco->gerenciadorAtivo());
    DBRadioClick();
}

void TForm_Ban::DBRadioClick()
{
    if (!qry->isActive()) return;
    const int daEmpresa = qry->value(QStringLiteral("DaEmpresa")).toInt();
    m_mostrando = true;
    (daEmpresa == 1 ? dadosBanco->rbOutraEmpresa : dadosBanco->rbDaEmpresa)->setChecked(true);
    m_mostrando = false;
    if (!m_comMoedas) return;
    const EscolhaDono e = EscolhaDonoConta(qry->state() == db::DataSetState::Insert, daEmpresa,
                                           qry->value(QStringLiteral("contaPertence")).toInt());
    m_mostrando = true;
    if (qry->state() == db::DataSetState::Insert) dadosBanco->rbDaEmpresa->setChecked(true);
    QRadioButton* escolhido = e.escolhido == DonoConta::Cliente    ? dadosBanco->rbCliente
                              : e.escolhido == DonoConta::Advogado ? dadosBanco->rbAdvogado
                                                                   : dadosBanco->rbNenhum;
    escolhido->setChecked(true);
    m_mostrando = false;
    dadosBanco->rbNenhum->setEnabled(e.nenhum);
    dadosBanco->rbCliente->setEnabled(e.cliente);
    dadosBanco->rbAdvogado->setEnabled(e.advogado);
    dadosBanco->mostraDono(static_cast<int>(e.escolhido));
}

void TForm_Ban::mostraLinhaAtual()
{
    const bool aberto = qry->isActive() && !qry->isEmpty();
    const bool boleto = aberto && qry->value(QStringLiteral("ger_boleto")).toInt() != 0;
    const QString numero = aberto ? textoCampo(qry, "b_numerobanco") : QString();
    if (boleto) {
        m_mostrando = true;
        boletoBanco->cbProtestoTipo->setCurrentIndex(qry->value(QStringLiteral("protestar_dias_tipo")).toInt() == 1 ? 1 : 0);
        const QString mora = textoCampo(qry, "CodigoMora");
        boletoBanco->rbMoraValorDia->setChecked(mora == QLatin1String("1"));
        boletoBanco->rbMoraMensal->setChecked(mora == QLatin1String("2"));
        boletoBanco->rbMoraIsento->setChecked(mora == QLatin1String("3"));
        m_mostrando = false;
    }
    const QString nomeBanco = boleto && !numero.isEmpty() ? core::BuscaDescricao(numero, 8) : QString();
    boletoBanco->lblNomeBanco->setText(nomeBanco);
    boletoBanco->lblNomeBanco->setVisible(!nomeBanco.isEmpty());
    boletoBanco->mostraPaginasBanco(PaginasDoBanco(numero));
    boletoBanco->AtualizaAbasBoleto(qry->isActive());
    boletoBanco->btnTestarBoleto->setEnabled(btnApagar->isEnabled() && boletoBanco->gerenciadorAtivo());
    dadosBanco->lblGrupo->setText(aberto ? registries::DescricaoGrupo(core::database(), QStringLiteral("Rirod_Banco"),
                                                                      QStringLiteral("Codigo"), textoCampo(qry, "Codigo"))
                                         : QString());
    DBRadioClick();
}

void TForm_Ban::defineCampo(const QString& campo, const QVariant& valor)
{
    if (!qry->isActive()) return;
    if (!qry->isEditing()) {
        if (qry->isEmpty()) return;
        qry->edit();
    }
    qry->setValue(campo, valor);
}

DadosBoletoBanco TForm_Ban::dadosBoleto() const
{
    DadosBoletoBanco d;
    if (!qry->isActive() || qry->isEmpty()) return d;
    d.agencia = textoCampo(qry, "b_agencia");
    d.agenciaDv = textoCampo(qry, "b_agencia_dv");
    d.conta = textoCampo(qry, "b_conta");
    d.contaDv = textoCampo(qry, "b_conta_dv");
    d.nossoNumero = textoCampo(qry, "NossoNumeroGer");
    d.carteira = textoCampo(qry, "b_carteira");
    d.convenio = textoCampo(qry, "b_convenio");
    d.cedente = textoCampo(qry, "b_codigocedente");
    return d;
}

void TForm_Ban::escolhePasta(const QString& campo, const QString& titulo)
{
    const QString pasta = ui::prompts().chooseFolder(titulo, qry->value(campo).toString());
    if (pasta.isEmpty()) return;
    defineCampo(campo, pasta);
}

void TForm_Ban::testaBoleto()
{
    const QString codigo = textoCampo(qry, "Codigo");
    if (codigo.isEmpty()) return;
    core::requireService<core::ServicoBoletos>().ImprimeBoletoTeste(codigo);
}

void TForm_Ban::ligaControles()
{
    PainelDadosBanco* d = dadosBanco;
    PainelBoletoBanco* b = boletoBanco;
    connect(qry, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { mostraLinhaAtual(); }); });
    ui::conecta(pesquisaBancos, &PainelPesquisaBancos::pesquisar, this, [this] { pesquisa(); });
    ui::conecta(d->edtCodigo, &QLineEdit::editingFinished, this, [this] { saidaDoCodigo(); });
    ui::conecta(d->btnLimpaUnidade, &QPushButton::clicked, this, [this] {
        if (!qry->isActive() || qry->isEmpty() || textoCampo(qry, "Unidade").isEmpty()) return;
        defineCampo(QStringLiteral("Unidade"), QVariant());
        grava();
    });
    ui::conecta(d->btnLimpaDataSdAnt, &QPushButton::clicked, this,
                [this] { defineCampo(QStringLiteral("DataSdAnt"), QVariant()); });
    for (QRadioButton* r : {d->rbDaEmpresa, d->rbOutraEmpresa})
        ui::conecta(r, &QRadioButton::clicked, this, [this, r] {
            if (m_mostrando) return;
            const int daEmpresa = r == dadosBanco->rbOutraEmpresa ? 1 : 0;
            defineCampo(QStringLiteral("DaEmpresa"), daEmpresa);
            if (!m_comMoedas) return;
            const EscolhaDono e = EscolhaDonoAoMudarBanco(daEmpresa);
            defineCampo(QStringLiteral("contaPertence"), static_cast<int>(e.escolhido));
            DBRadioClick();
        });
    for (QRadioButton* r : {d->rbNenhum, d->rbCliente, d->rbAdvogado})
        ui::conecta(r, &QRadioButton::clicked, this, [this] {
            if (m_mostrando) return;
            const int dono = dadosBanco->donoEscolhido();
            defineCampo(QStringLiteral("contaPertence"), dono);
            dadosBanco->mostraDono(dono);
        });
    ui::conecta(d->btnCliente, &QToolButton::clicked, this, [this] {
        const QString c = ui_common::Form_entrcad().Iniciacli(textoCampo(qry, "codCliente"));
        if (!c.isEmpty()) defineCampo(QStringLiteral("codCliente"), c);
    });
    ui::conecta(d->btnAdvogado, &QToolButton::clicked, this, [this] {
        const QString a = ui_common::Form_entrcad().IniciaAdv(textoCampo(qry, "codAdvogado"), false);
        if (!a.isEmpty()) defineCampo(QStringLiteral("codAdvogado"), a);
    });
    ui::conecta(d->btnContrato, &QToolButton::clicked, this, [this] {
        const QString cliente = textoCampo(qry, "codCliente");
        if (cliente.isEmpty()) {
            ui::warning(QStringLiteral("Favor selecionar o cliente primeiro !"));
            return;
        }
        ui_common::TForm_entrcad& picker = ui_common::Form_entrcad();
        const QString inicial = textoCampo(qry, "Contrato");
        const QString contrato = core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato"))
                                     ? picker.IniciaContratoAtivo(cliente, inicial)
                                     : picker.IniciaContrato(cliente, inicial);
        if (!contrato.isEmpty()) defineCampo(QStringLiteral("Contrato"), contrato);
    });

    ui::conecta(b->chkGerBoleto, &QCheckBox::clicked, this, [this] {
        boletoBanco->AtualizaAbasBoleto(qry->isActive());
        boletoBanco->btnTestarBoleto->setEnabled(btnApagar->isEnabled() && boletoBanco->gerenciadorAtivo());
    });
    ui::conecta(b->edtNumeroBanco, &QLineEdit::editingFinished, this,
                [this] { boletoBanco->mostraPaginasBanco(PaginasDoBanco(textoCampo(qry, "b_numerobanco"))); });
    for (QCheckBox* c : {b->chkPagFor, b->chkMultiPag})
        ui::conecta(c, &QCheckBox::clicked, this, [this, c](bool marcado) {
            if (marcado && BancoSuportaPagFor(textoCampo(qry, "b_numerobanco")))
                boletoBanco->pgcBoletoPagamento->setCurrentWidget(boletoBanco->tsPagamentoFornecedor);
            Q_UNUSED(c);
        });
    ui::conecta(b->cbProtestoTipo, &QComboBox::activated, this,
                [this](int i) { defineCampo(QStringLiteral("protestar_dias_tipo"), i); });
    const std::pair<QRadioButton*, const char*> moras[] = {
        {b->rbMoraValorDia, "1"}, {b->rbMoraMensal, "2"}, {b->rbMoraIsento, "3"}};
    for (const auto& [radio, codigo] : moras) {
        const QString valor = QLatin1String(codigo);
        ui::conecta(radio, &QRadioButton::clicked, this, [this, valor] {
            if (!m_mostrando) defineCampo(QStringLiteral("CodigoMora"), valor);
        });
    }
    ui::conecta(b->btnDirRetorno, &QToolButton::clicked, this,
                [this] { escolhePasta(QStringLiteral("dir_retorno"), QStringLiteral("Selecione uma Pasta")); });
    ui::conecta(b->btnDirRemessa, &QToolButton::clicked, this,
                [this] { escolhePasta(QStringLiteral("dir_remessa"), QStringLiteral("Selecione uma Pasta")); });
    ui::conecta(b->btnSugsPastaRemessa, &QToolButton::clicked, this,
                [this] { escolhePasta(QStringLiteral("SugsPastaRemessa"), QStringLiteral("Selecione uma pasta")); });
    const QString ajudaDv =
        QStringLiteral("Informe 10 para o banco que utiliza a letra \"X\" para designar o dígito verificador.");
    for (QToolButton* t : {b->btnAjudaDvAgencia, b->btnAjudaDvConta})
        ui::conecta(t, &QToolButton::clicked, this, [ajudaDv] { ui::information(ajudaDv); });
    ui::conecta(b->btnAjudaMovimento, &QToolButton::clicked, this, [] {
        ui::information(
            QStringLiteral("Informe um valor numérico de duas casas, alinhado com zero à esquerda quando necessário."));
    });
    b->edtInstrucaoMovimento->installEventFilter(this);
    ui::conecta(b->btnTestarBoleto, &QPushButton::clicked, this, [this] { testaBoleto(); });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] {
        const QString codigo = qry->isActive() ? textoCampo(qry, "Codigo") : QString();
        if (!codigo.isEmpty()) ui_common::AbreGED(QStringLiteral("Bancos"), codigo);
    });
}

bool TForm_Ban::eventFilter(QObject* watched, QEvent* event)
{
    if (boletoBanco && watched == boletoBanco->edtInstrucaoMovimento && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        const bool edicao = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Return ||
                            k->key() == Qt::Key_Enter || t.isEmpty() || !t.at(0).isPrint();
        if (!edicao && !CaractereCodigoMovimentoValido(t.at(0))) {
            ui::information(QStringLiteral("Caractere inválido."));
            return true;
        }
    }
    return CodeRegistryScreen::eventFilter(watched, event);
}

void TForm_Ban::imprime()
{
    QList<registries::ColunaListagem> colunas = {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 30},
                                                 {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 30, 70},
                                                 {QStringLiteral("Conta"), QStringLiteral("Conta"), 100, 35},
                                                 {QStringLiteral("Agência"), QStringLiteral("Agencia"), 135, 30}};
    if (m_comMoedas) colunas.append({QStringLiteral("Moeda"), QStringLiteral("moeda"), 165, 20});
    listagem(QStringLiteral("Listagem de Bancos"), QStringLiteral("Relatório de Bancos"), colunas, true);
}

} // namespace lavrix::payables
