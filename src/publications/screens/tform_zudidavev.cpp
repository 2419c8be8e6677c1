#include "publications/screens/tform_zudidavev.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "core/services/cadastropastapublicacao.h"
#include "publications/data/configuracaopublicacoes.h"
#include "publications/rules/ajustepublicacoes.h"
#include "publications/screens/caixalogtexto.h"
#include "publications/screens/panels/acoestrabalho.h"
#include "publications/screens/panels/painelarquivoimportacao.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "publications/screens/panels/importacaoweb.h"
#include "publications/screens/panels/paineldatavenia.h"
#include "publications/screens/panels/paineldistribuicao.h"
#include "publications/screens/panels/painellogrododu.h"
#include "publications/screens/panels/painelpesquisapublicacoes.h"
#include "publications/screens/panels/painelprovedores.h"
#include "publications/screens/panels/painelpublicacoes.h"
#include "publications/screens/panels/paineltextopublicacao.h"
#include "publications/screens/panels/paineltrabalho.h"
#include "publications/providers/kurierprovider.h"
#include "publications/providers/restproviders.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"
#include "shell/audit/tform_audit.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QRadioButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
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
    TabVerDataVenia = m_dataVenia = new PainelDataVenia;
    ui::conecta(m_dataVenia, &PainelDataVenia::insercaoPedida, this, [this] { Button1Click(); });
    TabVer = m_trabalho = new PainelTrabalho(this);
    ui::conecta(m_trabalho, &PainelTrabalho::insercaoPedida, this, [this] { BtnInserieMovmClick(); });
    ui::conecta(m_trabalho, &PainelTrabalho::impressaoPedida, this, [this] { BtnImprimeClick(); });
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
    TabPublicacoes = m_publicacoes = new PainelPublicacoes(this);
    m_pesquisa = m_publicacoes->pesquisa();
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::tratamentoPedido, this, [this] { Btn_Tratar_PublicacaoClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaPublicacoes::pendentesPedido, this, [this] { SB_Tratar_Pub_PendentesClick(); });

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
        m_trabalho->aoTrocarAba(trabalho, trabalho ? AjustePublicacoesDe(core::datamGer().instalacao()).colunasFrente : QStringList());
    });
}

