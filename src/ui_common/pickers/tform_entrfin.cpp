#include "ui_common/pickers/tform_entrfin.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/ajusteuicomum.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

const QString kTituloLan = QStringLiteral("Selecione um Tipo de Lancamento");
const QString kTituloSet = QStringLiteral("Selecione um Setor de Custo");
const QString kTituloBan = QStringLiteral("Selecione um Banco");
const QChar kSeparador(0x00A8); // "¨"

// Zebra rows, groups in bold, the focused row silver.
class PintorEntrFin : public QStyledItemDelegate {
public:
    PintorEntrFin(Grid* grid, db::RecordSet* rs) : QStyledItemDelegate(grid), m_grid(grid), m_rs(rs) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QModelIndex cur = m_grid->currentIndex();
        const bool focada = cur.isValid() && cur.row() == index.row();
        const QModelIndex fonte = m_grid->gridModel()->sourceIndex(index);
        const QString codigo = fonte.isValid() ? m_rs->valueAt(fonte.row(), QStringLiteral("Codigo")).toString() : QString();
        QColor fundo = index.row() % 2 == 0 ? QColor(237, 233, 237) : QColor(Qt::white);
        if (focada) fundo = QColor(192, 192, 192);
        painter->save();
        painter->fillRect(opt.rect, fundo);
        opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus;
        opt.backgroundBrush = Qt::NoBrush;
        opt.palette.setColor(QPalette::Text, Qt::black);
        opt.font.setBold(core::EhGrupo(codigo));
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        painter->restore();
    }

private:
    Grid* m_grid;
    db::RecordSet* m_rs;
};

QPointer<TForm_entrFin>& instanciaFin()
{
    static QPointer<TForm_entrFin> p;
    return p;
}

} // namespace

// Everything a call set is off again when the call ends.
struct TForm_entrFin::FimDaChamada {
    TForm_entrFin& f;
    ~FimDaChamada()
    {
        f.m_chaves = ChavesEntrFin();
        f.cbAtivos->setVisible(false);
    }
};

