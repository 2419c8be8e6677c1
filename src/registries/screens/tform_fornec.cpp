#include "registries/screens/tform_fornec.h"

#include "registries/rules/ajusteregistros.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/documentosged.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/reports/relatoriosfornecedor.h"
#include "registries/rules/cliente_regras.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "registries/data/clientedados.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/paineisfornec.h"
#include "registries/screens/pesquisacadastro.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"
#include "ui_common/telacpr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace a = core::access;

namespace {

using ::lavrix::text::s;
const QString kTodosFornec = QStringLiteral("Todos");
const QString kTabelaGEDFornec = QStringLiteral("Fornecedores");
const QString kArquivoAudit = QStringLiteral("TCliFor");

QLineEdit* campoFornec(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                       const QString& coluna, int linha, int col, int span = 1, int tamanho = 0)
{
    return campoRotulado(g, pai, rs, nome, rotulo, coluna, linha, col, span, tamanho);
}

QPlainTextEdit* memoFornec(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                     const QString& coluna, int linha)
{
    auto* l = new QLabel(rotulo, pai);
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    m->setMaximumHeight(70);
    l->setBuddy(m);
    g->addWidget(l, linha, 0, Qt::AlignTop);
    g->addWidget(m, linha, 1, 1, 3);
    db::bindMemo(m, rs, coluna);
    return m;
}


} // namespace

