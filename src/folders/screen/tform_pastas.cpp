#include "folders/screen/tform_pastas.h"

#include "folders/record/paineisabapasta.h"
#include "folders/screen/abaspasta.h"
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
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::folders {

namespace {

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

// objectName of each main tab's page.
struct AbaPrincipalPasta {
    const char* legenda;
    const char* nome;
};
const AbaPrincipalPasta kAbasPrincipaisPasta[] = {
    {"Pesquisa", "TBCriterio"},
    {"Pastas", "tsPastas"},
    {"Complemento", "tsComplemento"},
    {"Processo", "tsProcesso"},
    {"Objetos", "tsObjetos"},
    {"Movimentação", "tsMovimentacao"},
    {"Movimentação (Display)", "tsMovDisplay"},
    {"Mov.Destaque", "tsMovDestaque"},
    {"Trabalhista", "tsTrabalhista"},
    {"Prazos", "tsPrazos"},
    {"Relações", "tsRelacoes"},
    {"Documentos Arquiv.", "tsDocumentosArquiv"},
    {"Opções", "tsOpcoes"},
    {"Títulos", "tsTitulos"},
    {"Campos Livres", "tsCamposLivres"},
    {"Formato", "tsFormato"},
    {"Pastas Físicas", "tsPastasFisicas"},
    {"Anotação Relatório", "tbsanotacao"},
    {"Controle", "tsControle"},
    {"Importação Wendal", "tsImportacaoWendal"},
    {"Espelho - Cobrança", "tsEspelhoCobranca"},
    {"Pareceres", "tsPareceres"},
    {"Produtos", "tsProdutos"},
};

} // namespace

namespace detalhe_tform_pastas {
// The open folder screen (the one activated last).
QPointer<TForm_Pastas>& telaAberta()
{
    static QPointer<TForm_Pastas> t;
    return t;
}
} // namespace detalhe_tform_pastas

using detalhe_tform_pastas::telaAberta;

QString RetClienteUsuario(const QString& usuario) { return ClienteDoUsuario(core::database(), usuario); }

const QStringList& TForm_Pastas::abas()
{
    static const QStringList l = [] {
        QStringList r;
        for (const AbaPrincipalPasta& a : kAbasPrincipaisPasta) r << s(a.legenda);
        return r;
    }();
    return l;
}

QString TForm_Pastas::IncluiDadosSeguradora(const DadosLancamento& d, const QString& perfil)
{
    return folders::IncluiDadosSeguradora(d, perfil);
}

TForm_Pastas::TForm_Pastas(QWidget* parent, int nivel) : QWidget(parent), m_nivel(nivel)
{
    setObjectName(s("Form_Pastas"));
    setWindowTitle(s("Pastas"));
    // As large as the work area lets it open (its frame is bounded by it).
    resize(1360, 900);
    m_pastas = std::make_unique<Tpastas>(core::database(), nivel);
    m_listas = std::make_unique<ListasPasta>(core::database());
    m_pastas->setTela(this);
    connect(m_pastas.get(), &Tpastas::quantidadeMudou, this, &TForm_Pastas::mostraQuantidade);
    connect(m_pastas.get(), &Tpastas::acoesWorkflowExpiradas, this, [this] { m_acoesWorkflow.clear(); });
    connect(m_pastas.get(), &Tpastas::esperaIniciada, this, [](const QString& texto) { ui::MostraMensagem(texto, 99); });
    connect(m_pastas.get(), &Tpastas::esperaEncerrada, this, [](const QString& texto) { ui::FechaMensagem(texto); });
    ligaPedidosDaPasta();
    m_pesquisa = std::make_unique<folders::PesquisaPastas>(*m_pastas);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 0);
    m_divisor = new QSplitter(Qt::Vertical, this);
    m_divisor->setObjectName(s("splPastas"));
    m_arvore = new ArvorePastas(m_divisor);
    pgcPastas = new AbasPasta(m_divisor);
    pgcPastas->setObjectName(s("pgcPastas"));
    // Tabs beyond the screen's width are reached by the tab bar's arrows.
    pgcPastas->setUsesScrollButtons(true);
    pgcPastas->setElideMode(Qt::ElideNone);
    m_divisor->addWidget(m_arvore);
    m_divisor->addWidget(pgcPastas);
    m_divisor->setStretchFactor(0, 1);
    m_divisor->setStretchFactor(1, 3);
    // The grid and the tabs scroll where the screen is lower than their least
    // height, so the button bar below stays in view.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(s("sbxPasta"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(m_divisor);
    v->addWidget(rolagem, 1);
    montaAbas();

    montaBotoes();
    // The buttons continue on a second row where the screen is narrower than them.
    v->addWidget(pnlBotoes);

    m_barra = new QStatusBar(this);
    m_barra->setObjectName(s("StatusBar1"));
    m_barra->setSizeGripEnabled(false);
    auto* painel1 = new QLabel(m_barra);
    painel1->setMinimumWidth(120);
    m_quantidade = new QLabel(m_barra);
    m_quantidade->setObjectName(s("lblQuantidade"));
    m_barra->addWidget(painel1);
    m_barra->addWidget(m_quantidade, 1);
    v->addWidget(m_barra);

    m_arvore->liga(m_pastas.get());
    // The tabs this screen builds itself.
    new AbaRelacoes(*this, this);
    new AbaAnotacao(*this, this);
    new AbaControle(*this, this);
    // The "Complemento" page: its sector exit runs the sector rules and its
    // status controls follow them.
    m_abaComplemento = new AbaComplemento(*this, this);
    m_abaComplemento->ajustaSetor = [this] { AjustaOutraParteSetor(); };
    m_abaComplemento->abreLitis = [this](const QString& tela) { AbreLitis(tela); };
    registraAjusteSetor([c = m_abaComplemento] { c->HabilitaStatus(); });
    // Its values with their corrections, the identifier account and the
    // contract, and the insurer's two risks.
    new ValoresComplemento(*this, m_abaComplemento->pnlValoresComplemento(), m_abaComplemento->pnlContaContrato(),
                           m_abaComplemento->pnlRiscosDrunel(), this);
    // The "Processo" tab: the folder's process fields above its lawsuits;
    // the search page's division lists follow the court of the focused row.
    new AbaProcessoPasta(*this, this);
    m_abaProcesso = new AbaProcesso(*this, this);
    registraTribunalDistribuicao([this] { return m_abaProcesso->tribunalAtual(); });
    new AbaAdvogados(*this, this);
    new AbaContato(*this, this);
    // The "Objetos" tab; under Marvik it lists the current lawsuit's objects.
    m_abaObjetos = new AbaObjetos(*this, this);
    m_abaObjetos->selecionaAba = [this](const QString& legenda) { selecionaAba(legenda); };
    m_abaProcesso->recarregaObjetosDistAtual = [this] {
        m_abaObjetos->qryObjMov().close();
        if (LegendaAba(pgcPastas, pgcPastas->currentIndex()) == s("Objetos")) m_abaObjetos->carrega(pastaAtual());
    };
    auto* movimentacao = new AbaMovimentacao(*this, this);
    registraListaMovimentos(&movimentacao->qryProcMov());
    new AbaMovDisplay(*this, this);
    LigaLancamentosMovimento(*movimentacao, *this, new AbaMovDestaque(*this, this));
    new AbaPrazos(*this, this);
    new AbaDocumentosArquivados(*this, this);
    new AbaOpcoes(*this, this);
    // The physical folders print the labels of the folders selected in the tree.
    auto* pastasFisicas = new AbaPastasFisicas(*this, this);
    pastasFisicas->pastasSelecionadas = [this] {
        QStringList codigos;
        for (const QModelIndex& i : m_arvore->view()->selectionModel()->selectedRows()) {
            const int linha = m_arvore->linhaRegistro(i);
            if (linha < 0 || linha >= m_pastas->recordCount()) continue;
            const QString codigo = m_pastas->valueAt(linha, s("Codigo_Comp")).toString();
            if (!codigo.isEmpty() && !codigos.contains(codigo)) codigos << codigo;
        }
        return codigos;
    };
    new AbaPareceres(*this, this);
    new AbaProdutos(*this, this);
    new AbaTrabalhista(*this, this);
    // The tab panels of later subsystems (the collection titles ...).
    for (const auto& painel : paineisAbaPasta()) painel.second(*this, this);
    // Synchronisation panel, folder file and documents, external program, reports "R" and "P".
    new ComandosPasta(*this, this);
    // The cover, the export to Excel.
    new ComandosRelatorioPastas(*this, this);
    connect(m_arvore, &ArvorePastas::documentoPedido, this,
            [this](int linha) { ui::executa(this, [this, linha] { abreDocumento(linha); }); });

    connect(m_pagina, &PaginaPesquisaPastas::procurar, this, [this] { procurar(); });
    // The division lists follow the courts of the current folder; the
    // robot-rule list opens on its rule.
    const auto atual = [this](const char* campo) -> QVariant {
        if (!m_pastas->isActive() || m_pastas->recordCount() == 0) return {};
        return m_pastas->value(QString::fromLatin1(campo));
    };
    m_pagina->contextoVaras = [this, atual] {
        ContextoVaras c;
        c.tribunalPasta = atual("Tribunal").toString();
        if (m_tribunalDistribuicao) {
            c.tribunalDistribuicao = m_tribunalDistribuicao();
        } else if (const QString pasta = atual("Codigo_Comp").toString(); !pasta.isEmpty()) {
            c.tribunalDistribuicao = TribunalDoProcessoAtual(core::database(), pasta);
        }
        return c;
    };
    m_pagina->regraVigiloPasta = [atual] { return atual("Cod_Regra"); };
    // Another folder becomes current (the tree's focus): what hangs on it follows.
    connect(m_pastas.get(), &db::RecordSet::currentChanged, this, [this](int) {
        if (m_pesquisa->pesquisaAberta() && m_pastas->recordCount() > 0 && !m_pastas->isEditing())
            ui::executa(this, [this] { focoArvoreMudou(); });
    });
    // The record's state drives the buttons; its data changes clear the
    // corrected values.
    connect(m_pastas.get(), &db::RecordSet::stateChanged, this,
            [this](db::DataSetState) { ui::executa(this, [this] { aoMudarEstado(); }); });
    connect(m_pastas.get(), &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (m_pesquisa->pesquisaAberta()) LimpaValorCorrigido();
        if (f && f->name() == QLatin1String("Unidade")) ui::executa(this, [this] { unidadeMudou(); });
    });
    connect(pgcPastas, &QTabWidget::currentChanged, this, [this](int) { ui::executa(this, [this] { mudouAba(); }); });
    connect(pgcPasta, &QTabWidget::currentChanged, this, [this](int) { ui::executa(this, [this] { mudouAbaPasta(); }); });

    try {
        leConfiguracao();
        aplicaConfiguracao();
        aplicaFiltrosFixos();
        m_outraParte->preparaModo();
    } catch (const std::exception& e) {
        if (!core::TrataErroRede(this, e)) ui_common::MostraComunicaErro(this, e, s("Erro ao abrir a tela de pastas"));
    }
    core::TDatam_Ger& dm = core::datamGer();
    m_enterPesquisa = TemDiferenca(dm.instalacao(), DiferencaPasta::PesquisaComEnter) ||
                      dm.LeParametroLogico(s("PesquisaPastaEnter"));
    // Docking starts from the workstation's setting (exactly "S").
    botoes->chkAjustarPainel->blockSignals(true);
    botoes->chkAjustarPainel->setChecked(core::LeConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL")) == QLatin1String("S"));
    botoes->chkAjustarPainel->blockSignals(false);
    m_arvore->aplicaPerfil(dm.instalacao());
    AjusteClientes();
    // "Limpar" empties the criteria first, then the layout is laid again.
    if (auto* limpar = m_pagina->findChild<QPushButton*>(s("btnLimpar")))
        ui::conecta(limpar, &QPushButton::clicked, this, [this] { AjusteClientes(); });
    if (ui_common::Grid* g = m_arvore) {
        try {
            ui_common::RestauraLayoutTreeList(this, g);
        } catch (const std::exception&) {
            // a layout that cannot be read leaves the designed columns
        }
        m_arvore->marcaLayoutGravado();
    }
    pgcPastas->setCurrentIndex(0);
    aoMudarEstado();
    ui_common::AplicaRegrasTela(this);
    AplicaMarcasSeguranca();
    // Another row of the record: the marks again.
    connect(m_pastas.get(), &db::RecordSet::currentChanged, this,
            [this](int) { ui::executa(this, [this] { AplicaMarcasSeguranca(); }); });
}

