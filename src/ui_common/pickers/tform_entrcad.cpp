#include "ui_common/pickers/tform_entrcad.h"

#include "core/access/access.h"
#include "core/session.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/sqltext.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/pickers/montaconsultaunidade.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/regrastela.h"
#include "ui_common/search/pesquisas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

const QString kTitulo = QStringLiteral("Lista");
const QString kProcuraPor = QStringLiteral("Procura por:");
const QString kNomeRazao = QStringLiteral("Nome ou Razão que contenha:");
const QString kConsultaLivre = QStringLiteral("Consulta Livre");

QPointer<TForm_entrcad>& instancia()
{
    static QPointer<TForm_entrcad> p;
    return p;
}

QLabel* rotulo(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QLineEdit* caixa(const QString& nome, QWidget* pai, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (largura > 0) e->setFixedWidth(largura);
    return e;
}

QPushButton* botao(const QString& nome, const QString& texto, const QString& dica, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    if (!dica.isEmpty()) b->setToolTip(dica);
    if (texto.size() <= 2) b->setFixedWidth(26);
    return b;
}

QToolButton* botaoBarra(const QString& nome, const QString& dica, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(dica);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

QAction* acaoCustomizar()
{
    return gridPopupMenu() ? gridPopupMenu()->findChild<QAction*>(QStringLiteral("Customizar1")) : nullptr;
}

} // namespace

// A pick in progress: the window is in use until the call ends, and goes
// back to its default state however the call ends.
TForm_entrcad::Chamada::Chamada(TForm_entrcad& f) : m_f(f) { m_f.m_emUso = true; }

TForm_entrcad::Chamada::~Chamada()
{
    try {
        m_f.FormClose();
    } catch (const std::exception&) {
        // the window's own reset never fails the caller's pick
    }
    m_f.m_emUso = false;
}

TForm_entrcad::TForm_entrcad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_entrcad"));
    setWindowTitle(kTitulo);
    resize(869, 656);
    auto* raiz = new QVBoxLayout(this);

    pnSelecao = new QFrame(this);
    pnSelecao->setObjectName(QStringLiteral("pnSelecao"));
    auto* barra = new QHBoxLayout(pnSelecao);
    barra->setContentsMargins(2, 2, 2, 2);
    Sb_MarcaTodos = botaoBarra(QStringLiteral("Sb_MarcaTodos"), QStringLiteral("Marcar Todos"), pnSelecao);
    Sb_DesmarcaTodos = botaoBarra(QStringLiteral("Sb_DesmarcaTodos"), QStringLiteral("Desmarcar Todos"), pnSelecao);
    SB_Inverter_Selecao = botaoBarra(QStringLiteral("SB_Inverter_Selecao"), QStringLiteral("Inverter seleção"), pnSelecao);
    barra->addWidget(Sb_MarcaTodos);
    barra->addWidget(Sb_DesmarcaTodos);
    barra->addWidget(SB_Inverter_Selecao);
    barra->addStretch(1);
    raiz->addWidget(pnSelecao);

    cxGridEntrada = new Grid(this);
    cxGridEntrada->setObjectName(QStringLiteral("cxGridEntrada"));
    cxGridEntrada->view()->setObjectName(QStringLiteral("cxGridEntradaDBTableView"));
    raiz->addWidget(cxGridEntrada, 1);

    auto* inferior = new QHBoxLayout;
    auto* botoes = new QVBoxLayout;
    m_colunaBotoes = botoes;
    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&OK"), {}, this);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Cancelar"), {}, this);
    BitBtn1->setMinimumWidth(90);
    BitBtn2->setMinimumWidth(90);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    inferior->addLayout(botoes);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    auto* busca = new QVBoxLayout(Bevel1);
    busca->setContentsMargins(6, 4, 6, 4);
    busca->setSpacing(4);

    auto* linha1 = new QHBoxLayout;
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Lista por:"), Bevel1);
    indiceB = new QComboBox(Bevel1);
    indiceB->setObjectName(QStringLiteral("indiceB"));
    indiceB->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Razao")});
    indiceB->setCurrentIndex(2);
    Label2 = rotulo(QStringLiteral("Label2"), kProcuraPor, Bevel1);
    Edit1 = caixa(QStringLiteral("Edit1"), Bevel1, 180);
    SpeedButton9 = botao(QStringLiteral("SpeedButton9"), QStringLiteral("P"), QStringLiteral("Pesquisar"), Bevel1);
    btn_LimparProcurarPor = botao(QStringLiteral("btn_LimparProcurarPor"), QStringLiteral("X"), QStringLiteral("Limpar"), Bevel1);
    linha1->addWidget(Label1);
    linha1->addWidget(indiceB);
    linha1->addSpacing(12);
    linha1->addWidget(Label2);
    linha1->addWidget(Edit1);
    linha1->addWidget(SpeedButton9);
    linha1->addWidget(btn_LimparProcurarPor);
    linha1->addStretch(1);
    busca->addLayout(linha1);

    auto* linha2 = new QHBoxLayout;
    Label3 = rotulo(QStringLiteral("Label3"), kNomeRazao, Bevel1);
    Edit2 = caixa(QStringLiteral("Edit2"), Bevel1, 150);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("E"), Bevel1);
    Edit3 = caixa(QStringLiteral("Edit3"), Bevel1, 120);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("E"), Bevel1);
    Edit4 = caixa(QStringLiteral("Edit4"), Bevel1, 120);
    btn_LimparCamposNomeRazao =
        botao(QStringLiteral("btn_LimparCamposNomeRazao"), QStringLiteral("X"), QStringLiteral("Limpar"), Bevel1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, Label4, Edit3, Label5, Edit4, btn_LimparCamposNomeRazao})
        linha2->addWidget(w);
    linha2->addStretch(1);
    busca->addLayout(linha2);

    auto* linha3 = new QHBoxLayout;
    lblUnidade = rotulo(QStringLiteral("lblUnidade"), QStringLiteral("Unidade"), Bevel1);
    cmbUnidade = new QComboBox(Bevel1);
    cmbUnidade->setObjectName(QStringLiteral("cmbUnidade"));
    cmbUnidade->setProperty("lookup", true);
    cmbUnidade->setMinimumWidth(180);
    btnUnidade = botao(QStringLiteral("btnUnidade"), QStringLiteral("X"), QStringLiteral("Limpar"), Bevel1);
    lblSetor = rotulo(QStringLiteral("lblSetor"), QStringLiteral("Setor de Custo"), Bevel1);
    cmbSetor = new QComboBox(Bevel1);
    cmbSetor->setObjectName(QStringLiteral("cmbSetor"));
    cmbSetor->setProperty("lookup", true);
    cmbSetor->setMinimumWidth(180);
    btnSetor = botao(QStringLiteral("btnSetor"), QStringLiteral("X"), QStringLiteral("Limpar"), Bevel1);
    Lbl_Consulta_Livre = rotulo(QStringLiteral("Lbl_Consulta_Livre"), kConsultaLivre, Bevel1);
    edt_consulta_livre = caixa(QStringLiteral("edt_consulta_livre"), Bevel1, 160);
    pnlStatus = new QFrame(Bevel1);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    auto* status = new QHBoxLayout(pnlStatus);
    status->setContentsMargins(0, 0, 0, 0);
    Lbl_Status = rotulo(QStringLiteral("Lbl_Status"), QStringLiteral("Status"), pnlStatus);
    Cbx_Status = new QComboBox(pnlStatus);
    Cbx_Status->setObjectName(QStringLiteral("Cbx_Status"));
    Cbx_Status->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    status->addWidget(Lbl_Status);
    status->addWidget(Cbx_Status);
    for (QWidget* w : std::initializer_list<QWidget*>{lblUnidade, cmbUnidade, btnUnidade, lblSetor, cmbSetor, btnSetor,
                                                      Lbl_Consulta_Livre, edt_consulta_livre, pnlStatus})
        linha3->addWidget(w);
    linha3->addStretch(1);
    busca->addLayout(linha3);
    inferior->addWidget(Bevel1, 1);
    raiz->addLayout(inferior);

    Tabela = new db::RecordSet(this);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->setReadOnly(true);
    qryUnidade = new db::RecordSet(this);
    qryUnidade->setObjectName(QStringLiteral("qryUnidade"));
    qryUnidade->setReadOnly(true);
    m_modeloTabela = new db::RecordSetModel(Tabela, this);
    m_modeloUnidade = new db::RecordSetModel(qryUnidade, this);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);

    ConfiguraGrid(cxGridEntrada);
    cxGridEntrada->setCellSelect(false);
    usaFonte(Tabela);

    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    ui::conecta(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    ui::conecta(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    ui::conecta(btn_LimparProcurarPor, &QPushButton::clicked, this, [this] { btn_LimparProcurarPorClick(); });
    ui::conecta(btn_LimparCamposNomeRazao, &QPushButton::clicked, this, [this] { btn_LimparCamposNomeRazaoClick(); });
    ui::conecta(btnUnidade, &QPushButton::clicked, this, [this] { btnUnidadeClick(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    ui::conecta(Cbx_Status, &QComboBox::activated, this, [this] { Cbx_StatusClick(); });
    ui::conecta(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    ui::conecta(Sb_MarcaTodos, &QToolButton::clicked, this, [this] { Sb_MarcaTodosClick(); });
    ui::conecta(Sb_DesmarcaTodos, &QToolButton::clicked, this, [this] { Sb_DesmarcaTodosClick(); });
    ui::conecta(SB_Inverter_Selecao, &QToolButton::clicked, this, [this] { SB_Inverter_SelecaoClick(); });
    QTreeView* vista = cxGridEntrada->view();
    ui::conecta(vista, &QTreeView::doubleClicked, this, [this] {
        if (m_eventosGrade) cxGridEntradaDBTableViewDblClick();
    });
    ui::conecta(vista, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (!SelecaoMultipla) return;
        ColunaClicada = i.column();
        if (!ColunasCheck.isEmpty()) ColunaClicada = ColunasCheck.first();
        const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
        InverteMarcacao(m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier));
    });
    ui::conecta(cxGridEntrada->gridModel(), &GridModel::checkCellEdited, this,
                [this](const QModelIndex& i) { ColCheckPropertiesEditValueChanged(i); });
    vista->installEventFilter(this);
    // Enter in a search box searches again.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, edt_consulta_livre})
        ui::conecta(e, &QLineEdit::returnPressed, this, [this] {
            if (SpeedButton9->isVisibleTo(this)) SpeedButton9Click();
        });

    pnSelecao->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblUnidade, cmbUnidade, btnUnidade, lblSetor, cmbSetor, btnSetor,
                                                      Lbl_Consulta_Livre, edt_consulta_livre, pnlStatus})
        w->hide();
    AplicaRegrasTela(this);
}

TForm_entrcad::~TForm_entrcad() = default;

bool TForm_entrcad::recusaChamada()
{
    if (!m_emUso) return false;
    ui::warning(QStringLiteral("Já existe uma seleção aberta nesta lista. Conclua-a antes de iniciar outra."));
    return true;
}


// --- showing and closing ---

void TForm_entrcad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (screen()) move(screen()->availableGeometry().center() - rect().center());
    ui::executa(this, [this] { FormShow(); });
}

