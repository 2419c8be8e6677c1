/*
 * Builds the search form for payments and turns its state into one filter value. The constructor
 * lays out every control through three small builders and wires the pickers and clear buttons; the
 * owner then fills the combos, hides what a profile must not see and sets the period. The search
 * button only emits a signal, and the owner is expected to ask for the filter itself. Option
 * groups and fixed combos are read by position and cast to enums, so the order of their captions
 * is part of the contract with the search rules.
 */
#include "payables/screens/painelfiltrosbaixas.h"

#include "payables/data/baixas.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace lavrix::payables {

namespace {

// The captions are UTF-8 literals with accents, hence fromUtf8 and not a Latin-1 conversion.
QString sf(const char* t) { return QString::fromUtf8(t); }

// Gives the code stored as item data, not the caption; no selection gives an empty string, which
// leaves that filter blank.
QString codigoComboBaixas(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

void preencheComboBaixas(QComboBox* c, const QList<ItemListaBaixas>& itens)
{
    c->clear();
    // An item without a description shows its code: code "U1" with an empty description is listed
    // as "U1", and the data is "U1" in both cases.
    for (const ItemListaBaixas& i : itens) c->addItem(i.descricao.isEmpty() ? i.codigo : i.descricao, i.codigo);
    // A combo that is not editable selects its first item as soon as it gets one; without this
    // reset the search would start limited to that first entry.
    c->setCurrentIndex(-1);
}

// Blank, incomplete or impossible dates come back as an invalid QDate: an untouched mask reads
// "//" and 30/02 of any year does not parse.
QDate dataFiltroBaixas(const QLineEdit* e) { return QDate::fromString(e->text(), sf("dd/MM/yyyy")); }

} // namespace

PainelFiltrosBaixas::PainelFiltrosBaixas(QWidget* parent) : QWidget(parent)
{
    setObjectName(sf("pnlFiltrosBaixas"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);

    // The grid has two blocks: labels in column 0 with boxes in 1 and pickers from 2 to 4, then
    // labels in 5, boxes in 6 and pickers in 7.
    Edit3 = caixa(g, "Edit3", sf("Cliente/Fornecedor/Banco"), 0, 0);
    auto* clientes = botao(g, "SpeedButton6", sf("C"), sf("Escolher cliente"), 0, 2);
    auto* fornecedores = botao(g, "SpeedButton7", sf("F"), sf("Escolher fornecedor"), 0, 3);
    auto* bancos = botao(g, "SpeedButton10", sf("B"), sf("Escolher banco"), 0, 4);
    Edit6 = caixa(g, "Edit6", sf("Excluir fornecedor"), 1, 0);
    auto* excluiFornecedor = botao(g, "SpeedButton8", sf("..."), sf("Escolher fornecedor"), 1, 2);
    ProcDoc = caixa(g, "ProcDoc", sf("Tipo Doc."), 2, 0);
    proc = caixa(g, "proc", sf("Número Doc."), 3, 0);
    Edit9 = caixa(g, "Edit9", sf("Tipo de Lançamento"), 4, 0);
    auto* tiposLan = botao(g, "btn_TipoLancamento", sf("..."), sf("Escolher tipo de lançamento"), 4, 2);
    EditRep = caixa(g, "EditRep", sf("Banco"), 5, 0);
    auto* banco = botao(g, "btn_Banco", sf("..."), sf("Escolher banco"), 5, 2);
    Edt_Setor_Pesquisa = caixa(g, "Edt_Setor_Pesquisa", sf("Setor de Custo"), 6, 0);
    auto* setor = botao(g, "Spb_Setor_Pesquisa", sf("..."), sf("Escolher setor de custo"), 6, 2);
    edtObservacao = caixa(g, "edtObservacao", sf("Observação que contenha"), 7, 0);

    Edit4 = caixa(g, "Edit4", sf("Nº Doc. Origem"), 0, 5);
    Edit5 = caixa(g, "Edit5", sf("Tipo Doc. Origem"), 1, 5);
    Editraz = caixa(g, "Editraz", sf("Nota Fiscal"), 2, 5);
    EditValor = caixa(g, "EditValor", sf("Valor"), 3, 5);
    Edit1 = caixa(g, "Edit1", sf("Represent"), 4, 5);
    Edit2 = caixa(g, "Edit2", sf("Exclui Rep."), 5, 5);
    edtPastaPesq = caixa(g, "edtPastaPesq", sf("Pasta"), 6, 5);
    auto* pasta = botao(g, "btnPastaPesq", sf("..."), sf("Escolher pasta do cliente"), 6, 7);
    // Collects both boxes and their labels so they can be hidden together. The label is found
    // through the buddy that caixa sets, so this has to run after the two boxes exist.
    for (QLineEdit* e : {Edit1, Edit2}) {
        m_representante << e;
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == e) m_representante << l;
    }

    auto* rotuloTipo = new QLabel(sf("Tipo"), this);
    g->addWidget(rotuloTipo, 8, 0);
    CrBox = new QComboBox(this);
    CrBox->setObjectName(sf("CrBox"));
    // The position is cast to TipoPesquisaBaixa in filtro, so these captions must stay in the
    // order of that enum.
    CrBox->addItems({sf("Todos"), sf("Receber"), sf("Pagar")});
    g->addWidget(CrBox, 8, 1);
    auto* rotuloUnidade = new QLabel(sf("Unidade"), this);
    g->addWidget(rotuloUnidade, 7, 5);
    DblUnidade = new QComboBox(this);
    DblUnidade->setObjectName(sf("DblUnidade"));
    g->addWidget(DblUnidade, 7, 6);
    splUnidade = botao(g, "splUnidade", sf("X"), sf("Limpar a unidade"), 7, 7);
    chkUnidade = new QCheckBox(sf("Considerar registros sem unidade cadastrada"), this);
    chkUnidade->setObjectName(sf("chkUnidade"));
    g->addWidget(chkUnidade, 8, 5, 1, 3);

    m_rotuloRateio = new QLabel(sf("Rateadas"), this);
    m_rotuloRateio->setObjectName(sf("lblRateadas"));
    g->addWidget(m_rotuloRateio, 9, 0);
    RateioBox = new QComboBox(this);
    RateioBox->setObjectName(sf("RateioBox"));
    // Read by position as TriploBaixa, the same enum and order as the options of rdgGED.
    RateioBox->addItems({sf("Todas"), sf("Sim"), sf("Não")});
    g->addWidget(RateioBox, 9, 1);
    auto* rotuloGrupo = new QLabel(sf("Grupo Econômico"), this);
    g->addWidget(rotuloGrupo, 9, 5);
    dblGrupoEconomico = new QComboBox(this);
    dblGrupoEconomico->setObjectName(sf("dblGrupoEconomico"));
    g->addWidget(dblGrupoEconomico, 9, 6);
    auto* limpaGrupo = botao(g, "SpeedButton53", sf("X"), sf("Limpar o grupo econômico"), 9, 7);
    auto* rotuloFinanceiro = new QLabel(sf("Grupo Financeiro"), this);
    g->addWidget(rotuloFinanceiro, 10, 5);
    dblGrupoFinanceiro = new QComboBox(this);
    dblGrupoFinanceiro->setObjectName(sf("dblGrupoFinanceiro"));
    g->addWidget(dblGrupoFinanceiro, 10, 6);
    auto* limpaFinanceiro = botao(g, "SpeedButton77", sf("X"), sf("Limpar o grupo financeiro"), 10, 7);

    auto* datas = new QHBoxLayout;
    udata = new QCheckBox(sf("Usar Datas"), this);
    udata->setObjectName(sf("udata"));
    datas->addWidget(udata);
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(sf("MaskEdit1"));
    MaskEdit2 = new QLineEdit(this);
    MaskEdit2->setObjectName(sf("MaskEdit2"));
    for (QLineEdit* e : {MaskEdit1, MaskEdit2}) {
        e->setProperty("tag", 547);
        // The mask accepts digits only and shows "_" for empty places; text() returns the slashes
        // even when nothing was typed.
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(90);
    }
    datas->addWidget(new QLabel(sf("De"), this));
    datas->addWidget(MaskEdit1);
    datas->addWidget(new QLabel(sf("Até"), this));
    datas->addWidget(MaskEdit2);
    datas->addStretch(1);
    g->addLayout(datas, 10, 0, 1, 5);

    auto* grupos = new QHBoxLayout;
    // The last argument receives the button group, whose checked id is what filtro reads later.
    RadioGroup1 = opcoes("RadioGroup1", sf("Data"), {sf("Competência"), sf("Pagamento"), sf("Conciliação")}, m_dataUsada);
    RadioGroup2 = opcoes("RadioGroup2", sf("Conciliação"), {sf("Não Usar"), sf("Conciliadas"), sf("Não Conciliadas")},
                         m_conciliacao);
    rdgGED = opcoes("rdgGED", sf("Baixas com GED"), {sf("Todas"), sf("Sim"), sf("Não")}, m_ged);
    for (QGroupBox* b : {RadioGroup1, RadioGroup2, rdgGED}) grupos->addWidget(b);
    auto* ordem = new QVBoxLayout;
    ordem->addWidget(new QLabel(sf("Listar por"), this));
    indiceB = new QComboBox(this);
    indiceB->setObjectName(sf("indiceB"));
    // Six captions for the positions 0 to 5 of OrdemBaixa; adding one also means raising the upper
    // bound used in filtro.
    indiceB->addItems({sf("Número Docum."), sf("Cliente"), sf("Doc. Origem"), sf("Número NF"), sf("Valor"), sf("Data")});
    ordem->addWidget(indiceB);
    SpeedButton9 = new QPushButton(sf("&Procurar"), this);
    SpeedButton9->setObjectName(sf("SpeedButton9"));
    // Inside a dialog an auto-default button can be pressed by Enter from another control; this
    // keeps Enter in a filter box from starting the search that way.
    SpeedButton9->setAutoDefault(false);
    ordem->addWidget(SpeedButton9);
    grupos->addLayout(ordem);
    grupos->addStretch(1);
    g->addLayout(grupos, 11, 0, 1, 8);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(6, 1);

    ui::conecta(clientes, &QToolButton::clicked, this,
                [this] { Edit3->setText(ui_common::escolheCodigo(sf("Iniciacli"), Edit3->text())); });
    ui::conecta(fornecedores, &QToolButton::clicked, this,
                [this] { Edit3->setText(ui_common::escolheCodigo(sf("Iniciafor"), Edit3->text())); });
    // Edit3 is shared by clients, suppliers and banks. The bank picker starts from an empty code,
    // unlike the other two, which start from what the box holds.
    ui::conecta(bancos, &QToolButton::clicked, this, [this] {
        Edit3->clear();
        Edit3->setText(ui_common::escolheCodigo(sf("IniciaBanco"), QString()));
    });
    ui::conecta(excluiFornecedor, &QToolButton::clicked, this,
                [this] { Edit6->setText(ui_common::escolheCodigo(sf("Iniciafor"), Edit6->text())); });
    ui::conecta(banco, &QToolButton::clicked, this,
                [this] { EditRep->setText(ui_common::Form_entrFin().IniciaBan(EditRep->text())); });
    ui::conecta(tiposLan, &QToolButton::clicked, this,
                [this] { Edit9->setText(ui_common::Form_entrFin().IniciaLan(Edit9->text())); });
    ui::conecta(setor, &QToolButton::clicked, this, [this] {
        Edt_Setor_Pesquisa->setText(ui_common::Form_entrFin().IniciaSet(Edt_Setor_Pesquisa->text()));
    });
    // The text of Edit3 goes along as a third argument, so the folder choice is made with the
    // client in view.
    ui::conecta(pasta, &QToolButton::clicked, this, [this] {
        edtPastaPesq->setText(ui_common::escolheCodigo(sf("IniciaPasta"), edtPastaPesq->text(), Edit3->text()));
    });
    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(-1); });
    ui::conecta(limpaGrupo, &QToolButton::clicked, this, [this] { dblGrupoEconomico->setCurrentIndex(-1); });
    ui::conecta(limpaFinanceiro, &QToolButton::clicked, this, [this] { dblGrupoFinanceiro->setCurrentIndex(-1); });
    ui::conecta(udata, &QCheckBox::toggled, this, [this] { usarDatasMudou(); });
    ui::conecta(SpeedButton9, &QPushButton::clicked, this, [this] { emit procurar(); });
    // The box starts unticked and has emitted no toggled signal yet, so the dates are disabled
    // here by hand.
    usarDatasMudou();
}

