/*
 * Builds the dialog that makes bank slips, either for one receivable or for a series of them.
 * Choosing an account fills the bank fields, and the account's geraBoleto flag then splits the
 * work. A flagged account locks most fields and issues through InserirBoletoGerenciador, while any
 * other builds its slips from the typed values and shows them in the preview. The caller describes
 * the source in m_origem before the dialog opens, with defineOrigem ahead of DadosCliente because
 * the latter reads prConta. Signals chain the fields: account to bank number, number to bank name,
 * name to place of payment.
 */
#include "bankslips/screens/tfrmboletos.h"

#include "platform/ui/failure.h"
#include "bankslips/data/boletodados.h"
#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/reports/previaboletos.h"
#include "bankslips/reports/servicoboletosimpressao.h"
#include "bankslips/rules/ajusteboletos.h"
#include "bankslips/rules/boletodigitado.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "bankslips/rules/servicoboletosprograma.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace lavrix::bankslips {

namespace telaboletos {
using text::s;

// The object name is more than a label: avisoCampo finds the field to focus by it, so renaming one
// here breaks the focus after a refusal that names it.
QLineEdit* campoTela(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// An empty field counts as zero instead of an error, so optional amounts may stay blank. The
// Brazilian reading is tried first and wins for a text that both parsers accept; the plain one is
// only a fallback. Text neither accepts throws, which stops the caller before it uses a partial
// set of values.
Currency valorDoCampo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return {};
    if (auto v = Currency::parseBr(t)) return *v;
    if (auto v = Currency::parse(t)) return *v;
    throw ui::ErroConversao(("'" + t + "' não é um valor válido").toStdString());
}

// The format is strict and, unlike the amounts, a blank is refused: an unfilled date mask reads as
// "//", which is no valid date and throws. 31/02/2024 fits the mask but throws as well.
QDate dataDoCampo(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), s("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(("'" + e->text() + "' não é uma data válida").toStdString());
    return d;
}
} // namespace telaboletos

using telaboletos::campoTela;
using telaboletos::s;

// The order matters: both tabs create the fields that the later lines fill, and the signals are
// connected last, so the firm's data and the account list go in without starting a handler. The
// screen therefore opens with its bank fields empty until selecionaConta or the user picks an
// account.
TfrmBoletos::TfrmBoletos(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmBoletos"));
    setWindowTitle(s("Boletos"));
    setModal(true);
    setMinimumWidth(720);
    auto* v = new QVBoxLayout(this);
    pgcBoleto = new QTabWidget(this);
    pgcBoleto->setObjectName(s("pgcBoleto"));
    pgcBoleto->addTab(montaDados(), s("Dados do boleto"));
    pgcBoleto->addTab(montaMensagens(), s("Mensagens"));
    v->addWidget(pgcBoleto);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbtConfirmar = new QPushButton(s("&Gerar boleto"), this);
    bbtConfirmar->setObjectName(s("bbtConfirmar"));
    bbtSair = new QPushButton(s("&Sair"), this);
    bbtSair->setObjectName(s("bbtSair"));
    botoes->addWidget(bbtConfirmar);
    botoes->addWidget(bbtSair);
    v->addLayout(botoes);

    // The firm is the assignor unless the installation starts it empty.
    if (!TemAjusteBoletos(core::datamGer().instalacao(), DiferencaBoletos::CedenteEmBranco)) {
        const Cedente empresa = EmpresaInstalacao();
        edtNomeCedente->setText(empresa.nome);
        edtCNPJEmpresa->setText(empresa.cpfCnpj);
    }
    carregaContas();

    ui::conecta(cbxBanco, &QComboBox::currentIndexChanged, this, [this] { contaEscolhida(); });
    ui::conecta(cbxLayout, &QComboBox::currentIndexChanged, this, [this] { mostraInstrucoes(); });
    ui::conecta(edtNumeroBanco, &QLineEdit::textChanged, this, [this] { numeroBancoMudou(); });
    ui::conecta(edtNomeBanco, &QLineEdit::textChanged, this, [this] { AjustaLocalPagamento(); });
    ui::conecta(edtCPFCNPJSacado, &QLineEdit::editingFinished, this, [this] { cpfCnpjSaiu(); });
    ui::conecta(edtNumeroTitulo, &QLineEdit::editingFinished, this, [this] { tituloSaiu(); });
    ui::conecta(btnBuscaUnidades, &QPushButton::clicked, this, [this] { buscaUnidades(); });
    ui::conecta(btnNossoNumero, &QPushButton::clicked, this, [this] { nossoNumeroClick(); });
    ui::conecta(bbtConfirmar, &QPushButton::clicked, this, [this] { gerarBoletoClick(); });
    ui::conecta(bbtSair, &QPushButton::clicked, this, [this] { reject(); });
    // eventFilter tells only this field from the four amounts below and treats whatever else it
    // receives as an amount, so a widget of another type must not be given the same filter.
    edtAceite->installEventFilter(this);
    for (QLineEdit* e : {edtValorDocto, edtOutrosAcrescimos, edtDescAbatimentos, edtOutrasDeducoes}) e->installEventFilter(this);
}