TForm_fornec::TForm_fornec(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm_fornec"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    resize(960, 640);
    m_perfil = core::datamGer().instalacao();

    Tfornec = new db::RecordSet(this);
    Tfornec->setObjectName(QStringLiteral("Tfornec"));
    Tfornec->setDatabase(core::database());
    ConfiguraGravacaoFornec(*Tfornec);
    Tfornec->setAutoEdit(true);
    qryContatos = new db::RecordSet(this);
    qryContatos->setObjectName(QStringLiteral("qryContatos"));
    qryContatos->setUpdateTable(QStringLiteral("Rirod_Contato_Cli"), {QStringLiteral("I_Cod")});
    qryFinanceiro = new db::RecordSet(this);
    qryFinanceiro->setObjectName(QStringLiteral("qryFinanceiro"));
    qryFinanceiro->setReadOnly(true);
    m_unidades = new db::RecordSet(this);
    m_unidades->setSql(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    auto pagina = [this](QWidget*& w, const char* nome, const QString& titulo) {
        w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, titulo);
    };
    pagina(tbsPesquisa, "tbsPesquisa", QStringLiteral("Pesquisa"));
    pagina(tbsFornecedor, "tbsFornecedor", QStringLiteral("Fornecedor"));
    pagina(tbsControle, "tbsControle", QStringLiteral("Controle"));
    m_outros = new PainelOutrosFornec(Tfornec);
    tbsOutros = m_outros;
    PageControl1->addTab(tbsOutros, QStringLiteral("Outros"));
    pagina(tbsDadosBancarios, "tbsDadosBancarios", s("Dados Bancários"));
    m_contatos = new PainelContatosFornec(qryContatos);
    tbsContatos = m_contatos;
    PageControl1->addTab(tbsContatos, QStringLiteral("Lista de contatos"));
    m_financeiro = new PainelFinanceiroFornec(qryFinanceiro);
    tbsFinanceiro = m_financeiro;
    PageControl1->addTab(tbsFinanceiro, QStringLiteral("Financeiro"));
    criaPesquisa(tbsPesquisa);
    criaFornecedor();
    criaControle();
    criaDadosBancarios();
    ligaPaineis();
    estadoContatosMudou();
    criaBotoes(raiz);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("Quantidade de Fornecedores"), StatusBar1));
    lblQuantidade = new QLabel(QStringLiteral("0"), StatusBar1);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    StatusBar1->addWidget(lblQuantidade, 1);
    raiz->addWidget(StatusBar1);

    Tfornec->onNewRecord = [this](db::RecordSet& r) { novoRegistro(r); };
    Tfornec->beforeEdit = [this](db::RecordSet& r) {
        if (!core::VerificaAcesso(QLatin1String(a::FornecedoresEditar))) throw db::DataSetError(QString());
        m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    };
    Tfornec->afterEdit = [this](db::RecordSet&) { auditoria(QStringLiteral("Alterar")); };
    Tfornec->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    Tfornec->afterScroll = [this](db::RecordSet&) { fornecedorAtualMudou(); };
    connect(Tfornec, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMudou(); }); });
    connect(qryContatos, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoContatosMudou(); }); });
    qryContatos->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("Cliente"), Tfornec->isActive() && !Tfornec->isEmpty() && !Tfornec->isEditing()
                                                  ? Tfornec->value(QStringLiteral("Codigo"))
                                                  : QVariant());
        r.setValue(QStringLiteral("Status"), 0);
    };
    qryContatos->beforePost = [](db::RecordSet& r) {
        if (r.state() == db::DataSetState::Insert && r.value(QStringLiteral("Cliente")).toString().isEmpty()) {
            ui::information(s("Conclua a alteração/inclusão no fornecedor atual antes de executar uma manutenção em "
                              "'Lista de Contatos'."));
            throw ui::Abort();
        }
    };

    // Code, names and supplier status shown; every other column of the view
    // present and hidden, for the user's layout.
    QList<ui_common::ColunaGrid> colunas{{QStringLiteral("Codigo"), s("Código"), 120},
                                         {QStringLiteral("Nome"), QStringLiteral("Nome"), 240},
                                         {QStringLiteral("Razao"), s("Razão"), 260},
                                         {QStringLiteral("Status"), QStringLiteral("Status"), 80}};
    static const std::pair<const char*, const char*> ocultas[] = {
        {"Endereco", "Endereço"}, {"Numero", "Número"}, {"Complemento", "Complemento"}, {"Bairro", "Bairro"},
        {"Cidade", "Cidade"}, {"Cep", "CEP"}, {"Estado", "UF"}, {"IE", "Inscrição Estadual"},
        {"InscricaoM", "Inscrição Municipal"}, {"Fone1", "Telefone 1"}, {"Fone2", "Telefone 2"}, {"Fax", "Fax"},
        {"E_mail", "E-mail"}, {"Contato", "Contato"}, {"Obs", "Observação"}, {"DataCad", "Data do Cadastro"},
        {"StatusCliente", "Status Cliente"}, {"Cad_por", "Cadastrado por"}, {"Unidade", "Unidade"}, {"TipoCF", "Tipo"},
        {"cf_codcontabil", "Código Contábil (Clientes)"}, {"F_CODCONTABIL", "Código Contábil (Fornecedores)"},
        {"FN_CodContabil_Desp", "Código Contábil (Despesas)"}, {"Retem", "Retém (cliente)"},
        {"RetemFor", "Retém (fornecedor)"}, {"R_IRRF", "IRRF"}, {"R_CSLL", "CSLL"}, {"R_COFINS", "COFINS"},
        {"R_PIS", "PIS"}, {"R_ISS", "ISS"}, {"R_INSS", "INSS"}, {"Banco", "Banco"}, {"Agencia", "Agência"},
        {"Conta", "Conta"}, {"Cod_Imposto", "Código do Imposto"}, {"ING", "Fornecedor Exterior"},
        {"b_numerobanco", "Nº Banco"}, {"b_agencia", "Agência (arquivo)"}, {"b_agencia_dv", "DV Agência"},
        {"b_conta", "Conta (arquivo)"}, {"b_conta_dv", "DV Conta"}, {"b_tipoconta", "Tipo de Conta"},
        {"id_cliente", "Id"}};
    const qsizetype padrao = colunas.size();
    for (const auto& [c, t] : ocultas) colunas.append({QString::fromLatin1(c), QString::fromUtf8(t), 120});
    ui_common::bindGrid(GridFornec, Tfornec, colunas);
    for (qsizetype i = padrao; i < colunas.size(); ++i) GridFornec->setColumnVisible(int(i), false);

    // Business units: only users who see every unit choose them.
    const bool todas = core::session().allUnits;
    for (QWidget* w : {static_cast<QWidget*>(cbUnidade), static_cast<QWidget*>(btnLimpaUnidade),
                       static_cast<QWidget*>(DblUnidade), static_cast<QWidget*>(btnLimpaUnidadePesq)})
        w->setEnabled(todas);
    DblUnidade->addItem(QString(), QVariant());
    {
        db::Database base = core::database();
        for (const ItemPesquisa& i : ItensPesquisaCliente(base, ListaPesquisaCliente::Unidades)) DblUnidade->addItem(i.texto, i.chave);
    }
    if (const int i = DblUnidade->findData(core::session().unit); i > 0 && !core::session().unit.isEmpty()) DblUnidade->setCurrentIndex(i);
    m_unidades->setDatabase(core::database());
    m_unidades->open();
    PageControl1->setCurrentWidget(tbsPesquisa);
    // Enter moves through the record's fields; the search page keeps Enter
    // for running the search.
    QList<QWidget*> campos;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w)) continue;
        if (tbsPesquisa->isAncestorOf(w) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        campos << w;
    }
    EnterMoveFoco(this, campos);
    ui_common::AplicaRegrasTela(this);
}