TForm_entrFin::TForm_entrFin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_entrFin"));
    resize(560, 460);
    auto* raiz = new QVBoxLayout(this);

    gbPesquisa = new QGroupBox(QStringLiteral(" Pesquisa "), this);
    gbPesquisa->setObjectName(QStringLiteral("gbPesquisa"));
    auto* lp = new QHBoxLayout(gbPesquisa);
    auto* colCodigo = new QVBoxLayout;
    colCodigo->addWidget(new QLabel(QStringLiteral("Código"), gbPesquisa));
    Edit1 = new QLineEdit(gbPesquisa);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(110);
    colCodigo->addWidget(Edit1);
    lp->addLayout(colCodigo);
    auto* colDesc = new QVBoxLayout;
    colDesc->addWidget(new QLabel(QStringLiteral("Descrição que contenha "), gbPesquisa));
    auto* linhaDesc = new QHBoxLayout;
    Edit2 = new QLineEdit(gbPesquisa);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    linhaDesc->addWidget(Edit2);
    SpeedButton1 = new QPushButton(QStringLiteral("Pesquisar"), gbPesquisa);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    linhaDesc->addWidget(SpeedButton1);
    colDesc->addLayout(linhaDesc);
    cbAtivos = new QCheckBox(QStringLiteral("Pesquisar apenas contas ativas"), gbPesquisa);
    cbAtivos->setObjectName(QStringLiteral("cbAtivos"));
    cbAtivos->setVisible(false);
    colDesc->addWidget(cbAtivos);
    lp->addLayout(colDesc, 1);
    raiz->addWidget(gbPesquisa);

    auto* opcoes = new QHBoxLayout;
    ordemgp = new QGroupBox(QStringLiteral("Ordem "), this);
    ordemgp->setObjectName(QStringLiteral("ordemgp"));
    auto* lo = new QHBoxLayout(ordemgp);
    rbOrdemCodigo = new QRadioButton(QStringLiteral("Código"), ordemgp);
    rbOrdemCodigo->setObjectName(QStringLiteral("rbOrdemCodigo"));
    rbOrdemDescricao = new QRadioButton(QStringLiteral("Descrição"), ordemgp);
    rbOrdemDescricao->setObjectName(QStringLiteral("rbOrdemDescricao"));
    rbOrdemCodigo->setChecked(true);
    lo->addWidget(rbOrdemCodigo);
    lo->addWidget(rbOrdemDescricao);
    opcoes->addWidget(ordemgp);
    RDBAnco = new QGroupBox(QStringLiteral("Bancos "), this);
    RDBAnco->setObjectName(QStringLiteral("RDBAnco"));
    auto* lb = new QHBoxLayout(RDBAnco);
    rbDaEmpresa = new QRadioButton(QStringLiteral("da empresa"), RDBAnco);
    rbDaEmpresa->setObjectName(QStringLiteral("rbDaEmpresa"));
    rbOutraEmp = new QRadioButton(QStringLiteral("Outra Emp."), RDBAnco);
    rbOutraEmp->setObjectName(QStringLiteral("rbOutraEmp"));
    rbTodos = new QRadioButton(QStringLiteral("Todos"), RDBAnco);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    rbDaEmpresa->setChecked(true);
    lb->addWidget(rbDaEmpresa);
    lb->addWidget(rbOutraEmp);
    lb->addWidget(rbTodos);
    RDBAnco->setVisible(false);
    opcoes->addWidget(RDBAnco);
    opcoes->addStretch(1);
    raiz->addLayout(opcoes);

    Tabela = new db::RecordSet(this);
    Tabela->setObjectName(QStringLiteral("Tabela"));
    Tabela->setReadOnly(true);
    Tabela->addField(QStringLiteral("Codigo"), db::ColumnType::Text, 25).setDisplayLabel(QStringLiteral("Código"));
    Tabela->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setVisible(false);
    Tabela->addField(QStringLiteral("Tipo"), db::ColumnType::Text, 20);
    Tabela->addCalculatedField(QStringLiteral("Codigo_Grp"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::GrupoPai(r.value(QStringLiteral("Codigo")).toString()));
    }).setVisible(false);
    Tabela->addCalculatedField(QStringLiteral("Desc_ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(core::IndentaPorNivel(r.value(QStringLiteral("Codigo")).toString(),
                                              r.value(QStringLiteral("Descricao")).toString()));
    }).setDisplayLabel(QStringLiteral("Descrição"));

    cxGrid_Localiza = new Grid(this);
    cxGrid_Localiza->setObjectName(QStringLiteral("cxGrid_Localiza"));
    ConfiguraGrid(cxGrid_Localiza);
    auto* modelo = new db::RecordSetModel(Tabela, cxGrid_Localiza);
    modelo->setColumns({QStringLiteral("Codigo"), QStringLiteral("Desc_ext"), QStringLiteral("Tipo")});
    cxGrid_Localiza->setSourceModel(modelo, false);
    AdicionaColunaGrid(cxGrid_Localiza, QStringLiteral("Codigo"), ValueType::Text, QStringLiteral("Código"), 110, {}, 0);
    AdicionaColunaGrid(cxGrid_Localiza, QStringLiteral("Desc_ext"), ValueType::Text, QStringLiteral("Descrição"), 320, {}, 0);
    AdicionaColunaGrid(cxGrid_Localiza, QStringLiteral("Tipo"), ValueType::Text, QStringLiteral("Tipo"), 80,
                       QStringLiteral("C"), 0);
    cxGrid_Localiza->setCellSelect(false);
    cxGrid_Localiza->setStateProvider([] { return db::DataSetState::Browse; });
    cxGrid_Localiza->view()->setItemDelegate(new PintorEntrFin(cxGrid_Localiza, Tabela));
    raiz->addWidget(cxGrid_Localiza, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);

    ui::conecta(Edit1, &QLineEdit::textEdited, this, [this] { pesquisa(); });
    ui::conecta(Edit2, &QLineEdit::textEdited, this, [this] { pesquisa(); });
    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { pesquisa(); });
    ui::conecta(rbOrdemCodigo, &QRadioButton::toggled, this, [this](bool on) {
        if (on && isVisible()) pesquisa();
    });
    ui::conecta(rbOrdemDescricao, &QRadioButton::toggled, this, [this](bool on) {
        if (on && isVisible()) pesquisa();
    });
    for (QRadioButton* rb : {rbDaEmpresa, rbOutraEmp, rbTodos})
        ui::conecta(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on && isVisible()) pesquisa();
        });
    ui::conecta(cbAtivos, &QCheckBox::toggled, this, [this] {
        if (isVisible()) pesquisa();
    });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] {
        escolhe();
        accept();
    });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(cxGrid_Localiza->view(), &QTreeView::doubleClicked, this, [this] {
        escolhe();
        accept();
    });
    AplicaRegrasTela(this);
}

