/*
 * Takes a bank's return file from selection to settlement in a three-tab dialog: choose account
 * and file, mark the slips read from it, look at one in detail. m_leitura is the shared state:
 * SpeedButton1Click fills it, the list shows its records, and marks travel between list and
 * records through leMarcas and aplicaMarcas before and after a rule works on them.
 * CalculaSelecionado must follow each change of marks, since Btn_BaixaClick relies on the count it
 * leaves in m_selecionados. Tabs are hidden and shown to steer the user, and the main steps are
 * written to the audit trail.
 */
#include "bankslips/screens/tfrm_gerenciador_boleto_retorno.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/reports/relatoriosboleto.h"
#include "bankslips/rules/baixaretornoboleto.h"
#include "bankslips/screens/panels/listaretornoboleto.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace {

const QString kTelaRetorno = QStringLiteral("GerBolRetorno");

// The value slot of the audit row carries a count where there is one, such as the number of
// records when all are marked; other events leave it at 0.
void auditaTelaRetorno(const char* operacao, int valor = 0)
{
    core::GravaSeg(kTelaRetorno, QString::fromLatin1(operacao), QString(), QString(), QString(), Currency(valor));
}

QPushButton* botaoRetorno(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel* rotuloRetorno(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The detail tab's fields, in the order they are shown.
struct CampoDetalheRetorno {
    const char* nome;
    const char* rotulo;
};
// Position is what ties a field to its value: montaDetalhe creates one label per entry and
// CarregarDetalhe fills them by index from a list in the same order. Entry 6, "Sacado : ", takes
// the client column and entry 13, "Valor Boleto", the system value. A field added or moved here
// must be added or moved there too.
const CampoDetalheRetorno kCamposDetalheRetorno[] = {
    {"Lbl_DetStatus", "Status"},           {"Lbl_DetIdBoleto", "ID Boleto"},
    {"Lbl_DetNossoNumero", "Nosso Número"}, {"Lbl_DetVencimento", "Vencimento"},
    {"Lbl_DetDataCredito", "Data Crédito"}, {"Lbl_DetCPR", "CPR(s)"},
    {"Lbl_DetSacado", "Sacado : "},        {"Lbl_DetValorOriginal", "Valor Original"},
    {"Lbl_DetJuros", "Valor Multa \\ Juros"}, {"Lbl_DetDesconto", "Valor Desconto"},
    {"Lbl_DetTarifa", "Valor Tarifa"},     {"Lbl_DetRecebido", "Valor Recebido"},
    {"Lbl_DetNumeroArquivo", "Nº Arquivo"}, {"Lbl_DetValorBoleto", "Valor Boleto"},
};

} // namespace

TFrm_Gerenciador_Boleto_Retorno::TFrm_Gerenciador_Boleto_Retorno(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Gerenciador_Boleto_Retorno"));
    setWindowTitle(QStringLiteral("Arquivo Retorno "));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("PageControl1"));
    m_abaArquivo = montaArquivo();
    m_abaBoletos = montaBoletos();
    m_abaDetalhe = montaDetalhe();
    m_abas->addTab(m_abaArquivo, QStringLiteral("Arquivo"));
    m_abas->addTab(m_abaBoletos, QStringLiteral("Boletos"));
    m_abas->addTab(m_abaDetalhe, QStringLiteral("Detalhe do Boleto"));
    layout->addWidget(m_abas);
    resize(1100, 650);

    auditaTelaRetorno("CriouTela");
    // The tabs must already be in m_abas, as mostraAba finds them by index. Slips and detail stay
    // hidden until a file with records has been read.
    mostraAba(m_abaBoletos, false);
    mostraAba(m_abaDetalhe, false);
}

TFrm_Gerenciador_Boleto_Retorno::~TFrm_Gerenciador_Boleto_Retorno() = default;

