#include "publications/screens/tform_zudidavev.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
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
#include "publications/configuracaopublicacoes.h"
#include "publications/numeroprocessocnj.h"
#include "publications/tabelastrabalho.h"
#include "publications/tthreadimportacao.h"
#include "publications/u_publicador.h"
#include "publications/u_publicador_arquivo.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::publications {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QHash<int, TForm_Zudidavev::AcaoProvedor>& acoesProvedores()
{
    static QHash<int, TForm_Zudidavev::AcaoProvedor> a;
    return a;
}

bool lido(const QString& secao, const QString& chave, bool padrao)
{
    const QString v = core::LeConfigLocal(secao, chave);
    if (v.isEmpty()) return padrao;
    return v == QLatin1String("-1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void grava(const QString& secao, const QString& chave, bool valor)
{
    core::GravaConfigLocal(secao, chave, valor ? s("-1") : s("0"));
}

QString sufixo()
{
    return core::LimpaIdentificador(core::session().userCode.toUpper()) + QDateTime::currentDateTime().toString(s("ddMMyyyyhhmm"));
}

QDateEdit* campoData(QWidget* pai, const QString& nome)
{
    auto* d = new QDateEdit(QDate::currentDate(), pai);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(s("dd/MM/yyyy"));
    return d;
}

QLineEdit* campo(QWidget* pai, const QString& nome, bool senha = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (senha) e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QGroupBox* grupo(QWidget* pai, const QString& nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    return g;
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

void TForm_Zudidavev::instalaAcaoProvedor(int layout, AcaoProvedor acao) { acoesProvedores().insert(layout, std::move(acao)); }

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
    GrpRodOdu->setVisible(m_integracaoRodOdu);
    mostraAba(TabRodOduLog, false);
    m_insMovAdvUsu = core::datamGer().LeParametroLogico(s("PublicadoresInsMovAdvUsu"));
    Dt_RodOduIni->setDate(QDate::currentDate().addDays(-1));
    Dt_RodOduFim->setDate(QDate::currentDate());
    Pnl_RodOduDatas->setVisible(false);
    ui_common::AplicaRegrasTela(this);
}

TForm_Zudidavev::~TForm_Zudidavev() = default;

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
    TabDistribuicao = new QWidget;
    TabDistribuicao->setObjectName(s("TabDistribuicao"));
    TabRodOduPendentes = new QWidget;
    TabRodOduPendentes->setObjectName(s("TabRodOduPendentes"));
    TabRodOduLog = new QWidget;
    TabRodOduLog->setObjectName(s("TabRodOduLog"));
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
        const bool trabalho = PageControl1->currentWidget() == TabVer;
        Pnl_Rodape->setVisible(trabalho && qryMoviment_RovOzuz->isActive());
        if (trabalho && core::datamGer().instalacao() == QLatin1String("Brisco")) {
            int pos = 0;
            for (const QString& c : {s("Cliente"), s("NumProcesso"), s("OutraParte")}) {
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
    auto* lblPath = new QLabel(s("Path do arquivo"), aba);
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
    lo->addWidget(Chk_RetiraZero);
    lo->addWidget(Chk_MostraAbaDetalhes);
    lo->addStretch();
    l->addWidget(GrpOpcoes);

    // Provider groups.
    auto* provedores = new QHBoxLayout;
    GrpRodOdu = grupo(aba, s("GrpRodOdu"), s(" RodOdu Services : "));
    {
        auto* f = new QFormLayout(GrpRodOdu);
        Edt_RodOduGrupo = campo(GrpRodOdu, s("Edt_RodOduGrupo"));
        Edt_RodOduUsuario = campo(GrpRodOdu, s("Edt_RodOduUsuario"));
        Edt_RodOduSenha = campo(GrpRodOdu, s("Edt_RodOduSenha"), true);
        Chk_RodOduAbrirXML = new QCheckBox(s("Abrir XML após importação"), GrpRodOdu);
        Chk_RodOduAbrirXML->setObjectName(s("Chk_RodOduAbrirXML"));
        Rg_RodOduBusca = new QComboBox(GrpRodOdu);
        Rg_RodOduBusca->setObjectName(s("Rg_RodOduBusca"));
        Rg_RodOduBusca->addItems({s("Não Importadas"), s("Já Importadas (Não Recomendamos) ")});
        Pnl_RodOduDatas = new QWidget(GrpRodOdu);
        Pnl_RodOduDatas->setObjectName(s("Pnl_RodOduDatas"));
        auto* pd = new QHBoxLayout(Pnl_RodOduDatas);
        pd->setContentsMargins(0, 0, 0, 0);
        Dt_RodOduIni = campoData(Pnl_RodOduDatas, s("Dt_RodOduIni"));
        Dt_RodOduFim = campoData(Pnl_RodOduDatas, s("Dt_RodOduFim"));
        pd->addWidget(Dt_RodOduIni);
        pd->addWidget(new QLabel(s("até"), Pnl_RodOduDatas));
        pd->addWidget(Dt_RodOduFim);
        BtnRodOduWS = botao(GrpRodOdu, s("BtnRodOduWS"), s("Importar do RodOdu WS"));
        BtnAjudaRodOdu = new QToolButton(GrpRodOdu);
        BtnAjudaRodOdu->setObjectName(s("BtnAjudaRodOdu"));
        BtnAjudaRodOdu->setText(s("?"));
        BtnAjudaRodOdu->setToolTip(s("Ajuda"));
        BtnAuditoriaRodOdu = botao(GrpRodOdu, s("BtnAuditoriaRodOdu"), s("Auditoria"));
        f->addRow(s("Grupo"), Edt_RodOduGrupo);
        f->addRow(s("Usuário"), Edt_RodOduUsuario);
        f->addRow(s("Senha"), Edt_RodOduSenha);
        f->addRow(Chk_RodOduAbrirXML);
        auto* busca = new QHBoxLayout;
        busca->addWidget(Rg_RodOduBusca, 1);
        busca->addWidget(BtnAjudaRodOdu);
        f->addRow(s("Buscar Publicações "), busca);
        f->addRow(Pnl_RodOduDatas);
        auto* bts = new QHBoxLayout;
        bts->addWidget(BtnRodOduWS);
        bts->addWidget(BtnAuditoriaRodOdu);
        f->addRow(bts);
    }
    GrpAASP = grupo(aba, s("GrpAASP"), s(" AASP Webservice : "));
    {
        auto* f = new QFormLayout(GrpAASP);
        Edt_AASPChave = campo(GrpAASP, s("Edt_AASPChave"), true);
        Edt_AASPAssociado = campo(GrpAASP, s("Edt_AASPAssociado"));
        Dt_AASP = campoData(GrpAASP, s("Dt_AASP"));
        Chk_Homologacao = new QCheckBox(s("Em modo de Homologação"), GrpAASP);
        Chk_Homologacao->setObjectName(s("Chk_Homologacao"));
        Chk_NaoConsultadas = new QCheckBox(s("Buscar somente publicações que não foram consultadas na data"), GrpAASP);
        Chk_NaoConsultadas->setObjectName(s("Chk_NaoConsultadas"));
        Chk_NaoConsultadas->setChecked(true);
        BtnAASP = botao(GrpAASP, s("BtnAASP"), s("Importar do AASP"));
        f->addRow(s("Chave"), Edt_AASPChave);
        f->addRow(s("Código do Associado"), Edt_AASPAssociado);
        f->addRow(s("Data"), Dt_AASP);
        f->addRow(Chk_Homologacao);
        f->addRow(Chk_NaoConsultadas);
        f->addRow(BtnAASP);
    }
    GrpKurier = grupo(aba, s("GrpKurier"), s("Kurier Publicações"));
    {
        auto* f = new QFormLayout(GrpKurier);
        Edt_KurierUsuario = campo(GrpKurier, s("Edt_KurierUsuario"));
        Edt_KurierSenha = campo(GrpKurier, s("Edt_KurierSenha"), true);
        Cb_KurierBusca = new QComboBox(GrpKurier);
        Cb_KurierBusca->setObjectName(s("Cb_KurierBusca"));
        Cb_KurierBusca->addItems({s("Não Importadas"), s("Já Importadas")});
        Dt_Kurier = campoData(GrpKurier, s("Dt_Kurier"));
        BtnKurier = botao(GrpKurier, s("BtnKurier"), s("Importar do Kurier"));
        f->addRow(s("Usuário"), Edt_KurierUsuario);
        f->addRow(s("Senha"), Edt_KurierSenha);
        f->addRow(s("Buscar publicações"), Cb_KurierBusca);
        f->addRow(s("Data da publicação"), Dt_Kurier);
        f->addRow(BtnKurier);
    }
    GrpPubOnline = grupo(aba, s("GrpPubOnline"), s("Publicações Online "));
    {
        auto* f = new QFormLayout(GrpPubOnline);
        Edt_PubOnlineHash = campo(GrpPubOnline, s("Edt_PubOnlineHash"), true);
        Dt_PubOnline = campoData(GrpPubOnline, s("Dt_PubOnline"));
        BtnPubOnline = botao(GrpPubOnline, s("BtnPubOnline"), s("Importar do PubOnline"));
        f->addRow(s("Hash do Cliente"), Edt_PubOnlineHash);
        f->addRow(s("Data"), Dt_PubOnline);
        f->addRow(BtnPubOnline);
    }
    GrpAdvise = grupo(aba, s("GrpAdvise"), s("Advise "));
    {
        auto* f = new QFormLayout(GrpAdvise);
        Edt_AdviseGrupo = campo(GrpAdvise, s("Edt_AdviseGrupo"));
        Edt_AdviseUsuario = campo(GrpAdvise, s("Edt_AdviseUsuario"));
        Edt_AdviseSenha = campo(GrpAdvise, s("Edt_AdviseSenha"), true);
        Cb_AdviseBusca = new QComboBox(GrpAdvise);
        Cb_AdviseBusca->setObjectName(s("Cb_AdviseBusca"));
        Cb_AdviseBusca->addItems({s("Não Importadas"), s("Já Importadas")});
        BtnAjudaAdvise = new QToolButton(GrpAdvise);
        BtnAjudaAdvise->setObjectName(s("BtnAjudaAdvise"));
        BtnAjudaAdvise->setText(s("?"));
        Dt_AdviseIni = campoData(GrpAdvise, s("Dt_AdviseIni"));
        Dt_AdviseFim = campoData(GrpAdvise, s("Dt_AdviseFim"));
        BtnAjudaAdvisePeriodo = new QToolButton(GrpAdvise);
        BtnAjudaAdvisePeriodo->setObjectName(s("BtnAjudaAdvisePeriodo"));
        BtnAjudaAdvisePeriodo->setText(s("?"));
        BtnAdvise = botao(GrpAdvise, s("BtnAdvise"), s("Importar do Advise"));
        f->addRow(s("Grupo"), Edt_AdviseGrupo);
        f->addRow(s("Usuário"), Edt_AdviseUsuario);
        f->addRow(s("Senha"), Edt_AdviseSenha);
        auto* busca = new QHBoxLayout;
        busca->addWidget(Cb_AdviseBusca, 1);
        busca->addWidget(BtnAjudaAdvise);
        f->addRow(s("Buscar publicações"), busca);
        auto* periodo = new QHBoxLayout;
        periodo->addWidget(Dt_AdviseIni);
        periodo->addWidget(new QLabel(s("até"), GrpAdvise));
        periodo->addWidget(Dt_AdviseFim);
        periodo->addWidget(BtnAjudaAdvisePeriodo);
        f->addRow(s("Período"), periodo);
        f->addRow(BtnAdvise);
    }
    GrpSnap = grupo(aba, s("GrpSnap"), s("Snap"));
    {
        auto* f = new QFormLayout(GrpSnap);
        Edt_SnapUsuario = campo(GrpSnap, s("Edt_SnapUsuario"));
        Edt_SnapSenha = campo(GrpSnap, s("Edt_SnapSenha"), true);
        Dt_SnapIni = campoData(GrpSnap, s("Dt_SnapIni"));
        Dt_SnapFim = campoData(GrpSnap, s("Dt_SnapFim"));
        BtnSnap = botao(GrpSnap, s("BtnSnap"), s("Importar do Snap"));
        f->addRow(s("Usuário"), Edt_SnapUsuario);
        f->addRow(s("Senha"), Edt_SnapSenha);
        auto* periodo = new QHBoxLayout;
        periodo->addWidget(Dt_SnapIni);
        periodo->addWidget(new QLabel(s("até"), GrpSnap));
        periodo->addWidget(Dt_SnapFim);
        f->addRow(s("Período"), periodo);
        f->addRow(BtnSnap);
    }
    for (QGroupBox* g : {GrpRodOdu, GrpAASP, GrpKurier, GrpPubOnline, GrpAdvise, GrpSnap}) provedores->addWidget(g);
    provedores->addStretch();
    l->addLayout(provedores);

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
    ui::conecta(Rg_RodOduBusca, &QComboBox::currentIndexChanged, this, [this](int i) { Pnl_RodOduDatas->setVisible(i == 1); });
    ui::conecta(BtnAjudaRodOdu, &QToolButton::clicked, this, [] {
        ui::information(s("A importação pelo serviço da RodOdu só funciona com o servidor da RodOdu disponível e os dados de acesso "
                          "corretos.\r\"Não Importadas\" busca as publicações ainda não importadas pelo Lavrix.\r\"Já Importadas\" "
                          "busca de novo as publicações do período informado; não é recomendada, pois uma publicação cuja "
                          "descrição foi alterada no sistema é duplicada."));
    });
    ui::conecta(BtnAjudaAdvise, &QToolButton::clicked, this, [] {
        ui::information(s("A opção já importadas são as Publicações que já foram confirmadas no servidor do Advise, o Lavrix só vai "
                          "apresentar as Publicações que não estão no banco de dados, se todas estiverem, será apresentada uma "
                          "mensagem de nenhuma nova publicação encontrada. \r\rAs não importadas são todas Publicações que não "
                          "foram confirmadas no servidor do Advise."));
    });
    ui::conecta(BtnAjudaAdvisePeriodo, &QToolButton::clicked, this, [] {
        ui::information(s("Se não for definido um período, o sistema solicita o período de 01/01/2000 até o dia atual mais 15 dias.\r"
                          "Isso ocorre pela fato do Advise sempre exigir um período."));
    });
    const QList<QPair<QPushButton*, int>> provedoresBotoes = {{BtnRodOduWS, lpRodOdu}, {BtnKurier, lpKurier}, {BtnAASP, lpAASP},
                                                              {BtnPubOnline, lpPubOnline}, {BtnAdvise, lpAdvise}, {BtnSnap, lpSnap}};
    for (const auto& [b, indice] : provedoresBotoes) {
        const int i = indice;
        ui::conecta(b, &QPushButton::clicked, this, [this, i] {
            const auto acao = acoesProvedores().value(i);
            if (!acao) {
                ui_common::tellNotAvailable();
                return;
            }
            acao(*this);
        });
    }
    ui::conecta(BtnAuditoriaRodOdu, &QPushButton::clicked, this, [] { ui_common::tellNotAvailable(); });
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
        if (r.value(s("Importado")).toInt() != 0) return s("Importado");
        if (r.value(s("Desprezada")).toInt() != 0) return s("Desprezado");
        if (r.value(s("Ignorado")).toInt() != 0) return s("Ignorado");
        if (r.value(s("Duplicada")).toInt() != 0) return s("Duplicada");
        if (r.value(s("NumProcesso")).toString().trimmed().isEmpty()) return s("Sem processo");
        if (r.value(s("Codigo_Comp")).toString().trimmed().isEmpty()) return s("Sem pasta");
        return s("Pasta cadastrada");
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
    gridRovOzuz = new ui_common::Grid(aba);
    gridRovOzuz->setObjectName(s("gridRovOzuz"));
    gridRovOzuz->setMultiSelect(true);
    DBMemo_Pub = new QPlainTextEdit(aba);
    DBMemo_Pub->setObjectName(s("DBMemo_Pub"));
    DBMemo_Pub->setReadOnly(true);
    auto* divisor = new QSplitter(Qt::Vertical, aba);
    divisor->addWidget(gridRovOzuz);
    divisor->addWidget(DBMemo_Pub);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 1);
    l->addWidget(divisor, 1);

    Pnl_Rodape = new QWidget(aba);
    Pnl_Rodape->setObjectName(s("Pnl_Rodape"));
    auto* r = new QHBoxLayout(Pnl_Rodape);
    r->setContentsMargins(0, 0, 0, 0);
    Lbl_Legenda = new QLabel(s("Legenda: Importado · Desprezado · Ignorado · Duplicada · Sem processo · Sem pasta · Pasta cadastrada"),
                             Pnl_Rodape);
    Lbl_Legenda->setObjectName(s("Lbl_Legenda"));
    Chq_Mostrar_Detalhes_Publicacoes = new QCheckBox(s("Mostrar detalhe da publicação"), Pnl_Rodape);
    Chq_Mostrar_Detalhes_Publicacoes->setObjectName(s("Chq_Mostrar_Detalhes_Publicacoes"));
    Chq_Mostrar_Detalhes_Publicacoes->setChecked(true);
    BtnInserieMovm = botao(Pnl_Rodape, s("BtnInserieMovm"), s("&Inserir Movimentações"));
    BtnNovoPrazo = botao(Pnl_Rodape, s("BtnNovoPrazo"), s("Novo prazo"));
    BtnImprime = botao(Pnl_Rodape, s("BtnImprime"), s("Imprime"));
    r->addWidget(Lbl_Legenda, 1);
    r->addWidget(Chq_Mostrar_Detalhes_Publicacoes);
    r->addWidget(BtnInserieMovm);
    r->addWidget(BtnNovoPrazo);
    r->addWidget(BtnImprime);
    l->addWidget(Pnl_Rodape);
    Pnl_Rodape->hide();

    ui::conecta(BtnInserieMovm, &QPushButton::clicked, this, [this] { BtnInserieMovmClick(); });
    ui::conecta(BtnNovoPrazo, &QPushButton::clicked, this, [this] { BtnNovoPrazoClick(); });
    ui::conecta(BtnImprime, &QPushButton::clicked, this, [this] { BtnImprimeClick(); });
    ui::conecta(Chq_Mostrar_Detalhes_Publicacoes, &QCheckBox::toggled, this, [this, divisor](bool on) {
        divisor->setSizes({divisor->height() - (on ? 265 : 0), on ? 265 : 0});
        DBMemo_Pub->setVisible(on);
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
        if (!qryDatav->isActive() || qryDatav->isEmpty()) return;
        const QModelIndex i = gridDatav->currentIndex();
        if (!i.isValid()) return;
        const int linha = i.data(ui_common::GridModel::SourceRowRole).toInt();
        core::database().exec(s("UPDATE Datav_insert SET Atualiza = 0 WHERE Codigo_comp = :p AND ProcNum = :c AND DT_mov = :d AND "
                                "teto_mov = :t"),
                              {{"p", qryDatav->valueAt(linha, s("Codigo_comp"))},
                               {"c", qryDatav->valueAt(linha, s("ProcNum"))},
                               {"d", qryDatav->valueAt(linha, s("DT_mov"))},
                               {"t", qryDatav->valueAt(linha, s("teto_mov"))}});
        qryDatav->refresh();
    });
    return aba;
}

QWidget* TForm_Zudidavev::montaPublicacoes()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabPublicacoes"));
    auto* l = new QVBoxLayout(aba);
    auto* g = grupo(aba, s("GrpPesquisa"), s(" Pesquisa : "));
    auto* gl = new QVBoxLayout(g);
    ListaPublicadores = new QListWidget(g);
    ListaPublicadores->setObjectName(s("ListaPublicadores"));
    gl->addWidget(new QLabel(s("Publicadores"), g));
    gl->addWidget(ListaPublicadores);
    Pnl_Pendentes = new QWidget(g);
    Pnl_Pendentes->setObjectName(s("Pnl_Pendentes"));
    auto* pl = new QHBoxLayout(Pnl_Pendentes);
    pl->setContentsMargins(0, 0, 0, 0);
    Dt_PendentesIni = campoData(Pnl_Pendentes, s("Dt_PendentesIni"));
    Dt_PendentesFim = campoData(Pnl_Pendentes, s("Dt_PendentesFim"));
    pl->addWidget(new QLabel(s("Carregar publicações pendentes de "), Pnl_Pendentes));
    pl->addWidget(Dt_PendentesIni);
    pl->addWidget(new QLabel(s("até"), Pnl_Pendentes));
    pl->addWidget(Dt_PendentesFim);
    pl->addStretch();
    gl->addWidget(Pnl_Pendentes);
    l->addWidget(g);
    l->addStretch();
    return aba;
}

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
    return Chk_RetiraZero->isChecked() || core::datamGer().instalacao() == QLatin1String("Brisco");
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
    Chk_RetiraZero->setVisible(core::datamGer().instalacao() != QLatin1String("Brisco"));

    Edt_RodOduUsuario->setText(core::LeConfigLocal(s("RODODUIntegracao"), s("Usuario")));
    Edt_RodOduGrupo->setText(core::LeConfigLocal(s("RODODUIntegracao"), s("Grupo")));
    Chk_RodOduAbrirXML->setChecked(lido(s("RODODUIntegracao"), s("AbrirXML"), false));
    Edt_AASPChave->setText(LeSegredoLocal(s("AASPIntegracao"), s("Chave")));
    Edt_AASPAssociado->setText(core::LeConfigLocal(s("AASPIntegracao"), s("Associado")));
    Edt_PubOnlineHash->setText(LeSegredoLocal(s("PubOnlineIntegracaoPub"), s("Chave")));
    Edt_KurierUsuario->setText(core::LeConfigLocal(s("KurierIntegracao"), s("Usuario")));
    Edt_AdviseUsuario->setText(core::LeConfigLocal(s("AdviseIntegracao"), s("Usuario")));
    Edt_AdviseGrupo->setText(core::LeConfigLocal(s("AdviseIntegracao"), s("Grupo")));
    Edt_SnapUsuario->setText(core::LeConfigLocal(s("SnapIntegracao"), s("Usuario")));
    Dt_AASP->setDate(QDate::currentDate());
    Dt_PubOnline->setDate(QDate::currentDate());
    Dt_SnapIni->setDate(QDate::currentDate());
    Dt_SnapFim->setDate(QDate::currentDate());

    // The homologation box: only for the installation's maintenance login.
    const QString manutencao = shell::MaintenanceLogin::fromSettings().user.toUpper();
    const bool homologa = !manutencao.isEmpty() && core::session().userCode.toUpper() == manutencao;
    Chk_Homologacao->setVisible(homologa);
    Chk_Homologacao->setChecked(homologa);
    if (homologa) Chk_NaoConsultadas->setChecked(false);
    if (m_integracaoRodOdu) GrpRodOdu->setVisible(layout() == lpRodOdu);

    ui_common::ConfiguraComponentes(this);
    ui_common::ConfiguraGrid(gridRovOzuz);
    ui_common::ConfiguraGrid(gridDatav);
    gridRovOzuz->setMultiSelect(true);
    gridDatav->setMultiSelect(true);

    Chk_RetiraZero->setChecked(lido(s("ImportPub"), s("ImportPubRetZeroEsq"), false));
    Chk_MostraAbaDetalhes->setChecked(lido(s("ImportPub"), s("MostraAbaDetPublicaocao"), true));

    const bool auditoria = ui_common::acessoPermitido(QString::fromLatin1(core::access::ObjetoValorConfiguracao), false);
    Rg_RodOduBusca->setVisible(auditoria);
    BtnAjudaRodOdu->setVisible(auditoria);
    BtnAuditoriaRodOdu->setVisible(auditoria);
    AtualizaTelaPublicador();

    Edt_AASPChave->setText(LeChaveAASP(true));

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
    GrpRodOdu->setVisible(m_integracaoRodOdu);
    Cb_LayoutRododu->setEnabled(false);
    GrpRodOdu->setVisible(false);
    GrpAASP->setVisible(false);
    GrpPubOnline->setVisible(false);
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
    case lpAASP: GrpAASP->setVisible(true); break;
    case lpPubOnline: GrpPubOnline->setVisible(true); break;
    default:
        if (indice == lpRodOdu && m_integracaoRodOdu) GrpRodOdu->setVisible(true);
        mostraAba(TabVer, true);
        Cb_LayoutRododu->setEnabled(indice == lpRodOdu);
        break;
    }
    AtualizaTelaPublicador();
}