BancosEntrFin TForm_entrFin::bancosMarcados() const
{
    if (rbOutraEmp->isChecked()) return BancosEntrFin::OutraEmpresa;
    if (rbTodos->isChecked()) return BancosEntrFin::Todos;
    return BancosEntrFin::DaEmpresa;
}

void TForm_entrFin::marcaBancos(BancosEntrFin b)
{
    QSignalBlocker b1(rbDaEmpresa), b2(rbOutraEmp), b3(rbTodos);
    (b == BancosEntrFin::OutraEmpresa ? rbOutraEmp : b == BancosEntrFin::Todos ? rbTodos : rbDaEmpresa)->setChecked(true);
}

void TForm_entrFin::Abrearq(const QString& localizar, ModoEntrFin modo, bool temExato, const QString& exatoOuMoeda)
{
    PedidoListaFin p;
    p.modo = modo;
    p.temCodigoExato = temExato && modo != ModoEntrFin::BancoMoeda;
    if (p.temCodigoExato) p.codigoExato = exatoOuMoeda;
    if (modo == ModoEntrFin::BancoMoeda) p.moeda = exatoOuMoeda;
    p.codigo = Edit1->text();
    p.descricao = Edit2->text();
    p.bancos = bancosMarcados();
    p.apenasContasAtivas = cbAtivos->isVisible() && cbAtivos->isChecked();
    p.ordemDescricao = rbOrdemDescricao->isChecked();
    p.chaves = m_chaves;
    const ListaFin lista = MontaListaFinanceira(p, contextoListaFinanceira());

    const bool banco = modo != ModoEntrFin::TipoLancamento && modo != ModoEntrFin::Setor;
    const int colTipo = cxGrid_Localiza->columnByField(QStringLiteral("Tipo"));
    if (colTipo >= 0) cxGrid_Localiza->setColumnVisible(colTipo, modo != ModoEntrFin::Setor);
    RDBAnco->setVisible(banco);
    m_modo = modo;
    if (modo == ModoEntrFin::BancoMoeda) m_moeda = exatoOuMoeda;

    Tabela->close();
    Tabela->setDatabase(core::database());
    Tabela->setSql(lista.sql);
    Tabela->clearParams();
    for (auto it = lista.params.cbegin(); it != lista.params.cend(); ++it) Tabela->setParam(it.key(), it.value());
    Tabela->open();
    cxGrid_Localiza->gridModel()->clearFilters();
    cxGrid_Localiza->gridModel()->rebuild();
    if (!localizar.isEmpty()) Tabela->locate(QStringLiteral("Codigo"), localizar, db::RecordSet::CaseInsensitive);
    const QModelIndex at = cxGrid_Localiza->gridModel()->index(0, 0);
    if (at.isValid()) cxGrid_Localiza->setCurrent(at);
    if (!localizar.isEmpty() && Tabela->row() >= 0) {
        const QModelIndex achado = cxGrid_Localiza->gridModel()->indexOfSource(
            cxGrid_Localiza->sourceModel()->index(Tabela->row(), 0));
        if (achado.isValid()) cxGrid_Localiza->setCurrent(achado);
    }
}

void TForm_entrFin::pesquisa()
{
    const bool comMoeda = m_modo == ModoEntrFin::BancoMoeda &&
                          core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));
    Abrearq({}, m_modo, false, comMoeda ? m_moeda : QString());
}

