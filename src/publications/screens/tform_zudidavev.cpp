#include "publications/screens/tform_zudidavev.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "core/routines/processos.h"
#include "core/services/cadastropastapublicacao.h"
#include "core/services/formpastas.h"
#include "platform/db/sqltext.h"
#include "publications/data/configuracaopublicacoes.h"
#include "publications/data/consultasimportacao.h"
#include "publications/rules/ajustepublicacoes.h"
#include "publications/rules/correcoespublicacao.h"
#include "publications/data/pesquisapublicacoes.h"
#include "publications/screens/caixalogtexto.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "publications/screens/panels/paineldistribuicao.h"
#include "publications/screens/panels/painellogrododu.h"
#include "publications/screens/panels/painelpesquisapublicacoes.h"
#include "publications/screens/panels/painelprovedores.h"
#include "publications/screens/panels/paineltextopublicacao.h"
#include "publications/screens/tfrm_publicacao_historico.h"
#include "publications/providers/kurierprovider.h"
#include "publications/rules/numeroprocessocnj.h"
#include "publications/providers/restproviders.h"
#include "publications/providers/soapproviders.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"
#include "shell/audit/tform_audit.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// The screen whose treatment the store's hook opens.
TForm_Zudidavev*& telaDoTratamento()
{
    static TForm_Zudidavev* tela = nullptr;
    return tela;
}

TForm_Zudidavev::PesquisaPublicacoes& pesquisaPublicacoes()
{
    static TForm_Zudidavev::PesquisaPublicacoes p;
    return p;
}

using namespace controles;

void grava(const QString& secao, const QString& chave, bool valor)
{
    core::GravaConfigLocal(secao, chave, valor ? s("-1") : s("0"));
}

QString sufixo()
{
    return core::LimpaIdentificador(core::session().userCode.toUpper()) + QDateTime::currentDateTime().toString(s("ddMMyyyyhhmm"));
}

const QStringList& itensLayout()
{
    static const QStringList i = {s("Data Venia"),          s("Net Word"),           s("RodOdu /TXT Padrão"),
                                  s("Kurier Publicações"),  s("Kurier Distribuição"), s("InfoCons"),
                                  s("AASP"),                s("Publicacões online"),  s("Publicador Destaque"),
                                  s("Advise"),              s("Snap")};
    return i;
}

} // namespace

namespace {

// The treatment grid's drawing: each row in the colour of its state (black
// while grouped) and the "..." buttons of some columns.
class PintorTratamento : public ui_common::GridCellPainter {
public:
    using Cor = std::function<std::optional<CorLinha>(int linha)>;
    PintorTratamento(ui_common::Grid* grade, Cor cor, QStringList botoes, std::function<void(const QString&)> aoBotao)
        // The buttons respond only while the grid's editing is on.
        : GridCellPainter(grade), m_grade(grade), m_cor(std::move(cor)), m_botoes(grade, std::move(botoes), std::move(aoBotao), true)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QModelIndex atual = m_grade->currentIndex();
        const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
        std::optional<CorLinha> cor;
        if (!focada && !(option.state & QStyle::State_Selected) && !m_grade->gridModel()->isGroup(index) && m_cor)
            cor = m_cor(index.data(ui_common::GridModel::SourceRowRole).toInt());
        if (!cor) {
            GridCellPainter::paint(painter, option, index);
        } else {
            QStyleOptionViewItem opt(option);
            initStyleOption(&opt, index);
            const auto zebra = ui_common::PintaCelulaGrid(m_grade->dataSetState(), index.row(), false, false);
            ui_common::PintaItem(painter, opt, zebra ? zebra->brush : QColor(Qt::white), cor->cor, cor->negrito);
        }
        m_botoes.paint(painter, option, index);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        return m_botoes.editorEvent(event, option, index) || GridCellPainter::editorEvent(event, model, option, index);
    }

private:
    ui_common::Grid* m_grade;
    Cor m_cor;
    ui_common::CellButtons m_botoes;
};



} // namespace

void TForm_Zudidavev::instalaPesquisaPublicacoes(PesquisaPublicacoes pesquisa) { pesquisaPublicacoes() = std::move(pesquisa); }

TForm_Zudidavev::TForm_Zudidavev(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Zudidavev"));
    setWindowTitle(s("Busca Movimentações Processuais"));
    setAttribute(Qt::WA_DeleteOnClose);
    montaTela();
    // Enter moves to the next control.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    // Creation.
    mostraAba(TabVer, false);
    mostraAba(TabVerDataVenia, false);
    mostraAba(TabDistribuicao, false);
    PageControl1->setCurrentWidget(TabOperacao);
    m_integracaoRodOdu = core::datamGer().LeParametroLogico(s("IntegracaoRodOdu"));
    m_provedores->grupo(lpRodOdu)->setVisible(m_integracaoRodOdu);
    mostraAba(TabRodOduLog, false);
    m_insMovAdvUsu = core::datamGer().LeParametroLogico(s("PublicadoresInsMovAdvUsu"));
    // The store opens the treatment of what it has just stored on this screen.
    ganchosPublicacoes().abreTratamento = [this](const QString& ids) { TrataPublicacoes(ids, {}, {}); };
    telaDoTratamento() = this;
    ui_common::AplicaRegrasTela(this);
}

TForm_Zudidavev::~TForm_Zudidavev()
{
    // Only this screen's own treatment hook is removed.
    if (telaDoTratamento() == this) {
        ganchosPublicacoes().abreTratamento = nullptr;
        telaDoTratamento() = nullptr;
    }
}

void TForm_Zudidavev::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    raiz->addWidget(PageControl1);

    TabOperacao = montaOperacao();
    TabVerDataVenia = montaDataVenia();
    TabVer = montaTrabalho();
    TabDetalhes = new QWidget;
    TabDetalhes->setObjectName(s("TabDetalhes"));
    Memo_Detalhes = new QPlainTextEdit(TabDetalhes);
    Memo_Detalhes->setObjectName(s("Memo_Detalhes"));
    Memo_Detalhes->setReadOnly(true);
    (new QVBoxLayout(TabDetalhes))->addWidget(Memo_Detalhes);
    TabDistribuicao = m_distribuicao = new PainelDistribuicao;
    ui::conecta(m_distribuicao, &PainelDistribuicao::cadastroPedido, this, [this] { BtnCadastrarPastasDistribuicaoClick(); });
    TabRodOduPendentes = m_rodOduPendentes = new PainelLogRodOdu(true);
    TabRodOduLog = m_rodOduLog = new PainelLogRodOdu(false);
    TabPublicacoes = montaPublicacoes();

    const QList<QPair<QWidget*, QString>> abas = {
        {TabOperacao, s("Operação")},
        {TabVerDataVenia, s("Ver")},
        {TabVer, s("Ver")},
        {TabDetalhes, s("Detalhes das pub. que não foram encontrados processos")},
        {TabDistribuicao, s("Distribuição")},
        {TabRodOduPendentes, s("Publicações pendentes RodOdu Services")},
        {TabRodOduLog, s("Log publicações RodOdu Services")},
        {TabPublicacoes, s("Publicações")},
    };
    for (const auto& a : abas) {
        m_ordemAbas << a.first;
        m_titulosAbas.insert(a.first, a.second);
        PageControl1->addTab(a.first, a.second);
    }
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        for (PainelLogRodOdu* painel : {m_rodOduPendentes, m_rodOduLog})
            if (PageControl1->currentWidget() == painel) painel->abre();
        const bool trabalho = PageControl1->currentWidget() == TabVer;
        Pnl_Rodape->setVisible(trabalho && qryMoviment_RovOzuz->isActive());
        if (trabalho) {
            int pos = 0;
            for (const QString& c : AjustePublicacoesDe(core::datamGer().instalacao()).colunasFrente) {
                const int col = gridRovOzuz->columnByField(c);
                if (col >= 0) gridRovOzuz->moveColumn(col, pos++);
            }
        }
    });
}