// Lays out label and field pairs on a four-column grid: a pair starts at column 0 or 2, its field
// one column to the right. The helper takes the row by reference, so each ++linha moves the pairs
// that follow; two pairs share a row when no increment stands between them.
QWidget* TfrmBoletos::montaDados()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int linha = 0;
    const auto par = [&](const QString& rotulo, QWidget* campo, int coluna = 0) {
        auto* l = new QLabel(rotulo, w);
        l->setBuddy(campo);
        g->addWidget(l, linha, coluna);
        g->addWidget(campo, linha, coluna + 1);
        return l;
    };
    cbxBanco = new QComboBox(w);
    cbxBanco->setObjectName(s("cbxBanco"));
    par(s("Banco:"), cbxBanco);
    cbxLayout = new QComboBox(w);
    cbxLayout->setObjectName(s("cbxLayout"));
    // The positions carry meaning: contaEscolhida uses the account's stored layout as an index
    // into this list, and tituloSaiu takes index 1 as the 400 layout. Reordering the items would
    // change both.
    cbxLayout->addItems({s("Banco Real - 240"), s("Banco Real - 400")});
    lblLayout = par(s("Layout:"), cbxLayout, 2);
    ++linha;
    edtNomeBanco = campoTela(w, "edtNomeBanco");
    edtNomeBanco->setReadOnly(true);
    par(s("Banco:"), edtNomeBanco);
    edtNumeroBanco = campoTela(w, "edtNumeroBanco");
    edtNumeroBanco->setMaxLength(3);
    par(s("Número:"), edtNumeroBanco, 2);
    ++linha;
    edtAgencia = campoTela(w, "edtAgencia");
    par(s("Agência:"), edtAgencia);
    edtAgenciaDV = campoTela(w, "edtAgenciaDV");
    par(s("DV:"), edtAgenciaDV, 2);
    ++linha;
    edtConta = campoTela(w, "edtConta");
    par(s("Conta:"), edtConta);
    edtContaDV = campoTela(w, "edtContaDV");
    par(s("DV:"), edtContaDV, 2);
    ++linha;
    edtConvenio = campoTela(w, "edtConvenio");
    par(s("Número do convênio:"), edtConvenio);
    edtNumeroTitulo = campoTela(w, "edtNumeroTitulo");
    par(s("Número Título:"), edtNumeroTitulo, 2);
    ++linha;
    edtEspecieDoc = campoTela(w, "edtEspecieDoc");
    par(s("Espécie de documento:"), edtEspecieDoc);
    edtEspecieMoeda = campoTela(w, "edtEspecieMoeda");
    par(s("Espécie de moeda:"), edtEspecieMoeda, 2);
    ++linha;
    edtCarteira = campoTela(w, "edtCarteira");
    par(s("Carteira:"), edtCarteira);
    edtAceite = campoTela(w, "edtAceite");
    edtAceite->setMaxLength(1);
    par(s("Aceite:"), edtAceite, 2);
    ++linha;
    edtNossoNumeroBco = campoTela(w, "edtNossoNumeroBco");
    lblNossoNumero = par(s("Nosso Número Banco:"), edtNossoNumeroBco);
    btnNossoNumero = new QPushButton(s("..."), w);
    btnNossoNumero->setObjectName(s("btnNossoNumero"));
    btnNossoNumero->setToolTip(s("Próximo nosso número"));
    // The button takes column 2, free here because this row has a single pair.
    g->addWidget(btnNossoNumero, linha, 2);
    ++linha;
    edtNomeSacado = campoTela(w, "edtNomeSacado");
    par(s("Nome do sacado:"), edtNomeSacado);
    edtCPFCNPJSacado = campoTela(w, "edtCPFCNPJSacado");
    par(s("CPF/CNPJ do Sacado:"), edtCPFCNPJSacado, 2);
    ++linha;
    edtLogradouro = campoTela(w, "edtLogradouro");
    par(s("Logradouro:"), edtLogradouro);
    edtBairro = campoTela(w, "edtBairro");
    par(s("Bairro:"), edtBairro, 2);
    ++linha;
    edtCEP = campoTela(w, "edtCEP");
    // The mask supplies the punctuation, so 01310100 shows as 01.310-100. DadosCliente therefore
    // passes digits only.
    edtCEP->setInputMask(s("00.000-000;_"));
    par(s("CEP:"), edtCEP);
    edtCidade = campoTela(w, "edtCidade");
    par(s("Cidade:"), edtCidade, 2);
    ++linha;
    edtUF = campoTela(w, "edtUF");
    edtUF->setMaxLength(2);
    par(s("UF:"), edtUF);
    ++linha;
    edtNomeCedente = campoTela(w, "edtNomeCedente");
    par(s("Nome do cedente:"), edtNomeCedente);
    btnBuscaUnidades = new QPushButton(s("Busca Unidades"), w);
    btnBuscaUnidades->setObjectName(s("btnBuscaUnidades"));
    g->addWidget(btnBuscaUnidades, linha, 2);
    ++linha;
    edtCodigoCedente = campoTela(w, "edtCodigoCedente");
    par(s("Código do cedente:"), edtCodigoCedente);
    edtCNPJEmpresa = campoTela(w, "edtCNPJEmpresa");
    par(s("CNPJ da Empresa:"), edtCNPJEmpresa, 2);
    ++linha;
    mskDataVencimento = campoTela(w, "mskDataVencimento");
    mskDataVencimento->setInputMask(s("00/00/0000; "));
    par(s("Data vencimento:"), mskDataVencimento);
    edtValorDocto = campoTela(w, "edtValorDocto");
    par(s("Vr. documento:"), edtValorDocto, 2);
    ++linha;
    edtOutrosAcrescimos = campoTela(w, "edtOutrosAcrescimos");
    // The labels of the three adjustment fields are kept in a list so that AtivaRegraBoleto can
    // hide them along with their fields; otherwise captions would stand beside nothing.
    lblAcrescimos.append(par(s("Outros acréscimos:"), edtOutrosAcrescimos));
    edtDescAbatimentos = campoTela(w, "edtDescAbatimentos");
    lblAcrescimos.append(par(s("Desc./Abatimentos:"), edtDescAbatimentos, 2));
    ++linha;
    edtOutrasDeducoes = campoTela(w, "edtOutrasDeducoes");
    lblAcrescimos.append(par(s("Outras deduções:"), edtOutrasDeducoes));
    ++linha;
    edtLocalPagamento = campoTela(w, "edtLocalPagamento");
    par(s("Local de pagamento:"), edtLocalPagamento);
    // Adding the field a second time moves it from the single cell that the helper gave it to a
    // span over columns 1 to 3.
    g->addWidget(edtLocalPagamento, linha, 1, 1, 3);
    return w;
}

