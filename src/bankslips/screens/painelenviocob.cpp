/*
 * Builds the three pages of the collection dispatch screen: the bank and sending parameters, the
 * search for accounts, and the list of titles to send. Each constructor creates its controls
 * through the small helpers at the top, keeps them in members and lays them out. No signal is
 * connected and no record is read here; the only behaviour is habilita, which switches the first
 * page between choosing a bank and editing the parameters.
 */
#include "bankslips/screens/painelenviocob.h"

#include "bankslips/rules/arquivos/remessacobranca237341.h"
#include "bankslips/rules/arquivos/remessacobranca400.h"
#include "bankslips/rules/enviocobranca.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace painelenviocob {

// Captions hold accented letters, so they are decoded as UTF-8; the object names are plain ASCII
// and go through fromLatin1 instead.
QString pe8(const char* t) { return QString::fromUtf8(t); }

// Returns the same pointer with its own type, so a widget can be created, named and assigned to a
// member in one expression.
template <class W>
W* nomeiaEnvioCob(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// With leitura the field refuses typing but stays enabled, so its text can still be selected and
// copied.
QLineEdit* campoEnvioCob(QWidget* pai, const char* nome, bool leitura = false)
{
    auto* e = nomeiaEnvioCob(new QLineEdit(pai), nome);
    e->setReadOnly(leitura);
    return e;
}

// atual is a zero-based position in itens, so reordering a list also changes which entry starts
// selected. A position outside the list leaves nothing selected.
QComboBox* listaEnvioCob(QWidget* pai, const char* nome, const QStringList& itens, int atual = 0)
{
    auto* c = nomeiaEnvioCob(new QComboBox(pai), nome);
    c->addItems(itens);
    c->setCurrentIndex(atual);
    return c;
}

// A caption and its control in the next cell of a grid of n columns.
void poeEnvioCob(QGridLayout* g, int& i, int colunas, const QString& rotulo, QWidget* w)
{
    // Each entry takes two grid columns, caption then control. With colunas = 4 and i = 5 the
    // caption goes to row 1, column 2 and the control to column 3. i is the caller's own counter
    // and moves on by one, so successive calls fill the grid from left to right.
    const int linha = i / colunas, coluna = (i % colunas) * 2;
    g->addWidget(new QLabel(rotulo), linha, coluna);
    // Adding to the layout also reparents the control to the group box that owns the grid,
    // whatever parent it was created with.
    g->addWidget(w, linha, coluna + 1);
    ++i;
}

QTableWidget* gradeEnvioCob(QWidget* pai, const char* nome, const QStringList& colunas, bool multipla)
{
    auto* t = nomeiaEnvioCob(new QTableWidget(pai), nome);
    // The count has to be set first: the header labels are applied only to columns that already
    // exist.
    t->setColumnCount(int(colunas.size()));
    t->setHorizontalHeaderLabels(colunas);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected in both modes; multipla lets Ctrl and Shift pick several, otherwise
    // one at most.
    t->setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->verticalHeader()->hide();
    return t;
}

QToolButton* botaoEnvioCob(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = nomeiaEnvioCob(new QToolButton(pai), nome);
    b->setText(texto);
    return b;
}

} // namespace painelenviocob

using namespace painelenviocob;