void TForm_entrFin::escolhe()
{
    const QModelIndex cur = cxGrid_Localiza->gridModel()->sourceIndex(cxGrid_Localiza->currentIndex());
    if (!Tabela->isActive() || Tabela->isEmpty() || !cur.isValid()) {
        CodigoEscolhido.clear();
        CodigoDescricaoEscolhidos.clear();
        return;
    }
    CodigoEscolhido = Tabela->valueAt(cur.row(), QStringLiteral("Codigo")).toString();
    CodigoDescricaoEscolhidos = CodigoEscolhido + kSeparador + Tabela->valueAt(cur.row(), QStringLiteral("Descricao")).toString();
}

QString TForm_entrFin::mostra(ModoEntrFin modo, const QString& atual, const QString& titulo, bool pesquisaComDescricao)
{
    setWindowTitle(titulo);
    m_modo = modo;
    {
        QSignalBlocker b1(Edit1), b2(Edit2);
        Edit1->clear();
        Edit2->clear();
    }
    if (TemAjusteUiComum(core::datamGer().instalacao(), DiferencaUiComum::EntradaFinanceiraTodosBancos)) marcaBancos(BancosEntrFin::Todos);
    pesquisa();
    Edit1->setFocus();
    if (exec() != QDialog::Accepted) return atual;
    return pesquisaComDescricao ? CodigoDescricaoEscolhidos : CodigoEscolhido;
}

#define LAVRIX_ENTRADA(nome, modo, titulo, pesquisa, ajuste)                                                   \
    QString TForm_entrFin::nome(const QString& atual)                                                           \
    {                                                                                                           \
        FimDaChamada fim{*this};                                                                                \
        ajuste;                                                                                                 \
        return mostra(modo, atual, titulo, pesquisa);                                                           \
    }

LAVRIX_ENTRADA(IniciaLan, ModoEntrFin::TipoLancamento, kTituloLan, false, (void)0)
LAVRIX_ENTRADA(IniciaLanAtivos, ModoEntrFin::TipoLancamento, kTituloLan, false, m_chaves.ApenasAtivos = true)
LAVRIX_ENTRADA(IniciaLanCPR, ModoEntrFin::TipoLancamento, kTituloLan, false, (void)0)
LAVRIX_ENTRADA(IniciaSet, ModoEntrFin::Setor, kTituloSet, false, (void)0)
LAVRIX_ENTRADA(IniciaSetPesquisa, ModoEntrFin::Setor, kTituloSet, true, (void)0)
LAVRIX_ENTRADA(IniciaSetMerrow, ModoEntrFin::Setor, kTituloSet, false, m_chaves.ExcluiSetoresFixos = true)
LAVRIX_ENTRADA(IniciaSetMerrowPesquisa, ModoEntrFin::Setor, kTituloSet, true, m_chaves.ExcluiSetoresFixos = true)
LAVRIX_ENTRADA(IniciaSetAtivos, ModoEntrFin::Setor, kTituloSet, false, m_chaves.ApenasAtivos = true)
LAVRIX_ENTRADA(IniciaSetAtivosPesquisa, ModoEntrFin::Setor, kTituloSet, true, m_chaves.ApenasAtivos = true)
LAVRIX_ENTRADA(IniciaBan, ModoEntrFin::Banco, kTituloBan, false,
               (marcaBancos(BancosEntrFin::DaEmpresa), cbAtivos->setVisible(true)))
LAVRIX_ENTRADA(IniciaBanAtivo, ModoEntrFin::Banco, kTituloBan, false,
               (marcaBancos(BancosEntrFin::DaEmpresa), m_chaves.ApenasAtivos = true))
#undef LAVRIX_ENTRADA

QString TForm_entrFin::IniciaSetUnidade(const QString& atual, int unidade)
{
    FimDaChamada fim{*this};
    m_chaves.UnidadeSetor = UnidadeComSetores(core::database(), unidade);
    return mostra(ModoEntrFin::Setor, atual, kTituloSet, false);
}

QString TForm_entrFin::IniciaSetMerrowUnidade(const QString& atual, int unidade)
{
    FimDaChamada fim{*this};
    m_chaves.ExcluiSetoresFixos = true;
    m_chaves.UnidadeSetor = UnidadeComSetores(core::database(), unidade);
    return mostra(ModoEntrFin::Setor, atual, kTituloSet, false);
}