void TForm_fornec::criaPesquisa(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    p_pesquisa_cliente = new QWidget(pagina);
    p_pesquisa_cliente->setObjectName(QStringLiteral("p_pesquisa_cliente"));
    auto* g = new QGridLayout(p_pesquisa_cliente);
    g->setContentsMargins(0, 0, 0, 0);
    QWidget* p = p_pesquisa_cliente;
    edtNomePesq = campoFornec(g, p, nullptr, QStringLiteral("edtNomePesq"), QStringLiteral("Nome"), {}, 0, 0, 3);
    edtRazaoPesq = campoFornec(g, p, nullptr, QStringLiteral("edtRazaoPesq"), s("Razão Social"), {}, 1, 0, 3);
    edtContatoPesq = campoFornec(g, p, nullptr, QStringLiteral("edtContatoPesq"), QStringLiteral("Contato"), {}, 2, 0);
    edtContem = campoFornec(g, p, nullptr, QStringLiteral("edtContem"), s("Nome ou Razão Social que contenha"), {}, 2, 2);
    edtCidadePesq = campoFornec(g, p, nullptr, QStringLiteral("edtCidadePesq"), QStringLiteral("Cidade"), {}, 3, 0);
    proc = campoFornec(g, p, nullptr, QStringLiteral("proc"), s("Código"), {}, 3, 2);
    edtUFPesq = campoFornec(g, p, nullptr, QStringLiteral("edtUFPesq"), QStringLiteral("UF"), {}, 4, 0, 1, 2);
    auto* ls = new QLabel(QStringLiteral("Status"), p);
    cbStatusPesq = new QComboBox(p);
    cbStatusPesq->setObjectName(QStringLiteral("cbStatusPesq"));
    cbStatusPesq->addItems({kTodosFornec, QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo")});
    ls->setBuddy(cbStatusPesq);
    g->addWidget(ls, 4, 2);
    g->addWidget(cbStatusPesq, 4, 3);
    auto* lu = new QLabel(QStringLiteral("Unidade"), p);
    DblUnidade = new QComboBox(p);
    DblUnidade->setObjectName(QStringLiteral("DblUnidade"));
    lu->setBuddy(DblUnidade);
    btnLimpaUnidadePesq = criaBotao(p, QStringLiteral("btnLimpaUnidadePesq"), QStringLiteral("X"));
    btnLimpaUnidadePesq->setMaximumWidth(28);
    btnLimpaUnidadePesq->setToolTip(QStringLiteral("Limpar a unidade"));
    auto* hu = new QHBoxLayout;
    hu->addWidget(DblUnidade, 1);
    hu->addWidget(btnLimpaUnidadePesq);
    g->addWidget(lu, 5, 0);
    g->addLayout(hu, 5, 1, 1, 3);

    const DatasCadastro datas = criaDatasCadastro(p, s("à"));
    chkUsarDatas = datas.usarDatas;
    dtCadastroDe = datas.de;
    dtCadastroAte = datas.ate;
    datas.linha->addStretch(1);
    g->addWidget(datas.grupo, 6, 0, 1, 4);

    const ListarPor ordem = criaListarPor(p);
    rbListarCodigo = ordem.codigo;
    rbListarNome = ordem.nome;
    rbListarRazao = ordem.razao;
    g->addWidget(ordem.grupo, 7, 0, 1, 2);
    auto* hb = new QHBoxLayout;
    hb->addStretch(1);
    SpeedButton3 = criaBotao(p, QStringLiteral("SpeedButton3"), QStringLiteral("&Procurar"));
    SpeedButton2 = criaBotao(p, QStringLiteral("SpeedButton2"), QStringLiteral("&Limpar"));
    hb->addWidget(SpeedButton3);
    hb->addWidget(SpeedButton2);
    g->addLayout(hb, 7, 2, 1, 2);
    l->addWidget(p_pesquisa_cliente);

    GridFornec = new ui_common::Grid(pagina);
    GridFornec->setObjectName(QStringLiteral("GridFornec"));
    l->addWidget(GridFornec, 1);

    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(btnLimpaUnidadePesq, &QPushButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(proc, &QLineEdit::returnPressed, this, [this] { SpeedButton3Click(); });
}

void TForm_fornec::criaFornecedor()
{
    auto* l = new QVBoxLayout(tbsFornecedor);
    auto* g = new QGridLayout;
    l->addLayout(g);
    db::RecordSet* r = Tfornec;
    edtCodigo = campoFornec(g, tbsFornecedor, r, QStringLiteral("edtCodigo"), s("Código (CPF/CNPJ)"), QStringLiteral("Codigo"), 0, 0);
    edtCodigo->setMaxLength(TamanhoMaximoCodigoCliente);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    chkExterior = new QCheckBox(QStringLiteral("Fornecedor Exterior"), tbsFornecedor);
    chkExterior->setObjectName(QStringLiteral("chkExterior"));
    db::bindCheckBox(chkExterior, r, QStringLiteral("ING"), 1, 0);
    g->addWidget(chkExterior, 0, 2, 1, 2);
    edtNome = campoFornec(g, tbsFornecedor, r, QStringLiteral("edtNome"), QStringLiteral("Nome"), QStringLiteral("Nome"), 1, 0, 3);
    edtRazao = campoFornec(g, tbsFornecedor, r, QStringLiteral("edtRazao"), s("Razão Social"), QStringLiteral("Razao"), 2, 0, 3);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtEndereco"), s("Endereço"), QStringLiteral("Endereco"), 3, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtNumero"), s("Número"), QStringLiteral("Numero"), 3, 2)
        ->setToolTip(s("Número usado nas notas fiscais de serviço"));
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtComplemento"), QStringLiteral("Complemento"), QStringLiteral("Complemento"), 4, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtBairro"), QStringLiteral("Bairro"), QStringLiteral("Bairro"), 4, 2);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtCidade"), QStringLiteral("Cidade"), QStringLiteral("Cidade"), 5, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtEstado"), QStringLiteral("UF"), QStringLiteral("Estado"), 5, 2, 1, 2);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtCep"), QStringLiteral("CEP"), QStringLiteral("Cep"), 6, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtIE"), s("Inscrição Estadual"), QStringLiteral("IE"), 6, 2);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtInscricaoM"), s("Inscrição Municipal"), QStringLiteral("InscricaoM"), 7, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtContato"), QStringLiteral("Contato"), QStringLiteral("Contato"), 7, 2);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtFone1"), QStringLiteral("Telefone 1"), QStringLiteral("Fone1"), 8, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtFone2"), QStringLiteral("Telefone 2"), QStringLiteral("Fone2"), 8, 2);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtFax"), QStringLiteral("Fax"), QStringLiteral("Fax"), 9, 0);
    campoFornec(g, tbsFornecedor, r, QStringLiteral("edtEmail"), QStringLiteral("E-mail"), QStringLiteral("E_mail"), 9, 2);
    auto* lu = new QLabel(QStringLiteral("Unidade"), tbsFornecedor);
    cbUnidade = new QComboBox(tbsFornecedor);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    db::bindLookupCombo(cbUnidade, r, QStringLiteral("Unidade"), m_unidades, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    lu->setBuddy(cbUnidade);
    btnLimpaUnidade = criaBotao(tbsFornecedor, QStringLiteral("btnLimpaUnidade"), QStringLiteral("X"));
    btnLimpaUnidade->setMaximumWidth(28);
    btnLimpaUnidade->setToolTip(QStringLiteral("Limpar a unidade"));
    auto* hu = new QHBoxLayout;
    hu->addWidget(cbUnidade, 1);
    hu->addWidget(btnLimpaUnidade);
    g->addWidget(lu, 10, 0);
    g->addLayout(hu, 10, 1);
    auto* lst = new QLabel(QStringLiteral("Status"), tbsFornecedor);
    lblStatusFornecedor = new QLabel(tbsFornecedor);
    lblStatusFornecedor->setObjectName(QStringLiteral("lblStatusFornecedor"));
    db::bindLabel(lblStatusFornecedor, r, QStringLiteral("Status"));
    g->addWidget(lst, 10, 2);
    g->addWidget(lblStatusFornecedor, 10, 3);
    auto* gc = new QGroupBox(s("Códigos contábeis"), tbsFornecedor);
    auto* lc = new QGridLayout(gc);
    campoFornec(lc, gc, r, QStringLiteral("edtCodContabilFornec"), QStringLiteral("Fornecedores"), QStringLiteral("F_CODCONTABIL"), 0, 0);
    campoFornec(lc, gc, r, QStringLiteral("edtCodContabilDesp"), QStringLiteral("Despesas"), QStringLiteral("FN_CodContabil_Desp"), 0, 2);
    campoFornec(lc, gc, r, QStringLiteral("edtCodContabilCli"), QStringLiteral("Clientes"), QStringLiteral("cf_codcontabil"), 1, 0);
    g->addWidget(gc, 11, 0, 1, 4);
    memoFornec(g, tbsFornecedor, r, QStringLiteral("memObs"), s("Observação"), QStringLiteral("Obs"), 12);
    auto* ldc = new QLabel(QStringLiteral("Data do Cadastro"), tbsFornecedor);
    auto* dc = new QLabel(tbsFornecedor);
    dc->setObjectName(QStringLiteral("lblDataCad"));
    db::bindLabel(dc, r, QStringLiteral("DataCad"));
    g->addWidget(ldc, 13, 0);
    g->addWidget(dc, 13, 1);
    l->addStretch(1);
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] { limpaUnidade(); });
}