QWidget* TFrm_Gerenciador_Boleto_Retorno::montaArquivo()
{
    auto* aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("TabArquivo"));
    auto* v = new QVBoxLayout(aba);
    auto* form = new QFormLayout;
    m_conta = new QComboBox(aba);
    m_conta->setObjectName(QStringLiteral("Cb_Conta"));
    form->addRow(QStringLiteral("Conta Bancária : "), m_conta);
    auto* linhaArquivo = new QHBoxLayout;
    m_arquivo = new QLineEdit(aba);
    m_arquivo->setObjectName(QStringLiteral("Edt_Arquivo"));
    // The path can come only from the file dialog, so the text shown is one that went through
    // SpeedButton1Click.
    m_arquivo->setReadOnly(true);
    m_btnArquivo = botaoRetorno("SpeedButton1", QStringLiteral("..."), aba);
    linhaArquivo->addWidget(m_arquivo);
    linhaArquivo->addWidget(m_btnArquivo);
    form->addRow(QStringLiteral("Selecione o Arquivo de Retorno : "), linhaArquivo);
    v->addLayout(form);

    auto* cedente = new QGroupBox(QStringLiteral(" Informações do arquivo "), aba);
    auto* g = new QFormLayout(cedente);
    m_cedente = rotuloRetorno("Lbl_Cedente", cedente);
    m_agencia = rotuloRetorno("Lbl_Agencia", cedente);
    m_agenciaDv = rotuloRetorno("Lbl_AgenciaDv", cedente);
    m_contaCedente = rotuloRetorno("Lbl_ContaCedente", cedente);
    m_contaDv = rotuloRetorno("Lbl_ContaDv", cedente);
    m_qtdRegistros = rotuloRetorno("Lbl_QtdRegistros", cedente);
    g->addRow(QStringLiteral("Cedente : "), m_cedente);
    g->addRow(QStringLiteral("Agência : "), m_agencia);
    g->addRow(QStringLiteral("Dígito Agência : "), m_agenciaDv);
    g->addRow(QStringLiteral("Conta : "), m_contaCedente);
    g->addRow(QStringLiteral("Dígito Conta : "), m_contaDv);
    g->addRow(QStringLiteral("Quantídade Registros : "), m_qtdRegistros);
    v->addWidget(cedente);
    v->addStretch();
    ui::conecta(m_btnArquivo, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    return aba;
}

