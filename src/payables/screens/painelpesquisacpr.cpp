/*
 * Builds the search page for payables and receivables and translates between its widgets and a
 * CriteriosPesquisaCPR. The constructor fills a grid of fields and a side column with dates,
 * statuses and the search button; montaBotoes then adds small buttons beside fields already in the
 * grid. preencheListas loads the combos that depend on the database, the "define" methods preset
 * choices, and criterios() reads everything back, including multiple selections kept in members.
 * Item order matters throughout, because combo indexes and list rows are converted directly to
 * enum values and status numbers.
 */
#include "payables/screens/painelpesquisacpr.h"

#include "payables/rules/exibicaocpr.h"
#include "payables/rules/gradecpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The status list's items, in the order of the status numbers.
const char* const kItensStatusCPR[] = {"Aguard. Departamento", "Aguard. Diretoria", "Liberado p/ Baixa",
                                       "Baixado Parcialmente", "Baixado",           "Cancelado",
                                       "Não Aprovado",         "Aguard. Câmbio"};

// Text that does not parse as day, month and four-digit year, an empty field included, gives an
// invalid QDate; criterios() passes it on without a message.
QDate dataPesquisaCPR(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy")); }

std::optional<Currency> valorPesquisaCPR(const QLineEdit* e) { return ValorPesquisaCPR(e->text()); }

// A picker's answer into its edit; an empty answer (a cancelled picker)
// leaves the edit as it was.
void recebeEscolhaCPR(QLineEdit* e, const QString& escolhido)
{
    if (!escolhido.trimmed().isEmpty()) e->setText(escolhido.trimmed());
}

// Relies on the item order all, yes, no. Any other index, -1 included, counts as no restriction.
TriploCPR triploCPR(const QComboBox* c)
{
    if (c->currentIndex() == 1) return TriploCPR::Sim;
    if (c->currentIndex() == 2) return TriploCPR::Nao;
    return TriploCPR::Todos;
}

// Returns 0 when nothing is chosen; a code that is not a number also converts to 0.
int codigoEscolhaCPR(const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); }

// Used for the codes that stay text, the unit and the client group; no choice gives an empty
// string.
QString textoEscolhaCPR(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

// Refills a combo and leaves it without a choice, so an earlier selection is lost. An option
// without a description shows its code: code 7 with empty text appears as "7".
void preencheEscolhaCPR(QComboBox* c, const OpcoesCPR& opcoes)
{
    c->clear();
    for (const auto& [codigo, descricao] : opcoes) c->addItem(descricao.isEmpty() ? codigo : descricao, codigo);
    // Adding the first item to an empty combo selects it, so without this reset the first option
    // would act as a filter nobody chose.
    c->setCurrentIndex(-1);
}

} // namespace

