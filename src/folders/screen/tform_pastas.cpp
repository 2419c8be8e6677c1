#include "folders/screen/tform_pastas.h"

#include "folders/screen/ajusteclientes.h"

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
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QStatusBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lavrix::folders {

namespace {

// The main tab bar, whose captions may be painted bold one by one.
class BarraAbasPasta : public QTabBar {
public:
    using QTabBar::QTabBar;
    void defineNegrito(int indice, bool negrito)
    {
        if (negrito == m_negritos.contains(indice)) return;
        if (negrito) m_negritos.insert(indice);
        else m_negritos.remove(indice);
        // A bold caption is wider: the tabs are measured again.
        setTabText(indice, tabText(indice));
        update();
    }

    // The last tab is the end mark of AbasPasta: no width, never drawn.
    bool ehFim(int indice) const { return m_comFim && indice == count() - 1; }
    void defineComFim(bool on) { m_comFim = on; }

protected:
    QSize tabSizeHint(int indice) const override
    {
        QSize t = QTabBar::tabSizeHint(indice);
        if (ehFim(indice)) return {0, t.height()};
        if (!m_negritos.contains(indice)) return t;
        QFont negrito = font();
        negrito.setBold(true);
        const QString texto = tabText(indice);
        t.rwidth() += QFontMetrics(negrito).horizontalAdvance(texto) - fontMetrics().horizontalAdvance(texto);
        return t;
    }
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i) || ehFim(i)) continue;
            QStyleOptionTab opcao;
            initStyleOption(&opcao, i);
            p.drawControl(QStyle::CE_TabBarTabShape, opcao);
            QFont f = font();
            f.setBold(m_negritos.contains(i));
            p.setFont(f);
            p.drawControl(QStyle::CE_TabBarTabLabel, opcao);
        }
    }

private:
    QSet<int> m_negritos;
    bool m_comFim = false;
};

// The main tabs, ending with a mark: a tab of no width, always shown, that
// never stays current (the tab before comes back). Qt 6.4's tab bar scrolls by the end of the last tab of the
// list even when that tab is hidden (its place is empty, at 0): with the
// trailing tabs hidden by the settings, a current tab other than the first
// was pushed to the bar's right edge, the tabs after it out of sight, each
// time the bar was laid out (after every "Gravar"). The mark keeps the last
// tab shown, so the bar scrolls by the last tab the user sees.
class AbasPasta : public QTabWidget {
public:
    explicit AbasPasta(QWidget* pai) : QTabWidget(pai), m_barra(new BarraAbasPasta(this))
    {
        setTabBar(m_barra);
        connect(this, &QTabWidget::currentChanged, this, [this](int) {
            if (!m_fim || currentWidget() != m_fim) m_anterior = currentWidget();
            else if (m_anterior && indexOf(m_anterior) >= 0) setCurrentWidget(m_anterior);
        });
    }

protected:
    void tabInserted(int indice) override
    {
        QTabWidget::tabInserted(indice);
        if (m_inserindoFim) return;
        if (!m_fim) {
            // After the first tab, so that one stays the current tab.
            m_inserindoFim = true;
            m_fim = new QWidget(this);
            m_fim->setObjectName(QStringLiteral("tsFimAbas"));
            addTab(m_fim, QString());
            m_barra->defineComFim(true);
            m_inserindoFim = false;
            return;
        }
        const int fim = indexOf(m_fim);
        if (fim >= 0 && fim != count() - 1) m_barra->moveTab(fim, count() - 1);
    }

private:
    BarraAbasPasta* m_barra;
    QWidget* m_fim = nullptr;
    QPointer<QWidget> m_anterior;
    bool m_inserindoFim = false;
};

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Messages of the close guard, in the order they are tested.
struct EdicaoFechamento {
    const char* aba;
    const char* nome;
};
const EdicaoFechamento kFechamento[] = {
    {"Objetos", "Objetos"},       {"Processo", "Processo"},         {"Movimentação", "Movimentação"},
    {"Documentos Arquiv.", "Documentos Arquivados"}, {"Opções", "Opções"}, {"Títulos", "Títulos"},
    {"Pastas Físicas", "Pastas Físicas"},
};

// The tabs of the active-tab loader, in the order they are tested; a branch
// registered for a tab of a group takes its group's place.
const char* const kOrdemCarga[] = {
    "Trabalhista", "Movimentação", "Movimentação (Display)", "Mov.Destaque", "Prazos", "Objetos", "Produtos",
    "Processo", "Controle", "Complemento", "Títulos", "Documentos Arquiv.", "Pastas Físicas", "Importação Wendal",
    "Espelho - Cobrança", "Pareceres", "Opções", "Pastas", "Relações", "Formato",
};

int ordemCarga(const QString& aba)
{
    int i = 0;
    for (const char* a : kOrdemCarga) {
        if (aba == s(a)) return i;
        ++i;
    }
    return i;
}

// objectName of each main tab's page.
struct Aba {
    const char* legenda;
    const char* nome;
};
const Aba kAbas[] = {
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

// The open folder screen (the one activated last).
QPointer<TForm_Pastas>& telaAberta()
{
    static QPointer<TForm_Pastas> t;
    return t;
}

bool marcadoPorRegra(const QWidget* w)
{
    const int tag = ui_common::tagDe(w);
    return tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
           tag == ui_common::TagEntradaBloqueada;
}

// One settings-row column read as a switch; a missing column or row gives
// the default.
bool colunaDefault(const QHash<QString, QVariant>& linha, const char* coluna, bool padrao)
{
    const QVariant v = linha.value(QString::fromLatin1(coluna).toLower());
    if (!v.isValid() || v.isNull()) return padrao;
    return v.toInt() != 0;
}

// Whether a folder code typed before the client belongs to it: it begins
// with the client's code or its short code (the numbering's prefix).
bool chaveDoCliente(const QString& codigo, const QString& cliente)
{
    if (codigo.trimmed().isEmpty() || cliente.isEmpty()) return true;
    if (codigo.startsWith(cliente, Qt::CaseInsensitive)) return true;
    const QString curto = texto(core::database().scalar(s("SELECT Short_code FROM Rirod_CliFor WHERE Codigo = :c"),
                                                       {{s("c"), cliente}}))
                              .trimmed();
    return !curto.isEmpty() && codigo.contains(curto, Qt::CaseInsensitive);
}

} // namespace