QWidget* TFrm_Gerenciador_Boleto_Retorno::montaBoletos()
{
    auto* aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("TabBoletos"));
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    auto* marca = botaoRetorno("Sb_MarcaTodos", QStringLiteral("Marcar Todos"), aba);
    auto* desmarca = botaoRetorno("Sb_DesmarcaTodos", QStringLiteral("Desmarcar Todos"), aba);
    auto* inverte = botaoRetorno("SB_Inverter_Selecao", QStringLiteral("Inverter seleção"), aba);
    topo->addWidget(marca);
    topo->addWidget(desmarca);
    topo->addWidget(inverte);
    topo->addStretch();
    m_valorTotal = rotuloRetorno("Lbl_ValorTotal", aba);
    topo->addWidget(new QLabel(QStringLiteral("Valor Total :"), aba));
    topo->addWidget(m_valorTotal);
    v->addLayout(topo);

    m_lista = new ListaRetornoBoleto(aba);
    v->addWidget(m_lista, 1);

    auto* baixo = new QHBoxLayout;
    auto* legenda = new QTreeWidget(aba);
    legenda->setObjectName(QStringLiteral("Lst_Legenda"));
    legenda->setRootIsDecorated(false);
    legenda->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Status")});
    const QStringList& textos = TextosStatusRetorno();
    // The code of a status is its position in TextosStatusRetorno: the first text is listed as 0,
    // the second as 1. CarregarDetalhe looks up its status text in the same list, so legend and
    // detail agree.
    for (int i = 0; i < textos.size(); ++i) legenda->addTopLevelItem(new QTreeWidgetItem({QString::number(i), textos[i]}));
    legenda->setMaximumHeight(150);
    baixo->addWidget(legenda, 2);

    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), aba);
    auto* fs = new QFormLayout(selecao);
    m_qtdSel = rotuloRetorno("Lbl_QtdSel", selecao);
    m_valorSel = rotuloRetorno("Lbl_ValorSel", selecao);
    fs->addRow(QStringLiteral("Qtd : "), m_qtdSel);
    fs->addRow(QStringLiteral("Valor Total :"), m_valorSel);
    baixo->addWidget(selecao, 1);

    auto* baixa = new QGroupBox(QStringLiteral(" Baixa "), aba);
    auto* fb = new QFormLayout(baixa);
    m_tipoDoc = new QComboBox(baixa);
    m_tipoDoc->setObjectName(QStringLiteral("Cb_TipoDoc"));
    m_dataBaixa = new QLineEdit(baixa);
    m_dataBaixa->setObjectName(QStringLiteral("Edt_DataBaixa"));
    // With nothing typed the mask still leaves the two slashes in the text, so an empty date has
    // to be recognised by a failed parse and not by an empty string.
    m_dataBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    fb->addRow(QStringLiteral("Tipo Documento :"), m_tipoDoc);
    fb->addRow(QStringLiteral(" Data da Baixa : "), m_dataBaixa);
    m_progresso = new QProgressBar(baixa);
    m_progresso->setObjectName(QStringLiteral("ProgressBar1"));
    m_progresso->setValue(0);
    fb->addRow(m_progresso);
    baixo->addWidget(baixa, 2);
    v->addLayout(baixo);

    auto* botoes = new QHBoxLayout;
    m_btnBaixa = botaoRetorno("Btn_Baixa", QStringLiteral("Baixa Automática"), aba);
    m_btnImprimir = botaoRetorno("Btn_Imprimir", QStringLiteral("Imprimir"), aba);
    // Printing is opened by a settlement run, see Btn_BaixaClick.
    m_btnImprimir->setEnabled(false);
    auto* voltar = botaoRetorno("Btn_Voltar", QStringLiteral("Voltar"), aba);
    botoes->addStretch();
    botoes->addWidget(m_btnBaixa);
    botoes->addWidget(m_btnImprimir);
    botoes->addWidget(voltar);
    v->addLayout(botoes);

    m_qtdSel->setText(QStringLiteral("0"));
    m_valorSel->setText(QStringLiteral("0,00"));
    m_valorTotal->setText(QStringLiteral("0,00"));

    ui::conecta(marca, &QPushButton::clicked, this, [this] { Sb_MarcaTodosClick(); });
    ui::conecta(desmarca, &QPushButton::clicked, this, [this] { Sb_DesmarcaTodosClick(); });
    ui::conecta(inverte, &QPushButton::clicked, this, [this] { SB_Inverter_SelecaoClick(); });
    ui::conecta(m_lista, &ListaRetornoBoleto::marcaMudou, this, [this] { CalculaSelecionado(); });
    ui::conecta(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { Lst_BoletosDblClick(); });
    ui::conecta(m_btnBaixa, &QPushButton::clicked, this, [this] { Btn_BaixaClick(); });
    ui::conecta(m_btnImprimir, &QPushButton::clicked, this, [this] { Btn_ImprimirClick(); });
    ui::conecta(voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
    return aba;
}

QWidget* TFrm_Gerenciador_Boleto_Retorno::montaDetalhe()
{
    auto* aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("TabDetalhe"));
    auto* v = new QVBoxLayout(aba);
    auto* form = new QFormLayout;
    for (const CampoDetalheRetorno& c : kCamposDetalheRetorno) {
        QLabel* l = rotuloRetorno(c.nome, aba);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The names are plain ASCII, but labels such as "Nº Arquivo" are not, so they have to be
        // read as UTF-8; as Latin-1 the accented letters would come out garbled.
        form->addRow(QString::fromUtf8(c.rotulo), l);
        m_detalhe.append(l);
    }
    v->addLayout(form);
    v->addStretch();
    auto* botoes = new QHBoxLayout;
    auto* anterior = botaoRetorno("Btn_Anterior", QStringLiteral("<"), aba);
    auto* proximo = botaoRetorno("Btn_Proximo", QStringLiteral(">"), aba);
    auto* sair = botaoRetorno("Btn_Sair", QStringLiteral("Sair"), aba);
    botoes->addWidget(anterior);
    botoes->addWidget(proximo);
    botoes->addStretch();
    botoes->addWidget(sair);
    v->addLayout(botoes);
    ui::conecta(anterior, &QPushButton::clicked, this, [this] {
        // At either end the button does nothing; there is no wrap-around. With three records the
        // last row is 2, and the test for the next one, 3 < 3, fails.
        if (m_linhaDetalhe > 0) CarregarDetalhe(m_linhaDetalhe - 1);
    });
    ui::conecta(proximo, &QPushButton::clicked, this, [this] {
        if (m_linhaDetalhe + 1 < m_leitura.registros.size()) CarregarDetalhe(m_linhaDetalhe + 1);
    });
    ui::conecta(sair, &QPushButton::clicked, this, [this] { Btn_SairClick(); });
    return aba;
}