void TForm_entrcad::FormShow()
{
    if (QAction* a = acaoCustomizar()) a->setVisible(false);
    Grid* g = cxGridEntrada;
    ConfiguraGrid(g);
    g->setCellSelect(false);
    g->view()->header()->setSectionsMovable(false);
    g->setFocus();
    if (!TituloForcado.isEmpty()) setWindowTitle(TituloForcado);
    if (ModoAtual == 11 && m_eventosGrade) {
        Timer->start();
        Edit2->setFocus();
    }
    int ordem = 1;
    if (SelecaoMultipla) {
        g->view()->header()->setSectionsMovable(true);
        g->setMultiSelect(true);
        ListaColunasCheck();
        BitBtn1->setEnabled(false);
        for (int c : std::as_const(ColunasCheck)) g->gridModel()->clearUnboundValues(c);
        ordem = ModoAtual == 29 ? 1 : 2;
        if (ColunasCheck.isEmpty()) ordem = 1;
    } else {
        g->setMultiSelect(false);
        BitBtn1->setEnabled(true);
    }
    if (g->columnCount() > 1 && ordem < g->columnCount()) {
        const int coluna = g->columnsInPositionOrder().value(ordem, ordem);
        g->setSort(coluna, Qt::AscendingOrder);
        if (g->column(coluna).width > 600) g->setColumnWidth(coluna, 500);
    }
    // A list read in pages in another order than the grid's: read it whole.
    const QStringList& ordemPaginas = m_consulta.paginacao.campos;
    if (g->gridModel()->canFetchMoreRecords() &&
        (g->gridModel()->sortColumn() < 0 || ordemPaginas.isEmpty() ||
         g->column(g->gridModel()->sortColumn()).field.compare(ordemPaginas.first(), Qt::CaseInsensitive) != 0))
        g->gridModel()->fetchAll();
    RemarcaForcada = false;
    const bool aberta = fonte()->isActive() && fonte()->recordCount() > 0;
    if (aberta && CodigoInicial.isEmpty()) {
        const QModelIndex primeira = g->gridModel()->index(0, 0);
        if (primeira.isValid()) g->setCurrent(primeira);
    }
    if (SelecaoMultipla && !CodigoInicial.isEmpty()) MarcaCodigos(CodigoInicial);
    else if (!m_posicao.isEmpty()) posiciona(m_posicao, m_posicaoExata);
    g->view()->setFocus();
}