QString TForm_entrFin::IniciaSetAtivosUnidade(const QString& atual, int unidade)
{
    FimDaChamada fim{*this};
    m_chaves.ApenasAtivos = true;
    m_chaves.UnidadeSetor = UnidadeComSetores(core::database(), unidade);
    return mostra(ModoEntrFin::Setor, atual, kTituloSet, false);
}

QString TForm_entrFin::IniciaBanMoeda(const QString& atual, const QString& moeda)
{
    FimDaChamada fim{*this};
    marcaBancos(BancosEntrFin::DaEmpresa);
    m_moeda = moeda;
    return mostra(ModoEntrFin::BancoMoeda, atual, kTituloBan, false);
}

QString TForm_entrFin::IniciaBanMoedaAtivo(const QString& atual, const QString& moeda)
{
    FimDaChamada fim{*this};
    marcaBancos(BancosEntrFin::DaEmpresa);
    m_chaves.ApenasAtivos = true;
    m_moeda = moeda;
    return mostra(ModoEntrFin::BancoMoeda, atual, kTituloBan, false);
}

QString TForm_entrFin::IniciaBanPagFor(const QString& atual, const QString&)
{
    // The currency does not narrow the list the user sees.
    FimDaChamada fim{*this};
    marcaBancos(BancosEntrFin::DaEmpresa);
    return mostra(ModoEntrFin::BancoPagFor, atual, kTituloBan, false);
}

QString TForm_entrFin::valida(ModoEntrFin modo, const QString& codigo, bool recusaGrupo, const QString& naoEncontrado,
                              BancosEntrFin bancos)
{
    if (recusaGrupo && codigo.endsWith(QLatin1Char('.'))) {
        ui::error(QStringLiteral("Não é permitido selecionar grupos."));
        return {};
    }
    PedidoListaFin p;
    p.modo = modo;
    p.temCodigoExato = true;
    p.codigoExato = codigo;
    p.bancos = bancos;
    p.chaves = m_chaves;
    const ListaFin lista = MontaListaFinanceira(p, contextoListaFinanceira());
    const QString achado = core::database().scalar(lista.sql, lista.params).toString();
    if (!achado.isEmpty()) return achado;
    ui::error(naoEncontrado);
    return {};
}

QString TForm_entrFin::AskLan(const QString& codigo, bool recusaGrupo)
{
    FimDaChamada fim{*this};
    return valida(ModoEntrFin::TipoLancamento, codigo, recusaGrupo, QStringLiteral("Lançamento Não cadastrado."),
                  bancosMarcados());
}

QString TForm_entrFin::askSet(const QString& codigo, bool recusaGrupo)
{
    FimDaChamada fim{*this};
    return valida(ModoEntrFin::Setor, codigo, recusaGrupo, QStringLiteral("Setor não Cadastrado."), bancosMarcados());
}

QString TForm_entrFin::askSetUnidade(const QString& codigo, bool recusaGrupo, int unidade)
{
    FimDaChamada fim{*this};
    if (!(recusaGrupo && codigo.endsWith(QLatin1Char('.'))))
        m_chaves.UnidadeSetor = UnidadeComSetores(core::database(), unidade);
    return valida(ModoEntrFin::Setor, codigo, recusaGrupo, QStringLiteral("Setor não Cadastrado."), bancosMarcados());
}

QString TForm_entrFin::askBan(const QString& codigo, bool recusaGrupo)
{
    FimDaChamada fim{*this};
    return valida(ModoEntrFin::Banco, codigo, recusaGrupo, QStringLiteral("Banco não Cadastrado."), BancosEntrFin::Todos);
}

TForm_entrFin& Form_entrFin()
{
    if (!instanciaFin()) instanciaFin() = new TForm_entrFin(QApplication::activeWindow());
    return *instanciaFin();
}

TForm_entrFin* criaForm_entrFin(QWidget* parent)
{
    instanciaFin() = new TForm_entrFin(parent);
    return instanciaFin();
}

} // namespace lavrix::ui_common