void TFrm_Gerenciador_Boleto_Retorno::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // FormShow reloads both combos and clears their selection, so running it on a later show would
    // lose the account chosen for the loaded file.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

// Accepting, rejecting and closing the window all end in done, which makes it the one point where
// the closing can be logged for each way out.
void TFrm_Gerenciador_Boleto_Retorno::done(int r)
{
    ui::executa(this, [] { auditaTelaRetorno("FechouTela"); });
    QDialog::done(r);
}

void TFrm_Gerenciador_Boleto_Retorno::FormShow()
{
    auditaTelaRetorno("AbriuTela");
    db::Database& db = core::database();
    // m_contas and the combo are filled in one order, so the combo's index can be used directly on
    // the list. The document types below work the same way.
    m_contas = CarregaContasBancarias(db, QString()).itens;
    m_conta->clear();
    for (const ItemContaBancaria& c : m_contas) m_conta->addItem(c.texto);
    // Filling an empty combo selects its first entry by itself. Clearing it makes the user choose
    // an account on purpose, and contaEscolhida returns null until then.
    m_conta->setCurrentIndex(-1);
    m_tipos = CarregaTiposDocumento(db);
    m_tipoDoc->clear();
    for (const ItemTipoDocumento& t : m_tipos) m_tipoDoc->addItem(t.texto);
    m_tipoDoc->setCurrentIndex(-1);
    // Applied last, when the combos already hold their entries.
    ui_common::AplicaRegrasTela(this);
}

void TFrm_Gerenciador_Boleto_Retorno::mostraAba(QWidget* aba, bool visivel)
{
    m_abas->setTabVisible(m_abas->indexOf(aba), visivel);
}

// The pointer leads into m_contas and is good only until that list is loaded again. It is null
// while nothing is selected, so callers have to test it.
const ItemContaBancaria* TFrm_Gerenciador_Boleto_Retorno::contaEscolhida() const
{
    const int i = m_conta->currentIndex();
    return i >= 0 && i < m_contas.size() ? &m_contas[i] : nullptr;
}

void TFrm_Gerenciador_Boleto_Retorno::SpeedButton1Click()
{
    const ItemContaBancaria* item = contaEscolhida();
    if (!item) {
        ui::warning(QStringLiteral("Favor selecionar a conta bancária !"));
        return;
    }
    db::Database& db = core::database();
    const ContaBancaria& conta = item->conta;
    // Both tests come before the file dialog, so the user is not asked for a file that no rule
    // could read: the bank number must be a known one and that bank must have rules registered.
    if (!RegistroBancos::numeroBanco(conta.numeroBanco) || !RegistroBancos::programa().temRegras(conta.numeroBanco)) {
        ui::warning(QStringLiteral("O banco deste conta selecionada não tem implementação de arquivo de retorno !"));
        return;
    }
    // The dialog opens in the account's return folder.
    const std::optional<ContaBoleto> cadastro = LeContaBoleto(db, conta.codigo);
    // An account without a slip record gives an empty folder, and the choice of where to start is
    // left to the dialog.
    const QString caminho = ui::prompts().openFile(QStringLiteral("Arquivo Retorno"), cadastro ? cadastro->dirRetorno : QString(),
                                                   QStringLiteral("Arquivo Retorno (*.*)"));
    if (caminho.isEmpty()) {
        m_valorTotal->setText(QStringLiteral("0,00"));
        if (!m_leitura.registros.isEmpty()) mostraLista();
        return;
    }
    m_arquivo->setText(caminho);
    Resultado<LeituraRetorno> lido = LeArquivoRetorno(db, conta, caminho);
    if (!lido) {
        ui::error(lido.erro());
        return;
    }
    // Replaced as a whole, so records, header and total always come from one and the same file.
    m_leitura = std::move(lido.valor());
    const Retorno& a = m_leitura.arquivo;
    m_cedente->setText(a.nomeCedente);
    m_agencia->setText(a.agencia);
    m_agenciaDv->setText(a.digitoAgencia);
    m_contaCedente->setText(a.conta);
    m_contaDv->setText(a.digitoConta);
    // This counts the titles in the file itself, while the list and the selection work on
    // m_leitura.registros.
    m_qtdRegistros->setText(QString::number(a.titulos.size()));
    m_lista->mostra(m_leitura.registros);
    m_valorTotal->setText(TextoTotalRetorno(m_leitura.total));
    // Comes after mostra, because it starts by reading the marks from the rows just listed.
    CalculaSelecionado();
    // A file without records leaves the user on the first tab, where the header data can still be
    // read.
    if (!m_leitura.registros.isEmpty()) mostraLista();
}