// Takes two cells, the label at coluna and the box at coluna + 1: Edit4 at column 5 puts its box
// in column 6. A picker for it must start at coluna + 2.
QLineEdit* PainelFiltrosBaixas::caixa(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna)
{
    auto* l = new QLabel(rotulo, this);
    l->setObjectName(sf("lbl") + sf(nome));
    g->addWidget(l, linha, coluna);
    auto* e = new QLineEdit(this);
    e->setObjectName(sf(nome));
    // Beyond keyboard focus, the buddy is how the constructor finds the label of a box to hide.
    l->setBuddy(e);
    g->addWidget(e, linha, coluna + 1);
    return e;
}

QToolButton* PainelFiltrosBaixas::botao(QGridLayout* g, const char* nome, const QString& texto, const QString& dica,
                                        int linha, int coluna)
{
    auto* b = new QToolButton(this);
    b->setObjectName(sf(nome));
    b->setText(texto);
    b->setToolTip(dica);
    g->addWidget(b, linha, coluna);
    return b;
}

// Builds a titled box of radio buttons and hands the new group back through grupo. The id of each
// button is its position in itens, so with three captions checkedId gives 0, 1 or 2. itens must
// not be empty, since button 0 is checked at the end.
QGroupBox* PainelFiltrosBaixas::opcoes(const char* nome, const QString& titulo, const QStringList& itens,
                                       QButtonGroup*& grupo)
{
    auto* caixaGrupo = new QGroupBox(titulo, this);
    caixaGrupo->setObjectName(sf(nome));
    auto* v = new QVBoxLayout(caixaGrupo);
    // Owned by the group box, so the pointer handed back is valid as long as that box lives.
    grupo = new QButtonGroup(caixaGrupo);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixaGrupo);
        r->setObjectName(sf(nome) + QString::number(i));
        grupo->addButton(r, i);
        v->addWidget(r);
    }
    // The group is exclusive, so from here on one option stays checked and checkedId does not give
    // -1.
    grupo->button(0)->setChecked(true);
    return caixaGrupo;
}