void TForm_Pastas::ligaPedidosDaPasta()
{
    Tpastas* p = m_pastas.get();
    connect(p, &Tpastas::ultimasInseridasDefinidas, this, &TForm_Pastas::defineUltimasInseridas);
    connect(p, &Tpastas::marcaSemNumeroLimpa, this, &TForm_Pastas::limpaMarcaSemNumero);
    connect(p, &Tpastas::numeroPastaExatoDefinido, this, &TForm_Pastas::defineNumeroPastaExato);
    connect(p, &Tpastas::pesquisaDetalhadaPedida, this, &TForm_Pastas::pesquisaDetalhada);
    connect(p, &Tpastas::pesquisaPedida, this, &TForm_Pastas::PesquisaPastas);
    connect(p, &Tpastas::abaPastaPedida, this, &TForm_Pastas::mostraAbaPasta);
    connect(p, &Tpastas::codigoOutraPartePedido, this, &TForm_Pastas::mostraCodigoOutraParte);
    connect(p, &Tpastas::memoOutraParteAjustado, this, &TForm_Pastas::ajustaMemoOutraParte);
    connect(p, &Tpastas::numeracaoPedida, this, &TForm_Pastas::numeraPasta);
}

TForm_Pastas::~TForm_Pastas()
{
    if (telaAberta() == this) telaAberta() = nullptr;
    // The record points at this screen: let it forget it before it goes.
    if (m_pastas) m_pastas->setTela(nullptr);
}