void TForm_Zudidavev::AtualizaTelaPublicador()
{
    for (QGroupBox* g : {GrpRodOdu, GrpAASP, GrpKurier, GrpPubOnline, GrpAdvise, GrpSnap}) g->setVisible(false);
    Memo_Log->clear();
    Memo_Log->setVisible(false);
    BtnSalvarLog->setVisible(false);
    SB_Arquivo->setVisible(true);
    Edt_Path->setEnabled(layout() != lpKurier && layout() != lpKurierDistribuicao);
    BtnBusca->setVisible(true);
    BtnBusca->setEnabled(true);
    BtnImportar->setEnabled(false);
    BtnImportar->setVisible(false);

    QGroupBox* grupoProvedor = nullptr;
    QString padrao;
    bool semBusca = false;
    switch (layout()) {
    case lpRodOdu: grupoProvedor = GrpRodOdu; padrao = s("%RodOdu%"); break;
    case lpKurier: grupoProvedor = GrpKurier; padrao = s("Kurier"); semBusca = true; break;
    case lpAASP: grupoProvedor = GrpAASP; padrao = s("AASP"); semBusca = true; break;
    case lpPubOnline: grupoProvedor = GrpPubOnline; padrao = s("PubOnline"); semBusca = true; break;
    case lpDestaque: padrao = s("Destaque"); break;
    case lpAdvise: grupoProvedor = GrpAdvise; padrao = s("Advise"); semBusca = true; break;
    case lpSnap: grupoProvedor = GrpSnap; padrao = s("Snap"); semBusca = true; break;
    default: break;
    }
    if (layout() == lpRodOdu) {
        Cb_LayoutRododu->setCurrentIndex(1);
        Cb_LayoutRododu->setEnabled(true);
    } else {
        Cb_LayoutRododu->setCurrentIndex(0);
        Cb_LayoutRododu->setEnabled(false);
    }
    if (grupoProvedor && (grupoProvedor != GrpRodOdu || m_integracaoRodOdu)) grupoProvedor->setVisible(true);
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
    const bool pendentes = abaVisivel(TabPublicacoes) && !maisAntiga.isEmpty();
    Pnl_Pendentes->setVisible(pendentes);
    if (pendentes) {
        const QDate d = QDate::fromString(maisAntiga, s("dd/MM/yyyy"));
        Dt_PendentesIni->setDate(d.isValid() ? d : QDate::currentDate());
        Dt_PendentesFim->setDate(QDate::currentDate());
    }
}

