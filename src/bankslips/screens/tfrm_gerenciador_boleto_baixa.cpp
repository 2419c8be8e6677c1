/*
 * Settles one slip by hand: it shows the slip and its CPR rows, recalculates the received amounts
 * while interest or discount is typed, and sends the settlement with its notes in one transaction.
 * CarregarBoleto has to run before the dialog is shown, because the first show picks the bank
 * account from the m_conta it stores. Amounts are kept as text in the fields and read back with
 * LeValorBaixa. m_carga.cprs, the grid rows and m_obs run in parallel, so one index means the same
 * CPR in all three.
 */
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"

#include "bankslips/rules/partilhaboleto.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace telabaixaboleto {

using ::lavrix::text::s;

QLineEdit* campo(QWidget* pai, const char* nome, bool leitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    return e;
}

// With this mask text() drops the blanks, so an untouched field gives "//" and not an empty
// string. The mask only asks for digits: 99/99/9999 can be typed, so the date still has to be
// checked.
QLineEdit* campoData(QWidget* pai, const char* nome)
{
    QLineEdit* e = campo(pai, nome);
    e->setInputMask(s("99/99/9999;_"));
    return e;
}

// Starts at "0,00", so an amount the user never touches is read as zero.
QLineEdit* campoValor(QWidget* pai, const char* nome, bool leitura = false)
{
    QLineEdit* e = campo(pai, nome, leitura);
    e->setAlignment(Qt::AlignRight);
    e->setText(s("0,00"));
    return e;
}

// The order must match the header labels in montaListaCPR, and celula relies on ColValor to
// ColRecebido being the adjacent amount columns. NumColunas stays last so that it equals the
// number of columns, 7.
enum Coluna { ColIdent, ColNumero, ColValor, ColJuros, ColDesconto, ColRecebido, ColObs, NumColunas };

// Puts a new read-only item in the cell; the table owns it and deletes the one it replaces.
// CalcularRecebimento later writes through item(), which is null for a cell never filled, so each
// row needs its cells created here first.
void celula(QTableWidget* g, int linha, int coluna, const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (coluna >= ColValor && coluna <= ColRecebido) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, item);
}

} // namespace telabaixaboleto

using namespace telabaixaboleto;