QWidget* TForm_Zudidavev::montaOperacao()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabOperacao"));
    auto* l = new QVBoxLayout(aba);

    auto* linhaLayout = new QHBoxLayout;
    auto* lblLayout = new QLabel(s("Layout de importação"), aba);
    Cb_Layout = new QComboBox(aba);
    Cb_Layout->setObjectName(s("Cb_Layout"));
    Cb_Layout->addItems(itensLayout());
    lblLayout->setBuddy(Cb_Layout);
    BtnSalvaPadrao = new QToolButton(aba);
    BtnSalvaPadrao->setObjectName(s("BtnSalvaPadrao"));
    BtnSalvaPadrao->setText(s("Salvar padrão"));
    BtnSalvaPadrao->setToolTip(s("Salvar este layout como padrão"));
    auto* lblVersao = new QLabel(s("Layout Rododu : "), aba);
    Cb_LayoutRododu = new QComboBox(aba);
    Cb_LayoutRododu->setObjectName(s("Cb_LayoutRododu"));
    Cb_LayoutRododu->addItems({s("Antigo"), s("Versão 3"), s("Versão 4")});
    lblVersao->setBuddy(Cb_LayoutRododu);
    linhaLayout->addWidget(lblLayout);
    linhaLayout->addWidget(Cb_Layout, 1);
    linhaLayout->addWidget(BtnSalvaPadrao);
    linhaLayout->addSpacing(16);
    linhaLayout->addWidget(lblVersao);
    linhaLayout->addWidget(Cb_LayoutRododu);
    l->addLayout(linhaLayout);

    auto* linhaPath = new QHBoxLayout;
    auto* lblPath = new QLabel(s("Caminho do arquivo"), aba);
    Edt_Path = campo(aba, s("Edt_Path"));
    lblPath->setBuddy(Edt_Path);
    SB_Arquivo = new QToolButton(aba);
    SB_Arquivo->setObjectName(s("SB_Arquivo"));
    SB_Arquivo->setText(s("..."));
    SB_Arquivo->setToolTip(s("Escolher o arquivo"));
    linhaPath->addWidget(lblPath);
    linhaPath->addWidget(Edt_Path, 1);
    linhaPath->addWidget(SB_Arquivo);
    l->addLayout(linhaPath);

    GrpOpcoes = grupo(aba, s("GrpOpcoes"), s("Opções"));
    auto* lo = new QHBoxLayout(GrpOpcoes);
    Chk_RetiraZero = new QCheckBox(s("Retirar zero à esquerda (Nº Processo)"), GrpOpcoes);
    Chk_RetiraZero->setObjectName(s("Chk_RetiraZero"));
    Chk_MostraAbaDetalhes = new QCheckBox(s("Apresentar aba \"Detalhes das pub. que não foram encontrados processos\""), GrpOpcoes);
    Chk_MostraAbaDetalhes->setObjectName(s("Chk_MostraAbaDetalhes"));
    ChqBuscaSimples = new QCheckBox(s("Utilizar busca Simplificada de numero processual"), GrpOpcoes);
    ChqBuscaSimples->setObjectName(s("ChqBuscaSimples"));
    ChqBuscaSimples->setChecked(true);
    lo->addWidget(Chk_RetiraZero);
    lo->addWidget(Chk_MostraAbaDetalhes);
    lo->addWidget(ChqBuscaSimples);
    lo->addStretch();
    l->addWidget(GrpOpcoes);

    m_provedores = new PainelProvedores(aba);
    l->addWidget(m_provedores);

    auto* botoes = new QHBoxLayout;
    BtnBusca = botao(aba, s("BtnBusca"), s("&Busca"));
    BtnImportar = botao(aba, s("BtnImportar"), s("&Importar"));
    Lbl_Aguarde = new QLabel(aba);
    Lbl_Aguarde->setObjectName(s("Lbl_Aguarde"));
    Lbl_Aguarde->hide();
    ProgressBar1 = new QProgressBar(aba);
    ProgressBar1->setObjectName(s("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    botoes->addWidget(BtnBusca);
    botoes->addWidget(BtnImportar);
    botoes->addWidget(Lbl_Aguarde);
    botoes->addWidget(ProgressBar1, 1);
    l->addLayout(botoes);

    Memo_Log = new QPlainTextEdit(aba);
    Memo_Log->setObjectName(s("Memo_Log"));
    Memo_Log->setReadOnly(true);
    l->addWidget(Memo_Log, 1);
    BtnSalvarLog = botao(aba, s("BtnSalvarLog"), s("Salvar Log"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(BtnSalvarLog);
    l->addLayout(rodape);

    ui::conecta(Cb_Layout, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_aplicandoLayout) CarregaLayout(i);
    });
    ui::conecta(SB_Arquivo, &QToolButton::clicked, this, [this] {
        const QString filtro = layout() == lpDataVenia ? s("*.dbf") : s("*.txt;*.xml;*.*");
        const QString f = ui::prompts().openFile(s("Busca Retorno"), Edt_Path->text(), filtro);
        if (!f.isEmpty()) EscolheArquivo(f);
    });
    ui::conecta(BtnSalvaPadrao, &QToolButton::clicked, this, [this] { BtnSalvaPadraoClick(); });
    ui::conecta(BtnBusca, &QPushButton::clicked, this, [this] { BtnBuscaClick(); });
    ui::conecta(BtnImportar, &QPushButton::clicked, this, [this] { BtnImportarClick(); });
    ui::conecta(BtnSalvarLog, &QPushButton::clicked, this, [this] { BtnSalvarLogClick(); });
    ui::conecta(m_provedores, &PainelProvedores::importacaoPedida, this, [this](int layoutProvedor) {
        switch (layoutProvedor) {
        case lpRodOdu: btnRodOduWSNovoClick(); break;
        case lpKurier: Btn_Importar_KurierClick(); break;
        case lpAASP: Btn_Importar_AASPClick(); break;
        case lpPubOnline: Btn_Importar_PublOnlineClick(); break;
        case lpAdvise: Btn_Importar_AdviseClick(); break;
        case lpSnap: Btn_Importar_SnapClick(); break;
        default: break;
        }
    });
    ui::conecta(m_provedores, &PainelProvedores::auditoriaRodOduPedida, this, [this] { Btn_Audit_ImportRodOduClick(); });
    return aba;
}

QWidget* TForm_Zudidavev::montaTrabalho()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabVer"));
    auto* l = new QVBoxLayout(aba);
    qryMoviment_RovOzuz = new db::RecordSet(this);
    qryMoviment_RovOzuz->setObjectName(s("qryMoviment_RovOzuz"));
    using db::ColumnType;
    qryMoviment_RovOzuz->addCalculatedField(s("JaImportado"), ColumnType::Text, [](const db::RecordView& r) {
        return r.value(s("Importado")).toInt() != 0 ? s("S") : s("N");
    }).setDisplayLabel(s("Já Importado"));
    qryMoviment_RovOzuz->addCalculatedField(s("Legenda"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return LegendaLinha(r.value(s("Importado")).toInt() != 0, r.value(s("Desprezada")).toInt() != 0,
                            r.value(s("Ignorado")).toInt() != 0, r.value(s("Duplicada")).toInt() != 0,
                            r.value(s("NumProcesso")).toString(), r.value(s("Codigo_Comp")).toString());
    });
    qryMoviment_RovOzuz->addCalculatedField(s("Sigla_Tribunal"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString n = core::ApenasNumeros(r.value(s("NumProcesso")).toString());
        return n.size() == 20 ? cnj::DecodificaTribunalCNJ(n).tribunal : QString();
    });
    qryMoviment_RovOzuz->addCalculatedField(s("NumProcessoMascara"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString t = r.value(s("NumProcesso")).toString();
        const QString n = core::ApenasNumeros(t);
        return n.size() == 20 ? cnj::FormataNumeroCNJ(n) : t;
    });
    qryMoviment_RovOzuz->addCalculatedField(s("NomePublicador"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        QString o = r.value(s("OrigemPub")).toString();
        if (o == QLatin1String("logws") || o == QLatin1String("rododuWS")) return s("Rododu");
        return o.remove(s("Pub-"));
    });
    qryMoviment_RovOzuz->addCalculatedField(s("DecisaoSimples"), ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        if (Chq_Mostrar_Detalhes_Publicacoes && Chq_Mostrar_Detalhes_Publicacoes->isChecked()) return QString();
        return r.value(s("Decisao")).toString().left(80);
    });
    qryMoviment_RovOzuz->addCalculatedField(s("NomeCliente"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        const QString nome = r.value(s("Cliente")).toString();
        return nome.isEmpty() ? r.value(s("CodCliente")).toString() : nome;
    });

    PageControl2 = new QTabWidget(aba);
    PageControl2->setObjectName(s("PageControl2"));
    tbsTratamento = montaTratamento();
    PageControl2->addTab(tbsTratamento, s("Publicações Tratamento"));
    const QList<QPair<QString, QString>> leitura = {{s("tbsJaImportadas"), s("Já Importadas (Somente Leitura)")},
                                                    {s("tbsIgnoradas"), s("Ignoradas (Somente Leitura)")},
                                                    {s("tbsDesprezadas"), s("Desprezadas (Somente Leitura)")},
                                                    {s("tbsDuplicadas"), s("Duplicadas (Somente Leitura)")}};
    for (const auto& [nome, titulo] : leitura) {
        auto* pagina = new QWidget;
        pagina->setObjectName(nome);
        auto* grade = new ui_common::Grid(pagina);
        grade->setObjectName(s("grid") + nome.mid(3));
        (new QVBoxLayout(pagina))->addWidget(grade);
        PageControl2->addTab(pagina, titulo);
        m_abasLeitura << qMakePair(pagina, grade);
    }
    l->addWidget(PageControl2, 1);

    GrpLegenda = new QGroupBox(s("Legenda da Publicação : "), aba);
    GrpLegenda->setObjectName(s("GrpLegenda"));
    auto* gl = new QHBoxLayout(GrpLegenda);
    const QList<QPair<QString, QColor>> legenda = {
        {s("Pasta cadastrada"), QColor(Qt::black)},      {s("Sem pasta cadastrada"), QColor(0, 0, 255)},
        {s("Sem número de processo"), QColor(255, 0, 0)}, {s("Já importado"), QColor(254, 200, 37)},
        {s("Correção / Revisão"), QColor(128, 0, 128)},  {s("Ignorado"), QColor(0, 128, 128)},
        {s("Desprezado"), QColor(0, 128, 0)},            {s("Duplicado"), QColor(255, 83, 0)}};
    for (const auto& [texto, cor] : legenda) {
        auto* rotulo = new QLabel(texto, GrpLegenda);
        rotulo->setStyleSheet(QStringLiteral("color: %1; font-weight: %2;").arg(cor.name(), cor == QColor(Qt::black) ? s("normal") : s("bold")));
        gl->addWidget(rotulo);
    }
    gl->addStretch();
    Lbl_Legenda = new QLabel(GrpLegenda);
    Lbl_Legenda->setObjectName(s("Lbl_Legenda"));
    Lbl_Legenda->hide();
    GrpLegenda->hide();
    l->addWidget(GrpLegenda);

    Pnl_Rodape = new QWidget(aba);
    Pnl_Rodape->setObjectName(s("Pnl_Rodape"));
    auto* rodape = new QVBoxLayout(Pnl_Rodape);
    rodape->setContentsMargins(0, 0, 0, 0);
    auto* r1 = new QHBoxLayout;
    auto* r2 = new QHBoxLayout;
    rodape->addLayout(r1);
    rodape->addLayout(r2);
    BtnPublicacaoIgnorada = botao(Pnl_Rodape, s("BtnPublicacaoIgnorada"), s("Ignorar Publicações"));
    BtnPublicacaoDesprezada = botao(Pnl_Rodape, s("BtnPublicacaoDesprezada"), s("Desprezar processo"));
    SpeedButton95 = botao(Pnl_Rodape, s("SpeedButton95"), s("Providência Mov."));
    SB_Pub_Duplicadas = botao(Pnl_Rodape, s("SB_Pub_Duplicadas"), s("Publicações duplicadas"));
    BtnMostrarCliente = botao(Pnl_Rodape, s("BtnMostrarCliente"), s("Não Mostrar/Mostrar Cliente"));
    BtnCadastrarPastas = botao(Pnl_Rodape, s("BtnCadastrarPastas"), s("Cadastrar Pastas"));
    BtnInserieMovm = botao(Pnl_Rodape, s("BtnInserieMovm"), s("&Inserir Movimentações"));
    BtnNovoPrazo = botao(Pnl_Rodape, s("BtnNovoPrazo"), s("Novo prazo"));
    BtnImprime = botao(Pnl_Rodape, s("BtnImprime"), s("Imprime"));
    for (QPushButton* b : {BtnPublicacaoIgnorada, BtnPublicacaoDesprezada, SpeedButton95, SB_Pub_Duplicadas, BtnMostrarCliente,
                           BtnCadastrarPastas})
        r1->addWidget(b);
    r1->addStretch();
    for (QPushButton* b : {BtnInserieMovm, BtnNovoPrazo, BtnImprime}) r1->addWidget(b);
    r2->addWidget(new QLabel(s("Trocar Processo da pasta:"), Pnl_Rodape));
    Edt_PastaProcesso = new QLineEdit(Pnl_Rodape);
    Edt_PastaProcesso->setObjectName(s("Edt_PastaProcesso"));
    Edt_PastaProcesso->setMaximumWidth(160);
    SB_PastaProcesso = new QToolButton(Pnl_Rodape);
    SB_PastaProcesso->setObjectName(s("SB_PastaProcesso"));
    SB_PastaProcesso->setText(s("P"));
    BtnAlterarProcesso = botao(Pnl_Rodape, s("BtnAlterarProcesso"), s("Alterar processo"));
    BtnAlterarOutraParte = botao(Pnl_Rodape, s("BtnAlterarOutraParte"), s("Alterar Outra Parte"));
    r2->addWidget(Edt_PastaProcesso);
    r2->addWidget(SB_PastaProcesso);
    r2->addWidget(BtnAlterarProcesso);
    r2->addWidget(BtnAlterarOutraParte);
    r2->addStretch();
    l->addWidget(Pnl_Rodape);
    Pnl_Rodape->hide();

    ui::conecta(BtnInserieMovm, &QPushButton::clicked, this, [this] { BtnInserieMovmClick(); });
    ui::conecta(BtnNovoPrazo, &QPushButton::clicked, this, [this] { BtnNovoPrazoClick(); });
    ui::conecta(BtnImprime, &QPushButton::clicked, this, [this] { BtnImprimeClick(); });
    ui::conecta(BtnPublicacaoIgnorada, &QPushButton::clicked, this, [this] { BtnPublicacaoIgnoradaClick(); });
    ui::conecta(BtnPublicacaoDesprezada, &QPushButton::clicked, this, [this] { BtnPublicacaoDesprezadaClick(); });
    ui::conecta(SpeedButton95, &QPushButton::clicked, this, [this] { SpeedButton95Click(); });
    ui::conecta(SB_Pub_Duplicadas, &QPushButton::clicked, this, [this] { SB_Pub_DuplicadasClick(); });
    ui::conecta(BtnMostrarCliente, &QPushButton::clicked, this, [this] { BtnMostrarClienteClick(); });
    ui::conecta(BtnCadastrarPastas, &QPushButton::clicked, this, [this] { BtnCadastrarPastasClick(); });
    ui::conecta(SB_PastaProcesso, &QToolButton::clicked, this, [this] { SB_PastaProcessoClick(); });
    ui::conecta(BtnAlterarProcesso, &QPushButton::clicked, this, [this] { BtnAlterarProcessoClick(); });
    ui::conecta(BtnAlterarOutraParte, &QPushButton::clicked, this, [this] { BtnAlterarOutraParteClick(); });
    ui::conecta(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        // The read-only tabs show their rows without the action bar.
        const bool tratamento = PageControl2->currentWidget() == tbsTratamento;
        Pnl_Rodape->setVisible(tratamento && qryMoviment_RovOzuz->isActive());
        AplicaFiltroTratamento();
    });
    return aba;
}