bool TForm_entrcad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxGridEntrada->view() && event->type() == QEvent::KeyPress && m_eventosGrade) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ui::executa(this, [this] { cxGridEntradaDBTableViewKeyDown(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_entrcad::FormClose()
{
    if (m_filtroStatusPasta) GravaFiltrosPesquisa(this, QStringLiteral("pnlStatus"));
    if (QAction* a = acaoCustomizar()) a->setVisible(true);
    Timer->stop();
    Edit2->setStyleSheet(QString());
    cxGridEntrada->gridModel()->clearFilters();
    {
        QSignalBlocker b1(Edit1), b2(Edit2);
        Edit1->clear();
        Edit2->clear();
    }
    Edit1->setReadOnly(false);
    Edit1->setEnabled(true);
    Tabela->close();
    qryUnidade->close();
    usaFonte(Tabela);
    for (QWidget* w : std::initializer_list<QWidget*>{indiceB, Label1, Edit1, Label3, Edit2, Label4, Edit3, Label5, Edit4,
                                                      btn_LimparCamposNomeRazao, SpeedButton9, btn_LimparProcurarPor,
                                                      Bevel1, Label2})
        w->show();
    Label2->setText(kProcuraPor);
    Label3->setText(kNomeRazao);
    Lbl_Consulta_Livre->setText(kConsultaLivre);
    {
        QSignalBlocker b(edt_consulta_livre);
        edt_consulta_livre->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblUnidade, cmbUnidade, btnUnidade, lblSetor, cmbSetor, btnSetor,
                                                      Lbl_Consulta_Livre, edt_consulta_livre, pnlStatus, pnSelecao})
        w->hide();
    if (indiceB->count() != 3 || indiceB->itemText(0) != QLatin1String("Codigo")) {
        QSignalBlocker b(indiceB);
        indiceB->clear();
        indiceB->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Razao")});
    }
    indiceB->setCurrentIndex(2);
    // Marking ends with the pick.
    for (int i = cxGridEntrada->columnCount() - 1; i >= 0; --i)
        if (cxGridEntrada->column(i).name.startsWith(QLatin1String("ColumnCellMultiSelect"))) cxGridEntrada->removeColumn(i);
    cxGridEntrada->setMultiSelect(false);
    SelecaoMultipla = false;
    Estado.SelecaoMultipla = false;
    CodigosMarcados.clear();
    ColunasCheck.clear();
    RemarcaForcada = false;
    BitBtn1->setEnabled(true);
    TituloForcado.clear();
    CodigoInicial.clear();
    // What a call set lasts for that call (the folder status filter stays).
    Estado.CondicaoExtra = db::SqlCondition();
    Estado.VinculaContaSetor = false;
    Estado.SetorConta.clear();
    m_limite = 0;
    m_tipoFormulario = 0;
    m_posicao.clear();
    m_posicaoExata = false;
    setWindowTitle(kTitulo);
}

bool TForm_entrcad::executa(const QString& titulo)
{
    if (!titulo.isEmpty()) setWindowTitle(titulo);
    CodigoSelecionado.clear();
    CodigoNomeSelecionado.clear();
    return exec() == QDialog::Accepted;
}

QString TForm_entrcad::resultado(bool ok, const QString& inicial, bool limpaNoCancelar) const
{
    if (ok) return CodigoSelecionado;
    return limpaNoCancelar ? QString() : inicial;
}

void TForm_entrcad::restricaoClientes(const QString& resultado)
{
    for (const QString& c : SeparaChaves(SeparaCodigoNome(resultado).codigo)) core::MostraRestricaoCliente(c);
}

TForm_entrcad& Form_entrcad()
{
    if (!instancia()) instancia() = new TForm_entrcad(QApplication::activeWindow());
    return *instancia();
}

TForm_entrcad* criaForm_entrcad(QWidget* parent)
{
    instancia() = new TForm_entrcad(parent);
    return instancia();
}

} // namespace lavrix::ui_common