QWidget* TfrmBoletos::montaMensagens()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->addWidget(new QLabel(s("Instruções fixas para a ficha de compensação"), w));
    memInstrucoes = new QPlainTextEdit(w);
    memInstrucoes->setObjectName(s("memInstrucoes"));
    v->addWidget(memInstrucoes);
    memMensagensRecibo = new QPlainTextEdit(w);
    memMensagensRecibo->setObjectName(s("memMensagensRecibo"));
    memMensagensRecibo->hide();
    v->addWidget(memMensagensRecibo);
    return w;
}

// Reloads the accounts while keeping the chosen one, found again by its code. The code is copied
// first because replacing m_contas invalidates the pointer from contaAtual. If the account has
// left the list, the search gives -1 and nothing is selected.
void TfrmBoletos::carregaContas()
{
    const bool somente = core::datamGer().LeParametroLogico(s("ListaSomenteBancoGerBoleto"));
    const QString atual = contaAtual() ? contaAtual()->codigo : QString();
    m_contas = LeContasBoleto(core::database(), somente);
    // Filling an empty combo box selects its first item, which would run contaEscolhida and
    // overwrite the fields with an account nobody chose. The blocker also silences the restored
    // selection, so a reload leaves the fields as they were.
    const QSignalBlocker b(cbxBanco);
    cbxBanco->clear();
    for (const ContaBoleto& c : m_contas) cbxBanco->addItem(c.descricao, c.codigo);
    cbxBanco->setCurrentIndex(cbxBanco->findData(atual));
}

// Combo box and m_contas are filled in the same order, so one index serves both; sorting either
// alone would pair a description with another account's data. The result is null with no
// selection, and points into m_contas, so it must not be kept across carregaContas.
const ContaBoleto* TfrmBoletos::contaAtual() const
{
    const int i = cbxBanco ? cbxBanco->currentIndex() : -1;
    return i >= 0 && i < m_contas.size() ? &m_contas[i] : nullptr;
}