QWidget* TForm_Zudidavev::montaDataVenia()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabVerDataVenia"));
    auto* l = new QVBoxLayout(aba);
    qryDatav = new db::RecordSet(this);
    qryDatav->setObjectName(s("qryDatav"));
    qryDatav->addCalculatedField(s("MostraCli"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return r.value(s("Atualiza")).toInt() != 0 ? s("Sim") : s("Não");
    }).setDisplayLabel(s("Mostra Cli?"));
    gridDatav = new ui_common::Grid(aba);
    gridDatav->setObjectName(s("gridDatav"));
    gridDatav->setMultiSelect(true);
    l->addWidget(gridDatav, 1);
    auto* r = new QHBoxLayout;
    Button1 = botao(aba, s("Button1"), s("&Inserir Movimentação no CP"));
    BtnNaoMostrarCliente = botao(aba, s("BtnNaoMostrarCliente"), s("Não Mostrar p/ Cliente"));
    r->addStretch();
    r->addWidget(BtnNaoMostrarCliente);
    r->addWidget(Button1);
    l->addLayout(r);
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(BtnNaoMostrarCliente, &QPushButton::clicked, this, [this] {
        QList<MovimentoDataVeniaEscolhido> escolhidos;
        if (qryDatav->isActive() && gridDatav->view()->selectionModel()) {
            QSet<int> linhas;
            for (const QModelIndex& i : gridDatav->view()->selectionModel()->selectedIndexes())
                linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
            if (linhas.isEmpty() && gridDatav->currentIndex().isValid())
                linhas << gridDatav->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
            for (int linha : linhas)
                escolhidos << MovimentoDataVeniaEscolhido{qryDatav->valueAt(linha, s("Codigo_comp")).toString(),
                                                          qryDatav->valueAt(linha, s("DT_mov")).toDateTime(),
                                                          qryDatav->valueAt(linha, s("teto_mov")).toString()};
        }
        if (escolhidos.isEmpty()) {
            ui::error(s("Nenhuma movimentação foi selecionada."));
            return;
        }
        if (!ui::confirm(s("Deseja marcar as movimentações selecionadas para não serem mostradas aos clientes?"))) return;
        db::Database db = core::database();
        NaoMostraClienteDataVenia(db, escolhidos);
        qryDatav->refresh();
    });
    return aba;
}

QWidget* TForm_Zudidavev::montaPublicacoes()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabPublicacoes"));
    auto* l = new QVBoxLayout(aba);
    m_pesquisa = new PainelPesquisaPublicacoes(aba);
    l->addWidget(m_pesquisa);

    qryPublicadores = new db::RecordSet(this);
    qryPublicadores->setObjectName(s("qryPublicadores"));
    qryPublicadores->addCalculatedField(s("status_tratamento"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return LegendaStatusPublicacao(r.value(s("status")).toInt());
    }).setDisplayLabel(s("Status"));
    cxGridDBPublicadores = new ui_common::Grid(aba);
    cxGridDBPublicadores->setObjectName(s("cxGridDBPublicadores"));
    cxGridDBPublicadores->setMultiSelect(true);
    DBMem_Texto_Pub = new QPlainTextEdit(aba);
    DBMem_Texto_Pub->setObjectName(s("DBMem_Texto_Pub"));
    DBMem_Texto_Pub->setReadOnly(true);
    DBMem_Texto_Pub->viewport()->installEventFilter(this);
    auto* divisor = new QSplitter(Qt::Vertical, aba);
    divisor->addWidget(cxGridDBPublicadores);
    divisor->addWidget(DBMem_Texto_Pub);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    l->addWidget(divisor, 1);

    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::pesquisaPedida, this, [this] { Btn_Pesquisa_PublicacoesClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::tratamentoPedido, this, [this] { Btn_Tratar_PublicacaoClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::naoTratadasPedido, this, [this] { Btn_Pub_Nao_TratadaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::duplicadasPedido, this, [this] { SB_Pub_Duplicadas_AbaClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::pendentesPedido, this, [this] { SB_Tratar_Pub_PendentesClick(); });
    return aba;
}

// --- the older RodOdu tabs ----------------------------------------------------------------

void TForm_Zudidavev::BtnTrataPendPubRodOduClick() { m_rodOduPendentes->BtnTrataPendPubRodOduClick(); }

// --- tabs ---------------------------------------------------------------------------------

void TForm_Zudidavev::mostraAba(QWidget* aba, bool visivel)
{
    const int i = PageControl1->indexOf(aba);
    if (i >= 0) PageControl1->setTabVisible(i, visivel);
}

bool TForm_Zudidavev::abaVisivel(QWidget* aba) const
{
    const int i = PageControl1->indexOf(aba);
    return i >= 0 && PageControl1->isTabVisible(i);
}

int TForm_Zudidavev::layout() const { return Cb_Layout->currentIndex(); }
QString TForm_Zudidavev::itemLayout() const { return Cb_Layout->currentText(); }
QString TForm_Zudidavev::itemVersaoRodOdu() const { return Cb_LayoutRododu->currentText(); }

bool TForm_Zudidavev::retiraZeros() const
{
    return Chk_RetiraZero->isChecked() || AjustePublicacoesDe(core::datamGer().instalacao()).retiraZerosSempre;
}


// --- showing ------------------------------------------------------------------------------

void TForm_Zudidavev::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { primeiraExibicao(); });
}

void TForm_Zudidavev::primeiraExibicao()
{
    m_sufixoTabela = sufixo();
    m_aplicandoLayout = true;
    Cb_Layout->setCurrentIndex(lpRodOdu);
    m_aplicandoLayout = false;
    CarregaLayout(lpRodOdu);
    Edt_Path->setText(core::datamGer().sistemaTexto(s("Dtv_Path")));
    PageControl1->setCurrentWidget(TabOperacao);
    Chk_RetiraZero->setVisible(!AjustePublicacoesDe(core::datamGer().instalacao()).retiraZerosSempre);

    // The homologation box: only for the installation's maintenance login.
    const QString manutencao = shell::MaintenanceLogin::fromSettings().user.toUpper();
    m_provedores->carrega(!manutencao.isEmpty() && core::session().userCode.toUpper() == manutencao);
    if (m_integracaoRodOdu) m_provedores->grupo(lpRodOdu)->setVisible(layout() == lpRodOdu);

    ui_common::ConfiguraComponentes(this);
    ui_common::ConfiguraGrid(gridRovOzuz);
    ui_common::ConfiguraGrid(gridDatav);
    gridRovOzuz->setMultiSelect(true);
    gridDatav->setMultiSelect(true);

    Chk_RetiraZero->setChecked(lido(s("ImportPub"), s("ImportPubRetZeroEsq"), false));
    Chk_MostraAbaDetalhes->setChecked(lido(s("ImportPub"), s("MostraAbaDetPublicaocao"), true));

    const bool auditoria = ui_common::acessoPermitido(QString::fromLatin1(core::access::ObjetoValorConfiguracao), false);
    m_provedores->mostraAuditoria(auditoria);
    AtualizaTelaPublicador();

    m_provedores->carregaChaveAASPProducao();

    bool ok = false;
    int padrao = core::LeConfigLocal(s("Publicador"), s("PublicadorPadrao")).toInt(&ok);
    if (!ok || padrao < 0 || padrao >= Cb_Layout->count()) padrao = lpRodOdu;
    m_aplicandoLayout = true;
    Cb_Layout->setCurrentIndex(padrao);
    m_aplicandoLayout = false;
    CarregaLayout(padrao);

    const QString altura = core::LeConfigLocal(s("Publicador"), s("PanelInfoPub"));
    if (!altura.isEmpty()) {
        const int h = altura.toInt(&ok);
        const int alturaPainel = ok ? h : 265;
        const QSignalBlocker bloqueio(Chq_Mostrar_Detalhes_Publicacoes);
        if (alturaPainel > 10) Chq_Mostrar_Detalhes_Publicacoes->setChecked(true);
        DBMemo_Pub->setMinimumHeight(0);
        DBMemo_Pub->resize(DBMemo_Pub->width(), alturaPainel);
    }
    const int fonte = core::LeConfigLocal(s("Publicador"), s("FontPublicacao")).toInt(&ok);
    QFont f = DBMemo_Pub->font();
    f.setPointSize(ok && fonte > 0 ? fonte : 8);
    DBMemo_Pub->setFont(f);
}

void TForm_Zudidavev::CarregaLayout(int indice)
{
    SB_Arquivo->setEnabled(true);
    Edt_Path->setEnabled(true);
    GrpOpcoes->setEnabled(true);
    Cb_LayoutRododu->setEnabled(false);
    for (int provedor : {lpRodOdu, lpAASP, lpPubOnline}) m_provedores->grupo(provedor)->setVisible(false);
    if (indice != lpKurierDistribuicao) {
        mostraAba(TabDistribuicao, false);
        mostraAba(TabVer, true);
    }
    switch (indice) {
    case lpDataVenia: mostraAba(TabVer, false); break;
    case lpKurier:
    case lpKurierDistribuicao:
        SB_Arquivo->setVisible(false);
        Edt_Path->setEnabled(false);
        if (indice == lpKurierDistribuicao) GrpOpcoes->setEnabled(false);
        break;
    case lpAASP:
    case lpPubOnline: m_provedores->grupo(indice)->setVisible(true); break;
    default:
        if (indice == lpRodOdu && m_integracaoRodOdu) m_provedores->grupo(lpRodOdu)->setVisible(true);
        mostraAba(TabVer, true);
        Cb_LayoutRododu->setEnabled(indice == lpRodOdu);
        break;
    }
    AtualizaTelaPublicador();
}

void TForm_Zudidavev::AtualizaTelaPublicador()
{
    for (QGroupBox* g : m_provedores->grupos()) g->setVisible(false);
    Memo_Log->clear();
    Memo_Log->setVisible(false);
    BtnSalvarLog->setVisible(false);
    SB_Arquivo->setVisible(true);
    Edt_Path->setEnabled(layout() != lpKurier && layout() != lpKurierDistribuicao);
    BtnBusca->setVisible(true);
    BtnBusca->setEnabled(true);
    BtnImportar->setEnabled(false);
    BtnImportar->setVisible(false);

    QGroupBox* grupoProvedor = m_provedores->grupo(layout());
    QString padrao;
    bool semBusca = false;
    switch (layout()) {
    case lpRodOdu: padrao = s("%RodOdu%"); break;
    case lpKurier: padrao = s("Kurier"); semBusca = true; break;
    case lpAASP: padrao = s("AASP"); semBusca = true; break;
    case lpPubOnline: padrao = s("PubOnline"); semBusca = true; break;
    case lpDestaque: padrao = s("Destaque"); break;
    case lpAdvise: padrao = s("Advise"); semBusca = true; break;
    case lpSnap: padrao = s("Snap"); semBusca = true; break;
    default: break;
    }
    if (layout() == lpRodOdu) {
        Cb_LayoutRododu->setCurrentIndex(1);
        Cb_LayoutRododu->setEnabled(true);
    } else {
        Cb_LayoutRododu->setCurrentIndex(0);
        Cb_LayoutRododu->setEnabled(false);
    }
    if (grupoProvedor && (layout() != lpRodOdu || m_integracaoRodOdu)) grupoProvedor->setVisible(true);
    if (semBusca) {
        BtnBusca->setVisible(false);
        SB_Arquivo->setVisible(false);
    }
    if (layout() == lpDestaque) {
        BtnBusca->setVisible(false);
        BtnImportar->setVisible(true);
        BtnImportar->setEnabled(true);
    }
    QString maisAntiga;
    if (padrao.isEmpty()) {
        mostraAba(TabPublicacoes, false);
    } else {
        mostraAba(TabRodOduPendentes, false);
        mostraAba(TabRodOduLog, false);
        mostraAba(TabPublicacoes, true);
        maisAntiga = DataPublicacaoMaisAntiga(padrao);
        PageControl1->setTabText(PageControl1->indexOf(TabPublicacoes), s("Publicações (") + maisAntiga + s(")"));
        MarcaPublicador(padrao);
        Memo_Log->setVisible(true);
        BtnSalvarLog->setVisible(true);
    }
    m_pesquisa->mostraPendentes(abaVisivel(TabPublicacoes) && !maisAntiga.isEmpty(), maisAntiga);
}

void TForm_Zudidavev::CarregaListaPublicadores() { m_pesquisa->CarregaListaPublicadores(); }

void TForm_Zudidavev::MarcaPublicador(const QString& nome) { m_pesquisa->MarcaPublicador(nome); }