// Refills the three combos, which drops earlier choices in them, and then selects the user's unit.
// An empty unidadeUsuario leaves no unit selected.
void PainelFiltrosBaixas::preencheListas(db::Database& db, bool todasUnidades, const QString& unidadeUsuario)
{
    preencheComboBaixas(DblUnidade, UnidadesBaixas(db));
    preencheComboBaixas(dblGrupoEconomico, GruposEconomicosBaixas(db));
    preencheComboBaixas(dblGrupoFinanceiro, GruposFinanceirosBaixas(db));
    // Disabling stops the user from changing the unit, but filtro still reads the selected code,
    // so the preset unit stays in force.
    DblUnidade->setEnabled(todasUnidades);
    splUnidade->setEnabled(todasUnidades);
    if (!unidadeUsuario.isEmpty()) {
        // A unit missing from the list is added with its code as caption; otherwise findData would
        // give -1 and the preset would be lost.
        if (DblUnidade->findData(unidadeUsuario) < 0) DblUnidade->addItem(unidadeUsuario, unidadeUsuario);
        DblUnidade->setCurrentIndex(DblUnidade->findData(unidadeUsuario));
    }
}

void PainelFiltrosBaixas::ocultaRepresentante(bool oculta)
{
    for (QWidget* w : m_representante) w->setVisible(!oculta);
}