PainelPesquisaCPR::PainelPesquisaCPR(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsPesquisa"));
    auto* externo = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    externo->addLayout(g, 1);

    CrBox = new QComboBox(this);
    CrBox->setObjectName(s("CrBox"));
    CrBox->addItems({s("Todos"), s("Receber"), s("Pagar")});
    g->addWidget(new QLabel(s("Tipo"), this), 0, 0);
    g->addWidget(CrBox, 0, 1);

    auto* cliente = new QHBoxLayout;
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(s("Edit3"));
    cliente->addWidget(Edit3, 1);
    rbClienteInicia = new QRadioButton(s("Inicia com"), this);
    rbClienteInicia->setObjectName(s("rbClienteInicia"));
    // The two client radios have the panel as parent and so exclude each other. The date radios
    // further down have RadioGroup1 as parent, which keeps the two groups independent.
    rbClienteInicia->setChecked(true);
    rbClienteIgual = new QRadioButton(s("Igual"), this);
    rbClienteIgual->setObjectName(s("rbClienteIgual"));
    cliente->addWidget(rbClienteInicia);
    cliente->addWidget(rbClienteIgual);
    g->addWidget(new QLabel(s("Cliente/Fornecedor"), this), 0, 2);
    g->addLayout(cliente, 0, 3, 1, 3);

    // The grid works in pairs of columns: captions in 0, 2 and 4, fields in 1, 3 and 5. campo and
    // escolha take the caption's column and put the field in the next one.
    DblGrupoCliente = escolha(g, "DblGrupoCliente", s("Grupo Econômico \\ Cliente"), 1, 0);
    Edit12 = campo(g, "Edit12", s("Excluir fornecedor"), 1, 2);
    cbCprComNF = escolha(g, "cbCprComNF", s("CPR com NF"), 1, 4);
    cbCprComNF->addItems({s("Todas"), s("Sim"), s("Não")});
    cbCprComNF->setCurrentIndex(0);

    Edt_Setor_Pesquisa = campo(g, "Edt_Setor_Pesquisa", s("Setor de Custo"), 2, 0);
    EdtContrato = campo(g, "EdtContrato", s("Número do contrato"), 2, 2);
    // Two edits share one cell: criterios() reads ProcDoc as the document's type and proc as its
    // number.
    auto* documento = new QHBoxLayout;
    ProcDoc = new QLineEdit(this);
    ProcDoc->setObjectName(s("ProcDoc"));
    ProcDoc->setMaximumWidth(60);
    proc = new QLineEdit(this);
    proc->setObjectName(s("proc"));
    documento->addWidget(ProcDoc);
    documento->addWidget(proc, 1);
    g->addWidget(new QLabel(s("Documento"), this), 2, 4);
    g->addLayout(documento, 2, 5);

    EditRep = campo(g, "EditRep", s("Representante"), 3, 0);
    Edit8 = campo(g, "Edit8", s("Excluir Rep."), 3, 2);
    Edit9 = campo(g, "Edit9", s("Tipo de Lançamento"), 3, 4);

    edtObsPesquisa = campo(g, "edtObsPesquisa", s("Observação que contenha:"), 4, 0);
    edtPesqProc = campo(g, "edtPesqProc", s("Processo"), 4, 2);
    // The same pairing for the source document: Edit5 holds the type and Edit4 the number.
    auto* origem = new QHBoxLayout;
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(s("Edit5"));
    Edit5->setMaximumWidth(60);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(s("Edit4"));
    origem->addWidget(Edit5);
    origem->addWidget(Edit4, 1);
    g->addWidget(new QLabel(s("Doc. Origem"), this), 4, 4);
    g->addLayout(origem, 4, 5);

    Editraz = campo(g, "Editraz", s("Nota Fiscal"), 5, 0);
    Edit11 = campo(g, "Edit11", s("Conta Cliente"), 5, 2);
    edtBanco = campo(g, "edtBanco", s("Banco Cliente"), 5, 4);

    edtNossoNumero = campo(g, "edtNossoNumero", s("Nosso Número (Boleto)"), 6, 0);
    edtNfse = campo(g, "edtNfse", s("NFS-e"), 6, 2);
    edtPastaPesq = campo(g, "edtPastaPesq", s("Pasta"), 6, 4);
    // The folder's caption, which some installations name "Caso".
    g->itemAtPosition(6, 4)->widget()->setObjectName(s("Label74"));

    // Rewritten when left (Edit6Exit, Edit10Exit), so no money decoration.
    Edit6 = campo(g, "Edit6", s("Valor"), 7, 0);
    Edit10 = campo(g, "Edit10", s("Valor Total"), 7, 2);
    auto* unidade = new QHBoxLayout;
    DblUnidade = new QComboBox(this);
    DblUnidade->setObjectName(s("DblUnidade"));
    splUnidade = new QToolButton(this);
    splUnidade->setObjectName(s("splUnidade"));
    splUnidade->setText(s("X"));
    splUnidade->setToolTip(s("Limpar a unidade"));
    unidade->addWidget(DblUnidade, 1);
    unidade->addWidget(splUnidade);
    g->addWidget(new QLabel(s("Unidade"), this), 7, 4);
    g->addLayout(unidade, 7, 5);
    connect(splUnidade, &QToolButton::clicked, DblUnidade, [this] { DblUnidade->setCurrentIndex(-1); });

    cbRateadas = escolha(g, "cbRateadas", s("Rateadas"), 8, 0);
    cbRateadas->addItems({s("Todas"), s("Sim"), s("Não")});
    cbRateadas->setCurrentIndex(0);
    cbSubStatus = escolha(g, "cbSubStatus", s("Substatus CPR"), 8, 2);
    // escolha returns only the combo, so its caption is fetched from the cell it was placed in;
    // the position has to match the call above.
    lblSubStatus = qobject_cast<QLabel*>(g->itemAtPosition(8, 2)->widget());
    lblSubStatus->setObjectName(s("lblSubStatus"));
    Le_Id_CPR = campo(g, "Le_Id_CPR", s("Id CPR"), 8, 4);

    cbGrupoFinanceiro = escolha(g, "cbGrupoFinanceiro", s("Grupo Financeiro"), 9, 0);
    cbEmpreendimento = escolha(g, "cbEmpreendimento", s("Empreendimento"), 9, 2);
    lblEmpreendimento = qobject_cast<QLabel*>(g->itemAtPosition(9, 2)->widget());
    lblEmpreendimento->setObjectName(s("lblEmpreendimento"));
    // The integer tag only marks the edit through a property; criterios() does the conversion
    // itself.
    edt_Boleto = campo(g, "edt_Boleto", s("Cód. Boleto"), 9, 4, ui_common::TagInteiro);

    cbCprComGed = escolha(g, "cbCprComGed", s("CPR com GED"), 10, 0);
    cbCprComGed->addItems({s("Todos"), s("Sim"), s("Não")});
    cbCprComGed->setCurrentIndex(0);
    indiceB = escolha(g, "indiceB", s("Listar por:"), 10, 2);
    // The index is the OrdemPesquisaCPR value minus one: "Vencimento" at index 4 stands for value
    // 5. defineOrdem and criterios() both depend on this, so a new item has to follow the enum.
    indiceB->addItems({s("Número Docum."), s("Cliente"), s("Doc. Origem"), s("Número NF"), s("Vencimento"),
                       s("Programação"), s("Competência"), s("Digitação")});
    // Filling the combo selected its first item; -1 restores the state that criterios() reports as
    // Nenhuma.
    indiceB->setCurrentIndex(-1);
    cbConverteValores = new QCheckBox(s("Exibir valores convertidos para Real"), this);
    cbConverteValores->setObjectName(s("cbConverteValores"));
    g->addWidget(cbConverteValores, 10, 4, 1, 2);

    // The dates, the statuses and the search button on the right.
    auto* lado = new QVBoxLayout;
    externo->addLayout(lado);
    udata = new QCheckBox(s("Usar Datas"), this);
    udata->setObjectName(s("udata"));
    udata->setChecked(true);
    lado->addWidget(udata);
    RadioGroup1 = new QGroupBox(s("  Data a usar  "), this);
    RadioGroup1->setObjectName(s("RadioGroup1"));
    auto* radios = new QGridLayout(RadioGroup1);
    // The positions are the values of DataPesquisaCPR: criterios() casts the index to the enum and
    // defineDatas uses the enum as an index.
    const QStringList datas{s("Competência"), s("Vencimento"), s("Programação"), s("Baixa"), s("Digitação")};
    for (int i = 0; i < datas.size(); ++i) {
        auto* r = new QRadioButton(datas[i], RadioGroup1);
        r->setObjectName(s("rbData%1").arg(i));
        // Two radios per row: index 3, "Baixa", goes to row 1, column 1, and index 4, "Digitação",
        // starts row 2.
        radios->addWidget(r, i / 2, i % 2);
        m_datas << r;
    }
    // "Vencimento" is the initial choice, so one date radio is checked from the start and
    // criterios() finds one even if the user never touches the group.
    m_datas[1]->setChecked(true);
    lado->addWidget(RadioGroup1);
    auto* periodo = new QGridLayout;
    Msk_DataInicio = new QLineEdit(this);
    Msk_DataInicio->setObjectName(s("Msk_DataInicio"));
    Msk_DataFim = new QLineEdit(this);
    Msk_DataFim->setObjectName(s("Msk_DataFim"));
    // These two edits are not made by campo, so their tag is set here directly.
    for (QLineEdit* e : {Msk_DataInicio, Msk_DataFim}) {
        e->setProperty("tag", int(ui_common::TagData));
        e->setMaximumWidth(100);
    }
    periodo->addWidget(new QLabel(s("Início"), this), 0, 0);
    periodo->addWidget(Msk_DataInicio, 0, 1);
    periodo->addWidget(new QLabel(s("Fim"), this), 1, 0);
    periodo->addWidget(Msk_DataFim, 1, 1);
    lado->addLayout(periodo);
    Chq_List_Status = new QListWidget(this);
    Chq_List_Status->setObjectName(s("Chq_List_Status"));
    // The row number is the status number: marcaStatus addresses rows by it and criterios()
    // reports it. "Baixado", the fifth item, is status 4, so sorting the list or inserting a row
    // in the middle would change the meaning of the checks.
    for (const char* item : kItensStatusCPR) {
        auto* i = new QListWidgetItem(QString::fromUtf8(item), Chq_List_Status);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state; the flag alone is not enough.
        i->setCheckState(Qt::Unchecked);
    }
    Chq_List_Status->setMaximumHeight(150);
    lado->addWidget(Chq_List_Status);
    Chq_Pesquisa_Rapida = new QCheckBox(s("Grid simplificado"), this);
    Chq_Pesquisa_Rapida->setObjectName(s("Chq_Pesquisa_Rapida"));
    SB_Ajuda_Pesquisa = new QToolButton(this);
    SB_Ajuda_Pesquisa->setObjectName(s("SB_Ajuda_Pesquisa"));
    SB_Ajuda_Pesquisa->setText(s("?"));
    auto* rapida = new QHBoxLayout;
    rapida->addWidget(Chq_Pesquisa_Rapida);
    rapida->addWidget(SB_Ajuda_Pesquisa);
    rapida->addStretch(1);
    lado->addLayout(rapida);
    procb = new QPushButton(s("&Procurar"), this);
    procb->setObjectName(s("procb"));
    procb->setAutoDefault(false);
    lado->addWidget(procb);
    lado->addStretch(1);

    // Connected after udata was checked, which does no harm because the date widgets start
    // enabled. Switching the dates off only disables these widgets: their contents stay, and
    // criterios() still returns them, with usarDatas false.
    connect(udata, &QCheckBox::toggled, this, [this](bool on) {
        RadioGroup1->setEnabled(on);
        Msk_DataInicio->setEnabled(on);
        Msk_DataFim->setEnabled(on);
    });
    // Has to come after the fields are in place, because the buttons find their neighbours by grid
    // position; it also connects SB_Ajuda_Pesquisa, Edit6 and Edit10, which must exist by then.
    montaBotoes(g);
}