// The references are positional: 1 is the receivable, 2 the NFS-e number and 3 the invoice number.
// A short list is accepted, since value() gives an empty text past the end: with two entries, both
// numbers stay empty. The instructions are rebuilt because their text depends on those two
// numbers.
void TfrmBoletos::defineOrigem(const QStringList& referencias, bool marcador, int tipoOrigem)
{
    m_origem.origem = tipoOrigem;
    m_origem.todos = marcador;
    m_origem.prConta = referencias.value(1).trimmed();
    m_origem.numeroNFSe = referencias.value(2).trimmed();
    m_origem.numeroNota = referencias.value(3).trimmed();
    mostraInstrucoes();
}

// Keeps the receivables that a series goes through in imprimeDigitados; with the folder, they also
// reach InserirBoletoGerenciador as part of m_origem.
void TfrmBoletos::defineCobrados(const QList<int>& cprs, const QString& pasta)
{
    m_origem.cprs = cprs;
    m_origem.pasta = pasta;
}

// Loads the payer from the receivable when prConta is set, else from the client record. The fields
// are cleared first, so an unknown payer leaves them blank instead of showing the previous one.
// m_pagador is kept because campos() sends that record, not the text on the screen.
void TfrmBoletos::DadosCliente(const QString& cliente)
{
    m_origem.cliente = cliente.trimmed();
    for (QLineEdit* e : {edtNomeSacado, edtCPFCNPJSacado, edtLogradouro, edtBairro, edtCEP, edtCidade, edtUF}) e->clear();
    db::Database db = core::database();
    m_pagador = m_origem.prConta.isEmpty()
                    ? LePagadorCliente(db, cliente, core::datamGer().LeParametroLogico(s("UtilizaRazaoSocialBoleto")))
                    : LePagadorMensalidade(db, m_origem.prConta);
    if (!m_pagador) return;
    edtNomeSacado->setText(m_pagador->nome);
    edtCPFCNPJSacado->setText(m_pagador->codigo);
    // The three parts are joined with fixed spaces, so an empty complement leaves one at the end:
    // "Rua A", "10" and "" give "Rua A 10 ".
    edtLogradouro->setText(m_pagador->endereco + s(" ") + m_pagador->numero + s(" ") + m_pagador->complemento);
    edtBairro->setText(m_pagador->bairro);
    edtCEP->setText(core::ApenasNumeros(m_pagador->cep));
    edtCidade->setText(m_pagador->cidade);
    edtUF->setText(m_pagador->uf);
}

// Returns false and changes nothing when the code is not in the list, for example because
// carregaContas loaded a restricted one.
bool TfrmBoletos::selecionaConta(const QString& codigo)
{
    const int i = cbxBanco->findData(codigo.trimmed());
    if (i < 0) return false;
    // Setting the index it already has emits no signal, so the fields are refilled by a direct
    // call in that case.
    if (cbxBanco->currentIndex() == i) contaEscolhida();
    else cbxBanco->setCurrentIndex(i);
    return true;
}

// Copies the account into the fields. AtivaRegraBoleto must come last: setting the bank number may
// run numeroBancoMudou, which puts in the bank's usual place of payment, and a managed account's
// own place has to replace that.
void TfrmBoletos::contaEscolhida()
{
    const ContaBoleto* c = contaAtual();
    if (!c) return;
    // A missing or out-of-range layout keeps the current choice. The signal is blocked since the
    // instructions are rebuilt further down anyway.
    if (c->layout && *c->layout >= 0 && *c->layout < cbxLayout->count()) {
        const QSignalBlocker b(cbxLayout);
        cbxLayout->setCurrentIndex(*c->layout);
    }
    edtNumeroBanco->setText(c->numeroBanco);
    edtAgencia->setText(c->agencia);
    edtAgenciaDV->setText(c->agenciaDv);
    edtConta->setText(c->conta);
    edtContaDV->setText(c->contaDv);
    edtConvenio->setText(c->convenio);
    edtEspecieDoc->setText(c->especieTitulo);
    edtEspecieMoeda->setText(c->moeda);
    edtCarteira->setText(c->carteira);
    edtAceite->setText(c->aceite);
    edtCodigoCedente->setText(c->codigoCedente);
    mostraInstrucoes();
    AtivaRegraBoleto();
}

// Runs at each keystroke, so the old name and place are cleared first and a half-typed number does
// not keep the previous bank's data. The name goes in before the place because its change signal
// runs AjustaLocalPagamento, which rewrites the place; in the other order the bank's text would be
// adjusted at once.
void TfrmBoletos::numeroBancoMudou()
{
    edtNomeBanco->clear();
    edtLocalPagamento->clear();
    const QString n = edtNumeroBanco->text().trimmed();
    if (n.isEmpty()) return;
    edtNomeBanco->setText(RetornaNomeBanco(n));
    edtLocalPagamento->setText(LocalPagamentoDoBanco(n));
}