BotoesPasta botoesPasta(DataSetState estado, bool temPasta)
{
    BotoesPasta b;
    switch (estado) {
    case DataSetState::Browse:
        b.inserir = true;
        b.apagar = temPasta;
        break;
    case DataSetState::Edit:
        b.gravar = b.cancelar = true;
        b.arvore = false;
        break;
    case DataSetState::Insert:
        b.gravar = b.cancelar = b.numerarReferencia = true;
        b.arvore = false;
        b.chaveLivre = true;
        break;
    default:
        b.inserir = true;
        break;
    }
    return b;
}

QString RetClienteUsuario(const QString& usuario)
{
    return texto(core::database().scalar(s("SELECT Cliente_codigo FROM Rirod_Sistema WHERE Codigo = :u"),
                                         {{s("u"), usuario}}))
        .trimmed();
}

const QStringList& TForm_Pastas::abas()
{
    static const QStringList l = [] {
        QStringList r;
        for (const Aba& a : kAbas) r << s(a.legenda);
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

    pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(s("pnlBotoes"));
    montaBotoes(pnlBotoes);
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
            c.tribunalDistribuicao = core::database()
                                         .scalar(s("SELECT D_Tribunal FROM Rirod_Distribuicao WHERE Codigo_Comp = :p "
                                                   "AND D_Atual = 1 ORDER BY D_Codigo DESC LIMIT 1"),
                                                 {{s("p"), pasta}})
                                         .toString();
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
    chkAjustarPainel->blockSignals(true);
    chkAjustarPainel->setChecked(core::LeConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL")) == QLatin1String("S"));
    chkAjustarPainel->blockSignals(false);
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
    if (watched == edtSetor && event->type() == QEvent::FocusIn) ui::executa(this, [this] { entraSetor(); });
    if (watched == ui_common::janelaGed() && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        ui::executa(this, [this] { atualizaLegendaGed(); });
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------------ building

void TForm_Pastas::montaAbas()
{
    for (const Aba& a : kAbas) {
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
            for (const Aba& interna : {Aba{"Advogados", "tsAdvogados"}, Aba{"Contato", "tsContato"},
                                       Aba{"Documentos", "tsDocumentosPasta"}}) {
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
    auto* pagina = new QWidget;
    pagina->setObjectName(s("tsInformacoes"));
    auto* g = new QGridLayout(pagina);
    int linha = 0;
    const auto rotulo = [&](const char* t, int col = 0) {
        auto* l = new QLabel(s(t), pagina);
        g->addWidget(l, linha, col);
        return l;
    };
    Tpastas* p = m_pastas.get();

    // Unit (with the unit-sector link) and cost sector.
    rotulo("Unidade:")->setObjectName(s("lblUnidade"));
    cbUnidade = new QComboBox(pagina);
    cbUnidade->setObjectName(s("cbUnidade"));
    {
        db::Query q = core::database().select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
        cbUnidade->addItem(QString(), QString());
        while (q.next()) cbUnidade->addItem(q.text(s("Descricao")), q.text(s("Codigo")));
    }
    db::bindComboBox(cbUnidade, p, s("Unidade"));
    btnLimpaUnidade = new QPushButton(s("X"), pagina);
    btnLimpaUnidade->setObjectName(s("btnLimpaUnidadePasta"));
    btnLimpaUnidade->setToolTip(s("Limpar a unidade"));
    btnLimpaUnidade->setFixedWidth(24);
    g->addWidget(cbUnidade, linha, 1, 1, 2);
    g->addWidget(btnLimpaUnidade, linha, 3);
    ++linha;
    rotulo("Setor:");
    edtSetor = new QLineEdit(pagina);
    edtSetor->setObjectName(s("edtSetorPasta"));
    db::bindEdit(edtSetor, p, s("Setor"));
    btnSetor = new QPushButton(s("..."), pagina);
    btnSetor->setObjectName(s("btnSetorPasta"));
    btnSetor->setFixedWidth(28);
    lblSetorDescricao = new QLabel(pagina);
    lblSetorDescricao->setObjectName(s("lblSetorDescricao"));
    db::bindLabel(lblSetorDescricao, p, s("Setor_ext"));
    g->addWidget(edtSetor, linha, 1);
    g->addWidget(btnSetor, linha, 2);
    g->addWidget(lblSetorDescricao, linha, 3, 1, 3);
    ++linha;

    // Client.
    rotulo("Cliente:");
    edtCliente = new QLineEdit(pagina);
    edtCliente->setObjectName(s("edtClientePasta"));
    db::bindEdit(edtCliente, p, s("Cliente"));
    btnCliente = new QPushButton(s("..."), pagina);
    btnCliente->setObjectName(s("btnClientePasta"));
    btnCliente->setFixedWidth(28);
    lblClienteNome = new QLabel(pagina);
    lblClienteNome->setObjectName(s("lblClienteNome"));
    db::bindLabel(lblClienteNome, p, s("Cliente_ext"));
    g->addWidget(edtCliente, linha, 1);
    g->addWidget(btnCliente, linha, 2);
    g->addWidget(lblClienteNome, linha, 3, 1, 3);
    ++linha;

    // Key: code, number, full key.
    rotulo("Código:");
    edtCodigo = new QLineEdit(pagina);
    edtCodigo->setObjectName(s("edtCodigo"));
    edtCodigo->setMaxLength(10);
    db::bindEdit(edtCodigo, p, s("Codigo"));
    g->addWidget(edtCodigo, linha, 1);
    rotulo("Número:", 2);
    edtNumero = new QLineEdit(pagina);
    edtNumero->setObjectName(s("edtNumero"));
    edtNumero->setMaxLength(14);
    db::bindEdit(edtNumero, p, s("Numero"));
    g->addWidget(edtNumero, linha, 3);
    btnNumerar = new QPushButton(s("&Numerar"), pagina);
    btnNumerar->setObjectName(s("btnNumerar"));
    g->addWidget(btnNumerar, linha, 4);
    ++linha;
    rotulo("Pasta:");
    edtCodigoComp = new QLineEdit(pagina);
    edtCodigoComp->setObjectName(s("edtCodigoComp"));
    edtCodigoComp->setReadOnly(true);
    db::bindEdit(edtCodigoComp, p, s("Codigo_Comp"));
    g->addWidget(edtCodigoComp, linha, 1);
    rotulo("Identificador do cliente:", 2)->setObjectName(s("lblRefCliente"));
    edtRefCliente = new QLineEdit(pagina);
    edtRefCliente->setObjectName(s("edtRefClientePasta"));
    db::bindEdit(edtRefCliente, p, s("RefCliente"));
    g->addWidget(edtRefCliente, linha, 3);
    btnNumeraReferencia = new QPushButton(s("<-- Numerar"), pagina);
    btnNumeraReferencia->setObjectName(s("btnNumeraReferencia"));
    btnNumeraReferencia->hide();
    g->addWidget(btnNumeraReferencia, linha, 4);
    ++linha;

    rotulo("Descrição:");
    auto* descricao = new QLineEdit(pagina);
    descricao->setObjectName(s("edtDescricaoPasta"));
    db::bindEdit(descricao, p, s("Descricao"));
    g->addWidget(descricao, linha, 1, 1, 5);
    ++linha;
    rotulo("Status:");
    auto* status = new QComboBox(pagina);
    status->setObjectName(s("cbStatus"));
    status->addItems(statusPasta());
    db::bindComboBox(status, p, s("Status"));
    g->addWidget(status, linha, 1);
    ++linha;
    // Other parties, their lawyers, the coded, involved and contrary parties
    // and the co-litigants.
    m_outraParte = new PainelOutraParte(*this, this, pagina);
    memOutraParte = m_outraParte->memo();
    g->addWidget(m_outraParte, linha, 0, 1, 6);
    ++linha;

    auto* acoes = new QHBoxLayout;
    btnImprimir = new QPushButton(s("Imprimir Pasta"), pagina);
    btnImprimir->setObjectName(s("btnImprimir"));
    btnSeguranca = new QPushButton(s("Segurança"), pagina);
    btnSeguranca->setObjectName(s("btnSeguranca"));
    chkConfidencial = new QCheckBox(s("CONFIDENCIAL"), pagina);
    chkConfidencial->setObjectName(s("chkConfidencial"));
    chkConfidencial->setVisible(false);
    db::bindCheckBox(chkConfidencial, p, s("pasta_confidencial"), 1);
    acoes->addWidget(btnImprimir);
    acoes->addWidget(btnSeguranca);
    acoes->addWidget(chkConfidencial);
    acoes->addStretch(1);
    g->addLayout(acoes, linha, 0, 1, 6);
    g->setRowStretch(linha + 1, 1);
    g->setColumnStretch(5, 1);

    ui::conecta(btnNumerar, &QPushButton::clicked, this, [this] { btnNumerarClick(); });
    ui::conecta(btnNumeraReferencia, &QPushButton::clicked, this, [this] { NumeraReferenciaCliente(*m_pastas); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui::conecta(btnSeguranca, &QPushButton::clicked, this, [this] { btnSegurancaClick(); });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { btnClienteClick(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] {
        if (cbUnidade->currentIndex() <= 0) return;
        if (!m_pastas->isEditing()) m_pastas->edit();
        m_pastas->setValue(s("Unidade"), QVariant());
    });
    ui::conecta(edtCliente, &QLineEdit::editingFinished, this, [this] { saiCliente(); });
    ui::conecta(edtCliente, &QLineEdit::textEdited, this, [this](const QString&) {
        // On insert a key typed before the client is cleared when it no
        // longer matches the client.
        if (m_pastas->state() != DataSetState::Insert) return;
        if (!chaveDoCliente(texto(m_pastas->value(s("Codigo"))), edtCliente->text().trimmed()))
            for (const char* c : {"Codigo", "Numero", "Codigo_Comp"}) m_pastas->setValue(s(c), QVariant());
    });
    ui::conecta(edtSetor, &QLineEdit::editingFinished, this, [this] { saiSetor(); });
    edtSetor->installEventFilter(this);
    return pagina;
}

void TForm_Pastas::montaBotoes(QWidget* painel)
{
    auto* h = new ui_common::LayoutFluxo(painel);
    h->setContentsMargins(0, 2, 0, 2);
    const auto botao = [&](QPushButton*& b, const char* nome, const char* legenda, const char* dica) {
        b = new QPushButton(s(legenda), painel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(s(dica));
        h->addWidget(b);
    };
    botao(BtOk, "BtOk", "&OK", "Grava e Sai");
    botao(btnGravar, "btnGravar", "&Gravar Pasta", "Grava Alterações");
    botao(bbtCancelar, "bbtCancelar", "&Cancelar Pasta", "Cancela Alterações");
    botao(BtInsere, "BtInsere", "&Inserir Pasta", "Novo registro");
    botao(btnApagar, "btnApagar", "&Apagar Pasta", "Apaga Registro");
    botao(btnGedPasta, "btnGedPasta", "GED da Pasta", "Documentos da pasta");
    botao(btnNovoPrazo, "btnNovoPrazo", "Novo Prazo", "Novo prazo para a pasta");
    botao(btnNovaFicha, "btnNovaFicha", "Nova Ficha Tempo", "Nova ficha tempo para a pasta");
    botao(btnNovoDebite, "btnNovoDebite", "Novo Debite  ", "Novo debite para a pasta");
    botao(btnProvidencia, "btnProvidencia", "Providência", "Providência (ordem de serviço) para a pasta");
    botao(btnAssociarGed, "btnAssociarGed", "Associar Ged's", "Vincula os documentos da pasta às movimentações");
    botao(btnCopiarPasta, "btnCopiarPasta", "Copiar Nova Pasta ", "Copia a pasta para uma nova pasta");
    botao(btnImpressaoWord, "btnImpressaoWord", "Impressão Word", "Impressão de documentos Word da outra parte");
    botao(btnWorkFlow, "btnWorkFlow", "WorkFlow", "Ações do workflow da pasta");
    botao(btnNaoCliente, "btnNaoCliente", "Não-Cliente", "Litisconsórcio - NÃO-CLIENTES");
    botao(btnAtualiza, "btnAtualiza", "Atualizar Arq.", "Reabre as listas da tela");
    botao(btnConsultaContrato, "btnConsultaContrato", "Consulta con&trato", "Informações sobre o contrato da pasta");
    btnConsultaContrato->hide();
    chkAjustarPainel = new QCheckBox(s("Ajustar ao Painel"), painel);
    chkAjustarPainel->setObjectName(s("chkAjustarPainel"));
    h->addWidget(chkAjustarPainel);

    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(bbtCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { btnInsereClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnAtualiza, &QPushButton::clicked, this, [this] { btnAtualizaClick(); });
    ui::conecta(btnGedPasta, &QPushButton::clicked, this, [this] { btnGedPastaClick(); });
    ui::conecta(btnNovoPrazo, &QPushButton::clicked, this, [this] { btnNovoPrazoClick(); });
    ui::conecta(btnNovaFicha, &QPushButton::clicked, this, [this] { btnNovaFichaClick(); });
    ui::conecta(btnNovoDebite, &QPushButton::clicked, this, [this] { btnNovoDebiteClick(); });
    ui::conecta(btnProvidencia, &QPushButton::clicked, this, [this] {
        if (pastaParaLancamento()) LancaProvidenciaPasta(dadosLancamento(), this);
    });
    ui::conecta(btnAssociarGed, &QPushButton::clicked, this, [this] {
        if (pastaParaLancamento()) AssociaGeds(dadosLancamento(), this);
    });
    ui::conecta(btnCopiarPasta, &QPushButton::clicked, this, [this] { btnCopiarPastaClick(); });
    ui::conecta(btnImpressaoWord, &QPushButton::clicked, this, [this] { btnImpressaoWordClick(); });
    ui::conecta(btnNaoCliente, &QPushButton::clicked, this, [this] { btnNaoClienteClick(); });
    ui::conecta(btnWorkFlow, &QPushButton::clicked, this, [this] { btnWorkFlowClick(); });
    ui::conecta(btnConsultaContrato, &QPushButton::clicked, this, [this] { ConsultaContratoPasta(*m_pastas, this); });
    ui::conecta(chkAjustarPainel, &QCheckBox::clicked, this, [this](bool) { AjustaAoPainel(); });
}

// ------------------------------------------------------------------------ settings

void TForm_Pastas::leConfiguracao()
{
    core::TDatam_Ger& dm = core::datamGer();
    db::Database& db = core::database();
    QHash<QString, QVariant> linha;
    {
        db::Query q = db.select(s("SELECT * FROM Rirod_Default_"));
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i) linha.insert(q.columnName(i).toLower(), q.value(i));
    }
    m_cfg.vinculoUnidadeSetor = dm.LeParametroLogico(s("HabilitaVinculoUnidadeSetor"));
    m_cfg.permiteAlteracao = colunaDefault(linha, "Permite_Alt_Proc", true);
    m_cfg.visitante = ui_common::acessoPermitido(core::access::PastaVisitante, false);
    m_cfg.identClienteSequencial = dm.LeParametroLogico(s("IdentClienteSequencial"));
    m_cfg.bloqueiaTrocarCliente = dm.LeParametroLogico(s("BloqueiaTrocarClientePastas"));
    m_cfg.clienteSetor = colunaDefault(linha, "cliente_setor", false);
    m_cfg.setorCustoInativo = texto(linha.value(s("setorcustoinativo"))).trimmed() == QLatin1String("1");
    m_cfg.inativaVermelho = dm.LeParametroLogico(s("PastaInativaVermelho"));
    m_cfg.processoDigitalAzul = dm.LeParametroLogico(s("ProcessoDigitalAzul"));
    m_cfg.corEstrategico = dm.LeParametroLogico(s("CorProcessoEstrategico"));
    m_cfg.nomeCorEstrategico = dm.LeParametroTexto(s("CorProcessoEstrategico"));
    m_cfg.clienteUsuario = RetClienteUsuario(core::session().userCode);
    m_cfg.pastaConfidencial = colunaDefault(linha, "usa_pasta_confidencial", false);
    m_cfg.usaTabelaOutraParte = dm.LeParametroLogico(s("UsaTabelaOutraParte"));
    m_cfg.statusSimples = colunaDefault(linha, "Status", false);
    m_cfg.restringeUnidade = colunaDefault(linha, "RestringeUsuarioUnidade", false);

    // Tabs by the settings row and the parameters.
    const struct {
        const char* aba;
        const char* coluna;
    } porColuna[] = {{"Processo", "Pasta_Mostratab_Processo"},     {"Objetos", "Pasta_Mostratab_Objetos"},
                     {"Movimentação (Display)", "Pasta_Mostratab_Mov_disp"},
                     {"Mov.Destaque", "Pasta_Mostratab_Mov_DEST"}, {"Prazos", "Pasta_Mostratab_Prazos"},
                     {"Relações", "Pasta_Mostratab_Relacoes"},     {"Documentos Arquiv.", "Pasta_Mostratab_Docs"},
                     {"Formato", "Pasta_Mostratab_Formato"},       {"Pastas Físicas", "Pasta_Mostratab_Pastaf"},
                     {"Anotação Relatório", "Pasta_Mostratab_Anot"}};
    for (const auto& c : porColuna) mostraAba(s(c.aba), colunaDefault(linha, c.coluna, true));
    mostraAba(s("Títulos"), colunaDefault(linha, "usa_sist_cobr_titulo", false));
    mostraAba(s("Pareceres"), colunaDefault(linha, "Pareceres", false));
    mostraAba(s("Trabalhista"), dm.LeParametroLogico(s("AbaTrabalhistaPastas")));
    mostraAba(s("Produtos"), dm.LeParametroLogico(s("AbaProdutoPastas")));
    const bool wendal = dm.LeParametroLogico(s("UtilizaImportacaoWendal"));
    mostraAba(s("Importação Wendal"), wendal);
    mostraAba(s("Espelho - Cobrança"), wendal);
    m_arvore->setRegras({m_cfg.corEstrategico, m_cfg.nomeCorEstrategico, m_cfg.inativaVermelho, dm.instalacao()});
}

void TForm_Pastas::aplicaConfiguracao()
{
    // Unit and sector on the folder tab.
    mostra(cbUnidade, m_cfg.vinculoUnidadeSetor);
    mostra(findChild<QLabel*>(s("lblUnidade")), m_cfg.vinculoUnidadeSetor);
    mostra(btnLimpaUnidade, m_cfg.vinculoUnidadeSetor);
    // Without Permite_Alt_Proc the folder is only read.
    if (!m_cfg.permiteAlteracao) {
        m_pastas->setReadOnly(true);
        for (const char* botao : {"BtInsere", "btnApagar", "btnCopiarPasta", "btnNovaRelacao", "btnRemoverRelacao"})
            for (QPushButton* b : findChildren<QPushButton*>(s(botao))) b->hide();
    }
    // Viewer mode: the data tabs are closed to the visitor.
    if (m_cfg.visitante) {
        for (const char* aba : {"Complemento", "Processo", "Prazos", "Relações", "Documentos Arquiv.", "Opções"})
            if (QWidget* p = m_paginas.value(s(aba))) p->setEnabled(false);
        for (const char* aba : {"Informações", "Advogados", "Contato"}) {
            for (int i = 0; i < pgcPasta->count(); ++i)
                if (LegendaAba(pgcPasta, i) == s(aba)) pgcPasta->widget(i)->setEnabled(false);
        }
    }
    // A client-bound user keeps the client and the sector of every folder.
    if (!m_cfg.clienteUsuario.isEmpty()) {
        for (QLineEdit* e : {edtCliente, edtSetor}) {
            e->setReadOnly(true);
            e->setEnabled(false);
        }
        mostra(btnCliente, false);
        btnSetor->setEnabled(false);
        ui_common::defineTag(btnSetor, ui_common::TagBloqueadoRegra);
    }
    // Some installations number demands; elsewhere the reference is the client's identifier.
    const QString perfil = core::datamGer().instalacao();
    if (TemDiferenca(perfil, DiferencaPasta::ReferenciaNumeroDemanda)) {
        if (auto* l = findChild<QLabel*>(s("lblRefCliente"))) l->setText(s("Número da demanda:"));
        btnNumeraReferencia->show();
        edtRefCliente->setEnabled(ui_common::acessoPermitido(core::access::PastaReferenciaDemanda, false));
    } else if (m_cfg.identClienteSequencial) {
        edtRefCliente->setEnabled(ui_common::acessoPermitido(core::access::PastaIdentCliente, false));
    }
    // Deadlines, time sheets and expenses of a folder may need access P3
    // (told once); the buttons stay off whatever the record's state.
    if (TemDiferenca(perfil, DiferencaPasta::LancamentosExigemAcessoPrazo) &&
        !ui_common::acessoPermitido(core::access::PastaNovoPrazoErlum, true)) {
        for (QPushButton* b : {btnNovoPrazo, btnNovaFicha, btnNovoDebite}) {
            b->setEnabled(false);
            ui_common::defineTag(b, ui_common::TagBloqueadoRegra);
        }
    }
}

void TForm_Pastas::aplicaFiltrosFixos()
{
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    const QString perfil = dm.instalacao();
    // The status list of the folder: only active and inactive with the
    // settings row's Status; Dravik and Zeph add their own.
    if (auto* status = findChild<QComboBox*>(s("cbStatus"))) {
        QStringList itens = m_cfg.statusSimples ? QStringList{s("Ativa"), s("Inativa")} : statusPasta();
        if (TemDiferenca(perfil, DiferencaPasta::StatusPrincipal)) itens << s("Principal");
        if (TemDiferenca(perfil, DiferencaPasta::StatusIncineradaVirtual)) itens << s("Incinerada") << s("Virtual");
        const QSignalBlocker bloqueio(status);
        status->clear();
        status->addItems(itens);
        if (db::FieldLink* l = db::FieldLink::of(status)) l->refresh();
    }
    // The sector filter of a user limited to his own sector.
    m_pagina->limitaSetorAoUsuario();
    // A visitor searches only his own folders: lawyer and client fixed to his code.
    if (m_cfg.visitante) m_pagina->fixaVisitante(sessao.lawyerCode);
    // A client-bound user keeps his client in the search.
    if (!m_cfg.clienteUsuario.isEmpty()) m_pagina->fixaCliente(m_cfg.clienteUsuario);
    // Users fixed to a unit search within it.
    if (m_cfg.restringeUnidade) m_pagina->fixaUnidade(sessao.unit, sessao.allUnits);
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaTodasAsPastasComUnidade)) {
        m_pagina->defineStatusPastaPrimeiro();
        m_pagina->defineSemUnidade(false);
    }
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaRelacionamento)) m_pagina->defineRelacionamento(true);
    if (TemDiferenca(perfil, DiferencaPasta::AbaMovimentacaoDisplay)) mostraAba(s("Movimentação (Display)"), true);
}

void TForm_Pastas::mostraAba(const QString& legenda, bool on)
{
    for (int i = 0; i < pgcPastas->count(); ++i) {
        if (LegendaAba(pgcPastas, i) != legenda) continue;
        QWidget* p = pgcPastas->widget(i);
        // A tab a component rule hid stays hidden.
        if (on && ui_common::tagDe(p) == ui_common::TagAbaOculta) return;
        pgcPastas->setTabVisible(i, on);
        return;
    }
}

void TForm_Pastas::habilita(QWidget* w, bool on)
{
    if (!w || (on && marcadoPorRegra(w))) return;
    w->setEnabled(on);
}

void TForm_Pastas::mostra(QWidget* w, bool on)
{
    if (!w || (on && marcadoPorRegra(w))) return;
    w->setVisible(on);
}

// ------------------------------------------------------------------------ entry points

void TForm_Pastas::inicia()
{
    m_semNumero = false;
    m_listas->abre();
    // A user of a security group bound to a workflow searches only that workflow.
    const QVariant workflow = core::database().scalar(
        s("SELECT G.Codigo_Workflow FROM Rirod_SecUsers U JOIN Rirod_Sec_Grupos G ON G.SecG_id = U.SecGU_SecG_id "
          "WHERE U.JS_Codigo = :u AND G.Codigo_Workflow IS NOT NULL ORDER BY G.SecG_id"),
        {{s("u"), core::session().userCode}});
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
    chkConfidencial->setVisible(mostraConfidencial());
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
    Ramo r{ordemCarga(legenda), legenda, std::move(carrega)};
    auto it = std::upper_bound(m_ramos.begin(), m_ramos.end(), r.ordem,
                               [](int ordem, const Ramo& x) { return ordem < x.ordem; });
    m_ramos.insert(it, std::move(r));
}

void TForm_Pastas::registraEdicaoAba(const QString& legenda, std::function<bool()> emEdicao)
{
    m_edicoes.append({legenda, std::move(emEdicao)});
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
    if (memOutraParte) {
        // The memo is read-only in table mode, and in text mode exactly when a
        // rule marked it (then in the read-only colour); the sector rules keep
        // what they disabled.
        const bool marcado = ui_common::tagDe(memOutraParte) == ui_common::TagAbaOculta;
        const bool tabela = m_outraParte && m_outraParte->tabelaOutraParte();
        memOutraParte->setReadOnly(tabela || marcado);
        if (marcado && !tabela) ui_common::pintaControle(memOutraParte, ui_common::corSomenteLeitura());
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

// ------------------------------------------------------------------------ record buttons

void TForm_Pastas::aoMudarEstado()
{
    LimpaValorCorrigido();
    const DataSetState estado = m_pastas->state();
    const bool temPasta = !pastaAtual().isEmpty() && estado == DataSetState::Browse;
    const BotoesPasta b = botoesPasta(estado, temPasta);
    habilita(BtOk, b.ok);
    habilita(btnGravar, b.gravar);
    habilita(bbtCancelar, b.cancelar);
    habilita(BtInsere, b.inserir && m_cfg.permiteAlteracao);
    habilita(btnApagar, b.apagar && m_cfg.permiteAlteracao);
    habilita(btnNumeraReferencia, b.numerarReferencia);
    habilita(m_arvore, b.arvore);
    // Follow-ups need a stored folder shown in browse; the copy and the
    // co-litigants are off while a new folder is typed.
    for (QPushButton* l :
         {btnGedPasta, btnNovoPrazo, btnNovaFicha, btnNovoDebite, btnProvidencia, btnAssociarGed, btnCopiarPasta,
          btnImpressaoWord, btnWorkFlow})
        habilita(l, temPasta);
    mostra(btnNaoCliente, estado != DataSetState::Insert);
    habilita(btnNaoCliente, temPasta);
    // The folder key is free only on insert (never for a visitor).
    const bool chave = b.chaveLivre && !m_cfg.visitante;
    habilita(btnNumerar, chave);
    habilita(btnCliente, chave);
    edtCliente->setReadOnly(!chave || !m_cfg.clienteUsuario.isEmpty());
    edtCodigo->setReadOnly(!chave);
    edtNumero->setReadOnly(!chave);
    edtCodigoComp->setReadOnly(true);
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
        edtSetor->setReadOnly(semUnidade);
        habilita(btnSetor, !semUnidade);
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
        edtCodigo->setFocus();
    else
        edtCliente->setFocus();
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
    btnGedPasta->setText(s("GED Pasta ") + core::QtdDocsGEDTexto(0, pastaAtual(), s("Pastas")));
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
    return m_pastas->database()
               .scalar(s("SELECT COUNT(*) FROM Rirod_PASTAS_ADV WHERE Codigo_Comp = :p AND Codigo = :a"),
                       {{s("p"), pasta}, {s("a"), advogado}})
               .toInt() > 0;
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
    d.nomeCliente = lblClienteNome->text();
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
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas_workflow WHERE PW_ID = :id"), {{s("id"), pwId}}).toInt() == 0)
        return false;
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

void TForm_Pastas::btnClienteClick()
{
    if (m_cfg.bloqueiaTrocarCliente && m_pastas->state() != DataSetState::Insert) {
        ui::warning(s("Não é possível alterar o cliente após já ter salvo o Short Code !"));
        return;
    }
    const bool insere = m_pastas->state() == DataSetState::Insert;
    const bool todos = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ClienteQualquerNaInsercao);
    const std::optional<QString> c =
        ui_common::escolheCliente(texto(m_pastas->isEmpty() ? QVariant() : m_pastas->value(s("Cliente"))), insere && !todos);
    if (!c) return;
    if (!m_pastas->isEditing()) m_pastas->edit();
    m_pastas->setValue(s("Cliente"), c->isEmpty() ? QVariant() : QVariant(*c));
    saiCliente();
}

void TForm_Pastas::saiCliente()
{
    // A folder typed into an empty result is not among the rows yet.
    if (!m_pastas->isActive() || (m_pastas->isEmpty() && !m_pastas->isEditing())) return;
    AbreContasCliente();
    if (!m_pastas->isEditing()) return;
    const QString cliente = texto(m_pastas->value(s("Cliente"))).trimmed();
    if (m_cfg.clienteSetor && !cliente.isEmpty() && texto(m_pastas->value(s("Setor"))).trimmed().isEmpty()) {
        const QString setor = core::DescobreSetor(cliente);
        if (!setor.isEmpty()) m_pastas->setValue(s("Setor"), setor);
    }
    if (m_pastas->state() == DataSetState::Insert) {
        if (!chaveDoCliente(texto(m_pastas->value(s("Codigo"))), cliente))
            for (const char* c : {"Codigo", "Numero", "Codigo_Comp"}) m_pastas->setValue(s(c), QVariant());
    }
    // The client's lawyers for the sector fill a new folder's empty lawyer fields.
    AplicaAdvogadosPadrao(*m_pastas);
}

void TForm_Pastas::ajustaMemoOutraParte(MemoOutraParte estado)
{
    // A security mark keeps what the component rule did: 777 leaves the memo
    // read-only, 778 and 779 never let it be enabled again.
    const int marca = ui_common::tagDe(memOutraParte);
    if (marca == ui_common::TagAbaOculta && estado == MemoOutraParte::Editavel) estado = MemoOutraParte::SomenteLeitura;
    if (marca == ui_common::TagBloqueadoRegra || marca == ui_common::TagEntradaBloqueada)
        estado = MemoOutraParte::Desabilitado;
    memOutraParte->setEnabled(estado != MemoOutraParte::Desabilitado);
    const bool leitura = estado != MemoOutraParte::Editavel;
    memOutraParte->setReadOnly(leitura);
    if (m_outraParte) m_outraParte->pintaMemo();
}

int TForm_Pastas::unidadeDoSetor() const
{
    // The folder's unit (its PU_ID) narrows the sectors only under the unit-sector rule.
    const QString unidade = texto(m_pastas->value(s("Unidade"))).trimmed();
    if (!m_cfg.vinculoUnidadeSetor || unidade.isEmpty()) return 0;
    return m_pastas->database()
        .scalar(s("SELECT PU_ID FROM Rirod_Unidade WHERE Codigo = :u"), {{s("u"), unidade}})
        .toInt();
}

void TForm_Pastas::btnSetorClick()
{
    if (!m_pastas->isActive()) return;
    if (!m_pastas->isEditing()) m_pastas->edit();
    const QString perfil = core::datamGer().instalacao();
    QString operacao = s("IniciaSetUnidade");
    if (m_cfg.setorCustoInativo || TemDiferenca(perfil, DiferencaPasta::SetorAtivoDaUnidade))
        operacao = s("IniciaSetAtivosUnidade");
    else if (TemDiferenca(perfil, DiferencaPasta::SetorDaUnidadeProprio))
        operacao = s("IniciaSetMerrowUnidade");
    const int unidade = unidadeDoSetor();
    const std::optional<QString> setor = ui_common::escolheCodigos(
        {operacao, texto(m_pastas->value(s("Setor"))), false, std::nullopt,
         unidade ? QString::number(unidade) : QString(), false, QString()});
    if (!setor) return;
    m_pastas->setValue(s("Setor"), setor->isEmpty() ? QVariant() : QVariant(*setor));
    if (edtSetor->isEnabled()) edtSetor->setFocus();
    saiSetor();
}

void TForm_Pastas::entraSetor()
{
    if (!m_cfg.vinculoUnidadeSetor || !m_pastas->isActive() || m_pastas->isEmpty()) return;
    if (!texto(m_pastas->value(s("Unidade"))).trimmed().isEmpty()) return;
    ui::warning(s("Para escolher o setor é necessário primeiro informar a Unidade, verifique!"));
    cbUnidade->setFocus();
}

bool TForm_Pastas::saiSetor()
{
    // Whatever the sector check answers, the controls follow the sector.
    const bool valido = validaSetor();
    AjustaOutraParteSetor();
    return valido;
}

bool TForm_Pastas::validaSetor()
{
    if (!m_pastas->isActive() || m_pastas->isEmpty()) return true;
    const QString setor = texto(m_pastas->value(s("Setor"))).trimmed();
    if (setor.isEmpty()) return true;
    if (m_pastas->isEditing()) {
        // The financial picker's validator: "Setor não Cadastrado." for a code
        // it does not list (within the folder's unit under the unit-sector rule).
        if (ui_common::Form_entrFin().askSetUnidade(setor, false, unidadeDoSetor()).isEmpty()) {
            m_pastas->setValue(s("Setor"), QVariant());
            lblSetorDescricao->clear();
            edtSetor->setFocus();
            return false;
        }
        if (m_pastas->findField(s("Setor_ext"))) m_pastas->setValue(s("Setor_ext"), core::BuscaDescricao(setor, 4));
    }
    AbreContasCliente();
    // The sector's defaults: correction index and the client's lawyers.
    if (m_pastas->isEditing()) {
        AplicaMoedaPadrao(*m_pastas, nullptr, false);
        AplicaAdvogadosPadrao(*m_pastas);
    }
    return true;
}

void TForm_Pastas::unidadeMudou()
{
    if (!m_cfg.vinculoUnidadeSetor || m_pastas->state() != DataSetState::Edit) return;
    if (!texto(m_pastas->value(s("Unidade"))).trimmed().isEmpty()) return;
    // Without a unit the former sector comes back.
    if (texto(m_pastas->value(s("Setor"))) != m_setorAnterior) m_pastas->setValue(s("Setor"), m_setorAnterior);
    edtSetor->setReadOnly(true);
    habilita(btnSetor, false);
    ui::warning(s("Para escolher outro setor é necessário primeiro informar a Unidade, verifique!"));
}

void TForm_Pastas::AbreContasCliente()
{
    if (m_contasCliente) m_contasCliente();
}

void TForm_Pastas::ExibeAba(const QString& legenda)
{
    for (int i = 0; i < pgcPastas->count(); ++i)
        if (LegendaAba(pgcPastas, i) == legenda && pgcPastas->isTabVisible(i)) pgcPastas->setCurrentIndex(i);
}

void TForm_Pastas::TravaAbasMovimentacao(bool travar)
{
    if (travar == !m_abasAntesMovimentacao.isEmpty()) return;
    if (travar) {
        // The movement tab stays in front, so its record buttons stay in reach.
        for (int i = 0; i < pgcPastas->count(); ++i)
            if (LegendaAba(pgcPastas, i) == s("Movimentação")) pgcPastas->setCurrentIndex(i);
        for (int i = 0; i < pgcPastas->count(); ++i) {
            m_abasAntesMovimentacao << qMakePair(i, pgcPastas->isTabEnabled(i));
            if (LegendaAba(pgcPastas, i) != s("Movimentação")) pgcPastas->setTabEnabled(i, false);
        }
        m_abasAntesMovimentacao << qMakePair(-1, m_arvore->isEnabled()) << qMakePair(-2, pnlBotoes->isEnabled());
        m_arvore->setEnabled(false);
        pnlBotoes->setEnabled(false);
        return;
    }
    for (const auto& [i, ligado] : std::as_const(m_abasAntesMovimentacao)) {
        if (i >= 0) pgcPastas->setTabEnabled(i, ligado);
        else if (i == -1) m_arvore->setEnabled(ligado);
        else pnlBotoes->setEnabled(ligado);
    }
    m_abasAntesMovimentacao.clear();
}

void TForm_Pastas::AtualizaMovimentacoesAposDebite(int limite)
{
    if (auto* aba = findChild<AbaMovimentacao*>()) aba->atualizaAposDebite(limite);
}

bool TForm_Pastas::IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& movimentacao)
{
    if (pastaAtual().isEmpty()) return false;
    if (!m_novaMovimentacao) {
        ui::information(core::notAvailableMessage());
        return false;
    }
    for (int i = 0; i < pgcPastas->count(); ++i)
        if (LegendaAba(pgcPastas, i) == s("Movimentação")) pgcPastas->setCurrentIndex(i);
    return m_novaMovimentacao(movimentacao);
}

bool TForm_Pastas::gravaLitisconsorcio(const QVariant& litis, const QVariant& litisconsorcio)
{
    const QString pasta = pastaAtual();
    if (pasta.isEmpty()) return false;
    if (!core::PodeMovimentarPasta(pasta, true)) return false;
    db::Database db = m_pastas->database();
    db::Transaction t(db);
    db.exec(s("UPDATE Rirod_Pastas SET Litis = :l, litisconsorcio = :lc WHERE Codigo_Comp = :p"),
            {{s("l"), litis}, {s("lc"), litisconsorcio}, {s("p"), pasta}});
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
    if (focaCliente && edtCliente->isEnabled()) edtCliente->setFocus();
}

bool TForm_Pastas::enterPesquisa() const { return m_enterPesquisa; }

// ------------------------------------------------------------------------ window

void TForm_Pastas::keyPressEvent(QKeyEvent* e)
{
    // Enter on the search page: the search where the installation asks for
    // it, else the next control (a memo keeps its Enter: it never arrives).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pesquisaVisivel() &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        if (enterPesquisa())
            ui::executa(this, [this] { procurar(); });
        else
            focusNextChild();
        e->accept();
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_S) {
        e->accept();
        ui::executa(this, [this] {
            if (!ui::confirm(s("Deseja salvar a ordem das colunas das pastas ?"), s("ATENÇÃO"), ui::PromptKind::Warning))
                return;
            ui_common::GravaLayoutTreeList(this, m_arvore);
            m_arvore->marcaLayoutGravado();
        });
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_R) {
        e->accept();
        ui::executa(this, [this] {
            if (!ui::confirm(s("Deseja realmente restaurar as colunas por padrão ? \nSuas configurações serão apagadas !")))
                return;
            ui_common::LimpaLayoutTreeList(this, m_arvore);
            ui::information(s("Favor fechar o formulário e abrir novamente para que as novas configurações sejam "
                              "aplicadas !"));
        });
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm_Pastas::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        telaAberta() = this;
        if (!m_ativada) {
            m_ativada = true;
            ui::executa(this, [this] { AjustaAoPainel(); });
        }
    }
    return QWidget::event(e);
}

void TForm_Pastas::showEvent(QShowEvent* e)
{
    // The menu sets the folder screen level on the screen it opens.
    bool ok = false;
    const int nivel = property("Tag").toInt(&ok);
    if (ok && nivel != m_nivel) {
        m_nivel = nivel;
        m_pastas->setIdForm(nivel);
    }
    if (!telaAberta()) telaAberta() = this;
    // A phase-history filter does not outlive the screen's showing.
    if (!e->spontaneous() && m_pagina) m_pagina->defineFiltroHistoricoFase({});
    // A shown screen starts without a labour condition (an open labour panel
    // gives its criteria again at the next search).
    if (m_pagina) m_pagina->defineFiltroTrabalhista({});
    QWidget::showEvent(e);
}

void TForm_Pastas::AjustaAoPainel()
{
    QWidget* janela = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (!chkAjustarPainel->isChecked()) {
        janela->showMaximized();
        core::GravaConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL"), s("N"));
        return;
    }
    core::ListaTarefas* lista = core::service<core::ListaTarefas>();
    QWidget* tarefas = lista ? lista->janela() : nullptr;
    if (tarefas && tarefas->isVisible()) {
        janela->showNormal();
        const int largura = janela->window()->width() - tarefas->width() - 25;
        janela->setGeometry(tarefas->width() + 1, tarefas->y(), qMax(largura, 200), tarefas->height());
        janela->show();
    } else {
        janela->showMaximized();
    }
    core::GravaConfigLocal(s("FORM_PASTAS"), s("AJUSTARAOPAINEL"), s("S"));
}

bool TForm_Pastas::fechaGuarda()
{
    for (const EdicaoFechamento& f : kFechamento) {
        for (const auto& e : std::as_const(m_edicoes)) {
            if (e.first != s(f.aba) || !e.second || !e.second()) continue;
            ui::warning(s("A aba de ") + s(f.nome) +
                        s(" está em modo de Inserção ou Edição. \nFavor salvar ou cancelar o registro."));
            return false;
        }
    }
    return true;
}

void TForm_Pastas::closeEvent(QCloseEvent* e)
{
    bool pode = true;
    ui::executa(this, [&] { pode = fechaGuarda(); });
    if (!pode) {
        e->ignore();
        return;
    }
    ui::executa(this, [this] {
        if (m_arvore->layoutAlterado() &&
            ui::confirm(s("O sistema identificou que a ordem das colunas do grid de pasta foi alterada, deseja salvar "
                          "esta ordem ?"),
                        s("** ATENÇÃO **"), ui::PromptKind::Warning)) {
            ui_common::GravaLayoutTreeList(this, m_arvore);
        }
        m_arvore->marcaLayoutGravado();
    });
    if (m_pastas->isEditing()) m_pastas->cancel();
    if (m_pastas->isActive()) m_pastas->close();
    m_pagina->gravaOpcoesLocais();
    if (telaAberta() == this) telaAberta() = nullptr;
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------------ customer layout

void TForm_Pastas::AjusteClientes()
{
    core::TDatam_Ger& dm = core::datamGer();
    const QString perfil = dm.instalacao();
    const bool tributos = TemDiferenca(perfil, DiferencaPasta::ValorCorrigidoTributos);
    const bool botaoSempre = TemDiferenca(perfil, DiferencaPasta::ValorCorrigidoBotaoSempre);
    AplicaAjusteClientes(this, perfil);
    // Physical-folder labels of several folders chosen in the tree.
    if (TemDiferenca(perfil, DiferencaPasta::ArvoreSelecaoMultipla))
        m_arvore->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The search from the lawyer's own cost sector.
    if (TemDiferenca(perfil, DiferencaPasta::PesquisaSetorDoAdvogado))
        m_pagina->defineSetorCusto(SetorDoAdvogado(core::database(), core::session().lawyerCode));
    // The movement's time-sheet column.
    if (auto* grade = findChild<ui_common::Grid*>(s("cxGridMovimentacaoDBTableView"))) {
        const int ficha = grade->columnByField(s("Ficha"));
        if (ficha >= 0)
            grade->setColumnVisible(ficha, TemDiferenca(perfil, DiferencaPasta::MovimentacaoColunaFicha) ||
                                               dm.LeParametroLogico(s("MostraFTMovimentacaoPasta")));
    }
    // The objects' corrected value: a tax value in some installations; its
    // refresh button is left out where the objects correct themselves.
    auto* botao = findChild<QPushButton*>(s("btnValorTributos"));
    auto* caixa = findChild<QLineEdit*>(s("edtValorTributos"));
    if (botao && caixa) {
        const bool visivel = tributos || dm.LeParametroLogico(s("UsaValorCorrigidoTributos"));
        botao->setText(tributos ? s("Valor corrigido (tributos)") : s("Valor corrigido (objetos)"));
        caixa->setToolTip(botao->text());
        mostra(caixa, visivel);
        mostra(botao, visivel && (botaoSempre || !dm.LeParametroLogico(s("CorrecaoAutomaticaObj"))));
    }
}

} // namespace lavrix::folders