void TForm_Zudidavev::CarregaListaPublicadores()
{
    // The checks are kept by name: the list's order changes as providers come and go.
    QSet<QString> marcados;
    for (int i = 0; i < ListaPublicadores->count(); ++i)
        if (ListaPublicadores->item(i)->checkState() == Qt::Checked) marcados << ListaPublicadores->item(i)->text();
    ListaPublicadores->clear();
    db::Query q = core::database().select(s("SELECT DISTINCT publicador FROM Rirod_Publicacoes WHERE publicador IS NOT NULL "
                                            "ORDER BY publicador"));
    while (q.next()) {
        auto* item = new QListWidgetItem(q.value(0).toString(), ListaPublicadores);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcados.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm_Zudidavev::MarcaPublicador(const QString& nome)
{
    CarregaListaPublicadores();
    const bool contem = nome.startsWith(QLatin1Char('%'));
    QString resto = nome;
    if (contem) resto = resto.mid(1);
    if (resto.endsWith(QLatin1Char('%'))) resto.chop(1);
    for (int i = 0; i < ListaPublicadores->count(); ++i) {
        QListWidgetItem* item = ListaPublicadores->item(i);
        const bool marca = contem ? item->text().contains(resto) : item->text() == nome;
        item->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    }
}

QString TForm_Zudidavev::PublicadoresMarcados() const
{
    QStringList r;
    for (int i = 0; i < ListaPublicadores->count(); ++i)
        if (ListaPublicadores->item(i)->checkState() == Qt::Checked)
            r << QLatin1Char('\'') + ListaPublicadores->item(i)->text().replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\'');
    return r.join(QLatin1Char(','));
}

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
        ui_common::tellNotAvailable();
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
    qryMoviment_RovOzuz->setSql(s("SELECT N.* FROM RovOzuz N ORDER BY N.Sequencial"));
    qryMoviment_RovOzuz->setUpdateTable(TabelaTrabalho, {s("Sequencial")});
    qryMoviment_RovOzuz->open();
    if (!gridRovOzuz->sourceModel()) {
        gridRovOzuz->setSourceModel(new db::RecordSetModel(qryMoviment_RovOzuz, gridRovOzuz));
        // The columns a user reads, in order; the others stay hidden and can
        // be shown through the grid's customisation.
        const QList<std::tuple<QString, QString, int>> visiveis = {
            {s("Legenda"), s("Situação"), 110},         {s("Codigo_Comp"), s("Pasta"), 90},
            {s("Cliente"), s("Cliente"), 90},           {s("Dt_Publicacao"), s("Data"), 85},
            {s("NumProcessoMascara"), s("Processo"), 190}, {s("Sigla_Tribunal"), s("Sigla"), 55},
            {s("Tribunal"), s("Tribunal"), 160},        {s("OutraParte"), s("Outra Parte"), 160},
            {s("NomePublicador"), s("Publicador"), 120}, {s("JaImportado"), s("Já Importado"), 80},
            {s("MCliente"), s("Mostra o cliente ?"), 110}, {s("DataDisponibilizacao"), s("Disponibilização"), 100},
            {s("Jornal"), s("Jornal"), 120},            {s("Status"), s("Status"), 80},
            {s("StatusPrc"), s("Status Processo"), 100}, {s("UF"), s("UF"), 40},
            {s("OAB"), s("OAB"), 80},                   {s("Pagina"), s("Página"), 60},
            {s("ClienteArq"), s("Cliente no arquivo"), 140}, {s("DecisaoSimples"), s("Texto"), 300}};
        for (int c = 0; c < gridRovOzuz->columnCount(); ++c) gridRovOzuz->setColumnVisible(c, false);
        int posicao = 0;
        for (const auto& [campo, titulo, largura] : visiveis) {
            const int c = gridRovOzuz->columnByField(campo);
            if (c < 0) continue;
            gridRovOzuz->updateColumn(c, [&](ui_common::GridColumn& col) { col.caption = titulo; });
            gridRovOzuz->setColumnWidth(c, largura);
            gridRovOzuz->setColumnVisible(c, campo != QLatin1String("DecisaoSimples"));
            gridRovOzuz->moveColumn(c, posicao++);
        }
        gridRovOzuz->rememberDesign();
        ui_common::RestauraLayoutGrid(this, gridRovOzuz);
        if (auto* sel = gridRovOzuz->view()->selectionModel())
            ui::conecta(sel, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex&, const QModelIndex&) {
                atualizaBotoesLinha();
            });
    }
    atualizaBotoesLinha();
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
    qryDatav->setSql(s("SELECT Codigo_comp, DT_mov, teto_mov, outraparte, Atualiza, ProcNum FROM Datav_insert "
                       "ORDER BY ProcNum, DT_mov DESC"));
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
        const QList<LinhaImportacao> linhas = LinhasEscolhidas(core::database(), escolhidos);
        ui::MaximoMensagem(int(linhas.size()));
        ContextoImportacao ctx;
        ctx.usuario = core::session().userCode;
        ctx.advogadoSessao = core::session().lawyerCode;
        ctx.insMovAdvUsu = m_insMovAdvUsu;
        ctx.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
        ctx.marvik = core::datamGer().instalacao() == QLatin1String("Marvik");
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
    ui::FechaMensagem(s("Fechando......."));
}