void TfrmBoletos::AjustaLocalPagamento()
{
    edtLocalPagamento->setText(bankslips::AjustaLocalPagamento(core::datamGer().instalacao(), edtNomeBanco->text(),
                                                                 edtLocalPagamento->text()));
}

// Replaces the whole text, so instructions edited by hand are lost when the account, the layout or
// the source changes. Without an account the box is left empty.
void TfrmBoletos::mostraInstrucoes()
{
    memInstrucoes->clear();
    if (const ContaBoleto* c = contaAtual())
        memInstrucoes->setPlainText(InstrucoesDaConta(c->mensagem, m_origem.numeroNota, m_origem.numeroNFSe));
}

// Switches the screen between typed and managed slips. No account counts as typed. The unit goes
// back to "0" at each call, so a unit picked in buscaUnidades does not survive a change of
// account.
void TfrmBoletos::AtivaRegraBoleto()
{
    m_unidade = s("0");
    const ContaBoleto* c = contaAtual();
    const bool gerenciada = c && c->geraBoleto;
    cbxLayout->setVisible(!gerenciada);
    lblLayout->setVisible(!gerenciada);
    for (QWidget* w : std::initializer_list<QWidget*>{edtNumeroBanco, edtAgencia, edtAgenciaDV, edtConta, edtContaDV, edtConvenio,
                                                      edtEspecieDoc, edtEspecieMoeda, edtCarteira, edtAceite, edtNomeSacado,
                                                      edtCPFCNPJSacado, edtLogradouro, edtBairro, edtCEP, edtCidade, edtUF,
                                                      edtNomeCedente, edtValorDocto, btnBuscaUnidades})
        w->setEnabled(!gerenciada);
    // A managed title number is locked only once it is filled; an empty one stays open so that it
    // can still be typed before VerificaCamposGerenciado sees it.
    edtNumeroTitulo->setEnabled(!gerenciada || edtNumeroTitulo->text().trimmed().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{lblNossoNumero, edtNossoNumeroBco, btnNossoNumero, edtOutrosAcrescimos,
                                                      edtDescAbatimentos, edtOutrasDeducoes})
        w->setVisible(!gerenciada);
    for (QLabel* l : lblAcrescimos) l->setVisible(!gerenciada);
    if (!gerenciada) {
        // Brings back the place of payment captured at the first showing, which undoes the text of
        // a managed account chosen in between. Before that showing nothing has been captured, so
        // the current text stays.
        if (m_mostrada) edtLocalPagamento->setText(m_localMostrado);
        AjustaLocalPagamento();
        return;
    }
    if (!c->localPagamento.isEmpty()) edtLocalPagamento->setText(c->localPagamento);
    db::Database db = core::database();
    // The assignor's name is looked up for the account's unit, with the firm's name passed along,
    // but a name stored on the account itself replaces it a few lines below. An empty unit becomes
    // "0", the same value that typed slips start with.
    edtNomeCedente->setText(RetornaRazaoUnidadeBanco(db, c->codigo, EmpresaInstalacao().nome));
    m_unidade = RetornaUnidadeBanco(db, c->codigo);
    if (m_unidade.isEmpty()) m_unidade = s("0");
    if (!c->razaoUnidade.isEmpty()) edtNomeCedente->setText(c->razaoUnidade);
    if (!c->cnpjUnidade.isEmpty()) edtCNPJEmpresa->setText(core::FormataCPFCNPJ(c->cnpjUnidade));
    AjustaLocalPagamento();
}

// The setup runs at the first showing only; a dialog hidden and shown again keeps its state. The
// place of payment is captured before m_mostrada is set, because AtivaRegraBoleto restores it as
// soon as the flag is true.
void TfrmBoletos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_localMostrado = edtLocalPagamento->text();
    m_mostrada = true;
    ui::executa(this, [this] {
        AtivaRegraBoleto();
        cbxBanco->setFocus();
        // A series takes no due date or amounts from the screen, so these fields are disabled.
        // This follows AtivaRegraBoleto, which would otherwise enable the amount again for a typed
        // slip.
        if (m_origem.todos)
            for (QWidget* w : std::initializer_list<QWidget*>{mskDataVencimento, edtValorDocto, edtOutrosAcrescimos,
                                                              edtDescAbatimentos, edtOutrasDeducoes})
                w->setEnabled(false);
    });
    if (m_origem.origem != 5 && m_origem.origem != 41) return;
    // Unattended: the slip is made as the screen shows, which then closes.
    QTimer::singleShot(0, this, [this] {
        ui::executa(this, [this] { gerarBoletoClick(); });
        bbtConfirmar->setEnabled(false);
        bbtSair->setText(s("Próximo > "));
        QTimer::singleShot(1000, this, [this] { reject(); });
    });
}