void TForm_fornec::criaControle()
{
    auto* g = new QGridLayout(tbsControle);
    auto* l = new QLabel(s("Status do fornecedor"), tbsControle);
    cbStatus = new QComboBox(tbsControle);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo")});
    db::bindComboBox(cbStatus, Tfornec, QStringLiteral("Status"));
    l->setBuddy(cbStatus);
    g->addWidget(l, 0, 0);
    g->addWidget(cbStatus, 0, 1);
    auto* lc = new QLabel(QStringLiteral("Status do cliente"), tbsControle);
    auto* sc = new QLabel(tbsControle);
    sc->setObjectName(QStringLiteral("lblStatusCliente"));
    db::bindLabel(sc, Tfornec, QStringLiteral("StatusCliente"));
    g->addWidget(lc, 1, 0);
    g->addWidget(sc, 1, 1);
    auto* lp = new QLabel(QStringLiteral("Cadastrado por"), tbsControle);
    auto* cp = new QLabel(tbsControle);
    cp->setObjectName(QStringLiteral("lblCadPor"));
    db::bindLabel(cp, Tfornec, QStringLiteral("Cad_por"));
    g->addWidget(lp, 2, 0);
    g->addWidget(cp, 2, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
}

void TForm_fornec::retencaoMudou() { m_outros->mostraRetencao(); }

void TForm_fornec::ligaPaineis()
{
    rgRetencao = m_outros->rgRetencao;
    gbAliquotas = m_outros->gbAliquotas;
    rbNaoReter = m_outros->rbNaoReter;
    rbPadrao = m_outros->rbPadrao;
    rbEspecifica = m_outros->rbEspecifica;

    GridContatos = m_contatos->GridContatos;
    btnInsereContato = m_contatos->btnInsereContato;
    btnGravaContato = m_contatos->btnGravaContato;
    btnCancelaContato = m_contatos->btnCancelaContato;
    btnApagaContato = m_contatos->btnApagaContato;
    ui::conecta(btnInsereContato, &QPushButton::clicked, this, [this] { insereContato(); });
    ui::conecta(btnGravaContato, &QPushButton::clicked, this, [this] { gravaContato(); });
    ui::conecta(btnCancelaContato, &QPushButton::clicked, this, [this] { cancelaContato(); });
    ui::conecta(btnApagaContato, &QPushButton::clicked, this, [this] { apagaContato(); });

    GridFinanceiro = m_financeiro->GridFinanceiro;
    btnProcuraFinanceiro = m_financeiro->btnProcuraFinanceiro;
    btnNumero = m_financeiro->btnNumero;
    ui::conecta(btnProcuraFinanceiro, &QPushButton::clicked, this, [this] { procuraFinanceiro(); });
    ui::conecta(btnNumero, &QPushButton::clicked, this, [this] { abreNumero(); });
    ui::conecta(GridFinanceiro->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (GridFinanceiro->column(i.column()).field == QLatin1String("Numero")) abreNumero();
    });
}