QString TForm_Zudidavev::PublicadoresMarcados() const { return m_pesquisa->PublicadoresMarcados(); }

// --- file and search ------------------------------------------------------------------------

void TForm_Zudidavev::EscolheArquivo(const QString& caminho)
{
    Edt_Path->setText(caminho);
    m_versaoArquivo = VersaoArquivoPublicacao(caminho);
    m_aplicandoLayout = true;
    if (m_versaoArquivo == QLatin1String("03") || m_versaoArquivo == QLatin1String("04")) {
        Cb_Layout->setCurrentIndex(lpRodOdu);
        Cb_LayoutRododu->setCurrentIndex(m_versaoArquivo == QLatin1String("03") ? 1 : 2);
    } else if (m_versaoArquivo == QLatin1String("INFOCONS")) {
        Cb_Layout->setCurrentIndex(lpInfoCons);
    }
    m_aplicandoLayout = false;
}

OpcoesImportacao TForm_Zudidavev::opcoes(int layoutImportacao) const
{
    OpcoesImportacao o;
    o.layout = layoutImportacao;
    o.versao = VersaoRodOdu(qMax(0, Cb_LayoutRododu->currentIndex()));
    o.origemPadrao = itemLayout();
    if (Cb_LayoutRododu->isEnabled()) o.origemPadrao += s(" - ") + itemVersaoRodOdu();
    o.retiraZeros = retiraZeros();
    o.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
    o.mostraDetalhes = Chk_MostraAbaDetalhes->isChecked();
    o.usuario = core::session().userCode;
    o.progresso = [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return o;
}

void TForm_Zudidavev::mostraAviso(const AvisoImportacao& aviso)
{
    if (aviso.tipo == AvisoImportacao::Erro) ui::error(aviso.texto);
    else if (aviso.tipo == AvisoImportacao::Aviso) ui::warning(aviso.texto);
}

void TForm_Zudidavev::BtnBuscaClick()
{
    const int lay = layout();
    m_descricaoLayout = itemLayout() + s("-") + itemVersaoRodOdu();
    const int colVara = gridRovOzuz->columnByField(s("Vara"));
    if (colVara >= 0) gridRovOzuz->setColumnVisible(colVara, false);
    const int colCidade = gridRovOzuz->columnByField(s("Cidade"));
    if (colCidade >= 0) gridRovOzuz->setColumnVisible(colCidade, false);
    grava(s("ImportPub"), s("ImportPubRetZeroEsq"), Chk_RetiraZero->isChecked());
    grava(s("ImportPub"), s("MostraAbaDetPublicaocao"), Chk_MostraAbaDetalhes->isChecked());

    if (lay == lpKurierDistribuicao) {
        CarregaDistribuicoesKurier();
        return;
    }
    QList<QStringList> camposInfoCons;
    if (lay == lpInfoCons && QFileInfo::exists(Edt_Path->text())) {
        QString convertido;
        if (ConverteXMLInfoCons(Edt_Path->text(), convertido, &camposInfoCons)) {
            m_descricaoLayout = s("InfoCons");
            Edt_Path->setText(convertido);
        }
        if (Edt_Path->text().isEmpty() || convertido.isEmpty()) {
            ui::warning(s("Não foi encontrado nenhum registro !"));
            return;
        }
        Cb_LayoutRododu->setCurrentIndex(2);
        GravaLogConfiguracao(lay, itemLayout());
    }
    if ((m_versaoArquivo == QLatin1String("03") && Cb_LayoutRododu->currentIndex() != 1)
        || (m_versaoArquivo == QLatin1String("04") && Cb_LayoutRododu->currentIndex() != 2)) {
        const QString pergunta = s("Atenção !\rA versão do arquivo é : \"") + m_versaoArquivo + s("\" e a selecionada foi \"")
                                 + itemVersaoRodOdu() + s("\"\rDeseja continuar ? ");
        if (!ui::confirm(pergunta)) return;
    }
    if (lay == lpRodOdu) {
        static const QStringList descricoes = {s("RodOdu-Antigo"), s("RodOdu-versão 3"), s("RodOdu-versão 4")};
        m_descricaoLayout = descricoes.value(Cb_LayoutRododu->currentIndex());
    }
    mostraAba(TabVer, false);
    if (lay == lpRodOdu && Cb_LayoutRododu->currentIndex() > 0) {
        CaixaLogTexto caixa(Memo_Log);
        ImportaArquivoPublicador(&caixa, Cb_LayoutRododu->currentIndex() == 1 ? cpRodOdu03 : cpRodOdu04, Edt_Path->text());
        GravaLogConfiguracao(lay, itemLayout());
        return;
    }
    fechaTabelas();
    Memo_Detalhes->clear();
    if (lay == lpDataVenia) {
        ui::MostraMensagem(s("Aguarde... Carregando publicações."));
        ResultadoImportacao r;
        try {
            r = ImportaDataVenia(core::database(), Edt_Path->text());
        } catch (...) {
            ui::FechaMensagem();
            throw;
        }
        ui::FechaMensagem();
        if (r.aviso.tipo != AvisoImportacao::Nenhum) {
            mostraAviso(r.aviso);
            return;
        }
        abreDataVenia();
        Button1->setEnabled(true);
        BtnNaoMostrarCliente->setEnabled(true);
        mostraAba(TabVerDataVenia, true);
        PageControl1->setCurrentWidget(TabVerDataVenia);
    } else {
        importaTexto(Edt_Path->text(), lay, lay == lpInfoCons && !camposInfoCons.isEmpty() ? &camposInfoCons : nullptr);
    }
    if (lay != lpInfoCons) GravaLogConfiguracao(lay, itemLayout());
}

void TForm_Zudidavev::importaTexto(const QString& caminho, int layoutImportacao, const QList<QStringList>* camposInfoCons)
{
    BtnBusca->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(layoutImportacao == lpRodOdu ? 19 : 16);
    Lbl_Aguarde->setText(s("Aguarde... Carregando publicações."));
    Lbl_Aguarde->show();
    ResultadoImportacao r;
    OpcoesImportacao o = opcoes(layoutImportacao);
    try {
        if (camposInfoCons) {
            ProgressBar1->setMaximum(int(camposInfoCons->size()) + 19);
            r = ImportaCamposInfoCons(core::database(), *camposInfoCons, o);
        } else {
            r = ImportaArquivoTexto(core::database(), caminho, o);
        }
    } catch (...) {
        BtnBusca->setEnabled(true);
        Lbl_Aguarde->hide();
        throw;
    }
    BtnBusca->setEnabled(true);
    Lbl_Aguarde->hide();
    ProgressBar1->setValue(0);
    if (r.aviso.tipo != AvisoImportacao::Nenhum) {
        mostraAviso(r.aviso);
        return;
    }
    Memo_Detalhes->setPlainText(r.detalhes);
    mostraAba(TabDetalhes, Chk_MostraAbaDetalhes->isChecked());
    abreTrabalho();
    mostraAba(TabVer, true);
    PageControl1->setCurrentWidget(TabVer);
    Pnl_Rodape->show();
}

void TForm_Zudidavev::abreTrabalho()
{
    qryMoviment_RovOzuz->close();
    qryMoviment_RovOzuz->setDatabase(core::database());
    qryMoviment_RovOzuz->clearParams();
    qryMoviment_RovOzuz->setSql(SqlTrabalho());
    qryMoviment_RovOzuz->setUpdateTable(TabelaTrabalho, {s("Sequencial")});
    qryMoviment_RovOzuz->open();
    if (!gridRovOzuz->sourceModel()) {
        gridRovOzuz->setSourceModel(new db::RecordSetModel(qryMoviment_RovOzuz, gridRovOzuz));
        configuraColunasTrabalho(gridRovOzuz);
        gridRovOzuz->rememberDesign();
        ui_common::RestauraLayoutGrid(this, gridRovOzuz);
        const auto cor = [this](int linha) -> std::optional<CorLinha> {
            return CorLinhaTratamento(estadoLinha(linha), !gridRovOzuz->gridModel()->grouping().isEmpty());
        };
        gridRovOzuz->view()->setItemDelegate(new PintorTratamento(gridRovOzuz, cor, {s("DecisaoSimples"), s("Codigo_Comp")},
                                                                  [this](const QString& campo) {
                                                                      if (campo.compare(s("Codigo_Comp"), Qt::CaseInsensitive) == 0)
                                                                          ButtonGridAbrirPastaClick();
                                                                      else
                                                                          ButtonGridDecisaoClick();
                                                                  }));
        if (auto* sel = gridRovOzuz->view()->selectionModel()) {
            ui::conecta(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex&, const QModelIndex&) {
                atualizaBotoesLinha();
            });
            ui::conecta(sel, &QItemSelectionModel::selectionChanged, this, [this] { atualizaInformacoes(); });
        }
        ui::conecta(gridRovOzuz->gridModel(), &QAbstractItemModel::modelReset, this, [this] { AplicaFiltroTratamento(); });
        for (const auto& [pagina, grade] : m_abasLeitura) {
            grade->setSourceModel(new db::RecordSetModel(qryMoviment_RovOzuz, grade));
            configuraColunasTrabalho(grade);
            grade->view()->setItemDelegate(new PintorTratamento(grade, cor, {}, {}));
        }
    }
    MontaListasMarcacao();
    AplicaFiltroTratamento();
    atualizaBotoesLinha();
    atualizaInformacoes();
}

void TForm_Zudidavev::atualizaBotoesLinha()
{
    const QModelIndex i = gridRovOzuz->currentIndex();
    if (!i.isValid() || !qryMoviment_RovOzuz->isActive()) {
        DBMemo_Pub->clear();
        return;
    }
    const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
    DBMemo_Pub->setPlainText(qryMoviment_RovOzuz->valueAt(linha, s("Decisao")).toString());
}

void TForm_Zudidavev::abreDataVenia()
{
    qryDatav->close();
    qryDatav->setDatabase(core::database());
    qryDatav->setSql(SqlDataVenia());
    qryDatav->setReadOnly(true);
    qryDatav->open();
    if (!gridDatav->sourceModel()) {
        gridDatav->setSourceModel(new db::RecordSetModel(qryDatav, gridDatav));
        const QHash<QString, QString> titulos = {{s("Codigo_comp"), s("Pasta")}, {s("DT_mov"), s("Data")},
                                                 {s("teto_mov"), s("Movimentacao")}, {s("outraparte"), s("Outra Parte")}};
        for (auto it = titulos.cbegin(); it != titulos.cend(); ++it) {
            const int c = gridDatav->columnByField(it.key());
            if (c >= 0) gridDatav->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = it.value(); });
        }
        for (const QString& oculto : {s("Atualiza"), s("ProcNum")}) {
            const int c = gridDatav->columnByField(oculto);
            if (c >= 0) gridDatav->setColumnVisible(c, false);
        }
        gridDatav->view()->setItemDelegate(new PintorTratamento(
            gridDatav, [this](int linha) { return CorLinhaDataVenia(qryDatav->valueAt(linha, s("Atualiza"))); }, {}, {}));
    }
}

void TForm_Zudidavev::BtnImportarClick()
{
    if (!QFileInfo::exists(Edt_Path->text())) return;
    Memo_Log->clear();
    CaixaLogTexto caixa(Memo_Log);
    QString convertido;
    if (ImportaXMLDestaque(&caixa, Edt_Path->text(), convertido)) {
        m_descricaoLayout = s("Destaque");
        Edt_Path->setText(convertido);
    }
    if (Edt_Path->text().isEmpty() || convertido.isEmpty()) {
        ui::warning(s("Não foi encontrado nenhum registro !"));
        return;
    }
    Cb_LayoutRododu->setCurrentIndex(2);
    GravaLogConfiguracao(layout(), itemLayout());
}

// --- insertion ---------------------------------------------------------------------------------

QList<int> TForm_Zudidavev::sequenciaisEscolhidos() const
{
    QList<int> r;
    if (!qryMoviment_RovOzuz->isActive() || !gridRovOzuz->view()->selectionModel()) return r;
    // Rows of any selected cell (hidden columns are not part of a row's selection).
    QSet<int> linhas;
    for (const QModelIndex& i : gridRovOzuz->view()->selectionModel()->selectedIndexes())
        linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int linha : ordem) r << qryMoviment_RovOzuz->valueAt(linha, s("Sequencial")).toInt();
    if (r.isEmpty() && gridRovOzuz->currentIndex().isValid())
        r << qryMoviment_RovOzuz->valueAt(gridRovOzuz->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt(),
                                          s("Sequencial"))
                 .toInt();
    return r;
}

