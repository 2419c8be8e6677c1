/*
 * Builds the bank-account page for slips and supplier payments, and switches parts of it on and
 * off. The constructor creates the widgets through small helpers that give each one an object name
 * and tie the data fields to columns of the record set passed in, so edits travel through those
 * bindings and no load or save code is needed here. Two methods then set the state:
 * AtualizaAbasBoleto reads the current record and shows or hides the slip tabs, while
 * mostraPaginasBanco applies flags that its caller has already worked out. The constructor calls
 * neither, so nothing is hidden or disabled until the owner calls them.
 */
#include "payables/screens/painelboletobanco.h"

#include "payables/rules/regrasbanco.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "registries/screens/coderegistryscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::payables {

namespace {

// A labelled edit bound to a column, as the registries lay them.
struct CampoBanco {
    // The object name and the column are read as Latin-1, so both must stay plain ASCII.
    const char* nome;
    // Decoded as UTF-8, unlike the other two strings, so accented captions such as "Convênio"
    // belong here.
    const char* rotulo;
    const char* coluna;
    int tamanho;
};

// Lays one field per grid row, starting at linha. The counter is a local copy, so the caller has
// to work out the next free row itself: three fields from row 2 fill rows 2, 3 and 4, and the next
// widget goes on row 5. Adding an entry to a list means moving down every row placed after it.
void camposEmLinhas(QGridLayout* g, QWidget* pai, db::RecordSet* rs, std::initializer_list<CampoBanco> campos,
                    int linha = 0)
{
    for (const CampoBanco& c : campos)
        registries::campoRotulado(g, pai, rs, QLatin1String(c.nome), QString::fromUtf8(c.rotulo),
                                  QLatin1String(c.coluna), linha++, 0, 2, c.tamanho);
    // The edits take the spare width and the captions keep theirs. Calling this again on the same
    // grid just sets the same factor.
    g->setColumnStretch(1, 1);
}

// Creates a check box tied to a column, but does not place it: the caller must add it to a layout.
// The parent passed in owns it.
QCheckBox* caixa(QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& texto, const QString& coluna)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    // The column holds 1 for checked and 0 for unchecked. gerenciadorAtivo depends on this when it
    // tests ger_boleto against zero.
    db::bindCheckBox(c, rs, coluna, 1, 0);
    return c;
}

// Creates a combo with a fixed list, tied to a column. As with caixa, the caller places it in a
// layout.
QComboBox* lista(QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& coluna, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    // The items go in before the binding, so the list is already complete when the combo is
    // attached to the column.
    c->addItems(itens);
    db::bindComboBox(c, rs, coluna);
    return c;
}

// A tool button with no behaviour of its own. The caller keeps the pointer in a public member so
// that a click handler can be attached from outside.
QToolButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    return b;
}

// Multi-line counterpart of the bound edits, for the longer message columns.
QPlainTextEdit* memo(QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& coluna)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    // Without a ceiling a text edit grows to fill the page and squeezes the single-line rows
    // around it.
    m->setMaximumHeight(90);
    db::bindMemo(m, rs, coluna);
    return m;
}

// Adds an empty page and returns it so that the caller can give it a layout. The returned pointer
// is also what the tab widget's indexOf looks up later, so visibility is switched by page and not
// by a fixed tab position.
QWidget* pagina(QTabWidget* abas, const QString& nome, const QString& titulo)
{
    // No parent is given because addTab reparents the page, and from then on the tab widget owns
    // it.
    auto* w = new QWidget;
    w->setObjectName(nome);
    abas->addTab(w, titulo);
    return w;
}

} // namespace