QWidget* TForm_Zudidavev::montaOperacao()
{
    auto* aba = new QWidget;
    aba->setObjectName(s("TabOperacao"));
    auto* l = new QVBoxLayout(aba);

    m_arquivo = new PainelArquivoImportacao(aba);
    Cb_Layout = m_arquivo->layouts();
    Cb_LayoutRododu = m_arquivo->versoesRodOdu();
    Edt_Path = m_arquivo->caminho();
    SB_Arquivo = m_arquivo->escolheArquivo();
    GrpOpcoes = m_arquivo->opcoes();
    Chk_RetiraZero = m_arquivo->retiraZero();
    Chk_MostraAbaDetalhes = m_arquivo->mostraAbaDetalhes();
    ChqBuscaSimples = m_arquivo->buscaSimples();
    l->addWidget(m_arquivo);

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

    ui::conecta(m_arquivo, &PainelArquivoImportacao::layoutEscolhido, this, [this](int i) { CarregaLayout(i); });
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
    m_arquivo->escolheLayout(lpRodOdu);
    CarregaLayout(lpRodOdu);
    Edt_Path->setText(core::datamGer().sistemaTexto(s("Dtv_Path")));
    PageControl1->setCurrentWidget(TabOperacao);
    Chk_RetiraZero->setVisible(!AjustePublicacoesDe(core::datamGer().instalacao()).retiraZerosSempre);

    // The homologation box: only for the installation's maintenance login.
    const QString manutencao = shell::MaintenanceLogin::fromSettings().user.toUpper();
    m_provedores->carrega(!manutencao.isEmpty() && core::session().userCode.toUpper() == manutencao);
    if (m_integracaoRodOdu) m_provedores->grupo(lpRodOdu)->setVisible(layout() == lpRodOdu);

    ui_common::ConfiguraComponentes(this);
    ui_common::ConfiguraGrid(m_trabalho->grade());
    ui_common::ConfiguraGrid(m_dataVenia->grade());
    m_trabalho->grade()->setMultiSelect(true);
    m_dataVenia->grade()->setMultiSelect(true);

    Chk_RetiraZero->setChecked(lido(s("ImportPub"), s("ImportPubRetZeroEsq"), false));
    Chk_MostraAbaDetalhes->setChecked(lido(s("ImportPub"), s("MostraAbaDetPublicaocao"), true));

    const bool auditoria = ui_common::acessoPermitido(QString::fromLatin1(core::access::ObjetoValorConfiguracao), false);
    m_provedores->mostraAuditoria(auditoria);
    AtualizaTelaPublicador();

    m_provedores->carregaChaveAASPProducao();

    bool ok = false;
    int padrao = core::LeConfigLocal(s("Publicador"), s("PublicadorPadrao")).toInt(&ok);
    if (!ok || padrao < 0 || padrao >= Cb_Layout->count()) padrao = lpRodOdu;
    m_arquivo->escolheLayout(padrao);
    CarregaLayout(padrao);

    m_trabalho->restauraTexto();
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

// --- provider web services --------------------------------------------------------------------

void TForm_Zudidavev::importaDoProvedor(int layoutProvedor)
{
    switch (ImportacaoWeb(*m_provedores, Memo_Log, BtnSalvarLog).importa(layoutProvedor)) {
    case ResultadoImportacaoWeb::NaoExecutada: return;
    case ResultadoImportacaoWeb::PendentesRodOdu: mostraPendentesRodOdu(); return;
    case ResultadoImportacaoWeb::Executada: break;
    }
    m_arquivoPublicador = UltimoArquivoPublicador();
    GravaLogConfiguracao(layout(), itemLayout());
}

// The RodOdu publications still to treat, in the "Publicações" tab.
void TForm_Zudidavev::mostraPendentesRodOdu()
{
    m_pesquisa->limpaPublicadores();
    CarregaListaPublicadores();
    MarcaPublicador(s("RodOdu"));
    PageControl1->setTabText(PageControl1->indexOf(TabPublicacoes), s("Publicações"));
    mostraAba(TabPublicacoes, true);
    PageControl1->setCurrentWidget(TabPublicacoes);
    if (pesquisaPublicacoes()) pesquisaPublicacoes()(*this);
}

void TForm_Zudidavev::Btn_Importar_SnapClick() { importaDoProvedor(lpSnap); }

void TForm_Zudidavev::Btn_Importar_AASPClick() { importaDoProvedor(lpAASP); }

void TForm_Zudidavev::Btn_Importar_PublOnlineClick() { importaDoProvedor(lpPubOnline); }

void TForm_Zudidavev::Btn_Importar_KurierClick() { importaDoProvedor(lpKurier); }

void TForm_Zudidavev::btnRodOduWSNovoClick() { importaDoProvedor(lpRodOdu); }

void TForm_Zudidavev::Btn_Importar_AdviseClick() { importaDoProvedor(lpAdvise); }

void TForm_Zudidavev::Chq_AASP_HomologClick() { m_provedores->Chq_AASP_HomologClick(); }

void TForm_Zudidavev::Rdg_Busca_Pub_KurierClick() { m_provedores->Rdg_Busca_Pub_KurierClick(); }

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

// --- the work table ------------------------------------------------------------------------

db::RecordSet* TForm_Zudidavev::trabalho() const { return m_trabalho->registros(); }
ui_common::Grid* TForm_Zudidavev::gridTrabalho() const { return m_trabalho->grade(); }
const ListasMarcacao& TForm_Zudidavev::listasMarcacao() const { return m_trabalho->listas(); }
ExibicaoTratamento& TForm_Zudidavev::exibicao() { return m_trabalho->exibicao(); }
db::RecordSet* TForm_Zudidavev::dataVenia() const { return m_dataVenia->registros(); }
void TForm_Zudidavev::AplicaFiltroTratamento() { m_trabalho->AplicaFiltroTratamento(); }
void TForm_Zudidavev::MontaListasMarcacao() { m_trabalho->MontaListasMarcacao(); }
void TForm_Zudidavev::AtualizaLegendaSelecionadas() { m_trabalho->AtualizaLegendaSelecionadas(); }
void TForm_Zudidavev::AtualizaLegendaRegistro(int sequencial) { m_trabalho->AtualizaLegendaRegistro(sequencial); }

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
    const std::optional<ResultadoTratamento> tratado = m_trabalho->carregaTratamento(o);
    if (!tratado) return;
    const ResultadoTratamento& r = *tratado;
    if (!r.detalhes.isEmpty()) {
        Memo_Detalhes->appendPlainText(r.detalhes);
        mostraAba(TabDetalhes, true);
    }
    m_descricaoLayout = itemLayout();
    m_trabalho->abre();
    BtnBusca->setEnabled(true);
    mostraAba(TabVer, true);
    PageControl1->setCurrentWidget(TabVer);
    m_trabalho->mostraTratamento();
    m_trabalho->exibicao().importando = false;
    ui::FechaMensagem(s("Fechando..."));
}