void TForm_Zudidavev::Button1Click()
{
    if (!ui::confirm(s("Inserir Todas as Movimentações processuais?"))) return;
    InsereMovimentacoesDataVenia(core::database(), core::session().userCode, m_descricaoLayout,
                                 ObservacaoImportacao(core::session().userCode, m_descricaoLayout),
                                 core::datamGer().instalacao() == QLatin1String("Marvik"));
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
    const QString advogado =
        core::database().scalar(s("SELECT Advogado FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{"p", pasta}}).toString();
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), advogado, 0, -1, QString(), 0, s("inserir"), pasta);
}

void TForm_Zudidavev::BtnImprimeClick()
{
    db::Database db = core::database();
    if (!TabelaTemporariaExiste(db, TabelaTrabalho)) {
        ui::warning(s("Carregue as publicações para executar a impressão."));
        return;
    }
    db::RecordSet linhas(db, s("SELECT N.NumProcesso, N.Codigo_Comp, P.Descricao AS DescricaoPasta, P.Cliente AS ClientePasta, "
                               "N.Tribunal, N.Dt_Publicacao, N.Decisao FROM RovOzuz N LEFT JOIN Rirod_Pastas P ON "
                               "P.Codigo_Comp = N.Codigo_Comp ORDER BY N.NumProcesso, N.Dt_Publicacao"));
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

void TForm_Zudidavev::GravaLogConfiguracao(int indice, const QString& item)
{
    DadosLogConfiguracao d;
    d.layout = indice;
    d.ip = IPLocal();
    d.usuario = core::session().userCode;
    d.caminho = Edt_Path->text();
    d.retiraZeros = Chk_RetiraZero->isChecked();
    d.mostraAbaDetalhes = Chk_MostraAbaDetalhes->isChecked();
    switch (indice) {
    case lpRodOdu:
        d.grupo = Edt_RodOduGrupo->text();
        d.usuarioProvedor = Edt_RodOduUsuario->text();
        d.jaImportadas = Rg_RodOduBusca->currentIndex() == 1;
        d.dataInicio = Dt_RodOduIni->date().toString(s("dd/MM/yyyy"));
        d.dataFim = Dt_RodOduFim->date().toString(s("dd/MM/yyyy"));
        break;
    case lpKurier:
        d.usuarioProvedor = Edt_KurierUsuario->text();
        d.jaImportadas = Cb_KurierBusca->currentIndex() == 1;
        d.data = Dt_Kurier->date().toString(s("dd/MM/yyyy"));
        break;
    case lpAASP:
        d.associado = Edt_AASPAssociado->text();
        d.data = Dt_AASP->date().toString(s("dd/MM/yyyy"));
        d.homologacao = Chk_Homologacao->isChecked();
        d.somenteNaoConsultadas = Chk_NaoConsultadas->isChecked();
        break;
    case lpPubOnline: d.data = Dt_PubOnline->date().toString(s("dd/MM/yyyy")); break;
    case lpAdvise:
        d.grupo = Edt_AdviseGrupo->text();
        d.usuarioProvedor = Edt_AdviseUsuario->text();
        d.jaImportadas = Cb_AdviseBusca->currentIndex() == 1;
        d.dataInicio = Dt_AdviseIni->date().toString(s("dd/MM/yyyy"));
        d.dataFim = Dt_AdviseFim->date().toString(s("dd/MM/yyyy"));
        break;
    case lpSnap:
        d.usuarioProvedor = Edt_SnapUsuario->text();
        d.dataInicio = Dt_SnapIni->date().toString(s("dd/MM/yyyy"));
        d.dataFim = Dt_SnapFim->date().toString(s("dd/MM/yyyy"));
        break;
    default: break;
    }
    publications::GravaLogConfiguracao(core::database(), core::session().userCode, item, TextoLogConfiguracao(d));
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