void TFrm_Gerenciador_Boleto_Retorno::mostraLista()
{
    // The list tab is made visible before it becomes the current one; the detail tab is hidden so
    // that it can be entered only through a row.
    mostraAba(m_abaBoletos, true);
    mostraAba(m_abaDetalhe, false);
    m_abas->setCurrentWidget(m_abaBoletos);
}

void TFrm_Gerenciador_Boleto_Retorno::Sb_MarcaTodosClick()
{
    auditaTelaRetorno("MarcaTodos", int(m_leitura.registros.size()));
    // MarcaTodosRetorno works on the records, not on the widget, so what the user ticked is copied
    // over first. The result is then written back to the rows and recounted.
    m_lista->leMarcas(m_leitura.registros);
    MarcaTodosRetorno(m_leitura.registros);
    m_lista->aplicaMarcas(m_leitura.registros);
    CalculaSelecionado();
}

void TFrm_Gerenciador_Boleto_Retorno::Sb_DesmarcaTodosClick()
{
    auditaTelaRetorno("DesmarcaTodos", int(m_leitura.registros.size()));
    // Clearing does not depend on what is ticked at the moment, so the list is not read first as
    // it is for marking all and inverting.
    DesmarcaTodosRetorno(m_leitura.registros);
    m_lista->aplicaMarcas(m_leitura.registros);
    CalculaSelecionado();
}

void TFrm_Gerenciador_Boleto_Retorno::SB_Inverter_SelecaoClick()
{
    auditaTelaRetorno("InverterSel", int(m_leitura.registros.size()));
    // Inverting starts from the current marks, so the records must hold what the list shows before
    // they are flipped.
    m_lista->leMarcas(m_leitura.registros);
    InverteSelecaoRetorno(m_leitura.registros);
    m_lista->aplicaMarcas(m_leitura.registros);
    CalculaSelecionado();
}

void TFrm_Gerenciador_Boleto_Retorno::CalculaSelecionado()
{
    m_lista->leMarcas(m_leitura.registros);
    // The qualifier is needed: inside this method the plain name would find the member itself,
    // which hides the free function of the same name.
    const SelecaoRetorno sel = bankslips::CalculaSelecionado(m_leitura.registros);
    // The records go back to the list after the rule, so that a mark it changed is seen by the
    // user before the warnings explain it.
    m_lista->aplicaMarcas(m_leitura.registros);
    for (const QString& aviso : sel.avisos) ui::warning(aviso);
    // Kept for Btn_BaixaClick, which checks this count and does not count again.
    m_selecionados = sel.quantidade;
    m_qtdSel->setText(QString::number(sel.quantidade));
    m_valorSel->setText(TextoTotalRetorno(sel.total));
}