// Returning true swallows the key, false lets the field handle it. Events other than key presses
// go to the base class.
bool TfrmBoletos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == edtAceite) {
        // Moves of the cursor and of the focus pass; backspace is a key like any other.
        const bool controle = k->text().isEmpty() || k->text().at(0) < QLatin1Char(' ');
        if (controle && k->key() != Qt::Key_Backspace) return false;
        if (AceiteValido(k->text())) return false;
        ui::warning(MensagemAceiteInvalido());
        return true;
    }
    // "," and "." enter the decimal separator of the amounts.
    if (k->text() == QLatin1String(",") || k->text() == QLatin1String(".")) {
        // Either key gives the locale's own separator: where that is a comma, typing 10.50 enters
        // 10,50. insert() also replaces selected text, as normal typing does.
        static_cast<QLineEdit*>(o)->insert(QLocale().decimalPoint());
        return true;
    }
    return false;
}

// Formats on leaving the field, not while typing, so the cursor does not jump. Setting the text
// from code emits no editingFinished, so the handler does not call itself.
void TfrmBoletos::cpfCnpjSaiu()
{
    edtCPFCNPJSacado->setText(core::FormataCPFCNPJFixo(edtCPFCNPJSacado->text(), true).trimmed());
}

// With the 400 layout the title must have exactly seven characters: "123456" is refused and
// cleared, "1234567" stays. The index is read even while a managed account hides the layout box,
// so the rule holds there too.
void TfrmBoletos::tituloSaiu()
{
    if (cbxLayout->currentIndex() != 1 || edtNumeroTitulo->text().size() == 7) return;
    ui::warning(MensagemTitulo400());
    edtNumeroTitulo->clear();
    edtNumeroTitulo->setFocus();
}

// The qualified name is needed because this method hides the free function of the same name.
QString TfrmBoletos::LocalizaUnidade(const QString& cnpj, const QString& razao)
{
    return bankslips::LocalizaUnidade(core::database(), cnpj, razao);
}

// Cancelling the picker changes nothing but the focus. The name is written first because the unit
// is then located from the field's text together with the picked CNPJ.
void TfrmBoletos::buscaUnidades()
{
    ui_common::TForm_entrcad picker(this);
    ui_common::EnderecoUnidade u;
    if (picker.IniciaUnidadeEndereco(edtNomeCedente->text(), u)) {
        edtNomeCedente->setText(u.razao);
        m_unidade = LocalizaUnidade(u.cnpj, edtNomeCedente->text());
        edtCNPJEmpresa->setText(CNPJDaUnidade(u.cnpj));
    }
    edtNomeCedente->setFocus();
}

// The number depends on the bank and wallet typed at that moment. A series calls this for its new
// numbers as well, so the field ends up showing the last one drawn.
void TfrmBoletos::nossoNumeroClick()
{
    edtNossoNumeroBco->setText(NossoNumeroDoBotao(core::database(), edtNumeroBanco->text(), edtCarteira->text()));
}

// The refusal names its field by object name; if no widget carries it, the warning is still shown
// and the focus stays put.
void TfrmBoletos::avisoCampo(const RecusaCampo& r)
{
    ui::warning(r.mensagem);
    if (auto* w = findChild<QWidget*>(r.campo)) w->setFocus();
}

// Gathers the values for a managed slip and throws on a bad date or amount. The adjustment fields
// are hidden in that mode but still read, so anything left in them goes along; empty ones count as
// zero.
CamposBoleto TfrmBoletos::campos() const
{
    CamposBoleto c;
    c.conta = contaAtual() ? contaAtual()->codigo : QString();
    c.numeroTitulo = edtNumeroTitulo->text().trimmed();
    c.vencimento = telaboletos::dataDoCampo(mskDataVencimento);
    c.carteira = edtCarteira->text().trimmed();
    c.aceite = edtAceite->text();
    c.localPagamento = edtLocalPagamento->text();
    c.instrucoes = memInstrucoes->toPlainText();
    c.valor = telaboletos::valorDoCampo(edtValorDocto);
    c.acrescimos = telaboletos::valorDoCampo(edtOutrosAcrescimos);
    c.abatimentos = telaboletos::valorDoCampo(edtDescAbatimentos);
    c.deducoes = telaboletos::valorDoCampo(edtOutrasDeducoes);
    c.unidade = m_unidade;
    if (m_pagador) c.pagador = *m_pagador;
    return c;
}