void TForm_Zudidavev::BtnInserieMovmClick()
{
    if (layout() == lpDataVenia) {
        Button1Click();
        return;
    }
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) {
        ui::information(s("movimentações processuais devem ser selecionadas."));
        return;
    }
    const QVariant focado = gridRovOzuz->currentIndex().isValid()
                                ? qryMoviment_RovOzuz->valueAt(gridRovOzuz->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt(),
                                                               s("Sequencial"))
                                : QVariant();
    if (ui::confirm(s("Deseja importar todas movimentações processuais selecionadas?"))) {
        ui::MostraMensagem(s("IMPORTANDO PUBLICAÇÕES PARA PASTAS......"));
        m_exibicao.importando = true;
        const QList<LinhaImportacao> linhas = LinhasEscolhidas(core::database(), escolhidos);
        ui::MaximoMensagem(int(linhas.size()));
        ContextoImportacao ctx;
        ctx.usuario = core::session().userCode;
        ctx.advogadoSessao = core::session().lawyerCode;
        ctx.insMovAdvUsu = m_insMovAdvUsu;
        ctx.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
        ctx.marvik = AjustePublicacoesDe(core::datamGer().instalacao()).instanciaAtual;
        ctx.observacao = ObservacaoImportacao(core::session().userCode, m_descricaoLayout);
        TThreadImportacao worker(AcessoBanco::de(core::database()), linhas, ctx);
        connect(&worker, &TThreadImportacao::progresso, this, [](int pos, int total, const QString& numero) {
            ui::ProgressoMensagem(pos, s("IMPORTANDO PUBLICAÇÃO ") + numero + s(" - ( ") + QString::number(pos) + s("/")
                                           + QString::number(total) + s(" ) "));
        });
        const QList<ResultadoLinhaImportacao> resultados = worker.Execute();
        ui::FechaMensagem();
        if (!worker.erroConexao().isEmpty()) {
            core::GravaLog(QString(), QString(), s("Erro ao importar publicações: ") + worker.erroConexao());
            ui::error(s("Não foi possível conectar ao banco de dados para importar as publicações."));
            return;
        }
        GravaResultadosTrabalho(core::database(), resultados);
        for (int i = 0; i < resultados.size() && i < linhas.size(); ++i) {
            const ResultadoLinhaImportacao& r = resultados.at(i);
            if (r.erro.isEmpty()) continue;
            const LinhaImportacao& l = linhas.at(i);
            ui::warning(s("Ocorreu algum problema ao importar a publicação do processo ") + l.numProcesso + s("\r")
                        + s("O sistema irá continuar a importação, mas no final volte nessa publicação para importar novamente. ")
                        + s("\r\r") + s("Mensagem: ") + r.erro);
            core::GravaLog(QString(), QString(), s("Erro ao importar publicação: ") + l.numProcesso + s(" - ") + QString::number(l.codPub));
            core::GravaLog(QString(), QString(), r.erro);
        }
    }
    ui::MostraMensagem(s("ATUALIZANDO A LISTA DE PUBLICAÇÕES......"));
    qryMoviment_RovOzuz->refresh();
    if (focado.isValid()) qryMoviment_RovOzuz->locate(s("Sequencial"), focado);
    m_exibicao.importando = false;
    MontaListasMarcacao();
    AplicaFiltroTratamento();
    ui::FechaMensagem(s("Fechando......."));
}

void TForm_Zudidavev::Button1Click()
{
    if (!ui::confirm(s("Inserir Todas as Movimentações processuais?"))) return;
    InsereMovimentacoesDataVenia(core::database(), core::session().userCode, m_descricaoLayout,
                                 ObservacaoImportacao(core::session().userCode, m_descricaoLayout),
                                 AjustePublicacoesDe(core::datamGer().instalacao()).instanciaAtual);
    ui::information(s("Inserção de movimentação terminada."));
    Button1->setEnabled(false);
    BtnNaoMostrarCliente->setEnabled(false);
}

void TForm_Zudidavev::BtnNovoPrazoClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado para a geração de prazo."));
        return;
    }
    const QModelIndex i = gridRovOzuz->currentIndex();
    const QString pasta = i.isValid() ? qryMoviment_RovOzuz->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("Codigo_Comp")).toString()
                                      : QString();
    if (pasta.trimmed().isEmpty()) {
        ui::error(s("Nenhum andamento foi selecionado ou o processo do andamento selecionado não foi encontrado na base de dados."));
        return;
    }
    // The new deadline is the folder's lawyer's; the agenda records the
    // user's own lawyer code as the one who inserted it.
    const QString advogado = AdvogadoPasta(core::database(), pasta);
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), advogado, 0, -1, QString(), 0, s("inserir"), pasta);
}

void TForm_Zudidavev::BtnImprimeClick()
{
    db::Database db = core::database();
    if (!TabelaTemporariaExiste(db, TabelaTrabalho)) {
        ui::warning(s("Carregue as publicações para executar a impressão."));
        return;
    }
    db::RecordSet linhas(db, SqlImpressaoTrabalho());
    linhas.open();
    report::BandedReport rel;
    const QString titulo = s("Listagem de documentos");
    rel.setTitle(titulo);
    report::applyStandardListing(rel, ui_common::cabecalhoEmpresa(), titulo);
    const QFont negrito(s("Arial"), 8, QFont::Bold);
    report::Band& cab = rel.columnHeader();
    cab.height = 10;
    cab.label({0, 0, 190, 5}, s("Arquivo: ") + Edt_Path->text(), negrito);
    const QList<std::tuple<double, double, QString, QString>> colunas = {
        {0, 40, s("Processo"), s("NumProcesso")},        {40, 25, s("Pasta"), s("Codigo_Comp")},
        {65, 45, s("Descrição"), s("DescricaoPasta")},   {110, 25, s("Cliente"), s("ClientePasta")},
        {135, 35, s("Tribunal"), s("Tribunal")},         {170, 20, s("Data"), s("Dt_Publicacao")}};
    report::Band& det = rel.detail();
    det.height = 12;
    QStringList campos;
    for (const auto& [x, w, t, c] : colunas) {
        cab.label({x, 5, w, 5}, t, negrito);
        det.field({x, 0, w, 5}, c, c == QLatin1String("Dt_Publicacao") ? s("dd/mm/yyyy") : QString());
        campos << c;
    }
    det.field({0, 6, 190, 5}, s("Decisao"));
    campos << s("Decisao");
    db::RecordSetModel modelo(&linhas);
    modelo.setColumns(campos);
    rel.setData(std::make_shared<report::ModelData>(&modelo));
    ui_common::ExibeRelatorio(rel, s("Importação de publicação"));
}

void TForm_Zudidavev::BtnSalvaPadraoClick()
{
    if (layout() < 0) return;
    if (!ui::confirm(s("Deseja salvar o \"") + itemLayout() + s("\" como padrão ?"), s("Publicador"))) return;
    core::GravaConfigLocal(s("Publicador"), s("PublicadorPadrao"), QString::number(layout()));
    ui::information(s("Esta configuração foi salva na sua máquina !"));
}

void TForm_Zudidavev::BtnSalvarLogClick()
{
    const QString f = ui::prompts().saveFile(s("Salvar Log"), QString(), s("*.txt"));
    if (f.isEmpty()) return;
    QFile arquivo(f);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ui::error(s("Não foi possível gravar o arquivo ") + f);
        return;
    }
    QTextStream out(&arquivo);
    out << Memo_Log->toPlainText() << '\n';
}

// --- provider web services --------------------------------------------------------------------

void TForm_Zudidavev::iniciaImportacao(QPushButton* botao)
{
    if (botao) botao->setEnabled(false);
    BtnSalvarLog->setEnabled(false);
    Memo_Log->clear();
    Memo_Log->setVisible(true);
    BtnSalvarLog->setVisible(true);
    Memo_Log->repaint();
}

void TForm_Zudidavev::terminaImportacao(QPushButton* botao, int quantidade)
{
    if (botao) botao->setEnabled(true);
    BtnSalvarLog->setEnabled(true);
    m_arquivoPublicador = UltimoArquivoPublicador();
    if (quantidade == 0) ui::information(s("Nenhuma nova publicação encontrada !"));
    GravaLogConfiguracao(layout(), itemLayout());
}

namespace {

// Puts the buttons back even when the import raises (the AASP exchange lets
// a transport failure reach the program's error dialog).
struct Reabilita {
    QList<QWidget*> botoes;
    ~Reabilita()
    {
        for (QWidget* b : botoes)
            if (b) b->setEnabled(true);
    }
};

} // namespace

void TForm_Zudidavev::importaDoProvedor(int layoutProvedor)
{
    QPushButton* botao = m_provedores->botaoImportar(layoutProvedor);
    iniciaImportacao(botao);
    Reabilita r{{botao, BtnSalvarLog}};
    CaixaLogTexto caixa(Memo_Log);
    terminaImportacao(botao, m_provedores->importa(layoutProvedor, &caixa));
}

void TForm_Zudidavev::Btn_Importar_SnapClick()
{
    if (m_provedores->preenchido(lpSnap)) importaDoProvedor(lpSnap);
}

void TForm_Zudidavev::Btn_Importar_AASPClick()
{
    if (m_provedores->preenchido(lpAASP)) importaDoProvedor(lpAASP);
}

void TForm_Zudidavev::Btn_Importar_PublOnlineClick()
{
    if (m_provedores->preenchido(lpPubOnline)) importaDoProvedor(lpPubOnline);
}

void TForm_Zudidavev::Chq_AASP_HomologClick() { m_provedores->Chq_AASP_HomologClick(); }

void TForm_Zudidavev::Rdg_Busca_Pub_KurierClick() { m_provedores->Rdg_Busca_Pub_KurierClick(); }

void TForm_Zudidavev::Btn_Importar_KurierClick()
{
    if (!m_provedores->preenchido(lpKurier)) return;
    ImportaPublicacoesVigilo();
    importaDoProvedor(lpKurier);
}

void TForm_Zudidavev::btnRodOduWSNovoClick()
{
    if (!m_provedores->preenchido(lpRodOdu)) return;
    iniciaImportacao(nullptr);
    if (m_provedores->jaImportadasRodOdu()) {
        if (!m_provedores->periodoRodOduValido()) {
            ui::warning(s("Favor preencher um período válido!"));
            return;
        }
        const int pendentes = PublicacoesPendentes(core::database(), s("RodOdu"));
        if (pendentes > 0) {
            const QString pergunta =
                s("Há ") + QString::number(pendentes) + s(" publicações sem tratamento (pendentes).\r")
                + s("Deseja realmente executar a rotina com a opção \"já importadas\" marcada? Este procedimento não é "
                    "recomendado!\r")
                + s("Se clicar em \"Não\" serão apresentadas as publicações pendentes para tratamento.");
            if (!ui::confirm(pergunta, s("Atenção"), ui::PromptKind::Warning, ui::Answer::No)) {
                m_pesquisa->limpaPublicadores();
                CarregaListaPublicadores();
                MarcaPublicador(s("RodOdu"));
                PageControl1->setTabText(PageControl1->indexOf(TabPublicacoes), s("Publicações"));
                mostraAba(TabPublicacoes, true);
                PageControl1->setCurrentWidget(TabPublicacoes);
                if (pesquisaPublicacoes()) pesquisaPublicacoes()(*this);
                return;
            }
        }
    } else {
        m_provedores->limpaPeriodoRodOdu();
    }
    CaixaLogTexto caixa(Memo_Log);
    const bool ok = m_provedores->importa(lpRodOdu, &caixa) > 0;
    m_arquivoPublicador = UltimoArquivoPublicador();
    if (!ok) ui::information(s("Não foi retornada nenhuma publicação pela RodOdu."));
    GravaLogConfiguracao(layout(), itemLayout());
}

void TForm_Zudidavev::Btn_Importar_AdviseClick()
{
    if (m_provedores->preenchido(lpAdvise)) importaDoProvedor(lpAdvise);
}