void TForm_fornec::criaDadosBancarios()
{
    auto* l = new QVBoxLayout(tbsDadosBancarios);
    auto* g = new QGridLayout;
    l->addLayout(g);
    campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtNumeroBanco"), s("Número do Banco"), QStringLiteral("b_numerobanco"), 0, 0)
        ->setMaxLength(3);
    campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtBAgencia"), s("Agência"), QStringLiteral("b_agencia"), 1, 0);
    campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtBAgenciaDV"), QStringLiteral("DV"), QStringLiteral("b_agencia_dv"), 1, 2)
        ->setMaximumWidth(50);
    campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtBConta"), QStringLiteral("Conta"), QStringLiteral("b_conta"), 2, 0);
    campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtBContaDV"), QStringLiteral("DV"), QStringLiteral("b_conta_dv"), 2, 2)
        ->setMaximumWidth(50);
    edtTipoConta = campoFornec(g, tbsDadosBancarios, Tfornec, QStringLiteral("edtTipoConta"), QStringLiteral("Tipo de Conta"),
                         QStringLiteral("b_tipoconta"), 3, 0);
    btnTipoConta = criaBotao(tbsDadosBancarios, QStringLiteral("btnTipoConta"), QStringLiteral("..."));
    btnTipoConta->setMaximumWidth(28);
    btnTipoConta->setToolTip(QStringLiteral("Escolher o tipo de conta do banco"));
    g->addWidget(btnTipoConta, 3, 2);
    const QString ajuda = s("Informe 10 para o banco que utiliza a letra \"X\" para designar o dígito verificador.");
    for (const auto& [nome, linha] : {std::pair{"btnAjudaAgenciaDV", 1}, std::pair{"btnAjudaContaDV", 2}}) {
        auto* b = criaBotao(tbsDadosBancarios, QLatin1String(nome), QStringLiteral("?"));
        b->setMaximumWidth(28);
        b->setToolTip(ajuda);
        g->addWidget(b, linha, 4);
        ui::conecta(b, &QPushButton::clicked, this, [ajuda] { ui::information(ajuda); });
    }
    g->setColumnStretch(5, 1);
    l->addStretch(1);
    ui::conecta(btnTipoConta, &QPushButton::clicked, this, [this] { escolheTipoConta(); });
}

void TForm_fornec::criaBotoes(QVBoxLayout* raiz)
{
    auto* b = new QHBoxLayout;
    auto botao = [this, b](QPushButton*& alvo, const char* nome, const QString& texto, auto acao) {
        alvo = criaBotao(this, QLatin1String(nome), texto);
        b->addWidget(alvo);
        ui::conecta(alvo, &QPushButton::clicked, this, acao);
    };
    botao(BtInsere, "BtInsere", QStringLiteral("&Inserir"), [this] { insere(); });
    botao(BtGrava, "BtGrava", QStringLiteral("&Gravar"), [this] { grava(); });
    botao(BtCancela, "BtCancela", QStringLiteral("&Cancela"), [this] { cancela(); });
    botao(BtApaga, "BtApaga", QStringLiteral("&Apagar"), [this] { apaga(); });
    botao(BtCopiaCliente, "BtCopiaCliente", QStringLiteral("Copiar p/ Cliente"), [this] { copiaCliente(); });
    botao(BtSomenteFornec, "BtSomenteFornec", QStringLiteral("Somente fornec."), [this] { somenteFornecedor(); });
    botao(BtTrocaCodigo, "BtTrocaCodigo", s("Trocar Código"), [this] { trocaCodigo(); });
    botao(BtGED, "BtGED", QStringLiteral("GED"), [this] { abreGED(); });
    b->addStretch(1);
    botao(BtExportarExcel, "BtExportarExcel", QStringLiteral("Exportar para Excel"), [this] { exportaExcel(); });
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    b->addWidget(chkFrenteVerso);
    botao(BtImprime, "BtImprime", QStringLiteral("Imprimir"), [this] { imprime(); });
    botao(BtOk, "BtOk", QStringLiteral("&OK"), [this] { ok(); });
    raiz->addLayout(b);
}

void TForm_fornec::inicia()
{
    abreVazio();
    ui_common::ConfiguraGrid(GridFornec);
    ui_common::RestauraLayoutGrid(this, GridFornec);
    ui_common::ConfiguraGrid(GridContatos);
    ui_common::ConfiguraGrid(GridFinanceiro);
}