TForm_Pastas* TelaPastasAberta() { return telaAberta().data(); }

bool TForm_Pastas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == informacoes->edtSetor && event->type() == QEvent::FocusIn) ui::executa(this, [this] { entraSetor(); });
    if (watched == ui_common::janelaGed() && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        ui::executa(this, [this] { atualizaLegendaGed(); });
    }
    return QWidget::eventFilter(watched, event);
}
// ------------------------------------------------------------------------ building

void TForm_Pastas::montaAbas()
{
    for (const AbaPrincipalPasta& a : kAbasPrincipaisPasta) {
        QWidget* pagina = nullptr;
        if (QLatin1String(a.nome) == QLatin1String("TBCriterio")) {
            m_pagina = new PaginaPesquisaPastas(pgcPastas);
            pagina = m_pagina;
        } else if (QLatin1String(a.nome) == QLatin1String("tsPastas")) {
            pagina = new QWidget(pgcPastas);
            auto* l = new QVBoxLayout(pagina);
            l->setContentsMargins(2, 2, 2, 2);
            pgcPasta = new QTabWidget(pagina);
            pgcPasta->setObjectName(s("pgcPasta"));
            pgcPasta->addTab(montaInformacoes(), s("Informações"));
            for (const AbaPrincipalPasta& interna :
                 {AbaPrincipalPasta{"Advogados", "tsAdvogados"}, AbaPrincipalPasta{"Contato", "tsContato"},
                  AbaPrincipalPasta{"Documentos", "tsDocumentosPasta"}}) {
                auto* p = new QWidget(pgcPasta);
                p->setObjectName(QString::fromLatin1(interna.nome));
                new QVBoxLayout(p);
                pgcPasta->addTab(p, s(interna.legenda));
                m_paginas.insert(s(interna.legenda), p);
            }
            l->addWidget(pgcPasta);
        } else {
            pagina = new QWidget(pgcPastas);
            new QVBoxLayout(pagina);
        }
        if (pagina->objectName().isEmpty() || pagina != m_pagina) pagina->setObjectName(QString::fromLatin1(a.nome));
        pgcPastas->addTab(pagina, s(a.legenda));
        m_paginas.insert(s(a.legenda), pagina);
    }
}