void TForm_Zudidavev::GravaLogConfiguracao(int indice, const QString& item)
{
    DadosLogConfiguracao d;
    d.layout = indice;
    d.ip = IPLocal();
    d.usuario = core::session().userCode;
    d.caminho = Edt_Path->text();
    d.retiraZeros = Chk_RetiraZero->isChecked();
    d.mostraAbaDetalhes = Chk_MostraAbaDetalhes->isChecked();
    m_provedores->preencheLog(indice, d);
    publications::GravaLogConfiguracao(core::database(), core::session().userCode, item, TextoLogConfiguracao(d));
}

// --- the treatment page ---------------------------------------------------------------------

QWidget* TForm_Zudidavev::montaTratamento()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(s("tbsTratamento"));
    auto* l = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    gridRovOzuz = new ui_common::Grid(pagina);
    gridRovOzuz->setObjectName(s("gridRovOzuz"));
    gridRovOzuz->setMultiSelect(true);
    GrpInformacoes = new QGroupBox(s("Informações "), pagina);
    GrpInformacoes->setObjectName(s("GrpInformacoes"));
    auto* fi = new QFormLayout(GrpInformacoes);
    const QList<QPair<QString, QString>> info = {{s("Cliente"), s("Cliente")},       {s("Processo"), s("Processo")},
                                                 {s("Sigla"), s("Tribunal")},        {s("Data"), s("Data Publicação")},
                                                 {s("Situacao"), s("Situação")},     {s("Publicador"), s("Publicador")},
                                                 {s("CodPublicacao"), s("Cód. Publicação")}};
    for (const auto& [nome, titulo] : info) {
        auto* valor = new QLabel(GrpInformacoes);
        valor->setObjectName(s("Lbl_Info_") + nome);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valor->setMinimumWidth(170);
        valor->setWordWrap(true);
        fi->addRow(titulo + s(":"), valor);
        m_informacoes.insert(nome, valor);
    }
    GrpInformacoes->setFixedWidth(320);
    auto* divisor = new QSplitter(Qt::Vertical, pagina);
    divisor->setObjectName(s("SplitterTratamento"));
    divisor->addWidget(gridRovOzuz);
    m_textoPublicacao = new PainelTextoPublicacao;
    DBMemo_Pub = m_textoPublicacao->editor();
    DBMemo_Pub->installEventFilter(this);
    DBMemo_Pub->viewport()->installEventFilter(this);
    ui::conecta(m_textoPublicacao, &PainelTextoPublicacao::pesquisaPedida, this, [this] { SB_Pesquisa_TextoClick(); });
    divisor->addWidget(m_textoPublicacao);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    topo->addWidget(divisor, 1);
    topo->addWidget(GrpInformacoes);
    l->addLayout(topo, 1);

    auto* opcoesLinha = new QHBoxLayout;
    const auto opcao = [&](const QString& nome, const QString& texto) {
        auto* c = new QCheckBox(texto, pagina);
        c->setObjectName(nome);
        c->setChecked(true);
        opcoesLinha->addWidget(c);
        ui::conecta(c, &QCheckBox::toggled, this, [this] {
            m_exibicao.importados = Chk_Exibir_Importados->isChecked();
            m_exibicao.ignorados = Chk_Exibir_Ignorados->isChecked();
            m_exibicao.desprezados = Chk_Exibir_Desprezados->isChecked();
            m_exibicao.duplicados = Chk_Exibir_Duplicados->isChecked();
            if (PageControl1->currentWidget() == TabVer) AplicaFiltroTratamento();
        });
        return c;
    };
    Chk_Exibir_Importados = opcao(s("Chk_Exibir_Importados"), s("Exibir registros já importados"));
    Chk_Exibir_Ignorados = opcao(s("Chk_Exibir_Ignorados"), s("Exibir registros ignorados"));
    Chk_Exibir_Desprezados = opcao(s("Chk_Exibir_Desprezados"), s("Exibir registros desprezados"));
    Chk_Exibir_Duplicados = opcao(s("Chk_Exibir_Duplicados"), s("Exibir registros duplicados"));
    opcoesLinha->addStretch();
    Chq_Mostrar_Detalhes_Publicacoes = new QCheckBox(s("Mostrar detalhe da publicação"), pagina);
    Chq_Mostrar_Detalhes_Publicacoes->setObjectName(s("Chq_Mostrar_Detalhes_Publicacoes"));
    Chq_Mostrar_Detalhes_Publicacoes->setChecked(true);
    opcoesLinha->addWidget(Chq_Mostrar_Detalhes_Publicacoes);
    l->addLayout(opcoesLinha);
    ui::conecta(Chq_Mostrar_Detalhes_Publicacoes, &QCheckBox::toggled, this, [this, divisor](bool on) {
        divisor->setSizes({divisor->height() - (on ? 265 : 0), on ? 265 : 0});
        DBMemo_Pub->parentWidget()->setVisible(on);
        if (qryMoviment_RovOzuz->isActive()) qryMoviment_RovOzuz->refresh();
    });
    return pagina;
}

void TForm_Zudidavev::configuraColunasTrabalho(ui_common::Grid* grade)
{
    // The columns a user reads, in order; the others stay hidden and can be
    // shown through the grid's customisation.
    const QList<std::tuple<QString, QString, int>> visiveis = {
        {s("MCliente"), s("Mostra o cliente ?"), 110}, {s("Codigo_Comp"), s("Pastas"), 100},
        {s("NomeCliente"), s("Cliente"), 120},       {s("Dt_Publicacao"), s("Data"), 85},
        {s("NumProcessoMascara"), s("Processo"), 190}, {s("Tribunal"), s("Tribunal"), 160},
        {s("DecisaoSimples"), s("Texto"), 300},      {s("OutraParte"), s("Outra Parte"), 160},
        {s("Legenda"), s("Situação"), 110}};
    for (int c = 0; c < grade->columnCount(); ++c) grade->setColumnVisible(c, false);
    int posicao = 0;
    for (const auto& [campo, titulo, largura] : visiveis) {
        const int c = grade->columnByField(campo);
        if (c < 0) continue;
        grade->updateColumn(c, [&](ui_common::GridColumn& col) {
            col.caption = titulo;
            if (campo == QLatin1String("MCliente")) {
                col.type = ui_common::ValueType::Boolean;
                col.typeSet = true;
            }
        });
        grade->setColumnWidth(c, largura);
        grade->setColumnVisible(c, true);
        grade->moveColumn(c, posicao++);
    }
}

int TForm_Zudidavev::linhaDoSequencial(int sequencial) const
{
    for (int r = 0; r < qryMoviment_RovOzuz->recordCount(); ++r)
        if (qryMoviment_RovOzuz->valueAt(r, s("Sequencial")).toInt() == sequencial) return r;
    return -1;
}

EstadoLinhaTratamento TForm_Zudidavev::estadoLinha(int linha) const
{
    const auto v = [&](const char* c) { return qryMoviment_RovOzuz->valueAt(linha, QLatin1String(c)); };
    return {v("Importado").toInt() != 0, v("Ignorado").toInt() != 0, v("Desprezada").toInt() != 0, v("Duplicada").toInt() != 0,
            v("NumProcesso").toString(), v("Codigo_Comp").toString()};
}

void TForm_Zudidavev::AplicaFiltroTratamento()
{
    if (!qryMoviment_RovOzuz->isActive()) return;
    const auto aplica = [this](ui_common::Grid* grade, const std::function<bool(int)>& oculta) {
        QAbstractItemModel* m = grade->view()->model();
        if (!m) return;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, 0);
            if (grade->gridModel()->isGroup(i)) continue;
            grade->view()->setRowHidden(r, QModelIndex(), oculta(i.data(ui_common::GridModel::SourceRowRole).toInt()));
        }
    };
    aplica(gridRovOzuz, [this](int linha) { return LinhaOcultaTratamento(estadoLinha(linha), m_exibicao); });
    for (int k = 0; k < m_abasLeitura.size(); ++k) {
        ui_common::Grid* grade = m_abasLeitura.at(k).second;
        if (!grade->sourceModel()) continue;
        aplica(grade, [this, k](int linha) {
            const QString seq = qryMoviment_RovOzuz->valueAt(linha, s("Sequencial")).toString();
            switch (k) {
            case 0: return !ListasMarcacao::contem(m_listas.importadas, seq);
            case 1: return !ListasMarcacao::contem(m_listas.ignoradas, seq);
            case 2: return !ListasMarcacao::contem(m_listas.desprezadas, qryMoviment_RovOzuz->valueAt(linha, s("NumProcesso")).toString());
            default: return qryMoviment_RovOzuz->valueAt(linha, s("Duplicada")).toInt() == 0;
            }
        });
    }
}

void TForm_Zudidavev::MontaListasMarcacao()
{
    db::Database db = core::database();
    m_listas = publications::MontaListasMarcacao(db);
}

void TForm_Zudidavev::AtualizaLegendaSelecionadas()
{
    // The status word is the dataset's calculated field: re-reading the
    // chosen rows recomputes it.
    if (qryMoviment_RovOzuz->isActive()) reabreTrabalho(sequenciaisEscolhidos());
}

void TForm_Zudidavev::AtualizaLegendaRegistro(int sequencial)
{
    if (qryMoviment_RovOzuz->isActive()) reabreTrabalho({sequencial});
}

void TForm_Zudidavev::reabreTrabalho(const QList<int>& escolhidos)
{
    qryMoviment_RovOzuz->refresh();
    if (!escolhidos.isEmpty()) qryMoviment_RovOzuz->locate(s("Sequencial"), escolhidos.first());
    MontaListasMarcacao();
    AplicaFiltroTratamento();
    atualizaInformacoes();
}

void TForm_Zudidavev::atualizaInformacoes()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    QList<int> linhas;
    if (qryMoviment_RovOzuz->isActive() && gridRovOzuz->view()->selectionModel()) {
        QSet<int> vistas;
        for (const QModelIndex& i : gridRovOzuz->view()->selectionModel()->selectedIndexes()) {
            const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
            if (!vistas.contains(linha)) {
                vistas.insert(linha);
                linhas << linha;
            }
        }
        if (linhas.isEmpty() && gridRovOzuz->currentIndex().isValid())
            linhas << gridRovOzuz->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
    }
    if (linhas.size() >= 3) linhas = linhas.mid(0, 1);
    for (int linha : linhas) {
        try {
            const EstadoLinhaTratamento e = estadoLinha(linha);
            BtnPublicacaoDesprezada->setText(e.desprezada ? s("Não desprezar") : s("Desprezar processo"));
            BtnPublicacaoIgnorada->setText(e.ignorado ? s("Não ignorar") : s("Ignorar Publicações"));
            const auto v = [&](const char* c) { return qryMoviment_RovOzuz->valueAt(linha, QLatin1String(c)); };
            const QString digitos = core::ApenasNumeros(e.numProcesso);
            m_informacoes.value(s("Cliente"))->setText(v("NomeCliente").toString());
            m_informacoes.value(s("Processo"))->setText(e.numProcesso);
            m_informacoes.value(s("Sigla"))->setText(digitos.size() == 20 ? cnj::DecodificaTribunalCNJ(digitos).tribunal : QString());
            m_informacoes.value(s("Data"))->setText(v("Dt_Publicacao").toDateTime().date().toString(s("dd/MM/yyyy")));
            m_informacoes.value(s("Situacao"))->setText(v("Legenda").toString());
            m_informacoes.value(s("Publicador"))->setText(v("NomePublicador").toString());
            m_informacoes.value(s("CodPublicacao"))->setText(v("identPublicacao").toString());
        } catch (const std::exception& e) {
            core::GravaLog({}, {}, s("Erro ao apresentar informações da publicação: ") + QString::fromUtf8(e.what()));
        }
    }
    Q_UNUSED(escolhidos);
    if (!qryMoviment_RovOzuz->isActive() || linhas.isEmpty()) {
        DBMemo_Pub->clear();
        return;
    }
}

// --- treatment ----------------------------------------------------------------------------------