// Both kinds of slip start here. Refusals return with the dialog open so that the user can correct
// the fields. A typed slip closes it only for source 5, while a managed one closes it once issued.
void TfrmBoletos::gerarBoletoClick()
{
    const ContaBoleto* conta = contaAtual();
    const bool gerenciada = conta && conta->geraBoleto;
    db::Database db = core::database();
    if (edtNomeCedente->text().trimmed().isEmpty()) {
        ui::information(s("Favor preencher o campo nome do cedente."));
        return;
    }
    // Sources 4 and 41 come from an invoice, whose receivables are checked before anything is
    // written.
    if (gerenciada && (m_origem.origem == 4 || m_origem.origem == 41) && !VerificaCPRsNFComBoleto(db, m_origem.numeroNota))
        return;
    if (!gerenciada) {
        const QString digitado = edtNossoNumeroBco->text();
        // An empty question means there is nothing to confirm. Otherwise refusing stops the slip,
        // and only an accepted change reaches the audit record, with the account's code and the
        // typed number.
        const QString pergunta = PerguntaNossoNumeroManual(UltimoNossoNumero(), digitado);
        if (!pergunta.isEmpty()) {
            if (!ui::confirm(pergunta, s("** ATENÇÃO **"), ui::PromptKind::Warning)) return;
            core::GravaSeg(s("Rirod_Cobranca"), s("AlteraNossoNumero"), s("Codigo Banco : ") + (conta ? conta->codigo : QString()),
                           core::session().userCode, digitado, Currency());
        }
        if (digitado.trimmed().isEmpty()) {
            ui::warning(s("O campo nosso número está em branco !"));
            return;
        }
        const ModoImpressaoDigitado modo =
            EscolheModoImpressao(m_origem.origem, m_origem.todos, core::datamGer().instalacao());
        // A series stores each slip's own number on its own receivables.
        if (modo == ModoImpressaoDigitado::Um)
            AssociarNossoNumero(db, edtNumeroBanco->text(), digitado, m_origem, edtNumeroTitulo->text().trimmed());
        imprimeDigitados(modo);
        if (m_origem.origem == 5) accept();
        return;
    }
    if (const auto r = VerificaCamposGerenciado(mskDataVencimento->text(), edtNumeroTitulo->text(), edtLocalPagamento->text())) {
        avisoCampo(*r);
        return;
    }
    if (emiteGerenciado()) accept();
}

// With comValores false the due date and amounts keep their defaults. A series needs this: its
// date field is disabled and may be blank, and reading it would throw.
BoletoDigitado TfrmBoletos::boletoDigitado(bool comValores) const
{
    BoletoDigitado b;
    b.numeroBanco = edtNumeroBanco->text().trimmed();
    b.agencia = edtAgencia->text();
    b.agenciaDv = edtAgenciaDV->text();
    b.conta = edtConta->text();
    b.contaDv = edtContaDV->text();
    b.convenio = edtConvenio->text();
    b.carteira = edtCarteira->text();
    b.nomeCedente = edtNomeCedente->text();
    b.codigoCedente = edtCodigoCedente->text();
    b.localPagamento = edtLocalPagamento->text();
    b.numeroTitulo = edtNumeroTitulo->text();
    if (comValores) {
        b.vencimento = telaboletos::dataDoCampo(mskDataVencimento);
        b.valor = telaboletos::valorDoCampo(edtValorDocto);
        b.abatimentos = telaboletos::valorDoCampo(edtDescAbatimentos);
        b.deducoes = telaboletos::valorDoCampo(edtOutrasDeducoes);
    }
    const QString instrucoes = memInstrucoes->toPlainText();
    // Splitting an empty text would give a list with one empty line, so the list is left empty
    // instead.
    if (!instrucoes.isEmpty()) b.instrucoes = instrucoes.split(QLatin1Char('\n'));
    b.nossoNumero = edtNossoNumeroBco->text().trimmed();
    b.nomeSacado = edtNomeSacado->text();
    b.logradouro = edtLogradouro->text();
    b.bairro = edtBairro->text();
    b.cep = edtCEP->text();
    b.uf = edtUF->text();
    b.cidade = edtCidade->text();
    b.cpfCnpjSacado = edtCPFCNPJSacado->text();
    return b;
}