QWidget* TForm_Pastas::montaInformacoes()
{
    auto* painel = new PainelInformacoesPasta(*this, this);
    informacoes = painel;
    m_outraParte = painel->outraParte;

    ui::conecta(informacoes->btnNumerar, &QPushButton::clicked, this, [this] { btnNumerarClick(); });
    ui::conecta(informacoes->btnNumeraReferencia, &QPushButton::clicked, this, [this] { NumeraReferenciaCliente(*m_pastas); });
    ui::conecta(informacoes->btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui::conecta(informacoes->btnSeguranca, &QPushButton::clicked, this, [this] { btnSegurancaClick(); });
    ui::conecta(informacoes->btnCliente, &QPushButton::clicked, this, [this] { btnClienteClick(); });
    ui::conecta(informacoes->btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    ui::conecta(informacoes->edtCliente, &QLineEdit::editingFinished, this, [this] { saiCliente(); });
    ui::conecta(informacoes->edtSetor, &QLineEdit::editingFinished, this, [this] { saiSetor(); });
    informacoes->edtSetor->installEventFilter(this);
    return painel;
}

void TForm_Pastas::montaBotoes()
{
    auto* painel = new PainelBotoesPasta(this);
    pnlBotoes = painel;
    botoes = painel;

    ui::conecta(botoes->BtOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(botoes->btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(botoes->bbtCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(botoes->BtInsere, &QPushButton::clicked, this, [this] { btnInsereClick(); });
    ui::conecta(botoes->btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(botoes->btnAtualiza, &QPushButton::clicked, this, [this] { btnAtualizaClick(); });
    ui::conecta(botoes->btnGedPasta, &QPushButton::clicked, this, [this] { btnGedPastaClick(); });
    ui::conecta(botoes->btnNovoPrazo, &QPushButton::clicked, this, [this] { btnNovoPrazoClick(); });
    ui::conecta(botoes->btnNovaFicha, &QPushButton::clicked, this, [this] { btnNovaFichaClick(); });
    ui::conecta(botoes->btnNovoDebite, &QPushButton::clicked, this, [this] { btnNovoDebiteClick(); });
    ui::conecta(botoes->btnProvidencia, &QPushButton::clicked, this, [this] {
        if (pastaParaLancamento()) LancaProvidenciaPasta(dadosLancamento(), this);
    });
    ui::conecta(botoes->btnAssociarGed, &QPushButton::clicked, this, [this] {
        if (pastaParaLancamento()) AssociaGeds(dadosLancamento(), this);
    });
    ui::conecta(botoes->btnCopiarPasta, &QPushButton::clicked, this, [this] { btnCopiarPastaClick(); });
    ui::conecta(botoes->btnImpressaoWord, &QPushButton::clicked, this, [this] { btnImpressaoWordClick(); });
    ui::conecta(botoes->btnNaoCliente, &QPushButton::clicked, this, [this] { btnNaoClienteClick(); });
    ui::conecta(botoes->btnWorkFlow, &QPushButton::clicked, this, [this] { btnWorkFlowClick(); });
    ui::conecta(botoes->btnConsultaContrato, &QPushButton::clicked, this, [this] { ConsultaContratoPasta(*m_pastas, this); });
    ui::conecta(botoes->chkAjustarPainel, &QCheckBox::clicked, this, [this](bool) { AjustaAoPainel(); });
}
// ------------------------------------------------------------------------ entry points

void TForm_Pastas::inicia()
{
    m_semNumero = false;
    m_listas->abre();
    // A user of a security group bound to a workflow searches only that workflow.
    const QVariant workflow = WorkflowDoGrupoDoUsuario(core::database(), core::session().userCode);
    if (workflow.isValid() && !workflow.isNull()) m_pagina->fixaStatusWorkflow(workflow);
    m_pastas->abre(QString(), {});
    if (m_pastas->recordCount() > 0) PRefreshPasta(true, true);
    aoMudarEstado();
}

void TForm_Pastas::abreext(const QString& codigo)
{
    inicia();
    defineNumeroPastaExato(codigo);
    PesquisaPastas();
}

bool TForm_Pastas::VerificaPastaEmEdicao()
{
    if (!m_pastas->isEditing()) return true;
    ui::warning(s("O módulo de pasta está em modo de edição/inclusão, favor salvar ou cancelar antes de "
                  "realizar o procedimento."));
    return false;
}

bool TForm_Pastas::VerificaBloqueioPasta()
{
    if (pastaAtual().isEmpty()) return true;
    return folders::VerificaBloqueioPasta(DadosLancamento::daPasta(*m_pastas));
}

bool TForm_Pastas::distribuicaoEmEdicao() const { return m_abaProcesso && m_abaProcesso->emEdicao(); }

QString TForm_Pastas::pastaAtual() const
{
    if (!m_pastas->isActive() || m_pastas->recordCount() == 0) return {};
    return texto(m_pastas->value(s("Codigo_Comp")));
}

void TForm_Pastas::procurar()
{
    if (!VerificaPastaEmEdicao()) return;
    PastaReposicionar.clear();
    PesquisaPastas();
}

void TForm_Pastas::PesquisaPastas()
{
    LimpaValorCorrigido();
    CriteriosPesquisa c = m_pagina->criterios();
    ContextoPesquisa ctx = contextoDaSessao();
    ctx.idForm = m_nivel;
    const ResultadoPesquisa r = m_pesquisa->executa(c, ctx, PastaReposicionar);
    if (TemDiferenca(ctx.instalacao, DiferencaPasta::PesquisaMostraNumerosProcesso)) m_pagina->mostraNumerosProcesso(c);
    if (!r.executada) return;
    if (r.registros > 0) {
        PRefreshPasta(true, true);
        if (m_arvore->isEnabled() && m_arvore->isVisible()) m_arvore->view()->setFocus();
    } else {
        fechaDependentes(true);
        emit pastaAtualizada(QString());
    }
    aoMudarEstado();
}

// ------------------------------------------------------------------------ refresh and loading

void TForm_Pastas::PRefreshPasta(bool abreDependentes, bool fechaMovimentos)
{
    LimpaValorCorrigido();
    AjustaOutraParteSetor();
    if (m_pastas->isEditing()) return;
    fechaDependentes(fechaMovimentos);
    const QString pasta = pastaAtual();
    if (!abreDependentes || pasta.isEmpty()) return;
    for (const ListaDependente& l : std::as_const(m_dependentes))
        if (l.abre) l.abre(pasta);
    // Before the tab loads: the complement page shows the mark as this one does.
    informacoes->chkConfidencial->setVisible(mostraConfidencial());
    CarregaAbaAtiva();
    // The contacts are read again while the inner "Contato" tab shows.
    if (pgcPastas->currentWidget() == m_paginas.value(s("Pastas")) && LegendaAba(pgcPasta, pgcPasta->currentIndex()) == s("Contato"))
        mudouAbaPasta();
    TrocaCorLabel(corAbasPasta(), false);
    atualizaLegendaGed();
    emit pastaAtualizada(pasta);
}

void TForm_Pastas::CarregaAbaAtiva()
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty()) return;
    const QString ativa = LegendaAba(pgcPastas, pgcPastas->currentIndex());
    for (const Ramo& r : std::as_const(m_ramos)) {
        if (r.aba != ativa) continue;
        // Every branch of the active tab runs, in the order registered;
        // false (a movement being edited) ends the loading there.
        if (!r.carrega(pasta)) return;
    }
}

void TForm_Pastas::registraRamoAba(const QString& legenda, std::function<bool(const QString&)> carrega)
{
    Ramo r{OrdemCargaAba(legenda), legenda, std::move(carrega)};
    auto it = std::upper_bound(m_ramos.begin(), m_ramos.end(), r.ordem,
                               [](int ordem, const Ramo& x) { return ordem < x.ordem; });
    m_ramos.insert(it, std::move(r));
}

void TForm_Pastas::registraEdicaoAba(const QString& legenda, std::function<bool()> emEdicao)
{
    m_edicoes.append({legenda, std::move(emEdicao)});
}

void TForm_Pastas::registraSaidaAba(const QString& legenda, std::function<void()> aoSair)
{
    m_saidas.append({legenda, std::move(aoSair)});
}

QWidget* TForm_Pastas::paginaAba(const QString& legenda) const { return m_paginas.value(legenda); }

void TForm_Pastas::mostraAbaPrincipal(const QString& legenda) { ExibeAba(legenda); }

bool TForm_Pastas::objetoDaMovimentacao(const QString& pasta, int movimentacao)
{
    if (!m_abaObjetos) return false;
    m_abaObjetos->ObjetoObrigatorio(pasta, movimentacao);
    return true;
}

void TForm_Pastas::fechaDependentes(bool fechaMovimentos)
{
    for (const ListaDependente& l : std::as_const(m_dependentes)) {
        if (l.movimentos && !fechaMovimentos && !(l.abaAtiva && l.abaAtiva())) continue;
        if (l.fecha) l.fecha();
    }
}

void TForm_Pastas::LimpaValorCorrigido()
{
    for (QLineEdit* e : std::as_const(m_valoresCorrigidos)) e->clear();
}

void TForm_Pastas::registraDependente(ListaDependente lista) { m_dependentes << std::move(lista); }
void TForm_Pastas::registraValorCorrigido(QLineEdit* caixa) { m_valoresCorrigidos << caixa; }

void TForm_Pastas::AjustaOutraParteSetor()
{
    // The other parties first, then the registered adjustments (folder and
    // lawsuit status), then the security marks over all of them and the
    // lawsuit-status group's own rule with its current state.
    if (m_outraParte) m_outraParte->ajustaSetor();
    for (const auto& ajuste : std::as_const(m_ajustesSetor)) ajuste();
    AplicaMarcasSeguranca();
    if (auto* grupo = findChild<QWidget*>(s("DBRadioGroup1")))
        ui_common::AplicaRegraSegurancaComponente(this, grupo->objectName(), !grupo->isHidden(), grupo->isEnabled());
}

void TForm_Pastas::AplicaMarcasSeguranca()
{
    if (informacoes->memOutraParte) {
        // The memo is read-only in table mode, and in text mode exactly when a
        // rule marked it (then in the read-only colour); the sector rules keep
        // what they disabled.
        const bool marcado = ui_common::tagDe(informacoes->memOutraParte) == ui_common::TagAbaOculta;
        const bool tabela = m_outraParte && m_outraParte->tabelaOutraParte();
        informacoes->memOutraParte->setReadOnly(tabela || marcado);
        if (marcado && !tabela) ui_common::pintaControle(informacoes->memOutraParte, ui_common::corSomenteLeitura());
        else if (m_outraParte) m_outraParte->pintaMemo();
    }
    for (QTabWidget* abas : findChildren<QTabWidget*>()) {
        for (int i = 0; i < abas->count(); ++i) {
            if (ui_common::tagDe(abas->widget(i)) != ui_common::TagAbaOculta) continue;
            abas->setTabVisible(i, false);
        }
    }
    for (QWidget* w : findChildren<QWidget*>())
        if (ui_common::tagDe(w) == ui_common::TagEntradaBloqueada) w->setEnabled(false);
}

bool TForm_Pastas::ValidaOutraParteTab() { return !m_outraParte || m_outraParte->ValidaOutraParteTab(); }

bool TForm_Pastas::ExisteSetorLitisNaoCliente() const { return folders::ExisteSetorLitisNaoCliente(); }

void TForm_Pastas::mostraCodigoOutraParte()
{
    ExibeAba(s("Pastas"));
    for (int i = 0; i < pgcPasta->count(); ++i)
        if (LegendaAba(pgcPasta, i) == s("Informações")) pgcPasta->setCurrentIndex(i);
    if (m_outraParte) m_outraParte->mostraCodigo();
}
void TForm_Pastas::registraTribunalDistribuicao(std::function<QString()> tribunal)
{
    m_tribunalDistribuicao = std::move(tribunal);
}

QColor TForm_Pastas::corAbasPasta() const
{
    if (pastaAtual().isEmpty()) return Qt::black;
    const auto liga = [this](const char* campo) {
        const db::Field* f = m_pastas->findField(s(campo));
        return f && !f->isNull() && f->asBool();
    };
    if (m_cfg.inativaVermelho && texto(m_pastas->value(s("Status"))) == QLatin1String("Inativa"))
        return QColor(255, 0, 0);
    if (m_cfg.corEstrategico && liga("PrcEstrategico")) return BuscaCorProcessoEstrategico(m_cfg.nomeCorEstrategico);
    if (m_cfg.processoDigitalAzul && liga("PrcDigital")) return QColor(0, 0, 255);
    return Qt::black;
}

void TForm_Pastas::TrocaCorLabel(const QColor& cor, bool negrito, const QString& aba)
{
    auto* barra = static_cast<BarraAbasPasta*>(pgcPastas->tabBar());
    for (int i = 0; i < pgcPastas->count(); ++i) {
        if (pgcPastas->widget(i) == m_pagina) continue;
        if (!aba.isEmpty() && pgcPastas->widget(i)->objectName() != aba) continue;
        barra->setTabTextColor(i, cor);
        barra->defineNegrito(i, negrito);
    }
}

void TForm_Pastas::mudouAba()
{
    // The tabs that act when another tab is chosen (the tuition tabs save).
    const QString ativa = LegendaAba(pgcPastas, pgcPastas->currentIndex());
    for (const auto& [aba, aoSair] : std::as_const(m_saidas))
        if (aba != ativa) aoSair();
    CarregaAbaAtiva();
}

void TForm_Pastas::mudouAbaPasta()
{
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::SoAdvogadosAtivos)) m_listas->somenteAdvogadosAtivos();
    // The inner tab's branches (the contacts are read again on "Contato"),
    // in order; false (a record being edited) ends the loading there.
    const QString pasta = pastaAtual();
    const QString aba = LegendaAba(pgcPasta, pgcPasta->currentIndex());
    if (pasta.isEmpty()) return;
    for (const Ramo& r : std::as_const(m_ramos))
        if (r.aba == aba && !r.carrega(pasta)) return;
}

void TForm_Pastas::focoArvoreMudou()
{
    PRefreshPasta(true, false);
}

void TForm_Pastas::abreDocumento(int linha)
{
    const QString documento = texto(m_pastas->valueAt(linha, s("Documento"))).trimmed();
    if (!documento.isEmpty()) ui_common::ExecutaArquivo(documento);
}
// ------------------------------------------------------------------------ TelaPastas

bool TForm_Pastas::exibeUltimasInseridas() const { return m_pagina->exibeUltimasInseridas(); }
QString TForm_Pastas::ultimasInseridas() const { return m_pagina->ultimasInseridas(); }
void TForm_Pastas::defineUltimasInseridas(const QString& lista) { m_pagina->defineUltimasInseridas(lista); }
void TForm_Pastas::defineNumeroPastaExato(const QString& codigo) { m_pagina->defineNumeroPastaExato(codigo); }
bool TForm_Pastas::pesquisaVisivel() const { return pgcPastas->currentWidget() == m_pagina; }
void TForm_Pastas::pesquisaDetalhada() { m_pagina->pesquisaDetalhada(); }

void TForm_Pastas::mostraQuantidade(int registros)
{
    m_quantidade->setText(QStringLiteral("%1 registro(s)").arg(registros));
}

bool TForm_Pastas::camposObrigatoriosPreenchidos()
{
    return ui_common::VerificaCamposObrigatorios(this, m_pastas.get(), s("gravar a pasta"));
}

void TForm_Pastas::selecionaAba(const QString& legenda)
{
    if (QWidget* pagina = m_paginas.value(legenda)) pgcPastas->setCurrentWidget(pagina);
}

void TForm_Pastas::mostraAbaPasta(bool focaCliente)
{
    pgcPastas->setCurrentWidget(m_paginas.value(s("Pastas")));
    pgcPasta->setCurrentIndex(0);
    if (focaCliente && informacoes->edtCliente->isEnabled()) informacoes->edtCliente->setFocus();
}

bool TForm_Pastas::enterPesquisa() const { return m_enterPesquisa; }
} // namespace lavrix::folders