PainelOperacaoEnvioCob::PainelOperacaoEnvioCob(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsOperacao"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(pe8("Seleciona Banco:")));
    cbxBanco = nomeiaEnvioCob(new QComboBox(this), "cbxBanco");
    cbxBanco->setMinimumWidth(320);
    topo->addWidget(cbxBanco, 1);
    btnTravado = nomeiaEnvioCob(new QPushButton(pe8("Travado"), this), "btnTravado");
    btnLivre = nomeiaEnvioCob(new QPushButton(pe8("Livre"), this), "btnLivre");
    topo->addWidget(btnTravado);
    topo->addWidget(btnLivre);
    v->addLayout(topo);

    auto* grpConvenio = new QGroupBox(pe8("Banco"), this);
    auto* g = new QGridLayout(grpConvenio);
    int i = 0;
    // Four entries per row, which makes eight grid columns. The bank's text fields are all created
    // read-only, and habilita does not touch them.
    const int c = 4;
    // The assignment inside the argument stores the member and passes the same pointer on to the
    // grid.
    poeEnvioCob(g, i, c, pe8("Banco(Num)"), edtNumero = campoEnvioCob(this, "edtNumero", true));
    poeEnvioCob(g, i, c, pe8("Agência"), edtAgencia = campoEnvioCob(this, "edtAgencia", true));
    poeEnvioCob(g, i, c, pe8("DV"), edtDVAgencia = campoEnvioCob(this, "edtDVAgencia", true));
    poeEnvioCob(g, i, c, pe8("Conta"), edtConta = campoEnvioCob(this, "edtConta", true));
    poeEnvioCob(g, i, c, pe8("DV"), edtDVConta = campoEnvioCob(this, "edtDVConta", true));
    poeEnvioCob(g, i, c, pe8("Conta Cred."), edtContaCredito = campoEnvioCob(this, "edtContaCredito", true));
    poeEnvioCob(g, i, c, pe8("DV"), edtDVContaCredito = campoEnvioCob(this, "edtDVContaCredito", true));
    poeEnvioCob(g, i, c, pe8("Nome"), edtNome = campoEnvioCob(this, "edtNome", true));
    poeEnvioCob(g, i, c, pe8("Codigo da Emrpesa"), edtCodigoEmpresa = campoEnvioCob(this, "edtCodigoEmpresa", true));
    poeEnvioCob(g, i, c, pe8("Numero Contrato"), edtContrato = campoEnvioCob(this, "edtContrato", true));
    poeEnvioCob(g, i, c, pe8("J.Mora (mes)"), edtMora = campoEnvioCob(this, "edtMora", true));
    poeEnvioCob(g, i, c, pe8("Dias Prot."), edtProtesto = campoEnvioCob(this, "edtProtesto", true));
    poeEnvioCob(g, i, c, pe8("Dias Desc."), edtDesconto = campoEnvioCob(this, "edtDesconto", true));
    poeEnvioCob(g, i, c, pe8("Origem"), edtOrigem = campoEnvioCob(this, "edtOrigem", true));
    poeEnvioCob(g, i, c, pe8("Destino"), edtDestino = campoEnvioCob(this, "edtDestino", true));
    poeEnvioCob(g, i, c, pe8("Prox. Bordero"), edtBordero = campoEnvioCob(this, "edtBordero", true));
    chkAceite = nomeiaEnvioCob(new QCheckBox(pe8("Com Aceite"), this), "chkAceite");
    // Disabled for good as far as this page goes: it shows a state and is not among the controls
    // habilita switches.
    chkAceite->setEnabled(false);
    // i is 16 here, so the row is 16 / 4 + 1 = 5. The fields fill rows 0 to 3; row 4 stays empty
    // and takes no height of its own.
    g->addWidget(chkAceite, i / c + 1, 0, 1, 2);
    v->addWidget(grpConvenio);

    auto* grpEnvio = new QGroupBox(pe8("Envio"), this);
    auto* h = new QGridLayout(grpEnvio);
    // The counter starts again because h is a new grid, now with two entries per row.
    i = 0;
    const int d = 2;
    poeEnvioCob(h, i, d, pe8("Numero da Carteira"), edtCarteira = campoEnvioCob(this, "edtCarteira"));
    poeEnvioCob(h, i, d, pe8("Instrução 1"), edtInstrucao1 = campoEnvioCob(this, "edtInstrucao1"));
    poeEnvioCob(h, i, d, pe8("Instrução 2"), edtInstrucao2 = campoEnvioCob(this, "edtInstrucao2"));
    poeEnvioCob(h, i, d, pe8("Mensagem do Bloquete"), edtMensagem = campoEnvioCob(this, "edtMensagem"));
    // The path and its button share one cell through this holder, whose margins are zero so the
    // field lines up with its neighbours. The holder itself is never disabled; its two children
    // are switched one by one.
    auto* caminho = new QWidget(this);
    auto* hc = new QHBoxLayout(caminho);
    hc->setContentsMargins(0, 0, 0, 0);
    edtPath = campoEnvioCob(caminho, "edtPath");
    btnArquivo = botaoEnvioCob(caminho, "btnArquivo", pe8("..."));
    hc->addWidget(edtPath);
    hc->addWidget(btnArquivo);
    poeEnvioCob(h, i, d, pe8("Path do arquivo"), caminho);
    poeEnvioCob(h, i, d, pe8("Número do Convênio"), edtConvenio = campoEnvioCob(this, "edtConvenio"));
    poeEnvioCob(h, i, d, pe8("Código da Ocorrencia:"), edtOcorrencia = campoEnvioCob(this, "edtOcorrencia"));
    edtOcorrencia->setText(pe8("01"));
    cbxEspecie = listaEnvioCob(this, "cbxEspecie", TextosEspecieTitulo());
    // Placed by hand because poeEnvioCob creates its own caption and does not return it, while
    // this one is kept in lblEspecie. i is 7, so the pair lands in row 3, columns 2 and 3. The
    // increment below must stay, or the next entry would land in the same cells.
    h->addWidget(lblEspecie = nomeiaEnvioCob(new QLabel(pe8("Espécie de Título"), this), "lblEspecie"), i / d, (i % d) * 2);
    h->addWidget(cbxEspecie, i / d, (i % d) * 2 + 1);
    ++i;
    poeEnvioCob(h, i, d, pe8("Cobrança Tipo (so 240)"),
        cbxTipoCob = listaEnvioCob(this, "cbxTipoCob",
                           {pe8("Simples"), pe8("Vinculada"), pe8("Caucionada"), pe8("Descontada"), pe8("Outros")}));
    // Left out of m_campos, so habilita never enables it.
    cbxTipoCob->setEnabled(false);
    // The initial choice is position 2 of a list defined with the sending rules; a change of order
    // there changes the default here.
    poeEnvioCob(h, i, d, pe8("Padrão do Envio"), cbxPadrao = listaEnvioCob(this, "cbxPadrao", TextosPadraoEnvioCobranca(), 2));
    poeEnvioCob(h, i, d, pe8("Percentual de Multa"), edtMulta = campoEnvioCob(this, "edtMulta"));
    // Up to two digits on each side of a fixed comma, so 99,99 is the highest entry. The comma
    // belongs to the text: an untouched field reads as "," and not as empty, which matters to
    // whoever converts it.
    edtMulta->setInputMask(pe8("00,00"));
    poeEnvioCob(h, i, d, pe8("Condição para emissão da papeleta de cobrança"),
        cbxEmissao = listaEnvioCob(this, "cbxEmissao", TextosEmissaoPapeleta()));
    poeEnvioCob(h, i, d, pe8("Numero Sequencial de envio do Arquivo"), edtSequencial = campoEnvioCob(this, "edtSequencial"));
    edtSequencial->setText(pe8("1"));
    poeEnvioCob(h, i, d, pe8("Razão Social"), edtRazao = campoEnvioCob(this, "edtRazao", true));
    poeEnvioCob(h, i, d, pe8("CNPJ"), edtCNPJ = campoEnvioCob(this, "edtCNPJ", true));
    btnBuscaUnidades = nomeiaEnvioCob(new QPushButton(pe8("Busca Unidades"), this), "btnBuscaUnidades");
    // i is 15 and the last entry sits in row 7, so 15 / 2 + 1 = 8 is the first free row.
    h->addWidget(btnBuscaUnidades, i / d + 1, 1);
    v->addWidget(grpEnvio);

    auto* base = new QHBoxLayout;
    base->addStretch();
    btnCancelar = nomeiaEnvioCob(new QPushButton(pe8("Cancelar"), this), "btnCancelar");
    base->addWidget(btnCancelar);
    v->addLayout(base);
    v->addStretch();

    // The controls that can be used only while the bank is locked. This must come after all of
    // them are created, since the pointers are copied into the list now. A new editable parameter
    // has to be added here too, or it stays enabled in both states.
    m_campos = {edtCarteira, edtInstrucao1, edtInstrucao2, edtMensagem, edtPath, btnArquivo, edtConvenio, edtOcorrencia,
                cbxEspecie, cbxPadrao, edtMulta, cbxEmissao, edtSequencial, btnBuscaUnidades};
    // Starts unlocked: the parameters are disabled and only the bank can be chosen and locked.
    habilita(false);
}