void TForm_fornec::abreVazio()
{
    FiltroFornecedores f;
    f.nenhum = true;
    abre(f);
}

void TForm_fornec::abre(const FiltroFornecedores& f)
{
    const db::SqlCondition c = CondicaoPesquisaFornecedores(f);
    {
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        Tfornec->close();
        Tfornec->setDatabase(core::database());
        Tfornec->setSql(ComandoPesquisaFornecedores(f, c));
        Tfornec->clearParams();
        const db::Params p = c.params();
        for (auto it = p.cbegin(); it != p.cend(); ++it) Tfornec->setParam(it.key(), it.value());
        Tfornec->open();
    }
    mostraContagem();
    fornecedorAtualMudou();
    estadoMudou();
}

FiltroFornecedores TForm_fornec::filtro() const
{
    FiltroFornecedores f;
    f.nome = edtNomePesq->text();
    f.razao = edtRazaoPesq->text();
    f.contato = edtContatoPesq->text();
    f.contem = edtContem->text();
    f.cidade = edtCidadePesq->text();
    f.codigo = proc->text();
    f.uf = edtUFPesq->text();
    f.unidade = DblUnidade->currentIndex() > 0 ? DblUnidade->currentData().toString() : QString();
    f.status = cbStatusPesq->currentText();
    f.usarDatas = chkUsarDatas->isChecked();
    f.cadastroDe = dtCadastroDe->date();
    f.cadastroAte = dtCadastroAte->date();
    f.ordem = ordemListarPor(rbListarCodigo, rbListarRazao);
    return f;
}

void TForm_fornec::SpeedButton3Click()
{
    if (Tfornec->isEditing()) return;
    abre(filtro());
}

void TForm_fornec::SpeedButton2Click()
{
    ui_common::LimpaFiltrosPesquisa(this, QStringLiteral("p_pesquisa_cliente"));
    cbStatusPesq->setCurrentIndex(0);
    rbListarNome->setChecked(true);
}

void TForm_fornec::mostraContagem()
{
    lblQuantidade->setText(QString::number(Tfornec->isActive() ? Tfornec->recordCount() : 0));
}

bool TForm_fornec::linhaAtual() const { return Tfornec->isActive() && !Tfornec->isEmpty(); }

void TForm_fornec::fornecedorAtualMudou()
{
    if (m_carregando || Tfornec->isEditing()) return;
    const QString codigo = linhaAtual() ? Tfornec->value(QStringLiteral("Codigo")).toString() : QString();
    if (qryContatos->isEditing()) qryContatos->cancel();
    qryContatos->close();
    qryFinanceiro->close();
    if (!codigo.isEmpty()) {
        qryContatos->setDatabase(core::database());
        qryContatos->setSql(QStringLiteral("SELECT * FROM Rirod_Contato_Cli WHERE Cliente = :c ORDER BY Nome"));
        qryContatos->setParam(QStringLiteral("c"), codigo);
        qryContatos->open();
    }
    const QString qtd = codigo.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, codigo, kTabelaGEDFornec);
    BtGED->setText(qtd.isEmpty() || qtd == QLatin1String("( 0 )") ? QStringLiteral("GED") : QStringLiteral("GED ") + qtd);
    retencaoMudou();
    estadoContatosMudou();
}

void TForm_fornec::estadoMudou()
{
    const db::DataSetState e = Tfornec->state();
    const bool editando = Tfornec->isEditing();
    const bool navega = e == db::DataSetState::Browse;
    BtOk->setEnabled(true);
    BtGrava->setEnabled(editando);
    BtCancela->setEnabled(editando);
    BtApaga->setEnabled(navega && !Tfornec->isEmpty());
    BtInsere->setEnabled(!editando);
    BtCopiaCliente->setEnabled(!editando);
    BtSomenteFornec->setEnabled(!editando);
    BtTrocaCodigo->setEnabled(navega && !Tfornec->isEmpty());
    GridFornec->setEnabled(!editando);
    edtCodigo->setReadOnly(e == db::DataSetState::Edit);
    ui_common::pintaControle(edtCodigo, e == db::DataSetState::Edit ? ui_common::corSomenteLeitura() : ui_common::corObrigatoria());
    btnProcuraFinanceiro->setEnabled(!editando);
    retencaoMudou();
}

void TForm_fornec::estadoContatosMudou()
{
    const bool aberto = qryContatos->isActive();
    const bool editando = qryContatos->isEditing();
    btnInsereContato->setEnabled(true);
    btnApagaContato->setEnabled(aberto && !editando && !qryContatos->isEmpty());
    btnGravaContato->setEnabled(aberto && editando);
    btnCancelaContato->setEnabled(aberto && editando);
}

void TForm_fornec::auditoria(const QString& operacao)
{
    core::GravaSeg(kArquivoAudit, operacao, Tfornec->value(QStringLiteral("Codigo")).toString(),
                   Tfornec->value(QStringLiteral("Nome")).toString(), Tfornec->value(QStringLiteral("Razao")).toString(),
                   Currency());
}