// The slips of the typed values, shown together in the preview; a refusal
// ends the series after the preview of the slips made before it.
void TfrmBoletos::imprimeDigitados(ModoImpressaoDigitado modo)
{
    // A single slip and a series both end as a list of slips plus an error text, so the preview
    // and the error handling below serve either case.
    const RegistroBancos& bancos = RegistroBancos::programa();
    SerieDigitada serie;
    if (modo == ModoImpressaoDigitado::Um) {
        Resultado<FichaBoleto> f = PreparaFichaDigitada(bancos, boletoDigitado(true), QDate::currentDate());
        if (f) serie.fichas.append(std::move(f.valor()));
        else serie.erro = f.erro();
    } else {
        AmbienteSerieDigitada amb;
        amb.bancos = &bancos;
        amb.hoje = QDate::currentDate();
        amb.razaoSocial = core::datamGer().LeParametroLogico(s("UtilizaRazaoSocialBoleto"));
        // Lets the series draw a number whenever it needs one, through the same path as the
        // button, so bank and wallet are read from the screen each time.
        amb.novoNossoNumero = [this] {
            nossoNumeroClick();
            return edtNossoNumeroBco->text();
        };
        db::Database db = core::database();
        serie = modo == ModoImpressaoDigitado::PorCPR ? SeriePorCPR(db, boletoDigitado(false), m_origem.cprs, amb)
                                                      : SeriePorClienteContrato(db, boletoDigitado(false), m_origem.cprs, amb);
    }
    // The preview is skipped only when there is an error and no slip to show. If the fourth slip
    // of a series fails, the first three are shown and the error is raised afterwards.
    if (!serie.fichas.isEmpty() || serie.erro.isEmpty()) {
        // The preview receives a plain pointer, so this owner has to live until the call returns.
        const std::unique_ptr<RegrasBanco> regras = bancos.regras(edtNumeroBanco->text());
        MostraPreviaBoletos(this, serie.fichas, regras.get(), PastaLogosBoletos(core::PastaBaseLavrix()));
    }
    if (!serie.erro.isEmpty()) throw std::runtime_error(serie.erro.toStdString());
}

// Returns false when a check or the insertion refuses, which keeps the dialog open. The data is
// collected before InserirBoletoGerenciador is entered, so a bad date or amount throws with
// nothing inserted.
bool TfrmBoletos::emiteGerenciado()
{
    if (const auto r = VerificaSacadoCedente(edtNomeSacado->text(), edtCPFCNPJSacado->text(), edtNomeCedente->text(),
                                             edtCNPJEmpresa->text())) {
        avisoCampo(*r);
        return false;
    }
    core::TDatam_Ger& dm = core::datamGer();
    AmbienteEmissao amb;
    amb.empresa = EmpresaInstalacao();
    amb.pastaPrograma = core::PastaBaseLavrix();
    amb.usuario = core::session().userCode;
    amb.perfil = dm.instalacao();
    amb.razaoSocial = dm.LeParametroLogico(s("UtilizaRazaoSocialBoleto"));
    amb.alteraVencimento = AlteraVencimentoCPRsNosVinculos();
    amb.agora = QDateTime::currentDateTime();
    db::Database db = core::database();
    const ResultadoEmissao r = InserirBoletoGerenciador(db, campos(), m_origem, amb);
    if (!r.recusa.isEmpty()) {
        ui::warning(r.recusa);
        return false;
    }
    // Notices do not undo the issue; the slips already exist at this point.
    for (const QString& a : r.avisos) ui::warning(a);
    if ((m_origem.origem == 4 || m_origem.origem == 41) && !r.boletos.isEmpty()) notaAtualizada();
    // A missing bank setup or a failed PDF does not change the result: the method still returns
    // true, since returning false would leave the dialog open to issue the same slips again.
    if (r.geraPdf) {
        if (const auto c = ConfiguraBoletoBancoAvisa(db, r.conta, QString(), false, amb.empresa, amb.pastaPrograma)) {
            const Resultado<QString> pdf = GeraBoletoPDF(db, *c, r.boletos, false);
            if (!pdf) AvisaFalhaBoletoPDF(pdf.erro());
        }
    }
    return true;
}

// The service-invoice register, when open, shows the invoice's new slip.
void TfrmBoletos::notaAtualizada()
{
    // The register is recognised by its interface among the application's widgets, so this screen
    // needs no knowledge of its class. An exception while refreshing it is logged and goes no
    // further, which lets emiteGerenciado carry on to the PDF.
    try {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = dynamic_cast<ui_common::TelaNotafBoleto*>(w)) t->boletoAssociado(m_origem.numeroNota);
    } catch (const std::exception& e) {
        core::GravaLog(QString(), s("LogLavrix"), s(" Erro ao acessar formulario Nota Fiscal : ") + QString::fromUtf8(e.what()));
        reject();
    }
}

// Must run before the screen is opened by name. The request is ignored here, so whoever opens the
// dialog passes the source and the payer through its own methods; the parent given, if any, owns
// the new dialog.
void registraTelaBoletos()
{
    ui_common::registerScreen(s("TfrmBoletos"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmBoletos(pai);
    });
}

} // namespace lavrix::bankslips