TFrm_Gerenciador_Boleto_Baixa::TFrm_Gerenciador_Boleto_Baixa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Gerenciador_Boleto_Baixa"));
    setWindowTitle(QStringLiteral(" Baixa Manual Boleto"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(montaPagamento());
    topo->addWidget(montaInformacoes());
    raiz->addLayout(topo);
    raiz->addWidget(montaDadosBancarios());
    raiz->addWidget(montaListaCPR(), 1);
    raiz->addWidget(montaObservacaoGeral());
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    Btn_Baixa = new QPushButton(QStringLiteral("Realizar Baixa"), this);
    Btn_Baixa->setObjectName(QStringLiteral("Btn_Baixa"));
    Btn_Baixa->setAutoDefault(false);
    botoes->addWidget(Btn_Baixa);
    raiz->addLayout(botoes);

    // The fields exist only once the group boxes above are built. Two of them are read-only:
    // edtJurosManual changes when a slip is loaded, and edtValorRecebido is written by the
    // calculation itself, which blocks its signal for that.
    for (QLineEdit* e : {edtValorJuros, edtJurosManual, edtValorDesconto, edtValorRecebido})
        ui::conecta(e, &QLineEdit::textChanged, this, [this] { CalcularRecebimento(); });
    ui::conecta(SB_EditObs, &QPushButton::clicked, this, [this] { SB_EditObsClick(); });
    ui::conecta(SB_SalvaObs, &QPushButton::clicked, this, [this] { SB_SalvaObsClick(); });
    ui::conecta(Btn_Baixa, &QPushButton::clicked, this, [this] { Btn_BaixaClick(); });
    resize(900, 640);
}

QGroupBox* TFrm_Gerenciador_Boleto_Baixa::montaPagamento()
{
    auto* g = new QGroupBox(QStringLiteral(" Pagamento : "), this);
    g->setObjectName(QStringLiteral("gbPagamento"));
    auto* f = new QFormLayout(g);
    edtDataCredito = campoData(g, "edtDataCredito");
    edtDataBaixa = campoData(g, "edtDataBaixa");
    edtValorJuros = campoValor(g, "edtValorJuros");
    edtValorDesconto = campoValor(g, "edtValorDesconto");
    edtValorRecebido = campoValor(g, "edtValorRecebido", true);
    edtJurosManual = campoValor(g, "edtJurosManual", true);
    f->addRow(QStringLiteral("Data de Crédito : "), edtDataCredito);
    f->addRow(QStringLiteral("Data da Baixa :"), edtDataBaixa);
    f->addRow(QStringLiteral("Valor Juros :"), edtValorJuros);
    f->addRow(QStringLiteral("Valor Desconto :"), edtValorDesconto);
    f->addRow(QStringLiteral("Valor Recebido :"), edtValorRecebido);
    f->addRow(QStringLiteral("Juros Manual :"), edtJurosManual);
    return g;
}

QGroupBox* TFrm_Gerenciador_Boleto_Baixa::montaInformacoes()
{
    auto* g = new QGroupBox(QStringLiteral(" Informações : "), this);
    g->setObjectName(QStringLiteral("gbInformacoes"));
    auto* f = new QFormLayout(g);
    edtSacado = campo(g, "edtSacado", true);
    edtVencimento = campo(g, "edtVencimento", true);
    edtNossoNumero = campo(g, "edtNossoNumero", true);
    edtValorBoleto = campoValor(g, "edtValorBoleto", true);
    f->addRow(QStringLiteral("Sacado : "), edtSacado);
    f->addRow(QStringLiteral("Vencimento :"), edtVencimento);
    f->addRow(QStringLiteral("Nosso Número :"), edtNossoNumero);
    f->addRow(QStringLiteral("Valor Boleto :"), edtValorBoleto);
    return g;
}

QGroupBox* TFrm_Gerenciador_Boleto_Baixa::montaDadosBancarios()
{
    auto* g = new QGroupBox(QStringLiteral(" Dados Bancários : "), this);
    g->setObjectName(QStringLiteral("gbDadosBancarios"));
    auto* l = new QHBoxLayout(g);
    edtBanco = campo(g, "edtBanco", true);
    cbConta = new QComboBox(g);
    cbConta->setObjectName(QStringLiteral("cbConta"));
    // The user cannot change the account: FormShow selects it from the slip's own, and
    // Btn_BaixaClick takes whatever is selected.
    cbConta->setEnabled(false);
    l->addWidget(new QLabel(QStringLiteral("Banco :"), g));
    l->addWidget(edtBanco, 1);
    l->addWidget(new QLabel(QStringLiteral("Conta : "), g));
    l->addWidget(cbConta, 2);
    return g;
}

QGroupBox* TFrm_Gerenciador_Boleto_Baixa::montaListaCPR()
{
    auto* g = new QGroupBox(QStringLiteral(" Lista de CPR : "), this);
    g->setObjectName(QStringLiteral("gbListaCPR"));
    auto* l = new QHBoxLayout(g);
    auto* centro = new QVBoxLayout;
    gridCPR = new QTableWidget(0, NumColunas, g);
    gridCPR->setObjectName(QStringLiteral("gridCPR"));
    gridCPR->setHorizontalHeaderLabels({QStringLiteral("CprIdent"), QStringLiteral("Número CPR"),
                                        QStringLiteral("Valor CPR"), QStringLiteral("Valor Juros"),
                                        QStringLiteral("Valor Desconto "), QStringLiteral("Valor Recebido"),
                                        QStringLiteral("Observação")});
    gridCPR->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridCPR->setSelectionMode(QAbstractItemView::SingleSelection);
    gridCPR->verticalHeader()->hide();
    gridCPR->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must come after the call for the whole header, which would set this column back to its
    // contents' width. The note column then takes the space that is left.
    gridCPR->horizontalHeader()->setSectionResizeMode(ColObs, QHeaderView::Stretch);
    centro->addWidget(gridCPR, 1);
    pnlObs = new QWidget(g);
    pnlObs->setObjectName(QStringLiteral("pnlObs"));
    auto* p = new QVBoxLayout(pnlObs);
    auto* linha = new QHBoxLayout;
    edtNumeroCPR = campo(pnlObs, "edtNumeroCPR", true);
    linha->addWidget(new QLabel(QStringLiteral("Número CPR : "), pnlObs));
    linha->addWidget(edtNumeroCPR, 1);
    p->addLayout(linha);
    memoObsCPR = new QPlainTextEdit(pnlObs);
    memoObsCPR->setObjectName(QStringLiteral("memoObsCPR"));
    p->addWidget(memoObsCPR, 1);
    // The note editor and the grid share this place, one visible at a time. Hidden panel and
    // disabled save button are the same state that editaObs(false) sets.
    pnlObs->hide();
    centro->addWidget(pnlObs, 1);
    l->addLayout(centro, 1);
    auto* lado = new QVBoxLayout;
    SB_EditObs = new QPushButton(QStringLiteral("Add \\ Editar Observação"), g);
    SB_EditObs->setObjectName(QStringLiteral("SB_EditObs"));
    SB_EditObs->setAutoDefault(false);
    SB_SalvaObs = new QPushButton(QStringLiteral("Salvar Observação"), g);
    SB_SalvaObs->setObjectName(QStringLiteral("SB_SalvaObs"));
    SB_SalvaObs->setAutoDefault(false);
    SB_SalvaObs->setEnabled(false);
    lado->addWidget(SB_EditObs);
    lado->addWidget(SB_SalvaObs);
    lado->addStretch(1);
    l->addLayout(lado);
    return g;
}

QGroupBox* TFrm_Gerenciador_Boleto_Baixa::montaObservacaoGeral()
{
    auto* g = new QGroupBox(QStringLiteral("Observação Geral : "), this);
    g->setObjectName(QStringLiteral("gbObservacaoGeral"));
    auto* l = new QVBoxLayout(g);
    auto* linha = new QHBoxLayout;
    cbTipoDocumento = new QComboBox(g);
    cbTipoDocumento->setObjectName(QStringLiteral("cbTipoDocumento"));
    linha->addWidget(new QLabel(QStringLiteral("Tipo Documento :"), g));
    linha->addWidget(cbTipoDocumento, 1);
    l->addLayout(linha);
    memoObsGeral = new QPlainTextEdit(g);
    memoObsGeral->setObjectName(QStringLiteral("memoObsGeral"));
    memoObsGeral->setMaximumHeight(80);
    l->addWidget(memoObsGeral);
    return g;
}

// Returns false when there is no data for the slip; the fields then keep their initial contents.
// CPR errors do not make it fail: the dialog is still filled, but with the settlement button off.
bool TFrm_Gerenciador_Boleto_Baixa::CarregarBoleto(int codigoBoleto)
{
    m_codigoBoleto = codigoBoleto;
    db::Database db = core::database();
    std::optional<CargaBaixaManual> carga = CarregaBaixaManual(db, codigoBoleto);
    if (!carga) return false;
    m_carga = *carga;
    const BoletoBaixaManual& b = m_carga.boleto;
    m_conta = b.conta;
    edtSacado->setText(b.nomeSacado);
    edtVencimento->setText(b.vencimento.date().toString(QStringLiteral("dd/MM/yyyy")));
    edtNossoNumero->setText(b.nossoNumero);
    edtValorBoleto->setText(FormataValorBaixa(b.valorBoleto));
    // A value other than "0,00" fires textChanged and so runs CalcularRecebimento at once, with
    // m_carga already filled but the grid rows not yet created.
    edtJurosManual->setText(FormataValorBaixa(b.jurosManual));
    edtBanco->setText(RetornaNomeBanco(b.numeroBanco));
    gridCPR->setRowCount(int(m_carga.cprs.size()));
    m_obs = QStringList();
    for (int i = 0; i < m_carga.cprs.size(); ++i) {
        const CPRBaixaManual& r = m_carga.cprs[i];
        celula(gridCPR, i, ColIdent, QString::number(r.ident));
        celula(gridCPR, i, ColNumero, r.numdoc);
        // The open balance, not the full amount: a CPR of 100,00 with 30,00 already paid shows
        // 70,00. CalcularRecebimento works from the same difference.
        celula(gridCPR, i, ColValor, FormataValorBaixa(r.valor - r.valorPg));
        for (int c : {ColJuros, ColDesconto, ColRecebido}) celula(gridCPR, i, c, QStringLiteral("0,00"));
        celula(gridCPR, i, ColObs, QString());
        // One empty note per CPR, so that m_obs can be indexed by grid row.
        m_obs << QString();
    }
    if (!m_carga.erros.isEmpty()) {
        // No line of this class switches the button on again, so a slip with CPR errors can be
        // looked at but not settled from here.
        Btn_Baixa->setEnabled(false);
        ui::warning(MensagemErrosCPR(m_carga.erros));
    }
    // Needed even after the field signals: a manual interest of zero leaves the text at "0,00" and
    // fires none, and an earlier run found no rows to fill.
    CalcularRecebimento();
    return true;
}

void TFrm_Gerenciador_Boleto_Baixa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show loads the lists. Running FormShow again would clear the document type
    // and the general note already entered.
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Gerenciador_Boleto_Baixa::FormShow()
{
    db::Database db = core::database();
    m_contas = CarregaContasBancarias(db, m_conta);
    cbConta->clear();
    for (const ItemContaBancaria& c : m_contas.itens) cbConta->addItem(c.texto);
    // A negative index means the slip's account was not found; the combo then shows nothing and
    // the settlement is switched off below.
    cbConta->setCurrentIndex(m_contas.selecionado);
    m_tipos = CarregaTiposDocumento(db);
    cbTipoDocumento->clear();
    for (const ItemTipoDocumento& t : m_tipos) cbTipoDocumento->addItem(t.texto);
    // Qt selects the first item added to an empty combo. Taking that back leaves the type unset
    // until the user picks one.
    cbTipoDocumento->setCurrentIndex(-1);
    memoObsCPR->clear();
    memoObsGeral->clear();
    m_contaValida = m_contas.selecionado >= 0;
    if (!m_contaValida) {
        ui::warning(QString::fromUtf8(MsgContaNaoEncontrada));
        Btn_Baixa->setEnabled(false);
    }
    ui_common::AplicaRegrasTela(this);
}

// Reads the amounts from the fields, has the rule function work out the total and each CPR's
// share, and writes both back. The balances go in grid order, so result i belongs to row i.
void TFrm_Gerenciador_Boleto_Baixa::CalcularRecebimento()
{
    QList<Currency> saldos;
    for (const CPRBaixaManual& r : m_carga.cprs) saldos << r.valor - r.valorPg;
    // The namespace is spelled out because this method has the same name and would hide the
    // function.
    const PreviaBaixa p =
        bankslips::CalcularRecebimento(LeValorBaixa(edtValorBoleto->text()), LeValorBaixa(edtValorJuros->text()),
                                       LeValorBaixa(edtJurosManual->text()), LeValorBaixa(edtValorDesconto->text()),
                                       saldos);
    {
        // This field's textChanged is connected to this very method; without the blocker, writing
        // the result would start the calculation again from inside itself.
        const QSignalBlocker bloqueio(edtValorRecebido);
        edtValorRecebido->setText(FormataValorBaixa(p.recebido));
    }
    // The row bound matters while a slip is loading: the manual interest can trigger this before
    // the grid has rows, and item() would then return null.
    for (int i = 0; i < p.cprs.size() && i < gridCPR->rowCount(); ++i) {
        gridCPR->item(i, ColJuros)->setText(FormataValorBaixa(p.cprs[i].juros));
        gridCPR->item(i, ColDesconto)->setText(FormataValorBaixa(p.cprs[i].desconto));
        gridCPR->item(i, ColRecebido)->setText(FormataValorBaixa(p.cprs[i].recebido));
    }
}

// Switches between list and note editor. The two buttons are opposites, so a note has to be saved
// before another can be opened.
void TFrm_Gerenciador_Boleto_Baixa::editaObs(bool editando)
{
    SB_EditObs->setEnabled(!editando);
    SB_SalvaObs->setEnabled(editando);
    gridCPR->setVisible(!editando);
    pnlObs->setVisible(editando);
}

void TFrm_Gerenciador_Boleto_Baixa::SB_EditObsClick()
{
    const int linha = gridCPR->currentRow();
    // With no row selected currentRow() is -1 and the click does nothing.
    if (linha < 0 || linha >= m_obs.size()) return;
    // Remembered here so that saving goes to the row the note was opened for, whatever the hidden
    // grid has as current.
    m_linhaObs = linha;
    edtNumeroCPR->setText(m_carga.cprs[linha].numdoc);
    memoObsCPR->setPlainText(m_obs[linha]);
    editaObs(true);
    memoObsCPR->setFocus();
}

// Copies the note to m_obs and to its cell; the database gets it only with the settlement. Text
// still in the editor does not count until it is saved here.
void TFrm_Gerenciador_Boleto_Baixa::SB_SalvaObsClick()
{
    if (m_linhaObs < 0 || m_linhaObs >= m_obs.size()) return;
    m_obs[m_linhaObs] = memoObsCPR->toPlainText();
    gridCPR->item(m_linhaObs, ColObs)->setText(m_obs[m_linhaObs]);
    m_linhaObs = -1;
    editaObs(false);
}

// Checks the typed data, builds the request, then runs the settlement. The dialog stays open after
// a refusal or an error, with the typed data in place, and closes only on success.
void TFrm_Gerenciador_Boleto_Baixa::Btn_BaixaClick()
{
    DigitadoBaixaManual d;
    const int tipo = cbTipoDocumento->currentIndex();
    // With no type chosen the index is -1 and tipoDoc keeps its default, which goes to
    // ConfereBaixaManual with the rest.
    if (tipo >= 0 && tipo < m_tipos.size()) d.tipoDoc = m_tipos[tipo].tipo.codigo;
    d.recebido = LeValorBaixa(edtValorRecebido->text());
    d.cprs = gridCPR->rowCount();
    d.dataCredito = edtDataCredito->text();
    d.dataBaixa = edtDataBaixa->text();
    if (const std::optional<RecusaBaixaManual> recusa = ConfereBaixaManual(d)) {
        ui::warning(recusa->mensagem);
        // The cursor goes to the field that caused the refusal; for a reason tied to none of these
        // three, the focus stays where it is.
        if (recusa->foco == CampoBaixaManual::TipoDocumento) cbTipoDocumento->setFocus();
        if (recusa->foco == CampoBaixaManual::DataCredito) edtDataCredito->setFocus();
        if (recusa->foco == CampoBaixaManual::DataBaixa) edtDataBaixa->setFocus();
        return;
    }
    const int conta = cbConta->currentIndex();
    // Reached with -1 when no account was found. It returns without a message because FormShow
    // already gave the warning.
    if (conta < 0 || conta >= m_contas.itens.size()) return;
    PedidoBaixaBoleto p;
    p.codigoBoleto = m_codigoBoleto;
    p.tipoDoc = d.tipoDoc;
    p.conta = m_contas.itens[conta].conta.codigo;
    p.textoConta = m_contas.itens[conta].texto;
    p.valorBoleto = LeValorBaixa(edtValorBoleto->text());
    p.recebido = d.recebido;
    // The typed interest only: the settlement adds the slip's manual interest.
    p.juros = LeValorBaixa(edtValorJuros->text());
    p.desconto = LeValorBaixa(edtValorDesconto->text());
    // The date texts are converted only after ConfereBaixaManual has accepted them.
    p.dataCredito = LeDataBaixaManual(d.dataCredito);
    p.tipo = TipoBaixaBoleto::Manual;
    p.dataPagamento = LeDataBaixaManual(d.dataBaixa);
    QList<ObsCPRBaixa> notas;
    // Every CPR gets an entry, also those without a note; value(i) gives an empty string if m_obs
    // were shorter.
    for (int i = 0; i < m_carga.cprs.size(); ++i) notas << ObsCPRBaixa{m_carga.cprs[i].ident, m_obs.value(i)};
    // Taken before the transaction, whose callback refers to this local and to notas. Both have to
    // outlive the call.
    const QString geral = memoObsGeral->toPlainText();
    db::Database db = core::database();
    // The notes go into the payment rows with the settlement, all or nothing.
    const Resultado<BaixaBoleto> r =
        BaixaBoletoTransacao(db, p, [&notas, &geral](db::Database& d) { AddObsCPRBaixa(d, notas, geral); });
    if (!r.ok()) {
        ui::error(r.erro());
        return;
    }
    // The call can succeed and still find no receivable for the slip. That counts as a failed
    // settlement here, so m_baixou stays unset.
    if (!r->tinhaReceber) {
        ui::error(QString::fromUtf8(MsgErroBaixa));
        return;
    }
    // Warnings do not undo anything: they are shown one by one and the settlement still counts as
    // done.
    for (const QString& aviso : r->avisos) ui::error(aviso);
    // Set before close(), since WA_DeleteOnClose destroys the dialog afterwards.
    m_baixou = true;
    ui::information(QString::fromUtf8(MsgBaixaRealizada));
    close();
}

} // namespace lavrix::bankslips