// Puts a tool button to the right of whatever occupies a grid cell. A cell that already holds a
// horizontal layout just gets the button appended; a single widget is first moved into a new
// layout that takes over the cell. In cell 3, 5 the first call wraps Edit9 with "..." and the
// second call appends "+" to the same layout.
QToolButton* PainelPesquisaCPR::botaoAoLado(QGridLayout* g, int linha, int coluna, const char* nome, const QString& texto,
                                            const QString& dica)
{
    auto* b = new QToolButton(this);
    b->setObjectName(s(nome));
    b->setText(texto);
    b->setToolTip(dica);
    QLayoutItem* item = g->itemAtPosition(linha, coluna);
    // itemAtPosition gives null for an empty cell, hence the checks on item; such a cell ends up
    // with the button alone.
    if (auto* junto = item ? qobject_cast<QHBoxLayout*>(item->layout()) : nullptr) {
        junto->addWidget(b);
        return b;
    }
    auto* junto = new QHBoxLayout;
    junto->setSpacing(2);
    // The widget is taken from item before removeWidget, which deletes the layout item; item must
    // not be used after that. Removing it from the grid first leaves a single layout in charge of
    // its geometry.
    if (QWidget* w = item ? item->widget() : nullptr) {
        g->removeWidget(w);
        junto->addWidget(w, 1);
    }
    junto->addWidget(b);
    g->addLayout(junto, linha, coluna);
    return b;
}