void TFrm_Gerenciador_Boleto_Retorno::Btn_BaixaClick()
{
    const ItemContaBancaria* conta = contaEscolhida();
    const int tipo = m_tipoDoc->currentIndex();
    // No selection becomes an empty code, as does a missing account below, and ChecaBaixaRetorno
    // decides what to report. The code after the check uses conta without testing it, so that
    // check has to keep refusing an empty account code.
    const QString codigoTipo = tipo >= 0 && tipo < m_tipos.size() ? m_tipos[tipo].tipo.codigo : QString();
    const ChecagemBaixaRetorno falta = ChecaBaixaRetorno(codigoTipo, m_selecionados, conta ? conta->conta.codigo : QString());
    if (falta.falta != FaltaBaixaRetorno::Nenhuma) {
        ui::warning(falta.aviso);
        if (falta.falta == FaltaBaixaRetorno::TipoDocumento) m_tipoDoc->setFocus();
        return;
    }
    // The date is optional. A blank field does not parse, so no question is asked and the request
    // carries an invalid QDate; a valid date has to be confirmed before it is used.
    const QDate dataBaixa = QDate::fromString(m_dataBaixa->text(), QStringLiteral("dd/MM/yyyy"));
    if (dataBaixa.isValid() &&
        !ui::confirm(PerguntaDataBaixaRetorno(m_dataBaixa->text()), QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        return;

    PedidoBaixaRetorno p;
    p.tipoDoc = codigoTipo;
    p.conta = conta->conta;
    p.textoConta = conta->texto;
    p.dataBaixa = dataBaixa;
    p.numeroArquivo = QString::number(m_leitura.arquivo.numeroArquivo);
    p.nomeArquivo = m_leitura.nomeArquivo;
    p.pasta = m_leitura.pasta;
    p.usuario = core::session().userCode;
    PassosBaixaRetorno passos;
    // The settlement rule shows nothing itself. It asks about cancellations and reports its
    // progress through these two callbacks, which run while BaixaAutomaticaRetorno is still
    // working.
    passos.confirmaCancelamento = [](const QString& pergunta) {
        return ui::confirm(pergunta, QStringLiteral("Boleto"), ui::PromptKind::Warning);
    };
    passos.progresso = [this](int feitos, int total) {
        // The maximum is set first because QProgressBar ignores a value outside its range. With
        // 250 slips and the default maximum of 100, a step of 120 would not be shown.
        m_progresso->setMaximum(total);
        m_progresso->setValue(feitos);
    };
    // The rule settles by the marks in the records, so they are brought up to date from the list
    // right before the run.
    m_lista->leMarcas(m_leitura.registros);
    const ResultadoBaixaRetorno r = BaixaAutomaticaRetorno(core::database(), m_leitura.registros, p, passos);
    m_progresso->setValue(0);
    // A refusal leaves the buttons as they were, so the user can correct the cause and start
    // again. Any other outcome, even one with an error, passes on to the lines that close this
    // file for settlement.
    if (r.recusada) {
        ui::warning(r.erro);
        return;
    }
    // Whatever the run wrote stays: the file is not settled twice.
    m_baixou = true;
    m_btnBaixa->setEnabled(false);
    m_btnImprimir->setEnabled(true);
    if (!r.ok) {
        if (!r.erro.isEmpty()) ui::error(r.erro);
        return;
    }
    ui::information(QStringLiteral("Baixa realizada com sucesso !"));
    for (const QString& aviso : r.avisos) ui::warning(aviso);
}

void TFrm_Gerenciador_Boleto_Retorno::Btn_ImprimirClick()
{
    // The report is asked for by file number and bank number. With no account selected the bank
    // number goes out empty.
    const ItemContaBancaria* conta = contaEscolhida();
    ImprimeRelatorioRetorno(core::database(), QString::number(m_leitura.arquivo.numeroArquivo),
                            conta ? conta->conta.numeroBanco : QString());
}

void TFrm_Gerenciador_Boleto_Retorno::Btn_VoltarClick()
{
    if (!ui::confirm(QStringLiteral("Deseja realmente voltar ?"), QStringLiteral("Voltar"), ui::PromptKind::Warning)) return;
    auditaTelaRetorno("Voltar");
    // Records and rows are emptied together, because the list's row numbers are used as indexes
    // into the records. m_baixou is left alone, so a settlement already run stays known after
    // going back.
    m_leitura = LeituraRetorno();
    m_lista->mostra({});
    mostraAba(m_abaBoletos, false);
    mostraAba(m_abaDetalhe, false);
    m_abas->setCurrentWidget(m_abaArquivo);
    m_conta->setCurrentIndex(-1);
    for (QLabel* l : {m_cedente, m_agencia, m_agenciaDv, m_contaCedente, m_contaDv, m_qtdRegistros}) l->clear();
    m_arquivo->clear();
    m_btnImprimir->setEnabled(false);
    m_btnBaixa->setEnabled(false);
    m_tipoDoc->setCurrentIndex(-1);
    m_dataBaixa->clear();
    m_selecionados = 0;
    m_qtdSel->setText(QStringLiteral("0"));
    m_valorSel->setText(QStringLiteral("0,00"));
    m_valorTotal->setText(QStringLiteral("0,00"));
}

void TFrm_Gerenciador_Boleto_Retorno::Lst_BoletosDblClick()
{
    QTreeWidgetItem* atual = m_lista->currentItem();
    if (!atual) return;
    // indexOfTopLevelItem gives -1 for an item that is not a top-level row, and CarregarDetalhe
    // ignores such a number.
    CarregarDetalhe(m_lista->indexOfTopLevelItem(atual));
}

void TFrm_Gerenciador_Boleto_Retorno::CarregarDetalhe(int linha)
{
    if (linha < 0 || linha >= m_leitura.registros.size()) return;
    m_linhaDetalhe = linha;
    using C = ListaRetornoBoleto;
    const int status = m_lista->texto(linha, C::ColStatus).toInt();
    // value returns an empty text for a code outside the list, where indexing with it would be
    // invalid.
    QString textoStatus = TextosStatusRetorno().value(status);
    const QString msg = m_lista->texto(linha, C::ColMsgRetorno);
    // The bank's message is appended in brackets, so a status text "A" with message "B" reads "A (
    // B ) ". A message of blanks adds nothing.
    if (!msg.trimmed().isEmpty()) textoStatus += QStringLiteral(" ( ") + msg + QStringLiteral(" ) ");
    // Same order as kCamposDetalheRetorno. The texts are taken from the list cells, so the detail
    // shows the values formatted just as in the row.
    const QStringList valores{textoStatus,
                              m_lista->texto(linha, C::ColIdBoleto),
                              m_lista->texto(linha, C::ColNossoNumero),
                              m_lista->texto(linha, C::ColVencimento),
                              m_lista->texto(linha, C::ColDataCredito),
                              m_lista->texto(linha, C::ColCPR),
                              m_lista->texto(linha, C::ColCliente),
                              m_lista->texto(linha, C::ColValorOriginal),
                              m_lista->texto(linha, C::ColJuros),
                              m_lista->texto(linha, C::ColDesconto),
                              m_lista->texto(linha, C::ColTarifa),
                              m_lista->texto(linha, C::ColValorPago),
                              m_lista->texto(linha, C::ColNumeroArquivo),
                              m_lista->texto(linha, C::ColValorSistema)};
    for (qsizetype i = 0; i < m_detalhe.size(); ++i) m_detalhe[i]->setText(valores.value(i));
    // Keeps the list on the record being viewed, so that after paging with the arrows the user
    // returns to that row and not to the one first opened.
    m_lista->setCurrentItem(m_lista->topLevelItem(linha));
    // The detail tab is shown and made current before the other two are hidden, since hiding the
    // current tab would make the widget jump to another one. While it is open, the buttons on it
    // are the way back.
    mostraAba(m_abaDetalhe, true);
    m_abas->setCurrentWidget(m_abaDetalhe);
    mostraAba(m_abaArquivo, false);
    mostraAba(m_abaBoletos, false);
}

void TFrm_Gerenciador_Boleto_Retorno::Btn_SairClick()
{
    // The reverse order of CarregarDetalhe: the other tabs return and the list becomes current
    // before the detail tab goes. The file tab was hidden there as well, so it has to be brought
    // back here.
    mostraAba(m_abaArquivo, true);
    mostraAba(m_abaBoletos, true);
    m_abas->setCurrentWidget(m_abaBoletos);
    mostraAba(m_abaDetalhe, false);
}

} // namespace lavrix::bankslips