void TForm_fornec::novoRegistro(db::RecordSet& r)
{
    r.setValue(QStringLiteral("TipoCF"), QStringLiteral("F"));
    r.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
    r.setValue(QStringLiteral("StatusCliente"), QStringLiteral("Ativo"));
    if (!core::session().unit.isEmpty()) r.setValue(QStringLiteral("Unidade"), core::session().unit);
    if (PerfilUlmo(m_perfil)) r.setValue(QStringLiteral("cf_codcontabil"), QStringLiteral("2.1.1.01.001"));
    r.setValue(QStringLiteral("Cad_por"), core::session().userCode);
    r.setValue(QStringLiteral("RetemFor"), 0);
    r.setValue(QStringLiteral("Retem"), 1);
    r.setValue(QStringLiteral("ING"), 0);
    r.setValue(QStringLiteral("DataCad"), QDateTime::currentDateTime());
}

void TForm_fornec::insere()
{
    if (Tfornec->isEditing()) return;
    m_mostravaFornecedor = linhaAtual();
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresInserir))) return;
    if (!Tfornec->isActive()) abreVazio();
    m_codigoInicial.clear();
    PageControl1->setCurrentWidget(tbsFornecedor);
    edtCodigo->setFocus();
    Tfornec->append();
}

void TForm_fornec::antesDeGravar(db::RecordSet& r)
{
    ContextoGravacaoFornec c;
    c.perfil = m_perfil;
    c.codigoInicial = r.state() == db::DataSetState::Insert ? QString() : m_codigoInicial;
    c.tituloTela = windowTitle();
    db::Database db = core::database();
    ValidaGravacaoFornecedor(db, r, c);
    if (r.state() == db::DataSetState::Edit && !c.codigoInicial.isEmpty() &&
        r.value(QStringLiteral("Codigo")).toString() != c.codigoInicial) {
        // The rename moved the row to a new id_cliente under its new code.
        const QVariant novoId = db.scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), r.value(QStringLiteral("Codigo"))}});
        if (!novoId.isValid()) throw ui::Abort();
        r.fieldByName(QStringLiteral("id_cliente")).setValue(novoId);
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, QStringLiteral("Fornecedor"))) throw ui::Abort();
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    if (r.state() == db::DataSetState::Insert && !m_mostravaFornecedor) proc->setText(codigo);
    m_insercao = r.state() == db::DataSetState::Insert;
    m_codigoGravado = codigo;
    m_nomeGravado = r.value(QStringLiteral("Nome")).toString();
    m_razaoGravada = r.value(QStringLiteral("Razao")).toString();
}

bool TForm_fornec::grava()
{
    if (!Tfornec->isEditing()) return true;
    core::DefineChaveGravacao(*Tfornec, QStringLiteral("id_cliente"));
    bool ok = false;
    {
        // The rename of a changed code and the row's update hold together.
        db::Database db = core::database();
        db::Transaction t(db);
        ok = core::SalvaDataSet(*Tfornec, QStringLiteral("Rirod_CliFor"));
        if (ok) t.commit();
    }
    if (!ok) return false;
    const QString codigo = m_codigoGravado;
    db::Database db = core::database();
    // The audit of a new supplier once it exists, with its code and names.
    if (m_insercao) core::GravaSeg(kArquivoAudit, QStringLiteral("Inserir"), codigo, m_nomeGravado, m_razaoGravada, Currency());
    core::GravaSeg(kArquivoAudit, QStringLiteral("Gravar"), codigo, m_nomeGravado, m_razaoGravada, Currency());
    FornecedorParaAdvogado(db, codigo);
    if (m_insercao && !codigo.isEmpty()) {
        SpeedButton2Click();
        DblUnidade->setCurrentIndex(0);
        proc->setText(codigo);
        SpeedButton3Click();
    } else {
        pesquisaDeNovo(codigo);
    }
    return true;
}

void TForm_fornec::pesquisaDeNovo(const QString& localizar)
{
    SpeedButton3Click();
    if (!localizar.isEmpty()) Tfornec->locate(QStringLiteral("Codigo"), localizar);
    mostraContagem();
}

void TForm_fornec::cancela()
{
    if (!Tfornec->isEditing()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    const QString nome = Tfornec->value(QStringLiteral("Nome")).toString();
    const QString razao = Tfornec->value(QStringLiteral("Razao")).toString();
    Tfornec->cancel();
    core::GravaSeg(kArquivoAudit, QStringLiteral("Alt.Cance"), codigo, nome, razao, Currency());
    fornecedorAtualMudou();
}

void TForm_fornec::ok()
{
    if (Tfornec->isEditing() && !grava()) return;
    close();
}

void TForm_fornec::apaga()
{
    if (!linhaAtual() || Tfornec->isEditing()) return;
    bool permitido = core::VerificaAcesso(QLatin1String(a::FornecedoresApagar));
    if (const char* acessoProprio = AjusteDosRegistros(m_perfil).acessoApagaFornecedor; permitido && acessoProprio)
        permitido = core::VerificaAcesso(QLatin1String(acessoProprio));
    if (!permitido) {
        ui::error(s("Usuário sem permissão para apagar fornecedor. Somente um diretor pode realizar esta operação embora não "
                    "seja recomendado que se apague um fornecedor"));
        return;
    }
    const ResultadoExclusaoFornec r = ExcluiFornecedor(core::database(), Tfornec->value(QStringLiteral("Codigo")).toString());
    if (r == ResultadoExclusaoFornec::Apagado || r == ResultadoExclusaoFornec::MantidoComoCliente) pesquisaDeNovo({});
}

void TForm_fornec::trocaCodigo()
{
    if (!linhaAtual() || Tfornec->isEditing()) return;
    const auto novo = ui::prompts().input(QStringLiteral("Troca de código"), s("Novo Código"), QString());
    if (!novo) return;
    const QString antigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (!TrocaCodigoFornecedor(core::database(), antigo, novo->trimmed())) return;
    if (!proc->text().isEmpty()) proc->setText(novo->trimmed());
    pesquisaDeNovo(novo->trimmed());
}

void TForm_fornec::copiaCliente()
{
    if (Tfornec->isEditing()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresInserir))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (CopiaFornecedorParaCliente(core::database(), codigo, m_perfil)) pesquisaDeNovo(codigo);
}