// With travado true the bank is fixed and the parameters open for editing; with false it is the
// reverse. Exactly one of btnTravado and btnLivre is enabled after each call, so the two act as
// one switch. Only the enabled state changes: texts and selections are kept, and btnCancelar is
// left alone.
void PainelOperacaoEnvioCob::habilita(bool travado)
{
    for (QWidget* w : m_campos) w->setEnabled(travado);
    cbxBanco->setEnabled(!travado);
    btnTravado->setEnabled(!travado);
    btnLivre->setEnabled(travado);
}

PainelBuscaEnvioCob::PainelBuscaEnvioCob(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsCriterios"));
    auto* v = new QVBoxLayout(this);
    auto* filtros = new QGroupBox(pe8("Filtros"), this);
    auto* g = new QGridLayout(filtros);
    int i = 0;
    const int c = 4;
    // Joins a field and its button into one widget, because poeEnvioCob takes a single control per
    // cell. Both are reparented to the holder, which the grid then moves into the group box.
    auto comBotao = [this](QLineEdit* e, QToolButton* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        h->addWidget(b);
        return w;
    };
    edtCliente = campoEnvioCob(this, "edtCliente");
    btnCliente = botaoEnvioCob(this, "btnCliente", pe8("..."));
    poeEnvioCob(g, i, c, pe8("Cliente"), comBotao(edtCliente, btnCliente));
    edtOperacao = campoEnvioCob(this, "edtOperacao");
    btnBancoOperacao = botaoEnvioCob(this, "btnBancoOperacao", pe8("..."));
    poeEnvioCob(g, i, c, pe8("Operação"), comBotao(edtOperacao, btnBancoOperacao));
    poeEnvioCob(g, i, c, pe8("Documento Tipo"), edtTipoDoc = campoEnvioCob(this, "edtTipoDoc"));
    poeEnvioCob(g, i, c, pe8("Documento Numero"), edtNumDoc = campoEnvioCob(this, "edtNumDoc"));
    poeEnvioCob(g, i, c, pe8("Representante"), edtRepr = campoEnvioCob(this, "edtRepr"));
    poeEnvioCob(g, i, c, pe8("Banco CLiente"), edtBancoCliente = campoEnvioCob(this, "edtBancoCliente"));
    poeEnvioCob(g, i, c, pe8("Origem Numero"), edtNumDocOr = campoEnvioCob(this, "edtNumDocOr"));
    poeEnvioCob(g, i, c, pe8("Origem Tipo"), edtTipoDocOr = campoEnvioCob(this, "edtTipoDocOr"));
    poeEnvioCob(g, i, c, pe8("Nota Fiscal"), edtNotaFiscal = campoEnvioCob(this, "edtNotaFiscal"));
    poeEnvioCob(g, i, c, pe8("Valor"), edtValor = campoEnvioCob(this, "edtValor"));
    edtUnidade = campoEnvioCob(this, "edtUnidade");
    btnLimpaUnidade = botaoEnvioCob(this, "btnLimpaUnidade", pe8("X"));
    poeEnvioCob(g, i, c, pe8("Unidade"), comBotao(edtUnidade, btnLimpaUnidade));
    poeEnvioCob(g, i, c, pe8("Cidade"), edtCidade = campoEnvioCob(this, "edtCidade"));
    poeEnvioCob(g, i, c, pe8("Portador"), edtPortador = campoEnvioCob(this, "edtPortador"));
    // The initial positions, 2 here and 0 for the next list, index lists defined with the sending
    // rules, so their order matters to the default filter.
    poeEnvioCob(g, i, c, pe8("Status Sistema:"), cbxStatusSistema = listaEnvioCob(this, "cbxStatusSistema", ItensStatusSistemaCobranca(), 2));
    poeEnvioCob(g, i, c, pe8("Status Cobrança"), cbxStatusCobranca = listaEnvioCob(this, "cbxStatusCobranca", ItensStatusCobranca(), 0));
    poeEnvioCob(g, i, c, pe8("Listar por"),
        cbxListarPor = listaEnvioCob(this, "cbxListarPor",
                             {QString(), pe8("Número Docum."), pe8("Cliente"), pe8("Doc. Origem"), pe8("Número NF")}, 1));
    chkUsarDatas = nomeiaEnvioCob(new QCheckBox(pe8("Usar Datas"), this), "chkUsarDatas");
    // Position 2, counting from zero, is "Programação".
    cbxUsarData = listaEnvioCob(this, "cbxUsarData", {pe8("Aceite"), pe8("Vencimento"), pe8("Programação"), pe8("Baixa")}, 2);
    // Both dates start at the day the page is built, a one-day period; they do not follow the
    // clock if the page stays open past midnight.
    dtInicio = nomeiaEnvioCob(new QDateEdit(QDate::currentDate(), this), "dtInicio");
    dtFim = nomeiaEnvioCob(new QDateEdit(QDate::currentDate(), this), "dtFim");
    for (QDateEdit* d : {dtInicio, dtFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    // i is 16 after the filters, giving row 5, below the last filled row 3. The check boxes
    // further down use the row after it.
    const int linha = i / c + 1;
    g->addWidget(chkUsarDatas, linha, 0);
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(pe8("Usar Data")));
    datas->addWidget(cbxUsarData);
    datas->addWidget(new QLabel(pe8("Inicio")));
    datas->addWidget(dtInicio);
    datas->addWidget(new QLabel(pe8("Fim")));
    datas->addWidget(dtFim);
    // The date controls share one nested layout across columns 1 to 5, so their widths do not have
    // to match the caption and control columns above.
    g->addLayout(datas, linha, 1, 1, 5);
    chkExcluiSelecionadas = nomeiaEnvioCob(new QCheckBox(pe8("Excluir cob. já selecionada e não enviada"), this), "chkExcluiSelecionadas");
    chkAgrupar = nomeiaEnvioCob(new QCheckBox(pe8("Agrupar cob. de mesmo cliente e data vencimento"), this), "chkAgrupar");
    g->addWidget(chkExcluiSelecionadas, linha + 1, 0, 1, 3);
    g->addWidget(chkAgrupar, linha + 1, 3, 1, 4);
    v->addWidget(filtros);

    auto* acoes = new QHBoxLayout;
    btnProcurar = nomeiaEnvioCob(new QPushButton(pe8("Procurar Contas"), this), "btnProcurar");
    acoes->addWidget(btnProcurar);
    btnPrimeiro = botaoEnvioCob(this, "btnPrimeiro", pe8("|<"));
    btnAnterior = botaoEnvioCob(this, "btnAnterior", pe8("<"));
    btnProximo = botaoEnvioCob(this, "btnProximo", pe8(">"));
    btnUltimo = botaoEnvioCob(this, "btnUltimo", pe8(">|"));
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) acoes->addWidget(b);
    acoes->addStretch();
    // The figures have labels of their own, apart from their captions, so an update replaces just
    // the number. They are blank until a text is set.
    lblContas = nomeiaEnvioCob(new QLabel(this), "lblContas");
    lblAberto = nomeiaEnvioCob(new QLabel(this), "lblAberto");
    lblValor = nomeiaEnvioCob(new QLabel(this), "lblValor");
    acoes->addWidget(new QLabel(pe8("Contas :")));
    acoes->addWidget(lblContas);
    acoes->addWidget(new QLabel(pe8("Valor Atu. :")));
    acoes->addWidget(lblAberto);
    acoes->addWidget(new QLabel(pe8("Valor :")));
    acoes->addWidget(lblValor);
    v->addLayout(acoes);

    // Twenty columns, addressed by position: two of them, 8 and 9, carry the same title "Cliente",
    // so a title does not identify a column. Inserting one shifts the positions of those after it.
    // Several rows can be selected at once.
    grdContas = gradeEnvioCob(this, "grdContas",
                      {pe8("Tipo"), pe8("Num"), pe8("Emissão"), pe8("Vencim."), pe8("OP"), pe8("Valor Atu."), pe8("Desc%"),
                       pe8("Portador"), pe8("Cliente"), pe8("Cliente"), pe8("Cidade"), pe8("Estado"), pe8("Valor Or."),
                       pe8("Valor Pg."), pe8("Status Cobr."), pe8("Status CPR"), pe8("Bordero"), pe8("Progr."),
                       pe8("Envio Cob."), pe8("Numero Banco")},
                      true);
    v->addWidget(grdContas, 1);

    auto* selecao = new QHBoxLayout;
    selecao->addWidget(new QLabel(pe8("Valor a Enviar")));
    edtValorEnviar = campoEnvioCob(this, "edtValorEnviar");
    selecao->addWidget(edtValorEnviar);
    btnTodos = nomeiaEnvioCob(new QPushButton(pe8("Todos"), this), "btnTodos");
    btnMarcados = nomeiaEnvioCob(new QPushButton(pe8("Marcados"), this), "btnMarcados");
    // Starts disabled, unlike btnMarcados beside it.
    btnTodos->setEnabled(false);
    selecao->addWidget(btnTodos);
    selecao->addWidget(btnMarcados);
    pbSelecao = nomeiaEnvioCob(new QProgressBar(this), "pbSelecao");
    // A new progress bar has no value yet and shows no percentage; this makes it start at 0%.
    pbSelecao->setValue(0);
    selecao->addWidget(pbSelecao, 1);
    v->addLayout(selecao);
}