void TForm_Zudidavev::TrataPublicacoes(const QString& ids, const QDateTime& de, const QDateTime& ate)
{
    OpcoesTratamento o;
    o.ids = ids;
    o.de = de;
    o.ate = ate;
    o.retiraZeros = retiraZeros();
    o.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
    o.usaNovaDistribuicao = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    o.detalhes = ChqBuscaSimples->isChecked() && Chk_MostraAbaDetalhes->isChecked();
    o.usuario = core::session().userCode;
    if (ListaIds(ids).isEmpty() && !(de.isValid() && ate.isValid())) {
        ui::information(s("Selecione quais publicações deseja tratar!"));
        return;
    }
    ui::MostraMensagem(s("AGUARDE, TRATANDO AS PUBLICAÇÕES..."));
    ResultadoTratamento r;
    qryMoviment_RovOzuz->close();
    try {
        db::Database db = core::database();
        r = publications::TrataPublicacoes(db, o);
    } catch (const std::exception& e) {
        ui::FechaMensagem();
        m_exibicao.importando = false;
        ui::error(s("Erro ao tratar publicações: ") + QString::fromUtf8(e.what()));
        if (TabelaTemporariaExiste(core::database(), TabelaTrabalho)) abreTrabalho();
        return;
    }
    if (!r.detalhes.isEmpty()) {
        Memo_Detalhes->appendPlainText(r.detalhes);
        mostraAba(TabDetalhes, true);
    }
    m_descricaoLayout = itemLayout();
    abreTrabalho();
    BtnBusca->setEnabled(true);
    GrpLegenda->show();
    mostraAba(TabVer, true);
    PageControl1->setCurrentWidget(TabVer);
    PageControl2->setCurrentWidget(tbsTratamento);
    Pnl_Rodape->show();
    m_exibicao.importando = false;
    ui::FechaMensagem(s("Fechando..."));
}

QList<qint64> TForm_Zudidavev::idsPublicacoesEscolhidas() const
{
    QList<qint64> r;
    if (!qryPublicadores->isActive() || !cxGridDBPublicadores->view()->selectionModel()) return r;
    QSet<int> linhas;
    for (const QModelIndex& i : cxGridDBPublicadores->view()->selectionModel()->selectedIndexes())
        linhas << i.data(ui_common::GridModel::SourceRowRole).toInt();
    if (linhas.isEmpty() && cxGridDBPublicadores->currentIndex().isValid())
        linhas << cxGridDBPublicadores->currentIndex().data(ui_common::GridModel::SourceRowRole).toInt();
    QList<int> ordem(linhas.begin(), linhas.end());
    std::sort(ordem.begin(), ordem.end());
    for (int linha : ordem) {
        const QVariant id = qryPublicadores->valueAt(linha, s("id"));
        if (!id.isNull() && id.toLongLong() > 0) r << id.toLongLong();
    }
    return r;
}

void TForm_Zudidavev::Btn_Tratar_PublicacaoClick()
{
    QStringList ids;
    for (qint64 id : idsPublicacoesEscolhidas()) ids << QString::number(id);
    if (ids.isEmpty()) return;
    TrataPublicacoes(ids.join(QLatin1Char(',')), {}, {});
}

void TForm_Zudidavev::SB_Tratar_Pub_PendentesClick()
{
    const QDateTime de = m_pesquisa->pendentesDe();
    const QDateTime ate = m_pesquisa->pendentesAte();
    if (!ui::confirm(s("Deseja realmente carregar as publicações pendentes?"), s("Publicação"))) return;
    TrataPublicacoes({}, de, ate);
}

// --- marks --------------------------------------------------------------------------------------

ContextoMarcas TForm_Zudidavev::contextoMarcas() const
{
    ContextoMarcas c;
    c.usuario = core::session().userCode;
    c.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
    return c;
}

// The ignore and discard marks share their flow: one chosen row already
// marked takes the mark off, otherwise every chosen row gets it.
void TForm_Zudidavev::marcaOuRetira(const MarcaPublicacao& m)
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) {
        ui::warning(s("Favor selecionar um registro !"));
        return;
    }
    const int linha = linhaDoSequencial(escolhidos.first());
    const bool retirar = linha >= 0 && m.marcada(estadoLinha(linha));
    db::Database db = core::database();
    if (retirar) {
        if (!ui::confirm(m.perguntaRetirar, s("Desprezar"))) return;
        if (escolhidos.size() > 1) {
            ui::warning(m.somenteUm);
            return;
        }
        ui::MostraMensagem(m.aguardeRetirar);
    } else {
        if (!ui::confirm(m.perguntaMarcar, m.tituloMarcar, ui::PromptKind::Warning)) return;
        ui::MostraMensagem(m.aguardeMarcar);
    }
    m.emAndamento = true;
    try {
        if (retirar) m.retira(db, escolhidos.first(), contextoMarcas());
        else m.marca(db, escolhidos, contextoMarcas());
    } catch (...) {
        m.emAndamento = false;
        reabreTrabalho(escolhidos);
        ui::FechaMensagem();
        throw;
    }
    m.emAndamento = false;
    reabreTrabalho(escolhidos);
    ui::FechaMensagem(s("Fechando..."));
}

void TForm_Zudidavev::BtnPublicacaoIgnoradaClick()
{
    marcaOuRetira({[](const EstadoLinhaTratamento& e) { return e.ignorado; }, m_exibicao.ignorando,
                   s("Retirar o ignorado da publicação?"), s("Favor selecionar somente um registro!"),
                   s("AGUARDE, RETIRANDO PROCESSO IGNORADO...."),
                   s("Deseja realmente ignorar as movimentações selecionadas? "), s("Ignorar"),
                   s("AGUARDE, IGNORANDO PUBLICAÇÕES...."), RetiraIgnorado, IgnoraPublicacoes});
}

void TForm_Zudidavev::BtnPublicacaoDesprezadaClick()
{
    marcaOuRetira({[](const EstadoLinhaTratamento& e) { return e.desprezada; }, m_exibicao.desprezando,
                   s("Retirar o processo do desprezado?"), s("Favor selecionar somente um registro !"),
                   s("AGUARDE, RETIRANDO PROCESSO DESPREZADO...."),
                   s("Deseja realmente desprezar o processo selecionado? "), s("Desprezar"),
                   s("AGUARDE, DESPREZANDO PUBLICAÇÕES...."), RetiraDesprezado, DesprezaProcessos});
}

void TForm_Zudidavev::Btn_Pub_Nao_TratadaClick()
{
    if (!ui::confirm(s("Deseja realmente definir as Publicações selecionadas como não tratadas ?"), s("Não tratadas"),
                     ui::PromptKind::Warning))
        return;
    const QList<qint64> ids = idsPublicacoesEscolhidas();
    if (ids.isEmpty()) return;
    db::Database db = core::database();
    DefineNaoTratadas(db, ids, contextoMarcas());
    Btn_Pesquisa_PublicacoesClick();
    ui::information(s("Registros alterados com sucesso !"));
}

void TForm_Zudidavev::Btn_Audit_ImportRodOduClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIdentCliente))) return;
    auto* tela = findChild<shell::TForm_Audit*>();
    if (!tela) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<shell::TForm_Audit*>(w)) tela = a;
    }
    if (!tela) tela = qobject_cast<shell::TForm_Audit*>(ui_common::createScreen(s("TForm_Audit"), nullptr));
    if (!tela) return;
    for (QLineEdit* e : tela->findChildren<QLineEdit*>()) e->clear();
    if (auto* arquivo = tela->findChild<QLineEdit*>(s("edtArquivo"))) arquivo->setText(s("importPubWJ"));
    if (auto* entre = tela->findChild<QRadioButton*>(s("rbData2"))) entre->setChecked(true);
    const QString hoje = QDate::currentDate().toString(s("dd/MM/yyyy"));
    for (const char* nome : {"edtDataIni", "edtDataFim"})
        if (auto* e = tela->findChild<QLineEdit*>(QLatin1String(nome))) e->setText(hoje);
    tela->show();
    tela->raise();
    tela->ProcuraClick();
}

void TForm_Zudidavev::SpeedButton95Click()
{
    if (!ui::confirm(s("Deseja lançar providência para as movimentações selecionadas ?"), s("Providência"))) return;
    db::Database db = core::database();
    for (int ident : MovimentosProvidencia(db, sequenciaisEscolhidos()))
        if (QWidget* w = ui_common::createScreen(s("TForm_GeraOS"), this, s("Abre(") + QString::number(ident) + s(";)")))
            ui_common::showModal(w);
}

void TForm_Zudidavev::ButtonGridDecisaoClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) return;
    const QString texto = DecisaoTrabalho(core::database(), escolhidos.first());
    ui_common::MostraTexto(texto, s("Decisão"), this);
}

void TForm_Zudidavev::ButtonGridAbrirPastaClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) return;
    const QString pasta = PastaTrabalho(core::database(), escolhidos.first());
    if (pasta.trimmed().isEmpty()) return;
    try {
        core::IDFormPasta(pasta, 0, true);
        if (auto* telas = core::service<core::FormPastas>()) {
            if (QWidget* w = telas->abreext(pasta)) w->show();
        } else if (QWidget* w = ui_common::createScreen(s("TForm_Pastas"), nullptr, s("abreext(") + pasta + s(")"))) {
            w->show();
        }
    } catch (const std::exception&) {
        ui::error(s("Não foi possível abrir a tela de pastas, favor fechar as telas e abrir novamente."));
    }
}

void TForm_Zudidavev::ButtonGridProcessoPublicacaoAcao()
{
    const QList<qint64> ids = idsPublicacoesEscolhidas();
    if (!qryPublicadores->isActive() || ids.size() != 1) {
        ui::warning(s("Favor selecionar somente um registro !"));
        return;
    }
    TFrm_Publicacao_Historico historico(this);
    historico.setIdPublicacao(ids.first());
    historico.exec();
}

// --- the "Publicações" tab ------------------------------------------------------------------------

void TForm_Zudidavev::Btn_Pesquisa_PublicacoesClick()
{
    const ConsultaPublicacoes q = MontaPesquisaPublicacoes(m_pesquisa->criterios());
    ui::MostraMensagem(s("BUSCANDO INFORMAÇÕES....."));
    qryPublicadores->close();
    qryPublicadores->setDatabase(core::database());
    qryPublicadores->setSql(q.sql);
    qryPublicadores->clearParams();
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) qryPublicadores->setParam(it.key(), it.value());
    qryPublicadores->setReadOnly(true);
    try {
        qryPublicadores->open();
    } catch (...) {
        ui::FechaMensagem();
        throw;
    }
    if (!cxGridDBPublicadores->sourceModel()) {
        cxGridDBPublicadores->setSourceModel(new db::RecordSetModel(qryPublicadores, cxGridDBPublicadores));
        const QList<std::tuple<QString, QString, int>> visiveis = {
            {s("id"), s("Id"), 90},
            {s("publicador"), s("Publicador"), 100},
            {s("data_recebimento"), s("Data Recebimento"), 120},
            {s("usuario"), s("Usuário"), 90},
            {s("numero_processo"), s("Processo"), 160},
            {s("data_publicacao"), s("Data Publicação"), 110},
            {s("data_disponibilizacao"), s("Data Disponibilização"), 130},
            {s("memoTexto"), s("Texto"), 300},
            {s("status_tratamento"), s("Status"), 130},
            {s("data_tratamento"), s("Data Tratamento"), 120},
            {s("usuario_tratamento"), s("Usuário Tratamento"), 120},
            {s("acao_tratamento"), s("Ação Tratamento"), 160}};
        for (int k = 0; k < cxGridDBPublicadores->columnCount(); ++k) cxGridDBPublicadores->setColumnVisible(k, false);
        int pos = 0;
        for (const auto& [campo, titulo, largura] : visiveis) {
            const int k = cxGridDBPublicadores->columnByField(campo);
            if (k < 0) continue;
            cxGridDBPublicadores->updateColumn(k, [&](ui_common::GridColumn& col) { col.caption = titulo; });
            cxGridDBPublicadores->setColumnWidth(k, largura);
            cxGridDBPublicadores->setColumnVisible(k, true);
            cxGridDBPublicadores->moveColumn(k, pos++);
        }
        const int colId = cxGridDBPublicadores->columnByField(s("id"));
        if (colId >= 0) cxGridDBPublicadores->updateColumn(colId, [](ui_common::GridColumn& col) { col.footerCount = s("Contador"); });
        cxGridDBPublicadores->setFooterVisible(true);
        cxGridDBPublicadores->view()->setItemDelegate(new PintorTratamento(
            cxGridDBPublicadores, {}, {s("memoTexto"), s("acao_tratamento")}, [this](const QString& campo) {
                if (campo.compare(s("acao_tratamento"), Qt::CaseInsensitive) == 0) {
                    ButtonGridProcessoPublicacaoAcao();
                    return;
                }
                const QModelIndex i = cxGridDBPublicadores->currentIndex();
                if (!i.isValid()) return;
                const QVariant id = qryPublicadores->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("id"));
                ui_common::MostraTexto(
                    TextoPublicacao(core::database(), id),
                    s("Descrição"), this);
            }));
        if (auto* sel = cxGridDBPublicadores->view()->selectionModel())
            ui::conecta(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i, const QModelIndex&) {
                DBMem_Texto_Pub->setPlainText(
                    i.isValid() ? qryPublicadores->valueAt(i.data(ui_common::GridModel::SourceRowRole).toInt(), s("memoTexto")).toString()
                                : QString());
            });
        ui::conecta(cxGridDBPublicadores->view(), &QAbstractItemView::doubleClicked, this,
                    [this](const QModelIndex&) { cxGridDBPublicadoresDblClick(); });
    }
    ui::FechaMensagem(s("Fechando."));
}