void TForm_Zudidavev::Btn_Tratar_PublicacaoClick()
{
    QStringList ids;
    for (qint64 id : m_publicacoes->idsEscolhidos()) ids << QString::number(id);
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

void TForm_Zudidavev::BtnPublicacaoIgnoradaClick() { m_trabalho->acoes().BtnPublicacaoIgnoradaClick(); }

void TForm_Zudidavev::BtnPublicacaoDesprezadaClick() { m_trabalho->acoes().BtnPublicacaoDesprezadaClick(); }

void TForm_Zudidavev::Btn_Pub_Nao_TratadaClick() { m_publicacoes->Btn_Pub_Nao_TratadaClick(); }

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

void TForm_Zudidavev::SpeedButton95Click() { m_trabalho->acoes().SpeedButton95Click(); }

void TForm_Zudidavev::ButtonGridDecisaoClick() { m_trabalho->acoes().ButtonGridDecisaoClick(); }

void TForm_Zudidavev::ButtonGridAbrirPastaClick() { m_trabalho->acoes().ButtonGridAbrirPastaClick(); }

void TForm_Zudidavev::ButtonGridProcessoPublicacaoAcao() { m_publicacoes->ButtonGridProcessoPublicacaoAcao(); }

// --- the "Publicações" tab ------------------------------------------------------------------------

void TForm_Zudidavev::Btn_Pesquisa_PublicacoesClick() { m_publicacoes->Btn_Pesquisa_PublicacoesClick(); }

void TForm_Zudidavev::cxGridDBPublicadoresDblClick() { m_publicacoes->cxGridDBPublicadoresDblClick(); }

void TForm_Zudidavev::SB_Pub_Duplicadas_AbaClick() { m_publicacoes->SB_Pub_Duplicadas_AbaClick(); }

db::RecordSet* TForm_Zudidavev::publicacoes() const { return m_publicacoes->registros(); }

ui_common::Grid* TForm_Zudidavev::gridPublicacoes() const { return m_publicacoes->grade(); }

void TForm_Zudidavev::SB_Pub_DuplicadasClick() { m_trabalho->acoes().SB_Pub_DuplicadasClick(); }

// --- the text panel ----------------------------------------------------------------------------

void TForm_Zudidavev::SB_ZoomIn_FontClick() { m_trabalho->painelTexto()->SB_ZoomIn_FontClick(); }

void TForm_Zudidavev::SB_ZoomOut_FontClick() { m_trabalho->painelTexto()->SB_ZoomOut_FontClick(); }

void TForm_Zudidavev::SB_Salvar_Texto_PubClick(const QString& caminho) { m_trabalho->painelTexto()->SB_Salvar_Texto_PubClick(caminho); }

void TForm_Zudidavev::SB_Pesquisa_TextoClick() { m_trabalho->SB_Pesquisa_TextoClick(); }

void TForm_Zudidavev::SetTextoPesquisa() { m_trabalho->painelTexto()->SetTextoPesquisa(); }

// --- corrections -------------------------------------------------------------------------------

void TForm_Zudidavev::BtnMostrarClienteClick() { m_trabalho->acoes().BtnMostrarClienteClick(); }

void TForm_Zudidavev::SB_PastaProcessoClick() { m_trabalho->acoes().SB_PastaProcessoClick(); }

void TForm_Zudidavev::BtnAlterarProcessoClick() { m_trabalho->acoes().BtnAlterarProcessoClick(); }

void TForm_Zudidavev::BtnAlterarOutraParteClick() { m_trabalho->acoes().BtnAlterarOutraParteClick(); }

void TForm_Zudidavev::BtnCadastrarPastasClick() { m_trabalho->acoes().BtnCadastrarPastasClick(); }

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
    CadastraPastasDistribuicoes(db, m_distribuicao->idsEscolhidos(), DialogoCadastroPasta(this));
    CarregaDistribuicoesKurier();
}

// --- closing ---------------------------------------------------------------------------------

void TForm_Zudidavev::fechaTabelas()
{
    m_trabalho->registros()->close();
    m_dataVenia->registros()->close();
    db::Database db = core::database();
    ApagaTabelaTemporaria(db, TabelaTrabalho);
    ApagaTabelaTemporaria(db, TabelaDataVenia);
}

void TForm_Zudidavev::closeEvent(QCloseEvent* event)
{
    ui::executa(this, [this] {
        grava(s("ImportPub"), s("MostraAbaDetPublicaocao"), Chk_MostraAbaDetalhes->isChecked());
        fechaTabelas();
        m_trabalho->gravaTexto();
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