void TForm_fornec::somenteFornecedor()
{
    if (Tfornec->isEditing()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresSomente))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (SomenteFornecedor(core::database(), codigo)) pesquisaDeNovo(codigo);
}

void TForm_fornec::abreGED()
{
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::AbreGED(kTabelaGEDFornec, codigo);
    fornecedorAtualMudou();
}

void TForm_fornec::imprime()
{
    if (!Tfornec->isActive()) return;
    auto rel = ListagemFornecedores(*Tfornec, ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("Relatório de Fornecedores"));
}

void TForm_fornec::exportaExcel()
{
    if (!linhaAtual()) return;
    ui_common::ExportarInformaes1Click(GridFornec);
}

// "X" beside the record's unit: empties it and saves at once.
void TForm_fornec::limpaUnidade()
{
    if (!linhaAtual() && !Tfornec->isEditing()) return;
    if (Tfornec->value(QStringLiteral("Unidade")).toString().isEmpty()) return;
    if (!Tfornec->isEditing()) Tfornec->edit();
    Tfornec->setValue(QStringLiteral("Unidade"), QVariant());
    grava();
}

void TForm_fornec::escolheTipoConta()
{
    if (!linhaAtual() && !Tfornec->isEditing()) return;
    const QString atual = Tfornec->value(QStringLiteral("b_tipoconta")).toString();
    const QString banco = Tfornec->value(QStringLiteral("b_numerobanco")).toString();
    if (!Tfornec->isEditing()) Tfornec->edit();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaTipoContaBanco"), atual, banco);
    if (escolhido != atual) Tfornec->setValue(QStringLiteral("b_tipoconta"), escolhido);
}

void TForm_fornec::insereContato()
{
    if (!qryContatos->isActive()) {
        // No supplier shown: the list opens empty so the save can explain.
        qryContatos->setDatabase(core::database());
        qryContatos->setSql(QStringLiteral("SELECT * FROM Rirod_Contato_Cli WHERE 1 = 0"));
        qryContatos->open();
    }
    if (qryContatos->isEditing()) return;
    qryContatos->append();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtContatoDescricao"))) e->setFocus();
}

bool TForm_fornec::gravaContato()
{
    if (!qryContatos->isEditing()) return true;
    if (!core::SalvaDataSet(*qryContatos, QStringLiteral("Rirod_Contato_Cli"))) return false;
    const QVariant id = qryContatos->value(QStringLiteral("I_Cod"));
    fornecedorAtualMudou();
    if (id.isValid()) qryContatos->locate(QStringLiteral("I_Cod"), id);
    return true;
}

void TForm_fornec::cancelaContato()
{
    if (qryContatos->isEditing()) qryContatos->cancel();
}

void TForm_fornec::apagaContato()
{
    if (!qryContatos->isActive() || qryContatos->isEmpty() || qryContatos->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Apagar este contato?"))) return;
    core::ApagaDataSet(*qryContatos);
}

void TForm_fornec::procuraFinanceiro()
{
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresFinanceiro))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (codigo.isEmpty()) return;
    qryFinanceiro->close();
    qryFinanceiro->setDatabase(core::database());
    qryFinanceiro->setSql(ConsultaFinanceiroFornecedor());
    qryFinanceiro->setParam(QStringLiteral("fornecedor"), codigo);
    qryFinanceiro->open();
    PageControl1->setCurrentWidget(tbsFinanceiro);
}

// The payable of the current line in the payables and receivables screen,
// searched by its document type and number.
void TForm_fornec::abreNumero()
{
    if (!qryFinanceiro->isActive() || qryFinanceiro->isEmpty()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresAbreCpr))) return;
    const auto [tipo, numero] = DocumentoDoNumero(qryFinanceiro->value(QStringLiteral("Numero")).toString());
    ui_common::TelaCpr* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    if (!w) return;
    tela->IniciaPesquisa(QStringLiteral("P"), tipo, numero);
    w->show();
}

void TForm_fornec::closeEvent(QCloseEvent* event)
{
    if (qryContatos->isEditing()) qryContatos->cancel();
    if (Tfornec->isEditing()) Tfornec->cancel();
    ui_common::GravaLayoutGrid(this, GridFornec);
    QWidget::closeEvent(event);
}

} // namespace lavrix::registries