void TForm_Zudidavev::cxGridDBPublicadoresDblClick()
{
    const QList<qint64> ids = idsPublicacoesEscolhidas();
    if (ids.size() != 1) return;
    const QString pasta = PastaPublicacao(core::database(), ids.first());
    if (pasta.trimmed().isEmpty()) return;
    if (!ui::confirm(s("Deseja abrir a pasta (") + pasta + s(") desta publicação ?"), s("Pasta"))) return;
    try {
        core::IDFormPasta(pasta, 0, true);
        if (auto* telas = core::service<core::FormPastas>()) {
            if (QWidget* w = telas->abreext(pasta)) w->show();
        } else if (QWidget* w = ui_common::createScreen(s("TForm_Pastas"), nullptr, s("abreext(") + pasta + s(")"))) {
            w->show();
        }
    } catch (const std::exception&) {
        ui::error(s("Não foi possível abrir a tela de pastas, favor fechar as telas e abrir novamente."));
    }
}

namespace {

const QString kPerguntaDuplicadas =
    QStringLiteral("Deseja analisar Publicações duplicadas?\rAtenção, o sistema irá comparar o texto, Nº do processo e a data da "
                   "publicação, se as informações forem idênticas, \ro sistema irá definir a publicação como duplicada, será "
                   "apresentada a legenda como \"Duplicada\".");

} // namespace

void TForm_Zudidavev::SB_Pub_Duplicadas_AbaClick()
{
    if (!ui::confirm(kPerguntaDuplicadas)) return;
    ui::MostraMensagem(s("ANALISANDO PUBLICAÇÕES DUPLICADAS....."));
    const QList<qint64> ids = idsPublicacoesEscolhidas();
    if (ids.isEmpty()) {
        ui::FechaMensagem(s("Fechando.."));
        return;
    }
    int quantidade = 0;
    try {
        db::Database db = core::database();
        quantidade = AnalisaDuplicadasArmazem(db, ids, core::session().userCode);
    } catch (const std::exception& e) {
        ui::FechaMensagem();
        ui::error(s("Erro ao analisar: ") + QString::fromUtf8(e.what()));
        return;
    }
    ui::FechaMensagem(s("Fechando.."));
    ui::information(MensagemDuplicadas(quantidade, false));
    if (quantidade > 0) Btn_Pesquisa_PublicacoesClick();
}

void TForm_Zudidavev::SB_Pub_DuplicadasClick()
{
    if (!ui::confirm(kPerguntaDuplicadas)) return;
    ui::MostraMensagem(s("ANALISANDO PUBLICAÇÕES DUPLICADAS....."));
    const QList<int> escolhidos = sequenciaisEscolhidos();
    m_exibicao.analisando = true;
    int quantidade = 0;
    try {
        db::Database db = core::database();
        quantidade = AnalisaDuplicadasTrabalho(db, escolhidos, core::session().userCode);
    } catch (...) {
        m_exibicao.analisando = false;
        ui::FechaMensagem();
        throw;
    }
    m_exibicao.analisando = false;
    ui::MostraMensagem(s("FINALIZANDO PUBLICAÇÕES DUPLICADAS....."));
    reabreTrabalho(escolhidos);
    ui::information(MensagemDuplicadas(quantidade, true));
    ui::FechaMensagem(s("Fechando.."));
}

// --- the text panel ----------------------------------------------------------------------------

void TForm_Zudidavev::SB_ZoomIn_FontClick() { m_textoPublicacao->SB_ZoomIn_FontClick(); }

void TForm_Zudidavev::SB_ZoomOut_FontClick() { m_textoPublicacao->SB_ZoomOut_FontClick(); }

void TForm_Zudidavev::SB_Salvar_Texto_PubClick(const QString& caminho) { m_textoPublicacao->SB_Salvar_Texto_PubClick(caminho); }

void TForm_Zudidavev::SB_Pesquisa_TextoClick()
{
    if (!TabelaTemporariaExiste(core::database(), TabelaTrabalho)) {
        ui::warning(s("Carregue as publicações para executar a pesquisa do texto."));
        return;
    }
    qryMoviment_RovOzuz->close();
    qryMoviment_RovOzuz->setSql(SqlTrabalhoPorDecisao());
    qryMoviment_RovOzuz->clearParams();
    qryMoviment_RovOzuz->setParam(s("Decisao"), db::fold(s("%") + m_textoPublicacao->textoPesquisado() + s("%")));
    qryMoviment_RovOzuz->open();
    AplicaFiltroTratamento();
    if (QAbstractItemModel* m = gridRovOzuz->view()->model(); m && m->rowCount() > 0) gridRovOzuz->setCurrent(m->index(0, 0));
}

void TForm_Zudidavev::SetTextoPesquisa() { m_textoPublicacao->SetTextoPesquisa(); }

// --- corrections -------------------------------------------------------------------------------

void TForm_Zudidavev::BtnMostrarClienteClick()
{
    db::Database db = core::database();
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (AlternaMostraCliente(db, escolhidos) > 0) reabreTrabalho(escolhidos);
}

void TForm_Zudidavev::SB_PastaProcessoClick()
{
    Edt_PastaProcesso->setText(ui_common::escolheCodigo(s("IniciaPasta"), Edt_PastaProcesso->text(), Edt_PastaProcesso->text()));
}

void TForm_Zudidavev::BtnAlterarProcessoClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado."));
        return;
    }
    if (escolhidos.isEmpty()) return;
    db::Database db = core::database();
    const QString novo = NumProcessoTrabalho(db, escolhidos.first());
    const QString pasta = Edt_PastaProcesso->text().trimmed();
    if (core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"))) {
        const std::optional<QString> antigo = ProcessoAtualPasta(db, pasta);
        if (!antigo) {
            ui::warning(s("Não foi encontrado a pasta ou um processo marcado como atual para a pasta selecionada"));
            return;
        }
        if (!ui::confirm(s("Deseja Alterar o processo: ") + *antigo + s(" pelo: \r") + novo)) return;
        try {
            AlteraProcessoInstancias(db, pasta, *antigo, novo);
        } catch (const db::DbError& e) {
            ui::error(s("Erro ao tentar alterar o numero do processo. ") + QString::fromUtf8(e.what()));
            return;
        }
        ui::information(s("Processo alterado com sucesso.\r Faça a importação novamente para que os dados entrem no sistema."));
        return;
    }
    AlteraProcessoPasta(db, pasta, novo);
}

void TForm_Zudidavev::BtnAlterarOutraParteClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado."));
        return;
    }
    if (escolhidos.isEmpty()) return;
    db::Database db = core::database();
    const QString pasta = PastaTrabalho(db, escolhidos.first());
    const QString codigo = ui_common::escolheCodigo(s("IniciaOutraParte"), QString());
    if (codigo.trimmed().isEmpty()) return;
    ui::MostraMensagem(s("ALTERANDO OUTRA PARTE DA PASTA....."));
    try {
        AlteraOutraParte(db, pasta, codigo);
        reabreTrabalho(escolhidos);
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao alterar a outra parte da pasta ") + pasta + s(": ") + QString::fromUtf8(e.what()));
    }
    ui::FechaMensagem(s("Fechando..."));
}

namespace {

AbreCadastroPasta dialogoCadastroPasta(QWidget* pai)
{
    core::CadastroPastaPublicacao* servico = core::service<core::CadastroPastaPublicacao>();
    return [servico, pai](const core::DadosPastaPublicacao& d) { return servico->cadastra(pai, d); };
}

} // namespace

void TForm_Zudidavev::BtnCadastrarPastasClick()
{
    const QList<int> escolhidos = sequenciaisEscolhidos();
    db::Database db = core::database();
    if (escolhidos.size() == 1
        && NumProcessoTrabalho(db, escolhidos.first()).trimmed().isEmpty()) {
        ui::warning(s("Registro não tem o número do processo !"));
        return;
    }
    if (!core::service<core::CadastroPastaPublicacao>()) {
        ui_common::tellNotAvailable();
        return;
    }
    CadastraPastasLinhas(db, escolhidos, dialogoCadastroPasta(this));
    reabreTrabalho({});
    if (gridRovOzuz->view()->selectionModel()) gridRovOzuz->view()->selectionModel()->clearSelection();
}

db::RecordSet* TForm_Zudidavev::distribuicoes() const { return m_distribuicao->registros(); }

ui_common::Grid* TForm_Zudidavev::gridDistribuicoes() const { return m_distribuicao->grade(); }

bool TForm_Zudidavev::CarregaDistribuicoesKurier()
{
    if (!m_distribuicao->carrega()) return false;
    mostraAba(TabDistribuicao, true);
    mostraAba(TabDetalhes, true);
    mostraAba(TabVer, false);
    mostraAba(TabVerDataVenia, false);
    PageControl1->setCurrentWidget(TabDistribuicao);
    return true;
}

void TForm_Zudidavev::BtnCadastrarPastasDistribuicaoClick()
{
    if (!core::service<core::CadastroPastaPublicacao>()) {
        ui_common::tellNotAvailable();
        return;
    }
    db::Database db = core::database();
    CadastraPastasDistribuicoes(db, m_distribuicao->idsEscolhidos(), dialogoCadastroPasta(this));
    CarregaDistribuicoesKurier();
}

// --- closing ---------------------------------------------------------------------------------

void TForm_Zudidavev::fechaTabelas()
{
    qryMoviment_RovOzuz->close();
    qryDatav->close();
    db::Database db = core::database();
    ApagaTabelaTemporaria(db, TabelaTrabalho);
    ApagaTabelaTemporaria(db, TabelaDataVenia);
}

void TForm_Zudidavev::closeEvent(QCloseEvent* event)
{
    ui::executa(this, [this] {
        grava(s("ImportPub"), s("MostraAbaDetPublicaocao"), Chk_MostraAbaDetalhes->isChecked());
        fechaTabelas();
        core::GravaConfigLocal(s("Publicador"), s("PanelInfoPub"), QString::number(DBMemo_Pub->isVisible() ? DBMemo_Pub->height() : 0));
        core::GravaConfigLocal(s("Publicador"), s("FontPublicacao"), QString::number(DBMemo_Pub->font().pointSize()));
    });
    QWidget::closeEvent(event);
}

bool TForm_Zudidavev::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        QPlainTextEdit* memo = watched == DBMemo_Pub->viewport() ? DBMemo_Pub
                               : (DBMem_Texto_Pub && watched == DBMem_Texto_Pub->viewport()) ? DBMem_Texto_Pub
                                                                                             : nullptr;
        if (memo && !memo->toPlainText().isEmpty()) {
            ui::executa(this, [this, memo] { ui_common::MostraTexto(memo->toPlainText(), s("publicação"), this); });
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && watched == DBMemo_Pub) ui::executa(this, [this] { SetTextoPesquisa(); });
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lavrix::publications