// The record set is borrowed: the panel keeps the pointer for gerenciadorAtivo and never deletes
// it, so it must outlive the panel. The public widget pointers have no initialisers in the class,
// which makes this constructor the one place that sets them; a new member must be assigned here
// before anything uses it.
PainelBoletoBanco::PainelBoletoBanco(db::RecordSet* qry, QWidget* parent) : QWidget(parent), m_qry(qry)
{
    setObjectName(QStringLiteral("pnlBoletoBanco"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    raiz->addLayout(topo);
    using registries::campoRotulado;
    edtNumeroBanco = campoRotulado(topo, this, qry, QStringLiteral("edtNumeroBanco"), QStringLiteral("Número do Banco"),
                                   QStringLiteral("b_numerobanco"), 0, 0, 1, 3);
    // The bank's name is a plain label with no column behind it, so its text has to be set from
    // outside whenever the number changes.
    lblNomeBanco = new QLabel(this);
    lblNomeBanco->setObjectName(QStringLiteral("lblNomeBanco"));
    lblNomeBanco->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Spans columns 2 to 5, which includes the stretching column, so a long bank name has room
    // without widening the fields below.
    topo->addWidget(lblNomeBanco, 0, 2, 1, 4);
    edtAgenciaBol = campoRotulado(topo, this, qry, QStringLiteral("edtAgenciaBol"), QStringLiteral("Agência"),
                                  QStringLiteral("b_agencia"), 1, 0, 1, 5);
    edtAgenciaDv = campoRotulado(topo, this, qry, QStringLiteral("edtAgenciaDv"), QStringLiteral("Dig"),
                                 QStringLiteral("b_agencia_dv"), 1, 2, 1, 2);
    // The agency digit field starts at column 2 and its help button sits in column 4 of the same
    // row. The account row below uses the same arrangement.
    btnAjudaDvAgencia = botao(this, QStringLiteral("btnAjudaDvAgencia"), QStringLiteral("?"));
    topo->addWidget(btnAjudaDvAgencia, 1, 4);
    edtContaBol = campoRotulado(topo, this, qry, QStringLiteral("edtContaBol"), QStringLiteral("Conta"),
                                QStringLiteral("b_conta"), 2, 0, 1, 10);
    edtContaDv = campoRotulado(topo, this, qry, QStringLiteral("edtContaDv"), QStringLiteral("Dig"),
                               QStringLiteral("b_conta_dv"), 2, 2, 1, 2);
    btnAjudaDvConta = botao(this, QStringLiteral("btnAjudaDvConta"), QStringLiteral("?"));
    topo->addWidget(btnAjudaDvConta, 2, 4);
    edtCnpjEmpresa = campoRotulado(topo, this, qry, QStringLiteral("edtCnpjEmpresa"), QStringLiteral("CNPJ Empresa"),
                                   QStringLiteral("cnpj_empresa"), 3, 0, 3, 30);
    chkGerBoleto = caixa(this, qry, QStringLiteral("chkGerBoleto"), QStringLiteral("Ativar Gerenciador de Boleto"),
                         QStringLiteral("ger_boleto"));
    topo->addWidget(chkGerBoleto, 4, 0, 1, 2);
    chkPagFor = caixa(this, qry, QStringLiteral("chkPagFor"), QStringLiteral("Ativar CNAB Pagamento Fornecedor"),
                      QStringLiteral("ger_CNABPagFor"));
    topo->addWidget(chkPagFor, 4, 2, 1, 3);
    // Column 5 takes the spare width, which keeps the short number and digit fields packed to the
    // left.
    topo->setColumnStretch(5, 1);

    pgcBoletoPagamento = new QTabWidget(this);
    pgcBoletoPagamento->setObjectName(QStringLiteral("pgcBoletoPagamento"));
    raiz->addWidget(pgcBoletoPagamento, 1);
    // The outer page is a local because no other method needs it; the tab widget inside it is the
    // member that AtualizaAbasBoleto works on.
    QWidget* tsBoletoInfo = pagina(pgcBoletoPagamento, QStringLiteral("tsBoletoInfo"), QStringLiteral("Boleto Informações"));
    auto* lbi = new QVBoxLayout(tsBoletoInfo);
    pgcBoletoInfo = new QTabWidget(tsBoletoInfo);
    pgcBoletoInfo->setObjectName(QStringLiteral("pgcBoletoInfo"));
    lbi->addWidget(pgcBoletoInfo);

    // Configurações.
    tsConfiguracoes = pagina(pgcBoletoInfo, QStringLiteral("tsConfiguracoes"), QStringLiteral("Configurações"));
    auto* gc = new QGridLayout(tsConfiguracoes);
    gc->addWidget(new QLabel(QStringLiteral("Moeda"), tsConfiguracoes), 0, 0);
    // The codes in the item texts have gaps, so a position in the list is not the code: index 2 is
    // "04 - UPF" and index 6 is "09 - Real".
    gc->addWidget(lista(tsConfiguracoes, qry, QStringLiteral("cbMoedaBoleto"), QStringLiteral("b_moeda"),
                        {QStringLiteral("01 - FAJ/TR"), QStringLiteral("02 - Dólar"), QStringLiteral("04 - UPF"),
                         QStringLiteral("06 - FTR"), QStringLiteral("07 - IDTR"), QStringLiteral("08 - UFIR"),
                         QStringLiteral("09 - Real"), QStringLiteral("10 - UFESP")}),
                  0, 1, 1, 2);
    gc->addWidget(new QLabel(QStringLiteral("Espécie Título"), tsConfiguracoes), 1, 0);
    gc->addWidget(lista(tsConfiguracoes, qry, QStringLiteral("cbEspecieTitulo"), QStringLiteral("b_especietitulo"),
                        {QStringLiteral("AP - Apólice de Seguro"), QStringLiteral("BCC – Cartão De Crédito"),
                         QStringLiteral("BDP – Boleto De Proposta"), QStringLiteral("CH – Cheque"),
                         QStringLiteral("DM - Duplicata Mercantil"),
                         QStringLiteral("DS - Duplicata de Prestação de Serviço"), QStringLiteral("LC - Letra de Câmbio"),
                         QStringLiteral("ND - Nota de Débito"), QStringLiteral("NR - Nota Promissoria Rural"),
                         QStringLiteral("RC - Recibo"), QStringLiteral("SG - Nota de Seguro"),
                         QStringLiteral("NP - Nota Promissória")}),
                  1, 1, 1, 2);
    // Three fields from row 2 take rows 2 to 4, which is why "Aceite" is placed on row 5.
    camposEmLinhas(gc, tsConfiguracoes, qry,
                   {{"edtCarteira", "Carteira", "b_carteira", 10},
                    {"edtConvenio", "Convênio", "b_convenio", 20},
                    {"edtCedente", "Código do Cedente", "b_codigocedente", 20}},
                   2);
    gc->addWidget(new QLabel(QStringLiteral("Aceite"), tsConfiguracoes), 5, 0);
    gc->addWidget(lista(tsConfiguracoes, qry, QStringLiteral("cbAceite"), QStringLiteral("b_aceite"),
                        {QStringLiteral("S"), QStringLiteral("N")}),
                  5, 1);
    edtNossoNumero = campoRotulado(gc, tsConfiguracoes, qry, QStringLiteral("edtNossoNumero"), QStringLiteral("Nosso Número"),
                                   QStringLiteral("NossoNumeroGer"), 6, 0);
    gc->addWidget(new QLabel(QStringLiteral("Layout Impressão ( padrão )"), tsConfiguracoes), 7, 0);
    cbLayoutImpressao = lista(tsConfiguracoes, qry, QStringLiteral("cbLayoutImpressao"), QStringLiteral("layoutImpressao"),
                              {QStringLiteral("01 - Padrão"), QStringLiteral("02 - Entrega"), QStringLiteral("03 - Carnê")});
    gc->addWidget(cbLayoutImpressao, 7, 1, 1, 2);
    gc->addWidget(new QLabel(QStringLiteral("Mensagem"), tsConfiguracoes), 8, 0);
    memMensagem = memo(tsConfiguracoes, qry, QStringLiteral("memMensagem"), QStringLiteral("b_mensagem"));
    gc->addWidget(memMensagem, 8, 1, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Mensagem Local de Pagto "), tsConfiguracoes), 9, 0);
    memLocalPagto = memo(tsConfiguracoes, qry, QStringLiteral("memLocalPagto"), QStringLiteral("local_pagto"));
    gc->addWidget(memLocalPagto, 9, 1, 1, 3);
    // Only created here; AtualizaAbasBoleto keeps it disabled unless the slip manager is on for
    // the open account.
    btnTestarBoleto = registries::criaBotao(tsConfiguracoes, QStringLiteral("btnTestarBoleto"),
                                            QStringLiteral("Testar impressão boleto"));
    gc->addWidget(btnTestarBoleto, 10, 1);
    gc->setColumnStretch(3, 1);

    // Juros Multa \ Outras Config.
    tsJurosMulta = pagina(pgcBoletoInfo, QStringLiteral("tsJurosMulta"), QStringLiteral("Juros Multa \\ Outras Config"));
    auto* gj = new QGridLayout(tsJurosMulta);
    // The list starts at the default row 0 and fills rows 0 and 1, leaving row 2 for the protest
    // check box.
    camposEmLinhas(gj, tsJurosMulta, qry,
                   {{"edtJurosDias", "% de Juros Diário", "juros_dias", 0},
                    {"edtPercentualMulta", "% de Multa", "percentual_multa", 0}});
    chkProtestar = caixa(tsJurosMulta, qry, QStringLiteral("chkProtestar"), QStringLiteral("Protestar"),
                         QStringLiteral("protestar"));
    gj->addWidget(chkProtestar, 2, 0);
    edtDiasProtestar = campoRotulado(gj, tsJurosMulta, qry, QStringLiteral("edtDiasProtestar"),
                                     QStringLiteral("Dias após o vencimento para protestar"),
                                     QStringLiteral("dias_protestar"), 3, 0);
    // Built directly and not through lista, so this constructor ties it to no column. Code that
    // uses the choice has to read and set the combo itself.
    cbProtestoTipo = new QComboBox(tsJurosMulta);
    cbProtestoTipo->setObjectName(QStringLiteral("cbProtestoTipo"));
    cbProtestoTipo->addItems({QStringLiteral("Corridos"), QStringLiteral("Ùteis")});
    gj->addWidget(cbProtestoTipo, 3, 2);
    gbOpcoesMora = new QGroupBox(QStringLiteral("Opções de Mora"), tsJurosMulta);
    gbOpcoesMora->setObjectName(QStringLiteral("gbOpcoesMora"));
    auto* lmo = new QHBoxLayout(gbOpcoesMora);
    // Each row holds the address of a member pointer, so the loop below can create the button and
    // store it in the right member. For the first row, *m.radio is rbMoraValorDia itself.
    const struct {
        QRadioButton** radio;
        const char* nome;
        const char* texto;
        const char* dica;
    } moras[] = {
        {&rbMoraValorDia, "rbMoraValorDia", "Valor por Dia  ", "Valor por dia  - Informar no campo o valor/dia a mora a ser cobrada."},
        {&rbMoraMensal, "rbMoraMensal", "Mensal",
         "Taxa Mensal  - Informar no campo taxa mensal o percentual a ser aplicado sobre valor do titulo que será calculado "
         "por dia de atraso."},
        {&rbMoraIsento, "rbMoraIsento", "Isento", "Isento."},
    };
    // The buttons share the group box as parent, and Qt makes sibling radio buttons exclusive, so
    // choosing one clears the other two. No column is bound to them here.
    for (const auto& m : moras) {
        *m.radio = new QRadioButton(QString::fromUtf8(m.texto), gbOpcoesMora);
        (*m.radio)->setObjectName(QLatin1String(m.nome));
        (*m.radio)->setToolTip(QString::fromUtf8(m.dica));
        lmo->addWidget(*m.radio);
    }
    gj->addWidget(gbOpcoesMora, 4, 0, 1, 3);
    gj->addWidget(caixa(tsJurosMulta, qry, QStringLiteral("chkCobrancaRegistrada"), QStringLiteral("Cobrança registrada"),
                        QStringLiteral("cobranca_registrada")),
                  5, 0, 1, 2);
    // The returned edit is not kept, so outside this constructor it can only be reached by its
    // object name.
    campoRotulado(gj, tsJurosMulta, qry, QStringLiteral("edtDiasBaixa"), QStringLiteral("Baixar após ( dias )"),
                  QStringLiteral("dias_baixa"), 6, 0);
    // The empty row 7 below the last field absorbs spare height and keeps the fields at the top. A
    // field added on that row would be stretched.
    gj->setRowStretch(7, 1);
    gj->setColumnStretch(2, 1);

    // Arquivo retorno.
    tsArqRetorno = pagina(pgcBoletoInfo, QStringLiteral("tsArqRetorno"), QStringLiteral("Arquivo retorno"));
    auto* gr = new QGridLayout(tsArqRetorno);
    edtDirRetorno = campoRotulado(gr, tsArqRetorno, qry, QStringLiteral("edtDirRetorno"), QStringLiteral("Pasta do arquivo retorno"),
                                  QStringLiteral("dir_retorno"), 0, 0, 1, 900);
    btnDirRetorno = botao(tsArqRetorno, QStringLiteral("btnDirRetorno"), QStringLiteral("..."));
    gr->addWidget(btnDirRetorno, 0, 2);
    gr->setRowStretch(1, 1);

    // Arquivo Remessa.
    tsArqRemessa = pagina(pgcBoletoInfo, QStringLiteral("tsArqRemessa"), QStringLiteral("Arquivo Remessa"));
    auto* gm = new QGridLayout(tsArqRemessa);
    gm->addWidget(caixa(tsArqRemessa, qry, QStringLiteral("chkArqRemessa"), QStringLiteral("Ativar remessa"),
                        QStringLiteral("arq_remessa")),
                  0, 0);
    gm->addWidget(new QLabel(QStringLiteral("Layout"), tsArqRemessa), 1, 0);
    gm->addWidget(lista(tsArqRemessa, qry, QStringLiteral("cbLayoutRemessa"), QStringLiteral("layoutRemessa"),
                        {QStringLiteral("C240"), QStringLiteral("C400")}),
                  1, 1);
    edtDirRemessa = campoRotulado(gm, tsArqRemessa, qry, QStringLiteral("edtDirRemessa"), QStringLiteral("Pasta do arquivo remessa"),
                                  QStringLiteral("dir_remessa"), 2, 0, 1, 900);
    btnDirRemessa = botao(tsArqRemessa, QStringLiteral("btnDirRemessa"), QStringLiteral("..."));
    gm->addWidget(btnDirRemessa, 2, 2);
    // Five fields from row 3 fill rows 3 to 7, so the stretching row that follows is 8. Another
    // entry here needs that number raised as well.
    camposEmLinhas(gm, tsArqRemessa, qry,
                   {{"edtSeqRemessa", "Sequência da remessa", "seq_remessa_boleto", 0},
                    {"edtCodTransmissao", "Código de transmissão", "cod_transmissao", 50},
                    {"edtCodModalidade", "Código da modalidade", "cod_modalidade", 50},
                    {"edtInstrucao1", "Primeira instrução", "cod_instrucao1", 20},
                    {"edtInstrucao2", "Segunda instrução", "cod_instrucao2", 20}},
                   3);
    gm->setRowStretch(8, 1);

    // Pagamento de Fornecedor.
    tsPagamentoFornecedor =
        pagina(pgcBoletoPagamento, QStringLiteral("tsPagamentoFornecedor"), QStringLiteral("Pagamento de Fornecedor"));
    auto* lpf = new QVBoxLayout(tsPagamentoFornecedor);
    pgcPagFor = new QTabWidget(tsPagamentoFornecedor);
    pgcPagFor->setObjectName(QStringLiteral("pgcPagFor"));
    lpf->addWidget(pgcPagFor, 1);
    tsBradesco = pagina(pgcPagFor, QStringLiteral("tsBradesco"), QStringLiteral("Bradesco"));
    auto* lbr = new QVBoxLayout(tsBradesco);
    pnlBradesco = new QGroupBox(tsBradesco);
    pnlBradesco->setObjectName(QStringLiteral("pnlBradesco"));
    lbr->addWidget(pnlBradesco);
    auto* gb = new QGridLayout(pnlBradesco);
    chkMultiPag = caixa(pnlBradesco, qry, QStringLiteral("chkMultiPag"),
                        QStringLiteral("Remessa de pagamentos pelo contrato MultiPag"), QStringLiteral("PagForMultiPag"));
    gb->addWidget(chkMultiPag, 0, 0, 1, 3);
    // Row 0 belongs to the MultiPag box. The eight fields take rows 1 to 8, and the movement code
    // with its help button comes next on row 9.
    camposEmLinhas(gb, pnlBradesco, qry,
                   {{"edtCodigoComunicacao", "Código Comunicação", "CodigoComunicacao", 10},
                    {"edtContaComplementar", "Conta Complementar", "ContaComplementar", 7},
                    {"edtTextoReservado", "Texto Reservado", "TextoReservado", 60},
                    {"edtInstrucoesChequeOp", "Instruções Cheque OP", "InstrucoesChequeOp", 40},
                    {"edtCodAreaEmp", "Código Área Empresa", "CodAreaEmp", 2},
                    {"edtUsoEmpresa", "Uso Empresa", "UsoEmpresa", 30},
                    {"edtIdDepositoJudicial", "Id. Depósito Judicial", "IdDepositoJudicial", 15},
                    {"edtIdTransferencia", "Id. Transferência", "IdTransferencia", 25}},
                   1);
    edtInstrucaoMovimento = campoRotulado(gb, pnlBradesco, qry, QStringLiteral("edtInstrucaoMovimento"),
                                          QStringLiteral("Código Movimento"), QStringLiteral("InstrucaoMovimento"), 9, 0, 1, 2);
    btnAjudaMovimento = botao(pnlBradesco, QStringLiteral("btnAjudaMovimento"), QStringLiteral("?"));
    gb->addWidget(btnAjudaMovimento, 9, 2);
    // This page serves more than one bank: mostraPaginasBanco replaces the "Santander" caption
    // with the one in legendaSegunda whenever it shows the page.
    tsSantander = pagina(pgcPagFor, QStringLiteral("tsSantander"), QStringLiteral("Santander"));
    auto* lsa = new QVBoxLayout(tsSantander);
    pnlSantanderItau = new QGroupBox(tsSantander);
    pnlSantanderItau->setObjectName(QStringLiteral("pnlSantanderItau"));
    lsa->addWidget(pnlSantanderItau);
    auto* gs = new QGridLayout(pnlSantanderItau);
    camposEmLinhas(gs, pnlSantanderItau, qry,
                   {{"edtConvenioPagFor", "Convênio", "convenio_pagfor", 45},
                    {"edtSeqPagFor", "Nº Sequência Arquivo", "seq_remessa_pagfor", 0}});
    gs->addWidget(caixa(pnlSantanderItau, qry, QStringLiteral("chkSegmentoB"), QStringLiteral("Gerar Segmento B"),
                        QStringLiteral("pagfor_segm_b")),
                  2, 0, 1, 2);
    // The folder field goes below the bank tabs and not inside one of them, so it stays in view
    // whichever bank page is selected or hidden.
    auto* gpasta = new QGridLayout;
    lpf->addLayout(gpasta);
    edtSugsPastaRemessa = campoRotulado(gpasta, tsPagamentoFornecedor, qry, QStringLiteral("edtSugsPastaRemessa"),
                                        QStringLiteral("Pasta padrão onde será gravado o Arquivo REMESSA"),
                                        QStringLiteral("SugsPastaRemessa"), 0, 0, 1, 250);
    btnSugsPastaRemessa = botao(tsPagamentoFornecedor, QStringLiteral("btnSugsPastaRemessa"), QStringLiteral("..."));
    gpasta->addWidget(btnSugsPastaRemessa, 0, 2);
}

// The order of the tests matters: the column is read only once the record set is known to be open
// and to have a row. A null ger_boleto converts to 0 and counts as off.
bool PainelBoletoBanco::gerenciadorAtivo() const
{
    return m_qry->isActive() && !m_qry->isEmpty() && m_qry->value(QStringLiteral("ger_boleto")).toInt() != 0;
}

// Reads the current record at the moment of the call, so it must be called again after the account
// changes or the check box is switched. With aberto true and ger_boleto 1 the three tabs appear;
// with aberto false they are hidden whatever the record says. The "Configurações" tab is never
// hidden, and its remaining fields keep their enabled state.
void PainelBoletoBanco::AtualizaAbasBoleto(bool aberto)
{
    const bool ativo = aberto && gerenciadorAtivo();
    for (QWidget* pagina : {tsJurosMulta, tsArqRetorno, tsArqRemessa})
        pgcBoletoInfo->setTabVisible(pgcBoletoInfo->indexOf(pagina), ativo);
    // The casts bring the different widget classes to one pointer type, which the braced list
    // needs for its element type to be deduced. These widgets are greyed out and not hidden, so
    // the page keeps its shape.
    for (QWidget* w : {static_cast<QWidget*>(edtCnpjEmpresa), static_cast<QWidget*>(edtNossoNumero),
                       static_cast<QWidget*>(cbLayoutImpressao), static_cast<QWidget*>(memLocalPagto),
                       static_cast<QWidget*>(btnTestarBoleto)})
        w->setEnabled(ativo);
}

// Applies the flags as given and checks nothing against the record. Page visibility and panel
// enabling are separate flags, so a page can be shown with its fields greyed out.
void PainelBoletoBanco::mostraPaginasBanco(const PaginasBanco& p)
{
    pnlBradesco->setEnabled(p.painelBradesco);
    pnlSantanderItau->setEnabled(p.painelSantanderItau);
    pgcPagFor->setTabVisible(pgcPagFor->indexOf(tsBradesco), p.paginaBradesco);
    pgcPagFor->setTabVisible(pgcPagFor->indexOf(tsSantander), p.segundaPagina);
    // The caption changes only when the page is shown; while hidden it keeps the last text, which
    // nobody sees.
    if (p.segundaPagina) pgcPagFor->setTabText(pgcPagFor->indexOf(tsSantander), p.legendaSegunda);
    // Selection comes after the visibility changes, so the chosen page is already showing. When
    // both pages are visible Bradesco wins, and when neither is, no page is selected here.
    if (p.paginaBradesco) pgcPagFor->setCurrentWidget(tsBradesco);
    else if (p.segundaPagina) pgcPagFor->setCurrentWidget(tsSantander);
    gbOpcoesMora->setVisible(p.opcoesMora);
    gbOpcoesMora->setEnabled(p.opcoesMora);
}

} // namespace lavrix::payables