// Creates the buttons beside the fields and connects them. The positions are those of the fields,
// so moving a field in the constructor means changing its position here too. Where two buttons
// share a cell, the order of the calls is their order on screen: SpeedButton20 stands left of
// SpeedButton21.
void PainelPesquisaCPR::montaBotoes(QGridLayout* g)
{
    SpeedButton16 = botaoAoLado(g, 1, 3, "SpeedButton16", s("..."), s("Procurar fornecedor"));
    Spb_Setor_Pesquisa = botaoAoLado(g, 2, 1, "Spb_Setor_Pesquisa", s("..."), s("Procurar setor de custo"));
    SpeedButton11 = botaoAoLado(g, 3, 5, "SpeedButton11", s("..."), s("Procurar tipo de lançamento"));
    SpeedButton19 = botaoAoLado(g, 3, 5, "SpeedButton19", s("+"), s("Selecionar vários tipos de lançamento"));
    SpeedButton9 = botaoAoLado(g, 5, 3, "SpeedButton9", s("..."), s("Procurar conta do cliente"));
    SpeedButton12 = botaoAoLado(g, 5, 5, "SpeedButton12", s("..."), s("Procurar banco"));
    SpeedButton20 = botaoAoLado(g, 0, 3, "SpeedButton20", s("Clientes"), s("Selecionar vários clientes"));
    SpeedButton21 = botaoAoLado(g, 0, 3, "SpeedButton21", s("Fornecedores"), s("Selecionar vários fornecedores"));
    SB_LimpaGrupoCliente = botaoAoLado(g, 1, 1, "SB_LimpaGrupoCliente", s("X"), s("Limpar o grupo econômico"));
    SpeedButton18 = botaoAoLado(g, 9, 1, "SpeedButton18", s("X"), s("Limpar o grupo financeiro"));
    SpeedButton22 = botaoAoLado(g, 9, 3, "SpeedButton22", s("X"), s("Limpar o empreendimento"));
    Btncontrato = botaoAoLado(g, 2, 3, "Btncontrato", s("..."), s("Procurar contrato"));
    btnPastaPesq = botaoAoLado(g, 6, 5, "btnPastaPesq", s("..."), s("Procurar pasta do cliente"));
    SB_LimparSubStatus = botaoAoLado(g, 8, 3, "SB_LimparSubStatus", s("X"), s("Limpar o substatus"));

    ui::conecta(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    ui::conecta(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    ui::conecta(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    ui::conecta(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    ui::conecta(Spb_Setor_Pesquisa, &QToolButton::clicked, this, [this] { Spb_Setor_PesquisaClick(); });
    ui::conecta(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    ui::conecta(SpeedButton20, &QToolButton::clicked, this, [this] { SpeedButton20Click(); });
    ui::conecta(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    ui::conecta(SB_Ajuda_Pesquisa, &QToolButton::clicked, this, [this] { SB_Ajuda_PesquisaClick(); });
    // Clears by index -1 because the combos filled by preencheListas have no blank item;
    // criterios() then reads an empty code, or 0 for the numeric ones.
    ui::conecta(SB_LimpaGrupoCliente, &QToolButton::clicked, this, [this] { DblGrupoCliente->setCurrentIndex(-1); });
    ui::conecta(SpeedButton18, &QToolButton::clicked, this, [this] { cbGrupoFinanceiro->setCurrentIndex(-1); });
    ui::conecta(SpeedButton22, &QToolButton::clicked, this, [this] { cbEmpreendimento->setCurrentIndex(-1); });
    ui::conecta(Btncontrato, &QToolButton::clicked, this, [this] {
        EdtContrato->setText(ui_common::escolheCodigo(s("IniciaContrato"), EdtContrato->text(), Edit3->text().trimmed()));
    });
    ui::conecta(btnPastaPesq, &QToolButton::clicked, this, [this] {
        edtPastaPesq->setText(ui_common::escolheCodigo(s("IniciaPasta"), edtPastaPesq->text(), Edit3->text().trimmed()));
    });
    ui::conecta(SB_LimparSubStatus, &QToolButton::clicked, this, [this] { cbSubStatus->setCurrentIndex(-1); });
    // editingFinished comes on Enter as well as on leaving the field. setText does not emit it, so
    // the handler can rewrite the text without calling itself again.
    ui::conecta(Edit6, &QLineEdit::editingFinished, this, [this] { Edit6Exit(); });
    ui::conecta(Edit10, &QLineEdit::editingFinished, this, [this] { Edit10Exit(); });
}

// Sends the account typed so far and the client from Edit3 along with the request. Without a
// result the edit stays as it was, and recebeEscolhaCPR ignores a blank one too.
void PainelPesquisaCPR::SpeedButton9Click()
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s("IniciaCon");
    pedido.atual = Edit11->text().trimmed();
    pedido.argumento = Edit3->text().trimmed();
    pedido.comparacao = s("=");
    if (const std::optional<QString> r = ui_common::escolheCodigos(pedido)) recebeEscolhaCPR(Edit11, *r);
}

void PainelPesquisaCPR::SpeedButton11Click()
{
    recebeEscolhaCPR(Edit9, ui_common::escolheCodigo(s("IniciaLanCPR"), Edit9->text().trimmed()));
    // The focus returns to the edit whether or not something was picked.
    Edit9->setFocus();
}

void PainelPesquisaCPR::SpeedButton12Click()
{
    recebeEscolhaCPR(edtBanco, ui_common::escolheCodigo(s("IniciaBan"), edtBanco->text().trimmed()));
}

void PainelPesquisaCPR::SpeedButton16Click()
{
    recebeEscolhaCPR(Edit12, ui_common::escolheCodigo(s("Iniciafor"), Edit12->text().trimmed()));
}

void PainelPesquisaCPR::Spb_Setor_PesquisaClick()
{
    recebeEscolhaCPR(Edt_Setor_Pesquisa, ui_common::escolheCodigo(s("IniciaSet"), Edt_Setor_Pesquisa->text().trimmed()));
}

// Lets the user edit one of the multiple selections. The dialog works on a copy, so cancelling
// leaves lista unchanged. An accepted answer is trimmed and stripped of blanks and repeats in its
// original order: " 7", "", "7", "12" becomes "7", "12". Accepting with nothing selected empties
// lista.
void PainelPesquisaCPR::multiSelecao(const char* tabela, const char* nome, bool codigoNaLinha, QStringList& lista,
                                     const QString& titulo)
{
    QStringList escolhidos = lista;
    if (!ui_common::abreMultiSelecao(this, s(tabela), s("codigo"), s(nome), {}, escolhidos, {titulo, codigoNaLinha}))
        return;
    QStringList codigos;
    for (const QString& c : escolhidos)
        if (!c.trimmed().isEmpty() && !codigos.contains(c.trimmed())) codigos << c.trimmed();
    // The limit is applied after the repeats are gone, so they use up no places; codes beyond it
    // are dropped, and a shorter list passes whole.
    lista = codigos.mid(0, MaximoMultiSelecaoCPR);
}

// The selection lives only in tiposLan, with no widget showing it. The dialog opens with the codes
// chosen last time, and criterios() hands them to the search.
void PainelPesquisaCPR::SpeedButton19Click()
{
    multiSelecao("rirod_tipolan", "descricao", true, tiposLan, s("Tipos de Lançamento"));
}

// Clients and suppliers are kept in two separate lists, so choosing one kind leaves the other
// selection intact.
void PainelPesquisaCPR::SpeedButton20Click()
{
    multiSelecao("vw_rirod_clientes", "nome", false, clientesSelecao1, s("Clientes"));
}

void PainelPesquisaCPR::SpeedButton21Click()
{
    multiSelecao("vw_rirod_fornec", "nome", false, clientesSelecao2, s("Fornecedores"));
}

void PainelPesquisaCPR::SB_Ajuda_PesquisaClick() { ui::information(AjudaGridSimplificado()); }

// The rewritten text is also what criterios() later parses through ValorPesquisaCPR, so both
// functions have to agree on the format.
void PainelPesquisaCPR::Edit6Exit() { Edit6->setText(ReescreveValorPesquisaCPR(Edit6->text())); }

void PainelPesquisaCPR::Edit10Exit() { Edit10->setText(ReescreveValorPesquisaCPR(Edit10->text())); }

// Adds a caption and its edit in neighbouring columns and returns the edit. The panel owns both
// widgets, so they survive a later move to another layout. A tag of 0 sets no property.
QLineEdit* PainelPesquisaCPR::campo(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna, int tag)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(s(nome));
    if (tag) e->setProperty("tag", tag);
    g->addWidget(new QLabel(rotulo, this), linha, coluna);
    g->addWidget(e, linha, coluna + 1);
    return e;
}

// The combo counterpart of campo. The combo comes back empty: the caller adds fixed items, or
// preencheListas loads them later.
QComboBox* PainelPesquisaCPR::escolha(QGridLayout* g, const char* nome, const QString& rotulo, int linha, int coluna)
{
    auto* c = new QComboBox(this);
    c->setObjectName(s(nome));
    g->addWidget(new QLabel(rotulo, this), linha, coluna);
    g->addWidget(c, linha, coluna + 1);
    return c;
}

// Each refill clears the current choice, so defineUnidade has to be called afterwards; a unit
// preset earlier would be lost.
void PainelPesquisaCPR::preencheListas(db::Database& db)
{
    preencheEscolhaCPR(DblGrupoCliente, GruposClienteCPR(db));
    preencheEscolhaCPR(DblUnidade, UnidadesCPR(db));
    preencheEscolhaCPR(cbSubStatus, SubStatusCPR(db));
    preencheEscolhaCPR(cbGrupoFinanceiro, GruposFinanceirosCPR(db));
    preencheEscolhaCPR(cbEmpreendimento, EmpreendimentosCPR(db));
}

// Uses the enum's number as the combo index, so the items of CrBox have to keep the order of
// TipoPesquisaCPR; tipo() maps them back.
void PainelPesquisaCPR::defineTipo(TipoPesquisaCPR tipo) { CrBox->setCurrentIndex(int(tipo)); }

TipoPesquisaCPR PainelPesquisaCPR::tipo() const
{
    if (CrBox->currentIndex() == 1) return TipoPesquisaCPR::Receber;
    if (CrBox->currentIndex() == 2) return TipoPesquisaCPR::Pagar;
    return TipoPesquisaCPR::Todos;
}

// item() returns null for a row outside the list, so a status number other than 0 to 7 is ignored.
void PainelPesquisaCPR::marcaStatus(int status, bool marcado)
{
    if (QListWidgetItem* i = Chq_List_Status->item(status)) i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Presets the whole date filter. Setting udata also runs its toggled handler when the state
// changes, which enables or disables the date widgets. An invalid date empties its edit, and a
// valid one is written in the same format that dataPesquisaCPR reads back.
void PainelPesquisaCPR::defineDatas(bool usar, DataPesquisaCPR qual, const QDate& inicio, const QDate& fim)
{
    udata->setChecked(usar);
    // Checking one radio unchecks its siblings. qual is used as an index without a range check.
    m_datas[int(qual)]->setChecked(true);
    Msk_DataInicio->setText(inicio.isValid() ? inicio.toString(s("dd/MM/yyyy")) : QString());
    Msk_DataFim->setText(fim.isValid() ? fim.toString(s("dd/MM/yyyy")) : QString());
}

// Reverses the + 1 in criterios(): value 1 selects the first item, and value 0 gives index -1, no
// choice.
void PainelPesquisaCPR::defineOrdem(OrdemPesquisaCPR ordem) { indiceB->setCurrentIndex(int(ordem) - 1); }

// Presets the unit and, with alteravel false, locks it. An empty unit clears the choice.
void PainelPesquisaCPR::defineUnidade(const QString& unidade, bool alteravel)
{
    DblUnidade->setCurrentIndex(unidade.isEmpty() ? -1 : DblUnidade->findData(unidade));
    // A unit missing from the loaded list is added with its code as caption; otherwise the index
    // would stay at -1 and the search would run without the unit filter.
    if (DblUnidade->currentIndex() < 0 && !unidade.isEmpty()) {
        DblUnidade->addItem(unidade, unidade);
        DblUnidade->setCurrentIndex(DblUnidade->count() - 1);
    }
    DblUnidade->setEnabled(alteravel);
    // The "X" button has to follow the combo, or a click on it could still clear a locked unit.
    splUnidade->setEnabled(alteravel);
}

// Takes a snapshot of the widgets and the selection lists, changing nothing and reporting no
// errors. The edits' text is trimmed, except for Le_Id_CPR, which is passed exactly as typed.
CriteriosPesquisaCPR PainelPesquisaCPR::criterios() const
{
    CriteriosPesquisaCPR c;
    c.usarDatas = udata->isChecked();
    for (int i = 0; i < m_datas.size(); ++i)
        if (m_datas[i]->isChecked()) c.dataUsada = DataPesquisaCPR(i);
    c.inicio = dataPesquisaCPR(Msk_DataInicio);
    c.fim = dataPesquisaCPR(Msk_DataFim);
    c.cliente = Edit3->text().trimmed();
    c.clienteIgual = rbClienteIgual->isChecked();
    c.grupoCliente = textoEscolhaCPR(DblGrupoCliente);
    c.clientesSelecao1 = clientesSelecao1;
    c.clientesSelecao2 = clientesSelecao2;
    c.excluiFornecedor = Edit12->text().trimmed();
    c.comNF = triploCPR(cbCprComNF);
    c.setor = Edt_Setor_Pesquisa->text().trimmed();
    c.contrato = EdtContrato->text().trimmed();
    c.tipoDoc = ProcDoc->text().trimmed();
    c.numDoc = proc->text().trimmed();
    c.representante = EditRep->text().trimmed();
    c.excluiRepresentante = Edit8->text().trimmed();
    c.tipoLan = Edit9->text().trimmed();
    // No widget on the panel fills gruposTipoLan; whatever the member holds is passed on.
    c.gruposTipoLan = gruposTipoLan;
    c.tiposLan = tiposLan;
    c.observacao = edtObsPesquisa->text().trimmed();
    c.processo = edtPesqProc->text().trimmed();
    c.numDocOr = Edit4->text().trimmed();
    c.tipoDocOr = Edit5->text().trimmed();
    c.notaFiscal = Editraz->text().trimmed();
    c.contaCliente = Edit11->text().trimmed();
    c.bancoCliente = edtBanco->text().trimmed();
    c.nossoNumero = edtNossoNumero->text().trimmed();
    c.nfse = edtNfse->text().trimmed();
    c.pasta = edtPastaPesq->text().trimmed();
    c.valor = valorPesquisaCPR(Edit6);
    c.valorTotal = valorPesquisaCPR(Edit10);
    c.unidade = textoEscolhaCPR(DblUnidade);
    c.rateadas = triploCPR(cbRateadas);
    // These three codes are numbers, so 0 stands for nothing chosen.
    c.subStatus = codigoEscolhaCPR(cbSubStatus);
    c.grupoFinanceiro = codigoEscolhaCPR(cbGrupoFinanceiro);
    c.empreendimento = codigoEscolhaCPR(cbEmpreendimento);
    // Collects the row numbers in ascending order; with no row checked the list stays empty.
    for (int i = 0; i < Chq_List_Status->count(); ++i)
        if (Chq_List_Status->item(i)->checkState() == Qt::Checked) c.status << i;
    c.idCpr = Le_Id_CPR->text();
    c.tipo = tipo();
    c.comGed = triploCPR(cbCprComGed);
    // Empty text, text that is not a whole number or one too large for an int gives 0.
    c.codigoBoleto = edt_Boleto->text().trimmed().toInt();
    c.ordem = indiceB->currentIndex() < 0 ? OrdemPesquisaCPR::Nenhuma : OrdemPesquisaCPR(indiceB->currentIndex() + 1);
    return c;
}

} // namespace lavrix::payables