void PainelFiltrosBaixas::ocultaRateio(bool oculta)
{
    RateioBox->setVisible(!oculta);
    m_rotuloRateio->setVisible(!oculta);
}

// Fills both dates even when usar is false, so they are ready if the user ticks the box later. An
// invalid date leaves its box blank.
void PainelFiltrosBaixas::definePeriodo(bool usar, const QDate& inicio, const QDate& fim)
{
    udata->setChecked(usar);
    MaskEdit1->setText(inicio.toString(sf("dd/MM/yyyy")));
    MaskEdit2->setText(fim.toString(sf("dd/MM/yyyy")));
    // setChecked emits toggled only on a change, so the enabled state is brought in line here for
    // the other case.
    usarDatasMudou();
}

void PainelFiltrosBaixas::usarDatasMudou()
{
    MaskEdit1->setEnabled(udata->isChecked());
    MaskEdit2->setEnabled(udata->isChecked());
}

// Gives the caption for display, where filtro gives the code; empty when no unit is selected.
QString PainelFiltrosBaixas::rotuloUnidade() const { return DblUnidade->currentIndex() < 0 ? QString() : DblUnidade->currentText(); }

// Reads every control into one value. Positions are clamped before each cast, so a combo with no
// selection (-1) becomes 0, the first option, and no value outside the captions reaches an enum.
FiltroBaixas PainelFiltrosBaixas::filtro()
{
    const QString limpo = LimpaAspas(proc->text());
    // Written back only when something was removed, as setText would otherwise move the cursor for
    // nothing.
    if (limpo != proc->text()) proc->setText(limpo);
    FiltroBaixas f;
    f.cliente = Edit3->text().trimmed();
    f.excluiFornecedor = Edit6->text().trimmed();
    f.tipo = TipoPesquisaBaixa(qBound(0, CrBox->currentIndex(), 2));
    f.tipoDoc = ProcDoc->text().trimmed();
    f.tipoLan = Edit9->text().trimmed();
    f.numDoc = limpo.trimmed();
    f.banco = EditRep->text().trimmed();
    f.numDocOr = Edit4->text().trimmed();
    f.tipoDocOr = Edit5->text().trimmed();
    f.notaFiscal = Editraz->text().trimmed();
    // isHidden tells that the box itself was hidden, whereas isVisible would also be false when
    // only a parent is hidden, as on a tab not in front. Text left in hidden boxes is not used as
    // a filter.
    if (!Edit1->isHidden()) {
        f.representante = Edit1->text().trimmed();
        f.excluiRepresentante = Edit2->text().trimmed();
    }
    // Taken as typed, without trimming, so leading and trailing spaces are part of the text
    // searched for.
    f.observacao = edtObservacao->text();
    f.setor = Edt_Setor_Pesquisa->text().trimmed();
    f.valor = EditValor->text().trimmed();
    f.unidade = codigoComboBaixas(DblUnidade);
    f.semUnidade = chkUnidade->isChecked();
    // A hidden combo counts as Todas, whatever was selected before it was hidden.
    f.rateadas = RateioBox->isHidden() ? TriploBaixa::Todas : TriploBaixa(qBound(0, RateioBox->currentIndex(), 2));
    f.usarDatas = udata->isChecked();
    f.dataUsada = DataPesquisaBaixa(qBound(0, m_dataUsada->checkedId(), 2));
    // The dates are read even with the check box clear; usarDatas tells whether they count.
    f.inicio = dataFiltroBaixas(MaskEdit1);
    f.fim = dataFiltroBaixas(MaskEdit2);
    f.conciliacao = ConciliacaoBaixa(qBound(0, m_conciliacao->checkedId(), 2));
    f.comGed = TriploBaixa(qBound(0, m_ged->checkedId(), 2));
    f.pasta = edtPastaPesq->text().trimmed();
    f.grupoEconomico = codigoComboBaixas(dblGrupoEconomico);
    // The code is converted to a number, so no selection gives 0, as does a code that is not
    // numeric.
    f.grupoFinanceiro = codigoComboBaixas(dblGrupoFinanceiro).toInt();
    f.ordem = OrdemBaixa(qBound(0, indiceB->currentIndex(), 5));
    return f;
}

} // namespace lavrix::payables