PainelEnvioEnvioCob::PainelEnvioEnvioCob(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsEnviar"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(pe8("Contas :")));
    // The member is called lblContas as on the search page, but the object name differs, so a
    // lookup by name from a common parent can tell the two apart. lblValor below follows the same
    // rule.
    lblContas = nomeiaEnvioCob(new QLabel(this), "lblContasEnvio");
    topo->addWidget(lblContas);
    topo->addWidget(new QLabel(pe8("Valor")));
    lblValor = nomeiaEnvioCob(new QLabel(this), "lblValorEnvio");
    topo->addWidget(lblValor);
    topo->addStretch();
    v->addLayout(topo);
    // Single selection here, unlike the search grid, so at most one row is selected when
    // btnApagarSel is pressed.
    grdTitulos = gradeEnvioCob(this, "grdTitulos",
                       {pe8("Banco"), pe8("Conta"), pe8("Carteira"), pe8("Tipodoc"), pe8("Numdoc"), pe8("Vencim."), pe8("OP"),
                        pe8("Valor"), pe8("Desconto"), pe8("NumeroBanco"), pe8("Bordero"), pe8("Cliente"), pe8("Envio")},
                       false);
    v->addWidget(grdTitulos, 1);
    auto* base = new QHBoxLayout;
    btnApagarSel = nomeiaEnvioCob(new QPushButton(pe8("Apagar Sel."), this), "btnApagarSel");
    btnApagarTodos = nomeiaEnvioCob(new QPushButton(pe8("Apagar Todos"), this), "btnApagarTodos");
    btnImprime = nomeiaEnvioCob(new QPushButton(pe8("Imprime"), this), "btnImprime");
    btnGeraCnab = nomeiaEnvioCob(new QPushButton(pe8("Gera o CNAB"), this), "btnGeraCnab");
    btnConfirmaEnvio = nomeiaEnvioCob(new QPushButton(pe8("Confirma Envio"), this), "btnConfirmaEnvio");
    // The stretch added after these three keeps the list actions on the left, apart from the file
    // generation and the confirmation on the right.
    for (QPushButton* b : {btnApagarSel, btnApagarTodos, btnImprime}) base->addWidget(b);
    base->addStretch();
    base->addWidget(btnGeraCnab);
    base->addWidget(btnConfirmaEnvio);
    v->addLayout(base);
}

} // namespace lavrix::bankslips
